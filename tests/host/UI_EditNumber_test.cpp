// The edit number's ruler as drawn: its texts where the placement asks, inside the control, at
// their own size, none overlapping, with the captions at the ends.
#include "uit/controls/UI_EditNumber.hpp"

#include <gtest/gtest.h>

#include "kvoui/pintel/CairoSupplier.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "support/drawn_texts.hpp"

namespace {

using kvoui::pintel::RectF;
using testsupport::DrawnText;
using uit::controls::UI_EditNumber;

class EditNumberRulerTest : public testing::Test {
protected:
    /// A slider without field, unit or label (every text drawn is the ruler's), ruler `first`
    /// to `second`, in a frame of `width` by `height`.
    boost::intrusive_ptr<UI_EditNumber> Make(double first, double second, float width, float height,
                                             int placement, int textPlacement,
                                             bool vertical = false) {
        boost::intrusive_ptr<UI_EditNumber> edit(new UI_EditNumber(true, false, true, false, 0));
        edit->UI_SetDrawSupplier(&supplier_);
        edit->SetVertical(vertical);
        edit->SetMinMaxValue(std::min(first, second), std::max(first, second));
        boost::intrusive_ptr<kvoui::utility::RulerBase> ruler(new kvoui::utility::LinearRuler);
        ruler->SetValueRange(first, second);
        edit->SetRuler(ruler, placement, textPlacement, UTF16String());
        edit->UI_SetLocalRectF(RectF(0, 0, width, height));
        return edit;
    }
    std::vector<DrawnText> Draw(const UI_EditNumber& edit) {
        auto surface = supplier_.CreateRecordingSurface(400, 400);
        kvoui::pintel::Pintel context(&supplier_, surface.get());
        edit.UI_Draw(&context);
        return testsupport::DrawnTexts(*surface, supplier_);
    }

    kvoui::pintel::RecordingSupplier supplier_;
};

TEST_F(EditNumberRulerTest, HorizontalTextsGoWherePlacedAndNeverTouch) {
    const struct Case {
        double first, second;
        float width, height;
        int placement, text;
    } cases[] = {
        {0, 100, 120, 30, UI_EditNumber::kRulerRightBottom, UI_EditNumber::kRulerTextRightBottom},
        {0, 200, 120, 30, UI_EditNumber::kRulerRightBottom, UI_EditNumber::kRulerTextRightBottom},
        {10, 8192, 120, 30, UI_EditNumber::kRulerRightBottom, UI_EditNumber::kRulerTextRightBottom},
        // The stereo expander: ticks on both sides, numbers above the track.
        {-100, 100, 310, 35, UI_EditNumber::kRulerBoth, UI_EditNumber::kRulerTextLeftTop},
        // Amplify: ticks and numbers above.
        {-96, 48, 200, 30, UI_EditNumber::kRulerLeftTop, UI_EditNumber::kRulerTextLeftTop},
        // A frame lower than track and ruler (the pitch shifter's 25 pixels).
        {-12, 12, 310, 25, UI_EditNumber::kRulerRightBottom, UI_EditNumber::kRulerTextRightBottom},
        {0, 100, 120, 30, UI_EditNumber::kRulerRightBottom, UI_EditNumber::kRulerTextNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.first << " to " << c.second << ", text placement " << c.text);
        const auto edit = Make(c.first, c.second, c.width, c.height, c.placement, c.text);
        const std::vector<DrawnText> texts = Draw(*edit);
        if (c.text == UI_EditNumber::kRulerTextNone) {
            EXPECT_TRUE(texts.empty()) << testsupport::Describe(texts);
            continue;
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
        const RectF track = edit->GetSliderRect();
        EXPECT_GE(track.height, 8.0f);
        for (const DrawnText& t : texts) {
            EXPECT_TRUE(testsupport::Inside(t.box, RectF(0, 0, c.width, c.height))) << t.text;
            if (c.text == UI_EditNumber::kRulerTextLeftTop) {
                EXPECT_LE(t.box.Bottom(), track.top + 0.01f) << t.text;
            } else {
                EXPECT_GE(t.box.top, track.Bottom() - 0.01f) << t.text;
            }
        }
    }
}

TEST_F(EditNumberRulerTest, CaptionsStandAtTheRulersEnds) {
    auto edit = Make(1, 100, 128, 28, UI_EditNumber::kRulerRightBottom,
                     UI_EditNumber::kRulerTextRightBottom);
    edit->GetRuler()->SetLabel1(u"Slow");
    edit->GetRuler()->SetLabel2(u"Fast");
    std::vector<DrawnText> texts = Draw(*edit);
    const RectF track = edit->GetSliderRect();
    const DrawnText* slow = testsupport::FindText(texts, "Slow");
    const DrawnText* fast = testsupport::FindText(texts, "Fast");
    ASSERT_TRUE(slow && fast) << testsupport::Describe(texts);
    EXPECT_FLOAT_EQ(slow->box.left, track.left);
    EXPECT_FLOAT_EQ(fast->box.Right(), track.Right());
    EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);

    // The control's own captions (an archive's or a layout's) come before the ruler's.
    edit->SetRulerLabels(u"Absorbent", u"Reflective");
    texts = Draw(*edit);
    EXPECT_TRUE(testsupport::FindText(texts, "Absorbent"));
    EXPECT_TRUE(testsupport::FindText(texts, "Reflective"));
    EXPECT_FALSE(testsupport::FindText(texts, "Slow"));
}

TEST_F(EditNumberRulerTest, VerticalTextsStandBesideTheTrackOnTheirSide) {
    const int placements[] = {UI_EditNumber::kRulerTextLeftTop,
                              UI_EditNumber::kRulerTextRightBottom, UI_EditNumber::kRulerTextNone};
    for (int text : placements) {
        SCOPED_TRACE(text);
        const int ticks = text == UI_EditNumber::kRulerTextLeftTop
                              ? UI_EditNumber::kRulerLeftTop
                              : UI_EditNumber::kRulerRightBottom;
        // The desired width leaves room for the texts.
        auto edit = Make(23.9, -23.9, 10, 150, ticks, text, true);
        RectF label, slider, ruler, field, unit, whole;
        edit->GetDesiredLayout(label, slider, ruler, field, unit, whole);
        edit->UI_SetLocalRectF(RectF(0, 0, whole.width, 150));
        const std::vector<DrawnText> texts = Draw(*edit);
        if (text == UI_EditNumber::kRulerTextNone) {
            EXPECT_TRUE(texts.empty());
            EXPECT_LT(whole.width, 25.0f); // the track and its ticks
            continue;
        }
        ASSERT_GE(texts.size(), 3u);
        EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
        const RectF track = edit->GetSliderRect();
        for (const DrawnText& t : texts) {
            EXPECT_TRUE(testsupport::Inside(t.box, RectF(0, 0, whole.width, 150))) << t.text;
            if (text == UI_EditNumber::kRulerTextLeftTop) {
                EXPECT_LE(t.box.Right(), track.left) << t.text;
            } else {
                EXPECT_GE(t.box.left, track.Right()) << t.text;
            }
        }
    }
}

TEST_F(EditNumberRulerTest, VerticalRulerWidthFollowsEveryChangeOfItsTexts) {
    // A standing ruler is as wide as its widest text. The width is kept between layouts: each
    // change below (of the ruler itself, through the control, or of the slider's length)
    // must give the width a control made with the changed settings has.
    using Ruler = kvoui::utility::RulerBase;
    using Edit = UI_EditNumber;
    const struct Change {
        const char* what;
        void (*apply)(Edit&);
    } changes[] = {
        {"as made", [](Edit&) {}},
        {"longer slider", [](Edit& e) { e.SetSliderLength(400); }},
        {"first value", [](Edit& e) { e.GetRuler()->SetValueRange(-12000, 1); }},
        {"second value", [](Edit& e) { e.GetRuler()->SetValueRange(-12000, 1234567); }},
        {"truncated texts hidden", [](Edit& e) { e.GetRuler()->HideTruncatedStrings(true); }},
        {"logarithmic ruler",
         [](Edit& e) {
             boost::intrusive_ptr<Ruler> log(new kvoui::utility::LogarithmicRuler);
             log->SetValueRange(20, 20000);
             e.SetRuler(log, Edit::kRulerRightBottom, Edit::kRulerTextRightBottom, u"");
         }},
        {"log range", [](Edit& e) { e.GetRuler()->SetValueRange(0.001, 20000); }},
        {"ruler caption", [](Edit& e) { e.GetRuler()->SetLabel1(u"Long caption"); }},
        {"caption of the control",
         [](Edit& e) { e.SetRulerLabels(u"", u"Longer caption at the end"); }},
    };
    // Cairo's fonts are made once for each size: the kept width is used.
    kvoui::pintel::CairoSupplier cairo;
    const auto make = [&cairo] {
        boost::intrusive_ptr<Edit> edit(new Edit(true, false, true, false, 0));
        edit->UI_SetDrawSupplier(&cairo);
        edit->SetVertical(true);
        edit->SetMinMaxValue(-1, 1);
        boost::intrusive_ptr<Ruler> ruler(new kvoui::utility::LinearRuler);
        ruler->SetValueRange(-1, 1);
        edit->SetRuler(ruler, Edit::kRulerRightBottom, Edit::kRulerTextRightBottom, u"");
        return edit;
    };
    auto kept = make();
    RectF parts[5], whole;
    kept->GetDesiredLayout(parts[0], parts[1], parts[2], parts[3], parts[4], whole);
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(changes[i].what);
        changes[i].apply(*kept);
        auto fresh = make();
        for (std::size_t j = 0; j <= i; ++j) {
            changes[j].apply(*fresh);
        }
        RectF keptRuler, keptWhole, freshRuler, freshWhole;
        kept->GetDesiredLayout(parts[0], parts[1], keptRuler, parts[3], parts[4], keptWhole);
        fresh->GetDesiredLayout(parts[0], parts[1], freshRuler, parts[3], parts[4], freshWhole);
        EXPECT_EQ(keptRuler.width, freshRuler.width);
        EXPECT_EQ(keptWhole.width, freshWhole.width);
    }
}

TEST_F(EditNumberRulerTest, VerticalRulerWidthLaidOutByAnotherControlServesOnlyTheSameSettings) {
    // A standing control may take the texts width another control laid out for the same
    // settings. Each second control below follows one whose ruler differs in one way: it must
    // be as wide as the same control laid out with fonts no other control used.
    using Ruler = kvoui::utility::RulerBase;
    using Edit = UI_EditNumber;
    struct Settings {
        bool log;
        double first, second;
        float length;
        const char16_t* caption;
    };
    const struct Case {
        const char* what;
        Settings before, after;
    } cases[] = {
        // Each pair of settings gives rulers of different widths but for the first.
        {"the same", {false, 1, 2, 400, u""}, {false, 1, 2, 400, u""}},
        {"another kind", {false, 1, 2, 400, u""}, {true, 1, 2, 400, u""}},
        {"another range", {false, 1, 2, 400, u""}, {false, 1, 1000, 400, u""}},
        {"another length", {false, 0.5, 0.9, 200, u""}, {false, 0.5, 0.9, 100, u""}},
        {"another caption", {false, 1, 2, 400, u""}, {false, 1, 2, 400, u"Wide end"}},
    };
    const auto width = [](const kvoui::pintel::SupplierInterface& supplier, const Settings& s) {
        boost::intrusive_ptr<Edit> edit(new Edit(true, false, true, false, 0));
        edit->UI_SetDrawSupplier(&supplier);
        edit->SetVertical(true);
        edit->SetSliderLength(s.length);
        boost::intrusive_ptr<Ruler> ruler;
        if (s.log)
            ruler = new kvoui::utility::LogarithmicRuler;
        else
            ruler = new kvoui::utility::LinearRuler;
        ruler->SetValueRange(s.first, s.second);
        edit->SetRuler(ruler, Edit::kRulerRightBottom, Edit::kRulerTextRightBottom, u"");
        edit->SetRulerLabels(u"", s.caption);
        RectF parts[5], whole;
        edit->GetDesiredLayout(parts[0], parts[1], parts[2], parts[3], parts[4], whole);
        return parts[2].width;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kvoui::pintel::CairoSupplier shared, own;
        width(shared, c.before);
        EXPECT_EQ(width(shared, c.after), width(own, c.after));
    }
}

} // namespace

TEST(EditNumberField, FollowsItsRangePlacesAndDigitsAsAFreshControlWould) {
    // One control taken through a run of settings measures its field as a control made with
    // each step's settings does (the texts it measures by are kept between layouts).
    kvoui::pintel::RecordingSupplier supplier;
    const struct Step {
        double min, max;
        unsigned places, digits;
    } steps[] = {
        // Each step changes one thing: the same again, the maximum, the minimum (a sign), the
        // places, the digits, ends too large to measure, a zero of the other sign.
        {0, 100, 0, 1},     {0, 100, 0, 1},     {0, 123456, 0, 1},  {-1234567, 123456, 0, 1},
        {-7, 123456, 0, 1}, {-7, 123456, 2, 1}, {-7, 123456, 2, 9}, {-7, 1e300, 2, 9},
        {-0.0, 0.0, 1, 5},  {0.0, 0.0, 1, 5},
    };
    boost::intrusive_ptr<UI_EditNumber> kept(new UI_EditNumber(false, true, false, false, 0));
    kept->UI_SetDrawSupplier(&supplier);
    for (const Step& s : steps) {
        kept->SetDecimalPlaces(s.places);
        kept->SetDigits(s.digits);
        kept->SetMinMaxValue(s.min, s.max);
        boost::intrusive_ptr<UI_EditNumber> fresh(new UI_EditNumber(false, true, false, false, 0));
        fresh->UI_SetDrawSupplier(&supplier);
        fresh->SetDecimalPlaces(s.places);
        fresh->SetDigits(s.digits);
        fresh->SetMinMaxValue(s.min, s.max);
        RectF parts[5], a, b;
        kept->GetDesiredLayout(parts[0], parts[1], parts[2], parts[3], parts[4], a);
        const float keptField = parts[3].width;
        fresh->GetDesiredLayout(parts[0], parts[1], parts[2], parts[3], parts[4], b);
        EXPECT_EQ(keptField, parts[3].width) << s.min << " " << s.max << " " << s.places;
        EXPECT_EQ(a.width, b.width);
    }
}

TEST(EditNumberField, FollowsTheSupplierItMeasuresWith) {
    // The field's width, kept between layouts, is the one the present supplier's font gives:
    // a control moved from one supplier to another (fonts of other widths) measures as a
    // control made with the new one does.
    kvoui::pintel::RecordingSupplier recording;
    kvoui::pintel::CairoSupplier cairo;
    boost::intrusive_ptr<UI_EditNumber> kept(new UI_EditNumber(false, true, false, false, 0));
    kept->SetDecimalPlaces(2);
    kept->SetMinMaxValue(-40, 1250);
    using Supplier = const kvoui::pintel::SupplierInterface*;
    for (Supplier supplier : {Supplier(&recording), Supplier(&cairo), Supplier(&recording)}) {
        kept->UI_SetDrawSupplier(supplier);
        boost::intrusive_ptr<UI_EditNumber> fresh(new UI_EditNumber(false, true, false, false, 0));
        fresh->UI_SetDrawSupplier(supplier);
        fresh->SetDecimalPlaces(2);
        fresh->SetMinMaxValue(-40, 1250);
        RectF parts[5], a, b;
        kept->GetDesiredLayout(parts[0], parts[1], parts[2], parts[3], parts[4], a);
        const float keptField = parts[3].width;
        fresh->GetDesiredLayout(parts[0], parts[1], parts[2], parts[3], parts[4], b);
        EXPECT_EQ(keptField, parts[3].width) << (supplier == &cairo ? "cairo" : "recording");
    }
}
