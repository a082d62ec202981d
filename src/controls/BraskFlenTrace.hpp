#pragma once

#include <string>

namespace oxcui::controls {

/// One trace category of the script-driven view, writing lines of the form
/// "<thread> <category> <5> message index, value = v". Whether the category is enabled is asked
/// of the host's trace facility again only when the facility's change count moved since the
/// last line, so a disabled category costs one integer comparison per call.
///
/// Keep one channel per traced function, for the life of the process (a function-level static).
class BraskFlenTraceChannel {
public:
    /// `category` must be a text with static storage (the function's qualified name).
    explicit BraskFlenTraceChannel(const char* category) noexcept : category_(category) {}

    /// The trace level of every line of the script-driven view.
    static constexpr int kLevel = 5;

    /// True when lines of this category are written now.
    bool IsEnabled();

    /// Writes `message`, `index` in decimal, ", value = " and `value` (the stream's default
    /// float format) as one line, when the category is enabled.
    void Write(const char* message, int index, float value);

    /// The text `Write` hands to the trace facility, for the given thread id.
    std::string FormatLine(unsigned long threadID, const char* message, int index,
                           float value) const;

private:
    const char* category_;
    long lastChangeCount_ = -1;
    bool enabled_ = false;
};

} // namespace oxcui::controls
