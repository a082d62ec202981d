#pragma once

#include <cstddef>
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
            return a.size == b.size && a.name == b.name && a.style == b.style;
        }
    };
    /// Hashed: layout asks for a font for every text it measures.
    mutable std::unordered_map<FontKey, boost::intrusive_ptr<FontInterface>, FontKeyHash,
                               FontKeyEqual>
        fonts_;
    /// The font the last request found or made, and its key: the texts of one layout mostly
    /// ask for one font in a row, and comparing the key is cheaper than hashing it.
    mutable FontKey lastKey_;
    mutable boost::intrusive_ptr<FontInterface> lastFont_;
};

/// Writes a surface's pixels to a PNG file; false when the surface holds no pixels or the file
/// cannot be written.
bool WriteSurfaceToPNGFile(const SurfaceInterface& surface, const std::string& path);

} // namespace kvoui::pintel
