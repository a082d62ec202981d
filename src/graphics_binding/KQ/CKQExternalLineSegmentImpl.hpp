#pragma once

// Segments that the colour pipeline makes through "NewKQLineSegmentInterface": the pipeline's
// basic line and colour-conversion segments.

#include "engines/XUB/XUBInterface.hpp"
#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

/// The "NewKQLineSegmentInterface" table, fetched on first use and kept from then on; throws
/// `TMLException` "couldn't construct NewKQLineSegment" while it cannot be found.
XUBProc* NewKQLineSegmentProcs();

/// A new basic segment of the pipeline, with one reference for the caller.
xub::XUBContainer NewBasicKQLineSegment();
xub::XUBContainer NewBasicKQColorConvSegment();

namespace new_kq_line_segment_procs {
enum : std::size_t {
    NewExternalKQLineSegment = 0,
    NewExternalKQColorConvSegment,
    NewBasicKQLineSegment,
    NewBasicKQColorConvSegment
};
}

} // namespace XUB_T_MT
