#include "graphics_binding/HOV/HOVFactories.hpp"

#include "graphics_binding/HOV/CHOVPort.hpp"

namespace XUB_T_MT {

namespace {
using C = xub::XUBContainer;
using U = std::uintptr_t;
} // namespace

C CHOVNewColorProfile::NewRGBProfile(std::uintptr_t a) {
    return CallFactory<HOVNewColorProfileInterface, U>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewRGBProfile"), a);
}

C CHOVNewColorProfile::NewGrayProfile(std::uintptr_t a) {
    return CallFactory<HOVNewColorProfileInterface, U>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewGrayProfile"), a);
}

C CHOVNewColorProfile::NewCMYKProfile(std::uintptr_t a) {
    return CallFactory<HOVNewColorProfileInterface, U>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewCMYKProfile"), a);
}

C CHOVNewColorProfile::NewLabProfile(std::uintptr_t a) {
    return CallFactory<HOVNewColorProfileInterface, U>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewLabProfile"), a);
}

C CHOVNewColorProfile::NewICCProfileFromData(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewColorProfileInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewICCProfileFromData"), a, b);
}

C CHOVNewColorProfile::NewICCProfileV2(const CHOVHandle& a) {
    return CallFactory<HOVNewColorProfileInterface, C>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewICCProfileV2"), a.get());
}

C CHOVNewColorProfile::NewProfileSequence(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewColorProfileInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewProfileSequence"), a, b);
}

C CHOVNewColorProfile::NewProfileSequenceTransform(std::uintptr_t a, std::uintptr_t b,
                                                   std::int32_t c) {
    return CallFactory<HOVNewColorProfileInterface, U, U, std::int32_t>(
        XUB_T_MT_SLOT(HOVNewColorProfileInterface, "NewProfileSequenceTransform"), a, b, c);
}

C CHOVNewColorConvertInfo::NewColorConvertInfo(const CHOVHandle& a, const CHOVHandle& b,
                                               std::uintptr_t c) {
    return CallFactory<HOVNewColorConvertInfoInterface, C, C, U>(
        XUB_T_MT_SLOT(HOVNewColorConvertInfoInterface, "NewColorConvertInfo"), a.get(), b.get(), c);
}

C CHOVNewDataSource::NewSampleFunctionDataSource(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewDataSourceInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewDataSourceInterface, "NewSampleFunctionDataSource"), a, b);
}

C CHOVNewDataSource::NewStreamMeshDataSource(const CHOVHandle& a, std::uintptr_t b) {
    return CallFactory<HOVNewDataSourceInterface, C, U>(
        XUB_T_MT_SLOT(HOVNewDataSourceInterface, "NewStreamMeshDataSource"), a.get(), b);
}

C CHOVNewDataSource::NewFloatStreamMeshDataSource(const CHOVHandle& a, std::uintptr_t b) {
    return CallFactory<HOVNewDataSourceInterface, C, U>(
        XUB_T_MT_SLOT(HOVNewDataSourceInterface, "NewFloatStreamMeshDataSource"), a.get(), b);
}

C CHOVNewDataSource::NewFloatArrayMeshDataSource(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewDataSourceInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewDataSourceInterface, "NewFloatArrayMeshDataSource"), a, b);
}

C CHOVNewDataSource::NewBitArrayMeshDataSource(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewDataSourceInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewDataSourceInterface, "NewBitArrayMeshDataSource"), a, b);
}

C CHOVNewFunction::NewSampledFunction(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewFunctionInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewFunctionInterface, "NewSampledFunction"), a, b);
}

C CHOVNewFunction::NewInterpFunction(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewFunctionInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewFunctionInterface, "NewInterpFunction"), a, b);
}

C CHOVNewFunction::NewStitchFunction(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewFunctionInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewFunctionInterface, "NewStitchFunction"), a, b);
}

C CHOVNewFunction::NewPCFunction(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewFunctionInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewFunctionInterface, "NewPCFunction"), a, b);
}

C CHOVNewFunction::NewPolynomialFunction(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewFunctionInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewFunctionInterface, "NewPolynomialFunction"), a, b);
}

C CHOVNewFunctionList::NewFunctionList() {
    return CallFactory<HOVNewFunctionListInterface>(
        XUB_T_MT_SLOT(HOVNewFunctionListInterface, "NewFunctionList"));
}

C CHOVNewGStatePort::NewPort(const CHOVHandle& a) {
    return CallFactory<HOVNewGStatePortInterface, C>(
        XUB_T_MT_SLOT(HOVNewGStatePortInterface, "NewPort"), a.get());
}

C CHOVNewGStateToGraphixPort::NewPort(const CHOVHandle& graphix, std::int32_t value) {
    return NewPort(graphix.get(), value);
}

C CHOVNewGStateToGraphixPort::NewPort(C graphix, std::int32_t value) {
    return CallFactory<HOVNewGStateToGraphixPortInterface, C, std::int32_t>(
        XUB_T_MT_SLOT(HOVNewGStateToGraphixPortInterface, "NewPort"), graphix, value);
}

C CHOVNewCompositor::NewWindow(std::uintptr_t a) {
    return CallFactory<HOVNewCompositorInterface, U>(
        XUB_T_MT_SLOT(HOVNewCompositorInterface, "NewWindow"), a);
}

C CHOVNewCompositor::NewBounds(std::uintptr_t a) {
    return CallFactory<HOVNewCompositorInterface, U>(
        XUB_T_MT_SLOT(HOVNewCompositorInterface, "NewBounds"), a);
}

C CHOVNewRenderOptions::NewRenderOptions() {
    return CallFactory<HOVNewRenderOptionsInterface>(
        XUB_T_MT_SLOT(HOVNewRenderOptionsInterface, "NewRenderOptions"));
}

C CHOVNewGraphixCapturePort::NewPort(const CHOVHandle& object) {
    return NewPort(object.get());
}

C CHOVNewGraphixCapturePort::NewPort(C object) {
    return CallFactory<HOVNewGraphixCapturePortInterface, C>(
        XUB_T_MT_SLOT(HOVNewGraphixCapturePortInterface, "NewPort"), object);
}

C CHOVNewGraphixRasterPort::NewPort(std::uintptr_t a) {
    return CallFactory<HOVNewGraphixRasterPortInterface, U>(
        XUB_T_MT_SLOT(HOVNewGraphixRasterPortInterface, "NewPort"), a);
}

C CHOVNewGraphixRasterPort::NewWndPort(std::uintptr_t a) {
    return CallFactory<HOVNewGraphixRasterPortInterface, U>(
        XUB_T_MT_SLOT(HOVNewGraphixRasterPortInterface, "NewWndPort"), a);
}

C CHOVNewGraphixToGStatePort::NewPort(const CHOVHandle& a) {
    return CallFactory<HOVNewGraphixToGStatePortInterface, C>(
        XUB_T_MT_SLOT(HOVNewGraphixToGStatePortInterface, "NewPort"), a.get());
}

C CHOVNewGraphixResourcePort::NewPort(const CHOVHandle& a) {
    return CallFactory<HOVNewGraphixResourcePortInterface, C>(
        XUB_T_MT_SLOT(HOVNewGraphixResourcePortInterface, "NewPort"), a.get());
}

C CHOVNewImage::NewAlloc(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewImageInterface, U, U>(XUB_T_MT_SLOT(HOVNewImageInterface, "NewAlloc"),
                                                   a, b);
}

C CHOVNewImage::NewImage(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewImageInterface, U, U>(XUB_T_MT_SLOT(HOVNewImageInterface, "NewImage"),
                                                   a, b);
}

C CHOVNewImage::NewImageProducer(const CHOVHandle& a) {
    return CallFactory<HOVNewImageInterface, C>(
        XUB_T_MT_SLOT(HOVNewImageInterface, "NewImageProducer"), a.get());
}

C CHOVNewImage::NewDDB(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewImageInterface, U, U>(XUB_T_MT_SLOT(HOVNewImageInterface, "NewDDB"), a,
                                                   b);
}

C CHOVNewImageList::NewImageList() {
    return CallFactory<HOVNewImageListInterface>(
        XUB_T_MT_SLOT(HOVNewImageListInterface, "NewImageList"));
}

C CHOVNewChangedArea::NewChangedArea() {
    return CallFactory<HOVNewChangedAreaInterface>(
        XUB_T_MT_SLOT(HOVNewChangedAreaInterface, "NewChangedArea"));
}

C CHOVNewPaint::NewConstantServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewConstantServer"), a, b);
}

C CHOVNewPaint::NewAxialShadingServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewAxialShadingServer"), a, b);
}

C CHOVNewPaint::NewRadialShadingServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewRadialShadingServer"), a, b);
}

C CHOVNewPaint::NewFunctionShadingServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewFunctionShadingServer"), a, b);
}

C CHOVNewPaint::NewMeshShadingServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewMeshShadingServer"), a, b);
}

C CHOVNewPaint::NewLatticeShadingServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewLatticeShadingServer"), a, b);
}

C CHOVNewPaint::NewPatternServer(const CHOVHandle& displayList, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, C, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewPatternServer"), displayList.get(), b);
}

C CHOVNewPaint::NewPatternServer(const CHOVDisplayListPort& port, std::uintptr_t b) {
    const CHOVDisplayList displayList = port.GetDisplayList();
    return NewPatternServer(displayList, b);
}

C CHOVNewPaint::NewPatternGroupServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewPatternGroupServer"), a, b);
}

C CHOVNewPaint::NewSoftMaskServer(const CHOVHandle& displayList, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, C, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewSoftMaskServer"), displayList.get(), b);
}

C CHOVNewPaint::NewSoftMaskServer(const CHOVDisplayListPort& port, std::uintptr_t b) {
    const CHOVDisplayList displayList = port.GetDisplayList();
    return NewSoftMaskServer(displayList, b);
}

C CHOVNewPaint::NewSoftMaskGroupServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewSoftMaskGroupServer"), a, b);
}

C CHOVNewPaint::NewImageServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewImageServer"), a, b);
}

C CHOVNewPaint::NewGradientServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewGradientServer"), a, b);
}

C CHOVNewPaint::NewCompositeServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewCompositeServer"), a, b);
}

C CHOVNewPaint::NewCompositeServer2(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewCompositeServer2"), a, b);
}

C CHOVNewPaint::NewEPSServer(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewEPSServer"), a, b);
}

C CHOVNewPaint::NewEPSServer2(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewEPSServer2"), a, b);
}

C CHOVNewPaint::NewEPSServer3(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewPaintInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewPaintInterface, "NewEPSServer3"), a, b);
}

C CHOVNewPaintList::NewPaintList() {
    return CallFactory<HOVNewPaintListInterface>(
        XUB_T_MT_SLOT(HOVNewPaintListInterface, "NewPaintList"));
}

C CHOVNewDictionary::NewDictionary() {
    return CallFactory<HOVNewDictionaryInterface>(
        XUB_T_MT_SLOT(HOVNewDictionaryInterface, "NewDictionary"));
}

C CHOVNewRasterPort::NewImagePort(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewRasterPortInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewRasterPortInterface, "NewImagePort"), a, b);
}

C CHOVNewRasterPort::NewWindowPort(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewRasterPortInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewRasterPortInterface, "NewWindowPort"), a, b);
}

C CHOVNewRasterPort::NewBitmapPort(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewRasterPortInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewRasterPortInterface, "NewBitmapPort"), a, b);
}

C CHOVNewRasterPort::NewCompositePort(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewRasterPortInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewRasterPortInterface, "NewCompositePort"), a, b);
}

C CHOVNewResourcePort::NewPort(const CHOVHandle& a) {
    return CallFactory<HOVNewResourcePortInterface, C>(
        XUB_T_MT_SLOT(HOVNewResourcePortInterface, "NewPort"), a.get());
}

C CHOVNewOPI::NewOPIV4(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewOPIInterface, U, U>(XUB_T_MT_SLOT(HOVNewOPIInterface, "NewOPIV4"), a,
                                                 b);
}

C CHOVNewGraphic::NewHOVGraphicLeaf(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewGraphicInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewGraphicInterface, "NewHOVGraphicLeaf"), a, b);
}

C CHOVNewGraphic::NewHOVFullGraphicLeaf(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewGraphicInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewGraphicInterface, "NewHOVFullGraphicLeaf"), a, b);
}

C CHOVNewGraphic::NewHOVGraphicMetadata(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewGraphicInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewGraphicInterface, "NewHOVGraphicMetadata"), a, b);
}

C CHOVNewGraphic::NewHOVGraphicMetadataDict(std::uintptr_t a, std::uintptr_t b) {
    return CallFactory<HOVNewGraphicInterface, U, U>(
        XUB_T_MT_SLOT(HOVNewGraphicInterface, "NewHOVGraphicMetadataDict"), a, b);
}

} // namespace XUB_T_MT
