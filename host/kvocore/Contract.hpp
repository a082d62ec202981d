#pragma once

#include <functional>
#include <string>

namespace kvocore::debug {

/// What a failed contract check reports: the condition's text, the source path and the line.
struct ContractFailure {
    std::string condition;
    std::string file;
    int line = 0;
};

/// Stands in for the host's contract dialog. Called with each failure; returning true asks for a
/// break into the debugger (which happens only when one is attached).
using ContractDialogHook = std::function<bool(const ContractFailure&)>;

/// Installs the hook that answers in place of the dialog and returns the previous one. An empty
/// hook restores the default, which answers false (no break).
ContractDialogHook SetContractDialogHook(ContractDialogHook hook);

/// Shows the contract "dialog" (the hook) for a failure; true when it asks for a debugger break.
bool BreakAfterContractDialog(const char* condition, const char* file, int line);

/// True when a tracer (debugger) is attached to this process.
bool IsDebuggerAttached();

/// Breaks into the attached debugger.
void BreakIntoDebugger();

/// The host's contract failure path: asks the dialog, breaks when it says so and a debugger is
/// attached, then raises the input-contract-violation error (level 0, 105, 25, true).
[[noreturn]] void ReportContractViolation(const char* condition, const char* file, int line);

/// Checks a contract: does nothing when `ok`, else `ReportContractViolation`.
inline void CheckContract(bool ok, const char* condition, const char* file, int line) {
    if (!ok) {
        ReportContractViolation(condition, file, line);
    }
}

} // namespace kvocore::debug
