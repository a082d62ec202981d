#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kvoui/pintel/SupplierInterface.hpp"

namespace kvoui::pintel {

/// The cairo back end: surfaces are 32-bit ARGB image surfaces, fonts are cairo's toy fonts
/// (fontconfig families such as "Sans"; sizes in pixels), images are decoded from PNG data in
/// memory, and surfaces can be written out as PNG.
class CairoSupplier : public SupplierInterface {
public:
    /// The font of that family, style and size: one object for each, made on first use and
    /// kept while the supplier lives (layout measures the same few fonts many times). A font
    /// keeps the widths of the texts it measured.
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
    mutable std::map<std::tuple<UTF16String, UTF16String, float>,
                     boost::intrusive_ptr<FontInterface>, std::less<>>
        fonts_;
};

/// Writes a surface's pixels to a PNG file; false when the surface holds no pixels or the file
/// cannot be written.
bool WriteSurfaceToPNGFile(const SurfaceInterface& surface, const std::string& path);

} // namespace kvoui::pintel
