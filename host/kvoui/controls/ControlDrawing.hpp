#pragma once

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
/// Draws `text` in `rect`, vertically centred; alignment 0 left, 1 centre, 2 right.
void Text(pintel::Pintel* context, const UTF16String& text, const RectF& rect, int alignment,
          float fontSize, const pintel::ColorRGBA& color);
/// The width of `text` in the UI font of `fontSize`, 0 without a supplier.
float TextWidth(const pintel::SupplierInterface* supplier, const UTF16String& text, float fontSize);
/// Decimal text of `value` with `decimals` places.
UTF16String FormatNumber(double value, int decimals);

} // namespace kvoui::controls::drawing
