#include "kvoui/controls/ControlDrawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvoui/ui/Theme.hpp"

namespace kvoui::controls::drawing {

pintel::ColorRGBA TextColor(bool enabled) {
    return enabled ? pintel::ColorRGBA(0.88f, 1.0f) : pintel::ColorRGBA(0.5f, 1.0f);
}
pintel::ColorRGBA FrameColor(bool enabled) {
    return enabled ? pintel::ColorRGBA(0.55f, 1.0f) : pintel::ColorRGBA(0.35f, 1.0f);
}
pintel::ColorRGBA FieldColor() {
    return pintel::ColorRGBA(0.14f, 1.0f);
}
pintel::ColorRGBA AccentColor(bool enabled) {
    return enabled ? pintel::ColorRGBA(0.30f, 0.62f, 0.95f, 1.0f)
                   : pintel::ColorRGBA(0.3f, 0.4f, 0.5f, 1.0f);
}

void Fill(pintel::Pintel* context, const RectF& rect, const pintel::ColorRGBA& color) {
    if (context && context->GetSurfacePtr()) {
        context->GetSurfacePtr()->FillRect(rect, color);
    }
}

void Frame(pintel::Pintel* context, const RectF& rect, const pintel::ColorRGBA& color,
           float width) {
    if (!context || !context->GetSurfacePtr() || !context->GetSupplier()) {
        return;
    }
    auto pen = context->GetSupplier()->CreatePen(color, width);
    if (pen) {
        context->GetSurfacePtr()->StrokeRect(rect, *pen);
    }
}

void Line(pintel::Pintel* context, float x0, float y0, float x1, float y1,
          const pintel::ColorRGBA& color, float width) {
    if (!context || !context->GetSurfacePtr() || !context->GetSupplier()) {
        return;
    }
    auto pen = context->GetSupplier()->CreatePen(color, width);
    if (pen) {
        context->GetSurfacePtr()->DrawLine({x0, y0}, {x1, y1}, *pen);
    }
}

void Text(pintel::Pintel* context, const UTF16String& text, const RectF& rect, int alignment,
          float fontSize, const pintel::ColorRGBA& color) {
    if (text.empty() || !context || !context->GetSurfacePtr() || !context->GetSupplier()) {
        return;
    }
    float size = fontSize > 0.0f ? fontSize : 11.0f;
    auto font = context->GetSupplier()->CreateFont(ui::GetFontName(0), u"", size);
    if (!font) {
        return;
    }
    float width = font->MeasureTextWidth(text);
    // A text wider than its frame is set smaller (down to 7 points) rather than cut off.
    if (width > rect.width - 2.0f && width > 0.0f && size > 7.0f) {
        float smaller = std::max(7.0f, size * (rect.width - 2.0f) / width);
        auto fitted = context->GetSupplier()->CreateFont(ui::GetFontName(0), u"", smaller);
        if (fitted) {
            font = fitted;
            width = font->MeasureTextWidth(text);
        }
    }
    float x = rect.left + 2.0f;
    if (alignment == 1) {
        x = rect.left + (rect.width - width) / 2.0f;
    } else if (alignment == 2) {
        x = rect.Right() - width - 2.0f;
    }
    float ascent = font->GetAscent();
    float descent = font->GetDescent();
    float y = rect.top + (rect.height + ascent - descent) / 2.0f;
    x = std::max(x, rect.left);
    context->GetSurfacePtr()->DrawText(text, *font, color, {x, y});
}

float TextWidth(const pintel::SupplierInterface* supplier, const UTF16String& text,
                float fontSize) {
    if (!supplier || text.empty()) {
        return 0.0f;
    }
    auto font = supplier->CreateFont(ui::GetFontName(0), u"", fontSize > 0.0f ? fontSize : 11.0f);
    return font ? font->MeasureTextWidth(text) : 0.0f;
}

UTF16String FormatNumber(double value, int decimals) {
    if (std::isnan(value)) {
        return u"NaN";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 12), value);
    // A value that rounds to zero shows no sign ("-0.0" would read as a value below zero).
    if (buffer[0] == '-' && std::strspn(buffer + 1, "0.") == std::strlen(buffer + 1)) {
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    }
    UTF16String out;
    return kvocore::utility::AsciiToUTF16(out, buffer, std::char_traits<char>::length(buffer));
}

} // namespace kvoui::controls::drawing
