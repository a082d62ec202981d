#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kvoui/pintel/SupplierInterface.hpp"

namespace kvoui::pintel {

/// The cairo back end: surfaces are 32-bit ARGB image surfaces, fonts are cairo's toy fonts
/// (fontconfig families such as "Sans"; sizes in pixels), images are decoded from PNG data in
/// memory, and surfaces can be written out as PNG.
class CairoSupplier : public SupplierInterface {
public:
    /// The font of that family, style and size: one object for each, made on first use and
    /// kept while the supplier lives (layout measures the same few fonts many times).
    boost::intrusive_ptr<FontInterface>
    CreateFont(const UTF16String& name, const UTF16String& style, float size) const override;
    boost::intrusive_ptr<PenInterface> CreatePen(const ColorRGBA& color,
                                                 float width) const override;
    boost::intrusive_ptr<BrushInterface> CreateBrush(const ColorRGBA& color) const override;
    boost::intrusive_ptr<PathInterface> CreatePath() const override;
    /// Decodes PNG data with cairo; an empty pointer for data that is not a readable PNG.
    boost::intrusive_ptr<ImageInterface> CreateImageFromPNG(const void* data,
                                                            std::size_t size) const override;
    /// An image surface; sizes below 1 become 1, sizes above 16384 become 16384.
    boost::intrusive_ptr<SurfaceInterface> CreateSurface(int width, int height) const override;

private:
    /// A font's family, style and size (a finite size: -0 and +0 are one key), as looked up.
    struct FontKeyView {
        std::u16string_view name;
        std::u16string_view style;
        float size;
    };
    /// The same, as kept.
    struct FontKey {
        UTF16String name;
        UTF16String style;
        float size;
        operator FontKeyView() const { return {name, style, size}; }
    };
    struct FontKeyHash {
        using is_transparent = void;
        std::size_t operator()(const FontKeyView& key) const;
    };
    struct FontKeyEqual {
        using is_transparent = void;
        bool operator()(const FontKeyView& a, const FontKeyView& b) const {
            return a.size == b.size && Same(a.name, b.name) && Same(a.style, b.style);
        }
        /// Texts compared as bytes, which is cheaper than character by character.
        static bool Same(std::u16string_view a, std::u16string_view b) {
            return a.size() == b.size() &&
                   (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
        }
    };
    /// Hashed: layout asks for a font for every text it measures.
    mutable std::unordered_map<FontKey, boost::intrusive_ptr<FontInterface>, FontKeyHash,
                               FontKeyEqual>
        fonts_;
    /// The fonts the last requests found or made, with their keys: the texts of a layout ask
    /// for a few fonts in turn, and comparing a few keys is cheaper than hashing one. A font
    /// found in the map or made takes the place of the entry filled longest ago.
    struct RecentFont {
        FontKey key;
        boost::intrusive_ptr<FontInterface> font;
    };
    static constexpr std::size_t kRecentFonts = 4;
    mutable std::array<RecentFont, kRecentFonts> recent_;
    mutable std::size_t nextRecent_ = 0;
};

/// Writes a surface's pixels to a PNG file; false when the surface holds no pixels or the file
/// cannot be written.
bool WriteSurfaceToPNGFile(const SurfaceInterface& surface, const std::string& path);

} // namespace kvoui::pintel
