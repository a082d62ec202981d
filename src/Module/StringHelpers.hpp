#pragma once

#include <cstdint>

#include "kvocore/UTF16String.hpp"

namespace oxcui {

/// Widens the NUL-terminated 8-bit `text` into `out`, one code unit per byte, and returns
/// `out`. A null `text` gives an empty string.
UTF16String& AsciiToUTF16String(UTF16String& out, const char* text);

/// The decimal text of `value` ("%i": a minus sign for negative values, no grouping) in `out`.
UTF16String& IntToUTF16String(UTF16String& out, std::int32_t value);
/// The decimal text of `value` ("%u") in `out`.
UTF16String& IntToUTF16String(UTF16String& out, std::uint32_t value);

/// Returning forms of the helpers above.
UTF16String AsciiToUTF16String(const char* text);
UTF16String IntToUTF16String(std::int32_t value);

} // namespace oxcui
