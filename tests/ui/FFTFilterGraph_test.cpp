#include "ui/FFTFilterGraph.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/pintel/RecordingSupplier.hpp"
#include "support/coded_view_harness.hpp"

namespace {

using CurvePoint = uit::controls::UI_CurveEditor::CurvePoint;
using kvoui::pintel::DrawOp;
using oxc::FilterCall;
using testsupport::CodedViewHarness;

constexpr float kNyquist = 22050.0f;

class FFTFilterGraphTest : public ::testing::Test {
public:
    FFTFilterGraphTest() {
        filter_ = CodedViewHarness::MakeFilter("FFTFilter");
        graph_.reset(new oxcui::ui::FFTFilterGraph(filter_));
        graph_->UI_SetLocalRectF(kvocore::geom::RectT<float>(0, 0, 500, 280));
    }

    // Parameter 9 holds the point count divided by 128, and the points follow as frequency and
    // level pairs from 10 on. Three points store 3 / 128 = 0.0234375 in 9 and fill 10 to 15. Pairs
    // left from a longer earlier list are not erased; the count alone decides how many are valid.
    void Store(const std::vector<std::pair<float, float>>& points) {
        filter_->SetValue(9, static_cast<float>(points.size()) / 128.0f);
        for (std::size_t i = 0; i < points.size(); ++i) {
            filter_->SetValue(10 + 2 * static_cast<int>(i), points[i].first);
            filter_->SetValue(11 + 2 * static_cast<int>(i), points[i].second);
        }
    }
    // Plays one whole gesture: 0 opens it, 1 reports the change and 2 ends it. The points are set
    // between 0 and 1, so the graph already holds them when it is told to write them.
    void Drag(const std::vector<CurvePoint>& points) {
        graph_->NotifyChangedInteractively(0);
        graph_->SetCurvePoints(points);
        graph_->NotifyChangedInteractively(1);
        graph_->NotifyChangedInteractively(2);
    }
    /// The strokes of the response curve when the graph draws now.
    std::vector<DrawOp> ResponseStrokes() {
        auto surface = harness_.GetSupplier().CreateRecordingSurface(600, 400);
        kvoui::pintel::Pintel context(&harness_.GetSupplier(), surface.get());
        graph_->UI_Draw(&context);
        std::vector<DrawOp> out;
        const auto c = graph_->GetCurveColor(0);
        // The surface records the strokes of the whole draw, so the response line is picked out by
        // the colour of curve 0. Matches are copied because the surface is destroyed on return.
        for (const DrawOp& op : surface->GetOperations(DrawOp::Kind::kStrokePath)) {
            if (op.color == c) {
                out.push_back(op);
            }
        }
        return out;
    }

    // Declared first and so destroyed last, after the graph and the filter.
    CodedViewHarness harness_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<oxcui::ui::FFTFilterGraph> graph_;
};

TEST_F(FFTFilterGraphTest, ReadsThePointsAndTheResponseAtOnce) {
    const auto points = graph_->GetCurvePoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].coordinates.first, 20.0, 1e-3);
    EXPECT_NEAR(points[1].coordinates.first, kNyquist, 1e-2);
    // Levels are fader positions from 0 to 1, not decibels; 0.75 is the position of 0 dB.
    EXPECT_EQ(points[0].coordinates.second, 0.75);
    const auto& response = graph_->GetResponseData(0);
    ASSERT_EQ(response.size(), 4096u);
    EXPECT_EQ(response.front(), 0.75);
    EXPECT_EQ(graph_->GetVerticalRuler()->GetType(), kvoui::utility::RulerBase::Type::kDB);
    EXPECT_EQ(graph_->GetFullVerticalTop(), 1.0);
    EXPECT_EQ(graph_->GetFullVerticalBottom(), 0.0);
}

TEST_F(FFTFilterGraphTest, PointsRoundTripThroughTheParameters) {
    for (bool logarithmic : {true, false}) {
        // Parameter 4 selects the frequency scale: 0 is logarithmic, 1 is linear.
        filter_->SetValue(4, logarithmic ? 0.0f : 1.0f);
        graph_->SyncParameters();
        const std::vector<CurvePoint> points = {
            CurvePoint(0, {20.0, 0.75}), CurvePoint(1, {440.0, 0.3}), CurvePoint(2, {9000.0, 1.0}),
            CurvePoint(3, {kNyquist, 0.0})};
        // Drops the calls recorded so far, so that calls[0] below is the first one the drag makes.
        filter_->ClearCalls();
        Drag(points);
        EXPECT_EQ(filter_->GetParameterValue(9), 4.0f / 128.0f);
        // Frequencies are a plain fraction of Nyquist under both scales; positions unchanged.
        EXPECT_NEAR(filter_->GetParameterValue(10), 20.0f / kNyquist, 1e-7);
        EXPECT_NEAR(filter_->GetParameterValue(12), 440.0f / kNyquist, 1e-7);
        EXPECT_EQ(filter_->GetParameterValue(13), 0.3f);
        EXPECT_EQ(filter_->GetParameterValue(16), 1.0f);
        const auto calls = filter_->GetCalls();
        // Stops the test before the indexing from both ends of the list could run past it.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0], (FilterCall{FilterCall::Kind::Sync, 3, 1.0f}));
        EXPECT_EQ(calls[1], (FilterCall{FilterCall::Kind::Sync, 9, 4.0f / 128.0f}));
        // After the points, the flag is cleared and the response is asked for again.
        EXPECT_EQ(calls[calls.size() - 2], (FilterCall{FilterCall::Kind::Sync, 3, 0.0f}));
        EXPECT_EQ(calls.back(), (FilterCall{FilterCall::Kind::Curve, 0, 4096.0f}));

        // Empties the graph first, so the points compared below can only have come from the
        // filter's parameters and not from the drag.
        graph_->SetCurvePoints({});
        graph_->UpdateGraph();
        const auto back = graph_->GetCurvePoints();
        ASSERT_EQ(back.size(), points.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_NEAR(back[i].coordinates.first, points[i].coordinates.first,
                        points[i].coordinates.first * 1e-6);
            EXPECT_NEAR(back[i].coordinates.second, points[i].coordinates.second, 1e-7);
        }
    }
}

TEST_F(FFTFilterGraphTest, ResetWritesTwoPointsAtZeroDecibels) {
    graph_->ResetPoints();
    // Taken from the graph's own translator, then held to exactly 0.75, so both the conversion and
    // the written values are covered.
    const float zero = static_cast<float>(graph_->GetFaderTranslator().GetNormalizedValue(0.0));
    EXPECT_EQ(zero, 0.75f);
    EXPECT_EQ(filter_->GetParameterValue(9), 2.0f / 128.0f);
    EXPECT_NEAR(filter_->GetParameterValue(10), 20.0f / kNyquist, 1e-7);
    EXPECT_EQ(filter_->GetParameterValue(12), 1.0f);
    EXPECT_EQ(filter_->GetParameterValue(11), zero);
    EXPECT_EQ(filter_->GetParameterValue(13), zero);
}

TEST_F(FFTFilterGraphTest, ScaleSwitchKeepsPointsAndStoredValuesAreNotClamped) {
    Store({{20.0f / kNyquist, 0.5f}, {0.1f, 0.2f}, {1.0f, 0.5f}});
    graph_->SyncParameters();
    // A copy, so the later sync cannot change what the points are compared with.
    const auto before = graph_->GetCurvePoints();
    filter_->SetValue(4, 1.0f);
    graph_->SyncParameters();
    EXPECT_EQ(graph_->GetHorizontalRuler()->GetType(), kvoui::utility::RulerBase::Type::kLinear);
    EXPECT_EQ(graph_->GetCurvePoints(), before);
    EXPECT_NEAR(before[1].coordinates.first, 2205.0, 1e-2);

    // A stored frequency above 1 is kept: 1.5 * 22050 gives 33075 Hz, beyond the end of the axis.
    Store({{0.0f, 0.5f}, {1.5f, 0.5f}});
    graph_->SyncParameters();
    EXPECT_NEAR(graph_->GetCurvePoints()[1].coordinates.first, 1.5 * kNyquist, 1e-2);
    // One point: shown, the flags of the two points before stay.
    Store({{0.5f, 0.5f}});
    graph_->SyncParameters();
    ASSERT_EQ(graph_->GetCurvePoints().size(), 1u);
    EXPECT_FALSE(graph_->IsPointMoveable(0, true));
}

TEST_F(FFTFilterGraphTest, VisibleRangeIsReportedAndTheResponseFetched) {
    filter_->ClearCalls();
    // Both ends of the range are written as fractions of Nyquist, 1000 / 22050 = 0.04535 for the
    // start, and the response is requested only after them.
    graph_->SetCurrentRange(1000.0, 2000.0, 1.0, 0.0);
    const auto calls = filter_->GetCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].index, 5);
    EXPECT_NEAR(calls[0].value, 1000.0f / kNyquist, 1e-7);
    EXPECT_EQ(calls[1].index, 6);
    EXPECT_EQ(calls[2].kind, FilterCall::Kind::Curve);
}

TEST_F(FFTFilterGraphTest, DrawsTheResponseCurveAndKeepsItWhenNoneIsDelivered) {
    // A ramp from 0 / 63 = 0 to 63 / 63 = 1, so the two ends of the drawn line have known heights.
    // The path still has 4096 elements although 64 samples are given.
    std::vector<float> curve(64);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        curve[i] = static_cast<float>(i) / 63.0f;
    }
    filter_->SetResponseCurve(0, curve);
    graph_->UpdateGraph();
    auto strokes = ResponseStrokes();
    ASSERT_EQ(strokes.size(), 1u);
    ASSERT_EQ(strokes[0].path.size(), 4096u);
    const auto r = graph_->GetContentRect();
    // From the bottom left (silence) to the top right (position 1).
    EXPECT_NEAR(strokes[0].path.front().points[0].x, r.left, 1e-3);
    EXPECT_NEAR(strokes[0].path.front().points[0].y, r.Bottom(), 1e-3);
    EXPECT_NEAR(strokes[0].path.back().points[0].x, r.Right(), 1e-2);
    EXPECT_NEAR(strokes[0].path.back().points[0].y, r.top, 1e-3);

    // The filter delivers nothing now: the previous curve stays on screen.
    filter_->SetResponseCurve(0, {});
    graph_->UpdateGraph();
    EXPECT_EQ(ResponseStrokes().at(0).path.size(), 4096u);
}

TEST_F(FFTFilterGraphTest, DegenerateDataNeverBreaksTheGraph) {
    // A filter that never delivers a response, with no points.
    auto silent = CodedViewHarness::MakeFilter("FFTFilter");
    // The response and the count must be set before the graph is built, because its constructor
    // already reads both.
    silent->SetResponseCurve(0, {});
    silent->SetValue(9, 0.0f);
    graph_.reset(new oxcui::ui::FFTFilterGraph(silent));
    graph_->UI_SetLocalRectF(kvocore::geom::RectT<float>(0, 0, 500, 280));
    // The fixture's filter must be the one the new graph reads, or the SetValue and Store calls
    // below would have no effect on it.
    filter_ = silent;
    EXPECT_TRUE(graph_->GetResponseData(0).empty());
    EXPECT_TRUE(graph_->GetCurvePoints().empty());
    EXPECT_TRUE(ResponseStrokes().empty());
    // Corrupt counts and NaN values.
    for (float count : {std::nanf(""), -3.0f, 1e30f}) {
        filter_->SetValue(9, count);
        graph_->SyncParameters();
        EXPECT_LE(graph_->GetCurvePoints().size(), 128u);
        ResponseStrokes();
    }
    Store({{std::nanf(""), std::nanf("")}, {0.5f, 0.5f}});
    // Puts a NaN between two valid samples, in addition to the NaN point; neither may reach the
    // path as a y coordinate.
    filter_->SetResponseCurve(0, {0.5f, std::nanf(""), 0.5f});
    graph_->SyncParameters();
    for (const auto& op : ResponseStrokes()) {
        for (const auto& element : op.path) {
            EXPECT_TRUE(std::isfinite(element.points[0].y));
        }
    }
}

} // namespace
