#pragma once

namespace platform {

/// A loaded module's instance handle: its base address, as the dynamic loader reports it.
using HINSTANCE = void*;

/// Reasons with which a module's entry function is called.
enum ModuleEntryReason : unsigned long {
    kProcessDetach = 0,
    kProcessAttach = 1,
    kThreadAttach = 2,
    kThreadDetach = 3,
};

/// A module's entry function: (instance, reason, reserved) -> nonzero on success.
using ModuleEntryFunction = int (*)(HINSTANCE, unsigned long, void*);

/// The instance handle of the module (shared library or executable) that contains `address`,
/// without changing any reference count; null when the address lies in no loaded module.
HINSTANCE GetModuleHandleFromAddress(const void* address);

} // namespace platform
