#pragma once

// Segments of the colour pipeline: the basic ones the pipeline makes itself through
// "NewKQLineSegmentInterface", and external ones, whose operations a client object of this
// library answers. An external segment is made from a client object and the line-segment
// callback record (engines/KQ/KQSegmentRecords.hpp): the pipeline keeps a copy of the record and
// calls its entries with the client object, and the entries run the client's operations with the
// pipeline's containers wrapped in handles. The client object belongs to the segment from its
// creation on and is destroyed through the record's first entry.

#include <cstdint>

#include "engines/KQ/KQSegmentRecords.hpp"
#include "engines/XUB/XUBInterface.hpp"
#include "graphics_binding/HOV/CHOVPort.hpp"
#include "graphics_binding/HOV/CHOVStripeEnumeratorImpl.hpp"
#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/KQ/CKQLineSegment.hpp"
#include "graphics_binding/KQ/CKQLineSegmentList.hpp"
#include "graphics_binding/KQ/CKQLineUtils.hpp"
#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

/// The client object of an external line segment. A subclass overrides the operations it
/// answers; the others do nothing and answer no, nothing or an empty handle. The segment's
/// overprint setting and colour and alpha servers are not operations of the client: the
/// pipeline's entries ask the base segment for them.
///
/// The operations run inside the entries' guard: what they throw is reported through the
/// binder and the pipeline sees the entry's failure result. The meaning of each drawing
/// operation is the pipeline's; only their order and shapes are fixed here.
class CKQExternalLineSegmentImpl {
public:
    /// A client over an empty base segment.
    CKQExternalLineSegmentImpl() noexcept = default;
    /// A client over `base`, the segment the pipeline and the entries fall back on.
    explicit CKQExternalLineSegmentImpl(const CKQLineSegment& base) : base(base) {}
    CKQExternalLineSegmentImpl(const CKQExternalLineSegmentImpl&) = delete;
    CKQExternalLineSegmentImpl& operator=(const CKQExternalLineSegmentImpl&) = delete;
    virtual ~CKQExternalLineSegmentImpl();

    /// A copy of this segment (normally a segment over a new client object), handed to the
    /// pipeline; an empty handle gives the pipeline none.
    virtual CKQLineSegment Clone() { return {}; }
    /// The segment that follows this one in its line.
    virtual void SetNextSegment(const CKQLineSegment&) {}
    /// Whether this segment answers `method` itself.
    virtual bool OverridesMethod(std::int32_t) { return false; }
    /// The segment that answers `method` after this one; handed to the pipeline.
    virtual CKQLineSegment GetNextSegmentForMethod(std::int32_t) { return {}; }
    /// Called when the segment is set up in a line: the segment itself, its list, the line
    /// manager and the port.
    virtual void Initialize(const CKQLineSegment&, const CKQLineSegmentList&, const CKQLineMgr&,
                            const CHOVPort&) {}

    // Drawing operations, in slot order. The common shape takes two words; a `bool` is a flag
    // of the pipeline. Operations 14 to 18, 39 to 51, 54 and 55 are answered with a status,
    // which is always success.
    virtual void Operation6(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation7(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation8(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation9(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation10(std::uintptr_t, std::uintptr_t, std::uintptr_t, float, float, float) {}
    virtual void Operation11(std::uintptr_t, std::uintptr_t, std::uintptr_t, float) {}
    virtual void Operation12(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation13(std::uintptr_t, std::uintptr_t, std::uintptr_t, float) {}
    virtual void Operation14(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation15(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation16(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation17(std::uintptr_t, std::uintptr_t, bool, bool) {}
    virtual void Operation18(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation19(std::uintptr_t, bool) {}
    /// A paint (lent by the pipeline) with a flag and a value; the pipeline's flag is not
    /// passed on: the flag is always true.
    virtual void Operation20(const CHOVPaint&, bool, std::uint64_t) {}
    virtual void Operation21(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation22(bool, std::uintptr_t) {}
    virtual void Operation23(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation24(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation25(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation26(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation27(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation28(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation29(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation30(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation31(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation32(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation33(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation34(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation35(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation36(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation37(bool, std::uintptr_t) {}
    /// As operation 20.
    virtual void Operation38(const CHOVPaint&, bool, std::uint64_t) {}
    virtual void Operation39(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation40(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation41(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation42(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation43(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation44(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation45(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation46(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation47(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation48(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation49(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation50(std::uintptr_t, std::uintptr_t) {}
    virtual void Operation51(std::uintptr_t, std::uintptr_t) {}
    /// A constant dictionary lent by the pipeline.
    virtual void Operation52(const CConstZELDictionary&) {}
    /// An object the pipeline borrows: the client must keep it alive itself, since the handle
    /// given back here is released before the pipeline sees the object.
    virtual CHOVHandle Operation53() { return {}; }
    virtual void Operation54(bool, std::uintptr_t) {}
    virtual void Operation55(std::uintptr_t, std::uintptr_t) {}

    /// The segment the entries ask for the overprint setting and the servers.
    CKQLineSegment base;
};

/// The line-segment record of external segments: its size, then the 59 entries.
kq::LineSegmentRecord MakeLineSegmentRecord() noexcept;

/// The "NewKQLineSegmentInterface" table, fetched on first use and kept from then on; throws
/// `TMLException` "couldn't construct NewKQLineSegment" while it cannot be found.
XUBProc* NewKQLineSegmentProcs();

/// A new basic segment of the pipeline, with one reference for the caller.
xub::XUBContainer NewBasicKQLineSegment();
xub::XUBContainer NewBasicKQColorConvSegment();

/// A new external segment answered by `client`, made by the pipeline from (client, the
/// client's base segment, the line-segment record), with one reference for the caller; the
/// client object belongs to it from that call on. A null client makes nothing (null). The
/// owner form gives the client object up right before that call, so that a missing interface
/// (`TMLException`) deletes it.
xub::XUBContainer NewExternalKQLineSegment(CKQExternalLineSegmentImpl* client);
xub::XUBContainer NewExternalKQLineSegment(ClientObjectOwner<CKQExternalLineSegmentImpl>& client);

namespace new_kq_line_segment_procs {
enum : std::size_t {
    NewExternalKQLineSegment = 0,
    NewExternalKQColorConvSegment,
    NewBasicKQLineSegment,
    NewBasicKQColorConvSegment
};
}

} // namespace XUB_T_MT
