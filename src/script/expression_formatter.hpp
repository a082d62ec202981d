#pragma once

#include <cstddef>

#include "script/any_regular_t.hpp"

namespace velmor {
inline namespace version_1 {

/// Turns a compiled expression (the token array of `virtual_machine_t`) back into source text.
/// Operator precedence is not reconstructed: every binary operation and conditional carries its
/// own parentheses, and one outer pair is dropped where a text stands alone (the whole result,
/// a branch, an index, an array element, a dictionary value). Names print with a leading "@",
/// strings between double quotes (unescaped), arrays and dictionaries one element per line,
/// indented by 4 (2 when `compact`, which also keeps the brackets on the elements' lines).
///
/// An empty array gives an empty string. Errors: `std::runtime_error` "Expression invalid." for
/// an operator without its operands, "Invalid expression token stream" when the tokens do not
/// make exactly one expression, "Expression nesting too deep." beyond
/// `virtual_machine_t::max_nesting_depth` nested token arrays; `std::logic_error` "static_table
/// key not found" for an unknown operator and "Type not serializable." for a literal without a
/// text form.
string_t format_expression(const array_t& expression, std::size_t indent = 0, bool compact = false);

/// The script function of that name: `format_expression` with indentation 0, compact off.
string_t serialize_token_stream(const array_t& expression);

} // namespace version_1
} // namespace velmor
