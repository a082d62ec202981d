/*
 * Caches the host's answer on whether a trace category is on and formats the lines written under
 * it. Write asks IsEnabled first, so no text is built while the category is off.
 */
#include "controls/BraskFlenTrace.hpp"

#include <sstream>

#include "kvocore/Trace.hpp"

namespace oxcui::controls {

bool BraskFlenTraceChannel::IsEnabled() {
    const long count = kvocore::debug::TraceChangeCount();
    if (count != lastChangeCount_) {
        // The count was read before the question below, so a change that falls between the two is
        // noticed on the next call.
        lastChangeCount_ = count;
        enabled_ = kvocore::debug::TraceEnabled(category_, kLevel, true);
    }
    return enabled_;
}

void BraskFlenTraceChannel::Write(const char* message, int index, float value) {
    if (!IsEnabled()) {
        return;
    }
    kvocore::debug::Trace(
        FormatLine(kvocore::threads::GetCurrentThreadID(), message, index, value));
}

std::string BraskFlenTraceChannel::FormatLine(unsigned long threadID, const char* message,
                                              int index, float value) const {
    std::ostringstream line;
    line << '<' << threadID << "> <" << category_ << "> <" << kLevel << "> " << message << index
         << ", value = " << value << std::endl;
    return line.str();
}

} // namespace oxcui::controls
