/*
 * Converts 8-bit text and integers to UTF-16 strings; the number forms print into a local buffer
 * and widen the result, and the returning forms wrap those that fill a caller's string.
 */
#include "Module/StringHelpers.hpp"

#include <cstdio>
#include <cstring>

namespace oxcui {

UTF16String& AsciiToUTF16String(UTF16String& out, const char* text) {
    if (text == nullptr) {
        out.clear();
        return out;
    }
    return kvocore::utility::AsciiToUTF16(out, text, std::strlen(text));
}

UTF16String& IntToUTF16String(UTF16String& out, std::int32_t value) {
    // The longest result, "-2147483648", takes 11 characters and a NUL, so 16 bytes suffice.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", static_cast<int>(value));
    return AsciiToUTF16String(out, buffer);
}

UTF16String& IntToUTF16String(UTF16String& out, std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(value));
    return AsciiToUTF16String(out, buffer);
}

UTF16String AsciiToUTF16String(const char* text) {
    UTF16String out;
    return AsciiToUTF16String(out, text);
}

UTF16String IntToUTF16String(std::int32_t value) {
    UTF16String out;
    return IntToUTF16String(out, value);
}

} // namespace oxcui
