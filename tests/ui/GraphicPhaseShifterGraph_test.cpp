#include "ui/GraphicPhaseShifterGraph.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/pintel/RecordingSupplier.hpp"
#include "support/coded_view_harness.hpp"

namespace {

using CurvePoint = uit::controls::UI_CurveEditor::CurvePoint;
using kvoui::pintel::DrawOp;
using kvoui::pintel::PathElement;
using testsupport::CodedViewHarness;

constexpr float kNyquist = 22050.0f;

class GraphicPhaseShifterGraphTest : public ::testing::Test {
public:
    GraphicPhaseShifterGraphTest() {
        filter_ = CodedViewHarness::MakeFilter("GraphicPhaseShifter");
        graph_.reset(new oxcui::ui::GraphicPhaseShifterGraph(filter_));
    }

    void Size(float width = 500.0f, float height = 300.0f) {
        graph_->UI_SetLocalRectF(kvocore::geom::RectT<float>(0, 0, width, height));
    }
    /// Stores `points` (pairs of normalised values) as if written elsewhere.
    void Store(const std::vector<std::pair<float, float>>& points) {
        filter_->SetValue(10, static_cast<float>(points.size()) / 128.0f);
        for (std::size_t i = 0; i < points.size(); ++i) {
            filter_->SetValue(11 + 2 * static_cast<int>(i), points[i].first);
            filter_->SetValue(12 + 2 * static_cast<int>(i), points[i].second);
        }
    }
    /// What the user's drag does: the control holds `points` and reports a whole gesture.
    void Drag(const std::vector<CurvePoint>& points) {
        graph_->NotifyChangedInteractively(0);
        graph_->SetCurvePoints(points);
        graph_->NotifyChangedInteractively(1);
        graph_->NotifyChangedInteractively(2);
    }
    /// The strokes of the phase curve (colour of curve 0) when the graph draws now.
    std::vector<DrawOp> CurveStrokes() {
        auto surface = harness_.GetSupplier().CreateRecordingSurface(600, 400);
        kvoui::pintel::Pintel context(&harness_.GetSupplier(), surface.get());
        graph_->UI_Draw(&context);
        std::vector<DrawOp> out;
        for (const DrawOp& op : surface->GetOperations(DrawOp::Kind::kStrokePath)) {
            auto c = graph_->GetCurveColor(0);
            if (op.color.red == c.red && op.color.green == c.green && op.color.blue == c.blue) {
                out.push_back(op);
            }
        }
        return out;
    }

    CodedViewHarness harness_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<oxcui::ui::GraphicPhaseShifterGraph> graph_;
};

TEST_F(GraphicPhaseShifterGraphTest, PointsRoundTripThroughTheParameters) {
    Size();
    const struct {
        bool logarithmic;
        bool range360;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        filter_->SetValue(5, c.logarithmic ? 0.0f : 1.0f);
        filter_->SetValue(4, c.range360 ? 1.0f : 0.0f);
        graph_->SyncParameters();
        const double r = c.range360 ? 360.0 : 180.0;
        const std::vector<CurvePoint> points = {
            CurvePoint(0, {20.0, -r}), CurvePoint(1, {1000.0, r / 2}),
            CurvePoint(2, {5000.0, -10.0}), CurvePoint(3, {kNyquist, r})};
        filter_->ClearCalls();
        Drag(points);
        // The count / 128, then one normalised pair per point.
        EXPECT_EQ(filter_->GetParameterValue(10), 4.0f / 128.0f);
        EXPECT_NEAR(filter_->GetParameterValue(11), 0.0f, 1e-6);
        EXPECT_NEAR(filter_->GetParameterValue(12), 0.0f, 1e-6);
        EXPECT_NEAR(filter_->GetParameterValue(17), 1.0f, 1e-6);
        EXPECT_NEAR(filter_->GetParameterValue(18), 1.0f, 1e-6);
        EXPECT_NEAR(filter_->GetParameterValue(14), 0.75f, 1e-6);
        const float expected1 =
            c.logarithmic
                ? static_cast<float>(std::log10(1000.0 / 20.0) / std::log10(kNyquist / 20.0))
                : (1000.0f - 20.0f) / (kNyquist - 20.0f);
        EXPECT_NEAR(filter_->GetParameterValue(13), expected1, 1e-6);
        // The writes are bracketed by the points-being-written flag.
        const auto syncs = filter_->GetCalls(oxc::FilterCall::Kind::Sync);
        ASSERT_GE(syncs.size(), 3u);
        EXPECT_EQ(syncs.front(), (oxc::FilterCall{oxc::FilterCall::Kind::Sync, 2, 1.0f}));
        EXPECT_EQ(syncs.back(), (oxc::FilterCall{oxc::FilterCall::Kind::Sync, 2, 0.0f}));
        // Read back: the same points, to float precision.
        graph_->SetCurvePoints({});
        graph_->SyncParameters();
        const auto back = graph_->GetCurvePoints();
        ASSERT_EQ(back.size(), points.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].id, i);
            EXPECT_NEAR(back[i].coordinates.first, points[i].coordinates.first,
                        points[i].coordinates.first * 1e-5);
            EXPECT_NEAR(back[i].coordinates.second, points[i].coordinates.second, 1e-3);
        }
        // The end points move only vertically and cannot be deleted.
        EXPECT_FALSE(graph_->IsPointMoveable(0, true));
        EXPECT_TRUE(graph_->IsPointMoveable(0, false));
        EXPECT_FALSE(graph_->IsPointDeletable(3));
        EXPECT_TRUE(graph_->IsPointDeletable(1));
    }
}

TEST_F(GraphicPhaseShifterGraphTest, ResetWritesTwoFlatPointsOnceTheControlHasASize) {
    filter_->ClearCalls();
    graph_->ResetPoints(); // no size yet: nothing written
    EXPECT_TRUE(filter_->GetCalls().empty());
    Size();
    graph_->ResetPoints();
    EXPECT_EQ(filter_->GetParameterValue(10), 2.0f / 128.0f);
    EXPECT_NEAR(filter_->GetParameterValue(11), 0.0f, 1e-6);
    EXPECT_NEAR(filter_->GetParameterValue(13), 1.0f, 1e-6);
    EXPECT_EQ(filter_->GetParameterValue(12), 0.5f);
    EXPECT_EQ(filter_->GetParameterValue(14), 0.5f);
}

TEST_F(GraphicPhaseShifterGraphTest, FollowsRangeScaleAndStoredValues) {
    Size();
    Store({{0.0f, 0.75f}, {0.5f, 0.25f}, {1.0f, 0.5f}});
    graph_->SyncParameters();
    ASSERT_EQ(graph_->GetCurvePoints().size(), 3u);
    EXPECT_NEAR(graph_->GetCurvePoints()[0].coordinates.second, 90.0, 1e-4);

    // The same stored phase means twice the degrees under the 360 range; nothing is written.
    filter_->ClearCalls();
    filter_->SetValue(4, 1.0f);
    graph_->SyncParameters();
    EXPECT_TRUE(filter_->GetCalls(oxc::FilterCall::Kind::Write).empty());
    EXPECT_NEAR(graph_->GetCurvePoints()[0].coordinates.second, 180.0, 1e-4);
    EXPECT_NEAR(graph_->GetCurvePoints()[1].coordinates.second, -180.0, 1e-4);

    // A change of the scale alone re-makes the rulers but keeps the points as they are.
    const auto before = graph_->GetCurvePoints();
    filter_->SetValue(5, 1.0f);
    graph_->SyncParameters();
    EXPECT_EQ(graph_->GetHorizontalRuler()->GetType(), kvoui::utility::RulerBase::Type::kLinear);
    EXPECT_EQ(graph_->GetCurvePoints(), before);

    // Stored frequencies outside 0 to 1 are shown at the ends of the axis.
    Store({{-0.5f, 0.5f}, {1.5f, 0.5f}});
    graph_->SyncParameters();
    ASSERT_EQ(graph_->GetCurvePoints().size(), 2u);
    EXPECT_EQ(graph_->GetCurvePoints()[0].coordinates.first, 20.0);
    EXPECT_EQ(graph_->GetCurvePoints()[1].coordinates.first, static_cast<double>(kNyquist));
}

TEST_F(GraphicPhaseShifterGraphTest, OnePointLeavesThePointFlagsAndCorruptCountsAreHeld) {
    Size();
    Store({{0.0f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.5f}});
    graph_->SyncParameters();
    Store({{0.3f, 0.5f}});
    graph_->SyncParameters();
    ASSERT_EQ(graph_->GetCurvePoints().size(), 1u);
    // The flags of the three points stay: the first still moves only vertically.
    EXPECT_FALSE(graph_->IsPointMoveable(0, true));

    const struct {
        float stored;
        std::size_t points;
    } counts[] = {{std::nanf(""), 0}, {-1.0f, 0},   {0.0f, 0},
                  {5.0f, 128},        {1e30f, 128}, {INFINITY, 128}};
    for (const auto& c : counts) {
        filter_->SetValue(10, c.stored);
        graph_->SyncParameters();
        EXPECT_EQ(graph_->GetCurvePoints().size(), c.points) << c.stored;
    }
}

TEST_F(GraphicPhaseShifterGraphTest, HoldsStillWhileTheUserDrags) {
    Size();
    graph_->NotifyChangedInteractively(0);
    EXPECT_TRUE(graph_->IsEditing());
    Store({{0.0f, 0.5f}, {0.2f, 0.9f}, {1.0f, 0.5f}});
    graph_->SyncParameters();
    EXPECT_EQ(graph_->GetCurvePoints().size(), 2u);
    graph_->NotifyChangedInteractively(3); // ended without a change: nothing written
    EXPECT_FALSE(graph_->IsEditing());
    graph_->SyncParameters();
    EXPECT_EQ(graph_->GetCurvePoints().size(), 3u);
}

TEST_F(GraphicPhaseShifterGraphTest, VisibleRangeIsReported) {
    Size();
    filter_->ClearCalls();
    graph_->SetCurrentRange(100.0, 11025.0, 180.0, -180.0);
    const auto syncs = filter_->GetCalls(oxc::FilterCall::Kind::Sync);
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_EQ(syncs[0].index, 6);
    EXPECT_NEAR(syncs[0].value, 100.0f / kNyquist, 1e-7);
    EXPECT_EQ(syncs[1].index, 7);
    EXPECT_NEAR(syncs[1].value, 0.5f, 1e-7);
}

TEST_F(GraphicPhaseShifterGraphTest, DrawsSegmentsThroughThePoints) {
    Size();
    Store({{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.25f}});
    graph_->SyncParameters();
    const auto strokes = CurveStrokes();
    ASSERT_EQ(strokes.size(), 1u);
    const auto& path = strokes[0].path;
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].verb, PathElement::Verb::kMoveTo);
    EXPECT_EQ(path[1].verb, PathElement::Verb::kLineTo);
    const auto points = graph_->GetCurvePoints();
    for (std::size_t i = 0; i < 3; ++i) {
        const auto p = graph_->GetPixelForCoordinatePair(points[i].coordinates);
        EXPECT_NEAR(path[i].points[0].x, p.x + 0.5, 1e-3);
        EXPECT_NEAR(path[i].points[0].y, p.y + 0.5, 1e-3);
    }
    EXPECT_EQ(strokes[0].width, graph_->GetContentLineThickness());
    EXPECT_EQ(strokes[0].color.alpha, 1.0f);
    // A disabled graph draws its curve at half opacity.
    graph_->UI_Enable(false);
    EXPECT_EQ(CurveStrokes().at(0).color.alpha, 0.5f);
}

TEST_F(GraphicPhaseShifterGraphTest, DrawsASplineOneSamplePerPixelColumn) {
    Size(500.5f, 300.0f);
    Store({{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}});
    filter_->SetValue(0, 1.0f);
    graph_->SyncParameters();
    const auto r = graph_->GetContentRect();
    const auto steps = static_cast<std::size_t>(std::floor(r.width));
    const auto strokes = CurveStrokes();
    ASSERT_EQ(strokes.size(), 1u);
    const auto& path = strokes[0].path;
    ASSERT_EQ(path.size(), steps);
    EXPECT_NEAR(path.front().points[0].x, r.left + 0.5f, 1e-3);
    // t = 1 is not taken: the path ends one column short of the right edge.
    EXPECT_NEAR(path.back().points[0].x, (steps - 1.0f) / steps * r.width + r.left + 0.5f, 1e-3);
    // The spline starts at the first point and bends towards the middle one (phase above 0).
    const auto first = graph_->GetPixelForCoordinatePair(graph_->GetCurvePoints()[0].coordinates);
    EXPECT_NEAR(path.front().points[0].y, first.y + 0.5, 1e-3);
    const float middleY = path[steps / 2].points[0].y;
    EXPECT_LT(middleY, first.y);
    EXPECT_GT(middleY, graph_->GetPixelForCoordinatePair({1000.0, 180.0}).y);
}

TEST_F(GraphicPhaseShifterGraphTest, DegenerateDataDrawsWithoutCrashing) {
    // No points, in both drawing modes, and a plot too small for a spline.
    Store({});
    for (float splines : {0.0f, 1.0f}) {
        filter_->SetValue(0, splines);
        Size();
        graph_->SyncParameters();
        EXPECT_TRUE(CurveStrokes().at(0).path.empty()) << splines;
        Size(40.0f, 20.0f); // narrower than the rulers: no plot width
        EXPECT_TRUE(CurveStrokes().at(0).path.empty()) << splines;
    }
    // NaN values leave the bad point out of the line; nothing non-finite reaches the path.
    Size();
    Store({{0.0f, 0.5f}, {std::nanf(""), std::nanf("")}, {1.0f, 0.5f}});
    for (float splines : {0.0f, 1.0f}) {
        filter_->SetValue(0, splines);
        graph_->SyncParameters();
        const auto strokes = CurveStrokes();
        ASSERT_EQ(strokes.size(), 1u);
        for (const auto& element : strokes[0].path) {
            EXPECT_TRUE(std::isfinite(element.points[0].x) && std::isfinite(element.points[0].y));
        }
    }
    // A zero sample rate gives no axis at all.
    filter_->sampleRate_ = 0.0f;
    graph_->UpdateGraph();
    CurveStrokes();
}

} // namespace
