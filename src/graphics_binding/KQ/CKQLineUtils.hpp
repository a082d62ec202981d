#pragma once

// The colour pipeline's utility interface: the line manager of a port, image resampling and the
// pipeline's built-in segments, each returned as a segment handle. The wrappers are the static
// members of `CKQLineUtils` (declared with the interface tables); this header gives the argument
// types they take and the line-manager handle.

#include <cstdint>

#include "graphics_binding/KQ/CKQLineSegment.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/HOV/HOVWrapperBase.hpp"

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

} // namespace XUB_T_MT
