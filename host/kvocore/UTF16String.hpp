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

/// Number formatting in the host's manner: `value` with at least `minDecimals` and at most
/// `maxDecimals` digits after the point (rounded half away from zero; trailing zeros beyond the
/// minimum dropped, and the point too when no digit follows it). `flags` is a set of
/// `NumberFormatFlags`. The result is cut to `maxLength` code units; NaN gives "NaN" and
/// infinities "inf" / "-inf".
enum NumberFormatFlags : int {
    kNumberFormatNormal = 0,
    kNumberFormatAlwaysSign = 1, ///< a "+" before positive numbers
};
UTF16String NumberToString(double value, int minDecimals, int maxDecimals, int flags,
                           int maxLength);

/// Replaces every occurrence of `what` in `text` by `with`; returns the number replaced.
std::size_t ReplaceInString(UTF16String& text, const UTF16String& what, const UTF16String& with);

/// Returns `text` with each placeholder "@0".."@9" replaced by the replacement of that number
/// (of the `count` given); a placeholder whose replacement is empty or missing is kept as it is.
UTF16String ReplaceInString(const UTF16String& text, const UTF16String* replacements,
                            std::size_t count);

} // namespace kvocore::utility
