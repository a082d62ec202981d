#include "kvoui/OS_ResourceManager.hpp"

namespace kvoui::utility {

bool ResourceManager::HasResource(const UTF16String& name, const UTF16String& type) const {
    kvocore::utility::BinaryData ignored;
    return GetResource(name, type, ignored);
}

bool OS_ResourceManager::GetResource(const UTF16String& name, const UTF16String& type,
                                     kvocore::utility::BinaryData& out) const {
    return kvocore::utility::GetBinaryFromModule(instance_, name, type, out);
}

bool OS_ResourceManager::HasResource(const UTF16String& name, const UTF16String& type) const {
    return kvocore::utility::ModuleHasResource(instance_, name, type);
}

} // namespace kvoui::utility
