#pragma once

// Factories of the graphics manager's paths ("HOVNewPathInterface") and device paths
// ("HOVNewDevicePathInterface").

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

/// A caller's buffer of path points: 32-bit path entries from `start` up to `end`, and an
/// auxiliary pointer the engine reads along with them.
struct HOVPathPoints {
    const std::uint32_t* start = nullptr;
    const std::uint32_t* end = nullptr;
    const void* aux = nullptr;

    /// Number of 32-bit entries between start and end.
    std::uintptr_t Count() const noexcept { return static_cast<std::uintptr_t>(end - start); }
};

class CHOVNewPath : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;

    /// The bools become bits 0, 2, 3 and 1 of the flags, in that order.
    static xub::XUBContainer NewPath(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                     std::uintptr_t d, bool f0, bool f1, bool f2, bool f3,
                                     std::int32_t e, const CHOVHandle& handle);
    /// The same with a path-points buffer in place of the first three values: the number of
    /// entries, the auxiliary pointer and the start pointer are passed.
    static xub::XUBContainer NewPath(const HOVPathPoints& points, std::uintptr_t d, bool f0,
                                     bool f1, bool f2, bool f3, std::int32_t e,
                                     const CHOVHandle& handle);
    /// The bools become bits 2 and 1 of the flags.
    static xub::XUBContainer NewTextPath(std::uintptr_t text, std::uintptr_t value, bool t0,
                                         bool t1);
};

class CHOVNewDevicePath : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;

    static xub::XUBContainer NewPathPoints(std::uintptr_t count, std::uintptr_t aux,
                                           std::uintptr_t start, std::uintptr_t value);
    /// The same from a path-points buffer: its number of entries, auxiliary pointer and start
    /// pointer are passed.
    static xub::XUBContainer NewPathPoints(const HOVPathPoints& points, std::uintptr_t value);
    static xub::XUBContainer NewPathPath(const CHOVHandle& path, std::uintptr_t value);
};

} // namespace XUB_T_MT
