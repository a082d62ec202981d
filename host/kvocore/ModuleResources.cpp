#include "kvocore/ModuleResources.hpp"

#include "platform/ModuleResources.hpp"

namespace kvocore::utility {

namespace {

const platform::EmbeddedResource* Find(platform::HINSTANCE module, const UTF16String& name,
                                       const UTF16String& type) {
    return platform::FindModuleResource(module, UTF16to8(name), UTF16to8(type));
}

} // namespace

bool GetBinaryFromModule(platform::HINSTANCE module, const UTF16String& name,
                         const UTF16String& type, BinaryData& out) {
    const platform::EmbeddedResource* resource = Find(module, name, type);
    if (resource == nullptr) {
        return false;
    }
    // Room for one byte more, so that a reader closing the bytes by a zero (as the node
    // archive reader does) need not move them.
    out.reserve(resource->size + 1);
    out.assign(resource->data, resource->data + resource->size);
    return true;
}

bool ModuleHasResource(platform::HINSTANCE module, const UTF16String& name,
                       const UTF16String& type) {
    return Find(module, name, type) != nullptr;
}

} // namespace kvocore::utility
