#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace testsupport {

/// A text a recording surface kept, with the box it covers in the surface's coordinates: as
/// wide as the font measures it, from its ascent above the baseline to its descent below.
struct DrawnText {
    std::string text;
    kvoui::pintel::RectF box;
};

/// The texts of `surface`, in drawing order, measured with the fonts (name, style and size) of
/// `supplier`.
inline std::vector<DrawnText> DrawnTexts(const kvoui::pintel::RecordingSurface& surface,
                                         const kvoui::pintel::SupplierInterface& supplier) {
    std::vector<DrawnText> texts;
    for (const kvoui::pintel::DrawOp& op :
         surface.GetOperations(kvoui::pintel::DrawOp::Kind::kText)) {
        const auto font = supplier.CreateFont(op.fontName, op.fontStyle, op.fontSize);
        const float left = op.origin.x + op.from.x;
        const float top = op.origin.y + op.from.y - font->GetAscent();
        texts.push_back({kvocore::utility::UTF16to8(op.text),
                         kvoui::pintel::RectF(left, top, font->MeasureTextWidth(op.text),
                                              font->GetAscent() + font->GetDescent())});
    }
    return texts;
}

/// The drawn text `text`, or null.
inline const DrawnText* FindText(const std::vector<DrawnText>& texts, const std::string& text) {
    for (const DrawnText& t : texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

/// Whether `inner` lies within `outer` (to a hundredth of a pixel).
inline bool Inside(const kvoui::pintel::RectF& inner, const kvoui::pintel::RectF& outer) {
    constexpr float e = 0.01f;
    return inner.left >= outer.left - e && inner.top >= outer.top - e &&
           inner.Right() <= outer.Right() + e && inner.Bottom() <= outer.Bottom() + e;
}

/// Success when no two of `texts` overlap; else which do.
inline ::testing::AssertionResult NoTwoOverlap(const std::vector<DrawnText>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const auto& a = texts[i].box;
            const auto& b = texts[j].box;
            if (a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() &&
                b.top < a.Bottom()) {
                return ::testing::AssertionFailure()
                       << "\"" << texts[i].text << "\" overlaps \"" << texts[j].text << "\"";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

/// The texts as one line, for failure messages.
inline std::string Describe(const std::vector<DrawnText>& texts) {
    std::ostringstream out;
    for (const DrawnText& t : texts) {
        out << "\"" << t.text << "\" at " << t.box.left << "," << t.box.top << " " << t.box.width
            << "x" << t.box.height << "; ";
    }
    return out.str();
}

} // namespace testsupport
