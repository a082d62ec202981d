#pragma once

// Method and procedure names of the port and KQ segment container classes, for defining stand-in
// implementations that the per-class caches accept. Read from the library's own method tables,
// so that a stand-in answers exactly the names the loaders ask for.

#include <string>
#include <utility>
#include <vector>

#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/KQ/KQContainerMethods.hpp"

namespace gfx_test {

using MethodNames = std::vector<std::pair<std::string, std::string>>;

/// The pairs of a method table, without the closing pair of empty strings.
inline MethodNames NamesOf(const XUB_T_MT::NamePair* pairs) {
    MethodNames names;
    for (; pairs->method[0] != '\0'; ++pairs) {
        names.emplace_back(pairs->method, pairs->procedure);
    }
    return names;
}

inline const MethodNames kCHOVPortMethods = NamesOf(XUB_T_MT::kCHOVPortPairs);
inline const MethodNames kCHOVGStatePortMethods = NamesOf(XUB_T_MT::kCHOVGStatePortPairs);
inline const MethodNames kCHOVGraphixPortMethods = NamesOf(XUB_T_MT::kCHOVGraphixPortPairs);
inline const MethodNames kCKQLineSegmentMethods = NamesOf(XUB_T_MT::kCKQLineSegmentPairs);
inline const MethodNames kCKQColorConvSegmentMethods = NamesOf(XUB_T_MT::kCKQColorConvSegmentPairs);

} // namespace gfx_test
