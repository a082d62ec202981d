#pragma once

#include "Module/Export.hpp"
#include "platform/Module.hpp"

namespace kvoui::pintel {
class SupplierInterface;
}
namespace kvoui::utility {
class ResourceManager;
}
namespace uit {
class ImageProvider;
}

/// The library's module services: what every view reaches through free functions rather than
/// receiving as arguments. The host calls `Initialize` before it asks for the first view and
/// `Terminate` after the last view is gone; both run on the host's UI thread.
namespace oxcui::module {

/// Keeps `supplier` (owned by the host), then creates the resource manager over this module's
/// resources and the image provider over both. A second call replaces the services.
OXCUI_EXPORT void Initialize(const kvoui::pintel::SupplierInterface* supplier);

/// Destroys the image provider and the resource manager and forgets the supplier.
OXCUI_EXPORT void Terminate();

/// The resource manager; raises the input-contract error when the module is not initialised.
kvoui::utility::ResourceManager* GetModuleResourceManager();

/// The drawing supplier given to `Initialize`; null outside Initialize..Terminate.
const kvoui::pintel::SupplierInterface* GetModuleDrawSupplier();

/// The image provider; null outside Initialize..Terminate.
uit::ImageProvider* GetModuleImageProvider();

/// This library's own module handle, from an address inside it; valid whenever the library is
/// mapped (also before the entry point has run and after it has cleared its copy).
platform::HINSTANCE GetModuleInstance();

/// The steps of Initialize and Terminate.
void CreateModuleResourceManager();
void DestroyModuleResourceManager();
void CreateModuleImageProvider();
void DestroyModuleImageProvider();

} // namespace oxcui::module
