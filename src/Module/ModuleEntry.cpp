// The library's load and unload hooks: its embedded resources are registered under its module
// handle, then the entry function sees process attach; at unload the reverse. This unit is
// linked after the registration table, so the registrations run before attach, as they would
// before a Windows entry point. At unload the runtime destroys the static objects before the
// detach hook runs; nothing depends on that order (detach only clears the stored instance).
#include "Module/ModuleEntry.hpp"

#include <cstddef>

#include "platform/ModuleEntry.hpp"

// The table of embedded resources, generated at build time (src/resources/resources.cmake).
extern const platform::EmbeddedResource oxcuiModuleResources[];
extern const std::size_t oxcuiModuleResourcesCount;

PLATFORM_MODULE_ENTRY(oxcui::module::DllMain, oxcuiModuleResources, oxcuiModuleResourcesCount)
