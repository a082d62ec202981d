#include "ui/FFTFilterEditorView.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"
#include "ui/FFTFilterGraph.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using testsupport::CallsAre;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

// Frequencies are stored as a fraction of this: 20 Hz is written as 20 / 22050.
constexpr float kNyquist = 22050.0f;

// Holds the filter and view under test, with lookups that fetch a control from the current view on
// each call. Don't keep a returned reference across Open(bool), which replaces the view.
class FFTFilterEditorViewTest : public CodedViewTest {
public:
    void SetUp() override { Open(false); }

    // Replaces both filter and view, so the recorded calls start afresh. Not to be confused with
    // Open() without an argument, which opens the advanced section of the current view.
    // sizeSignals_ is not reset here.
    void Open(bool suspended) {
        filter_ = CodedViewHarness::MakeFilter("FFTFilter");
        filter_->suspended_ = suspended ? 1 : 0;
        OpenView(oxcui::ui::CreateFFTFilterEditorView, [this] {
            view_->GetContentSizeChangedSignal().connect([this] { ++sizeSignals_; });
        });
    }

    kvoui::controls::UI_Popup& Popup(const char* name) {
        return Control<kvoui::controls::UI_Popup>(name);
    }
    kvoui::controls::UI_DisclosureTriangleButton& Advanced() {
        return Control<kvoui::controls::UI_DisclosureTriangleButton>("Advanced");
    }
    // The section behind the disclosure triangle; it accounts for 40 pixels of the view's height.
    kvoui::ui::UI_SubView& Section() { return Control<kvoui::ui::UI_SubView>("AdvancedSection"); }
    /// Opens the advanced section (its popups take no input while hidden); writes nothing.
    bool Open() { return Advanced().UI_UserToggle() && Section().UI_IsShown(); }
    oxcui::ui::FFTFilterGraph& Graph() {
        return Control<oxcui::ui::FFTFilterGraph>("FFTFilterGraph");
    }

    // Counts size signals after opening. The signal that Init sends is not included: the first
    // toggle is expected to bring this to 1.
    int sizeSignals_ = 0;
};

TEST_F(FFTFilterEditorViewTest, OpensWithTheAdvancedSectionClosed) {
    // The archive's 378 pixels less the 40 of the hidden section.
    EXPECT_EQ(view_->UI_GetLocalRectF().width, 530.0f);
    EXPECT_EQ(view_->UI_GetLocalRectF().height, 338.0f);
    EXPECT_FALSE(Section().UI_IsShown());
    EXPECT_EQ(Advanced().GetValue(), 0.0);
    // The sizes double from item to item, so item i is 32 * 2^i: item 7 is 4096 and item 10 is
    // 32768.
    ASSERT_EQ(Popup("FFTSize").GetItemCount(), 11u);
    EXPECT_EQ(Popup("FFTSize").GetItemText(0), u"32");
    EXPECT_EQ(Popup("FFTSize").GetItemText(10), u"32768");
    EXPECT_EQ(Popup("FFTSize").GetValue(), 7.0); // 4096
    ASSERT_EQ(Popup("WindowType").GetItemCount(), 8u);
    EXPECT_EQ(Popup("WindowType").GetItemText(7), u"Kaiser (180 dB)");
    EXPECT_EQ(Popup("WindowType").GetValue(), 1.0);    // Hann
    EXPECT_EQ(Popup("LinearLogMode").GetValue(), 1.0); // logarithmic
    EXPECT_FALSE(Control<kvoui::controls::UI_Checkbox>("SplineCurves").IsChecked());
    // Disabled because the fixture's filter is not suspended, not because the section is closed.
    EXPECT_TRUE(Popup("FFTSize").IsDisabled());
    EXPECT_TRUE(Popup("WindowType").IsDisabled());
    ASSERT_TRUE(Control<kvoui::controls::UI_PictureButton>("ResetButton").RequestImage());
}

// Builds the view by hand, because the handler has to be connected before Init runs to see its
// signal.
TEST_F(FFTFilterEditorViewTest, InitClosesTheSectionAndSignalsOnce) {
    boost::intrusive_ptr<oxcui::ui::FFTFilterEditorView> view(
        new oxcui::ui::FFTFilterEditorView(filter_));
    int signals = 0;
    float heightSeen = 0.0f;
    view->GetContentSizeChangedSignal().connect([&] {
        ++signals;
        // Read inside the handler to show that the view already has its new height when the signal
        // is sent; a host may resize its window from there.
        heightSeen = view->UI_GetLocalRectF().height;
    });
    view->Init();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(heightSeen, 338.0f);
}

TEST_F(FFTFilterEditorViewTest, AdvancedSectionGrowsAndShrinksTheView) {
    auto& advanced = Advanced();
    ASSERT_TRUE(advanced.UI_UserToggle()); // kinds 0, 1 (acts), then 2
    EXPECT_TRUE(Section().UI_IsShown());
    EXPECT_EQ(view_->UI_GetLocalRectF().height, 378.0f);
    EXPECT_EQ(sizeSignals_, 1);
    // Kinds 0 and 2 do nothing, even when the triangle's state differs from the section's.
    advanced.SetValue(0.0);
    advanced.NotifyChangedInteractively(0);
    advanced.NotifyChangedInteractively(2);
    EXPECT_TRUE(Section().UI_IsShown());
    EXPECT_EQ(sizeSignals_, 1);
    // Repeated kinds 1 and 3 in one gesture toggle the section once.
    advanced.NotifyChangedInteractively(1);
    advanced.NotifyChangedInteractively(3);
    advanced.NotifyChangedInteractively(1);
    EXPECT_FALSE(Section().UI_IsShown());
    EXPECT_EQ(view_->UI_GetLocalRectF().height, 338.0f);
    EXPECT_EQ(sizeSignals_, 2);
    // Opening or closing the section is display state only and must not reach the filter.
    EXPECT_TRUE(filter_->GetCalls().empty());
}

// Each user action and the writes it causes.
TEST_F(FFTFilterEditorViewTest, ControlChangesWriteTheirParameters) {
    using T = FFTFilterEditorViewTest;
    // Closes the list of every case below. Its 4096 stays the same when the FFT size is set to 32
    // or 32768, so it does not follow that popup.
    const FilterCall curve{Kind::Curve, 0, 4096.0f};
    const struct {
        const char* name;
        // Takes the fixture as an argument and looks its controls up when called, so each action
        // works on the view opened just before it.
        std::function<bool(T&)> act;
        std::vector<FilterCall> calls;
    } cases[] = {
        // The scale is display state: written with the second setter.
        {"linear",
         [](T& t) { return t.Popup("LinearLogMode").UI_UserChoose(0); },
         {{Kind::Sync, 4, 1.0f}, curve}},
        {"splines on",
         [](T& t) {
             return t.Control<kvoui::controls::UI_Checkbox>("SplineCurves").UI_UserClick();
         },
         {{Kind::Write, 0, 1.0f}, curve}},
        {"FFT size 32",
         [](T& t) { return t.Open() && t.Popup("FFTSize").UI_UserChoose(0); },
         {{Kind::Write, 1, 0.0f}, curve}},
        // Sizes above 24000 store values above 1.
        {"FFT size 32768",
         [](T& t) { return t.Open() && t.Popup("FFTSize").UI_UserChoose(10); },
         {{Kind::Write, 1, (32768.0f - 32.0f) / 23968.0f}, curve}},
        {"triangular window",
         [](T& t) { return t.Open() && t.Popup("WindowType").UI_UserChoose(0); },
         {{Kind::Write, 2, 0.0f}, curve}},
        {"Kaiser 180 window",
         [](T& t) { return t.Open() && t.Popup("WindowType").UI_UserChoose(7); },
         {{Kind::Write, 2, 0.875f}, curve}},
        {"reset",
         [](T& t) {
             // The order matters to this check: parameter 3 goes to 1 before the points are
             // written and back to 0 after them, and the curve call comes last. The new curve has
             // two points, stored as pairs from parameter 10 on: 20 Hz and the Nyquist frequency,
             // both at 0.75.
             return t.Control<kvoui::controls::UI_PictureButton>("ResetButton").UI_UserClick();
         },
         {{Kind::Sync, 3, 1.0f},
          {Kind::Sync, 9, 2.0f / 128.0f},
          {Kind::Write, 10, 20.0f / kNyquist},
          {Kind::Write, 11, 0.75f},
          {Kind::Write, 12, 1.0f},
          {Kind::Write, 13, 0.75f},
          {Kind::Sync, 3, 0.0f},
          curve}},
    };
    for (const auto& c : cases) {
        // Suspended, since the FFT size and window popups refuse input otherwise. The fresh filter
        // keeps calls of one case out of the next.
        Open(true);
        ASSERT_TRUE(c.act(*this)) << c.name;
        EXPECT_TRUE(CallsAre(filter_->GetCalls(), c.calls)) << c.name;
    }
}

TEST_F(FFTFilterEditorViewTest, ParametersChangedElsewhereAreFollowedOnTheNextPoll) {
    // The item is the stored value times 8, rounded down: 0.99 gives 7.92, so item 7, and 0.124
    // gives 0.992, so item 0. Anything outside 0 to 7, such as 1.0, a negative value or NaN, falls
    // back to item 0.
    const struct {
        float stored;
        double item;
    } windows[] = {{0.875f, 7}, {0.99f, 7}, {1.0f, 0},         {0.124f, 0},
                   {0.125f, 1}, {-0.5f, 0}, {std::nanf(""), 0}};
    for (const auto& w : windows) {
        filter_->SetValue(2, w.stored);
        CodedViewHarness::Poll();
        EXPECT_EQ(Popup("WindowType").GetValue(), w.item) << w.stored;
    }
    // 32768 written as (32768 - 32) / 23968 reads back as 32768.
    filter_->SetValue(1, (32768.0f - 32.0f) / 23968.0f);
    // Half way already counts as linear, which is item 0 of the popup, although a click on that
    // item writes 1.
    filter_->SetValue(4, 0.5f);
    filter_->SetValue(0, 1.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Popup("FFTSize").GetValue(), 10.0);
    EXPECT_EQ(Popup("LinearLogMode").GetValue(), 0.0);
    EXPECT_TRUE(Control<kvoui::controls::UI_Checkbox>("SplineCurves").IsChecked());
    // The scale must reach the graph as well as the popup.
    EXPECT_FALSE(Graph().IsLogarithmic());
    // A size that is not an item is shown as text; values beyond any size do not break it.
    filter_->SetValue(1, 1.5f);
    // 1.5 * 23968 + 32 = 35984, which is none of the popup's sizes, so no item is selected.
    CodedViewHarness::Poll();
    EXPECT_EQ(Popup("FFTSize").GetValue(), -1.0);
    EXPECT_EQ(Popup("FFTSize").GetShownText(), u"35984");
    // Nothing is compared here; polling just has to get through a NaN and values far too large for
    // an integer size.
    for (float bad : {std::nanf(""), 1e30f, -1e30f}) {
        filter_->SetValue(1, bad);
        CodedViewHarness::Poll();
    }
    // Points written elsewhere reach the graph.
    filter_->SetValue(9, 3.0f / 128.0f);
    // Parameter 9 now asks for three points, so the pair at 14 and 15 becomes the last point, and
    // the former last one at 12 and 13 becomes the middle one. All are set before the poll, so the
    // view reads a complete curve.
    filter_->SetValue(14, 1.0f);
    filter_->SetValue(15, 0.2f);
    filter_->SetValue(12, 0.5f);
    filter_->SetValue(13, 0.9f);
    CodedViewHarness::Poll();
    ASSERT_EQ(Graph().GetCurvePoints().size(), 3u);
    // The stored 0.5 comes back in hertz, as 11025.
    EXPECT_NEAR(Graph().GetCurvePoints()[1].coordinates.first, 0.5 * kNyquist, 1e-2);
}

TEST_F(FFTFilterEditorViewTest, StructureControlsOnlyWhileSuspended) {
    // With the section open, the refusal that follows can only be due to the filter not being
    // suspended.
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Popup("WindowType").UI_UserChoose(3));
    // Changing the flag alone does not touch the popups; the view notices it on the poll.
    filter_->suspended_ = 1;
    CodedViewHarness::Poll();
    EXPECT_FALSE(Popup("FFTSize").IsDisabled());
    EXPECT_FALSE(Popup("WindowType").IsDisabled());
    EXPECT_TRUE(Popup("WindowType").UI_UserChoose(3));
    // Item 3 of 8 is stored as 3 / 8.
    EXPECT_EQ(filter_->GetParameterValue(2), 0.375f);
    // The popups must lock again in the same open view, not just when a new one is opened.
    filter_->suspended_ = 0;
    CodedViewHarness::Poll();
    EXPECT_TRUE(Popup("FFTSize").IsDisabled());
    EXPECT_TRUE(Popup("WindowType").IsDisabled());
}

} // namespace
