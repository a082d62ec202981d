#pragma once

#include "script/any_regular_t.hpp"

namespace velmor {
inline namespace version_1 {

/// The functions the expression machine knows by itself. `.function` looks them up before the
/// installed function lookups, so they cannot be replaced by a function of the same name.
/// Each checks its argument count first and raises `std::runtime_error` "<name>: parameter
/// error" when it does not fit; operands of the wrong type raise `velmor::bad_cast`.
namespace builtin {

/// The name of the first argument's held type: number, boolean, empty, string, array,
/// dictionary, name; "unknown" for any other type.
any_regular_t typeof_(const array_t& arguments);
/// A copy of the argument with the smallest number; the earliest of equal extremes wins and a
/// NaN never takes or loses the place. A single argument is returned whatever it holds.
any_regular_t min(const array_t& arguments);
/// As `min`, for the largest number.
any_regular_t max(const array_t& arguments);
/// The first argument, a number, rounded half away from zero (-0.4 gives -0).
any_regular_t round(const array_t& arguments);
/// Exactly one string: the localised text when a localisation routine is registered, else the
/// text itself.
any_regular_t localize(const array_t& arguments);
/// Exactly one string: the text with XML entities escaped.
any_regular_t xml_escape(const array_t& arguments);
/// Exactly one string: the text with XML entity and character references resolved.
any_regular_t xml_unescape(const array_t& arguments);
/// Named arguments m, x and b (defaults 1, 0, 0; a key that is absent or holds no number keeps
/// its default): the number x × m + b.
any_regular_t scale(const dictionary_t& arguments);

/// The name `typeof` gives for a type ("unknown" when it has none).
name_t type_name(type_id_t type);

} // namespace builtin
} // namespace version_1
} // namespace velmor
