#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/EmbeddedResource.hpp"
#include "platform/Module.hpp"

namespace platform {

/// Registers a module's table of embedded resources under its instance handle, so that lookups
/// by (module, name, type) find them. A module may register several tables; they are searched
/// in the order registered. `table` must stay valid until unregistered (it is static data).
void RegisterModuleResources(HINSTANCE module, const EmbeddedResource* table, std::size_t count);

/// Forgets every table registered under `module`.
void UnregisterModuleResources(HINSTANCE module);

/// A number that changes whenever a table is registered or unregistered: the bytes of a resource
/// found stay valid and unchanged for as long as it stays the same.
std::uint64_t ModuleResourcesVersion();

/// The resource of `module` named `name` with type `type`, comparing both without regard to the
/// case of ASCII letters; null when there is none (or the module registered nothing). Never
/// touches the file system.
const EmbeddedResource* FindModuleResource(HINSTANCE module, std::string_view name,
                                           std::string_view type);

} // namespace platform
