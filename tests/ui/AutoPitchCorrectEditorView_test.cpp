/*
 * Tests the pitch correction view: how it fills its controls from the filter, which writes user
 * input causes, and what it does with odd values. The parameters used are 0 channel, 1 resolution,
 * 3 calibration, 4 key, 5 scale, 6 sensitivity, 7 attack and 8 the correction ratio. SetUp opens a
 * view on a running filter, and tests that need the structure controls open a second one on a
 * suspended filter. Values set on the filter reach the controls through Poll, while user actions
 * go straight to the filter and its call log. The last test covers the note name function by
 * itself.
 */
#include "ui/AutoPitchCorrectEditorView.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvomediatypes/AudioChannelDescription.hpp"
#include "oxc/GenericParameterInfo.hpp"
#include "oxc/NoteNames.hpp"
#include "oxc/StandInFilter.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "support/coded_view_harness.hpp"
#include "support/drawn_texts.hpp"
#include "ui/CorrectionMeterView.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using kvoui::controls::UI_HotTextNumber;
using kvoui::controls::UI_Popup;
using kvoui::controls::UI_StaticText;
using testsupport::CallsAre;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;
using uit::controls::UI_EditNumber;

// NaN makes ordered comparisons false and can slip past a range check written as two comparisons,
// so it turns up in many of the tables below.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class AutoPitchCorrectViewTest : public CodedViewTest {
public:
    // The plain Open leaves the filter running, so channel, resolution and calibration start out
    // disabled in each test.
    void SetUp() override { Open(); }

    /// Opens the view on a pitch correction filter, after `prepare` has set the filter up.
    void Open(bool suspended = false,
              const std::function<void(oxc::StandInFilter&)>& prepare = nullptr) {
        filter_ = CodedViewHarness::MakeFilter("PitchCorrect");
        filter_->suspended_ = suspended ? 1 : 0;
        // Runs before the view exists, so parameter information and input buses changed here are
        // what the view sees when it connects its controls.
        if (prepare) {
            prepare(*filter_);
        }
        OpenView(oxcui::ui::CreateAutoPitchCorrectView);
    }

    UI_Popup& Popup(const std::string& name) { return Control<UI_Popup>(name); }
    UI_EditNumber& Slider(const std::string& name) { return Control<UI_EditNumber>(name); }
    oxcui::ui::CorrectionMeterView& Meter() {
        return Control<oxcui::ui::CorrectionMeterView>("MeterID");
    }
    std::string Correction() {
        return kvocore::utility::UTF16to8(Control<UI_StaticText>("CorrectionID").GetText());
    }
    // Not the opposite of StructureDisabled: if only some of the three controls are disabled, both
    // return false. Tests therefore expect one of them to be true rather than the other to be
    // false.
    bool StructureEnabled() {
        return !Popup("ChannelID").IsDisabled() && !Popup("ResolutionID").IsDisabled() &&
               !Control<UI_HotTextNumber>("CalibrationID").IsDisabled();
    }
    bool StructureDisabled() {
        return Popup("ChannelID").IsDisabled() && Popup("ResolutionID").IsDisabled() &&
               Control<UI_HotTextNumber>("CalibrationID").IsDisabled();
    }
    // Popup and label have to be disabled together. One without the other gives false.
    bool KeyDisabled() {
        return Popup("KeyID").IsDisabled() && Control<UI_StaticText>("KeyLabelID").IsDisabled();
    }
};

TEST_F(AutoPitchCorrectViewTest, ConnectsControlsFromTheParameters) {
    EXPECT_EQ(Popup("ScaleID").GetValue(), 0.0);
    EXPECT_FALSE(KeyDisabled());
    // From the top, the keys run down from B to C.
    const std::vector<UTF16String> keys = {u"B", u"A#", u"A",  u"G#", u"G",  u"F#",
                                           u"F", u"E",  u"D#", u"D",  u"C#", u"C"};
    EXPECT_EQ(Popup("KeyID").GetItems(), keys);
    // Item 11 is the last in the list, C.
    EXPECT_EQ(Popup("KeyID").GetValue(), 11.0);
    const std::vector<UTF16String> sizes = {u"1024", u"2048", u"4096"};
    EXPECT_EQ(Popup("ResolutionID").GetItems(), sizes);
    EXPECT_EQ(Popup("ResolutionID").GetValue(), 1.0);
    const std::vector<UTF16String> channels = {u"Left", u"Right"};
    EXPECT_EQ(Popup("ChannelID").GetItems(), channels);
    EXPECT_EQ(Popup("ChannelID").GetValue(), 0.0);
    auto& calibration = Control<UI_HotTextNumber>("CalibrationID");
    EXPECT_EQ(calibration.GetValue(), 440.0);
    EXPECT_EQ(calibration.GetMinValue(), 430.0);
    EXPECT_EQ(calibration.GetMaxValue(), 450.0);
    for (const char* name : {"AttackID", "SensitivityID"}) {
        auto& slider = Slider(name);
        EXPECT_EQ(slider.GetValue(), 50.0) << name;
        EXPECT_EQ(slider.GetMinValue(), 1.0) << name;
        EXPECT_EQ(slider.GetMaxValue(), 100.0) << name;
        EXPECT_EQ(slider.GetRuler()->GetFirstValue(), 1.0) << name;
        EXPECT_EQ(slider.GetRuler()->GetSecondValue(), 100.0) << name;
        EXPECT_FALSE(slider.GetInvertSlider()) << name;
        EXPECT_EQ(slider.GetHotTextScale(), 0) << name;
    }
    EXPECT_EQ(Slider("AttackID").GetRuler()->GetLabel1(), u"Slow");
    EXPECT_EQ(Slider("AttackID").GetRuler()->GetLabel2(), u"Fast");
    // The text and the meter show the same ratio from parameter 8, the text rounded to one
    // decimal.
    EXPECT_EQ(Correction(), "25.0 cents");
    EXPECT_NEAR(Meter().GetValue(), 25.0f, 1e-3);
    EXPECT_TRUE(StructureDisabled()); // not suspended
}

// Each user action and the writes it causes.
// "Slow" and "Fast" stand at the ends of the attack slider's ruler, with the numbers that fit
// between them; the sensitivity ruler shows numbers only. None runs into another.
TEST_F(AutoPitchCorrectViewTest, AttackRulerShowsSlowAndFastAtItsEnds) {
    for (const char* name : {"AttackID", "SensitivityID"}) {
        SCOPED_TRACE(name);
        auto& slider = Slider(name);
        auto& supplier = harness_.GetSupplier();
        // The slider is drawn by itself on a recording surface, so the texts found are its own and
        // their boxes can be compared with its frame placed at 0, 0.
        auto surface = supplier.CreateRecordingSurface(200, 40);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        slider.UI_Draw(&context);
        const auto texts = testsupport::DrawnTexts(*surface, supplier);
        EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
        const auto frame = slider.UI_GetLocalRectF(false);
        for (const auto& t : texts) {
            EXPECT_TRUE(
                testsupport::Inside(t.box, kvoui::pintel::RectF(0, 0, frame.width, frame.height)))
                << t.text;
        }
        const auto* slow = testsupport::FindText(texts, "Slow");
        const auto* fast = testsupport::FindText(texts, "Fast");
        // The tick numbers give way to the words on the attack ruler only. The sensitivity ruler
        // has no words, so its end value 100 must be there.
        if (std::string(name) == "AttackID") {
            ASSERT_TRUE(slow && fast) << testsupport::Describe(texts);
            EXPECT_FLOAT_EQ(slow->box.left, slider.GetSliderRect().left);
            EXPECT_FLOAT_EQ(fast->box.Right(), slider.GetSliderRect().Right());
        } else {
            EXPECT_FALSE(slow || fast);
            EXPECT_TRUE(testsupport::FindText(texts, "100")) << testsupport::Describe(texts);
        }
    }
}

TEST_F(AutoPitchCorrectViewTest, ControlChangesWriteTheirParameters) {
    using T = AutoPitchCorrectViewTest;
    // Popups store a position between 0 and 1. Scale and resolution use item / 2, so item 1 of the
    // scales is 0.5. Key and channel use the middle of the item's slot, (item + 0.5) / count: key
    // D is item 9 of 12, 9.5 / 12, and the right channel is 1.5 / 2 = 0.75. Sliders store their
    // value as it is, between Begin and End, and first write the value they had before the edit.
    const struct {
        const char* name;
        std::function<bool(T&)> act;
        std::vector<FilterCall> calls;
    } cases[] = {
        {"minor",
         [](T& t) { return t.Popup("ScaleID").UI_UserChoose(1); },
         {{Kind::Write, 5, 0.5f}}},
        {"chromatic",
         [](T& t) { return t.Popup("ScaleID").UI_UserChoose(2); },
         {{Kind::Write, 5, 1.0f}}},
        {"key B",
         [](T& t) { return t.Popup("KeyID").UI_UserChoose(0); },
         {{Kind::Write, 4, 1.0f / 24.0f}}},
        {"key D",
         [](T& t) { return t.Popup("KeyID").UI_UserChoose(9); },
         {{Kind::Write, 4, 9.0f / 12.0f + 1.0f / 24.0f}}},
        {"right channel",
         [](T& t) { return t.Popup("ChannelID").UI_UserChoose(1); },
         {{Kind::Write, 0, 0.75f}}},
        {"FFT 4096",
         [](T& t) { return t.Popup("ResolutionID").UI_UserChoose(2); },
         {{Kind::Write, 1, 1.0f}}},
        {"FFT 1024",
         [](T& t) { return t.Popup("ResolutionID").UI_UserChoose(0); },
         {{Kind::Write, 1, 0.0f}}},
        // The start of a calibration edit writes nothing, and no gesture is opened.
        {"calibration typed",
         [](T& t) {
             return t.template Control<UI_HotTextNumber>("CalibrationID").UI_UserType(445);
         },
         {{Kind::Write, 3, 445.0f}}},
        {"calibration dragged",
         [](T& t) {
             // Two steps from 440 to 432 pass 436, and both are written.
             return t.template Control<UI_HotTextNumber>("CalibrationID").UI_UserDrag(432, 2);
         },
         {{Kind::Write, 3, 436.0f}, {Kind::Write, 3, 432.0f}}},
        {"attack dragged",
         [](T& t) { return t.Slider("AttackID").UI_UserDrag(70.0, 2); },
         {{Kind::Begin, 7, 0},
          {Kind::Write, 7, 50.0f},
          {Kind::Write, 7, 60.0f},
          {Kind::Write, 7, 70.0f},
          {Kind::End, 7, 0}}},
        {"sensitivity typed",
         [](T& t) { return t.Slider("SensitivityID").UI_UserType(10.0); },
         {{Kind::Begin, 6, 0},
          {Kind::Write, 6, 50.0f},
          {Kind::Write, 6, 10.0f},
          {Kind::End, 6, 0}}},
    };
    for (const auto& c : cases) {
        // The filter is suspended because the channel, resolution and calibration controls refuse
        // input otherwise. A new view for each case also starts the call log and the control
        // values afresh.
        Open(true);
        ASSERT_TRUE(c.act(*this)) << c.name;
        EXPECT_TRUE(CallsAre(filter_->GetCalls(), c.calls)) << c.name;
    }
}

TEST_F(AutoPitchCorrectViewTest, ScaleDecidesWhetherAKeyApplies) {
    // The range splits into thirds: 0.66 * 3 = 1.98 gives item 1 and 0.99 * 3 = 2.97 gives item 2.
    // Values above the range and NaN end at item 2, chromatic, the one scale without a key.
    const struct {
        float scale;
        double item;
    } cases[] = {{0.5f, 1.0},  {1.0f, 2.0}, {0.99f, 2.0}, {0.0f, 0.0},
                 {0.66f, 1.0}, {7.0f, 2.0}, {kNaN, 2.0}};
    for (const auto& c : cases) {
        filter_->SetValue(5, c.scale);
        CodedViewHarness::Poll();
        EXPECT_EQ(Popup("ScaleID").GetValue(), c.item) << c.scale;
        EXPECT_EQ(KeyDisabled(), c.item == 2.0) << c.scale;
    }
    // Choosing a scale enables or disables the key at once, before any poll.
    Popup("ScaleID").UI_UserChoose(0);
    // The last case above left the key disabled, so this choice has to switch it on again.
    EXPECT_FALSE(KeyDisabled());
    Popup("ScaleID").UI_UserChoose(2);
    EXPECT_TRUE(KeyDisabled());
}

TEST_F(AutoPitchCorrectViewTest, KeysAndChannelsRoundTrip) {
    for (int k = 0; k < 12; ++k) {
        // Item 11 has no next item, so it moves off to item 0 instead.
        ASSERT_TRUE(Popup("KeyID").UI_UserChoose(k < 11 ? k + 1 : 0)); // move off first
        ASSERT_TRUE(Popup("KeyID").UI_UserChoose(k));
        // Clears the popup without touching the parameter, so the item seen after the poll can
        // only have been worked out from the stored value. For D that is 9.5 / 12 * 12 = 9.5, cut
        // to 9.
        Popup("KeyID").SetValue(-1.0);
        CodedViewHarness::Poll();
        EXPECT_EQ(Popup("KeyID").GetValue(), static_cast<double>(k)) << k;
    }
    // The top of the range would give 12, one past the last key, and is held at 11.
    filter_->SetValue(4, 1.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Popup("KeyID").GetValue(), 11.0);

    // With two channels the item is the stored value times 2, cut towards zero and held at 1 from
    // above. So 0.49 gives 0.98 and item 0, and -0.4 gives -0.8 and also item 0, but -0.6 gives
    // -1.2 and item -1, which selects nothing.
    const struct {
        float stored;
        double item;
    } channels[] = {{0.75f, 1.0}, {0.5f, 1.0},  {0.49f, 0.0}, {1.0f, 1.0},
                    {3.0f, 1.0},  {-0.4f, 0.0}, {-0.6f, -1.0}};
    for (const auto& c : channels) {
        filter_->SetValue(0, c.stored);
        CodedViewHarness::Poll();
        EXPECT_EQ(Popup("ChannelID").GetValue(), c.item) << c.stored;
    }
}

TEST_F(AutoPitchCorrectViewTest, CorrectionIsShownInCents) {
    // The text shows 1200 * log2(ratio): half the frequency is an octave down, -1200 cents, and
    // 1.0293022 is 2 to the power 50 / 1200. The meter takes the same number but stops at -100 and
    // 100.
    const struct {
        float ratio;
        const char* text;
        float meter;
    } cases[] = {{1.0f, "0.0 cents", 0.0f},
                 {0.5f, "-1200.0 cents", -100.0f},
                 {2.0f, "1200.0 cents", 100.0f},
                 {1.0293022f, "50.0 cents", 50.0f}};
    for (const auto& c : cases) {
        filter_->SetValue(8, c.ratio);
        CodedViewHarness::Poll();
        EXPECT_EQ(Correction(), c.text) << c.ratio;
        EXPECT_NEAR(Meter().GetValue(), c.meter, 1e-3) << c.ratio;
    }
}

TEST_F(AutoPitchCorrectViewTest, StructureControlsOnlyWhileSuspended) {
    EXPECT_TRUE(StructureDisabled());
    filter_->suspended_ = 1;
    CodedViewHarness::Poll();
    EXPECT_TRUE(StructureEnabled());
    // The scale is not a structure control and can be used in either state.
    EXPECT_FALSE(Popup("ScaleID").IsDisabled());
    filter_->suspended_ = 0;
    CodedViewHarness::Poll();
    EXPECT_TRUE(StructureDisabled());
    // Disabled controls take no user input.
    EXPECT_FALSE(Popup("ResolutionID").UI_UserChoose(0));
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());

    // A view opened on a suspended filter has the controls enabled from the start, with no poll
    // made by the test.
    Open(true);
    EXPECT_TRUE(StructureEnabled());
}

TEST_F(AutoPitchCorrectViewTest, SlidersHoldStillDuringAnEdit) {
    auto& attack = Slider("AttackID");
    // Kind 0 opens an edit on the attack slider. Until it ends, polls leave both sliders alone,
    // the untouched one included, while the calibration number still follows its parameter.
    attack.NotifyChangedInteractively(0);
    filter_->SetValue(6, 80.0f);
    filter_->SetValue(7, 20.0f);
    filter_->SetValue(3, 435.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Slider("SensitivityID").GetValue(), 50.0);
    EXPECT_EQ(attack.GetValue(), 50.0);
    EXPECT_EQ(Control<UI_HotTextNumber>("CalibrationID").GetValue(), 435.0);
    // Kind 3 ends the edit just as kind 2 does in the other tests, and the next poll moves the
    // sliders again.
    attack.NotifyChangedInteractively(3);
    filter_->SetValue(6, 81.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Slider("SensitivityID").GetValue(), 81.0);
}

TEST_F(AutoPitchCorrectViewTest, ChannelNamesComeFromTheInputLayout) {
    using kvomediatypes::AudioChannelDescription;
    Open(true, [](oxc::StandInFilter& f) {
        // Four channels by the bounds, three in the layout, one of them unlabelled.
        f.SetParameterInfo(0, new oxc::components::GenericParameterInfo(0.0f, 4.9f));
        f.SetInputBuses({kvoaudiofilterhost::AudioFilterBusDescription(
            {AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Left),
             AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Unknown),
             AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Right)})});
        // With four channels, 0.375 * 4 = 1.5 selects item 1.
        f.SetValue(0, 0.375f);
    });
    // The number of items comes from the bounds and the names from the layout. An unlabelled
    // channel shows its number counted from 1, and a channel beyond the layout gets an empty name.
    const std::vector<UTF16String> names = {u"Left", u"2", u"Right", u""};
    EXPECT_EQ(Popup("ChannelID").GetItems(), names);
    EXPECT_EQ(Popup("ChannelID").GetValue(), 1.0);
    ASSERT_TRUE(Popup("ChannelID").UI_UserChoose(3));
    // The last of four slots has its middle at 3.5 / 4 = 0.875.
    EXPECT_EQ(filter_->GetCalls(Kind::Write).back(), (FilterCall{Kind::Write, 0, 0.875f}));
}

TEST_F(AutoPitchCorrectViewTest, WithoutChannelBoundsThePopupStaysEmpty) {
    // Variant 0 has no parameter information, variant 1 has bounds but no input bus, and variant 2
    // has NaN as its upper bound.
    for (int variant = 0; variant < 3; ++variant) {
        Open(true, [variant](oxc::StandInFilter& f) {
            if (variant == 0) {
                f.SetParameterInfo(0, nullptr);
            } else if (variant == 2) {
                // A bound that counts no channels.
                f.SetParameterInfo(0, new oxc::components::GenericParameterInfo(0.0f, kNaN));
            } else {
                f.SetInputBuses({}); // bounds, but no input bus to name the channels
            }
        });
        auto& channel = Popup("ChannelID");
        if (variant != 1) {
            EXPECT_EQ(channel.GetItemCount(), 0u);
            EXPECT_EQ(channel.GetValue(), -1.0);
            // Even when an item is forced on the empty popup and announced, there is no channel
            // count to turn it into a stored value, so nothing is written.
            channel.SetValue(0.0);
            channel.NotifyChanged();
            EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
        } else {
            // The bounds alone still give two channels to choose from, only without names.
            const std::vector<UTF16String> empty = {u"", u""};
            EXPECT_EQ(channel.GetItems(), empty);
        }
    }
}

TEST_F(AutoPitchCorrectViewTest, StrayPopupValuesWriteNothing) {
    Open(true);
    for (const char* name : {"KeyID", "ChannelID", "ResolutionID"}) {
        // 12 is one past the last key and well past the channel and resolution lists. 1e30 and NaN
        // have no int value, so converting them without a check first would be undefined
        // behaviour.
        for (double stray : {-1.0, 12.0, 1e30, static_cast<double>(kNaN)}) {
            Popup(name).SetValue(stray);
            Popup(name).NotifyChanged();
        }
    }
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
}

TEST_F(AutoPitchCorrectViewTest, DegenerateValuesNeverCrash) {
    for (float v : {kNaN, -1.0f, 0.0f, 1e30f, -1e30f, std::numeric_limits<float>::infinity()}) {
        // All parameters get the same odd value at once, so a poll meets them in combination. The
        // loop expects nothing more than that Poll returns.
        for (int i = 0; i < 12; ++i) {
            filter_->SetValue(i, v);
        }
        CodedViewHarness::Poll();
    }
    // A ratio of 0 or less has no cents: the text says so and the meter sits at an end.
    filter_->SetValue(8, 0.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Correction(), "-inf cents");
    EXPECT_EQ(Meter().GetValue(), -100.0f);
    filter_->SetValue(8, kNaN);
    CodedViewHarness::Poll();
    EXPECT_EQ(Correction(), "NaN cents");
    // NaN is not equal to itself, so an EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Meter().GetValue()));
    // Parameters without information objects are neither shown nor written.
    for (int i : {3, 6, 7, 8}) {
        filter_->SetParameterInfo(i, nullptr);
    }
    filter_->SetValue(8, 1.5f);
    CodedViewHarness::Poll();
    // A ratio of 1.5 would read about 702 cents. The old text stays because parameter 8 has lost
    // its information object.
    EXPECT_EQ(Correction(), "NaN cents");
    filter_->ClearCalls();
    // Kinds 0 and 2 would open a gesture, write the value and close the gesture if the parameter
    // still had its information object.
    Slider("AttackID").NotifyChangedInteractively(0);
    Slider("AttackID").NotifyChangedInteractively(2);
    Control<UI_HotTextNumber>("CalibrationID").NotifyChangedInteractively(2);
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
    EXPECT_TRUE(filter_->GetCalls(Kind::Begin).empty());
}

// Note 0 is A, so C is note 3. The number wraps by 12 both ways: 13 becomes 1, A#, and -1 becomes
// 11, G#. An octave of -1 leaves the octave out, and the last argument picks flat names in place
// of sharps.
TEST(NoteNames, TwelveNamesWrapRoundWithOptionalOctave) {
    UTF16String text;
    EXPECT_EQ(oxcore::utility::GetNoteString(text, 0, -1, false), u"A");
    EXPECT_EQ(oxcore::utility::GetNoteString(text, 3, -1, false), u"C");
    EXPECT_EQ(oxcore::utility::GetNoteString(text, 13, -1, false), u"A#");
    EXPECT_EQ(oxcore::utility::GetNoteString(text, -1, -1, false), u"G#");
    EXPECT_EQ(oxcore::utility::GetNoteString(text, 1, -1, true), u"Bb");
    EXPECT_EQ(oxcore::utility::GetNoteString(text, 3, 4, false), u"C4");
    // The lowest int lies 4 above a multiple of 12: note 4.
    EXPECT_EQ(oxcore::utility::GetNoteString(text, std::numeric_limits<int>::min(), -1, false),
              u"C#");
    // The name is also left in the string passed in, not just returned.
    EXPECT_EQ(text, u"C#");
}

} // namespace
