/*
 * Handles a failed contract check: the installed hook is asked first, a break follows only if it
 * agrees and a tracer is present, and then the violation error is raised. The hook sits in one
 * process-wide slot guarded by a mutex.
 */
#include "kvocore/Contract.hpp"

#include <csignal>
#include <fstream>
#include <mutex>

#include "kvocore/Error.hpp"

namespace kvocore::debug {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

ContractDialogHook& Hook() {
    static ContractDialogHook hook;
    return hook;
}

} // namespace

ContractDialogHook SetContractDialogHook(ContractDialogHook hook) {
    std::lock_guard lock(HookMutex());
    ContractDialogHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool BreakAfterContractDialog(const char* condition, const char* file, int line) {
    ContractDialogHook hook;
    {
        // Copied under the lock but called after its release, so a hook may install another one
        // without deadlocking on this non-recursive mutex.
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (!hook) {
        return false;
    }
    return hook(ContractFailure{condition != nullptr ? condition : "", file != nullptr ? file : "",
                                line});
}

bool IsDebuggerAttached() {
    // Linux reports the tracer of a process in its status; 0 means none.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "TracerPid:") {
            long pid = 0;
            status >> pid;
            return pid != 0;
        }
    }
    return false;
}

void BreakIntoDebugger() { std::raise(SIGTRAP); }

void ReportContractViolation(const char* condition, const char* file, int line) {
    // The tracer test matters because an unhandled SIGTRAP ends the process by default.
    if (BreakAfterContractDialog(condition, file, line) && IsDebuggerAttached()) {
        BreakIntoDebugger();
    }
    config::ThrowError(0, config::kInputContractViolationKey, 105, 25, true);
}

} // namespace kvocore::debug
