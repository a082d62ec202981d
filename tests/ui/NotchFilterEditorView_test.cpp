#include "ui/NotchFilterEditorView.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"
#include "ui/NotchFilterGraph.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using kvoui::controls::UI_Checkbox;
using kvoui::controls::UI_HotTextNumber;
using kvoui::controls::UI_Popup;
using kvoui::controls::UI_TextButton;
using testsupport::CallsAre;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

// Half of the 44100 Hz sample rate that Open uses by default, and so the top of the frequency
// range.
constexpr float kNyquist = 22050.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// Stored values of the notch component's display units.
float StoredHz(float hz) {
    // The stored range 0 to 1 spans 0 Hz to the Nyquist frequency, so 11025 Hz is stored as 0.5.
    // This holds only for tests that keep the default sample rate.
    return hz / kNyquist;
}
float StoredDb(float db) {
    // Maps -96 dB to 0, 0 dB to 0.5 and +96 dB to 1. The default gain of -30 dB becomes 66 / 192 =
    // 0.34375.
    return (db + 96.0f) / 192.0f;
}

class NotchFilterEditorViewTest : public CodedViewTest {
public:
    // Each test starts with a view at the default sample rate. A test that needs another rate
    // calls Open again, which replaces the filter as well.
    void SetUp() override { Open(); }

    void Open(float sampleRate = 2.0f * kNyquist) {
        filter_ = CodedViewHarness::MakeFilter("Notch");
        // The rate has to be set before the view opens, because the view takes the upper frequency
        // limit from it when it connects and does not follow later changes.
        filter_->sampleRate_ = sampleRate;
        OpenView(oxcui::ui::CreateNotchFilterEditorView);
    }

    UI_HotTextNumber& HotText(const std::string& name) { return Control<UI_HotTextNumber>(name); }
    oxcui::ui::NotchFilterGraph& Graph() { return Control<oxcui::ui::NotchFilterGraph>("Graph"); }
    UI_Popup& Width() { return Control<UI_Popup>("NotchWidth"); }

    /// The edits and writes the filter saw: no curve requests, and not the visible range,
    /// which the graph stores as display state whenever a section is brought into view.
    std::vector<FilterCall> Edits() const {
        std::vector<FilterCall> out;
        for (const FilterCall& c : filter_->GetCalls()) {
            // Only the two range parameters are dropped. Other Sync calls stay in the list, since
            // the notch width (21) is stored that way and has to be seen by the tests.
            const bool range = c.kind == Kind::Sync && (c.index == 27 || c.index == 28);
            if (c.kind != Kind::Curve && !range) {
                out.push_back(c);
            }
        }
        return out;
    }
};

TEST_F(NotchFilterEditorViewTest, ConnectsSectionAndSharedControls) {
    for (int s = 0; s < 6; ++s) {
        const std::string n = std::to_string(s + 1);
        auto& frequency = HotText("Frequency" + n);
        // The defaults are 60 Hz and its multiples, so section 1 shows 60 and section 6 shows 360.
        EXPECT_NEAR(frequency.GetValue(), 60.0 * (s + 1), 1e-3) << n;
        EXPECT_EQ(frequency.GetMinValue(), 20.0) << n;
        EXPECT_EQ(frequency.GetMaxValue(), kNyquist) << n;
        EXPECT_EQ(frequency.GetAlignment(), 2) << n;
        auto& gain = HotText("Gain" + n);
        EXPECT_NEAR(gain.GetValue(), -30.0, 1e-4) << n;
        EXPECT_EQ(gain.GetMinValue(), -96.0) << n;
        EXPECT_EQ(gain.GetMaxValue(), 96.0) << n;
        auto& enable = Control<UI_TextButton>("Enable" + n);
        EXPECT_EQ(enable.GetValue(), 1.0) << n;
        EXPECT_EQ(enable.GetText(), kvocore::utility::UTF8to16(n));
        EXPECT_FALSE(frequency.IsDisabled()) << n;
        EXPECT_FALSE(gain.IsDisabled()) << n;
    }
    ASSERT_EQ(Width().GetItemCount(), 3u);
    EXPECT_EQ(Width().GetItemText(0), u"Narrow");
    EXPECT_EQ(Width().GetItemText(2), u"Super Narrow");
    EXPECT_EQ(Width().GetValue(), 0.0);
    EXPECT_TRUE(Width().GetItemCheckStyle());
    EXPECT_EQ(Control<UI_Checkbox>("UltraQuiet").GetValue(), 0.0);
    EXPECT_EQ(Control<UI_Checkbox>("FixGainCheckbox").GetValue(), 0.0);
    auto& fixed = HotText("FixGainHotText");
    EXPECT_NEAR(fixed.GetValue(), -30.0, 1e-4);
    EXPECT_EQ(fixed.GetMinValue(), -96.0); // the archive's range stays
    EXPECT_EQ(fixed.GetMaxValue(), 96.0);
    // The fixed gain is off by default, so its hot text is locked while the six section gains can
    // be edited.
    EXPECT_TRUE(fixed.IsDisabled());
    EXPECT_EQ(Graph().GetCurvePoints().size(), 6u);
}

TEST_F(NotchFilterEditorViewTest, FrequencyRangeKeepsTheSampleRateOfConnection) {
    Open(96000.0f);
    // Half of 96000 Hz. A view that followed the later change to 8000 Hz would show 4000 here
    // after the poll.
    EXPECT_EQ(HotText("Frequency3").GetMaxValue(), 48000.0);
    filter_->sampleRate_ = 8000.0f;
    CodedViewHarness::Poll();
    EXPECT_EQ(HotText("Frequency3").GetMaxValue(), 48000.0);
}

// Each user action and the calls it causes on the filter.
TEST_F(NotchFilterEditorViewTest, ControlChangesWriteTheirParameters) {
    using T = NotchFilterEditorViewTest;
    // A hot text edit is bracketed by Begin and End and starts by writing the value it already
    // had. Dragging Gain6 from -30 to -10 dB in two steps therefore writes -30, -20 and -10 to
    // parameter 6 + 5 = 11. Buttons and checkboxes make a single write with no bracket, and the
    // popup stores its item divided by two, so item 1 becomes 0.5.
    const struct {
        const char* name;
        std::function<bool(T&)> act;
        std::vector<FilterCall> calls;
    } cases[] = {
        {"frequency typed",
         [](T& t) { return t.HotText("Frequency2").UI_UserType(1000.0); },
         {{Kind::Begin, 1, 0},
          {Kind::Write, 1, StoredHz(120.0f)}, // the old value, at kind 0
          {Kind::Write, 1, StoredHz(1000.0f)},
          {Kind::End, 1, 0}}},
        {"gain dragged",
         [](T& t) { return t.HotText("Gain6").UI_UserDrag(-10.0, 2); },
         {{Kind::Begin, 11, 0},
          {Kind::Write, 11, StoredDb(-30.0f)},
          {Kind::Write, 11, StoredDb(-20.0f)},
          {Kind::Write, 11, StoredDb(-10.0f)},
          {Kind::End, 11, 0}}},
        {"section off",
         [](T& t) { return t.template Control<UI_TextButton>("Enable3").UI_UserClick(); },
         {{Kind::Write, 14, 0.0f}}},
        {"ultra quiet on",
         [](T& t) { return t.template Control<UI_Checkbox>("UltraQuiet").UI_UserClick(); },
         {{Kind::Write, 25, 1.0f}}},
        {"fixed gain on",
         [](T& t) { return t.template Control<UI_Checkbox>("FixGainCheckbox").UI_UserClick(); },
         {{Kind::Write, 22, 1.0f}}},
        {"fixed gain typed",
         [](T& t) {
             // The hot text starts disabled because the fixed gain is off, so it is unlocked by
             // hand before the typing.
             t.HotText("FixGainHotText").SetDisabled(false);
             return t.HotText("FixGainHotText").UI_UserType(6.0);
         },
         {{Kind::Begin, 18, 0},
          {Kind::Write, 18, StoredDb(-30.0f)},
          {Kind::Write, 18, StoredDb(6.0f)},
          {Kind::End, 18, 0}}},
        // The notch width is stored as display state.
        {"very narrow", [](T& t) { return t.Width().UI_UserChoose(1); }, {{Kind::Sync, 21, 0.5f}}},
        {"super narrow", [](T& t) { return t.Width().UI_UserChoose(2); }, {{Kind::Sync, 21, 1.0f}}},
    };
    // Opening afresh gives each case the default values and a new filter, so the exact comparison
    // sees the calls of one action only.
    for (const auto& c : cases) {
        Open();
        ASSERT_TRUE(c.act(*this)) << c.name;
        EXPECT_TRUE(CallsAre(Edits(), c.calls)) << c.name;
    }
}

TEST_F(NotchFilterEditorViewTest, AnEndWithoutAChangeSetsTheValueAndClosesTheGesture) {
    auto& gain = HotText("Gain1");
    // Kind 0 opens the gesture and already makes two calls, Begin and a write of the old -30 dB.
    // That is why the calls looked at below start at index 2.
    gain.NotifyChangedInteractively(0);
    gain.SetValue(12.0);
    // Kind 3 ends the edit without a reported change, yet the value set in between must still be
    // written before the End. 12 dB is stored as 108 / 192 = 0.5625.
    gain.NotifyChangedInteractively(3);
    const auto calls = Edits();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2], (FilterCall{Kind::Write, 6, StoredDb(12.0f)}));
    EXPECT_EQ(calls[3], (FilterCall{Kind::End, 6, 0.0f}));
    // Other kinds write nothing.
    filter_->ClearCalls();
    gain.NotifyChangedInteractively(9);
    EXPECT_TRUE(Edits().empty());
}

TEST_F(NotchFilterEditorViewTest, TypingAFrequencyOutsideTheViewBringsItsSectionIntoView) {
    // The section lies outside this range twice over: 5000 Hz is right of 1000, and its gain of
    // -30 dB is below -10. Both edges have to move.
    Graph().SetCurrentRange(100.0, 1000.0, 10.0, -10.0);
    ASSERT_TRUE(HotText("Frequency1").UI_UserType(5000.0));
    EXPECT_NEAR(Graph().GetHorizontalEnd(), 5000.0, 1e-2);
    EXPECT_DOUBLE_EQ(Graph().GetVerticalEnd(), -30.0);
    const auto syncs = filter_->GetCalls(Kind::Sync);
    ASSERT_FALSE(syncs.empty());
    // A range change stores the start (27) before the end (28), so the last call carries the right
    // edge. The graph draws frequencies half a hertz up, which is taken off again for storage:
    // 5000 becomes 4999.5.
    EXPECT_EQ(syncs.back().index, 28);
    EXPECT_NEAR(syncs.back().value, 4999.5f / kNyquist, 1e-6);
}

TEST_F(NotchFilterEditorViewTest, PolledValuesReachControlsAndGraph) {
    // Parameters 3 and 9 are the frequency and gain of section 4, which is point 3 in the graph.
    filter_->SetValue(3, StoredHz(2500.0f));
    filter_->SetValue(9, StoredDb(-60.0f));
    filter_->SetValue(25, 0.5f); // on from exactly 0.5
    CodedViewHarness::Poll();
    EXPECT_NEAR(HotText("Frequency4").GetValue(), 2500.0, 1e-2);
    EXPECT_NEAR(HotText("Gain4").GetValue(), -60.0, 1e-3);
    EXPECT_EQ(Control<UI_Checkbox>("UltraQuiet").GetValue(), 1.0);
    // The hot text shows the plain 2500 Hz, while the graph places the point half a hertz higher.
    EXPECT_NEAR(Graph().GetCurvePoints()[3].coordinates.first, 2500.5, 1e-2);
    EXPECT_NEAR(Graph().GetCurvePoints()[3].coordinates.second, -60.0, 1e-3);

    // The popup takes in-between values too: 0.44 still selects item 0 and 0.45 already selects
    // item 1. Negative values fall to the first item, and NaN ends up at the last one.
    const struct {
        float width;
        double item;
    } widths[] = {{0.45f, 1.0}, {0.9f, 2.0}, {-0.2f, 0.0}, {0.44f, 0.0}, {kNaN, 2.0}, {0.5f, 1.0}};
    for (const auto& w : widths) {
        filter_->SetValue(21, w.width);
        CodedViewHarness::Poll();
        EXPECT_EQ(Width().GetValue(), w.item) << w.width;
    }
}

// A section's frequency needs the section on, and its gain also needs the fixed gain off. The
// fixed gain's own hot text depends on its checkbox alone. Both switches count as on from 0.5, and
// NaN counts as off.
TEST_F(NotchFilterEditorViewTest, SectionControlsFollowEnableAndFixedGain) {
    const struct {
        float enable; // of section 2
        float fixed;
        bool frequencyOn, gainOn, fixedOn, button;
    } cases[] = {
        {1.0f, 0.0f, true, true, false, true},    {0.5f, 0.0f, true, true, false, true},
        {0.0f, 0.0f, false, false, false, false}, {1.0f, 1.0f, true, false, true, true},
        {0.0f, 1.0f, false, false, true, false},  {1.0f, 0.5f, true, false, true, true},
        {kNaN, kNaN, false, false, false, false},
    };
    for (const auto& c : cases) {
        filter_->SetValue(13, c.enable);
        filter_->SetValue(22, c.fixed);
        CodedViewHarness::Poll();
        const std::string what = std::to_string(c.enable) + " " + std::to_string(c.fixed);
        EXPECT_EQ(!HotText("Frequency2").IsDisabled(), c.frequencyOn) << what;
        EXPECT_EQ(!HotText("Gain2").IsDisabled(), c.gainOn) << what;
        EXPECT_EQ(!HotText("FixGainHotText").IsDisabled(), c.fixedOn) << what;
        EXPECT_EQ(Control<UI_TextButton>("Enable2").GetValue(), c.button ? 1.0 : 0.0) << what;
        EXPECT_EQ(Control<UI_Checkbox>("FixGainCheckbox").GetValue(), c.fixedOn ? 1.0 : 0.0)
            << what;
        // The graph shows the section exactly when its button does.
        EXPECT_EQ(Graph().IsPointVisible(1), c.button) << what;
        // Other sections keep their gains unless the fixed gain takes over.
        EXPECT_EQ(HotText("Gain5").IsDisabled(), c.fixedOn) << what;
    }
}

TEST_F(NotchFilterEditorViewTest, HotTextsHoldStillDuringAnEditButTheGraphFollows) {
    auto& edited = HotText("Frequency1");
    // An open edit on one hot text holds back polled values for the others too: Frequency5 keeps
    // its default of 5 * 60 = 300 Hz below until the edit ends.
    edited.NotifyChangedInteractively(0);
    filter_->SetValue(4, StoredHz(3000.0f));
    CodedViewHarness::Poll();
    EXPECT_NEAR(HotText("Frequency5").GetValue(), 300.0, 1e-3);
    EXPECT_NEAR(Graph().GetCurvePoints()[4].coordinates.first, 3000.5, 1e-2);
    // Kind 2 closes the edit, after which the next poll updates the hot texts again.
    edited.NotifyChangedInteractively(2);
    filter_->SetValue(4, StoredHz(3100.0f));
    CodedViewHarness::Poll();
    EXPECT_NEAR(HotText("Frequency5").GetValue(), 3100.0, 1e-2);
}

TEST_F(NotchFilterEditorViewTest, DraggingAGraphPointReachesTheHotTextsOnTheNextPoll) {
    std::string error;
    // The graph writes to the filter and not to the hot texts, so these need a poll to catch up.
    // 440 is a position on the axis, and the parameter behind it is half a hertz less.
    ASSERT_TRUE(Graph().UI_UserInput("move 0 440 -12", error)) << error;
    CodedViewHarness::Poll();
    EXPECT_NEAR(HotText("Frequency1").GetValue(), 439.5, 1e-2);
    EXPECT_NEAR(HotText("Gain1").GetValue(), -12.0, 1e-3);
}

TEST_F(NotchFilterEditorViewTest, DegenerateValuesNeverCrash) {
    for (int i = 0; i < 32; ++i) {
        // Even indices get NaN and odd ones a huge finite number, so frequencies, gains and
        // switches each meet both kinds of bad value.
        filter_->SetValue(i, i % 2 == 0 ? kNaN : 1e30f);
    }
    CodedViewHarness::Poll(2);
    filter_->SetParameterInfo(0, nullptr);
    filter_->SetValue(0, 0.25f);
    CodedViewHarness::Poll();
    // Without an information object the hot text keeps its value and writes nothing.
    auto& frequency = HotText("Frequency1");
    // Parameter 12, the switch of section 1, has an even index and so holds NaN. This turned the
    // section off and locked its frequency, so the hot text is unlocked before the edit.
    frequency.SetDisabled(false);
    filter_->ClearCalls();
    frequency.NotifyChangedInteractively(0);
    frequency.NotifyChangedInteractively(2);
    EXPECT_TRUE(Edits().empty());
    // Neither NaN nor 7 names one of the three items, so choosing them must store nothing. Edits
    // would show a Sync of the width if it did.
    Width().SetValue(kNaN);
    Width().NotifyChanged();
    Width().SetValue(7.0);
    Width().NotifyChanged();
    EXPECT_TRUE(Edits().empty());
}

} // namespace
