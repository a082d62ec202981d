#pragma once

#include <map>
#include <string>
#include <utility>

#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "kvoui/ResourceManager.hpp"
#include "kvoui/pintel/DrawingInterfaces.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"

namespace uit {

/// Supplies the pictures of controls by base name from a module's PNG resources. Each picture
/// is stored in two variants: "<name>_N" for the normal appearance and "<name>_N_D" for the dark
/// one. Decoded images are kept, so asking again costs a lookup.
class ImageProvider {
public:
    enum class Appearance { kNormal, kDark };

    /// Reads through `resources` and decodes through `supplier`; both must outlive the provider.
    /// With a null supplier every request gives an empty image.
    ImageProvider(const kvoui::utility::ResourceManager& resources,
                  const kvoui::pintel::SupplierInterface* supplier);
    virtual ~ImageProvider();

    ImageProvider(const ImageProvider&) = delete;
    ImageProvider& operator=(const ImageProvider&) = delete;

    /// The picture `baseName` (for example "P_Reset_Sm") in the current appearance. The dark
    /// appearance falls back to the normal variant when a picture has no dark one. Empty when no
    /// variant exists or its data is not a readable PNG.
    boost::intrusive_ptr<kvoui::pintel::ImageInterface> GetImage(const UTF16String& baseName) const;
    boost::intrusive_ptr<kvoui::pintel::ImageInterface> GetImage(const std::string& baseName) const;
    /// The picture in the given appearance.
    boost::intrusive_ptr<kvoui::pintel::ImageInterface> GetImage(const UTF16String& baseName,
                                                                 Appearance appearance) const;

    /// The appearance that `GetImage` without one uses (normal at first).
    void SetAppearance(Appearance appearance) { appearance_ = appearance; }
    Appearance GetAppearance() const { return appearance_; }

    /// The resource name of a variant: "<baseName>_N" or "<baseName>_N_D".
    static UTF16String ResourceName(const UTF16String& baseName, Appearance appearance);
    /// The resource type of the pictures, "PNG".
    static const UTF16String& ResourceType();

    /// Forgets the decoded images.
    void ClearCache() { cache_.clear(); }

private:
    boost::intrusive_ptr<kvoui::pintel::ImageInterface> Load(const UTF16String& resourceName) const;

    const kvoui::utility::ResourceManager& resources_;
    const kvoui::pintel::SupplierInterface* supplier_;
    Appearance appearance_ = Appearance::kNormal;
    // By resource name; failed loads are kept as empty entries so they are not retried.
    mutable std::map<UTF16String, boost::intrusive_ptr<kvoui::pintel::ImageInterface>> cache_;
};

} // namespace uit
