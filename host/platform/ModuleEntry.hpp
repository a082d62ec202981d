#pragma once

#include "platform/Module.hpp"
#include "platform/ModuleResources.hpp"

/// Gives a module what the operating system gives a library on load and unload: at load its
/// embedded resources (`table`, `count` entries; may be null) are registered under its instance
/// handle and `entry` runs with process attach; at unload `entry` runs with process detach and
/// the resources are unregistered. Use once per module, at namespace scope in one source file.
#define PLATFORM_MODULE_ENTRY(entry, table, count)                                            \
    namespace {                                                                              \
    ::platform::HINSTANCE PlatformModuleSelf() {                                             \
        return ::platform::GetModuleHandleFromAddress(                                       \
            reinterpret_cast<const void*>(&PlatformModuleSelf));                             \
    }                                                                                        \
    __attribute__((constructor)) void PlatformModuleAttach() {                               \
        ::platform::RegisterModuleResources(PlatformModuleSelf(), (table), (count));         \
        (entry)(PlatformModuleSelf(), ::platform::kProcessAttach, nullptr);                  \
    }                                                                                        \
    __attribute__((destructor)) void PlatformModuleDetach() {                                \
        (entry)(PlatformModuleSelf(), ::platform::kProcessDetach, nullptr);                  \
        ::platform::UnregisterModuleResources(PlatformModuleSelf());                         \
    }                                                                                        \
    }
