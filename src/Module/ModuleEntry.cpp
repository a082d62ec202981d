// The library's load and unload hooks: its embedded resources are registered under its module
// handle, then the entry function sees process attach; at unload the reverse.
#include "Module/ModuleEntry.hpp"

#include <cstddef>

#include "platform/ModuleEntry.hpp"

// The table of embedded resources, generated at build time (src/resources/resources.cmake).
extern const platform::EmbeddedResource oxcuiModuleResources[];
extern const std::size_t oxcuiModuleResourcesCount;

PLATFORM_MODULE_ENTRY(oxcui::module::DllMain, oxcuiModuleResources, oxcuiModuleResourcesCount)
