/*
 * Turns a picture's base name into a decoded image: it builds the variant's resource name, reads
 * the PNG bytes and has the supplier decode them. Results are cached under the full resource name,
 * so both appearances share one map and switching between them needs no clearing.
 */
#include "uit/ImageProvider.hpp"

#include "kvocore/ModuleResources.hpp"

namespace uit {

ImageProvider::ImageProvider(const kvoui::utility::ResourceManager& resources,
                             const kvoui::pintel::SupplierInterface* supplier)
    : resources_(resources), supplier_(supplier) {}

ImageProvider::~ImageProvider() = default;

UTF16String ImageProvider::ResourceName(const UTF16String& baseName, Appearance appearance) {
    return baseName + (appearance == Appearance::kDark ? u"_N_D" : u"_N");
}

const UTF16String& ImageProvider::ResourceType() {
    static const UTF16String type = u"PNG";
    return type;
}

boost::intrusive_ptr<kvoui::pintel::ImageInterface>
ImageProvider::GetImage(const UTF16String& baseName) const {
    return GetImage(baseName, appearance_);
}

boost::intrusive_ptr<kvoui::pintel::ImageInterface>
ImageProvider::GetImage(const std::string& baseName) const {
    return GetImage(kvocore::utility::UTF8to16(baseName), appearance_);
}

boost::intrusive_ptr<kvoui::pintel::ImageInterface>
ImageProvider::GetImage(const UTF16String& baseName, Appearance appearance) const {
    // Load uses the supplier without a check of its own, so a null one has to stop here.
    if (supplier_ == nullptr || baseName.empty()) {
        return {};
    }
    if (appearance == Appearance::kDark) {
        // In the dark appearance "P_Reset_Sm" is tried as "P_Reset_Sm_N_D" and then as
        // "P_Reset_Sm_N".
        if (auto dark = Load(ResourceName(baseName, Appearance::kDark))) {
            return dark;
        }
    }
    return Load(ResourceName(baseName, Appearance::kNormal));
}

boost::intrusive_ptr<kvoui::pintel::ImageInterface>
ImageProvider::Load(const UTF16String& resourceName) const {
    const auto found = cache_.find(resourceName);
    if (found != cache_.end()) {
        return found->second;
    }
    boost::intrusive_ptr<kvoui::pintel::ImageInterface> image;
    kvocore::utility::BinaryData data;
    if (resources_.GetResource(resourceName, ResourceType(), data) && !data.empty()) {
        image = supplier_->CreateImageFromPNG(data.data(), data.size());
    }
    // Missing resources, empty data and failed decoding all arrive here with a null image, which
    // then stands until ClearCache.
    cache_.emplace(resourceName, image);
    return image;
}

} // namespace uit
