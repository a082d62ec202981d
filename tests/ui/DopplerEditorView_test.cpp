#include "ui/DopplerEditorView.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvocore/UTF16String.hpp"
#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"
#include "ui/DopplerGraph.hpp"
#include "uit/ImageProvider.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using testsupport::CallsAre;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

/// Stored values of the Doppler component's display units.
float StoredDistance(float metres) {
    // Maps 0.01 to 100000 m linearly onto 0 to 1. The range is so wide that ordinary distances
    // give tiny stored values: 500 m is about 0.005.
    return (metres - 0.01f) / (100000.0f - 0.01f);
}
float StoredVelocity(float mps) {
    // Maps 0.1 to 355 m/s onto 0 to 1, for example 100 m/s to 99.9 / 354.9, about 0.281.
    return (mps - 0.1f) / (355.0f - 0.1f);
}

// The helpers are public because the action table in ControlChangesWriteTheirParameters calls them
// through a reference to this class, from lambdas in a class derived from it, where protected
// access would not be allowed.
class DopplerEditorViewTest : public CodedViewTest {
public:
    void SetUp() override { Open(); }

    // Replaces the filter with a new one and opens a view on it. Channel count and suspension are
    // set before the view opens, so that it already finds them when it sets up its controls.
    void Open(int inputChannels = 2, bool suspended = false) {
        filter_ = CodedViewHarness::MakeFilter("Doppler");
        filter_->SetNumberOfInputChannels(inputChannels);
        filter_->suspended_ = suspended ? 1 : 0;
        OpenView(oxcui::ui::CreateDopplerEditorView);
    }

    kvoui::controls::UI_HotTextNumber& HotText(const char* name) {
        return Control<kvoui::controls::UI_HotTextNumber>(name);
    }
    oxcui::ui::DopplerGraph& Graph() { return Control<oxcui::ui::DopplerGraph>("Graph"); }
    kvoui::controls::UI_Popup& Quality() { return Control<kvoui::controls::UI_Popup>("Quality"); }
    std::string Description() {
        return kvocore::utility::UTF16to8(
            Control<kvoui::controls::UI_StaticText>("Description").GetText());
    }
    // Index of the label group on show: 0 for the straight line, 1 for the circle.
    std::size_t LabelSet() {
        return Control<uit::controls::UI_OptionalView>("OptionalLabels").GetVisibleChildIndex();
    }
};

TEST_F(DopplerEditorViewTest, ConnectsControlsAndGraphFromTheParameters) {
    // Defaults: straight line, about 40 m away at about 20 m/s from 45 degrees, 10 m in front.
    EXPECT_EQ(Control<kvoui::controls::UI_RadioButton>("StraightLine").GetValue(), 1.0);
    EXPECT_EQ(Control<kvoui::controls::UI_RadioButton>("Circular").GetValue(), 0.0);
    EXPECT_EQ(LabelSet(), 0u);
    // The hot texts show display units, not stored values, hence the tolerances: converting from a
    // stored float does not give round numbers.
    EXPECT_NEAR(HotText("Radius").GetValue(), 40.01, 1e-2);
    EXPECT_NEAR(HotText("Velocity").GetValue(), 19.97, 1e-2);
    EXPECT_NEAR(HotText("StartingAngle").GetValue(), 45.0, 1e-3);
    EXPECT_NEAR(HotText("CenterFront").GetValue(), 10.0, 1e-2);
    EXPECT_NEAR(HotText("CenterRight").GetValue(), 0.0, 1e-2);
    // The archive's ranges stay.
    EXPECT_EQ(HotText("Radius").GetMinValue(), 0.01);
    EXPECT_EQ(HotText("Velocity").GetMaxValue(), 355.0);
    // The graph has to hold the same values as the controls, since both are fed from the same
    // parameters.
    const auto& s = Graph().GetSettings();
    EXPECT_FALSE(s.circular);
    EXPECT_NEAR(s.startingDistance, 40.01f, 1e-2);
    EXPECT_NEAR(s.velocity, 19.97f, 1e-2);
    EXPECT_NEAR(s.direction, 45.0f, 1e-3);
    EXPECT_NEAR(s.passesFront, 10.0f, 1e-2);
    EXPECT_EQ(Control<kvoui::controls::UI_Checkbox>("Distance").GetValue(), 1.0);
    EXPECT_EQ(Control<kvoui::controls::UI_Checkbox>("Direction").GetValue(), 1.0);
    ASSERT_EQ(Quality().GetItemCount(), 6u);
    EXPECT_EQ(Quality().GetItemText(0), u"Low (fastest)");
    EXPECT_EQ(Quality().GetItemText(5), u"Perfect (slowest)");
    EXPECT_EQ(Quality().GetValue(), 3.0); // 0.5 shows "Excellent"
    EXPECT_TRUE(Quality().IsDisabled());  // not suspended
    // The description speaks of circles only, so it is empty for the straight line.
    EXPECT_EQ(Description(), "");
}

TEST_F(DopplerEditorViewTest, PathImagesComeFromTheImageProvider) {
    for (const char* name : {"StraightLineImage", "CircularImage"}) {
        const auto image = Control<kvoui::controls::UI_StaticImage>(name).RequestImage();
        ASSERT_TRUE(image) << name;
    }
    EXPECT_EQ(
        Control<kvoui::controls::UI_StaticImage>("StraightLineImage").RequestImage()->GetWidth(),
        36);
    EXPECT_EQ(Control<kvoui::controls::UI_StaticImage>("CircularImage").RequestImage()->GetHeight(),
              25);
}

TEST_F(DopplerEditorViewTest, ModuleServesEveryImageInBothVariants) {
    uit::ImageProvider* provider = oxcui::module::GetModuleImageProvider();
    ASSERT_NE(provider, nullptr);
    const struct {
        const char16_t* name;
        int width, height;
    } images[] = {{u"DopplerStraightPath", 36, 13},
                  {u"DopplerCircularPath", 26, 25},
                  {u"P_Reset_Sm", 16, 16}};
    using Appearance = uit::ImageProvider::Appearance;
    for (const auto& image : images) {
        for (Appearance appearance : {Appearance::kNormal, Appearance::kDark}) {
            // Each variant is its own resource: no fallback from dark to normal is needed.
            const UTF16String resource = uit::ImageProvider::ResourceName(image.name, appearance);
            // Asks for the exact resource name, so a missing dark image shows up here even if
            // loading it by name were to succeed in some other way.
            EXPECT_TRUE(oxcui::module::GetModuleResourceManager()->HasResource(
                resource, uit::ImageProvider::ResourceType()))
                << kvocore::utility::UTF16to8(resource);
            const auto decoded = provider->GetImage(image.name, appearance);
            ASSERT_TRUE(decoded) << kvocore::utility::UTF16to8(resource);
            // Both variants must have the same size, as the table holds one size per image.
            EXPECT_EQ(decoded->GetWidth(), image.width);
            EXPECT_EQ(decoded->GetHeight(), image.height);
        }
    }
}

// Each user action and the writes it causes.
TEST_F(DopplerEditorViewTest, ControlChangesWriteTheirParameters) {
    const struct {
        const char* name;
        std::function<bool(DopplerEditorViewTest&)> act;
        // The expected calls in order, each as kind, parameter index and value. A click or a popup
        // choice is a single write. Typing or dragging is framed by Begin and End, and the old
        // value is written first: 0.056 is 0.1 + 0.056 × 354.9 = 19.97 m/s. The angle is stored as
        // degrees / 360, so a drag from 45 to 135 in two steps writes 0.125, 0.25 and 0.375.
        std::vector<FilterCall> calls;
    } cases[] = {
        {"circular",
         [](auto& t) {
             // The word template is needed because t has a deduced type: without it the < after
             // Control would be parsed as less-than.
             return t.template Control<kvoui::controls::UI_RadioButton>("Circular").UI_UserClick();
         },
         {{Kind::Write, 6, 1.0f}}},
        {"straight",
         [](auto& t) {
             return t.template Control<kvoui::controls::UI_RadioButton>("StraightLine")
                 .UI_UserClick();
         },
         {{Kind::Write, 6, 0.0f}}},
        {"distance off",
         [](auto& t) {
             return t.template Control<kvoui::controls::UI_Checkbox>("Distance").UI_UserClick();
         },
         {{Kind::Write, 7, 0.0f}}},
        {"direction off",
         [](auto& t) {
             return t.template Control<kvoui::controls::UI_Checkbox>("Direction").UI_UserClick();
         },
         {{Kind::Write, 8, 0.0f}}},
        {"quality good",
         [](auto& t) {
             t.Quality().SetDisabled(false);
             // Item 1 of six is stored as 1/6, the lower end of its share of the range.
             return t.Quality().UI_UserChoose(1);
         },
         {{Kind::Write, 0, 1.0f / 6.0f}}},
        {"velocity typed",
         [](auto& t) { return t.HotText("Velocity").UI_UserType(100.0); },
         {{Kind::Begin, 2, 0},
          {Kind::Write, 2, 0.056f}, // the old value, at kind 0
          {Kind::Write, 2, StoredVelocity(100.0f)},
          {Kind::End, 2, 0}}},
        {"angle dragged",
         [](auto& t) { return t.HotText("StartingAngle").UI_UserDrag(135.0, 2); },
         {{Kind::Begin, 3, 0},
          {Kind::Write, 3, 0.125f},
          {Kind::Write, 3, 0.25f},
          {Kind::Write, 3, 0.375f},
          {Kind::End, 3, 0}}},
    };
    for (const auto& c : cases) {
        // Each case gets a new filter, so its recorded calls and starting values owe nothing to
        // the case before. It is opened suspended because the quality can be changed only then.
        Open(2, true);
        ASSERT_TRUE(c.act(*this)) << c.name;
        EXPECT_TRUE(CallsAre(filter_->GetCalls(), c.calls)) << c.name;
    }
}

TEST_F(DopplerEditorViewTest, PathTypeSwitchesLabelsGraphAndDescription) {
    // The rows run on one open view. They go to both sides of the 0.5 limit, and the last row
    // returns to the straight line to show that labels, graph and description switch back as well.
    const struct {
        float pathType;
        std::size_t labels;
        bool circular;
        bool described;
    } cases[] = {{0.49f, 0, false, false},
                 {0.5f, 1, true, true},
                 {1.0f, 1, true, true},
                 {0.0f, 0, false, false}};
    for (const auto& c : cases) {
        filter_->SetValue(6, c.pathType);
        CodedViewHarness::Poll();
        EXPECT_EQ(LabelSet(), c.labels) << c.pathType;
        EXPECT_EQ(Graph().GetSettings().circular, c.circular) << c.pathType;
        EXPECT_EQ(!Description().empty(), c.described) << c.pathType;
        // The button shows exactly 1 or 0, even for a stored 0.5.
        EXPECT_EQ(Control<kvoui::controls::UI_RadioButton>("Circular").GetValue(),
                  c.circular ? 1.0 : 0.0);
    }
}

TEST_F(DopplerEditorViewTest, DescriptionTellsHowFastTheCircleGoes) {
    filter_->SetValue(6, 1.0f);
    // Stored zeros are the lower ends of the ranges, 0.01 m and 0.1 m/s, not a standstill.
    filter_->SetValue(1, 0.0f);
    filter_->SetValue(2, 0.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Description(), "Sound will go full circle 1.6 times/second");
    filter_->SetValue(1, 0.0001f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Description(), "Sound will go full circle every 628.9 seconds");
}

TEST_F(DopplerEditorViewTest, PolledValuesReachControlsAndGraph) {
    filter_->SetValue(2, StoredVelocity(50.0f));
    filter_->SetValue(7, 0.0f);
    // Neither 0 nor 1, yet the check box must show a plain 0 for it.
    filter_->SetValue(8, 0.2f);
    CodedViewHarness::Poll();
    EXPECT_NEAR(HotText("Velocity").GetValue(), 50.0, 1e-3);
    EXPECT_NEAR(Graph().GetSettings().velocity, 50.0f, 1e-3);
    EXPECT_EQ(Control<kvoui::controls::UI_Checkbox>("Distance").GetValue(), 0.0);
    EXPECT_EQ(Control<kvoui::controls::UI_Checkbox>("Direction").GetValue(), 0.0);
}

TEST_F(DopplerEditorViewTest, HotTextsHoldStillDuringAnEditButTheGraphFollows) {
    auto& velocity = HotText("Velocity");
    auto& radius = HotText("Radius");
    // Kind 0 begins an edit and kind 2 ends it. While the velocity is being edited, the radius is
    // held as well, although nobody touches it.
    velocity.NotifyChangedInteractively(0);
    filter_->SetValue(1, StoredDistance(500.0f));
    CodedViewHarness::Poll();
    // Still the default, although the filter already holds 500 m; the graph has moved on to 500.
    EXPECT_NEAR(radius.GetValue(), 40.01, 1e-2);
    EXPECT_NEAR(Graph().GetSettings().startingDistance, 500.0f, 1e-1);
    velocity.NotifyChangedInteractively(2);
    // Sets another value after the edit has ended, which shows that polling reaches the hot texts
    // again.
    filter_->SetValue(1, StoredDistance(600.0f));
    CodedViewHarness::Poll();
    EXPECT_NEAR(radius.GetValue(), 600.0, 1e-1);
}

TEST_F(DopplerEditorViewTest, QualityPopupItemsAndSuspension) {
    // The item is the whole part of stored × 6, kept within 0 to 5. So 11/12 gives 5.5 and item 5,
    // 1.0 gives 6 and is held at 5, while negative values and NaN fall to item 0.
    const struct {
        float stored;
        double item;
    } cases[] = {{0.0f, 0}, {1.0f / 6.0f, 1}, {5.0f / 6.0f, 5},  {11.0f / 12.0f, 5},
                 {1.0f, 5}, {-0.5f, 0},       {std::nanf(""), 0}};
    for (const auto& c : cases) {
        filter_->SetValue(0, c.stored);
        CodedViewHarness::Poll();
        EXPECT_EQ(Quality().GetValue(), c.item) << c.stored;
    }
    // The quality can be chosen only while the filter is suspended.
    EXPECT_TRUE(Quality().IsDisabled());
    // Suspension is not a parameter, but it too reaches the popup through polling, and in both
    // directions.
    filter_->suspended_ = 1;
    CodedViewHarness::Poll();
    EXPECT_FALSE(Quality().IsDisabled());
    filter_->suspended_ = 0;
    CodedViewHarness::Poll();
    EXPECT_TRUE(Quality().IsDisabled());
}

TEST_F(DopplerEditorViewTest, MonoInputDisablesTheDirectionCheckBox) {
    // Reopens the view, since the channel count is given to the filter before opening. With one
    // input channel only Direction is disabled; Distance stays usable.
    Open(1);
    EXPECT_TRUE(Control<kvoui::controls::UI_Checkbox>("Direction").IsDisabled());
    EXPECT_FALSE(Control<kvoui::controls::UI_Checkbox>("Distance").IsDisabled());
    Open(2);
    EXPECT_FALSE(Control<kvoui::controls::UI_Checkbox>("Direction").IsDisabled());
}

} // namespace
