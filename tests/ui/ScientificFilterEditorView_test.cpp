/*
 * Runs the scientific filter's editor view against a filter that records the calls made to it.
 * User actions on the controls must lead to exact sequences of writes, while changes made on the
 * filter come back through the poll, the preset signal or the suspended signal and must not be
 * written again. Filter type, mode and design method together decide which fields are enabled,
 * what they display and how the four band edges are computed. Most setups place values on the
 * filter first and open the view afterwards, because the view reads them while connecting.
 */
#include "ui/ScientificFilterEditorView.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvocore/UTF16String.hpp"
#include "oxc/ComponentIDs.hpp"
#include "oxc/ScientificFilter.hpp"
#include "support/coded_view_harness.hpp"
#include "ui/SFGraph.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using oxcui::ui::ScientificFilterEditorView;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;

// The sample rate in hertz. The band edges, parameters 5 to 8, are fractions of it: 1000 Hz is
// stored as 1000 / 44100, about 0.0227. Half of it is the top of the cutoff range.
constexpr double S = 44100.0;

/// Band-edge writes as the view computes them: each a double narrowed to float.
std::vector<FilterCall> EdgeWrites(double p5, double p6, double p7, double p8) {
    // A change to one frequency field is expected to write the four edges together, in index
    // order. The sums are done in double and narrowed last, since narrowing a term earlier could
    // change the final bit.
    return {{Kind::Write, 5, static_cast<float>(p5)},
            {Kind::Write, 6, static_cast<float>(p6)},
            {Kind::Write, 7, static_cast<float>(p7)},
            {Kind::Write, 8, static_cast<float>(p8)}};
}

// Takes its first list by value, so it can be extended and returned. It puts the write of the mode
// ahead of the edge writes that follow from it.
std::vector<FilterCall> Concat(std::vector<FilterCall> a, const std::vector<FilterCall>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Parameters used by these tests: 0 is the type (0 Bessel, 1 Butterworth, 2 Chebychev, 3
// elliptical), 1 the mode (1 low pass, 2 high pass, 3 band pass, 4 band stop), 2 the order, 3 the
// design method (1 by order, 0 by transition bandwidth), 4 the stop attenuation, 5 to 8 the band
// edges, 9 the pass ripple and 11 the master gain.
class ScientificFilterEditorViewTest : public CodedViewTest {
public:
    // Makes only the filter, so that a test can set parameters before it calls Open(). Tests that
    // loop over cases call it again to start each one from default values.
    void SetUp() override { filter_ = CodedViewHarness::MakeFilter("ScientificFilter"); }

    /// Opens the view on the filter as it is now and forgets the calls made so far.
    void Open() { OpenView(oxcui::ui::CreateScientificFilterEditorView); }
    // Casts to a reference, so a filter of another class raises std::bad_cast here instead of
    // giving a null pointer. It opens up the presets and design queries that the base class
    // pointer does not offer.
    oxc::components::ScientificFilter& Filter() {
        return dynamic_cast<oxc::components::ScientificFilter&>(*filter_);
    }
    /// Sets the band edges from hertz.
    void SetEdges(double f5, double f6, double f7, double f8) {
        // The arguments carry the index of their parameter, not a role: which edge counts as the
        // cutoff depends on type and mode.
        filter_->SetValue(5, static_cast<float>(f5 / S));
        filter_->SetValue(6, static_cast<float>(f6 / S));
        filter_->SetValue(7, static_cast<float>(f7 / S));
        filter_->SetValue(8, static_cast<float>(f8 / S));
    }

    kvoui::controls::UI_HotTextNumber& Number(const char* name) {
        return Control<kvoui::controls::UI_HotTextNumber>(name);
    }
    kvoui::controls::UI_Popup& Popup(const char* name) {
        return Control<kvoui::controls::UI_Popup>(name);
    }
    kvoui::controls::UI_RadioButton& Radio(const char* name) {
        return Control<kvoui::controls::UI_RadioButton>(name);
    }
    uit::controls::UI_EditNumber& MasterGain() {
        return Control<uit::controls::UI_EditNumber>("SFEditNumberMasterGain");
    }
    std::string Text(const char* name) {
        return kvocore::utility::UTF16to8(Control<kvoui::controls::UI_StaticText>(name).GetText());
    }
    oxcui::ui::SFGraph& Graph() { return Control<oxcui::ui::SFGraph>("Graph"); }
    // Looks the control up as a plain node, so the same call serves texts, numbers, popups and
    // radios.
    bool Enabled(const char* name) { return Control<kvoui::ui::UI_Node>(name).UI_IsEnabled(); }
};

TEST_F(ScientificFilterEditorViewTest, ConnectsValuesRangesAndLayout) {
    Open();
    EXPECT_EQ(Popup("SFTypePopup").GetValue(), 1.0);
    // The mode popup counts from 0 while the parameter counts from 1, so low pass, mode 1, is item
    // 0. The type popup has no such offset.
    EXPECT_EQ(Popup("SFModePopup").GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberCutoff").GetValue(), 1000.0);
    // An eighth of the cutoff, 1000 * 0.125; the high width of 625 is the same share of 5000.
    EXPECT_DOUBLE_EQ(Number("SFEditNumberTransitionBandwidth").GetValue(), 125.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberHighCutoff").GetValue(), 5000.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberHighWidth").GetValue(), 625.0);
    EXPECT_EQ(Number("SFEditNumberCutoff").GetMaxValue(), S / 2);
    EXPECT_EQ(Number("SFEditNumberTransitionBandwidth").GetMaxValue(), 100000.0);
    EXPECT_EQ(Number("SFEditNumberOrder").GetValue(), 6.0);
    // Butterworth low pass: 1 to 66, after the parameter's own bounds.
    EXPECT_EQ(Number("SFEditNumberOrder").GetMinValue(), 1.0);
    EXPECT_EQ(Number("SFEditNumberOrder").GetMaxValue(), 66.0);
    EXPECT_EQ(Number("SFEditNumberStopAttn").GetValue(), 60.0);
    EXPECT_EQ(Number("SFEditNumberStopAttn").GetMaxValue(), 200.0);
    EXPECT_EQ(Number("SFEditNumberPassRipple").GetIncrement(), 0.01);
    EXPECT_EQ(MasterGain().GetMinValue(), -50.0);
    EXPECT_EQ(MasterGain().GetMaxValue(), 50.0);
    EXPECT_EQ(Radio("SFRadioButtonOrder").GetValue(), 1.0);
    EXPECT_EQ(Radio("SFRadioButtonTransitionBandwidth").GetValue(), 0.0);
    EXPECT_EQ(Text("SFActualRippleValue"), "0.0dB"); // Butterworth has none
    EXPECT_EQ(Radio("SFRadioChartFrequency").GetValue(), 1.0);
    // Each radio sits left of its number, 5 points away, 3 points lower.
    const auto order = Radio("SFRadioButtonOrder").UI_GetLocalRectF();
    const auto number = Number("SFEditNumberOrder").UI_GetLocalRectF();
    EXPECT_FLOAT_EQ(order.Right(), number.left - 5.0f);
    EXPECT_FLOAT_EQ(order.top, number.top + 3.0f);
    EXPECT_FLOAT_EQ(order.height, 15.0f);
    // Chart radios in a row 15 points apart, each swatch under its radio's label.
    const auto phase = Radio("SFRadioChartPhase").UI_GetLocalRectF();
    const auto frequency = Radio("SFRadioChartFrequency").UI_GetLocalRectF();
    EXPECT_FLOAT_EQ(phase.left, frequency.Right() + 15.0f);
    const auto swatch = Control<uit::controls::ColorField>("SFCurveColorPhase").UI_GetLocalRectF();
    EXPECT_FLOAT_EQ(swatch.left, phase.left + 17.0f);
    EXPECT_EQ(swatch.top, 25.0f);
    const auto colour = Control<uit::controls::ColorField>("SFCurveColorPhase").GetColor();
    EXPECT_EQ(colour.red, 1.0f);
    EXPECT_EQ(colour.green, 0.4f);
    // Nothing written while connecting a consistent filter.
    view_ = nullptr;
    filter_->ClearCalls();
    Open();
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
}

// Each user action and the writes it causes, with the conversions of the fields.
TEST_F(ScientificFilterEditorViewTest, ControlChangesWriteTheirParameters) {
    // The cutoffs that the default filter shows, as fractions of the sample rate. Cases that leave
    // them alone expect them back unchanged in the edge writes.
    const double c = 1000.0 / S;
    const double h = 5000.0 / S;
    const struct {
        const char* name;
        // Prepares the filter before the view is opened; a null function leaves the default, a
        // Butterworth low pass designed by order.
        std::function<void(ScientificFilterEditorViewTest&)> before;
        std::function<bool(ScientificFilterEditorViewTest&)> act;
        // An empty list means the action is accepted without a write. The gain cases follow whole
        // parts: 3.2 to 3.7 keeps the 3 and is not sent, 3.7 to 4.1 goes from 3 to 4 and is. By
        // order, widths are an eighth of their cutoff, so band pass writes 875, 1000, 5000 and
        // 5625 Hz.
        std::vector<FilterCall> writes;
    } cases[] = {
        {"type Chebychev",
         nullptr,
         [](auto& t) { return t.Popup("SFTypePopup").UI_UserChoose(2); },
         {{Kind::Write, 0, 2.0f}}},
        {"the current type again",
         nullptr,
         [](auto& t) {
             // Makes the popup report a choice even when it equals the current one, so it is the
             // view that has to drop the repeated type.
             t.Popup("SFTypePopup").SetAlwaysNotify(true);
             return t.Popup("SFTypePopup").UI_UserChoose(1);
         },
         {}},
        {"mode band pass: the frequency group follows (widths from the cutoffs)", nullptr,
         [](auto& t) { return t.Popup("SFModePopup").UI_UserChoose(2); },
         Concat({{Kind::Write, 1, 3.0f}}, EdgeWrites(c - c * 0.125, c, h, h + h * 0.125))},
        {"master gain 3.7 from 0",
         nullptr,
         [](auto& t) { return t.MasterGain().UI_UserDrag(3.7, 4); },
         {{Kind::Write, 11, 3.7f}}},
        {"master gain 3.2 to 3.7 is not sent",
         [](auto& t) { t.filter_->SetValue(11, 3.2f); },
         [](auto& t) { return t.MasterGain().UI_UserDrag(3.7, 4); },
         {}},
        {"master gain 3.7 to 4.1",
         [](auto& t) { t.filter_->SetValue(11, 3.7f); },
         [](auto& t) { return t.MasterGain().UI_UserDrag(4.1, 4); },
         {{Kind::Write, 11, 4.1f}}},
        {"order 5.7 is sent as 5",
         nullptr,
         [](auto& t) { return t.Number("SFEditNumberOrder").UI_UserType(5.7); },
         {{Kind::Write, 2, 5.0f}}},
        {"stop attenuation (Chebychev by transition)",
         [](auto& t) {
             // With Chebychev the attenuation field is enabled only in a design by transition
             // bandwidth, and a disabled field takes no input, so both parameters are needed.
             t.filter_->SetValue(0, 2.0f);
             t.filter_->SetValue(3, 0.0f);
         },
         [](auto& t) { return t.Number("SFEditNumberStopAttn").UI_UserType(80.0); },
         {{Kind::Write, 4, 80.0f}}},
        {"pass ripple (Chebychev)",
         [](auto& t) { t.filter_->SetValue(0, 2.0f); },
         [](auto& t) { return t.Number("SFEditNumberPassRipple").UI_UserType(0.25); },
         {{Kind::Write, 9, 0.25f}}},
        {"low-pass cutoff 8000 Hz by order: p6 = p5 * 1.125", nullptr,
         [](auto& t) { return t.Number("SFEditNumberCutoff").UI_UserType(8000.0); },
         EdgeWrites(8000 / S, 8000 / S + 8000 / S * 0.125, h - h * 0.125, h)},
        {"a cutoff of 0 Hz is written as 1 Hz", nullptr,
         [](auto& t) { return t.Number("SFEditNumberCutoff").UI_UserType(0.0); },
         EdgeWrites(1 / S, 1 / S + 1 / S * 0.125, h - h * 0.125, h)},
        {"high cutoff (band stop)", [](auto& t) { t.filter_->SetValue(1, 4.0f); },
         [](auto& t) { return t.Number("SFEditNumberHighCutoff").UI_UserType(6000.0); },
         EdgeWrites(c, c + c * 0.125, 6000 / S - 6000 / S * 0.125, 6000 / S)},
        {"the transition radio",
         nullptr,
         [](auto& t) { return t.Radio("SFRadioButtonTransitionBandwidth").UI_UserClick(); },
         {{Kind::Write, 3, 0.0f}}},
        {"the order radio, already on",
         nullptr,
         [](auto& t) { return t.Radio("SFRadioButtonOrder").UI_UserClick(); },
         {}},
        {"a chart radio",
         nullptr,
         [](auto& t) { return t.Radio("SFRadioChartDelay").UI_UserClick(); },
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The order matters: a new filter, then the case's parameters, then the view, which reads
        // them and begins with a cleared record.
        SetUp();
        if (test.before) {
            test.before(*this);
        }
        Open();
        // Checked for the cases without writes too, so that an action the control refused cannot
        // pass for one the view ignored.
        EXPECT_TRUE(test.act(*this));
        EXPECT_EQ(filter_->GetCalls(Kind::Write), test.writes);
    }
}

TEST_F(ScientificFilterEditorViewTest, TransitionBandwidthDesignWritesItsWidthAndShowsTheOrder) {
    filter_->SetValue(0, 2.0f); // Chebychev
    filter_->SetValue(3, 0.0f); // by transition bandwidth
    Open();
    EXPECT_FALSE(Number("SFEditNumberTransitionBandwidth").IsDisabled());
    ASSERT_TRUE(Number("SFEditNumberTransitionBandwidth").UI_UserType(300.0));
    const double c = 1000.0 / S;
    const double h = 5000.0 / S;
    // The lower pair becomes 1000 and 1300 Hz. The upper pair keeps its width of 625 Hz, so p7
    // stays at 4375, and nothing is written for the order.
    EXPECT_EQ(filter_->GetCalls(Kind::Write), EdgeWrites(c, c + 300 / S, h - 625 / S, h));
    const double needed = Filter().QueryOrderValues();
    EXPECT_GT(needed, 6.0);
    // In this design the order field shows what the filter says it needs, rounded to a whole
    // number, and not parameter 2. A band of 300 Hz needs more than the default 6.
    EXPECT_EQ(Number("SFEditNumberOrder").GetValue(),
              ScientificFilterEditorView::RoundToNearest(needed));
    EXPECT_EQ(Text("SFActualRippleValue"),
              kvocore::utility::UTF16to8(
                  kvocore::utility::NumberToString(Filter().QueryActualRipple(), 1, 5, 0, 31)) +
                  "dB");
}

TEST_F(ScientificFilterEditorViewTest, BandModesKeepTheHighCutoffAboveTheCutoff) {
    filter_->SetValue(1, 3.0f); // band pass: the cutoff shows p6, the high cutoff p7
    // Both widths are an eighth of their cutoff, 125 and 625 Hz, as a design by order would set
    // them.
    SetEdges(875, 1000, 5000, 5625);
    Open();
    EXPECT_DOUBLE_EQ(Number("SFEditNumberCutoff").GetValue(), 1000.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberHighCutoff").GetValue(), 5000.0);
    ASSERT_TRUE(Number("SFEditNumberHighCutoff").UI_UserType(800.0));
    // 100 Hz above the cutoff; the width was taken from the typed value (order design).
    const double c = 1000 / S;
    // The typed 800 Hz lies below the cutoff, so p7 moves to 1100 Hz. The width is still 800 *
    // 0.125 = 100, which puts p8 at 1200 Hz and not at 1100 * 1.125 = 1237.5.
    const double hTyped = 800 / S;
    EXPECT_EQ(filter_->GetCalls(Kind::Write),
              EdgeWrites(c - c * 0.125, c, c + 100 / S, c + 100 / S + hTyped * 0.125));
    // The ranges now keep the two apart.
    EXPECT_EQ(Number("SFEditNumberCutoff").GetMaxValue(), 800.0 - 1.0);
    // One hertz above the cutoff of 1000.
    EXPECT_EQ(Number("SFEditNumberHighCutoff").GetMinValue(), 1001.0);
}

TEST_F(ScientificFilterEditorViewTest, FieldsShowTheEdgesOfTheModeRoundedToHundredths) {
    const struct {
        float type, mode;
        double f5, f6, f7, f8;
        // Parameters 5 and 6 form the lower pair and 7 and 8 the upper. The widths are the
        // differences within a pair, and type and mode decide which member is the cutoff. In the
        // first row 1100 - 1000 gives a transition of 100 and 5000 - 4000 a width of 1000.
        double cutoff, transition, high, width;
    } cases[] = {
        {1, 1, 1000, 1100, 4000, 5000, 1000, 100, 5000, 1000}, // low pass: p5, p8
        {1, 2, 900, 1000, 5000, 5500, 1000, 100, 5000, 500},   // high pass: p6, p7
        {3, 2, 1000, 1100, 5000, 5500, 1000, 100, 5000, 500},  // elliptic high pass: p5, p7
        {1, 3, 900, 1000, 5000, 5500, 1000, 100, 5000, 500},   // band pass: p6, p7
        {1, 4, 1000, 1100, 4500, 5000, 1000, 100, 5000, 500},  // band stop: p5, p8
        {1, 1, 2.346, 2.346, 0, 0, 2.35, 0, 0, 0},             // halves away from zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.mode << " " << c.f5);
        SetUp();
        filter_->SetValue(0, c.type);
        filter_->SetValue(1, c.mode);
        SetEdges(c.f5, c.f6, c.f7, c.f8);
        Open();
        // The edges went through a float, so multiplying back by the sample rate need not give
        // 1000 exactly. The rounding to hundredths removes that error, which is why these
        // comparisons can be strict.
        EXPECT_DOUBLE_EQ(Number("SFEditNumberCutoff").GetValue(), c.cutoff);
        EXPECT_DOUBLE_EQ(Number("SFEditNumberTransitionBandwidth").GetValue(), c.transition);
        EXPECT_DOUBLE_EQ(Number("SFEditNumberHighCutoff").GetValue(), c.high);
        EXPECT_DOUBLE_EQ(Number("SFEditNumberHighWidth").GetValue(), c.width);
    }
}

TEST_F(ScientificFilterEditorViewTest, RoundingHelpers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        // Multiples of a hundredth, with halves going away from zero on both sides: 0.005 becomes
        // 0.01 and -0.005 becomes -0.01. At 1e12 the scaled value is 1e14, far past a 32-bit
        // integer, and it must come back unchanged.
        double x, rounded;
    } cases[] = {{-0.004, 0.0}, {2.346, 2.35},   {-2.346, -2.35}, {1000.004, 1000.0},
                 {0.005, 0.01}, {-0.005, -0.01}, {1e12, 1e12},    {-1e12, -1e12}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ScientificFilterEditorView::RoundToPrecision(c.x, 100), c.rounded) << c.x;
    }
    // NaN compares unequal to itself, so it cannot stand in the table above and is tested with
    // isnan.
    EXPECT_TRUE(std::isnan(ScientificFilterEditorView::RoundToPrecision(nan, 100)));
    // This helper sends halves up, not away from zero: 2.5 becomes 3 but -2.5 becomes -2. The two
    // helpers are therefore not interchangeable for negative values.
    EXPECT_EQ(ScientificFilterEditorView::RoundToNearest(2.5), 3.0);
    EXPECT_EQ(ScientificFilterEditorView::RoundToNearest(-2.5), -2.0);
    EXPECT_EQ(ScientificFilterEditorView::RoundToNearest(2.49), 2.0);
    EXPECT_EQ(ScientificFilterEditorView::RoundToNearest(-2.51), -3.0);
}

// Type x mode x design x suspended flag -> which fields are enabled, and the design hand-over
// when the transition bandwidth no longer applies.
TEST_F(ScientificFilterEditorViewTest, ControlStateRules) {
    struct States {
        // The case tables and the list of Enabled() calls below fill these by position, so a
        // change of order here has to be made in both.
        bool stop, ripple, actual, highWidth, highCutoff, transitionRadio, transitionNumber, order,
            cutoff;
        // The defaulted comparison covers each member, so one wrong flag fails the case.
        bool operator==(const States&) const = default;
    };
    const struct {
        const char* name;
        float type, mode, design;
        // True means the filter is not running, the state in which the fields of a design by
        // transition bandwidth can be edited. While it runs, the stop attenuation and the
        // transition number are disabled.
        bool suspended;
        // Among the known types, the ripple fields go with Chebychev and the transition radio with
        // all but Bessel. The stop attenuation needs a design by transition or an elliptical
        // filter, the high cutoff a band mode, and the high width a band mode designed by
        // transition. Order and transition number exclude each other.
        States states;
        std::vector<FilterCall> writes;
    } cases[] = {
        {"Butterworth low pass by order",
         1,
         1,
         1,
         true,
         {false, false, false, false, false, true, false, true, true},
         {}},
        {"Butterworth low pass by transition",
         1,
         1,
         0,
         true,
         {true, false, false, false, false, true, true, false, true},
         {}},
        {"Butterworth low pass by transition, running",
         1,
         1,
         0,
         false,
         {false, false, false, false, false, true, false, false, true},
         {}},
        {"Chebychev band pass by transition",
         2,
         3,
         0,
         true,
         {true, true, true, true, true, true, true, false, true},
         {}},
        {"Chebychev band pass by order",
         2,
         3,
         1,
         true,
         {false, true, true, false, true, true, false, true, true},
         {}},
        {"Elliptical band stop by order",
         3,
         4,
         1,
         true,
         {true, false, false, false, true, true, false, true, true},
         {}},
        {"Elliptical band stop by transition",
         3,
         4,
         0,
         true,
         {true, false, false, true, true, true, true, false, true},
         {}},
        {"Bessel low pass hands the design to the order",
         0,
         1,
         0,
         true,
         {false, false, false, false, false, false, false, true, true},
         {{Kind::Write, 3, 1.0f}}},
        {"Bessel band pass",
         0,
         3,
         1,
         true,
         {false, false, false, false, true, false, false, true, true},
         {}},
        {"an unknown type enables nothing and writes nothing",
         7,
         1,
         1,
         true,
         {false, false, false, false, false, false, false, true, true},
         {}},
        {"a type that is not a number",
         std::numeric_limits<float>::quiet_NaN(),
         9,
         1,
         true,
         {false, false, false, false, false, false, false, true, true},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        filter_->SetValue(0, c.type);
        filter_->SetValue(1, c.mode);
        filter_->SetValue(3, c.design);
        // Set as a plain member before the view exists, so the view has to read the flag while
        // connecting and not wait for a signal.
        filter_->suspended_ = c.suspended ? 1 : 0;
        // Clears what the setup recorded, so that the list checked below holds what the view wrote
        // while connecting. The view is created directly for the same reason, since Open() forgets
        // earlier calls.
        filter_->ClearCalls();
        view_ = oxcui::ui::CreateScientificFilterEditorView(filter_);
        const States states{Enabled("SFEditNumberStopAttn"),
                            Enabled("SFEditNumberPassRipple"),
                            Enabled("SFActualRippleValue"),
                            Enabled("SFEditNumberHighWidth"),
                            Enabled("SFEditNumberHighCutoff"),
                            Enabled("SFRadioButtonTransitionBandwidth"),
                            Enabled("SFEditNumberTransitionBandwidth"),
                            Enabled("SFEditNumberOrder"),
                            Enabled("SFEditNumberCutoff")};
        EXPECT_EQ(states, c.states);
        // Labels follow their fields.
        EXPECT_EQ(Enabled("SFStaticTextSopAttn"), c.states.stop);
        EXPECT_EQ(Enabled("SFStaticTextHighWidth"), c.states.highWidth);
        EXPECT_EQ(Enabled("SFStaticTextActualRipple"), c.states.actual);
        EXPECT_EQ(filter_->GetCalls(Kind::Write), c.writes);
        // When the view has handed the design over to the order, its radios must show the new
        // method and not the one first read from the filter.
        if (!c.writes.empty()) {
            EXPECT_EQ(Radio("SFRadioButtonOrder").GetValue(), 1.0);
            EXPECT_EQ(Radio("SFRadioButtonTransitionBandwidth").GetValue(), 0.0);
        }
    }
}

TEST_F(ScientificFilterEditorViewTest, SwitchingToBesselHandsTheDesignToTheOrderFirst) {
    // Starts with a design by transition bandwidth, which Bessel does not offer, so choosing
    // Bessel forces a change of method.
    filter_->SetValue(3, 0.0f);
    Open();
    ASSERT_TRUE(Popup("SFTypePopup").UI_UserChoose(0));
    // Parameter 3 goes first, so the filter does not pass through a state with Bessel and a
    // transition design together.
    EXPECT_EQ(filter_->GetCalls(Kind::Write),
              (std::vector<FilterCall>{{Kind::Write, 3, 1.0f}, {Kind::Write, 0, 0.0f}}));
    EXPECT_TRUE(Enabled("SFEditNumberOrder"));
    EXPECT_FALSE(Enabled("SFRadioButtonTransitionBandwidth"));
    EXPECT_FALSE(Enabled("SFEditNumberTransitionBandwidth"));
    EXPECT_EQ(Number("SFEditNumberOrder").GetMaxValue(), 6.0); // Bessel low pass: 0 to 6
}

TEST_F(ScientificFilterEditorViewTest, TheSuspendedSignalDisablesAndRestoresTheDesignFields) {
    filter_->SetValue(0, 2.0f); // Chebychev band pass by transition
    filter_->SetValue(1, 3.0f);
    filter_->SetValue(3, 0.0f);
    Open();
    // The filter starts running. The view reacts to the signal at once, without a poll in between.
    filter_->SetSuspended(false);
    for (const char* name :
         {"SFEditNumberStopAttn", "SFEditNumberPassRipple", "SFActualRippleValue",
          "SFEditNumberHighWidth", "SFEditNumberHighCutoff", "SFEditNumberTransitionBandwidth",
          "SFEditNumberCutoff", "SFStaticTextCutoff", "SFStaticTextHighCutoff"}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    // Not touched by the suspended state.
    for (const char* name : {"SFRadioButtonTransitionBandwidth", "SFTypePopup", "SFModePopup",
                             "SFEditNumberMasterGain", "SFRadioChartPhase"}) {
        EXPECT_TRUE(Enabled(name)) << name;
    }
    EXPECT_FALSE(Number("SFEditNumberCutoff").UI_UserType(2000.0)); // no input while disabled
    filter_->SetSuspended(true);
    for (const char* name :
         {"SFEditNumberStopAttn", "SFEditNumberPassRipple", "SFActualRippleValue",
          "SFEditNumberHighWidth", "SFEditNumberHighCutoff", "SFEditNumberTransitionBandwidth",
          "SFEditNumberCutoff", "SFStaticTextCutoff"}) {
        EXPECT_TRUE(Enabled(name)) << name;
    }
    // Restoring goes by the design rules and does not simply enable everything: a design by
    // transition keeps the order field off.
    EXPECT_FALSE(Enabled("SFEditNumberOrder"));
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
}

TEST_F(ScientificFilterEditorViewTest, ParametersChangedElsewhereReachTheControls) {
    Open();
    // These changes are set in no particular order and arrive together in one poll.
    filter_->SetValue(4, 75.0f);
    filter_->SetValue(2, 7.5f);
    filter_->SetValue(11, -12.0f);
    filter_->SetValue(0, 2.0f);
    filter_->SetValue(9, 0.5f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Number("SFEditNumberStopAttn").GetValue(), 75.0);
    EXPECT_EQ(Number("SFEditNumberOrder").GetValue(), 8.0); // halves up
    EXPECT_EQ(MasterGain().GetValue(), -12.0);
    EXPECT_EQ(Popup("SFTypePopup").GetValue(), 2.0);
    EXPECT_EQ(Number("SFEditNumberPassRipple").GetValue(), 0.5);
    EXPECT_TRUE(Enabled("SFActualRippleValue")); // Chebychev
    // The type set the Chebychev range, then the order's own change reset it (index order).
    EXPECT_EQ(Number("SFEditNumberOrder").GetMaxValue(), 66.0);
    EXPECT_EQ(Text("SFActualRippleValue"), "0.5dB"); // by order: the ripple asked for
    // The mode resets the frequency ranges and re-reads all four fields.
    filter_->SetValue(1, 3.0f);
    CodedViewHarness::Poll();
    // Mode 3 is item 2, as the popup counts from 0.
    EXPECT_EQ(Popup("SFModePopup").GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberCutoff").GetValue(), 1125.0); // band pass shows p6
    // The band edges follow only while a preset is applied.
    filter_->SetValue(5, 0.1f);
    // 0.11 of the sample rate is 4851 Hz, which band pass would show as its cutoff if the poll
    // followed the edges.
    filter_->SetValue(6, 0.11f);
    CodedViewHarness::Poll();
    EXPECT_DOUBLE_EQ(Number("SFEditNumberCutoff").GetValue(), 1125.0);
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
}

TEST_F(ScientificFilterEditorViewTest, TheViewsOwnWritesAreNotEchoed) {
    Open();
    // The filter holds the gain at 40 and the poll runs while the view is still writing.
    filter_->SetWriteHook([this](int index, float) {
        // Limited to the gain, the parameter under test. The nested poll then meets a value of 40
        // that differs from the 3.7 being written.
        if (index == 11) {
            filter_->SetValue(11, 40.0f);
            CodedViewHarness::Poll();
        }
    });
    ASSERT_TRUE(MasterGain().UI_UserDrag(3.7, 2));
    // Polls after the write must leave the 3.7 alone as well and not bring in the 40 seen during
    // it.
    CodedViewHarness::Poll(2);
    EXPECT_DOUBLE_EQ(MasterGain().GetValue(), 3.7);
}

TEST_F(ScientificFilterEditorViewTest, PresetsResyncOnceAndThenOnlyAtTheNextPreset) {
    Open();
    const int curvesBefore = static_cast<int>(filter_->GetCalls(Kind::Curve).size());
    // Begins with the filter's present values, so that the preset differs only in the entries set
    // below.
    std::vector<float> preset = filter_->GetValues();
    preset[0] = 2.0f;            // Chebychev
    preset[4] = 90.0f;           // stop attenuation
    preset[5] = 2000.0f / 44100; // the cutoff, followed while the preset is applied
    // 2000 * 1.125, the edge that belongs to a cutoff of 2000 Hz in a design by order.
    preset[6] = 2250.0f / 44100;
    preset[8] = 8000.0f / 44100;
    // No poll follows: applying the preset has to update the controls and fetch new curves by
    // itself.
    Filter().ApplyPreset(preset);
    EXPECT_EQ(Popup("SFTypePopup").GetValue(), 2.0);
    EXPECT_EQ(Number("SFEditNumberStopAttn").GetValue(), 90.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberCutoff").GetValue(), 2000.0);
    EXPECT_DOUBLE_EQ(Number("SFEditNumberHighCutoff").GetValue(), 8000.0);
    EXPECT_GT(static_cast<int>(filter_->GetCalls(Kind::Curve).size()), curvesBefore);
    // From now on the poll keeps its records without updating the controls.
    filter_->SetValue(4, 30.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(Number("SFEditNumberStopAttn").GetValue(), 90.0);
    // The next preset brings what changed since the last poll.
    preset[4] = 100.0f;
    Filter().ApplyPreset(preset);
    EXPECT_EQ(Number("SFEditNumberStopAttn").GetValue(), 100.0);
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
}

TEST_F(ScientificFilterEditorViewTest, FieldsRefuseBadTextAndTheRippleTextNeverShowsNaN) {
    Open();
    // Not a number, empty, NaN by name, too large for a double, a doubled sign, and a proper
    // number far above the limit of 22050. A refusal must also give an error text.
    for (const char* text : {"abc", "", "nan", "1e999", "--3", "99999999"}) {
        std::string error;
        EXPECT_FALSE(Number("SFEditNumberCutoff").UI_UserInput(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
    std::string error;
    EXPECT_TRUE(Number("SFEditNumberCutoff").UI_UserInput("2000", error)) << error;
    // One accepted entry writes the four band edges, which shows that the empty record above came
    // from the refusals.
    EXPECT_EQ(filter_->GetCalls(Kind::Write).size(), 4u);

    // A Chebychev design whose ripple is not a number shows 0.
    SetUp();
    filter_->SetValue(0, 2.0f);
    // In a design by order the text repeats the requested ripple, so without a check the NaN would
    // be printed.
    filter_->SetValue(9, std::numeric_limits<float>::quiet_NaN());
    Open();
    EXPECT_EQ(Text("SFActualRippleValue"), "0.0dB");
    // Bessel and Butterworth show 0 whatever the filter reports.
    ASSERT_TRUE(Popup("SFTypePopup").UI_UserChoose(1));
    EXPECT_EQ(Text("SFActualRippleValue"), "0.0dB");
}

TEST_F(ScientificFilterEditorViewTest, ChartRadiosSelectTheGraphsChart) {
    Open();
    ASSERT_TRUE(Radio("SFRadioChartPhase").UI_UserClick());
    EXPECT_EQ(Graph().GetChartKind(), 1);
    // Choosing one chart radio has to switch the other two off.
    EXPECT_EQ(Radio("SFRadioChartFrequency").GetValue(), 0.0);
    EXPECT_EQ(Radio("SFRadioChartDelay").GetValue(), 0.0);
    // Clicking the chart that is on again leaves the graph as it is.
    const int curves = static_cast<int>(filter_->GetCalls(Kind::Curve).size());
    ASSERT_TRUE(Radio("SFRadioChartPhase").UI_UserClick());
    EXPECT_EQ(Graph().GetChartKind(), 1);
    EXPECT_EQ(static_cast<int>(filter_->GetCalls(Kind::Curve).size()), curves);
    ASSERT_TRUE(Radio("SFRadioChartDelay").UI_UserClick());
    EXPECT_EQ(Graph().GetResponseData(0).size(), Graph().GetGroupDelay().size());
}

TEST_F(ScientificFilterEditorViewTest, SignalsBeforeTheControlsAreWiredAreIgnored) {
    // Constructed but not yet initialised: the filter's signals already reach the view.
    boost::intrusive_ptr<ScientificFilterEditorView> view(new ScientificFilterEditorView(filter_));
    // Both signals arrive while there are no controls to update, so the handlers must return
    // without touching any.
    filter_->SetSuspended(false);
    Filter().ApplyPreset({2.0f});
    // The type stays at -1 until Init() has run, even though the preset has already set it on the
    // filter.
    EXPECT_EQ(view->GetType(), -1);
    // Init() reads the filter's current values, so the type set during the ignored signal is not
    // lost.
    view->Init();
    EXPECT_EQ(view->GetType(), 2);
}

TEST_F(ScientificFilterEditorViewTest, AFailingWriteDoesNotSilenceTheObservers) {
    Open();
    filter_->SetWriteHook([](int, float) { throw std::runtime_error("write refused"); });
    // The exception has to travel through the view and the control to the caller, so whatever the
    // view sets to mute its observers during a write must be undone on this way out as well.
    EXPECT_THROW(Number("SFEditNumberOrder").UI_UserType(4.0), std::runtime_error);
    filter_->SetWriteHook(nullptr);
    // If the observers were still muted after the throw, this change would be dropped and the gain
    // would not move.
    filter_->SetValue(11, 7.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(MasterGain().GetValue(), 7.0);
}

TEST_F(ScientificFilterEditorViewTest, AFilterOfAnotherKindGetsAViewWithoutDesignAnswers) {
    boost::intrusive_ptr<oxc::StandInFilter> plain(
        new oxc::StandInFilter(oxc::components::kScientificFilterComponentID, 13));
    // Chebychev is the type that does show a ripple, so the 0.0dB below is not due to the type, as
    // it is with Butterworth.
    plain->SetValue(0, 2.0f);
    plain->SetValue(1, 1.0f);
    view_ = oxcui::ui::CreateScientificFilterEditorView(plain);
    harness_.Attach(view_);
    EXPECT_EQ(Text("SFActualRippleValue"), "0.0dB");
    EXPECT_TRUE(Graph().GetResponseData(0).empty());
    // These last two calls have no expectation of their own; the test passes when the signal and
    // the poll get through without an exception or a crash.
    plain->FirePresetChanged();
    CodedViewHarness::Poll();
}

} // namespace
