#pragma once

// Procedures of the graphics manager whose objects give several results at once: two functions
// and a flag, a halftone and its list, a stream with values and a function. Each result is lent
// by the engine and lands in the caller's handle with a reference of its own (the handle's
// previous object given back); a missing stream is replaced by a new positionable memory stream.
// Which interface's object is asked is the caller's choice: the calls take the object's
// container and its table.

#include <cstddef>
#include <cstdint>

#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/XUB/XUBStreams.hpp"

namespace XUB_T_MT {

/// Two 32-bit values followed by a positionable stream holder (which, made without a stream,
/// holds a new memory stream).
struct CXUBStreamRecord {
    std::uint32_t values[2] = {0, 0};
    CXUBPositionableStream stream;
};
/// Four 32-bit values followed by a positionable stream holder.
struct CXUBStreamRecord4 {
    std::uint32_t values[4] = {0, 0, 0, 0};
    CXUBPositionableStream stream;
};
/// Assignment of the records: the values first, then the stream holder (a reference of the
/// target's own, its previous stream given back, the three tables copied).
void Assign(CXUBStreamRecord& target, const CXUBStreamRecord& source);
void Assign(CXUBStreamRecord4& target, const CXUBStreamRecord4& source);

/// Slots of the procedures, in the object's table.
namespace result_procs {
inline constexpr std::size_t kTwoFunctions = 2;
inline constexpr std::size_t kHalftones = 3;
inline constexpr std::size_t kStream = 4;
inline constexpr std::size_t kOtherStream = 5;
inline constexpr std::size_t kStream4 = 6;
} // namespace result_procs

/// (object, function out, function out, 32-bit flag out): the functions into `first` and
/// `second`; true when the flag is not zero.
bool GetTwoFunctions(xub::XUBContainer object, const XUBProc* table, CHOVFunction& first,
                     CHOVFunction& second);
/// (object, halftone out, halftone list out).
void GetHalftones(xub::XUBContainer object, const XUBProc* table, CHOVHalftone& halftone,
                  CHOVHalftoneList& list);
/// (object, stream out, value out, value out, function out) at `slot` (`kStream` or
/// `kOtherStream`).
void GetStream(xub::XUBContainer object, const XUBProc* table, std::size_t slot,
               CXUBStreamRecord& record, CHOVFunction& function);
/// (object, stream out, four value outs, function out).
void GetStream4(xub::XUBContainer object, const XUBProc* table, CXUBStreamRecord4& record,
                CHOVFunction& function);

} // namespace XUB_T_MT
