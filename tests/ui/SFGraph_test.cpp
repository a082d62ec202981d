/*
 * Checks the graph that asks a scientific filter for its magnitude, phase and group delay and
 * draws one of the three. Curve data passes from the filter into arrays held by the graph when the
 * range changes or UpdateGraph() is called, and the chart kind then picks the array to show
 * without a new request. Drawing goes to a recording surface, so the tests examine path elements
 * instead of pixels, while mouse moves lead to a separate text control. The drawing module has to
 * be initialised before the graph is made and terminated after it is released.
 */
#include "ui/SFGraph.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Module/Module.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "oxc/ComponentIDs.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/ScientificFilter.hpp"

namespace {

using kvoui::pintel::DrawOp;
using kvoui::pintel::PathElement;
using Kind = oxc::FilterCall::Kind;
using Type = kvoui::ui::UI_MouseEvent::Type;

class SFGraphTest : public ::testing::Test {
protected:
    // The module is initialised first since the graph is built on top of it. The text control is
    // handed over last and receives the cursor read-out.
    SFGraphTest() {
        oxcui::module::Initialize(&supplier_);
        const auto filter = oxc::CreateStandInFilter(*oxc::FindComponent("ScientificFilter"));
        // The reference count lives in the object, so a second intrusive pointer made from the raw
        // pointer shares it, and filter_ keeps the filter alive when the local pointer goes.
        filter_.reset(dynamic_cast<oxc::components::ScientificFilter*>(filter.get()));
        graph_.reset(new oxcui::ui::SFGraph(filter_));
        // The same 695 by 258 as the surface in CurveStrokes(), and the size behind the corner
        // position used in the cursor test.
        graph_->UI_SetLocalRectF(kvoui::pintel::RectF(0, 0, 695, 258));
        text_.reset(new kvoui::controls::UI_StaticText);
        graph_->SetCoordinateText(text_);
    }
    // Members are destroyed only after this body has run, so the graph is released by hand to go
    // before Terminate().
    ~SFGraphTest() override {
        graph_.reset();
        oxcui::module::Terminate();
    }

    // Draws the whole graph and keeps the stroked paths in the colour of the current chart, which
    // separates the curve from strokes in other colours. Only red, green and blue are compared.
    std::vector<DrawOp> CurveStrokes() {
        boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface(
            new kvoui::pintel::RecordingSurface(695, 258));
        kvoui::pintel::Pintel context(&supplier_, surface.get());
        graph_->UI_Draw(&context);
        std::vector<DrawOp> strokes;
        const auto colour = oxcui::ui::SFGraph::GetChartColor(graph_->GetChartKind());
        for (const DrawOp& op : surface->GetOperations(DrawOp::Kind::kStrokePath)) {
            if (op.color.red == colour.red && op.color.green == colour.green &&
                op.color.blue == colour.blue) {
                strokes.push_back(op);
            }
        }
        return strokes;
    }
    // The filter's record grows through the test, so the tests compare this number before and
    // after a step.
    int CurveRequests() const { return static_cast<int>(filter_->GetCalls(Kind::Curve).size()); }
    std::string Text() const { return kvocore::utility::UTF16to8(text_->GetText()); }
    // Position and target are independent, so a test can place the pointer over the plot while the
    // event is aimed at another node. The result is the graph's own answer from UI_DoMouseEvent().
    bool Mouse(Type type, float x, float y, kvoui::ui::UI_Node* target) {
        kvoui::ui::UI_MouseEvent event;
        event.type = type;
        event.position = {x, y};
        event.target = target;
        return graph_->UI_DoMouseEvent(event);
    }

    // Declared first and so destroyed last, because the module was given its address.
    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<oxc::components::ScientificFilter> filter_;
    boost::intrusive_ptr<oxcui::ui::SFGraph> graph_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> text_;
};

TEST_F(SFGraphTest, StartsOnTheFrequencyResponseOverTheWholeRange) {
    EXPECT_EQ(graph_->GetChartKind(), 0);
    EXPECT_EQ(graph_->GetLowFrequency(), 20.0f);
    EXPECT_EQ(graph_->GetHighFrequency(), 22050.0f);
    EXPECT_EQ(graph_->GetHorizontalStart(), 20.0);
    EXPECT_EQ(graph_->GetHorizontalEnd(), 22050.0);
    // The vertical axis starts at the top. The view opens on 12 to -48 although the full range
    // reaches down to -120.
    EXPECT_EQ(graph_->GetVerticalStart(), 12.0);
    EXPECT_EQ(graph_->GetVerticalEnd(), -48.0);
    EXPECT_EQ(graph_->GetFullVerticalBottom(), -120.0);
    EXPECT_EQ(graph_->GetMaxPointCount(), 0u);
    EXPECT_EQ(graph_->GetResponseData(0).size(), 15000u);
    EXPECT_EQ(graph_->GetPhase().size(), 15000u);
    EXPECT_EQ(graph_->GetGroupDelay().size(), 15000u);
    EXPECT_EQ(graph_->GetVerticalLabel1(), u"dB");
    EXPECT_EQ(graph_->GetHorizontalLabel1(), u"Hz");
    EXPECT_EQ(graph_->GetCurveColor(0).blue, 1.0f);
    EXPECT_TRUE(graph_->GetCurvePoints().empty());
}

TEST_F(SFGraphTest, ChartsShareOneComputationAndKeepTheHorizontalZoom) {
    graph_->SetCurrentRange(1000.0, 2000.0, 12.0, -48.0);
    EXPECT_EQ(graph_->GetLowFrequency(), 1000.0f);
    EXPECT_EQ(graph_->GetHighFrequency(), 2000.0f);
    ASSERT_EQ(graph_->GetMagnitude().size(), 15000u);
    // The last computation covered exactly the zoomed range.
    std::vector<float> m, p, g;
    // Two points over the same range are its two ends, so they must equal the first and last of
    // the 15000 computed points.
    filter_->GetFrequencyCurveData(2, 1000.0f, 2000.0f, m, p, g);
    EXPECT_EQ(graph_->GetMagnitude().front(), m[0]);
    EXPECT_EQ(graph_->GetMagnitude().back(), m[1]);

    // Counted after the direct query above, so that this query cannot enter the comparison.
    const int requests = CurveRequests();
    graph_->SetChartKind(1, false);
    EXPECT_EQ(graph_->GetVerticalLabel1(), u"deg");
    EXPECT_EQ(graph_->GetFullVerticalTop(), 180.0);
    // The vertical range belongs to the chart and starts at that chart's own top, while the
    // horizontal zoom is carried over.
    EXPECT_EQ(graph_->GetVerticalStart(), 180.0);
    EXPECT_EQ(graph_->GetHorizontalStart(), 1000.0); // the curve matches its axis
    EXPECT_EQ(graph_->GetHorizontalEnd(), 2000.0);
    EXPECT_EQ(graph_->GetResponseData(0),
              std::vector<double>(graph_->GetPhase().begin(), graph_->GetPhase().end()));
    EXPECT_EQ(graph_->GetCurveColor(0).red, 1.0f);
    graph_->SetChartKind(2, false);
    EXPECT_EQ(graph_->GetVerticalLabel1(), u"ms");
    graph_->SetChartKind(0, false);
    EXPECT_EQ(graph_->GetHorizontalStart(), 1000.0);
    EXPECT_EQ(graph_->GetHorizontalEnd(), 2000.0);
    EXPECT_EQ(graph_->GetVerticalStart(), 12.0);
    EXPECT_EQ(graph_->GetVerticalEnd(), -48.0);
    EXPECT_EQ(CurveRequests(), requests); // no new computation for a chart switch

    // The current chart again, or a kind past 2: nothing.
    graph_->SetChartKind(0, false);
    graph_->SetChartKind(3, true);
    EXPECT_EQ(graph_->GetChartKind(), 0);
    EXPECT_EQ(CurveRequests(), requests);
    EXPECT_EQ(oxcui::ui::SFGraph::GetChartColor(7).blue, 1.0f);
}

TEST_F(SFGraphTest, CursorReadOutFollowsMovesOverThePlot) {
    const auto area = graph_->GetContentRect();
    const float x = area.left + area.width / 2;
    const float y = area.top + area.height / 2;
    EXPECT_TRUE(Mouse(Type::kMove, x, y, graph_.get()));
    // The expected text uses the graph's own conversion from pixel to values, so this checks the
    // format and the wiring, not the mapping itself.
    const auto pair = graph_->GetCoordinatePairForPixel({x, y});
    const std::string expected =
        "Cursor: " +
        kvocore::utility::UTF16to8(kvocore::utility::NumberToString(pair.first, 1, 1, 0, 31)) +
        " Hz,  " +
        kvocore::utility::UTF16to8(kvocore::utility::NumberToString(pair.second, 1, 1, 0, 31)) +
        " dB";
    EXPECT_EQ(Text(), expected);
    // The outer frame counts as inside.
    EXPECT_TRUE(Mouse(Type::kMove, area.left - graph_->GetOuterFrame(), y, graph_.get()));
    // Events aimed at another node leave the text; leaving clears it.
    kvoui::ui::UI_Node other;
    const std::string shown = Text();
    Mouse(Type::kMove, x, y, &other);
    EXPECT_EQ(Text(), shown);
    // This event is aimed at the other node too: clearing on leave does not depend on the target,
    // as following a move does.
    Mouse(Type::kLeave, x, y, &other);
    EXPECT_EQ(Text(), "");
    // Outside the plot and frame: not handled here.
    EXPECT_FALSE(Mouse(Type::kMove, 694.5f, 257.5f, graph_.get()) && Text() != "");
    graph_->SetChartKind(2, false);
    Mouse(Type::kMove, x, y, graph_.get());
    EXPECT_EQ(Text().substr(Text().size() - 3), " ms");
}

TEST_F(SFGraphTest, DrawsTheCurveAndLeavesGapsForMissingValues) {
    auto strokes = CurveStrokes();
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_GT(strokes[0].path.size(), 1000u);

    // A filter that delivers nothing: no curve, and no failure.
    filter_->SetCurveHook([](auto& m, auto& p, auto& g) {
        // The hook gets the three arrays by reference and can alter what the filter delivers.
        m.clear();
        p.clear();
        g.clear();
    });
    // The graph draws from the arrays it holds, so the hook shows no effect until they are fetched
    // again.
    graph_->UpdateGraph();
    EXPECT_TRUE(graph_->GetResponseData(0).empty());
    EXPECT_TRUE(CurveStrokes().empty());

    // Values that are not numbers break the line instead of reaching the path.
    filter_->SetCurveHook([](auto& m, auto&, auto&) {
        for (std::size_t i = 5000; i < 6000; ++i) {
            m[i] = std::numeric_limits<float>::quiet_NaN();
        }
        m[100] = std::numeric_limits<float>::infinity();
    });
    graph_->UpdateGraph();
    strokes = CurveStrokes();
    ASSERT_EQ(strokes.size(), 1u);
    int moves = 0;
    for (const PathElement& e : strokes[0].path) {
        moves += e.verb == PathElement::Verb::kMoveTo;
        ASSERT_TRUE(std::isfinite(e.points[0].x) && std::isfinite(e.points[0].y));
    }
    // The infinity at 100 and the run of NaN from 5000 to 5999 leave three pieces, 0 to 99, 101 to
    // 4999 and 6000 to 14999. Each begins with one move, all within a single stroke.
    EXPECT_EQ(moves, 3);
}

TEST_F(SFGraphTest, AnotherKindOfFilterGivesNoCurves) {
    boost::intrusive_ptr<oxc::StandInFilter> plain(
        new oxc::StandInFilter(oxc::components::kScientificFilterComponentID, 13));
    // The plain filter carries the scientific filter's ID but not the class that delivers curves,
    // so the ID alone must not be taken as a sign that curves can be had.
    oxcui::ui::SFGraph graph(plain);
    graph.UpdateGraph();
    EXPECT_TRUE(graph.GetResponseData(0).empty());
}

} // namespace
