#pragma once

#include <cstdint>

#include "script/any_regular_t.hpp"
#include "script/closed_hash_map.hpp"
#include "script/name_t.hpp"

namespace velmor {
inline namespace version_1 {

// `dictionary_t` itself (closed_hash_map<name_t, any_regular_t>) is declared with the value
// type in any_regular_t.hpp, because a value can hold a dictionary.

/// The value stored under `name`; throws std::out_of_range with
/// "dictionary_t: key '<name>' not found" when the name is absent (an empty dictionary
/// included).
const any_regular_t& dictionary_lookup(const dictionary_t& dictionary, name_t name);
any_regular_t& dictionary_lookup(dictionary_t& dictionary, name_t name);

/// When `name` is present and holds a number, stores its truncation to 32 bits (as
/// any_regular_t::checked_integer does) in `out` and returns true; otherwise returns false and
/// leaves `out` unchanged.
bool dictionary_try_get_integer(const dictionary_t& dictionary, name_t name, std::int32_t& out);

} // namespace version_1
} // namespace velmor
