/*
 * Paints filled rectangles, frames, lines and text on a context's surface, and measures and
 * formats the text that goes with them. Both text entry points work alike: they get a font, break
 * the text into lines, work out the top edge and hand all of it to `DrawLines`. Measuring and
 * drawing obtain their font through `TextFont`, so a width measured for a size matches what is
 * drawn at it. Nothing is kept between calls; each call makes the pens and fonts it needs.
 */
#include "kvoui/controls/ControlDrawing.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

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

// Needs only the surface, since the colour is passed directly; `Frame` and `Line` also need the
// supplier, which makes their pen.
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

namespace {

// Starts with one line, so empty text still gives one empty line. A carriage return is dropped
// wherever it stands and breaks nothing by itself: "a\r\nb\n" gives "a", "b" and "".
std::vector<UTF16String> SplitLines(const UTF16String& text) {
    std::vector<UTF16String> lines(1);
    for (char16_t c : text) {
        if (c == u'\n') {
            lines.emplace_back();
        } else if (c != u'\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

// Draws `lines` one below the other from `top`, each aligned in `rect`'s width.
void DrawLines(pintel::Pintel* context, const pintel::FontInterface& font,
               const std::vector<UTF16String>& lines, const RectF& rect, float top, int alignment,
               const pintel::ColorRGBA& color) {
    const float ascent = font.GetAscent();
    const float lineHeight = ascent + font.GetDescent();
    // Text is placed by its baseline, so the first line sits one ascent below `top`.
    float baseline = top + ascent;
    for (const UTF16String& line : lines) {
        if (!line.empty()) {
            const float width = font.MeasureTextWidth(line);
            // Two pixels of padding on the aligned side, less where the frame is too narrow
            // for them.
            const float pad = std::clamp((rect.width - width) / 2.0f, 0.0f, 2.0f);
            // The padding shrinks with the room left: a 47 wide text in a 50 wide frame gets 1.5,
            // and one wider than the frame gets 0.
            float x = rect.left + pad;
            if (alignment == 1) {
                x = rect.left + (rect.width - width) / 2.0f;
            } else if (alignment == 2) {
                x = rect.Right() - width - pad;
            }
            // Text wider than the frame starts at the left edge and runs over on the right only:
            // 60 centred in 40 would start at -10 and is moved to 0.
            context->GetSurfacePtr()->DrawText(line, font, color,
                                               {std::max(x, rect.left), baseline});
        }
        // Stands outside the test for empty lines, so that a blank line still takes up its height.
        baseline += lineHeight;
    }
}

// A null font tells the callers to draw nothing. `DrawLines` uses the surface unchecked and relies
// on this test having passed.
boost::intrusive_ptr<pintel::FontInterface> UIFont(pintel::Pintel* context, float fontSize) {
    if (!context || !context->GetSurfacePtr() || !context->GetSupplier()) {
        return {};
    }
    return TextFont(*context->GetSupplier(), fontSize);
}

} // namespace

void Text(pintel::Pintel* context, const UTF16String& text, const RectF& rect, int alignment,
          float fontSize, const pintel::ColorRGBA& color) {
    // A text is set at the size asked for, never smaller to fit its frame: a frame too narrow
    // for it is a fault of the layout, which the frame's owner must mend.
    auto font = text.empty() ? nullptr : UIFont(context, fontSize);
    // Covers empty text as well as a missing context, surface, supplier or font.
    if (!font) {
        return;
    }
    const std::vector<UTF16String> lines = SplitLines(text);
    const float lineHeight = font->GetAscent() + font->GetDescent();
    const float height = lineHeight * static_cast<float>(lines.size());
    // Two lines of 15 in a height of 40 start 5 below the top. Text taller than the frame gives a
    // negative offset and spills equally above and below.
    DrawLines(context, *font, lines, rect, rect.top + (rect.height - height) / 2.0f, alignment,
              color);
}

void WrappedText(pintel::Pintel* context, const UTF16String& text, const RectF& rect, int alignment,
                 float fontSize, const pintel::ColorRGBA& color, bool centred) {
    auto font = text.empty() ? nullptr : UIFont(context, fontSize);
    if (!font) {
        return;
    }
    const std::vector<UTF16String> lines = WrapLines(*font, text, rect.width);
    const float height =
        (font->GetAscent() + font->GetDescent()) * static_cast<float>(lines.size());
    DrawLines(context, *font, lines, rect,
              centred ? rect.top + (rect.height - height) / 2.0f : rect.top, alignment, color);
}

// Fills lines greedily, paragraph by paragraph: each word joins the current line unless that would
// make it wider than `width`.
std::vector<UTF16String> WrapLines(const pintel::FontInterface& font, const UTF16String& text,
                                   float width) {
    std::vector<UTF16String> out;
    for (const UTF16String& paragraph : SplitLines(text)) {
        UTF16String line;
        std::size_t at = 0;
        // The end position is included so that an empty paragraph passes once. In "a b" the words
        // start at 0 and 2, then `at` becomes 4 and the loop ends.
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(u' ', at);
            if (space == UTF16String::npos) {
                space = paragraph.size();
            }
            const UTF16String word = paragraph.substr(at, space - at);
            // The space is put back only between words on one line, so spaces at the start of a
            // paragraph are lost.
            UTF16String longer = line.empty() ? word : line + u" " + word;
            // A word that does not fit on a line of its own stands alone, as wide as it is.
            if (!line.empty() && font.MeasureTextWidth(longer) > width) {
                out.push_back(line);
                line = word;
            } else {
                line = std::move(longer);
            }
            at = space + 1;
        }
        // Pushed even when empty, which keeps blank lines of the text as blank lines of the
        // result.
        out.push_back(line);
    }
    return out;
}

// Measures the text in one piece without splitting it at line breaks. A font that cannot be made
// also gives 0.
float TextWidth(const pintel::SupplierInterface* supplier, const UTF16String& text,
                float fontSize) {
    if (!supplier || text.empty()) {
        return 0.0f;
    }
    auto font = TextFont(*supplier, fontSize);
    return font ? font->MeasureTextWidth(text) : 0.0f;
}

boost::intrusive_ptr<pintel::FontInterface> TextFont(const pintel::SupplierInterface& supplier,
                                                     float fontSize) {
    return supplier.CreateFont(ui::GetFontName(0), u"", fontSize > 0.0f ? fontSize : 11.0f);
}

UTF16String FormatNumber(double value, int decimals) {
    if (std::isnan(value)) {
        return u"NaN";
    }
    // Holds 63 characters and the terminator, which `to_chars` does not write itself; hence the
    // one byte held back from it.
    char buffer[64];
    const int places = std::clamp(decimals, 0, 12);
    // The shortest exact conversion writes what printf's "%.*f" writes, in a fraction of its
    // time; printf still writes what does not fit (and keeps its cut at the buffer's end).
    const auto written = std::isfinite(value)
                             ? std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                             std::chars_format::fixed, places)
                             : std::to_chars_result{nullptr, std::errc::value_too_large};
    // Infinities and values too long for the buffer, such as 1e70 with 2 places, take the other
    // branch.
    if (written.ec == std::errc()) {
        *written.ptr = '\0';
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    }
    // A value that rounds to zero shows no sign ("-0.0" would read as a value below zero).
    if (buffer[0] == '-' && std::strspn(buffer + 1, "0.") == std::strlen(buffer + 1)) {
        // The length taken with the sign equals the remaining characters plus the terminator, so
        // the text stays terminated. With 2 places, -0.004 gives "-0.00" and then "0.00", while
        // -0.04 keeps its sign.
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    }
    UTF16String out;
    return kvocore::utility::AsciiToUTF16(out, buffer, std::char_traits<char>::length(buffer));
}

} // namespace kvoui::controls::drawing
