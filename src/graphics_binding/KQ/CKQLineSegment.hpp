#pragma once

// Handles of the colour pipeline's segments. A line segment is a port as well: the handle holds
// the segment's container twice, once as a port (with the port class table) and once as the
// segment (with the line-segment class table), each with a reference of its own. A
// colour-conversion segment adds the colour-conversion class table.

#include "graphics_binding/HOV/CHOVPort.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

/// Kind tag of segment containers.
struct KQSegmentKind;
using CKQSegmentRef = TXUBContainerRef<KQSegmentKind>;

/// Class-table lookups of the segment classes and of the read-only ZEL dictionary; a missing
/// table throws "invalid container".
XUBProc* KQLineSegmentClassTable(xub::XUBContainer segment);
XUBProc* KQColorConvSegmentClassTable(xub::XUBContainer segment);
const const_ZELDictionaryTraits::proctable_type*
ConstZELDictionaryClassTable(xub::XUBContainer dictionary);

class CKQLineSegment : public CHOVPort {
public:
    /// An empty segment handle.
    CKQLineSegment() noexcept = default;
    /// Wraps `segment`, taking over the caller's reference for the segment part and one more
    /// for the port part. A null segment throws `TMLException` "null KQLineSegment passed to
    /// CKQLineSegment constructor" and takes nothing; any later failure gives the taken-over
    /// reference back.
    explicit CKQLineSegment(xub::XUBContainer segment);

    xub::XUBContainer Segment() const noexcept { return segment.get(); }
    /// Looks up the segment table of the held segment; a null segment throws `TMLException`
    /// "null container passed to CKQLineSegment".
    void Bind();

    CKQSegmentRef segment;
    XUBProc* segmentProcs = nullptr;

protected:
    /// The segment part over `raw`, taking over the caller's reference (see the constructor).
    void AdoptSegment(xub::XUBContainer raw);
};

class CKQColorConvSegment : public CKQLineSegment {
public:
    CKQColorConvSegment() noexcept = default;
    /// As the line-segment constructor, then the colour-conversion table.
    explicit CKQColorConvSegment(xub::XUBContainer segment);
    /// Looks up the segment and colour-conversion tables again.
    void Bind();

    XUBProc* colorConvProcs = nullptr;
};

} // namespace XUB_T_MT
