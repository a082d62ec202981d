#pragma once

#include "script/any_regular_t.hpp"
#include "script/name_t.hpp"
#include "script/string_t.hpp"

namespace kvobraskflen {

/// Value helpers that the script-driven view registers as standard functions of both script
/// machines. Texts use the expression language of the panel scripts (see `UI_Flen`), so that
/// `evaluate_serialization(serialize_regular(v))` gives `v` back for every number, boolean,
/// string, name, empty value, array and dictionary.

/// The lowest number a minimum-maximum filter allows when the script gives none.
double default_minimum();
/// The highest number a minimum-maximum filter allows when the script gives none.
double default_maximum();

/// Parses `text` as an expression and evaluates it on a machine without lookups (only
/// literals, operators and built-in functions). Parse errors raise `velmor::stream_error_t`.
velmor::any_regular_t evaluate_serialization(const velmor::string_t& text);
/// Evaluates a compiled expression on a machine without lookups and returns its result.
velmor::any_regular_t evaluate_token_stream(const velmor::array_t& tokens);
/// True when `dictionary` has the key `key`.
bool has_key(const velmor::dictionary_t& dictionary, velmor::name_t key);
velmor::string_t name_to_string(velmor::name_t name);
velmor::name_t string_to_name(const velmor::string_t& text);
/// The value as expression text, on one line (dictionaries in key order): numbers with the digits
/// that read back to the same double (the infinities and NaN as "(1 / 0)", "(-1 / 0)" and
/// "(0 / 0)"), strings in double quotes with '"', '\\', line ends and tabs escaped, dictionary
/// keys that are no identifiers as strings. A name value that is not an identifier (no text
/// reads as one), a string holding a NUL character or a value nested deeper than an expression
/// may be raises `std::runtime_error`.
velmor::string_t serialize_regular(const velmor::any_regular_t& value);
/// A compiled expression that yields `value`. A name whose text starts with "." (which the
/// machine would take for an operator) raises `std::runtime_error`.
velmor::array_t tokenize_regular(const velmor::any_regular_t& value);
/// The union of the dictionaries in `arguments`, later keys replacing earlier ones; an
/// argument that is not a dictionary raises `velmor::bad_cast`.
velmor::any_regular_t merge_dictionary_set(const velmor::array_t& arguments);
/// Compiles the expression text of the first argument (a string) into a token array.
velmor::any_regular_t tokenize_serialization(const velmor::array_t& arguments);

} // namespace kvobraskflen
