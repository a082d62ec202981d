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

/// Runs `entry` with process attach when the module is loaded and with process detach when it
/// is unloaded, both with the module's own instance handle. Use once per module, at namespace
/// scope in one source file.
#define PLATFORM_MODULE_ENTRY(entry)                                                          \
    namespace {                                                                              \
    __attribute__((constructor)) void PlatformModuleAttach() {                               \
        (entry)(::platform::GetModuleHandleFromAddress(                                      \
                    reinterpret_cast<const void*>(&PlatformModuleAttach)),                   \
                ::platform::kProcessAttach, nullptr);                                        \
    }                                                                                        \
    __attribute__((destructor)) void PlatformModuleDetach() {                                \
        (entry)(::platform::GetModuleHandleFromAddress(                                      \
                    reinterpret_cast<const void*>(&PlatformModuleDetach)),                   \
                ::platform::kProcessDetach, nullptr);                                        \
    }                                                                                        \
    }
