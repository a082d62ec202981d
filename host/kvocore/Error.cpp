/*
 * Builds and raises the host's errors. Raising only stores the key and the replacements; the
 * localizer is consulted when GetMessage is called.
 */
#include "kvocore/Error.hpp"

#include <cstring>

#include "kvocore/Localizer.hpp"

namespace kvocore::config {

ReplacementValue::ReplacementValue(const char* text) {
    if (text != nullptr) {
        utility::AsciiToUTF16(text_, text, std::strlen(text));
    }
}

// The base class is initialised before the members, so it copies the key before key_ moves from
// it.
HostError::HostError(int level, std::string key, int facility, int code, bool report,
                     std::array<ReplacementValue, 4> replacements)
    : std::runtime_error(key), level_(level), key_(std::move(key)), facility_(facility),
      code_(code), report_(report), replacements_(std::move(replacements)) {}

UTF16String HostError::GetMessage() const {
    UTF16String text = Localizer::Get()->Localize(key_);
    // Only the first four of the ten slots are filled; the others stay empty and replace nothing.
    std::array<UTF16String, 10> values;
    for (std::size_t i = 0; i < replacements_.size(); ++i) {
        values[i] = replacements_[i].GetText();
    }
    return utility::ReplaceInString(text, values.data(), values.size());
}

void ThrowError(int level, const char* key, int facility, int code, bool report,
                const ReplacementValue& r0, const ReplacementValue& r1, const ReplacementValue& r2,
                const ReplacementValue& r3) {
    // A null key becomes an empty one, since a std::string must not be built from null.
    throw HostError(level, key != nullptr ? key : "", facility, code, report, {r0, r1, r2, r3});
}

void ThrowInvalidTypeConversion() {
    ThrowError(1, kInvalidTypeConversionKey, 105, 21, true);
}

} // namespace kvocore::config
