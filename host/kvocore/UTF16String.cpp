/*
 * Converts text between 8-bit, UTF-8 and UTF-16 forms, formats numbers and replaces substrings or
 * numbered placeholders. Both UTF converters work one code point at a time through the Append
 * helpers and put U+FFFD where the input is malformed, so they never fail on bad text. The number
 * formatters build plain ASCII first and widen it with AsciiToUTF16.
 */
#include "kvocore/UTF16String.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kvocore::utility {

UTF16String& AsciiToUTF16(UTF16String& out, const char* text, std::size_t length) {
    out.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The step through unsigned char matters where char is signed: byte 0xB0 would otherwise
        // widen to 0xFFB0 instead of 0x00B0.
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    }
    return out;
}

namespace {

// Expects a code point up to 0x10FFFF that is no surrogate; UTF16to8 replaces lone ones
// beforehand. U+00B0 gives the bytes C2 B0.
void AppendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUTF16(UTF16String& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // U+1F600 leaves 0xF600 here: the upper ten bits, 0x3D, give D83D and the lower ten,
        // 0x200, give DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

std::string UTF16to8(const UTF16String& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Steps over the low surrogate, which has just been consumed with the high one.
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacement;
        }
        AppendUTF8(out, c);
    }
    return out;
}

UTF16String UTF8to16(const std::string& text) {
    UTF16String out;
    out.reserve(text.size());
    // Most texts are ASCII: their leading run of it converts unit for byte, in one go.
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    out.resize(i);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(i), out.begin());
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        // A sequence needs its last byte, at i + extra, inside the text; the added 1 lets a single
        // byte at the very end pass. The cut-off bytes E2 82 give two replacements, one for the
        // lead and one for the stray continuation byte.
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            AppendUTF16(out, kReplacement);
            ++i;
            continue;
        }
        // The shifted mask strips the length bits from the lead byte: 0x1F, 0x0F and 0x07 for one,
        // two and three continuation bytes.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        // The smallest code point each length may carry, which rejects overlong forms: C0 80
        // decodes to 0, below 0x80.
        constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            AppendUTF16(out, kReplacement);
            // Only the lead byte is skipped, so a good character behind it survives: C3 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        AppendUTF16(out, c);
        i += extra + 1;
    }
    return out;
}

UTF16String NumberToString(long long value) {
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%lld", value);
    UTF16String out;
    return AsciiToUTF16(out, buffer, static_cast<std::size_t>(n));
}

UTF16String NumberToString(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    UTF16String out;
    return AsciiToUTF16(out, buffer, static_cast<std::size_t>(result.ptr - buffer));
}

std::size_t ReplaceInString(UTF16String& text, const UTF16String& what, const UTF16String& with) {
    if (what.empty()) {
        return 0;
    }
    std::size_t count = 0;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop: "a" to "aa" turns "aa" into "aaaa" and counts 2.
    for (std::size_t at = text.find(what); at != UTF16String::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
        ++count;
    }
    return count;
}

UTF16String NumberToString(double value, int minDecimals, int maxDecimals, int flags,
                           int maxLength) {
    std::string text;
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else {
        maxDecimals = std::clamp(maxDecimals, 0, 15);
        // Clamped after maxDecimals, which is its upper bound; a minimum of 3 with a maximum of 2
        // becomes 2.
        minDecimals = std::clamp(minDecimals, 0, maxDecimals);
        // Round half away from zero at the last kept digit, as the host's formatter does.
        const double scale = std::pow(10.0, maxDecimals);
        // Rounding before printing settles ties: 2.5 without decimals gives 3, where printf alone
        // would normally give 2.
        double rounded = std::round(value * scale) / scale;
        if (rounded == 0.0) {
            rounded = 0.0; // no "-0"
        }
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, rounded);
        text = buffer;
        if (const auto point = text.find('.'); point != std::string::npos) {
            std::size_t keep = text.size();
            // With three decimals at most, 1.5 prints as "1.500" and is trimmed to "1.5", or to
            // "1.50" when two are required; 2 shrinks to "2." and then loses its point below.
            while (keep > point + 1 + static_cast<std::size_t>(minDecimals) &&
                   text[keep - 1] == '0') {
                --keep;
            }
            if (keep == point + 1) {
                --keep;
            }
            text.resize(keep);
        }
        // Tests the rounded value, so 0.001 shown with two decimals gets no plus sign.
        if ((flags & kNumberFormatAlwaysSign) != 0 && rounded > 0.0) {
            text.insert(text.begin(), '+');
        }
    }
    // A negative maxLength means no limit; the sign and the point count towards the length.
    if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength)) {
        text.resize(static_cast<std::size_t>(maxLength));
    }
    UTF16String out;
    return AsciiToUTF16(out, text.data(), text.size());
}

// Works in a single pass over the source, so an "@1" inside an inserted replacement is not
// expanded in turn.
UTF16String ReplaceInString(const UTF16String& text, const UTF16String* replacements,
                            std::size_t count) {
    UTF16String out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Just one digit is read: "@12" is placeholder 1 followed by a literal "2". A placeholder
        // that is kept falls through, and its digit is copied on the next round.
        if (text[i] == u'@' && i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - u'0');
            if (replacements != nullptr && n < count && !replacements[n].empty()) {
                out += replacements[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace kvocore::utility
