#pragma once

// The exception of the object-model binding: a constant text, stored and not copied.

#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

class VDRException : public TMLException {
public:
    explicit VDRException(const char* text) noexcept : TMLException(text) {}
    VDRException(const VDRException&) noexcept = default;
    VDRException& operator=(const VDRException&) noexcept = default;
    ~VDRException() override = default;
};

/// Throws a `VDRException` carrying `text`.
[[noreturn]] inline void ThrowVDRException(const char* text) {
    throw VDRException(text);
}

} // namespace XUB_T_MT
