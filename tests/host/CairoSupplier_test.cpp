#include "kvoui/pintel/CairoSupplier.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/ui/UI_Render.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace {

using namespace kvoui::pintel;

bool Near(const ColorRGBA& a, const ColorRGBA& b) {
    const float eps = 0.02f;
    return std::abs(a.red - b.red) < eps && std::abs(a.green - b.green) < eps &&
           std::abs(a.blue - b.blue) < eps && std::abs(a.alpha - b.alpha) < eps;
}

ColorRGBA Pixel(const SurfaceInterface& s, int x, int y) {
    ColorRGBA c;
    EXPECT_TRUE(s.ReadPixel(x, y, c));
    return c;
}

TEST(CairoSupplier, FillsStrokesAndTranslations) {
    CairoSupplier supplier;
    auto surface = supplier.CreateSurface(40, 30);
    EXPECT_EQ(surface->GetWidth(), 40);
    EXPECT_TRUE(Near(Pixel(*surface, 0, 0), ColorRGBA(0, 0, 0, 0))); // starts transparent
    surface->FillRect(RectF(0, 0, 40, 30), ColorRGBA(0, 0, 1, 1));
    surface->Save();
    surface->Translate(10, 10);
    surface->ClipRect(RectF(0, 0, 5, 5));
    surface->FillRect(RectF(0, 0, 20, 20), ColorRGBA(1, 0, 0, 1)); // clipped to 5 by 5
    surface->Restore();
    EXPECT_TRUE(Near(Pixel(*surface, 12, 12), ColorRGBA(1, 0, 0, 1)));
    EXPECT_TRUE(Near(Pixel(*surface, 16, 16), ColorRGBA(0, 0, 1, 1)));

    PathP path(&supplier);
    path->AddArc(PointF(30, 20), 4.0f, 0.0f, 360.0f);
    BrushP brush(&supplier, ColorRGBA(0, 1, 0, 1));
    surface->FillPath(*path, *brush, SurfaceInterface::kFillNonZero);
    EXPECT_TRUE(Near(Pixel(*surface, 30, 20), ColorRGBA(0, 1, 0, 1)));

    PenP pen(&supplier, ColorRGBA(1, 1, 1, 1), 1.0f);
    surface->DrawLine(PointF(0, 2.5f), PointF(40, 2.5f), *pen); // a crisp one-pixel row
    EXPECT_TRUE(Near(Pixel(*surface, 20, 2), ColorRGBA(1, 1, 1, 1)));
    ColorRGBA outside;
    EXPECT_FALSE(surface->ReadPixel(40, 0, outside));
}

TEST(CairoSupplier, PNGRoundTripAndBadData) {
    CairoSupplier supplier;
    auto surface = supplier.CreateSurface(6, 4);
    surface->FillRect(RectF(0, 0, 3, 4), ColorRGBA(1, 0, 0, 1));
    std::vector<unsigned char> png;
    ASSERT_TRUE(surface->WritePNG(png));
    auto image = supplier.CreateImageFromPNG(png.data(), png.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 6);
    EXPECT_EQ(image->GetHeight(), 4);

    auto target = supplier.CreateSurface(12, 8);
    target->DrawImage(*image, RectF(0, 0, 12, 8), 1.0f); // scaled by two
    EXPECT_TRUE(Near(Pixel(*target, 1, 1), ColorRGBA(1, 0, 0, 1)));
    EXPECT_TRUE(Near(Pixel(*target, 10, 6), ColorRGBA(0, 0, 0, 0)));

    // Truncated data, a header alone, and text are refused without a crash.
    EXPECT_FALSE(supplier.CreateImageFromPNG(png.data(), png.size() / 2));
    EXPECT_FALSE(supplier.CreateImageFromPNG(png.data(), 24));
    EXPECT_FALSE(supplier.CreateImageFromPNG("hello", 5));
}

TEST(CairoSupplier, FontsMeasureText) {
    CairoSupplier supplier;
    FontP font(&supplier, u"Sans", u"", 11.0f);
    ASSERT_FALSE(font.IsEmpty());
    const float one = font->MeasureTextWidth(u"W");
    const float three = font->MeasureTextWidth(u"WWW");
    EXPECT_GT(one, 0.0f);
    EXPECT_NEAR(three, 3 * one, 0.5f);
    EXPECT_EQ(font->MeasureTextWidth(u""), 0.0f);
    EXPECT_GT(font->GetAscent(), 0.0f);
    auto surface = supplier.CreateSurface(60, 20);
    surface->DrawText(u"Hz \u00b0", *font, ColorRGBA(1, 1), PointF(2, 14)); // draws, no crash
}

TEST(CairoSupplier, WidthsStayTrueAcrossManyTexts) {
    // Widths are kept per font once measured, within a bound: past it the kept ones go and
    // every text still measures as it did.
    CairoSupplier supplier;
    FontP font(&supplier, u"Sans", u"", 11.0f);
    ASSERT_FALSE(font.IsEmpty());
    const float wide = font->MeasureTextWidth(u"WWW");
    const float narrow = font->MeasureTextWidth(u"iii");
    EXPECT_GT(wide, narrow);
    UTF16String text;
    for (int i = 0; i < 5000; ++i) {
        text = u"x" + kvocore::utility::UTF8to16(std::to_string(i));
        font->MeasureTextWidth(text);
    }
    EXPECT_EQ(font->MeasureTextWidth(u"WWW"), wide);
    EXPECT_EQ(font->MeasureTextWidth(u"iii"), narrow);
    CairoSupplier other;
    FontP fresh(&other, u"Sans", u"", 11.0f);
    EXPECT_EQ(fresh->MeasureTextWidth(text), font->MeasureTextWidth(text));
}

// The width cairo gives the whole text, set as the supplier's fonts set it.
float CairoWidth(const char* family, double size, const std::string& utf8,
                 cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return static_cast<float>(extents.x_advance);
}

TEST(CairoSupplier, WidthsAreThoseCairoGivesTheWholeText) {
    // A font sums the advances of the characters it has measured: the sum must be cairo's
    // width of the whole text bit for bit, at sizes whose advances are not whole pixels, for
    // characters met first inside a longer text and for texts cairo is left to measure (a
    // surrogate pair, a lone surrogate, a null that ends the text cairo is given).
    struct Case {
        std::u16string text;
        std::string utf8; // what cairo is given
    };
    const Case cases[] = {
        {u"Center Channel Pan:", "Center Channel Pan:"},
        {u"-12.5 dB", "-12.5 dB"},
        {u"\u00b5Sec 360 \u00b0", "\xc2\xb5Sec 360 \xc2\xb0"},
        {u"Pan:", "Pan:"}, // characters all met before
        {u"00000", "00000"},
        {u"W", "W"},
        {u"", ""},
        {u"a\U0001D11E", "a\xf0\x9d\x84\x9e"},
        {u"x\xd800y", "x\xef\xbf\xbdy"},
        {std::u16string(u"ab\0cd", 5), "ab"},
    };
    // The fonts measure with glyphs loaded unhinted; the widths must still be those of the
    // hinted fonts text is set in, for the UI's families and a bold style too.
    struct Face {
        const char16_t* family;
        const char* utf8;
        const char16_t* style;
        cairo_font_weight_t weight;
    };
    const Face faces[] = {
        {u"Sans", "Sans", u"", CAIRO_FONT_WEIGHT_NORMAL},
        {u"Liberation Sans", "Liberation Sans", u"", CAIRO_FONT_WEIGHT_NORMAL},
        {u"Liberation Sans", "Liberation Sans", u"Bold", CAIRO_FONT_WEIGHT_BOLD},
        {u"Monospace", "Monospace", u"", CAIRO_FONT_WEIGHT_NORMAL},
    };
    for (const Face& face : faces) {
        for (const float size : {9.0f, 11.0f, 13.7f}) {
            CairoSupplier supplier;
            FontP font(&supplier, face.family, face.style, size);
            ASSERT_FALSE(font.IsEmpty());
            for (const Case& c : cases) {
                const float width = font->MeasureTextWidth(c.text);
                EXPECT_EQ(width, CairoWidth(face.utf8, size, c.utf8, face.weight))
                    << face.utf8 << ": " << c.utf8 << " at " << size;
                EXPECT_EQ(font->MeasureTextWidth(c.text), width) << c.utf8 << " again";
            }
        }
    }
}

TEST(CairoSupplier, OneFontObjectForEachFamilyStyleAndSize) {
    CairoSupplier supplier;
    const auto font = supplier.CreateFont(u"Liberation Sans", u"", 11.0f);
    EXPECT_EQ(supplier.CreateFont(u"Liberation Sans", u"", 11.0f), font);
    EXPECT_NE(supplier.CreateFont(u"Liberation Sans", u"Bold", 11.0f), font);
    EXPECT_NE(supplier.CreateFont(u"Liberation Sans", u"", 9.0f), font);
    // A size that is not a number is a font of its own, never one of the kept ones.
    const auto odd = supplier.CreateFont(u"Liberation Sans", u"", std::nanf(""));
    EXPECT_NE(odd, font);
    EXPECT_TRUE(std::isnan(odd->GetSize()));
    EXPECT_EQ(supplier.CreateFont(u"Liberation Sans", u"", 11.0f)->GetSize(), 11.0f);
    // More fonts asked for in turn than the supplier keeps at hand: each request still finds
    // the one object of its key.
    std::vector<boost::intrusive_ptr<FontInterface>> made;
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 7; ++k) {
            const auto again = supplier.CreateFont(k % 2 ? u"Liberation Sans" : u"Sans",
                                                   k % 3 ? u"" : u"Bold", 8.0f + k);
            if (round == 0) {
                made.push_back(again);
            }
            EXPECT_EQ(again, made[k]) << k;
            EXPECT_EQ(again->GetSize(), 8.0f + k);
        }
    }
    EXPECT_EQ(supplier.CreateFont(u"Liberation Sans", u"", 11.0f), font);
}

TEST(CairoSupplier, RenderingATreeGivesItsPicture) {
    CairoSupplier supplier;
    boost::intrusive_ptr<kvoui::ui::UI_SubView> root(new kvoui::ui::UI_SubView);
    root->UI_SetLocalRectF(RectF(5, 5, 20.5f, 10));
    boost::intrusive_ptr<kvoui::ui::UI_SubView> child(new kvoui::ui::UI_SubView);
    child->UI_SetLocalRectF(RectF(10, 2, 40, 4)); // reaches past the root: clipped
    child->SetBackgroundColor(ColorRGBA(1, 0, 0, 1));
    root->ChildPushBack(child);
    auto surface = kvoui::ui::UI_RenderTree(*root, supplier, ColorRGBA(0, 0, 1, 1));
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->GetWidth(), 21);
    EXPECT_EQ(surface->GetHeight(), 10);
    EXPECT_TRUE(Near(Pixel(*surface, 1, 1), ColorRGBA(0, 0, 1, 1)));
    EXPECT_TRUE(Near(Pixel(*surface, 12, 3), ColorRGBA(1, 0, 0, 1)));
}

TEST(CairoSupplier, NonFiniteGeometryDrawsNothingAndLeavesTheSurfaceWorking) {
    CairoSupplier supplier;
    auto surface = supplier.CreateSurface(20, 20);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PenP pen(&supplier, ColorRGBA(1, 1, 1, 1), nan);
    surface->Save();
    surface->Translate(nan, 0.0f);
    surface->ClipRect(RectF(0, 0, nan, 5));
    surface->FillRect(RectF(nan, 0, 5, 5), ColorRGBA(1, 1, 1, 1));
    surface->DrawLine(PointF(0, 0), PointF(nan, 3), *pen);
    PathP path(&supplier);
    path->MoveTo(PointF(0, 0));
    path->LineTo(PointF(nan, nan));
    path->LineTo(PointF(10, 10));
    surface->StrokePath(*path, *pen);
    surface->FillRect(RectF(0, 0, 5, 5), ColorRGBA(nan, 1, 0, 1));
    surface->Restore();
    surface->FillRect(RectF(10, 10, 5, 5), ColorRGBA(0, 0, 1, 1));
    EXPECT_TRUE(Near(Pixel(*surface, 12, 12), ColorRGBA(0, 0, 1, 1)));
    EXPECT_TRUE(Near(Pixel(*surface, 2, 2), ColorRGBA(0, 1, 0, 1)));
    std::vector<unsigned char> png;
    EXPECT_TRUE(surface->WritePNG(png));
}

} // namespace
