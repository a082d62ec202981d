/*
 * Tests the picture of a moving sound source: background, cross, one dot per second and a track
 * ending in an arrowhead. The graph takes its path from its setters and the length of time from
 * the filter's duration and sample rate. Each test sets these, draws on a recording surface and
 * examines the operations, whose order is fixed, with the track last. Element counts serve to
 * measure how many seconds were drawn: 12 elements per second on a circle, 2 on a line, and 6 more
 * for the arrowhead.
 */
#include "ui/DopplerGraph.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/Theme.hpp"
#include "oxc/StandInFilter.hpp"

namespace {

using kvoui::pintel::DrawOp;
using kvoui::pintel::PathElement;

constexpr float kSampleRate = 44100.0f;

class DopplerGraphTest : public ::testing::Test {
protected:
    // The filter comes first because the graph is built on it. Its duration is counted in frames,
    // so 30 × 44100 frames are 30 seconds. The bounds start at y 20, so that drawing at the
    // parent's offset would show up in the recorded rectangles.
    DopplerGraphTest() : filter_(new oxc::StandInFilter(u"doppler", 9)) {
        filter_->sampleRate_ = kSampleRate;
        filter_->SetCurrentDuration(30.0 * kSampleRate);
        graph_.reset(new oxcui::ui::DopplerGraph(filter_));
        graph_->UI_SetLocalRectF(kvoui::pintel::RectF(0, 20, 220, 220));
    }

    // Gives each call its own surface, so the returned operations belong to a single draw and can
    // be addressed by index.
    std::vector<DrawOp> Draw() {
        // Counted like every surface: the graph holds a reference while it draws.
        boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface(
            new kvoui::pintel::RecordingSurface(220, 220));
        kvoui::pintel::Pintel context(&supplier_, surface.get());
        graph_->UI_Draw(&context);
        return surface->GetOperations();
    }

    static bool SameColour(const kvoui::pintel::ColorRGBA& a, const kvoui::pintel::ColorRGBA& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
    }

    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<oxc::StandInFilter> filter_;
    boost::intrusive_ptr<oxcui::ui::DopplerGraph> graph_;
};

TEST_F(DopplerGraphTest, DrawsBackgroundCrossDotsThenTrack) {
    // A circle of 10 m radius is 62.8 m round and takes 12.57 s at 5 m/s. That is shorter than the
    // filter's 30 s, so 12 whole seconds are drawn.
    graph_->SetStartingDistance(10);
    graph_->SetVelocity(5);
    graph_->SetCircular(true);
    const std::vector<DrawOp> ops = Draw();
    const kvoui::pintel::ColorRGBA path(0.3f, 0.6f, 1.0f, 1.0f);

    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::kSetDrawingMode);
    EXPECT_EQ(ops[0].value, 1);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::kClipRect);
    ASSERT_EQ(ops[2].kind, DrawOp::Kind::kFillRect);
    // The graph draws into its own bounds, whatever its place in the parent.
    EXPECT_EQ(ops[2].rect, kvoui::pintel::RectF(0, 0, 220, 220));
    EXPECT_TRUE(SameColour(ops[2].color, kvoui::ui::GetColor(0x112)));
    ASSERT_EQ(ops[3].kind, DrawOp::Kind::kStrokePath);
    EXPECT_TRUE(SameColour(ops[3].color, kvoui::ui::GetColor(0x11a)));
    EXPECT_EQ(ops[3].width, 1.0f);
    // Two lines of two points each. The vertical one runs through the middle, 220 / 2 = 110, moved
    // by half a pixel like the rest of the figure.
    ASSERT_EQ(ops[3].path.size(), 4u);
    EXPECT_EQ(ops[3].path[0].points[0], kvoui::pintel::PointF(110.5f, 0.5f));
    EXPECT_EQ(ops[3].path[1].points[0], kvoui::pintel::PointF(110.5f, 220.5f));

    // Twelve seconds are drawn: a start dot and one per second but the last, then the track.
    ASSERT_EQ(ops.size(), 4u + 12u + 1u);
    for (std::size_t i = 4; i < 16; ++i) {
        ASSERT_EQ(ops[i].kind, DrawOp::Kind::kFillPath) << i;
        EXPECT_EQ(ops[i].value, 1);
        EXPECT_TRUE(SameColour(ops[i].color, path));
        ASSERT_EQ(ops[i].path.size(), 1u);
        const PathElement& arc = ops[i].path[0];
        EXPECT_EQ(arc.verb, PathElement::Verb::kArc);
        // A dot is a full circle with a radius of 2 pixels, filled in the track's colour.
        EXPECT_EQ(arc.radius, 2.0f);
        EXPECT_EQ(arc.startAngle, 0.0f);
        EXPECT_EQ(arc.sweepAngle, 360.0f);
    }
    // The start dot sits on top of the circle: centre (110, 110), radius 10 m at 10 px a metre,
    // moved to the pixel centre.
    EXPECT_NEAR(ops[4].path[0].points[0].x, 110.5f, 1e-3);
    EXPECT_NEAR(ops[4].path[0].points[0].y, 10.5f, 1e-3);
    const DrawOp& track = ops.back();
    ASSERT_EQ(track.kind, DrawOp::Kind::kStrokePath);
    EXPECT_TRUE(SameColour(track.color, path));
    EXPECT_EQ(track.width, 1.0f);
    EXPECT_EQ(track.path.size(), 12u * 12u + 6u); // 12 seconds of 1 + 11 elements, arrowhead
}

TEST_F(DopplerGraphTest, StraightPathStopsBeforeTheInset) {
    graph_->SetStartingDistance(10);
    graph_->SetVelocity(2);
    graph_->SetDirection(90);
    const std::vector<DrawOp> ops = Draw();
    const DrawOp& track = ops.back();
    ASSERT_EQ(track.kind, DrawOp::Kind::kStrokePath);
    // At 2 m/s the path covers 20 m in 10 seconds, well within the 30 s duration. Two elements per
    // second give 20, and the arrowhead adds 6.
    ASSERT_EQ(track.path.size(), 20u + 6u);
    // Stops before the arrowhead, whose elements are not held to these limits.
    for (std::size_t i = 0; i < 20; ++i) {
        const auto& p = track.path[i].points[0];
        EXPECT_GE(p.x, 5.0f);
        EXPECT_LE(p.x, 216.0f);
    }
    // Dots: a start and one per second but the last.
    std::size_t dots = 0;
    for (const DrawOp& op : ops) {
        dots += op.kind == DrawOp::Kind::kFillPath ? 1 : 0;
    }
    // The start dot and nine more: the tenth second ends at the arrowhead and gets no dot.
    EXPECT_EQ(dots, 10u);
}

TEST_F(DopplerGraphTest, SettersInvalidate) {
    const unsigned long before = graph_->UI_GetInvalidateCount();
    graph_->SetStartingDistance(1);
    graph_->SetVelocity(1);
    graph_->SetDirection(1);
    graph_->SetPassesFront(1);
    graph_->SetPassesRight(1);
    graph_->SetCircular(true);
    // Exactly six, one for each setter call, so a setter that invalidated twice or not at all
    // would fail.
    EXPECT_EQ(graph_->UI_GetInvalidateCount(), before + 6);
    EXPECT_EQ(graph_->GetSettings().passesRight, 1.0f);
}

// Durations the filter may report: none, one that a sample rate of 0 makes infinite or NaN.
// Each draws a bounded, finite figure; without a duration no track and no arrowhead.
TEST_F(DopplerGraphTest, DegenerateDurationsAndSettings) {
    // The duration in seconds is frames / rate. 0 / 0 gives NaN and draws no track; 30 × 44100 / 0
    // is infinite, and the 12 seconds of the circle limit the figure instead. With radius and
    // velocity both zero the circle sets no usable limit, so all 30 seconds of the duration are
    // drawn, 30 × 12 + 6 elements.
    const struct {
        const char* name;
        double frames;
        float rate;
        float radius, velocity;
        bool circular;
        std::size_t trackElements;
    } cases[] = {
        {"no duration", 0.0, kSampleRate, 10, 5, true, 0},
        {"NaN duration", 0.0, 0.0f, 10, 5, false, 0},
        {"zero velocity, zero radius", 30 * kSampleRate, kSampleRate, 0, 0, true, 30 * 12 + 6},
        {"zero velocity line", 3 * kSampleRate, kSampleRate, 10, 0, false, 3 * 2 + 6},
        {"infinite duration", 30 * kSampleRate, 0.0f, 10, 5, true, 12 * 12 + 6},
    };
    for (const auto& c : cases) {
        // All cases share one graph and one filter, so each sets every input named in the table.
        // The filter is changed behind the graph, and the next draw must follow it.
        filter_->SetCurrentDuration(c.frames);
        filter_->sampleRate_ = c.rate;
        graph_->SetStartingDistance(c.radius);
        graph_->SetVelocity(c.velocity);
        graph_->SetCircular(c.circular);
        const std::vector<DrawOp> ops = Draw();
        const DrawOp& track = ops.back();
        // The stroke is recorded even without a duration; its path is then empty, which is why the
        // kind is still checked before the count.
        ASSERT_EQ(track.kind, DrawOp::Kind::kStrokePath) << c.name;
        EXPECT_EQ(track.path.size(), c.trackElements) << c.name;
        for (const DrawOp& op : ops) {
            for (const PathElement& e : op.path) {
                // One NaN or infinite coordinate is enough to fail, in the dots and the cross as
                // well as in the track.
                EXPECT_TRUE(std::isfinite(e.points[0].x) && std::isfinite(e.points[0].y)) << c.name;
            }
        }
    }
}

} // namespace
