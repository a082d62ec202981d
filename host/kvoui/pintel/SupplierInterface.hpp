#pragma once

#include <cstddef>

#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"
#include "kvoui/pintel/DrawingInterfaces.hpp"

namespace kvoui::pintel {

/// The factory of drawing objects: fonts, pens, brushes, paths, images and surfaces. The host
/// hands one supplier to the editor library at initialisation; every object it makes is shared
/// by intrusive reference count. The two back ends are the cairo supplier (pictures) and the
/// recording supplier (operations kept for inspection).
class SupplierInterface {
public:
    virtual ~SupplierInterface() = default;

    /// A font of the family `name` and the style `style` ("" or "Regular", "Bold", "Italic",
    /// "Bold Italic") at `size` points.
    virtual boost::intrusive_ptr<FontInterface> CreateFont(const UTF16String& name,
                                                           const UTF16String& style,
                                                           float size) const = 0;
    virtual boost::intrusive_ptr<PenInterface> CreatePen(const ColorRGBA& color,
                                                         float width) const = 0;
    virtual boost::intrusive_ptr<BrushInterface> CreateBrush(const ColorRGBA& color) const = 0;
    /// A new, empty path.
    virtual boost::intrusive_ptr<PathInterface> CreatePath() const = 0;
    /// Decodes PNG data; an empty pointer when the data is not a readable PNG.
    virtual boost::intrusive_ptr<ImageInterface> CreateImageFromPNG(const void* data,
                                                                    std::size_t size) const = 0;
    /// A new drawing surface of the given size in pixels, cleared to transparent.
    virtual boost::intrusive_ptr<SurfaceInterface> CreateSurface(int width, int height) const = 0;
};

} // namespace kvoui::pintel
