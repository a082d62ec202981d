#pragma once

// The colour pipeline's callback records for external segments. A caller contributes a segment
// of its own by handing the pipeline a client object and a record of entry points (a
// colour-conversion segment: a line-segment record and a colour-conversion record); the pipeline
// copies the records and later calls their entries with the client object as first argument.
// This header fixes the records' layout and the signature of every entry. Both the pipeline
// (host/engines/KQ) and its clients (the graphics binding layer) are written against it.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engines/XUB/XUBInterface.hpp"

namespace kq {

using xub::XUBContainer;
using xub::XUBError;

/// A value the pipeline passes through without looking at it (a container, a pointer or a
/// number, as the operation needs).
using Word = std::uintptr_t;

/// The line-segment record: its size in bytes, a reserved word, then 59 entry points.
inline constexpr std::size_t kLineSegmentEntryCount = 59;
inline constexpr std::uint32_t kLineSegmentRecordSize = 480;
struct LineSegmentRecord {
    std::uint32_t size;
    std::uint32_t reserved;
    xub::XUBProc entries[kLineSegmentEntryCount];
};
static_assert(sizeof(LineSegmentRecord) == kLineSegmentRecordSize);
static_assert(offsetof(LineSegmentRecord, entries) == 8);

/// The colour-conversion record: the same layout with 11 entry points.
inline constexpr std::size_t kColorConvSegmentEntryCount = 11;
inline constexpr std::uint32_t kColorConvSegmentRecordSize = 96;
struct ColorConvSegmentRecord {
    std::uint32_t size;
    std::uint32_t reserved;
    xub::XUBProc entries[kColorConvSegmentEntryCount];
};
static_assert(sizeof(ColorConvSegmentRecord) == kColorConvSegmentRecordSize);

// --- line-segment entries --------------------------------------------------------------------
// Flags are 32-bit integers (non-zero for true), a status is a 32-bit integer (0 for success)
// and the boolean of entry 3 is one byte.

/// Entries 9 to 58 are drawing operations; these are their common shapes.
using DrawingOperation = void (*)(void* client, Word a, Word b);
using DrawingStatusOperation = std::int32_t (*)(void* client, Word a, Word b);

/// Whether line entry `entry` gives back a status.
constexpr bool IsLineStatusEntry(std::size_t entry) noexcept {
    return (entry >= 17 && entry <= 21) || (entry >= 42 && entry <= 54) || entry == 57 ||
           entry == 58;
}

/// The signature of line-record entry `Entry`.
template <std::size_t Entry>
struct LineEntryType {
    static_assert(Entry >= 9 && Entry < kLineSegmentEntryCount, "no such drawing entry");
    using type =
        std::conditional_t<IsLineStatusEntry(Entry), DrawingStatusOperation, DrawingOperation>;
};
template <std::size_t Entry>
using LineEntry = typename LineEntryType<Entry>::type;

#define KQ_LINE_ENTRY(entry, ...)                                                                  \
    template <>                                                                                    \
    struct LineEntryType<entry> {                                                                  \
        using type = __VA_ARGS__;                                                                  \
    }

/// Destroys the client object.
KQ_LINE_ENTRY(0, void (*)(void* client));
/// `Clone`: a new segment, handed over (the pipeline takes its own reference).
KQ_LINE_ENTRY(1, XUBContainer (*)(void* client));
/// `SetNextSegment`.
KQ_LINE_ENTRY(2, void (*)(void* client, XUBContainer next));
/// `OverridesMethod`: whether the segment answers a method itself.
KQ_LINE_ENTRY(3, std::uint8_t (*)(void* client, std::int32_t method));
/// `GetNextSegmentForMethod`: the segment, handed over through `next`.
KQ_LINE_ENTRY(4, void (*)(void* client, std::int32_t method, XUBContainer* next));
/// `Initialize` with the segment, its list, the line manager and the port.
KQ_LINE_ENTRY(5, void (*)(void* client, XUBContainer segment, XUBContainer list,
                          XUBContainer manager, XUBContainer port));
/// `GetOverPrint`, `GetColorServer`, `GetAlphaServer`: answered by the client's base segment.
/// The servers come back lent (no reference for the pipeline).
KQ_LINE_ENTRY(6, void (*)(void* client, std::int32_t* overprint));
KQ_LINE_ENTRY(7, void (*)(void* client, XUBContainer* colorServer));
KQ_LINE_ENTRY(8, void (*)(void* client, XUBContainer* alphaServer));
// Drawing operations whose shape is not the common one.
KQ_LINE_ENTRY(13, void (*)(void* client, Word a, Word b, Word c, float x, float y, float z));
KQ_LINE_ENTRY(14, void (*)(void* client, Word a, Word b, Word c, float x));
KQ_LINE_ENTRY(16, void (*)(void* client, Word a, Word b, Word c, float x));
KQ_LINE_ENTRY(20, std::int32_t (*)(void* client, Word a, Word b, std::int32_t flag1,
                                   std::int32_t flag2));
KQ_LINE_ENTRY(22, void (*)(void* client, Word a, std::int32_t flag));
KQ_LINE_ENTRY(23,
              void (*)(void* client, XUBContainer paint, std::uint64_t value, std::int32_t flag));
KQ_LINE_ENTRY(25, void (*)(void* client, std::int32_t flag, Word a));
KQ_LINE_ENTRY(40, void (*)(void* client, std::int32_t flag, Word a));
KQ_LINE_ENTRY(41,
              void (*)(void* client, XUBContainer paint, std::uint64_t value, std::int32_t flag));
KQ_LINE_ENTRY(55, void (*)(void* client, XUBContainer dictionary));
/// Gives back a lent object through `object`; the result is always null.
KQ_LINE_ENTRY(56, XUBError (*)(void* client, XUBContainer* object));
KQ_LINE_ENTRY(57, std::int32_t (*)(void* client, std::int32_t flag, Word a));

#undef KQ_LINE_ENTRY

// --- colour-conversion entries -----------------------------------------------------------------
// Entries 1 to 6 and 9 always give back null; 7, 8 and 10 give back 0 and store a flag.

template <std::size_t Entry>
struct ColorConvEntryType;
template <std::size_t Entry>
using ColorConvEntry = typename ColorConvEntryType<Entry>::type;

#define KQ_COLOR_CONV_ENTRY(entry, ...)                                                            \
    template <>                                                                                    \
    struct ColorConvEntryType<entry> {                                                             \
        using type = __VA_ARGS__;                                                                  \
    }

/// Destroys the client object.
KQ_COLOR_CONV_ENTRY(0, void (*)(void* client));
/// A converted paint, handed over through `result`.
KQ_COLOR_CONV_ENTRY(1, XUBError (*)(void* client, XUBContainer* result, XUBContainer paint,
                                    std::uint64_t value, std::int32_t flag, void* data));
/// A converted paint or colour space, handed over; `answer` (may be null) receives a flag.
KQ_COLOR_CONV_ENTRY(2, XUBError (*)(void* client, XUBContainer* result, XUBContainer paint,
                                    std::int32_t flag, std::int32_t* answer));
KQ_COLOR_CONV_ENTRY(3, XUBError (*)(void* client, XUBContainer* result, XUBContainer colorSpace,
                                    std::int32_t flag, std::int32_t* answer));
/// A flag about a colour space.
KQ_COLOR_CONV_ENTRY(4, XUBError (*)(void* client, std::int32_t* answer, XUBContainer colorSpace));
/// Operations between two colour spaces.
KQ_COLOR_CONV_ENTRY(5,
                    XUBError (*)(void* client, XUBContainer from, XUBContainer to, std::int32_t a,
                                 void* p, std::int32_t b, void* q, std::int32_t c, void* r));
KQ_COLOR_CONV_ENTRY(6, XUBError (*)(void* client, XUBContainer from, XUBContainer to, Word a,
                                    Word b, Word c));
/// Flags of the segment.
KQ_COLOR_CONV_ENTRY(7, std::int32_t (*)(void* client, std::int32_t* answer));
KQ_COLOR_CONV_ENTRY(8, std::int32_t (*)(void* client, std::int32_t* answer));
/// A flag about a paint.
KQ_COLOR_CONV_ENTRY(9, XUBError (*)(void* client, std::int32_t* answer, XUBContainer paint));
KQ_COLOR_CONV_ENTRY(10, std::int32_t (*)(void* client, std::int32_t* answer));

#undef KQ_COLOR_CONV_ENTRY

// --- "NewKQLineSegmentInterface" -----------------------------------------------------------------

/// A new external line segment answered by `client`, over the client's base segment; the
/// pipeline copies `record`. The client object belongs to the segment from this call on. One
/// reference for the caller; null when the pipeline refuses (no client, a record of another
/// size).
using NewExternalKQLineSegmentProc = XUBContainer (*)(void* client, XUBContainer base,
                                                      const LineSegmentRecord* record);
/// The same for a colour-conversion segment: the client's pipeline container, value and two
/// arguments, then both records.
using NewExternalKQColorConvSegmentProc = XUBContainer (*)(void* client, XUBContainer container,
                                                           std::uint64_t value, std::int32_t first,
                                                           std::int32_t second,
                                                           const LineSegmentRecord* line,
                                                           const ColorConvSegmentRecord* colorConv);
/// The pipeline's basic segments, with one reference for the caller.
using NewBasicKQLineSegmentProc = XUBContainer (*)();
using NewBasicKQColorConvSegmentProc = XUBContainer (*)();

} // namespace kq
