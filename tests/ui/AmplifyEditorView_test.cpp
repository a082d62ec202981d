/*
 * Tests the view that edits one gain per channel: the sliders it builds, their labels and layout,
 * and the writes and gestures that user input causes. Parameter 0 holds the channel count divided
 * by 32, parameter 1 the link switch, and the parameters from 2 on the gains, stored so that dB =
 * value * 144 - 96. The fixture fills the filter and then creates the view. Tests then either act
 * as the user and read the filter's call log, or change the filter, call Poll and read the
 * controls.
 */
#include "ui/AmplifyEditorView.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvomediatypes/AudioChannelDescription.hpp"
#include "kvoui/ui/UI_DrawnTexts.hpp"
#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

// The two raw pointers lead into the tree of the view opened last. Open renews both, so a
// reference got from Slider belongs to the earlier view once Open runs again.
class AmplifyEditorViewTest : public CodedViewTest {
protected:
    /// Opens the view over a filter of `channels` channels, the first two at `gain` (stored).
    void Open(float channels = 2, float gain = 96.0f / 144.0f) {
        filter_ = CodedViewHarness::MakeFilter("Amplify");
        // Dividing by a power of two loses no digits, so 1.99 channels stay below 2 in the case
        // that expects a single slider.
        filter_->SetValue(0, channels / 32.0f);
        // Index 2 is the first gain. The loop runs to the last parameter whatever the channel
        // count, so the default of 96/144 puts each slider at 0 dB.
        for (int i = 2; i < filter_->GetParameterCount(); ++i) {
            filter_->SetValue(i, gain);
        }
        // The parameters must be set before this call, because the sliders are built from them,
        // and the lookups below need the finished tree.
        OpenView(oxcui::ui::CreateAmplifyEditorView);
        container_ = &Control<kvoui::ui::UI_SubView>("GainControlsContainer");
        link_ = &Control<kvoui::controls::UI_Checkbox>("LinkChannels");
    }

    // The container's children are the sliders in channel order. A child of another class makes
    // the reference cast throw std::bad_cast, which fails the test at once.
    uit::controls::UI_EditNumber& Slider(std::size_t channel) {
        return dynamic_cast<uit::controls::UI_EditNumber&>(*container_->ChildAt(channel));
    }

    kvoui::ui::UI_SubView* container_ = nullptr;
    kvoui::controls::UI_Checkbox* link_ = nullptr;
};

TEST_F(AmplifyEditorViewTest, OneSliderPerChannelFromParameterZero) {
    // The channel count is cut to a whole number and kept in range: 1.99 gives 1, -3 gives none
    // and 1e9 stops at 38.
    const struct {
        float channels;
        std::size_t sliders;
    } cases[] = {{2, 2}, {1.99f, 1}, {0, 0}, {6, 6}, {-3, 0}, {1e9f, 38}};
    for (const auto& c : cases) {
        Open(c.channels);
        EXPECT_EQ(container_->ChildCount(), c.sliders) << c.channels;
    }
}

TEST_F(AmplifyEditorViewTest, SlidersShowTheGainInDecibelsAndTheChannelName) {
    Open(2, 0.5f);
    // 0.5 * 144 - 96 = -24.
    EXPECT_DOUBLE_EQ(Slider(0).GetValue(), -24.0);
    EXPECT_DOUBLE_EQ(Slider(1).GetValue(), -24.0);
    EXPECT_EQ(Slider(0).GetMinValue(), -96.0);
    EXPECT_EQ(Slider(0).GetMaxValue(), 48.0);
    EXPECT_EQ(Slider(0).GetUnitLabel(), u"dB");
    EXPECT_EQ(Slider(0).GetLabel(), u"Left");
    EXPECT_EQ(Slider(1).GetLabel(), u"Right");
    // Names count from 1 and child indexes from 0, so the child at index 1 is found as Gain2.
    EXPECT_EQ(&Slider(1), &CodedViewHarness::Find<uit::controls::UI_EditNumber>(*view_, "Gain2"));
}

TEST_F(AmplifyEditorViewTest, EachSliderShowsItsChannelNameAboveItsTrack) {
    Open(2);
    const auto texts = kvoui::ui::UI_CollectDrawnTexts(*view_, harness_.GetSupplier());
    for (std::size_t c = 0; c < 2; ++c) {
        const auto& slider = Slider(c);
        // The node is compared as well as the text, so the same word drawn by another control does
        // not count as this slider's label.
        const auto name = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
            return t.node == &slider && t.text == slider.GetLabel();
        });
        ASSERT_NE(name, texts.end()) << "channel " << c;
        // The slider rect is relative to its control, so the control's global top is added to it.
        const float trackTop = slider.UI_GetGlobalRectF().top + slider.GetSliderRect().top;
        EXPECT_LE(name->box.Bottom(), trackTop) << "channel " << c;
    }
    // The names take no room beside the tracks: the sliders line up whatever their names.
    EXPECT_EQ(Slider(0).GetSliderRect(), Slider(1).GetSliderRect());
}

TEST_F(AmplifyEditorViewTest, UnlabelledChannelsAreNumberedAndMissingOnesEmpty) {
    // Open makes the filter and the view in one go, which leaves no moment to set the input
    // layout, so this test builds both itself.
    filter_ = CodedViewHarness::MakeFilter("Amplify");
    filter_->SetValue(0, 3.0f / 32.0f);
    using kvomediatypes::AudioChannelDescription;
    filter_->SetInputBuses({kvoaudiofilterhost::AudioFilterBusDescription(
        {AudioChannelDescription(), AudioChannelDescription()})});
    view_ = oxcui::ui::CreateAmplifyEditorView(filter_);
    container_ = &CodedViewHarness::Find<kvoui::ui::UI_SubView>(*view_, "GainControlsContainer");
    EXPECT_EQ(Slider(0).GetLabel(), u"1");
    EXPECT_EQ(Slider(1).GetLabel(), u"2");
    EXPECT_EQ(Slider(2).GetLabel(), u""); // beyond the layout
}

TEST_F(AmplifyEditorViewTest, ViewGrowsToFitTheSliders) {
    Open(2);
    const auto& first = Slider(0).UI_GetLocalRectF();
    const auto& second = Slider(1).UI_GetLocalRectF();
    EXPECT_EQ(first.left, 6.0f);
    EXPECT_EQ(first.top, 6.0f);
    EXPECT_EQ(second.top, 45.0f);
    EXPECT_EQ(first.width, std::ceil(first.width));
    EXPECT_GE(first.height, 24.0f);
    const auto view = view_->UI_GetLocalRectF();
    // 84 is the first top plus two steps of 39 (6 + 39 + 39). The view grows from 87 by 84 -
    // 34.539062 = 49.460938 to 136.460938, which is rounded up to 137.
    EXPECT_EQ(view.height, std::ceil(87.0f + (84.0f - 34.539062f)));
    EXPECT_EQ(view.width, std::ceil(262.0f + (first.width + 12.0f - 252.0f)));
}

// Each user action on a slider and the parameter writes and gestures it causes, in order.
TEST_F(AmplifyEditorViewTest, SliderChangesWriteTheirGainParameters) {
    const struct {
        const char* name;
        bool linked;
        double target;
        bool drag;
        std::vector<FilterCall> calls;
    } cases[] = {
        {"typed, unlinked",
         false,
         48.0,
         false,
         // kind 0 arrives before the value changes: it writes the old value (0 dB)
         {{Kind::Begin, 2, 0},
          {Kind::Write, 2, 96.0f / 144.0f},
          {Kind::Write, 2, 1.0f},
          {Kind::End, 2, 0}}},
        {"typed, linked",
         true,
         -96.0,
         false,
         {{Kind::Begin, 2, 0},
          {Kind::Write, 2, 96.0f / 144.0f},
          {Kind::Begin, 3, 0},
          {Kind::Write, 3, 96.0f / 144.0f},
          {Kind::Write, 2, 0.0f},
          {Kind::Write, 3, 0.0f},
          {Kind::End, 2, 0},
          {Kind::End, 3, 0}}},
        {"dragged, unlinked",
         false,
         -24.0,
         true,
         {{Kind::Begin, 2, 0},
          {Kind::Write, 2, 96.0f / 144.0f},
          {Kind::Write, 2, 0.5f},
          {Kind::End, 2, 0}}},
    };
    for (const auto& c : cases) {
        Open(2);
        // Set directly on the filter, which leaves no entry in the call log: the expected lists
        // hold no write of parameter 1.
        filter_->SetValue(1, c.linked ? 1.0f : 0.0f);
        if (c.drag) {
            ASSERT_TRUE(Slider(0).UI_UserDrag(c.target, 2)) << c.name;
        } else {
            ASSERT_TRUE(Slider(0).UI_UserType(c.target)) << c.name;
        }
        std::vector<FilterCall> calls = filter_->GetCalls();
        if (c.drag) {
            // the drag's middle step writes the value half way
            ASSERT_EQ(calls.size(), 5u) << c.name;
            // A drag from 0 to -24 dB in two steps passes -12 dB, stored as 84 / 144. Once
            // checked, this entry is erased so that typed and dragged cases share one form of
            // expected list.
            EXPECT_EQ(calls[2],
                      (FilterCall{Kind::Write, 2, static_cast<float>((-12.0 + 96) / 144)}));
            calls.erase(calls.begin() + 2);
        }
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_DOUBLE_EQ(Slider(1).GetValue(), c.linked ? c.target : 0.0) << c.name;
    }
}

TEST_F(AmplifyEditorViewTest, PolledGainsMoveTheSlidersButNotDuringADrag) {
    Open(2);
    filter_->SetValue(3, 1.0f);
    CodedViewHarness::Poll();
    EXPECT_DOUBLE_EQ(Slider(1).GetValue(), 48.0);

    // Start a drag by hand: kind 0 sets the editing flag until kind 2.
    Slider(0).NotifyChangedInteractively(0);
    filter_->SetValue(3, 0.0f);
    CodedViewHarness::Poll();
    // The edit is on the first slider, yet the second holds still too: without the flag, the
    // stored 0 would have moved it to -96 dB.
    EXPECT_DOUBLE_EQ(Slider(1).GetValue(), 48.0);
    Slider(0).NotifyChangedInteractively(2);
    filter_->SetValue(3, 0.25f);
    CodedViewHarness::Poll();
    EXPECT_DOUBLE_EQ(Slider(1).GetValue(), -60.0);
}

TEST_F(AmplifyEditorViewTest, LinkCheckBoxFollowsAndWritesParameterOne) {
    Open(2);
    EXPECT_EQ(link_->GetValue(), 0.0);
    // The box is ticked from 0.5 upwards. NaN counts as unticked.
    const struct {
        float value;
        double shown;
    } polled[] = {{0.5f, 1}, {0.49f, 0}, {1.0f, 1}, {std::nanf(""), 0}};
    for (const auto& p : polled) {
        filter_->SetValue(1, p.value);
        CodedViewHarness::Poll();
        EXPECT_EQ(link_->GetValue(), p.shown) << p.value;
    }
    // The last polled value left the box unticked, so the first click writes 1 and the second 0.
    filter_->ClearCalls();
    ASSERT_TRUE(link_->UI_UserClick());
    ASSERT_TRUE(link_->UI_UserClick());
    EXPECT_EQ(filter_->GetCalls(Kind::Write),
              (std::vector<FilterCall>{{Kind::Write, 1, 1.0f}, {Kind::Write, 1, 0.0f}}));
}

TEST(AmplifyEditorViewNoModule, WithoutADrawingSupplierNoSlidersAreMade) {
    // The module is initialised without a supplier: the view keeps the archive's frame.
    oxcui::module::Initialize(nullptr);
    {
        // The inner scope releases the view and the filter before the module is terminated.
        auto filter = CodedViewHarness::MakeFilter("Amplify");
        auto view = oxcui::ui::CreateAmplifyEditorView(filter);
        auto& container =
            CodedViewHarness::Find<kvoui::ui::UI_SubView>(*view, "GainControlsContainer");
        EXPECT_EQ(container.ChildCount(), 0u);
        EXPECT_EQ(view->UI_GetLocalRectF().height, 87.0f);
    }
    oxcui::module::Terminate();
}

} // namespace
