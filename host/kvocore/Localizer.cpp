#include "kvocore/Localizer.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kvocore::config {

namespace {

const UTF16String kKeyPrefix = u"$$$/";
constexpr std::string_view kKeyPrefix8 = "$$$/"; // the same, in UTF-8

// Default texts spell a few symbols as markers so that the keys stay 7-bit ASCII; the localiser
// shows the symbol itself.
struct SymbolMarker {
    const char16_t* marker;
    const char16_t* symbol;
};
constexpr SymbolMarker kSymbolMarkers[] = {
    {u"#{deg}", u"\u00B0"},
    {u"#{micro}", u"\u00B5"},
};

// "#{U+XXXX}" names any character of the basic plane by its code point (one to four hex
// digits); an ill-formed marker stays as it is.
void ExpandCodePointMarkers(UTF16String& text) {
    for (std::size_t at = text.find(u"#{U+"); at != UTF16String::npos;
         at = text.find(u"#{U+", at + 1)) {
        const std::size_t close = text.find(u'}', at + 4);
        if (close == UTF16String::npos || close == at + 4 || close - (at + 4) > 4) {
            continue;
        }
        char32_t code = 0;
        bool ok = true;
        for (std::size_t i = at + 4; i < close && ok; ++i) {
            const char16_t c = text[i];
            const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                              : c >= u'A' && c <= u'F' ? c - u'A' + 10
                              : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                       : -1;
            ok = digit >= 0;
            code = code * 16 + static_cast<char32_t>(digit);
        }
        if (ok && code != 0 && (code < 0xD800 || code > 0xDFFF)) {
            text.replace(at, close + 1 - at, 1, static_cast<char16_t>(code));
        }
    }
}

UTF16String ExpandSymbolMarkers(UTF16String text) {
    if (text.find(u"#{") == UTF16String::npos) {
        return text;
    }
    for (const SymbolMarker& m : kSymbolMarkers) {
        utility::ReplaceInString(text, m.marker, m.symbol);
    }
    ExpandCodePointMarkers(text);
    return text;
}

} // namespace

Localizer* Localizer::Get() {
    static Localizer localizer;
    return &localizer;
}

bool Localizer::IsKey(const UTF16String& text) {
    return text.compare(0, kKeyPrefix.size(), kKeyPrefix) == 0 &&
           text.find(u'=', kKeyPrefix.size()) != UTF16String::npos;
}

UTF16String Localizer::Localize(const UTF16String& text) const {
    if (!IsKey(text)) {
        return text;
    }
    const std::size_t equals = text.find(u'=', kKeyPrefix.size());
    if (const auto found = table_.find(text.substr(0, equals)); found != table_.end()) {
        return found->second;
    }
    return ExpandSymbolMarkers(text.substr(equals + 1));
}

UTF16String Localizer::Localize(const std::string& text) const {
    // A key is ASCII up to its '=': a text that cannot be one is only converted.
    const std::size_t prefix = kKeyPrefix8.size();
    const std::size_t equals =
        text.compare(0, prefix, kKeyPrefix8) == 0 ? text.find('=', prefix) : std::string::npos;
    if (equals == std::string::npos)
        return utility::UTF8to16(text);
    // An ASCII key converts unit for byte: it is looked up as it is, and only the default text
    // after it is converted (the text converts after the key as it does within the whole).
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(equals), ascii))
        return Localize(utility::UTF8to16(text));
    if (!table_.empty()) {
        const UTF16String key(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(equals));
        if (const auto found = table_.find(key); found != table_.end())
            return found->second;
    }
    return ExpandSymbolMarkers(utility::UTF8to16(text.substr(equals + 1)));
}

UTF16String Localizer::Localize(const char* text) const {
    return Localize(std::string(text != nullptr ? text : ""));
}

void Localizer::SetTable(std::map<UTF16String, UTF16String> table) {
    table_ = std::move(table);
}

void Localizer::SetText(const UTF16String& key, const UTF16String& text) {
    table_[key] = text;
}

void Localizer::ClearTable() {
    table_.clear();
}

} // namespace kvocore::config
