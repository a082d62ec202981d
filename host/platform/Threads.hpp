#pragma once

#include <mutex>
#include <thread>
#include <utility>

namespace platform {

/// One-time initialisation: `CallOnce(flag, f)` runs `f` exactly once per flag, other callers
/// waiting until it has finished (what named events and waits give the host on its platform).
using OnceFlag = std::once_flag;

template <class F>
void CallOnce(OnceFlag& flag, F&& f) {
    std::call_once(flag, std::forward<F>(f));
}

/// Gives the rest of the time slice to another ready thread (spin locks call it while waiting).
inline void YieldThread() { std::this_thread::yield(); }

} // namespace platform
