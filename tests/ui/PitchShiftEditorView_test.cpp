/*
 * Drives the pitch-shift editor through its named controls and checks both directions of its
 * binding to the filter. A user action must leave the expected parameter writes in the filter's
 * record, and a value set on the filter must reach the controls at the next poll. The ratio,
 * parameter 0, is shown as a number, as semitones and as cents, so a change to one has to keep the
 * others in step. The tests work on the filter and view held by the fixture, and some replace both
 * midway to start again from unchanged values.
 */
#include "ui/PitchShiftEditorView.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

// Twelve semitones double the ratio, so Ratio(12) is 2, Ratio(0) is 1 and Ratio(-12) is 0.5, the
// same span as the ratio field. Cents go in as hundredths of a semitone: 12.13 cents is
// Ratio(0.1213).
double Ratio(double semitones) {
    return std::pow(2.0, semitones / 12.0);
}

// The accessors look their control up at each call instead of keeping a reference, since Open()
// replaces the view during a test.
class PitchShiftEditorViewTest : public CodedViewTest {
public:
    void SetUp() override { Open(); }

    // The filter has to come first because the view is created on it. Values set on the previous
    // filter are lost, so a test that needs a value present at connection cannot use this method.
    void Open() {
        filter_ = CodedViewHarness::MakeFilter("PitchShift");
        OpenView(oxcui::ui::CreatePitchShiftEditorView);
    }

    uit::controls::UI_EditNumber& Semitones() {
        return Control<uit::controls::UI_EditNumber>("PS_SemiTones");
    }
    uit::controls::UI_EditNumber& Cents() {
        return Control<uit::controls::UI_EditNumber>("PS_Cents");
    }
    kvoui::controls::UI_HotTextNumber& RatioText() {
        return Control<kvoui::controls::UI_HotTextNumber>("PS_Ratio");
    }
    kvoui::controls::UI_HotTextNumber& Splicing() {
        return Control<kvoui::controls::UI_HotTextNumber>("PS_SplicingFrequency");
    }
    kvoui::controls::UI_HotTextNumber& Overlapping() {
        return Control<kvoui::controls::UI_HotTextNumber>("PS_Overlapping");
    }
    kvoui::controls::UI_Checkbox& Defaults() {
        return Control<kvoui::controls::UI_Checkbox>("PS_UseDefaultSetting");
    }
    // Listed as low, medium, high, which are the values 0, 1 and 2 of parameter 1; {0, 1, 0}
    // therefore means medium.
    std::vector<double> Radios() {
        return {Control<kvoui::controls::UI_RadioButton>("PS_PrecisionLow").GetValue(),
                Control<kvoui::controls::UI_RadioButton>("PS_PrecisionMedium").GetValue(),
                Control<kvoui::controls::UI_RadioButton>("PS_PrecisionHigh").GetValue()};
    }
};

TEST_F(PitchShiftEditorViewTest, ConnectsRangesValuesAndLabels) {
    EXPECT_DOUBLE_EQ(RatioText().GetValue(), 1.0);
    EXPECT_EQ(RatioText().GetMinValue(), 0.5);
    EXPECT_EQ(RatioText().GetMaxValue(), 2.0);
    EXPECT_EQ(RatioText().GetIncrement(), 0.0001);
    // A ratio of exactly 1: 0 semitones and (minus) 0 cents.
    EXPECT_EQ(Semitones().GetValue(), 0.0);
    EXPECT_EQ(Cents().GetValue(), 0.0);
    EXPECT_EQ(Semitones().GetRuler()->GetFirstValue(), -12.0);
    EXPECT_EQ(Cents().GetRuler()->GetSecondValue(), 100.0);
    EXPECT_EQ(Radios(), (std::vector<double>{0, 1, 0}));
    EXPECT_DOUBLE_EQ(Splicing().GetValue(), 50.0);
    EXPECT_EQ(Splicing().GetFormatFlags(), 4u);
    EXPECT_EQ(Splicing().GetIncrement(), 1.0);
    EXPECT_EQ(Overlapping().GetIncrement(), 0.1);
    EXPECT_EQ(RatioText().GetFormatFlags(), 0u);
    EXPECT_EQ(Defaults().GetValue(), 0.0);
    EXPECT_FALSE(Splicing().IsDisabled());
    EXPECT_EQ(Control<uit::controls::UI_OutlineBoxWithLabel>("PS_OutlineBox_Ratio").GetLabel(),
              u"Pitch Transpose");
    EXPECT_EQ(Control<uit::controls::UI_OutlineBoxWithLabel>("PS_OutlineBox_Settings").GetLabel(),
              u"Pitch Settings");
}

TEST_F(PitchShiftEditorViewTest, AHotTextOutsideItsBoundsShowsTheLowerBoundAtConnection) {
    filter_ = CodedViewHarness::MakeFilter("PitchShift");
    filter_->SetValue(2, 500.0f); // above the upper bound 200
    // Created directly, because Open() would make a new filter and the 500 would be gone before
    // the field connects.
    view_ = oxcui::ui::CreatePitchShiftEditorView(filter_);
    EXPECT_DOUBLE_EQ(Splicing().GetValue(), 1.0);
    // Later values are shown as they come.
    harness_.Attach(view_);
    // 300 is past the upper bound as well, so this tells the two paths apart: connection replaces
    // such a value, the poll passes it on.
    filter_->SetValue(2, 300.0f);
    CodedViewHarness::Poll();
    EXPECT_DOUBLE_EQ(Splicing().GetValue(), 300.0);
}

// Each user action and the writes it causes; the semitone and cent sliders write the ratio
// once, when they are released.
TEST_F(PitchShiftEditorViewTest, ControlChangesWriteTheirParameters) {
    const struct {
        const char* name;
        std::function<bool(PitchShiftEditorViewTest&)> act;
        // Expected calls as kind, parameter index and value, compared in order and in number. The
        // semitone drag has four steps but one write. The overlapping field writes during its
        // drag: two even steps from 10 to 20 give 15, then 20.
        std::vector<FilterCall> writes;
    } cases[] = {
        {"ratio typed",
         [](auto& t) { return t.RatioText().UI_UserType(2.0); },
         {{Kind::Write, 0, 2.0f}}},
        {"semitones dragged",
         [](auto& t) { return t.Semitones().UI_UserDrag(5.0, 4); },
         {{Kind::Write, 0, static_cast<float>(Ratio(5))}}},
        {"semitones typed 2.5 count as 3",
         [](auto& t) { return t.Semitones().UI_UserType(2.5); },
         {{Kind::Write, 0, static_cast<float>(Ratio(3))}}},
        {"semitones typed -2.5 count as -3",
         [](auto& t) { return t.Semitones().UI_UserType(-2.5); },
         {{Kind::Write, 0, static_cast<float>(Ratio(-3))}}},
        {"cents typed 12.125 count as 12.13",
         [](auto& t) { return t.Cents().UI_UserType(12.125); },
         {{Kind::Write, 0, static_cast<float>(Ratio(0.1213))}}},
        {"high precision",
         [](auto& t) {
             // The lambda's parameter has a deduced type, so Control is a dependent name and needs
             // the template keyword before its explicit argument; without it the angle bracket
             // would parse as less-than.
             return t.template Control<kvoui::controls::UI_RadioButton>("PS_PrecisionHigh")
                 .UI_UserClick();
         },
         {{Kind::Write, 1, 2.0f}}},
        {"low precision",
         [](auto& t) {
             return t.template Control<kvoui::controls::UI_RadioButton>("PS_PrecisionLow")
                 .UI_UserClick();
         },
         {{Kind::Write, 1, 0.0f}}},
        {"splicing typed",
         [](auto& t) { return t.Splicing().UI_UserType(80.0); },
         {{Kind::Write, 2, 80.0f}}},
        {"overlapping dragged",
         [](auto& t) { return t.Overlapping().UI_UserDrag(20.0, 2); },
         {{Kind::Write, 3, 15.0f}, {Kind::Write, 3, 20.0f}}},
        {"default settings checked",
         [](auto& t) { return t.Defaults().UI_UserClick(); },
         {{Kind::Write, 4, 1.0f}}},
    };
    for (const auto& c : cases) {
        // A new filter and view for each case, so that neither the record nor a changed value
        // carries over to the next.
        Open();
        ASSERT_TRUE(c.act(*this)) << c.name;
        EXPECT_EQ(filter_->GetCalls(), c.writes) << c.name;
    }
}

TEST_F(PitchShiftEditorViewTest, ControlsStayConsistentAfterAWrite) {
    // -1.5 semitones is -150 cents. It is shown as -2 semitones, which leaves -150 + 200 = +50
    // cents.
    ASSERT_TRUE(RatioText().UI_UserType(Ratio(-1.5)));
    EXPECT_EQ(Semitones().GetValue(), -2.0);
    EXPECT_DOUBLE_EQ(Cents().GetValue(), 50.0);

    Open();
    ASSERT_TRUE(Control<kvoui::controls::UI_RadioButton>("PS_PrecisionHigh").UI_UserClick());
    EXPECT_EQ(Radios(), (std::vector<double>{0, 0, 1}));

    // Using the default settings takes the two fields out of use; the second click shows that
    // unchecking gives them back.
    ASSERT_TRUE(Defaults().UI_UserClick());
    EXPECT_TRUE(Splicing().IsDisabled());
    EXPECT_TRUE(Overlapping().IsDisabled());
    ASSERT_TRUE(Defaults().UI_UserClick());
    EXPECT_FALSE(Splicing().IsDisabled());
}

TEST_F(PitchShiftEditorViewTest, ParametersChangedElsewhereFollowOnTheNextPoll) {
    filter_->SetValue(0, static_cast<float>(Ratio(-1.5)));
    filter_->SetValue(1, 1.9f);
    filter_->SetValue(2, 120.0f);
    filter_->SetValue(3, 33.0f);
    // 0.5 shows as checked, so this switch is not truncated as the precision is; truncation would
    // give 0.
    filter_->SetValue(4, 0.5f);
    CodedViewHarness::Poll();
    EXPECT_NEAR(RatioText().GetValue(), Ratio(-1.5), 1e-6);
    EXPECT_EQ(Semitones().GetValue(), -2.0);
    // Stored as a float, the ratio can be off by about 3e-8, some 5e-5 cents. A tolerance of 1e-9
    // therefore relies on the shown cents being rounded.
    EXPECT_NEAR(Cents().GetValue(), 50.0, 1e-9);
    EXPECT_EQ(Radios(), (std::vector<double>{0, 1, 0})); // 1.9 truncates to medium
    EXPECT_DOUBLE_EQ(Splicing().GetValue(), 120.0);
    EXPECT_DOUBLE_EQ(Overlapping().GetValue(), 33.0);
    EXPECT_EQ(Defaults().GetValue(), 1.0);
    EXPECT_TRUE(Splicing().IsDisabled());
    // Each change is reported to the filter with the sync setter.
    EXPECT_EQ(filter_->GetCalls(Kind::Sync).size(), 5u);

    filter_->SetValue(1, 7.0f); // out of range shows low
    CodedViewHarness::Poll();
    EXPECT_EQ(Radios(), (std::vector<double>{1, 0, 0}));
}

TEST_F(PitchShiftEditorViewTest, RatiosWithinTheToleranceKeepTheShownSplit) {
    // Typed 2.5 semitones: the ratio of 3 is written; the poll brings it back within the
    // tolerance, so the semitones stay as typed.
    ASSERT_TRUE(Semitones().UI_UserType(2.5));
    CodedViewHarness::Poll();
    EXPECT_EQ(Semitones().GetValue(), 2.5);
    // Ratio(3) is about 1.1892. An offset of 0.009 must still count as the same ratio and 0.02
    // must not, so the tolerance lies between them.
    filter_->SetValue(0, static_cast<float>(Ratio(3) + 0.009));
    CodedViewHarness::Poll();
    EXPECT_EQ(Semitones().GetValue(), 2.5);
    // About 1.2092, or 3.29 semitones: past the tolerance the split is computed afresh, as 3
    // semitones and roughly 29 cents.
    filter_->SetValue(0, static_cast<float>(Ratio(3) + 0.02));
    CodedViewHarness::Poll();
    EXPECT_EQ(Semitones().GetValue(), 3.0);
    EXPECT_GT(Cents().GetValue(), 0.0);
}

TEST_F(PitchShiftEditorViewTest, UpdatesArrivingWhileTheSetterRunsAreDropped) {
    // A poll that runs inside the filter's setter (here with a value changed meanwhile) returns
    // without touching the controls.
    filter_->SetWriteHook([&](int, float) {
        // Changes the very parameter being written, so a nested poll that did update the controls
        // would show 42 in place of the typed 99.
        filter_->SetValue(2, 42.0f);
        CodedViewHarness::Poll();
    });
    ASSERT_TRUE(Splicing().UI_UserType(99.0));
    EXPECT_DOUBLE_EQ(Splicing().GetValue(), 99.0);
    filter_->SetWriteHook({});
    // A value the filter has not held before, so that the poll has a change to report now that no
    // setter is running.
    filter_->SetValue(2, 43.0f);
    CodedViewHarness::Poll();
    EXPECT_DOUBLE_EQ(Splicing().GetValue(), 43.0);
}

} // namespace
