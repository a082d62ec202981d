// Texts as the host controls set them: at the size asked for whatever the frame, broken at line
// breaks and, for static texts too wide for their frames, between words; fields wide enough
// for their values; and the texts of a drawn tree collected with their boxes and frames.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/controls/ControlDrawing.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/pintel/CairoSupplier.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/Theme.hpp"
#include "kvoui/ui/UI_DrawnTexts.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace {

namespace drawing = kvoui::controls::drawing;
using kvoui::pintel::DrawOp;
using kvoui::ui::UI_Node;
using RectF = UI_Node::RectF;

// The recording fonts advance 0.6 of the size a character; ascent 0.8, descent 0.2.
class ControlDrawingTest : public ::testing::Test {
protected:
    std::vector<DrawOp> Texts() { return surface_->GetOperations(DrawOp::Kind::kText); }

    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface_ =
        supplier_.CreateRecordingSurface(400, 400);
    kvoui::pintel::Pintel context_{&supplier_, surface_.get()};
};

TEST_F(ControlDrawingTest, TextIsSetAtItsOwnSizeHoweverNarrowItsFrame) {
    // "Center Channel Pan:" is 19 characters, 125.4 wide at 11.
    for (float width : {200.0f, 70.0f, 0.0f}) {
        for (int alignment : {0, 1, 2}) {
            surface_->ClearOperations();
            drawing::Text(&context_, u"Center Channel Pan:", RectF(10, 0, width, 20), alignment,
                          11.0f, drawing::TextColor(true));
            const auto texts = Texts();
            ASSERT_EQ(texts.size(), 1u) << width;
            EXPECT_EQ(texts[0].fontSize, 11.0f) << width;
            // Never before its frame: a text that does not fit hangs out on the far side.
            EXPECT_GE(texts[0].from.x, 10.0f) << width << " " << alignment;
        }
    }
}

TEST_F(ControlDrawingTest, LineBreaksStartNewLinesCentredTogether) {
    drawing::Text(&context_, u"-100 dB -> -100 dB\n-20 dB -> -50 dB\n", RectF(0, 0, 300, 60), 0,
                  10.0f, drawing::TextColor(true));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u); // the empty last line draws nothing
    EXPECT_EQ(texts[0].text, u"-100 dB -> -100 dB");
    EXPECT_EQ(texts[1].text, u"-20 dB -> -50 dB");
    EXPECT_FLOAT_EQ(texts[1].from.y - texts[0].from.y, 10.0f);
    // Three lines of 10 centred in 60: the first baseline at 15 + its ascent.
    EXPECT_FLOAT_EQ(texts[0].from.y, 23.0f);
}

TEST_F(ControlDrawingTest, WrapLinesBreaksBetweenWordsToTheWidth) {
    auto font = supplier_.CreateFont(kvoui::ui::GetFontName(0), u"", 10.0f); // 6 a character
    const struct {
        const char16_t* text;
        float width;
        std::vector<UTF16String> lines;
    } cases[] = {
        {u"Starting Distance Away", 200, {u"Starting Distance Away"}},
        {u"Starting Distance Away", 110, {u"Starting Distance", u"Away"}},
        {u"Starting Distance Away", 30, {u"Starting", u"Distance", u"Away"}}, // words stand alone
        {u"a b\nc", 200, {u"a b", u"c"}},
        {u"", 50, {u""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawing::WrapLines(*font, c.text, c.width), c.lines)
            << kvocore::utility::UTF16to8(c.text) << " in " << c.width;
    }
}

TEST_F(ControlDrawingTest, StaticTextTooWideForItsFrameWrapsInsteadOfShrinking) {
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> text(new kvoui::controls::UI_StaticText);
    text->SetValue(u"Starting Distance Away");
    text->SetFontSize(10.0f);
    text->UI_SetLocalRectF(RectF(0, 0, 110, 20));
    text->UI_Draw(&context_);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const DrawOp& t : texts) {
        EXPECT_EQ(t.fontSize, 10.0f);
        EXPECT_LE(t.textWidth, 110.0f);
    }
    // Centred together: two lines of 10 fill the 20.
    EXPECT_FLOAT_EQ(texts[0].from.y - texts[0].ascent, 0.0f);
    EXPECT_FLOAT_EQ(texts[1].from.y + texts[1].descent, 20.0f);

    // A multi-line text flows from the top of a taller frame.
    surface_->ClearOperations();
    text->SetMultiLine(true);
    text->UI_SetLocalRectF(RectF(0, 0, 110, 60));
    text->UI_Draw(&context_);
    texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].from.y - texts[0].ascent, 0.0f);
}

TEST_F(ControlDrawingTest, EditNumberFieldHoldsTheWidestEndOfItsRange) {
    const struct {
        double min, max;
        unsigned digits, places;
        const char16_t* widest;
    } cases[] = {
        {-500, 500, 5, 2, u"-500.00"}, // more than five digits with the sign and places
        {20, 20000, 5, 1, u"20000.0"},
        {0, 1, 5, 0, u"00000"},           // the digits when the range is narrower
        {-1e300, 1e300, 4, 1, u"-000.0"}, // unbounded: the digits
    };
    for (const auto& c : cases) {
        boost::intrusive_ptr<uit::controls::UI_EditNumber> edit(
            new uit::controls::UI_EditNumber(true, true, false, false, 0));
        edit->UI_SetDrawSupplier(&supplier_);
        edit->SetDigits(c.digits);
        edit->SetDecimalPlaces(c.places);
        edit->SetMinMaxValue(c.min, c.max);
        RectF label, slider, ruler, field, unit, whole;
        edit->GetDesiredLayout(label, slider, ruler, field, unit, whole);
        const float wanted = drawing::TextWidth(&supplier_, c.widest, 11.0f);
        EXPECT_GE(field.width, wanted) << kvocore::utility::UTF16to8(c.widest);
        EXPECT_LT(field.width, wanted + 6.6f) << kvocore::utility::UTF16to8(c.widest);
    }
}

// A held layout ends as the same settings leave it unheld: settings made after the last layout
// (the slider's length, changed twice, a standing ruler's captions) stay out of it, as they do
// unheld. A range set last leaves the layout marked at the end of the hold: settings made
// while it waits to be needed (the range set through the base class, the slider's length, the
// digits) stay out of it too. A control made without a layout, held, ends the same.
TEST_F(ControlDrawingTest, EditNumberLaysOutTheSameWhetherItsLayoutIsHeld) {
    using Edit = uit::controls::UI_EditNumber;
    const struct {
        bool vertical, filter, ruler;
    } cases[] = {
        {false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    enum Making { kPlain, kHeld, kHeldWithoutLayout };
    const auto build = [&](const auto& c, Making making) {
        const bool held = making != kPlain;
        boost::intrusive_ptr<Edit> edit(
            making == kHeldWithoutLayout
                ? new Edit(true, true, false, true, 0, Edit::WithoutLayout())
                : new Edit(true, true, false, true, 0));
        edit->UI_SetDrawSupplier(&supplier_);
        std::optional<Edit::LayoutHold> hold;
        if (held)
            hold.emplace(*edit);
        edit->SetLabel(u"Gain");
        edit->SetDigits(5);
        edit->SetDecimalPlaces(2);
        edit->SetUnitLabel(u"%");
        edit->SetVertical(c.vertical);
        edit->SetSliderLength(200);
        edit->SetSliderLength(160);
        if (c.filter)
            edit->SetMinMaxValue(-200, 200);
        if (c.ruler) {
            edit->SetRuler(new kvoui::utility::LinearRuler, Edit::kRulerRightBottom,
                           Edit::kRulerTextRightBottom, UTF16String());
            edit->SetRulerLabels(u"Lowest", u"Highest");
        }
        edit->SetDecimalPlaces(1);
        edit->SetMinMaxValue(-300, 300);
        hold.reset();
        kvoui::controls::UI_ControlView& control = *edit;
        control.SetMinValue(-100000);
        edit->SetSliderLength(100);
        edit->SetDigits(8);
        return edit;
    };
    for (const auto& c : cases) {
        for (const Making making : {kHeld, kHeldWithoutLayout}) {
            const auto plain = build(c, kPlain), held = build(c, making);
            const RectF a = plain->GetSliderRect(), b = held->GetSliderRect();
            EXPECT_TRUE(a.left == b.left && a.top == b.top && a.width == b.width &&
                        a.height == b.height)
                << c.vertical << c.filter << c.ruler << making;
            EXPECT_EQ(plain->UI_GetInvalidateCount(), held->UI_GetInvalidateCount());
            std::vector<std::vector<DrawOp>> texts;
            for (const auto& edit : {plain, held}) {
                surface_->ClearOperations();
                edit->UI_Draw(&context_);
                texts.push_back(Texts());
            }
            ASSERT_EQ(texts[0].size(), texts[1].size());
            for (std::size_t i = 0; i < texts[0].size(); ++i) {
                EXPECT_EQ(texts[0][i].text, texts[1][i].text);
                EXPECT_EQ(texts[0][i].from.x, texts[1][i].from.x);
                EXPECT_EQ(texts[0][i].from.y, texts[1][i].from.y);
            }
        }
    }
}

// The field's texts are written as printf's "%.*f" writes them, whatever the way they are made.
TEST(FormatNumber, WritesWhatPrintfWrites) {
    std::vector<double> values = {0.0,        -0.0,    0.5,     1.5,        2.5,
                                  0.125,      0.375,   1.005,   -0.004,     -0.005,
                                  -0.0049,    99.995,  1e15,    -1e15,      1e21,
                                  1e22,       1e300,   -1e300,  5e-324,     1e-7,
                                  123456.785, 1.0 / 3, 2.0 / 3, 1e12 - 0.5, 4503599627370497.0};
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
        values.push_back((i % 2 ? -1 : 1) * mantissa * std::pow(10.0, i % 40 - 20));
    }
    for (double v : values) {
        for (int places : {-1, 0, 1, 2, 3, 6, 12, 13}) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(places, 0, 12), v);
            std::string wanted = buffer;
            if (wanted[0] == '-' && wanted.find_first_not_of("0.", 1) == std::string::npos)
                wanted.erase(0, 1);
            EXPECT_EQ(kvocore::utility::UTF16to8(drawing::FormatNumber(v, places)), wanted)
                << v << " " << places;
        }
    }
    EXPECT_EQ(kvocore::utility::UTF16to8(drawing::FormatNumber(INFINITY, 2)), "inf");
    EXPECT_EQ(kvocore::utility::UTF16to8(drawing::FormatNumber(NAN, 2)), "NaN");
}

TEST(UI_DrawnTexts, EveryShownTextWithItsBoxAndTheFrameOfItsNode) {
    kvoui::pintel::RecordingSupplier supplier;
    boost::intrusive_ptr<UI_Node> root(new UI_Node);
    root->UI_SetLocalRectF(RectF(0, 0, 300, 200));
    boost::intrusive_ptr<UI_Node> box(new UI_Node);
    box->UI_SetNodeName("box");
    box->UI_SetLocalRectF(RectF(10, 20, 200, 100));
    root->ChildPushBack(box);
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> text(new kvoui::controls::UI_StaticText);
    text->SetValue(u"Hi");
    text->UI_SetLocalRectF(RectF(5, 5, 100, 20));
    box->ChildPushBack(text);
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> hidden(new kvoui::controls::UI_StaticText);
    hidden->SetValue(u"Hidden");
    hidden->UI_Show(false);
    box->ChildPushBack(hidden);

    const auto texts = kvoui::ui::UI_CollectDrawnTexts(*root, supplier);
    ASSERT_EQ(texts.size(), 1u);
    const kvoui::ui::UI_DrawnText& t = texts[0];
    EXPECT_EQ(t.text, u"Hi");
    EXPECT_EQ(t.fontSize, 11.0f);
    EXPECT_EQ(t.node, text.get());
    EXPECT_EQ(t.path, "/box/#0");
    EXPECT_EQ(t.frame, RectF(15, 25, 100, 20));
    // Two characters of 6.6 after the 2 of padding, 11 high, centred in the frame.
    EXPECT_FLOAT_EQ(t.box.left, 17.0f);
    EXPECT_FLOAT_EQ(t.box.width, 13.2f);
    EXPECT_FLOAT_EQ(t.box.height, 11.0f);
    EXPECT_FLOAT_EQ(t.box.top, 29.5f);
}

TEST(RecordingSupplier, MeasuresWithTheFontsOfAMetricsSupplier) {
    kvoui::pintel::CairoSupplier cairo;
    kvoui::pintel::RecordingSupplier recording(&cairo);
    const UTF16String family = kvoui::ui::GetFontName(0);
    auto real = cairo.CreateFont(family, u"", 11.0f);
    auto measured = recording.CreateFont(family, u"", 11.0f);
    EXPECT_FLOAT_EQ(measured->MeasureTextWidth(u"Center Channel Pan:"),
                    real->MeasureTextWidth(u"Center Channel Pan:"));
    EXPECT_FLOAT_EQ(measured->GetAscent(), real->GetAscent());
    EXPECT_FLOAT_EQ(measured->GetDescent(), real->GetDescent());
    // What it draws records the measure.
    auto surface = recording.CreateRecordingSurface(10, 10);
    surface->DrawText(u"Hz", *measured, drawing::TextColor(true), {0, 0});
    EXPECT_FLOAT_EQ(surface->GetOperations()[0].textWidth, real->MeasureTextWidth(u"Hz"));
}

} // namespace
