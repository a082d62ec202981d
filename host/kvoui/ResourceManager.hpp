#pragma once

#include "kvocore/ModuleResources.hpp"
#include "kvocore/UTF16String.hpp"

namespace kvoui::utility {

/// Where the UI framework's loaders (node builder, image provider) read resources: bytes by
/// name and type. Deleted through its virtual destructor by whoever created it.
class ResourceManager {
public:
    virtual ~ResourceManager() = default;

    /// Reads the resource `name` of `type` into `out`; false (and `out` unchanged) when there is
    /// none. Letter case of name and type does not matter.
    virtual bool GetResource(const UTF16String& name, const UTF16String& type,
                             kvocore::utility::BinaryData& out) const = 0;

    /// True when the resource exists.
    virtual bool HasResource(const UTF16String& name, const UTF16String& type) const;
};

} // namespace kvoui::utility
