#pragma once

#include "kvoui/ResourceManager.hpp"
#include "platform/Module.hpp"

namespace kvoui::utility {

/// The resource manager over the resources of one module instance (those the module
/// registered under its handle at load).
class OS_ResourceManager : public ResourceManager {
public:
    explicit OS_ResourceManager(platform::HINSTANCE instance) : instance_(instance) {}

    bool GetResource(const UTF16String& name, const UTF16String& type,
                     kvocore::utility::BinaryData& out) const override;
    bool HasResource(const UTF16String& name, const UTF16String& type) const override;

    /// The module whose resources this manager reads.
    platform::HINSTANCE GetInstance() const noexcept { return instance_; }

private:
    platform::HINSTANCE instance_;
};

} // namespace kvoui::utility
