#pragma once

#include <vector>

#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/Pintel.hpp"

namespace kvoui::controls::drawing {

/// Small drawing helpers shared by the host controls, which draw themselves plainly (frame,
/// label, value) so that a rendered panel can be read. Every helper does nothing without a
/// context, surface or supplier.

using RectF = pintel::RectF;

pintel::ColorRGBA TextColor(bool enabled);
pintel::ColorRGBA FrameColor(bool enabled);
pintel::ColorRGBA FieldColor();
pintel::ColorRGBA AccentColor(bool enabled);

void Fill(pintel::Pintel* context, const RectF& rect, const pintel::ColorRGBA& color);
void Frame(pintel::Pintel* context, const RectF& rect, const pintel::ColorRGBA& color,
           float width = 1.0f);
void Line(pintel::Pintel* context, float x0, float y0, float x1, float y1,
          const pintel::ColorRGBA& color, float width = 1.0f);
/// Draws `text` in `rect` in the UI font of `fontSize`, never smaller, vertically centred;
/// alignment 0 left, 1 centre, 2 right. Each line break starts a new line, the lines centred
/// together.
void Text(pintel::Pintel* context, const UTF16String& text, const RectF& rect, int alignment,
          float fontSize, const pintel::ColorRGBA& color);
/// Draws `text` broken into lines at its line breaks and between words where a line would be
/// wider than `rect`; from the top of the rectangle, or centred in it when `centred`.
void WrappedText(pintel::Pintel* context, const UTF16String& text, const RectF& rect, int alignment,
                 float fontSize, const pintel::ColorRGBA& color, bool centred = false);
/// The lines `WrappedText` draws: `text` broken at its line breaks and between words where a
/// line in `font` would be wider than `width`. A word wider than `width` stands alone.
std::vector<UTF16String> WrapLines(const pintel::FontInterface& font, const UTF16String& text,
                                   float width);
/// The UI font of `fontSize` (11 when it is not positive) from `supplier`: the font texts are
/// measured and drawn in.
boost::intrusive_ptr<pintel::FontInterface> TextFont(const pintel::SupplierInterface& supplier,
                                                     float fontSize);
/// The width of `text` in the UI font of `fontSize`, 0 without a supplier.
float TextWidth(const pintel::SupplierInterface* supplier, const UTF16String& text, float fontSize);
/// Decimal text of `value` with `decimals` places.
UTF16String FormatNumber(double value, int decimals);

} // namespace kvoui::controls::drawing
