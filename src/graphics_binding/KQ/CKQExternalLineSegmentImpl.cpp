#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"

#include <atomic>

#include "graphics_binding/KQ/KQInterfaces.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

namespace {

std::atomic<XUBProc*> gNewSegmentProcs{nullptr};

using NewBasic = xub::XUBContainer (*)();

} // namespace

XUBProc* NewKQLineSegmentProcs() {
    XUBProc* procs = gNewSegmentProcs.load(std::memory_order_acquire);
    if (procs != nullptr) {
        return procs;
    }
    try {
        procs = NewKQLineSegmentInterface::GetProcTable();
    } catch (const CXUBError&) {
        // The binder's lookup reports the missing procedures itself.
        procs = nullptr;
    }
    if (procs == nullptr) {
        throw TMLException("couldn't construct NewKQLineSegment");
    }
    gNewSegmentProcs.store(procs, std::memory_order_release);
    return procs;
}

xub::XUBContainer NewBasicKQLineSegment() {
    return ProcAs<NewBasic>(NewKQLineSegmentProcs(),
                            new_kq_line_segment_procs::NewBasicKQLineSegment)();
}

xub::XUBContainer NewBasicKQColorConvSegment() {
    return ProcAs<NewBasic>(NewKQLineSegmentProcs(),
                            new_kq_line_segment_procs::NewBasicKQColorConvSegment)();
}

} // namespace XUB_T_MT
