/*
 * Keeps one set of trace settings behind a mutex and sends trace lines to a sink or to standard
 * error. The change counter is atomic, so polling it takes no lock. Trace writes whatever it is
 * given; the filtering lies wholly in TraceEnabled, which a caller has to ask beforehand.
 */
#include "kvocore/Trace.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <sys/syscall.h>
#include <unistd.h>

namespace kvocore::debug {

namespace {

struct TraceState {
    std::mutex mutex;
    bool enabled = false;
    int maxLevel = 10;
    std::set<std::string> categories;
    TraceSink sink;
    std::atomic<long> changeCount{0};
};

TraceState& State() {
    static TraceState state;
    return state;
}

} // namespace

long TraceChangeCount() { return State().changeCount.load(std::memory_order_acquire); }

bool TraceEnabled(const char* category, int level, bool defaultEnabled) {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    // The caller's wish can only veto: a false defaultEnabled silences the line even when its
    // category is listed.
    if (!state.enabled || !defaultEnabled || level > state.maxLevel) {
        return false;
    }
    return state.categories.empty() ||
           state.categories.count(category != nullptr ? category : "") != 0;
}

void Trace(const std::string& text) {
    TraceSink sink;
    {
        std::lock_guard lock(State().mutex);
        // The sink is copied under the lock and called after it is released, so a sink may itself
        // call Trace or SetTraceSink without deadlocking.
        sink = State().sink;
    }
    if (sink) {
        sink(text);
    } else {
        std::fputs(text.c_str(), stderr);
    }
}

void SetTraceEnabled(bool enabled, int maxLevel, std::set<std::string> categories) {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
    state.maxLevel = maxLevel;
    state.categories = std::move(categories);
    // Counted after the settings are stored and still under the lock, so whoever sees the new
    // count also gets the new settings.
    state.changeCount.fetch_add(1, std::memory_order_acq_rel);
}

TraceSink SetTraceSink(TraceSink sink) {
    TraceState& state = State();
    std::lock_guard lock(state.mutex);
    TraceSink previous = std::move(state.sink);
    state.sink = std::move(sink);
    state.changeCount.fetch_add(1, std::memory_order_acq_rel);
    return previous;
}

} // namespace kvocore::debug

namespace kvocore::threads {

unsigned long GetCurrentThreadID() { return static_cast<unsigned long>(::syscall(SYS_gettid)); }

} // namespace kvocore::threads
