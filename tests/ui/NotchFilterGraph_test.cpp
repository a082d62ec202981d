#include "ui/NotchFilterGraph.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "oxc/StandInFilter.hpp"
#include "support/coded_view_harness.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;
using testsupport::CodedViewHarness;
using Graph = oxcui::ui::NotchFilterGraph;

constexpr float kNyquist = 22050.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Takes an axis position, not a plain frequency: the half hertz that the graph adds is removed
// before scaling. Position 1000 is stored as 999.5 / 22050, about 0.04533.
float StoredFrequency(double hz) {
    return static_cast<float>((hz - 0.5) / kNyquist);
}

class NotchFilterGraphTest : public ::testing::Test {
protected:
    // The constructor body runs once all members exist, so the harness is ready before Open makes
    // a filter.
    NotchFilterGraphTest() { Open(); }

    void Open(float sampleRate = 2.0f * kNyquist) {
        filter_ = CodedViewHarness::MakeFilter("Notch");
        filter_->sampleRate_ = sampleRate;
        graph_.reset(new Graph(filter_));
        // At 620 pixels the graph asks for 2480 curve values, the number that several tests below
        // expect.
        graph_->UI_SetLocalRectF(kvoui::pintel::RectF(0, 0, 620, 253));
        // Construction stores the visible range in the filter. Clearing last leaves each test with
        // only the calls it causes itself.
        filter_->ClearCalls();
    }

    /// The edits and writes the filter saw, without response-curve requests.
    std::vector<FilterCall> Edits() const {
        std::vector<FilterCall> out;
        for (const FilterCall& c : filter_->GetCalls()) {
            // Display state (Sync) is left out as well, so tests of the visible range read those
            // calls from the filter directly.
            if (c.kind == Kind::Write || c.kind == Kind::Begin || c.kind == Kind::End) {
                out.push_back(c);
            }
        }
        return out;
    }

    // Drags a point through the graph's text input, with x and y as axis positions. True means the
    // command was accepted, not that the point moved: a disabled section also returns true.
    bool Move(int point, double x, double y) {
        std::string error;
        return graph_->UI_UserInput("move " + std::to_string(point) + " " + std::to_string(x) +
                                        " " + std::to_string(y),
                                    error);
    }

    static void ExpectCalls(const std::vector<FilterCall>& calls,
                            const std::vector<FilterCall>& expected, const char* what) {
        // The tolerance allows for small differences from the coordinates passing through text and
        // the stored values being floats.
        EXPECT_TRUE(testsupport::CallsAre(calls, expected, 1e-6)) << what;
    }

    // Members are destroyed in reverse order, so the graph goes first, then the filter, and the
    // harness last.
    CodedViewHarness harness_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<Graph> graph_;
};

TEST_F(NotchFilterGraphTest, AxesAndSetUp) {
    EXPECT_EQ(graph_->GetFullHorizontalStart(), 20.0);
    EXPECT_EQ(graph_->GetFullHorizontalEnd(), kNyquist);
    EXPECT_EQ(graph_->GetFullVerticalTop(), 96.0);
    EXPECT_EQ(graph_->GetFullVerticalBottom(), -96.0);
    EXPECT_EQ(graph_->GetHorizontalRuler()->GetType(),
              kvoui::utility::RulerBase::Type::kLogarithmic);
    EXPECT_EQ(graph_->GetVerticalRuler()->GetType(), kvoui::utility::RulerBase::Type::kLinear);
    // One point for each section. The number of sections is fixed, so deleting points is switched
    // off too.
    EXPECT_EQ(graph_->GetMaxPointCount(), 6u);
    EXPECT_FALSE(graph_->GetEnableDeletePoints());
    EXPECT_TRUE(graph_->GetRulersSupportZooming());
    EXPECT_TRUE(graph_->GetDrawPointLabelsAtBottom());
    EXPECT_EQ(graph_->GetHorizontalLabel1(), u"Hz");
    EXPECT_EQ(graph_->GetVerticalLabel1(), u"dB");
    const std::vector<UTF16String> labels = {u"1", u"2", u"3", u"4", u"5", u"6"};
    EXPECT_EQ(graph_->GetPointLabels(), labels);
}

TEST_F(NotchFilterGraphTest, ConstructionStoresTheVisibleRange) {
    // A second graph is built here because the fixture has already cleared the calls made by its
    // own. The filter is cleared before construction, so both Sync calls come from the
    // constructor.
    auto filter = CodedViewHarness::MakeFilter("Notch");
    filter->ClearCalls();
    boost::intrusive_ptr<Graph> graph(new Graph(filter));
    const auto syncs = filter->GetCalls(Kind::Sync);
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_EQ(syncs[0].index, 27);
    // The axis starts at 20 and ends at the Nyquist frequency, and half a hertz comes off each for
    // storage.
    EXPECT_FLOAT_EQ(syncs[0].value, 19.5f / kNyquist);
    EXPECT_EQ(syncs[1].index, 28);
    EXPECT_FLOAT_EQ(syncs[1].value, 22049.5f / kNyquist);
}

TEST_F(NotchFilterGraphTest, PointsFollowTheSections) {
    const auto points = graph_->GetCurvePoints();
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t s = 0; s < 6; ++s) {
        EXPECT_EQ(points[s].id, s);
        // 60 Hz and its harmonics, each half a hertz up; -30 dB.
        EXPECT_NEAR(points[s].coordinates.first, 60.0 * (s + 1) + 0.5, 1e-3);
        EXPECT_DOUBLE_EQ(points[s].coordinates.second, -30.0);
        EXPECT_TRUE(graph_->IsPointVisible(s));
    }

    // Fixed gain on: every point at the fixed gain (+12 dB).
    filter_->SetValue(22, 1.0f);
    // 12 dB is stored as 108 / 192 = 0.5625. The section gains still hold -30 dB and must be
    // ignored while the fixed gain is on.
    filter_->SetValue(18, Graph::DecibelsToGain(12.0));
    // A frequency of 0 lies left of the axis, at half a hertz.
    filter_->SetValue(0, 0.0f);
    // Sections on from 0.5, as the view shows them.
    filter_->SetValue(13, 0.5f);
    // Switches start at parameter 12, so 13, 14 and 15 belong to points 1, 2 and 3. With 0.49 and
    // NaN, points 2 and 3 are off.
    filter_->SetValue(14, 0.49f);
    filter_->SetValue(15, kNaN);
    graph_->UpdateGraph();
    const auto fixed = graph_->GetCurvePoints();
    for (const auto& p : fixed) {
        EXPECT_DOUBLE_EQ(p.coordinates.second, 12.0);
    }
    EXPECT_DOUBLE_EQ(fixed[0].coordinates.first, 0.5);
    EXPECT_TRUE(graph_->IsPointVisible(1));
    EXPECT_TRUE(graph_->IsPointMoveable(1, true));
    for (std::size_t s : {2u, 3u}) {
        EXPECT_FALSE(graph_->IsPointVisible(s)) << s;
        EXPECT_FALSE(graph_->IsPointMoveable(s, true)) << s;
        EXPECT_FALSE(graph_->IsPointMoveable(s, false)) << s;
    }
}

TEST_F(NotchFilterGraphTest, DraggingAPointWritesItsSectionInsideAGesture) {
    // Point 2 owns parameters 2 and 8. Both are opened before the first write and closed after the
    // last one.
    ASSERT_TRUE(Move(2, 1000.0, -10.0));
    const float f = StoredFrequency(1000.0);
    const float g = Graph::DecibelsToGain(-10.0);
    ExpectCalls(Edits(),
                {{Kind::Begin, 2, 0},
                 {Kind::Begin, 8, 0},
                 {Kind::Write, 2, f},
                 {Kind::Write, 8, g},
                 {Kind::Write, 2, f}, // the last change is written once more
                 {Kind::Write, 8, g},
                 {Kind::End, 2, 0},
                 {Kind::End, 8, 0}},
                "free gain");
    EXPECT_FLOAT_EQ(filter_->GetParameterValue(2), f);
    EXPECT_FLOAT_EQ(filter_->GetParameterValue(8), g);
    // -10 dB is (-10 + 96) / 192 = 86 / 192, a check on the conversion that does not go through
    // the graph's own function.
    EXPECT_NEAR(g, 0.4479167f, 1e-6);

    // Only horizontally: only the frequency.
    filter_->ClearCalls();
    // -30 dB is the gain the point already has. Its parameter is still opened and closed so the
    // gesture stays paired, but nothing is written to it.
    ASSERT_TRUE(Move(4, 2000.0, -30.0));
    ExpectCalls(Edits(),
                {{Kind::Begin, 4, 0},
                 {Kind::Begin, 10, 0},
                 {Kind::Write, 4, StoredFrequency(2000.0)},
                 {Kind::Write, 4, StoredFrequency(2000.0)},
                 {Kind::End, 4, 0},
                 {Kind::End, 10, 0}},
                "horizontal");
}

// With the fixed gain on, a drag opens parameter 18 in place of the section's own gain. Each of
// the six points then writes that shared value, both at the step and at the end, which makes 6 * 2
// = 12 writes.
TEST_F(NotchFilterGraphTest, WithFixedGainEveryStepWritesTheSharedGain) {
    filter_->SetValue(22, 1.0f);
    graph_->UpdateGraph();
    ASSERT_TRUE(Move(1, 500.0, 0.0));
    const auto edits = Edits();
    int fixedWrites = 0, frequencyWrites = 0, otherWrites = 0;
    for (const FilterCall& c : edits) {
        if (c.kind != Kind::Write) {
            continue;
        }
        if (c.index == 18) {
            ++fixedWrites;
            // The drag ends at 0 dB, the middle of the range: 96 / 192 = 0.5.
            EXPECT_FLOAT_EQ(c.value, 0.5f);
        } else if (c.index == 1) {
            ++frequencyWrites;
        } else {
            // Would count a write to parameter 7, the dragged section's own gain, which has to
            // stay untouched.
            ++otherWrites;
        }
    }
    EXPECT_EQ(fixedWrites, 12); // once per point, at the change and at its end
    EXPECT_EQ(frequencyWrites, 2);
    EXPECT_EQ(otherWrites, 0);
    ASSERT_GE(edits.size(), 4u);
    EXPECT_EQ(edits[0], (FilterCall{Kind::Begin, 1, 0.0f}));
    EXPECT_EQ(edits[1], (FilterCall{Kind::Begin, 18, 0.0f}));
    EXPECT_EQ(edits[edits.size() - 2], (FilterCall{Kind::End, 1, 0.0f}));
    EXPECT_EQ(edits.back(), (FilterCall{Kind::End, 18, 0.0f}));
    // All six points moved to the new shared gain.
    for (const auto& p : graph_->GetCurvePoints()) {
        EXPECT_DOUBLE_EQ(p.coordinates.second, 0.0);
    }
}

TEST_F(NotchFilterGraphTest, AnEndWithoutAChangeWritesNothing) {
    // A disabled section cannot move: the drag ends without a change (kind 3).
    filter_->SetValue(15, 0.0f);
    graph_->UpdateGraph();
    ASSERT_TRUE(Move(3, 1000.0, 0.0));
    ExpectCalls(Edits(),
                {{Kind::Begin, 3, 0}, {Kind::Begin, 9, 0}, {Kind::End, 3, 0}, {Kind::End, 9, 0}},
                "kind 3");
}

TEST_F(NotchFilterGraphTest, ChangesWithoutASelectedPointKeepTheFixedGain) {
    filter_->SetValue(22, 1.0f);
    const float before = filter_->GetParameterValue(18);
    graph_->UpdateGraph();
    // No point is selected, so there is no section whose parameters a gesture could open.
    graph_->SetSelectedNode(-1);
    // A whole gesture with two steps. Even its start and end must reach the filter with no call,
    // and the shared gain must keep its value.
    for (int kind : {0, 1, 1, 2}) {
        graph_->NotifyChangedInteractively(kind);
    }
    EXPECT_TRUE(Edits().empty());
    EXPECT_EQ(filter_->GetParameterValue(18), before);
}

TEST_F(NotchFilterGraphTest, GesturesStayBalancedWhenFixedGainChangesDuringADrag) {
    graph_->SetSelectedNode(1);
    graph_->NotifyChangedInteractively(0);
    // The switch changes while parameters 1 and 7 are open. An end that looked at the switch again
    // would close 18 and leave 7 open, so the graph has to close what it opened.
    filter_->SetValue(22, 1.0f);
    graph_->NotifyChangedInteractively(3);
    ExpectCalls(Edits(),
                {{Kind::Begin, 1, 0}, {Kind::Begin, 7, 0}, {Kind::End, 1, 0}, {Kind::End, 7, 0}},
                "toggled");
    // A stray end after the gesture closed closes nothing.
    filter_->ClearCalls();
    graph_->NotifyChangedInteractively(2);
    EXPECT_TRUE(Edits().empty());
}

TEST_F(NotchFilterGraphTest, PointsHoldStillDuringADragButTheCurveIsRenewed) {
    graph_->SetSelectedNode(0);
    graph_->NotifyChangedInteractively(0);
    filter_->SetValue(0, StoredFrequency(5000.0));
    filter_->ClearCalls();
    graph_->UpdateGraph();
    // The point keeps its default position, 60 Hz plus the half hertz, although the filter already
    // holds a new frequency. Otherwise an update would pull the point away during the drag.
    EXPECT_NEAR(graph_->GetCurvePoints()[0].coordinates.first, 60.5, 1e-3);
    EXPECT_EQ(filter_->GetCalls(Kind::Curve).size(), 1u);
    graph_->NotifyChangedInteractively(3);
    graph_->UpdateGraph();
    // Once the gesture is closed, the next update takes over the held-back value. StoredFrequency
    // removed the half hertz that the graph adds, so the position is 5000 and not 5000.5.
    EXPECT_NEAR(graph_->GetCurvePoints()[0].coordinates.first, 5000.0, 1e-2);
}

TEST_F(NotchFilterGraphTest, RangeChangesAreStoredAsDisplayState) {
    graph_->SetCurrentRange(100.0, 1000.0, 50.0, -50.0);
    const auto syncs = filter_->GetCalls(Kind::Sync);
    ASSERT_EQ(syncs.size(), 2u);
    // These calls are compared exactly, so the expected value is worked out in double precision
    // and narrowed to float at the end. Only the horizontal range is stored; the vertical one
    // stays in the graph.
    EXPECT_EQ(syncs[0], (FilterCall{Kind::Sync, 27, static_cast<float>(99.5 / kNyquist)}));
    EXPECT_EQ(syncs[1], (FilterCall{Kind::Sync, 28, static_cast<float>(999.5 / kNyquist)}));
    EXPECT_TRUE(filter_->GetCalls(Kind::Write).empty());
    EXPECT_EQ(graph_->GetHorizontalStart(), 100.0);
    EXPECT_EQ(graph_->GetVerticalEnd(), -50.0);
}

TEST_F(NotchFilterGraphTest, TheCurveForANewRangeIsFetchedOnceBeforeItIsDrawn) {
    kvoui::pintel::RecordingSupplier supplier;
    // Each call draws onto a new surface, while the graph keeps its state between calls. That
    // shows whether a second draw asks for the curve again.
    auto draw = [&] {
        boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface(
            new kvoui::pintel::RecordingSurface(620, 253));
        kvoui::pintel::Pintel context(&supplier, surface.get());
        graph_->UI_Draw(&context);
    };
    filter_->SetResponseCurve(0, {-10.0f, 0.0f});
    const unsigned long invalidated = graph_->UI_GetInvalidateCount();
    for (double end : {1000.0, 2000.0, 3000.0}) { // the steps of a drag
        graph_->SetCurrentRange(100.0, end, 50.0, -50.0);
    }
    EXPECT_GT(graph_->UI_GetInvalidateCount(), invalidated);
    // Range changes only mark the graph for redrawing. Fetching is left to the draw, so three drag
    // steps cost one curve request and not three.
    EXPECT_TRUE(filter_->GetCalls(Kind::Curve).empty());
    draw();
    ASSERT_EQ(filter_->GetCalls(Kind::Curve).size(), 1u);
    EXPECT_EQ(graph_->GetResponseData(0).size(), 2480u);
    EXPECT_EQ(graph_->GetResponseData(0).front(), -10.0);
    draw();
    EXPECT_EQ(filter_->GetCalls(Kind::Curve).size(), 1u);
    // Following the parameters fetches it at once, as before.
    graph_->SetCurrentRange(100.0, 4000.0, 50.0, -50.0);
    // UpdateGraph fetches the curve for the new range itself, so the draw after it has nothing
    // left to request. The total rises from 1 to 2.
    graph_->UpdateGraph();
    draw();
    EXPECT_EQ(filter_->GetCalls(Kind::Curve).size(), 2u);
}

TEST_F(NotchFilterGraphTest, EnsureSectionVisibleWidensTheRangeToTheSection) {
    graph_->SetCurrentRange(100.0, 1000.0, 10.0, -10.0);
    filter_->ClearCalls();
    const struct {
        int index;
        bool changes;
    } cases[] = {{12, false}, {18, false}, {21, false}, {-1, false}, {6, true}, {0, true}};
    for (const auto& c : cases) {
        // The range is set back for each case, because a widened one would already contain the
        // section and hide a missing change.
        graph_->SetCurrentRange(100.0, 1000.0, 10.0, -10.0);
        filter_->ClearCalls();
        graph_->EnsureSectionVisible(c.index);
        EXPECT_EQ(!filter_->GetCalls(Kind::Sync).empty(), c.changes) << c.index;
        if (c.changes) {
            // Section 0: 60 Hz (no half-hertz offset) at -30 dB.
            EXPECT_NEAR(graph_->GetHorizontalStart(), 60.0, 1e-3) << c.index;
            EXPECT_EQ(graph_->GetHorizontalEnd(), 1000.0) << c.index;
            EXPECT_EQ(graph_->GetVerticalStart(), 10.0) << c.index;
            // Only the edges that the section lies beyond move: the start from 100 to 60 and the
            // bottom from -10 to -30. The end and the top keep their values.
            EXPECT_DOUBLE_EQ(graph_->GetVerticalEnd(), -30.0) << c.index;
        } else {
            EXPECT_EQ(graph_->GetHorizontalStart(), 100.0) << c.index;
        }
    }
    // A section above the range widens its top and end.
    filter_->SetValue(11, Graph::DecibelsToGain(40.0));
    filter_->SetValue(5, 8000.0f / kNyquist);
    graph_->EnsureSectionVisible(5);
    EXPECT_NEAR(graph_->GetHorizontalEnd(), 8000.0, 1e-2);
    EXPECT_NEAR(graph_->GetVerticalStart(), 40.0, 1e-4);
}

TEST_F(NotchFilterGraphTest, ResponseCurveHasFourValuesPerPixel) {
    const struct {
        float width;
        // A partly covered pixel counts as a whole one: 100.25 becomes 101 pixels and 404 values,
        // and 0.5 becomes one pixel and 4 values.
        int points; // 0: none asked for
    } cases[] = {{620.0f, 2480}, {100.25f, 404}, {0.5f, 4}, {0.0f, 0}};
    for (const auto& c : cases) {
        // Going through 700 first makes the width really change in each case, even in the first
        // one, where it is already 620.
        graph_->UI_SetLocalRectF(kvoui::pintel::RectF(0, 0, 700, 253));
        graph_->UI_SetLocalRectF(kvoui::pintel::RectF(0, 0, c.width, 253));
        // Cleared after both resizes, so that only the request made by UpdateGraph is counted.
        filter_->ClearCalls();
        graph_->UpdateGraph();
        const auto curves = filter_->GetCalls(Kind::Curve);
        if (c.points == 0) {
            EXPECT_TRUE(curves.empty()) << c.width;
            continue;
        }
        ASSERT_EQ(curves.size(), 1u) << c.width;
        EXPECT_EQ(curves[0].index, 0);
        // For a curve request the recorded value is the number of points asked for.
        EXPECT_EQ(curves[0].value, static_cast<float>(c.points)) << c.width;
        EXPECT_EQ(graph_->GetResponseData(0).size(), static_cast<std::size_t>(c.points));
    }
    // A filter that delivers nothing leaves the curve shown.
    graph_->UI_SetLocalRectF(kvoui::pintel::RectF(0, 0, 620, 253));
    // The width is set back while the filter still delivers a curve, so there are 2480 values to
    // keep when the next request returns nothing.
    filter_->SetResponseCurve(0, {});
    graph_->UpdateGraph();
    EXPECT_EQ(graph_->GetResponseData(0).size(), 2480u);
}

TEST_F(NotchFilterGraphTest, WithoutASampleRateNoFrequencyOrRangeIsStored) {
    // With a rate of 0 the Nyquist frequency is 0 too, and scaling a frequency by it would give no
    // finite number. Such values must not reach the filter.
    Open(0.0f);
    graph_->SetCurrentRange(100.0, 1000.0, 10.0, -10.0);
    EXPECT_TRUE(filter_->GetCalls(Kind::Sync).empty());
    graph_->SetSelectedNode(0);
    graph_->NotifyChangedInteractively(0);
    auto points = graph_->GetCurvePoints();
    points[0].coordinates = {300.0, 6.0};
    graph_->SetCurvePoints(points);
    // The test reports no step of kind 1, so the end of kind 2 has to bring the change in by
    // itself.
    graph_->NotifyChangedInteractively(2);
    for (const FilterCall& c : filter_->GetCalls(Kind::Write)) {
        EXPECT_NE(c.index, 0) << "a frequency was written without a sample rate";
        EXPECT_TRUE(std::isfinite(c.value));
    }
    // The gain does not depend on the sample rate and is stored as usual: 6 dB is 102 / 192 =
    // 0.53125.
    EXPECT_FLOAT_EQ(filter_->GetParameterValue(6), Graph::DecibelsToGain(6.0));
}

TEST_F(NotchFilterGraphTest, NotANumberParametersNeverCrash) {
    for (int i = 0; i < 32; ++i) {
        filter_->SetValue(i, kNaN);
    }
    graph_->UpdateGraph();
    graph_->EnsureSectionVisible(0);
    std::string error;
    // The result is not checked, since NaN switches leave the sections off. The test only asks
    // that the graph gets through it.
    graph_->UI_UserInput("move 0 1000 0", error);
    graph_->SetSelectedNode(0);
    // 7 is none of the kinds used for a gesture and stands for an unexpected notification.
    for (int kind : {0, 1, 2, 7}) {
        graph_->NotifyChangedInteractively(kind);
    }
    kvoui::pintel::RecordingSupplier supplier;
    boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface(
        new kvoui::pintel::RecordingSurface(620, 253));
    kvoui::pintel::Pintel context(&supplier, surface.get());
    graph_->UI_Draw(&context);
    // The graph must still draw something, not just return early because its parameters cannot be
    // used.
    EXPECT_FALSE(surface->GetOperations().empty());
}

} // namespace
