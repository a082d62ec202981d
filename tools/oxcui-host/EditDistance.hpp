#pragma once

#include <cstddef>
#include <string>

namespace oxcuihost {

/// The number of single-character insertions, deletions and substitutions that turn `a` into
/// `b`; used to suggest the name a person probably meant.
std::size_t EditDistance(const std::string& a, const std::string& b);

} // namespace oxcuihost
