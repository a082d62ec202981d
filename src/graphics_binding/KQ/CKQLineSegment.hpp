#pragma once

// Handles of the colour pipeline's segments. A line segment is a port as well: the handle holds
// the segment's container twice, once as a port (with the port class table) and once as the
// segment (with the line-segment class table), each with a reference of its own. A
// colour-conversion segment adds the colour-conversion class table and the conversions that
// give back new objects of the graphics manager.

#include <cstddef>
#include <cstdint>

#include "graphics_binding/HOV/CHOVPort.hpp"
#include "graphics_binding/HOV/HOVColorSpace.hpp"
#include "graphics_binding/HOV/HOVGraphic.hpp"
#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

class CKQExternalLineSegmentImpl;
class CKQExternalColorConvSegmentImpl;

/// Kind tag of segment containers.
struct KQSegmentKind;
using CKQSegmentRef = TXUBContainerRef<KQSegmentKind>;

/// Class-table lookups of the segment classes and of the read-only ZEL dictionary; a missing
/// table throws "invalid container".
XUBProc* KQLineSegmentClassTable(xub::XUBContainer segment);
XUBProc* KQColorConvSegmentClassTable(xub::XUBContainer segment);
const const_ZELDictionaryTraits::proctable_type*
ConstZELDictionaryClassTable(xub::XUBContainer dictionary);

/// Tag of the segment constructors that own the client object until the pipeline has it.
struct OwnClient {};

class CKQLineSegment : public CHOVPort {
public:
    /// An empty segment handle.
    CKQLineSegment() noexcept = default;
    /// Wraps `segment`, taking over the caller's reference for the segment part and one more
    /// for the port part. A null segment throws `TMLException` "null KQLineSegment passed to
    /// CKQLineSegment constructor" and takes nothing; any later failure gives the taken-over
    /// reference back.
    explicit CKQLineSegment(xub::XUBContainer segment);
    /// A null segment (see above).
    explicit CKQLineSegment(std::nullptr_t) : CKQLineSegment(xub::XUBContainer{nullptr}) {}

    /// A new external segment answered by `client` (`NewExternalKQLineSegment`), or a
    /// colour-conversion one (`NewExternalKQColorConvSegment`). From the creating call on the
    /// client object belongs to the segment, which destroys it when it goes away. When the
    /// pipeline's interface is missing (`TMLException`, before that call) the client object
    /// stays with the caller; with `OwnClient` it is deleted then. A null new segment throws
    /// as the adopting constructor does.
    explicit CKQLineSegment(CKQExternalLineSegmentImpl* client);
    CKQLineSegment(CKQExternalLineSegmentImpl* client, OwnClient);
    explicit CKQLineSegment(CKQExternalColorConvSegmentImpl* client);
    CKQLineSegment(CKQExternalColorConvSegmentImpl* client, OwnClient);

    /// Wraps a segment the pipeline lends (an argument of an entry point): a reference of its
    /// own for each part. A refused or null segment throws "invalid container".
    static CKQLineSegment Wrap(xub::XUBContainer segment);

    xub::XUBContainer Segment() const noexcept { return segment.get(); }
    /// Looks up the segment table of the held segment; a null segment throws `TMLException`
    /// "null container passed to CKQLineSegment".
    void Bind();

    /// The segment's colour and alpha servers (its `GetColorServer` and `GetAlphaServer`): the
    /// segment lends them, so the paint handle takes a reference of its own; a null server
    /// gives an empty handle. An error result of the segment is ignored. A handle without the
    /// segment table throws "invalid container".
    CHOVPaint GetColorServer() const;
    CHOVPaint GetAlphaServer() const;
    /// The segment's overprint setting (its `GetOverPrint`); an error result is ignored and
    /// gives 0.
    std::int32_t GetOverPrint() const;

    /// Hands the segment over to the pipeline through an out-parameter: both of the handle's
    /// references are counted down without deleting the segment, and the handle is left empty.
    /// Null for an empty handle.
    xub::XUBContainer HandOver() noexcept;

    CKQSegmentRef segment;
    XUBProc* segmentProcs = nullptr;

protected:
    /// The segment part over `raw`, taking over the caller's reference (see the constructor).
    void AdoptSegment(xub::XUBContainer raw);
    /// Completes a handle over a new segment that carries the caller's reference.
    void AdoptNewSegment(xub::XUBContainer raw);
};

class CKQColorConvSegment : public CKQLineSegment {
public:
    CKQColorConvSegment() noexcept = default;
    /// As the line-segment constructor, then the colour-conversion table.
    explicit CKQColorConvSegment(xub::XUBContainer segment);
    /// Looks up the segment and colour-conversion tables again.
    void Bind();

    /// Converts the composite `source` (the segment's `ConvertComposite`) into a display list,
    /// and into the paint, colour space and function the caller asks for by passing a handle.
    /// Each result is lent by the segment: a filled handle takes a reference of its own and
    /// its interface's table, and gives its previous contents back; a result the segment leaves
    /// null empties the handle. An error result is thrown and fills nothing.
    void ConvertComposite(const CHOVHandle& source, std::uintptr_t options,
                          CHOVDisplayList& displayList, CHOVPaint* paint = nullptr,
                          CHOVColorSpace* colorSpace = nullptr,
                          CHOVFunction* function = nullptr) const;
    /// The same conversion into a graphic instead of a display list: the graphic handle gets
    /// the group table only for a group graphic, and ends empty for a graphic of another type.
    void ConvertComposite(const CHOVHandle& source, std::uintptr_t options,
                          CHOVGraphicGroup& graphic, CHOVPaint* paint = nullptr,
                          CHOVColorSpace* colorSpace = nullptr,
                          CHOVFunction* function = nullptr) const;
    /// Converts the EPS paint `source` (the segment's `ConvertEPSPaint`) into the display-list
    /// port, paint, colour space and function the caller asks for; results as above.
    void ConvertEPSPaint(const CHOVHandle& source, std::uintptr_t options,
                         CHOVDisplayListPort* port, CHOVPaint* paint = nullptr,
                         CHOVColorSpace* colorSpace = nullptr,
                         CHOVFunction* function = nullptr) const;

    XUBProc* colorConvProcs = nullptr;
};

/// Entry indices of the segment class tables used here.
namespace kq_segment_procs {
inline constexpr std::size_t kGetOverPrint = 5;      // line segment
inline constexpr std::size_t kGetColorServer = 6;    // line segment
inline constexpr std::size_t kGetAlphaServer = 7;    // line segment
inline constexpr std::size_t kConvertEPSPaint = 11;  // colour-conversion segment
inline constexpr std::size_t kConvertComposite = 12; // colour-conversion segment
} // namespace kq_segment_procs

} // namespace XUB_T_MT
