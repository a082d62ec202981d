#pragma once

// The colour pipeline's utility interface: the line manager of a port, image resampling and the
// pipeline's built-in segments, each returned as a segment handle: the static members of
// `CKQLineUtils`, the argument types they take and the line-manager handle.

#include <cstdint>

#include "graphics_binding/KQ/CKQLineSegment.hpp"
#include "graphics_binding/HOV/HOVWrapperBase.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"

namespace XUB_T_MT {

/// An object handed to a pipeline procedure by reference: only its container is passed. Made
/// from any handle with `get()`.
struct KQObject {
    template <class Handle>
    KQObject(const Handle& handle) noexcept : container(handle.get()) {}

    xub::XUBContainer container;
};

/// A holder of two fields, of which the pipeline takes the second.
struct KQHolder {
    void* first = nullptr;
    void* second = nullptr;
};

/// Kind tag of line-manager containers.
struct KQLineMgrKind;

/// {container, `KQLineMgrInterface` table (null when the interface is missing)}.
class CKQLineMgr {
public:
    CKQLineMgr() noexcept = default;
    /// Takes a reference of `container` ("invalid container" when refused), or adopts the
    /// caller's reference when `adopt`.
    CKQLineMgr(xub::XUBContainer container, bool adopt);

    xub::XUBContainer get() const noexcept { return ref.get(); }

    TXUBContainerRef<KQLineMgrKind> ref;
    XUBProc* procs = nullptr;
};

/// Entry indices of "KQLineUtilsInterface" and of the line manager used here.
namespace kq_line_utils_procs {
enum : std::size_t {
    GetPipelineMgr = 0,
    ResampleImage,
    CreateProfileSwapPipe,
    CreateGrayToKSegment,
    CreateProcessConvSegment,
    CreateTagUntagSegment,
    CreateDPOESegment,
    CreateSimOPSegment,
    CreateAlphaStripSegment,
    CreateStripOverprintSegment,
    CreateColorConvCacheMUXSegment,
    CreateMUXTerminatorSegment,
    CreateEPSOnlyProcessingSegment,
    CreateSpotNormalizeSegment,
    CreateEPSDecoderSegment,
    CreatePatternDecoderSegment2,
    CreatePatternDecoderSegment,
    CreatePatternCollectorSegment,
    CreateMTSegment,
    CreateInkManageSegment,
    CreateImageDownsampleSegment,
    CreateDecodeNormalizeSegment,
    CreateImageCroppingSegment,
    CreateForceOPMToZeroForCalCMYKSegment,
    CreateType3FontUnrollSegment
};
inline constexpr std::size_t kNewMgr = 0; // KQLineMgrInterface
/// The fixed last argument of the image downsampling segment.
inline constexpr std::int32_t kDownsampleLastArgument = 60;
} // namespace kq_line_utils_procs

/// The colour pipeline's utilities: each wrapper calls one entry of "KQLineUtilsInterface".
class CKQLineUtils {
public:
    static bool Init();
    static XUBProc* sTable;

    using Flag = std::uint8_t;
    using ByValue = TXUBContainerRef<HOVObjectKind>;

    static CKQLineMgr GetPipelineMgr(const CHOVPort& port);
    static THOVWrapper<HOVImageInterface> ResampleImage(const KQObject& image, std::int32_t a,
                                                        std::int32_t b, std::int32_t c, Flag flag,
                                                        std::int32_t d);
    static CKQLineSegment CreateProfileSwapPipe(const KQObject& o, Flag f1, Flag f2);
    static CKQLineSegment CreateGrayToKSegment(std::int32_t v, const KQObject& o, Flag f1, Flag f2);
    static CKQLineSegment CreateProcessConvSegment(const KQObject& o1, const KQObject& o2, Flag f1,
                                                   Flag f2, Flag f3, Flag f4, Flag f5, Flag f6,
                                                   Flag f7);
    static CKQLineSegment CreateTagUntagSegment(const KQObject& o, Flag f1, Flag f2, Flag f3,
                                                Flag f4, Flag f5, const KQHolder& holder);
    static CKQLineSegment CreateDPOESegment(const KQObject& o, Flag f1, Flag f2, std::int32_t v1,
                                            std::int32_t v2);
    static CKQLineSegment CreateSimOPSegment(const KQObject& o1, const KQObject& o2, Flag f1,
                                             Flag f2);
    static CKQLineSegment CreateAlphaStripSegment(const KQObject& o, Flag f1, Flag f2, Flag f3);
    static CKQLineSegment CreateStripOverprintSegment();
    static CKQLineSegment CreateColorConvCacheMUXSegment(ByValue o);
    static CKQLineSegment CreateMUXTerminatorSegment();
    static CKQLineSegment CreateEPSOnlyProcessingSegment(ByValue o);
    static CKQLineSegment CreateSpotNormalizeSegment(const KQObject& o, Flag f1, Flag f2, Flag f3,
                                                     Flag f4);
    static CKQLineSegment CreateEPSDecoderSegment(Flag f1, Flag f2, Flag f3);
    static CKQLineSegment CreatePatternDecoderSegment(bool b1, bool b2);
    static CKQLineSegment CreatePatternCollectorSegment();
    static CKQLineSegment CreateMTSegment();
    static CKQLineSegment CreateInkManageSegment(ByValue o1, const KQObject& o2, Flag f1, Flag f2);
    static CKQLineSegment CreateImageDownsampleSegment(std::uint64_t value);
    static CKQLineSegment CreateDecodeNormalizeSegment();
    static CKQLineSegment CreateForceOPMToZeroForCalCMYKSegment(const KQObject& o, Flag f1,
                                                                Flag f2);
    static CKQLineSegment CreateType3FontUnrollSegment();
};

} // namespace XUB_T_MT
