#include "graphics_binding/KQ/CKQLineUtils.hpp"

namespace XUB_T_MT {

namespace {

namespace idx = kq_line_utils_procs;
using xub::XUBContainer;
using Flag = CKQLineUtils::Flag;

/// The utility table; a missing interface throws `TMLException`, also when the binder's lookup
/// itself reports the missing procedures.
XUBProc* UtilsTable() {
    try {
        CKQLineUtils::Init();
    } catch (const CXUBError&) {
        throw TMLException("Couldn't initialize CKQLineUtils interface");
    }
    return CKQLineUtils::sTable;
}

std::int32_t Widen(Flag flag) noexcept {
    return flag;
}

/// Calls segment creator `slot` with an out-container first and `args` after it; a returned
/// error is thrown. The new segment's reference goes to the returned handle; a null segment
/// gives an empty handle.
template <class... P>
CKQLineSegment CreateSegment(std::size_t slot, P... args) {
    XUBProc* table = UtilsTable();
    XUBContainer out = nullptr;
    xub::XUBError error =
        ProcAs<xub::XUBError (*)(XUBContainer*, P...)>(table, slot)(&out, args...);
    if (error != nullptr) {
        if (out != nullptr) {
            binder::ContainerRelease(out);
        }
        ThrowXUBError(error);
    }
    if (out == nullptr) {
        return CKQLineSegment();
    }
    return CKQLineSegment(out);
}

} // namespace

XUBProc* CKQLineUtils::sTable = nullptr;
bool CKQLineUtils::Init() {
    return FetchOnce(sTable, &KQLineUtilsInterface::GetProcTable,
                     "Couldn't initialize CKQLineUtils interface");
}

CKQLineMgr::CKQLineMgr(xub::XUBContainer container, bool adopt)
    : ref(container, adopt), procs(KQLineMgrInterface::GetProcTable()) {
    if (!adopt && container == nullptr) {
        ThrowInvalidContainer();
    }
}

CKQLineMgr CKQLineUtils::GetPipelineMgr(const CHOVPort& port) {
    XUBProc* table = UtilsTable();
    XUBContainer manager =
        ProcAs<XUBContainer (*)(XUBContainer)>(table, idx::GetPipelineMgr)(port.get());
    // The port lends its manager: the handle takes a reference of its own.
    if (manager != nullptr) {
        return CKQLineMgr(manager, false);
    }
    // No manager yet: a new one. It is adopted rather than taken with a reference of its own,
    // as every factory result is: it carries the caller's reference, and a second one would
    // keep the manager alive after the handle is gone.
    XUBProc* mgrProcs = KQLineMgrInterface::GetProcTable();
    if (mgrProcs == nullptr || mgrProcs[idx::kNewMgr] == nullptr) {
        ThrowMissingInterface();
    }
    XUBContainer created = ProcAs<XUBContainer (*)()>(mgrProcs, idx::kNewMgr)();
    if (created == nullptr) {
        ThrowInvalidContainer();
    }
    return CKQLineMgr(created, true);
}

THOVWrapper<HOVImageInterface> CKQLineUtils::ResampleImage(const KQObject& image, std::int32_t a,
                                                           std::int32_t b, std::int32_t c,
                                                           Flag flag, std::int32_t d) {
    XUBProc* table = UtilsTable();
    XUBContainer out = nullptr;
    using Proc = xub::XUBError (*)(XUBContainer*, XUBContainer, std::int32_t, std::int32_t,
                                   std::int32_t, std::int32_t, std::int32_t);
    xub::XUBError error =
        ProcAs<Proc>(table, idx::ResampleImage)(&out, image.container, a, b, c, Widen(flag), d);
    if (error != nullptr) {
        if (out != nullptr) {
            binder::ContainerRelease(out);
        }
        ThrowXUBError(error);
    }
    // The resampled image is a new object carrying the caller's reference: adopted rather than
    // taken with a reference of its own (which would keep it alive after the wrapper is gone),
    // as every factory result is. A null image gives an empty wrapper.
    return THOVWrapper<HOVImageInterface>(out, true);
}

CKQLineSegment CKQLineUtils::CreateProfileSwapPipe(const KQObject& o, Flag f1, Flag f2) {
    return CreateSegment(idx::CreateProfileSwapPipe, o.container, Widen(f1), Widen(f2));
}
CKQLineSegment CKQLineUtils::CreateGrayToKSegment(std::int32_t v, const KQObject& o, Flag f1,
                                                  Flag f2) {
    return CreateSegment(idx::CreateGrayToKSegment, v, o.container, Widen(f1), Widen(f2));
}
CKQLineSegment CKQLineUtils::CreateProcessConvSegment(const KQObject& o1, const KQObject& o2,
                                                      Flag f1, Flag f2, Flag f3, Flag f4, Flag f5,
                                                      Flag f6, Flag f7) {
    return CreateSegment(idx::CreateProcessConvSegment, o1.container, o2.container, Widen(f1),
                         Widen(f2), Widen(f3), Widen(f4), Widen(f5), Widen(f6), Widen(f7));
}
CKQLineSegment CKQLineUtils::CreateTagUntagSegment(const KQObject& o, Flag f1, Flag f2, Flag f3,
                                                   Flag f4, Flag f5, const KQHolder& holder) {
    return CreateSegment(idx::CreateTagUntagSegment, o.container, Widen(f1), Widen(f2), Widen(f3),
                         Widen(f4), Widen(f5), holder.second);
}
CKQLineSegment CKQLineUtils::CreateDPOESegment(const KQObject& o, Flag f1, Flag f2, std::int32_t v1,
                                               std::int32_t v2) {
    return CreateSegment(idx::CreateDPOESegment, o.container, Widen(f1), Widen(f2), v1, v2);
}
CKQLineSegment CKQLineUtils::CreateSimOPSegment(const KQObject& o1, const KQObject& o2, Flag f1,
                                                Flag f2) {
    return CreateSegment(idx::CreateSimOPSegment, o1.container, o2.container, Widen(f1), Widen(f2));
}
CKQLineSegment CKQLineUtils::CreateAlphaStripSegment(const KQObject& o, Flag f1, Flag f2, Flag f3) {
    return CreateSegment(idx::CreateAlphaStripSegment, o.container, Widen(f1), Widen(f2),
                         Widen(f3));
}
CKQLineSegment CKQLineUtils::CreateStripOverprintSegment() {
    return CreateSegment(idx::CreateStripOverprintSegment);
}
CKQLineSegment CKQLineUtils::CreateColorConvCacheMUXSegment(ByValue o) {
    return CreateSegment(idx::CreateColorConvCacheMUXSegment, o.get());
}
CKQLineSegment CKQLineUtils::CreateMUXTerminatorSegment() {
    return CreateSegment(idx::CreateMUXTerminatorSegment);
}
CKQLineSegment CKQLineUtils::CreateEPSOnlyProcessingSegment(ByValue o) {
    return CreateSegment(idx::CreateEPSOnlyProcessingSegment, o.get());
}
CKQLineSegment CKQLineUtils::CreateSpotNormalizeSegment(const KQObject& o, Flag f1, Flag f2,
                                                        Flag f3, Flag f4) {
    return CreateSegment(idx::CreateSpotNormalizeSegment, o.container, Widen(f1), Widen(f2),
                         Widen(f3), Widen(f4));
}
CKQLineSegment CKQLineUtils::CreateEPSDecoderSegment(Flag f1, Flag f2, Flag f3) {
    return CreateSegment(idx::CreateEPSDecoderSegment, Widen(f1), Widen(f2), Widen(f3));
}
CKQLineSegment CKQLineUtils::CreatePatternDecoderSegment(bool b1, bool b2) {
    return CreateSegment(idx::CreatePatternDecoderSegment, std::int32_t{b1 ? 1 : 0},
                         std::int32_t{b2 ? 1 : 0});
}
CKQLineSegment CKQLineUtils::CreatePatternCollectorSegment() {
    return CreateSegment(idx::CreatePatternCollectorSegment);
}
CKQLineSegment CKQLineUtils::CreateMTSegment() {
    return CreateSegment(idx::CreateMTSegment);
}
CKQLineSegment CKQLineUtils::CreateInkManageSegment(ByValue o1, const KQObject& o2, Flag f1,
                                                    Flag f2) {
    return CreateSegment(idx::CreateInkManageSegment, o1.get(), o2.container, Widen(f1), Widen(f2));
}
CKQLineSegment CKQLineUtils::CreateImageDownsampleSegment(std::uint64_t value) {
    return CreateSegment(idx::CreateImageDownsampleSegment, value, idx::kDownsampleLastArgument);
}
CKQLineSegment CKQLineUtils::CreateDecodeNormalizeSegment() {
    return CreateSegment(idx::CreateDecodeNormalizeSegment);
}
CKQLineSegment CKQLineUtils::CreateForceOPMToZeroForCalCMYKSegment(const KQObject& o, Flag f1,
                                                                   Flag f2) {
    return CreateSegment(idx::CreateForceOPMToZeroForCalCMYKSegment, o.container, Widen(f1),
                         Widen(f2));
}
CKQLineSegment CKQLineUtils::CreateType3FontUnrollSegment() {
    return CreateSegment(idx::CreateType3FontUnrollSegment);
}

} // namespace XUB_T_MT
