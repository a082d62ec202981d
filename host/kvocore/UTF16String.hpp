#pragma once

#include <cstddef>
#include <string>

/// The host's string of 16-bit code units: component IDs, labels, localised texts, resource
/// names. Comparison is by code unit, as unsigned numbers.
using UTF16String = std::basic_string<char16_t>;

/// The host's string of 8-bit code units: the control names of the XML-described views.
using UTF8String = std::string;

namespace kvocore::utility {

/// Converts `length` bytes of 8-bit text to 16 bits, one code unit per byte (bytes above 0x7F
/// become U+0080..U+00FF, as Latin-1). Returns `out`.
UTF16String& AsciiToUTF16(UTF16String& out, const char* text, std::size_t length);

/// Converts 16-bit text to UTF-8; surrogate pairs become one four-byte sequence and a lone
/// surrogate becomes U+FFFD.
std::string UTF16to8(const UTF16String& text);

/// Converts UTF-8 text to 16 bits; a malformed sequence becomes U+FFFD.
UTF16String UTF8to16(const std::string& text);

/// Decimal text of a number ("%d"-style for integers, shortest round-trip form for doubles).
UTF16String NumberToString(long long value);
UTF16String NumberToString(double value);

/// Replaces every occurrence of `what` in `text` by `with`; returns the number replaced.
std::size_t ReplaceInString(UTF16String& text, const UTF16String& what, const UTF16String& with);

} // namespace kvocore::utility
