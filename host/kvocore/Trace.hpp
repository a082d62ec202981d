#pragma once

#include <functional>
#include <set>
#include <string>

namespace kvocore::debug {

/// Receives each trace line.
using TraceSink = std::function<void(const std::string&)>;

/// Counts changes of the trace settings. Callers cache `TraceEnabled` answers and ask again
/// only when this count has moved.
long TraceChangeCount();

/// True when lines of `category` at `level` are written now. Tracing is off by default.
/// `defaultEnabled` is the caller's own wish and is honoured only while tracing is on.
bool TraceEnabled(const char* category, int level, bool defaultEnabled);

/// Writes one trace line (to the sink; to standard error when none is set).
void Trace(const std::string& text);

/// Switches tracing on or off for levels up to `maxLevel`; an empty category set means all
/// categories. Moves the change count.
void SetTraceEnabled(bool enabled, int maxLevel = 10, std::set<std::string> categories = {});

/// Installs the sink that receives trace lines; returns the previous one. Moves the change count.
TraceSink SetTraceSink(TraceSink sink);

} // namespace kvocore::debug

namespace kvocore::threads {

/// A number identifying the calling thread (the kernel's thread id).
unsigned long GetCurrentThreadID();

} // namespace kvocore::threads
