#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "kvocore/UTF16String.hpp"

namespace kvocore::config {

/// Error key of a failed contract check.
inline constexpr const char* kInputContractViolationKey =
    "$$$/kvocore/utility/Error/Contract/InputContractViolation=An input contract violation has "
    "occurred!";

/// Error key of a failed typed lookup or a message of the wrong type.
inline constexpr const char* kInvalidTypeConversionKey =
    "$$$/kvocore/utility/Error/InvalidTypeConversion=Invalid type conversion.";

/// A text that replaces "@0".."@3" in a localised error message. Empty values replace nothing.
class ReplacementValue {
public:
    ReplacementValue() = default;
    explicit ReplacementValue(UTF16String text) : text_(std::move(text)) {}
    explicit ReplacementValue(const char* text);

    const UTF16String& GetText() const noexcept { return text_; }
    bool IsEmpty() const noexcept { return text_.empty(); }

private:
    UTF16String text_;
};

/// The host's error, raised by `ThrowError`. `what()` is the error key exactly as raised
/// ("$$$/...=default text"); `GetMessage()` is the localised text with its replacements.
class HostError : public std::runtime_error {
public:
    HostError(int level, std::string key, int facility, int code, bool report,
              std::array<ReplacementValue, 4> replacements);

    int GetLevel() const noexcept { return level_; }
    const std::string& GetKey() const noexcept { return key_; }
    int GetFacility() const noexcept { return facility_; }
    int GetCode() const noexcept { return code_; }
    bool GetReport() const noexcept { return report_; }
    const std::array<ReplacementValue, 4>& GetReplacements() const noexcept {
        return replacements_;
    }
    /// The localised text of the key with "@0".."@3" replaced.
    UTF16String GetMessage() const;

private:
    int level_;
    std::string key_;
    int facility_;
    int code_;
    bool report_;
    std::array<ReplacementValue, 4> replacements_;
};

/// Raises the host error for `key` (a "$$$/...=text" localisation key). The level, the two
/// numbers and the flag are carried in the error as the caller passed them.
[[noreturn]] void ThrowError(int level, const char* key, int facility, int code, bool report,
                             const ReplacementValue& r0 = {}, const ReplacementValue& r1 = {},
                             const ReplacementValue& r2 = {}, const ReplacementValue& r3 = {});

/// Raises "$$$/kvocore/utility/Error/InvalidTypeConversion=Invalid type conversion." the way a
/// typed control lookup does (level 1, 105, 21, true).
[[noreturn]] void ThrowInvalidTypeConversion();

} // namespace kvocore::config
