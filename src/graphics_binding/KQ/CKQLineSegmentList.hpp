#pragma once

// The list of segments that the colour pipeline hands a segment when it initialises it.

#include "graphics_binding/XUB/ProcTable.hpp"
#include "graphics_binding/XUB/TXUBContainerRef.hpp"

namespace XUB_T_MT {

/// Kind tag of segment-list containers.
struct KQLineSegmentListKind;

/// {container, `KQLineSegmentListInterface` table (null when the interface is missing)}.
class CKQLineSegmentList {
public:
    CKQLineSegmentList() noexcept = default;
    /// Takes a reference of `container`; a refused or null list throws "invalid container".
    explicit CKQLineSegmentList(xub::XUBContainer container);

    xub::XUBContainer get() const noexcept { return ref.get(); }

    TXUBContainerRef<KQLineSegmentListKind> ref;
    XUBProc* procs = nullptr;
};

} // namespace XUB_T_MT
