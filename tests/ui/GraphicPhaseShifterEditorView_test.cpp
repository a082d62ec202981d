/*
 * Tests an editor view as a user and a host would drive it: controls are found by name and
 * operated, and the filter's recorded calls or the controls' states are compared with what is
 * expected. Open builds a filter and then a view on it, so each table case starts from default
 * parameters. Changes made directly on the filter reach the controls only at the next Poll. The
 * suspended state decides whether the FFT size and channel popups accept a choice.
 */
#include "ui/GraphicPhaseShifterEditorView.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvomediatypes/AudioChannelDescription.hpp"
#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"
#include "ui/GraphicPhaseShifterGraph.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using kvomediatypes::AudioChannelDescription;
using testsupport::CallsAre;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

constexpr float kNyquist = 22050.0f;

class GraphicPhaseShifterEditorViewTest : public CodedViewTest {
public:
    void SetUp() override { Open(); }

    // Replaces the filter and the view, so references to controls taken earlier must not be used
    // afterwards. The filter is fully configured before OpenView, because tests read the popups
    // straight after opening, without a poll. With anyBus false the bus list is empty and the
    // channels only supply the count.
    void Open(bool suspended = false,
              std::vector<AudioChannelDescription> channels =
                  {AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Left),
                   AudioChannelDescription(kvomediatypes::kAudioChannelLabel_Right)},
              bool anyBus = true) {
        filter_ = CodedViewHarness::MakeFilter("GraphicPhaseShifter");
        if (anyBus) {
            filter_->SetInputBuses({kvoaudiofilterhost::AudioFilterBusDescription(channels)});
        } else {
            filter_->SetInputBuses({});
        }
        filter_->SetNumberOfInputChannels(static_cast<int>(channels.size()));
        filter_->suspended_ = suspended ? 1 : 0;
        OpenView(oxcui::ui::CreateGraphicPhaseShifterEditorView);
    }

    kvoui::controls::UI_RadioButton& Radio(const char* name) {
        return Control<kvoui::controls::UI_RadioButton>(name);
    }
    kvoui::controls::UI_Popup& Popup(const char* name) {
        return Control<kvoui::controls::UI_Popup>(name);
    }
    oxcui::ui::GraphicPhaseShifterGraph& Graph() {
        return Control<oxcui::ui::GraphicPhaseShifterGraph>("GraphicPhaseShifterGraph");
    }
    // Item texts are UTF-16; converting them to UTF-8 lets the tests compare against plain string
    // literals.
    std::vector<std::string> Items(const char* popup) {
        std::vector<std::string> out;
        for (const auto& item : Popup(popup).GetItems()) {
            out.push_back(kvocore::utility::UTF16to8(item));
        }
        return out;
    }
};

TEST_F(GraphicPhaseShifterEditorViewTest, ConnectsControlsFromTheParameters) {
    EXPECT_EQ(view_->UI_GetLocalRectF().width, 536.33203f);
    EXPECT_EQ(view_->UI_GetLocalRectF().height, 425.94141f);
    EXPECT_EQ(Items("FFTSize"), (std::vector<std::string>{"512", "1024", "2048", "4096", "8192",
                                                          "16384", "32768", "65536"}));
    // A popup's value is the zero-based index of the chosen item, not the number it shows.
    EXPECT_EQ(Popup("FFTSize").GetValue(), 2.0); // 2048
    EXPECT_EQ(Items("Channel"), (std::vector<std::string>{"Both", "Left", "Right"}));
    EXPECT_EQ(Popup("Channel").GetValue(), 0.0);
    EXPECT_EQ(Radio("Logarithmic").GetValue(), 1.0);
    EXPECT_EQ(Radio("Linear").GetValue(), 0.0);
    EXPECT_EQ(Radio("Range180").GetValue(), 1.0);
    EXPECT_EQ(Radio("Range360").GetValue(), 0.0);
    EXPECT_FALSE(Control<kvoui::controls::UI_Checkbox>("SplineCurves").IsChecked());
    // Not suspended: the structure controls are disabled.
    EXPECT_TRUE(Popup("FFTSize").IsDisabled());
    EXPECT_TRUE(Popup("Channel").IsDisabled());
    // The reset button's picture comes from the module's image provider.
    const auto image = Control<kvoui::controls::UI_PictureButton>("ResetButton").RequestImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 16);
    // The graph shows the default flat curve.
    const auto points = Graph().GetCurvePoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].coordinates.first, 20.0, 1e-3);
    EXPECT_NEAR(points[1].coordinates.first, kNyquist, 1e-1);
    // The phase is in degrees here, with 0 in the middle of the range, whereas the parameter
    // stores it from 0 to 1.
    EXPECT_NEAR(points[1].coordinates.second, 0.0, 1e-9);
}

TEST_F(GraphicPhaseShifterEditorViewTest, ChannelPopupNamesTheInputChannels) {
    using kvomediatypes::kAudioChannelLabel_Left;
    using kvomediatypes::kAudioChannelLabel_Right;
    // The expected items follow the channel count: one channel gives an empty list, two start with
    // "Both" and three with "All". A channel without a label is shown by its position counted from
    // 1, so the third becomes "3".
    const struct {
        const char* name;
        std::vector<AudioChannelDescription> channels;
        bool anyBus;
        std::vector<std::string> items;
    } cases[] = {
        {"mono", {AudioChannelDescription(kAudioChannelLabel_Left)}, true, {}},
        {"stereo",
         {AudioChannelDescription(kAudioChannelLabel_Left),
          AudioChannelDescription(kAudioChannelLabel_Right)},
         true,
         {"Both", "Left", "Right"}},
        {"three, one unlabelled",
         {AudioChannelDescription(kAudioChannelLabel_Left),
          AudioChannelDescription(kAudioChannelLabel_Right), AudioChannelDescription()},
         true,
         {"All", "Left", "Right", "3"}},
        // A filter without any input bus has no channels (and must not be read past its buses).
        {"no input bus", {}, false, {}},
    };
    // The view is reopened for each case because the buses have to be in place when it is created.
    for (const auto& c : cases) {
        Open(false, c.channels, c.anyBus);
        EXPECT_EQ(Items("Channel"), c.items) << c.name;
        EXPECT_TRUE(Popup("Channel").IsDisabled()) << c.name;
    }
    // A mono input's empty popup is enabled again by the suspended rule, like the FFT size.
    Open(false, {AudioChannelDescription(kAudioChannelLabel_Left)});
    filter_->suspended_ = 1;
    // The same view is kept here: the poll alone must notice that the filter is now suspended.
    CodedViewHarness::Poll();
    EXPECT_FALSE(Popup("Channel").IsDisabled());
    EXPECT_EQ(Popup("Channel").GetItemCount(), 0u);
}

// Each user action and the writes it causes.
TEST_F(GraphicPhaseShifterEditorViewTest, ControlChangesWriteTheirParameters) {
    using T = GraphicPhaseShifterEditorViewTest;
    // The left end of the full frequency axis as a fraction of Nyquist, 20 / 22050 = 0.000907.
    // Cases that re-make the rulers report it in parameter 6, followed by 1 for the right end in
    // parameter 7.
    const float start = 20.0f / kNyquist;
    const struct {
        const char* name;
        // Each action receives the fixture and looks its control up when it runs, since the view
        // it acts on is created after this table.
        std::function<bool(T&)> act;
        // The expected calls in order, with the kind of setter, the index and the value. FFT sizes
        // map 32 to 65536 onto 0 to 1, so 512 is 480 / 65504 = 0.00733, and a channel item is
        // divided by 33. Choosing the scale or range already in force writes its parameter alone,
        // with no new visible range.
        std::vector<FilterCall> calls;
    } cases[] = {
        // The scale is display state: written with the second setter; the graph re-makes its
        // rulers and reports its visible range.
        {"linear",
         [](T& t) { return t.Radio("Linear").UI_UserClick(); },
         {{Kind::Sync, 5, 1.0f}, {Kind::Sync, 6, start}, {Kind::Sync, 7, 1.0f}}},
        {"logarithmic again",
         [](T& t) { return t.Radio("Logarithmic").UI_UserClick(); },
         {{Kind::Sync, 5, 0.0f}}},
        {"splines on",
         [](T& t) {
             return t.Control<kvoui::controls::UI_Checkbox>("SplineCurves").UI_UserClick();
         },
         {{Kind::Write, 0, 1.0f}}},
        {"FFT size 512",
         [](T& t) { return t.Popup("FFTSize").UI_UserChoose(0); },
         {{Kind::Write, 1, (512.0f - 32.0f) / 65504.0f}}},
        {"FFT size 65536",
         [](T& t) { return t.Popup("FFTSize").UI_UserChoose(7); },
         {{Kind::Write, 1, 1.0f}}},
        {"right channel",
         [](T& t) { return t.Popup("Channel").UI_UserChoose(2); },
         {{Kind::Write, 3, 2.0f / 33.0f}}},
        {"range 360",
         [](T& t) { return t.Radio("Range360").UI_UserClick(); },
         {{Kind::Write, 4, 1.0f}, {Kind::Sync, 6, start}, {Kind::Sync, 7, 1.0f}}},
        {"range 180 again",
         [](T& t) { return t.Radio("Range180").UI_UserClick(); },
         {{Kind::Write, 4, 0.0f}}},
        {"reset",
         [](T& t) {
             // Reset writes two points, at frequencies 0 and 1, both with phase 0.5, which is 0
             // degrees. Parameter 2 is raised to 1 before the count and the points and lowered to
             // 0 after them.
             return t.Control<kvoui::controls::UI_PictureButton>("ResetButton").UI_UserClick();
         },
         {{Kind::Sync, 2, 1.0f},
          {Kind::Sync, 10, 2.0f / 128.0f},
          {Kind::Write, 11, 0.0f},
          {Kind::Write, 12, 0.5f},
          {Kind::Write, 13, 1.0f},
          {Kind::Write, 14, 0.5f},
          {Kind::Sync, 2, 0.0f}}},
    };
    for (const auto& c : cases) {
        // Opened suspended, because the FFT size and channel popups refuse a choice otherwise.
        Open(true);
        ASSERT_TRUE(c.act(*this)) << c.name;
        EXPECT_TRUE(CallsAre(filter_->GetCalls(), c.calls)) << c.name;
    }
}

TEST_F(GraphicPhaseShifterEditorViewTest, ParametersChangedElsewhereAreFollowedOnTheNextPoll) {
    filter_->SetValue(5, 1.0f);
    // Values between 0 and 1 are used for these two switches on purpose: 0.5 and 0.7 both have to
    // count as on.
    filter_->SetValue(0, 0.5f);
    filter_->SetValue(4, 0.7f);
    filter_->SetValue(1, (16384.0f - 32.0f) / 65504.0f);
    filter_->SetValue(3, 2.0f / 33.0f - 1e-6f); // a little below 2/33: truncation gives item 1
    CodedViewHarness::Poll();
    EXPECT_EQ(Radio("Linear").GetValue(), 1.0);
    EXPECT_EQ(Radio("Logarithmic").GetValue(), 0.0);
    EXPECT_TRUE(Control<kvoui::controls::UI_Checkbox>("SplineCurves").IsChecked());
    EXPECT_EQ(Radio("Range360").GetValue(), 1.0);
    EXPECT_EQ(Radio("Range180").GetValue(), 0.0);
    EXPECT_EQ(Popup("FFTSize").GetValue(), 5.0);
    // The stored value times 33 is about 1.99997, which truncates to 1, the item "Left".
    EXPECT_EQ(Popup("Channel").GetValue(), 1.0);
    // The graph follows in the same poll.
    EXPECT_FALSE(Graph().IsLogarithmic());
    EXPECT_TRUE(Graph().IsRange360());
    EXPECT_TRUE(Graph().IsSplines());

    // An FFT size of 0 stands for 32, which is not among the items: the text is shown alone.
    filter_->SetValue(1, 0.0f);
    CodedViewHarness::Poll();
    // An index of -1 means that no item is selected.
    EXPECT_EQ(Popup("FFTSize").GetValue(), -1.0);
    EXPECT_EQ(Popup("FFTSize").GetShownText(), u"32");
    // Values no popup can show never break the conversions.
    for (float bad : {std::nanf(""), 1e30f, -1e30f, INFINITY}) {
        filter_->SetValue(1, bad);
        filter_->SetValue(3, bad);
        CodedViewHarness::Poll();
    }
}

TEST_F(GraphicPhaseShifterEditorViewTest, StructureControlsOnlyWhileSuspended) {
    // Both references stay usable throughout, as this test never reopens the view.
    auto& fftSize = Popup("FFTSize");
    auto& channel = Popup("Channel");
    EXPECT_FALSE(fftSize.UI_UserChoose(0)); // disabled: the choice is refused
    filter_->suspended_ = 1;
    CodedViewHarness::Poll();
    EXPECT_FALSE(fftSize.IsDisabled());
    EXPECT_FALSE(channel.IsDisabled());
    // Focus on the FFT-size popup is given up when the filter resumes.
    auto* editor = static_cast<kvoaudiofilterhostui::AudioFilterEditorViewBase*>(view_.get());
    bool focused = false;
    // Moves the focus on one step at a time until it lands on the popup. The limit of 64 steps
    // ends the loop if it never does, and the assertion after it then stops the test.
    for (int i = 0; i < 64 && !focused; ++i) {
        editor->DispatchKeyboardFocus(true);
        focused = editor->GetFocusNode() == &fftSize;
    }
    ASSERT_TRUE(focused);
    filter_->suspended_ = 0;
    CodedViewHarness::Poll();
    EXPECT_TRUE(fftSize.IsDisabled());
    EXPECT_TRUE(channel.IsDisabled());
    // The focus is dropped altogether, not handed on to another control.
    EXPECT_EQ(editor->GetFocusNode(), nullptr);
}

} // namespace
