// Fuzzes the host's text conversions with arbitrary bytes: UTF-8 and UTF-16 conversion, the
// localiser's key parsing and placeholder replacement. Beyond not crashing, a conversion must
// be stable: text that went through UTF-8 once converts back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kvocore/Localizer.hpp"
#include "kvocore/UTF16String.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvocore::utility;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const UTF16String wide = UTF8to16(bytes);
    const std::string narrow = UTF16to8(wide);
    if (UTF8to16(narrow) != wide || UTF16to8(UTF8to16(narrow)) != narrow) {
        __builtin_trap();
    }

    // The same bytes as 16-bit code units (lone surrogates included).
    UTF16String units(size / 2, u'\0');
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units[i / 2] = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    const std::string units8 = UTF16to8(units);
    if (UTF16to8(UTF8to16(units8)) != units8) {
        __builtin_trap();
    }

    const UTF16String localized = kvocore::config::Localizer::Get()->Localize(wide);
    const UTF16String replacements[10] = {u"0", u"", u"@2", u"three"};
    (void)ReplaceInString(localized, replacements, 10);
    UTF16String copy = wide;
    (void)ReplaceInString(copy, u"@", u"@@");
    return 0;
}
