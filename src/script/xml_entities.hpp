#pragma once

#include <cstdint>

#include "script/string_t.hpp"
#include "script/vector.hpp"

namespace velmor {

/// One named character entity: its name (without '&' and ';') and its code point.
struct entity_t {
    string_t name;
    std::uint32_t code_point;
};

/// The entity table: the 252 character entity references of HTML 4.01 plus "apos", "cr", "lf"
/// and "tab". No name occurs twice and no code point has two names.
using entity_table_t = vector<entity_t>;

/// The entity table, built on first use and kept until the library is unloaded.
const entity_table_t& EntityTableInit();

/// The name of the entity for `code_point`; throws std::range_error("code point not found").
const string_t& CodePointToEntityName(std::uint32_t code_point);

/// The code point of a reference given by the text between its '&' and its ';':
/// "#x41" (hexadecimal; only a lowercase x), "#65" (decimal, read up to the first non-digit),
/// or an entity name. Numbers wrap at 32 bits; no digits give 0. An unknown name throws
/// std::range_error("entity name not found").
std::uint32_t EntityNameToCodePoint(const char* first, const char* last);
std::uint32_t EntityNameToCodePoint(const string_t& text);

/// Reads hexadecimal digits from [first, last) into `value` (starting from 0); returns the
/// position of the first character not read.
const char* ParseHexCodePoint(const char* first, const char* last, std::uint32_t& value);

/// Reads decimal digits from [first, last) into `value` (starting from 0); returns the
/// position of the first character not read.
const char* ParseDecimalCodePoint(const char* first, const char* last, std::uint32_t& value);

/// Escapes each byte (taken as a code point 0..255) for XML text and attribute values: bytes
/// with an entity become "&name;", printable ASCII stays, all others become "&#xHH;".
string_t XmlEscapeText(const string_t& text);

/// Replaces entity and character references by their bytes. A code point above 255 gives
/// nothing; an '&' without a later ';' ends the text there; an unknown name throws
/// std::range_error("entity name not found").
string_t XmlUnescapeText(const string_t& text);

/// True when XmlEscapeText would change some byte of `text`.
bool NeedsEntityEscape(const string_t& text);

/// True when `text` holds an '&' followed somewhere later by a ';'.
bool HasEntityReference(const string_t& text);

} // namespace velmor
