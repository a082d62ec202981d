#pragma once

// The stand-in colour pipeline's segments: the basic segments that its
// "NewKQLineSegmentInterface" makes, and external segments, answered by a caller's client object
// through the callback records of engines/KQ/KQSegmentRecords.hpp. An external segment keeps
// copies of its records and of what it was made with, and calls the records' entries with the
// client object as the pipeline does: its own `GetOverPrint`, `GetColorServer` and
// `GetAlphaServer` go to line entries 6 to 8, and `CallLineEntry` and `CallColorConvEntry` make
// the pipeline call any other entry. When its last reference goes it destroys the client object
// through its destroy entry, exactly once.
//
// Basic segments overprint (their `GetOverPrint` answers 1) and lend their colour and alpha
// servers. The colour-conversion segments of both kinds answer `ConvertComposite` and
// `ConvertEPSPaint` themselves with objects they lend: a display list, paint, colour space and
// function, a graphic of the source's type (a group for a group source, otherwise a leaf) and a
// port.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engines/KQ/KQSegmentRecords.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/XUBInterface.hpp"

namespace engines::kq_pipeline {

/// The kinds of the pipeline's segments.
extern const ObjectKind kBasicLineSegment;
extern const ObjectKind kBasicColorConvSegment;
extern const ObjectKind kExternalLineSegment;
extern const ObjectKind kExternalColorConvSegment;

/// What an external segment was made with: the client object, the base segment (line
/// segments) or the pipeline container (colour-conversion segments), which the segment holds a
/// reference of while it lives, the values and copies of the records.
struct ExternalSegment {
    void* client = nullptr;
    xub::XUBContainer base = nullptr;
    xub::XUBContainer container = nullptr;
    std::uint64_t value = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool colorConv = false;
    ::kq::LineSegmentRecord line{};
    ::kq::ColorConvSegmentRecord colorConvRecord{};
};

/// The live external segment `segment`; null for any other container.
const ExternalSegment* FindExternal(xub::XUBContainer segment);

/// External segments made, and client objects destroyed through their destroy entry, since
/// the process started.
int ExternalSegmentsMade();
int ClientObjectsDestroyed();

/// Calls entry `Entry` of the line record that `segment` keeps, with its client object first,
/// and gives back what the entry gives back. Throws `std::logic_error` for a container that is
/// not a live external segment.
template <std::size_t Entry, class... A>
auto CallLineEntry(xub::XUBContainer segment, A... args) {
    const ExternalSegment* s = FindExternal(segment);
    if (s == nullptr) {
        throw std::logic_error("not an external segment");
    }
    return reinterpret_cast<::kq::LineEntry<Entry>>(s->line.entries[Entry])(s->client, args...);
}

/// The same for the colour-conversion record of an external colour-conversion segment.
template <std::size_t Entry, class... A>
auto CallColorConvEntry(xub::XUBContainer segment, A... args) {
    const ExternalSegment* s = FindExternal(segment);
    if (s == nullptr || !s->colorConv) {
        throw std::logic_error("not an external colour-conversion segment");
    }
    return reinterpret_cast<::kq::ColorConvEntry<Entry>>(s->colorConvRecord.entries[Entry])(
        s->client, args...);
}

} // namespace engines::kq_pipeline
