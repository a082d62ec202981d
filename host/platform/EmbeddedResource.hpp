#pragma once

#include <cstddef>

namespace platform {

/// One resource compiled into a module: a (name, type) pair and its bytes. Tables of these are
/// generated at build time (cmake/EmbedResources.cmake) and end with an all-null entry.
struct EmbeddedResource {
    const char* name;
    const char* type;
    const unsigned char* data;
    std::size_t size;
};

} // namespace platform
