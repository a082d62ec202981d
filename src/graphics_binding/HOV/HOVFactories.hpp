#pragma once

// The factories of the graphics manager's further objects: one static function per procedure of
// each factory interface. Each returns the new raw container with one reference for the caller,
// or null (calling nothing) when the interface is unavailable; an error of the engine is thrown.

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

class CHOVDisplayListPort;

class CHOVNewColorProfile : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewRGBProfile(std::uintptr_t a);
    static xub::XUBContainer NewGrayProfile(std::uintptr_t a);
    static xub::XUBContainer NewCMYKProfile(std::uintptr_t a);
    static xub::XUBContainer NewLabProfile(std::uintptr_t a);
    static xub::XUBContainer NewICCProfileFromData(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewICCProfileV2(const CHOVHandle& a);
    static xub::XUBContainer NewProfileSequence(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewProfileSequenceTransform(std::uintptr_t a, std::uintptr_t b,
                                                         std::int32_t c);
};

class CHOVNewColorConvertInfo : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewColorConvertInfo(const CHOVHandle& a, const CHOVHandle& b,
                                                 std::uintptr_t c);
};

class CHOVNewDataSource : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewSampleFunctionDataSource(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewStreamMeshDataSource(const CHOVHandle& a, std::uintptr_t b);
    static xub::XUBContainer NewFloatStreamMeshDataSource(const CHOVHandle& a, std::uintptr_t b);
    static xub::XUBContainer NewFloatArrayMeshDataSource(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewBitArrayMeshDataSource(std::uintptr_t a, std::uintptr_t b);
};

class CHOVNewFunction : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewSampledFunction(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewInterpFunction(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewStitchFunction(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewPCFunction(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewPolynomialFunction(std::uintptr_t a, std::uintptr_t b);
};

class CHOVNewFunctionList : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewFunctionList();
};

class CHOVNewGStatePort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewPort(const CHOVHandle& a);
};

class CHOVNewGStateToGraphixPort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    /// A graphics-state port over the graphix port `graphix`; `value` is passed on.
    static xub::XUBContainer NewPort(const CHOVHandle& graphix, std::int32_t value);
    static xub::XUBContainer NewPort(xub::XUBContainer graphix, std::int32_t value);
};

class CHOVNewCompositor : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewWindow(std::uintptr_t a);
    static xub::XUBContainer NewBounds(std::uintptr_t a);
};

class CHOVNewRenderOptions : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewRenderOptions();
};

class CHOVNewGraphixCapturePort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    /// A new capture port of `object`: the procedure takes (new port out, object), the
    /// out-parameter first like every factory procedure.
    static xub::XUBContainer NewPort(const CHOVHandle& object);
    static xub::XUBContainer NewPort(xub::XUBContainer object);
};

class CHOVNewGraphixRasterPort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewPort(std::uintptr_t a);
    static xub::XUBContainer NewWndPort(std::uintptr_t a);
};

class CHOVNewGraphixToGStatePort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewPort(const CHOVHandle& a);
};

class CHOVNewGraphixResourcePort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewPort(const CHOVHandle& a);
};

class CHOVNewImage : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewAlloc(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewImage(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewImageProducer(const CHOVHandle& a);
    static xub::XUBContainer NewDDB(std::uintptr_t a, std::uintptr_t b);
};

class CHOVNewImageList : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewImageList();
};

class CHOVNewChangedArea : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewChangedArea();
};

class CHOVNewPaint : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewConstantServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewAxialShadingServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewRadialShadingServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewFunctionShadingServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewMeshShadingServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewLatticeShadingServer(std::uintptr_t a, std::uintptr_t b);
    /// A pattern server over the display list `displayList`.
    static xub::XUBContainer NewPatternServer(const CHOVHandle& displayList, std::uintptr_t b);
    /// The same over the display list of a display-list port (read, then given back).
    static xub::XUBContainer NewPatternServer(const CHOVDisplayListPort& port, std::uintptr_t b);
    static xub::XUBContainer NewPatternGroupServer(std::uintptr_t a, std::uintptr_t b);
    /// A soft-mask server over the display list `displayList`.
    static xub::XUBContainer NewSoftMaskServer(const CHOVHandle& displayList, std::uintptr_t b);
    static xub::XUBContainer NewSoftMaskServer(const CHOVDisplayListPort& port, std::uintptr_t b);
    static xub::XUBContainer NewSoftMaskGroupServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewImageServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewGradientServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewCompositeServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewCompositeServer2(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewEPSServer(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewEPSServer2(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewEPSServer3(std::uintptr_t a, std::uintptr_t b);
};

class CHOVNewPaintList : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewPaintList();
};

class CHOVNewDictionary : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewDictionary();
};

class CHOVNewRasterPort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewImagePort(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewWindowPort(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewBitmapPort(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewCompositePort(std::uintptr_t a, std::uintptr_t b);
};

class CHOVNewResourcePort : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewPort(const CHOVHandle& a);
};

class CHOVNewOPI : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewOPIV4(std::uintptr_t a, std::uintptr_t b);
};

class CHOVNewGraphic : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewHOVGraphicLeaf(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewHOVFullGraphicLeaf(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewHOVGraphicMetadata(std::uintptr_t a, std::uintptr_t b);
    static xub::XUBContainer NewHOVGraphicMetadataDict(std::uintptr_t a, std::uintptr_t b);
};

} // namespace XUB_T_MT
