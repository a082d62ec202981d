// The graphics manager's procedures that callers in this library use, each published with its
// own signature and behaviour, and the kinds of live objects they hand out. Every other
// procedure of the catalogue is published with the convention signature
// (engines/TypedProcedure.hpp).

#include <string>
#include <vector>

#include "engines/EnginesCatalogue.hpp"
#include "engines/HOV/HOVObjectKinds.hpp"

ENGINE_TYPED_FILE

namespace engines::detail {
namespace {

using C = xub::XUBContainer;
using CP = xub::XUBContainer*;
using E = xub::XUBError;
using U = std::uintptr_t;
using I = std::int32_t;
using IP = std::int32_t*;
using W = std::uint32_t;
using H = std::uint16_t;
using D = double;
using F = float;

} // namespace

// Objects made or lent by the procedures below. Plain objects are found by their wrappers
// through interface tables; ports and segments also implement the container classes whose
// tables the binding looks up per container.
constinit const ObjectKind kHOVObject{"HOVObject"};
constinit const ObjectKind kHOVGraphicGroup{"HOVGraphicGroup"};
constinit const ObjectKind kHOVPortObject{"HOVPort"};
constinit const ObjectKind kHOVGStatePortObject{"HOVGStatePort"};
constinit const ObjectKind kHOVFlatteningPortObject{"HOVFlatteningPort"};
constinit const ObjectKind kHOVGraphixPortObject{"HOVGraphixPort"};
constinit const ObjectKind kKQLineSegmentObject{"KQLineSegment"};
constinit const ObjectKind kKQColorConvSegmentObject{"KQColorConvSegment"};
constinit const ObjectKind kHOVPrintDeviceControllerObject{"HOVPrintDeviceController"};
constinit const ObjectKind kHOVVirtualImageObject{"HOVVirtualImage"};

namespace {
using Obj = Creates<kHOVObject>;
using Lent = Lends<kHOVObject>;
using GStatePort = Creates<kHOVGStatePortObject>;
using GraphixPort = Creates<kHOVGraphixPortObject>;
using Segment = Creates<kKQLineSegmentObject>;
} // namespace

const TypedProcedure kHOVTyped[] = {
    // Colour profiles, colour spaces and their lists.
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewRGBProfile", E (*)(CP, U), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewGrayProfile", E (*)(CP, U), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewCMYKProfile", E (*)(CP, U), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewLabProfile", E (*)(CP, U), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewICCProfileFromData", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewICCProfileV2", E (*)(CP, C), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewProfileSequence", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewColorProfileInterface", "NewProfileSequenceTransform", E (*)(CP, U, U, I),
                 Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewBaseColorSpace", E (*)(CP, I, W), Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewUcrBgColorSpace", E (*)(CP, C, U, U, W), Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewCalColorSpace", E (*)(CP, I, U, W), Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewSeparationColorSpace", E (*)(CP, U, C, C), Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewSeparation2ColorSpace", E (*)(CP, U, C, C, U),
                 Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewSeparation3ColorSpace", E (*)(CP, U, C, C, U, U),
                 Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewDeviceNColorSpace", E (*)(CP, U, U, C, C, C),
                 Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewNChannelColorSpace", E (*)(CP, U, U, C, C, C, U),
                 Obj),
    ENGINE_TYPED("HOVNewColorSpaceInterface", "NewIndexedColorSpace", E (*)(CP, C, U, U), Obj),
    ENGINE_TYPED("HOVColorSpaceInterface", "GetCsList", E (*)(C, CP), Lent),
    ENGINE_TYPED("HOVColorSpaceInterface", "GetNChannelCsList", E (*)(C, CP), Lent),
    ENGINE_TYPED("HOVNewColorSpaceListInterface", "NewColorSpaceList", E (*)(CP), Obj),
    ENGINE_TYPED("HOVNewColorConvertInfoInterface", "NewColorConvertInfo", E (*)(CP, C, C, U), Obj),

    // Data sources, functions, halftones.
    ENGINE_TYPED("HOVNewDataSourceInterface", "NewSampleFunctionDataSource", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewDataSourceInterface", "NewStreamMeshDataSource", E (*)(CP, C, U), Obj),
    ENGINE_TYPED("HOVNewDataSourceInterface", "NewFloatStreamMeshDataSource", E (*)(CP, C, U), Obj),
    ENGINE_TYPED("HOVNewDataSourceInterface", "NewFloatArrayMeshDataSource", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewDataSourceInterface", "NewBitArrayMeshDataSource", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewFunctionInterface", "NewSampledFunction", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewFunctionInterface", "NewInterpFunction", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewFunctionInterface", "NewStitchFunction", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewFunctionInterface", "NewPCFunction", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewFunctionInterface", "NewPolynomialFunction", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewFunctionListInterface", "NewFunctionList", E (*)(CP), Obj),
    ENGINE_TYPED("HOVNewHalftoneInterface", "NewHalftoneType1", E (*)(CP, D, D, C, I, C, U), Obj),
    ENGINE_TYPED("HOVNewHalftoneInterface", "NewHalftoneType5", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewHalftoneInterface", "NewHalftoneType6", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewHalftoneInterface", "NewHalftoneType10", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewHalftoneInterface", "NewHalftoneType16", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewHalftoneListInterface", "NewHalftoneList", E (*)(CP), Obj),

    // Ports.
    ENGINE_TYPED("HOVNewGStatePortInterface", "NewPort", E (*)(CP, C), GStatePort),
    ENGINE_TYPED("HOVNewGStateToGraphixPortInterface", "NewPort", E (*)(CP, C, I), GStatePort),
    ENGINE_TYPED("HOVNewGraphixCapturePortInterface", "NewPort", E (*)(CP, C), GraphixPort),
    ENGINE_TYPED("HOVNewGraphixRasterPortInterface", "NewPort", E (*)(CP, U), GraphixPort),
    ENGINE_TYPED("HOVNewGraphixRasterPortInterface", "NewWndPort", E (*)(CP, U), GraphixPort),
    ENGINE_TYPED("HOVNewGraphixToGStatePortInterface", "NewPort", E (*)(CP, C), GStatePort),
    ENGINE_TYPED("HOVNewGraphixResourcePortInterface", "NewPort", E (*)(CP, C), GraphixPort),
    ENGINE_TYPED("HOVNewRasterPortInterface", "NewImagePort", E (*)(CP, U, U), GStatePort),
    ENGINE_TYPED("HOVNewRasterPortInterface", "NewWindowPort", E (*)(CP, U, U), GStatePort),
    ENGINE_TYPED("HOVNewRasterPortInterface", "NewBitmapPort", E (*)(CP, U, U), GStatePort),
    ENGINE_TYPED("HOVNewRasterPortInterface", "NewCompositePort", E (*)(CP, U, U), GStatePort),
    ENGINE_TYPED("HOVNewResourcePortInterface", "NewPort", E (*)(CP, C), GStatePort),
    ENGINE_TYPED("HOVDisplayListPortInterface", "GetDisplayList", E (*)(C, CP), Lent),
    ENGINE_TYPED("HOVNewCompositorInterface", "NewWindow", E (*)(CP, U), Obj),
    ENGINE_TYPED("HOVNewCompositorInterface", "NewBounds", E (*)(CP, U), Obj),
    ENGINE_TYPED("HOVNewRenderOptionsInterface", "NewRenderOptions", E (*)(CP), Obj),

    // Images, paints, dictionaries, OPI objects and the other single factories.
    ENGINE_TYPED("HOVNewImageInterface", "NewAlloc", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewImageInterface", "NewImage", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewImageInterface", "NewImageProducer", E (*)(CP, C), Obj),
    ENGINE_TYPED("HOVNewImageInterface", "NewDDB", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewImageListInterface", "NewImageList", E (*)(CP), Obj),
    ENGINE_TYPED("HOVNewChangedAreaInterface", "NewChangedArea", E (*)(CP), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewConstantServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewAxialShadingServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewRadialShadingServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewFunctionShadingServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewMeshShadingServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewLatticeShadingServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewPatternServer", E (*)(CP, C, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewPatternGroupServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewSoftMaskServer", E (*)(CP, C, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewSoftMaskGroupServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewImageServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewGradientServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewCompositeServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewCompositeServer2", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewEPSServer", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewEPSServer2", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintInterface", "NewEPSServer3", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewPaintListInterface", "NewPaintList", E (*)(CP), Obj),
    ENGINE_TYPED("HOVNewDictionaryInterface", "NewDictionary", E (*)(CP), Obj),
    ENGINE_TYPED("HOVNewOPIInterface", "NewOPIV4", E (*)(CP, U, U), Obj),

    // Paths.
    ENGINE_TYPED("HOVNewPathInterface", "NewPath", E (*)(CP, U, U, U, U, W, I, C), Obj),
    ENGINE_TYPED("HOVNewPathInterface", "NewTextPath", E (*)(CP, U, U, W), Obj),
    ENGINE_TYPED("HOVNewDevicePathInterface", "NewPathPoints", E (*)(CP, U, U, U, U), Obj),
    ENGINE_TYPED("HOVNewDevicePathInterface", "NewPathPath", E (*)(CP, C, U), Obj),

    // Graphics, iterators, stripes and stroke parameters, virtual images.
    ENGINE_TYPED("HOVNewGraphicInterface", "NewHOVGraphicLeaf", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewGraphicInterface", "NewHOVFullGraphicLeaf", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewGraphicInterface", "NewHOVGraphicMetadata", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewGraphicInterface", "NewHOVGraphicMetadataDict", E (*)(CP, U, U), Obj),
    ENGINE_TYPED("HOVNewGraphicGroupInterface", "NewGroup", E (*)(CP, U, U, I, U, U, U, U, C),
                 Creates<kHOVGraphicGroup>),
    ENGINE_TYPED("HOVNewGraphicGroupInterface", "NewFillAndStrokeGroup", E (*)(CP, C, C),
                 Creates<kHOVGraphicGroup>),
    ENGINE_TYPED("HOVGraphicInterface", "GetType", E (*)(C, IP), Answers<kHOVGraphicGroup>),
    ENGINE_TYPED("HOVNewGraphicIteratorInterface", "NewHOVGraphicIterator", E (*)(CP, C, U), Obj),
    ENGINE_TYPED("HOVGraphicIteratorInterface", "PeekCurGraphic", E (*)(C, CP), Lent),
    ENGINE_TYPED("HOVGraphicIteratorInterface", "CloneCurGraphic", E (*)(C, CP), Obj),
    ENGINE_TYPED("HOVGraphicIteratorInterface", "RemoveAndKeepCurGraphic", E (*)(C, CP), Obj),
    ENGINE_TYPED("HOVGraphicIteratorInterface", "AppendToCurGraphic", E (*)(C, C), Neutral),
    ENGINE_TYPED("HOVGraphicIteratorInterface", "PrependToCurGraphic", E (*)(C, C), Neutral),
    ENGINE_TYPED("HOVGraphicIteratorInterface", "ReplaceCurGraphic", E (*)(C, C), Neutral),
    ENGINE_TYPED("HOVNewStripeListInterface", "NewEmptyStripeList", E (*)(CP, I), Obj),
    ENGINE_TYPED("HOVNewStripeListInterface", "NewSingleStripeList", E (*)(CP, D, D, C), Obj),
    ENGINE_TYPED("HOVNewStrokeParameterInterface", "NewStrokeParameters", E (*)(CP, D, I, I, D),
                 Obj),
    ENGINE_TYPED("HOVNewStrokeParameterInterface", "NewStrokeStripesAndParameters",
                 E (*)(CP, C, D, I, I, D), Obj),
    ENGINE_TYPED("HOVStrokeParameterInterface", "EnumerateStripes", E (*)(C, const void*, void*),
                 Neutral),
    ENGINE_TYPED("HOVNewVirtualImageInterface", "NewVirtualImageTile", U (*)(C, U, U), Neutral),

    // The flattener.
    ENGINE_TYPED("HOVFlatSettingsInterface", "NewSettings", E (*)(I, D, D, F, F, F, I, CP), Obj),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetUseComplexRegions", E (*)(C, I, I), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetFlatteningLevel", E (*)(C, H), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetTextOptions", E (*)(C, U), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetPlanarMapOptions", E (*)(C, U), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetMaxImageSize", E (*)(C, U), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetAdaptiveThreshold", E (*)(C, F), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "SetMinimumStrokePath", E (*)(C, F), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetUseComplexRegions", E (*)(C, IP, IP), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetFlatteningLevel", E (*)(C, H*), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetTextOptions", E (*)(C, U*), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetPlanarMapOptions", E (*)(C, U*), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetMaxImageSize", E (*)(C, U*), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetFlattenerEventsHandler",
                 E (*)(C, U*, U*, U*, U*, U*, U*, U*, U*), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetAdaptiveThreshold", E (*)(C, F*), Neutral),
    ENGINE_TYPED("HOVFlatSettingsInterface", "GetMinimumStrokePath", E (*)(C, F*), Neutral),
    ENGINE_TYPED("HOVFlatteningPortInterface", "NewFlatPort", E (*)(C, C, U, CP),
                 Creates<kHOVFlatteningPortObject>),
    ENGINE_TYPED("HOVFlatteningPortInterface", "IsFlatteningPort", I (*)(C),
                 Answers<kHOVFlatteningPortObject>),
    ENGINE_TYPED("HOVFlatteningPortInterface", "ShowPageB", E (*)(C, C, C), Neutral),
    ENGINE_TYPED("HOVFlatteningPortInterface", "GetSettings", E (*)(C, CP), Lent),
    ENGINE_TYPED("HOVFlatteningPortManagerInterface", "NewManager", E (*)(C, C, U, I, F, F, CP),
                 Obj),
    ENGINE_TYPED("HOVFlatteningPortManagerInterface", "NextTile", E (*)(C, IP), Neutral),
    ENGINE_TYPED("HOVFlatteningPortManagerInterface", "GetCurrentTile", E (*)(C, void*), Neutral),
    ENGINE_TYPED("HOVFlatteningPortManagerInterface", "GetNumberOfTiles", E (*)(C, IP), Neutral),
    ENGINE_TYPED("HOVFlatteningPortManagerInterface", "GetFlatteningPortForCurrentTile",
                 E (*)(C, CP), Lends<kHOVFlatteningPortObject>),
    ENGINE_TYPED("HOVFlatteningPortManagerInterface", "GetSettings", E (*)(C, CP), Lent),

    // Process-wide utilities.
    ENGINE_TYPED("HOVUtilsInterface", "RegisterMonitorProc", I (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "UnregisterMonitorProc", I (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "HOVGradientNew", U (*)(U, H, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "HOVGradientSetColorStop", I (*)(U, H, D, D, C, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "HOVGradientAddRef", I (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "HOVGradientRelease", I (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "HOVGradientGetInfo", I (*)(U, U, U, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "PaintImage", I (*)(C, C, U, U, U, U, U, U, U, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "WinInitImage", I (*)(U, U, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "SetUncalProfile", I (*)(I, C), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "SetUncalProfilePolicy", I (*)(I), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "ResetDrawWindow", U (*)(C, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetXFormCacheSizeMax", U (*)(), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetXFormCacheSizeUsed", U (*)(), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "SetXFormCacheSizeMax", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "FlushXFormCache", void (*)(), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "FlushGlobalCaches", U (*)(W), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetGlobalPalette", E (*)(W*, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "SetClientOptions", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GYEnableTags", I (*)(I), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GYEnableWarningBroadcast", I (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GYPythonCallback", I (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVCounter", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVCounterCount", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVCounterAccumulator", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVCounterNum", U (*)(), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVCounterName", U (*)(I), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVMemStats", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVMemStatsNumAllocs", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVMemStatsCurAlloc", U (*)(U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVMemStatsNum", U (*)(), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetHOVMemStatsName", U (*)(I), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "HOVMemStatsWrite", U (*)(U, U, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "CheckGPUCompatibility", E (*)(IP, U, I, IP, U, U, U, IP),
                 Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetGPUInfo", E (*)(U, I, IP, U, U, IP), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GenerateGPUFailures", E (*)(U, U, U, U, U), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetBoundingBoxPrecision", E (*)(IP), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "SetBoundingBoxPrecision", E (*)(I), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "GetQuelpSpotPolicy", E (*)(IP), Neutral),
    ENGINE_TYPED("HOVUtilsInterface", "SetQuelpSpotPolicy", E (*)(I), Neutral),

    // The colour pipeline's utilities and line manager.
    ENGINE_TYPED("KQLineUtilsInterface", "GetPipelineMgr", C (*)(C), Neutral),
    ENGINE_TYPED("KQLineUtilsInterface", "ResampleImage", E (*)(CP, C, I, I, I, I, I), Obj),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateProfileSwapPipe", E (*)(CP, C, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateGrayToKSegment", E (*)(CP, I, C, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateProcessConvSegment",
                 E (*)(CP, C, C, I, I, I, I, I, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateTagUntagSegment",
                 E (*)(CP, C, I, I, I, I, I, void*), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateDPOESegment", E (*)(CP, C, I, I, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateSimOPSegment", E (*)(CP, C, C, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateAlphaStripSegment", E (*)(CP, C, I, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateStripOverprintSegment", E (*)(CP), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateColorConvCacheMUXSegment", E (*)(CP, C), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateMUXTerminatorSegment", E (*)(CP), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateEPSOnlyProcessingSegment", E (*)(CP, C), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateSpotNormalizeSegment", E (*)(CP, C, I, I, I, I),
                 Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateEPSDecoderSegment", E (*)(CP, I, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreatePatternDecoderSegment", E (*)(CP, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreatePatternCollectorSegment", E (*)(CP), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateMTSegment", E (*)(CP), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateInkManageSegment", E (*)(CP, C, C, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateImageDownsampleSegment",
                 E (*)(CP, std::uint64_t, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateDecodeNormalizeSegment", E (*)(CP), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateForceOPMToZeroForCalCMYKSegment",
                 E (*)(CP, C, I, I), Segment),
    ENGINE_TYPED("KQLineUtilsInterface", "CreateType3FontUnrollSegment", E (*)(CP), Segment),
    ENGINE_TYPED("KQLineMgrInterface", "NewMgr", C (*)(), Obj),
};

const std::size_t kHOVTypedCount = sizeof(kHOVTyped) / sizeof(kHOVTyped[0]);

namespace {

// Class methods of the live ports and segments: the type tests answer for their own kind, the
// rest are published with the convention signature.
const TypedProcedure kClassTyped[] = {
    ENGINE_TYPED("HOVGStatePort", "IsGStatePort", I (*)(C), Answers<kHOVGStatePortObject>),
    ENGINE_TYPED("HOVFlatteningPort", "IsGStatePort", I (*)(C), Answers<kHOVFlatteningPortObject>),
    ENGINE_TYPED("HOVPort", "unused class method", ConventionSignature, Neutral),
};

std::vector<ObjectMethod> Methods(const ClassMethod* methods, std::size_t count,
                                  const char* specialMethod = nullptr,
                                  xub::XUBProc special = nullptr) {
    std::vector<ObjectMethod> result;
    for (std::size_t i = 0; i < count; ++i) {
        const bool isSpecial =
            specialMethod != nullptr && std::string(methods[i].method) == specialMethod;
        result.push_back({methods[i].method, methods[i].procedure,
                          isSpecial ? special : kClassTyped[2].address});
    }
    return result;
}

template <class... L>
std::vector<ObjectMethod> Join(L... lists) {
    std::vector<ObjectMethod> result;
    (result.insert(result.end(), lists.begin(), lists.end()), ...);
    return result;
}

} // namespace

void DefineHOVObjectKinds() {
    for (const TypedProcedure& t : kClassTyped) {
        NameProcedure(t.address, std::string(t.interfaceName) + "." + t.method);
    }
    const auto port = Methods(kHOVPortClass, kHOVPortClassCount);
    DefineObjectKind(kHOVObject, {});
    DefineObjectKind(kHOVGraphicGroup, {});
    DefineObjectKind(kHOVPortObject, port);
    DefineObjectKind(kHOVGStatePortObject,
                     Join(port, Methods(kHOVGStatePortClass, kHOVGStatePortClassCount,
                                        "IsGStatePort", kClassTyped[0].address)));
    DefineObjectKind(kHOVFlatteningPortObject,
                     Join(port, Methods(kHOVGStatePortClass, kHOVGStatePortClassCount,
                                        "IsGStatePort", kClassTyped[1].address)));
    DefineObjectKind(kHOVGraphixPortObject,
                     Methods(kHOVGraphixPortClass, kHOVGraphixPortClassCount));
    const auto segment = Join(port, Methods(kKQLineSegmentClass, kKQLineSegmentClassCount));
    DefineObjectKind(kKQLineSegmentObject, segment);
    DefineObjectKind(
        kKQColorConvSegmentObject,
        Join(segment, Methods(kKQColorConvSegmentClass, kKQColorConvSegmentClassCount)));
    DefineObjectKind(kHOVPrintDeviceControllerObject,
                     Methods(kHOVPrintDeviceControllerClass, kHOVPrintDeviceControllerClassCount));
    DefineObjectKind(kHOVVirtualImageObject,
                     Methods(kHOVVirtualImageClass, kHOVVirtualImageClassCount));
}

} // namespace engines::detail
