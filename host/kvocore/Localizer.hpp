#pragma once

#include <map>
#include <string>

#include "kvocore/UTF16String.hpp"

namespace kvocore::config {

/// The host's localiser. A localisation key is "$$$/" followed by names separated by "/", then
/// "=" and the default English text. This stand-in answers a key from its table when the table
/// holds it (tests fill it) and otherwise with the default text after "=", in which the symbol
/// markers "#{deg}" and "#{micro}" become the degree and micro signs and "#{U+XXXX}" the
/// character of that code point; any other text is
/// returned unchanged.
class Localizer {
public:
    /// The process's localiser.
    static Localizer* Get();

    /// The text to show for `text` (a key or plain text).
    UTF16String Localize(const UTF16String& text) const;
    UTF16String Localize(const std::string& text) const;
    UTF16String Localize(const char* text) const;

    /// Replaces the table of translations: key (the part before "=", e.g. "$$$/A/B") to text.
    void SetTable(std::map<UTF16String, UTF16String> table);
    /// Adds or replaces one translation.
    void SetText(const UTF16String& key, const UTF16String& text);
    /// Empties the table, so that every key gives its default text again.
    void ClearTable();

    /// True when `text` has the form of a localisation key ("$$$/" ... "=" ...).
    static bool IsKey(const UTF16String& text);

private:
    std::map<UTF16String, UTF16String> table_;
};

} // namespace kvocore::config
