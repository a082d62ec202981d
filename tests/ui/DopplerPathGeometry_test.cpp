#include "ui/DopplerPathGeometry.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using oxcui::ui::ComputeDopplerFigure;
using oxcui::ui::DopplerFigure;
using oxcui::ui::DopplerPathOp;
using oxcui::ui::DopplerPathSettings;
using oxcui::ui::DopplerPoint;

constexpr float kSide = 220.0f; // the graph's size in the Doppler panel

DopplerPathSettings Circle(float radius, float velocity, float angle = 0.0f) {
    DopplerPathSettings s;
    s.startingDistance = radius;
    s.velocity = velocity;
    s.direction = angle;
    s.circular = true;
    return s;
}

DopplerPathSettings Line(float distance, float velocity, float direction) {
    DopplerPathSettings s;
    s.startingDistance = distance;
    s.velocity = velocity;
    s.direction = direction;
    return s;
}

DopplerFigure Square(const DopplerPathSettings& s, float seconds) {
    return ComputeDopplerFigure(s, 0.0f, 0.0f, kSide, kSide, seconds);
}

/// The track without its arrowhead (the last six operations when there is one).
std::size_t TrackLength(const DopplerFigure& f) {
    return f.track.size() - (f.arrowDrawn ? 6 : 0);
}

bool AllFinite(const DopplerFigure& f) {
    auto ok = [](DopplerPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const auto& op : f.track) {
        if (!ok(op.point)) {
            return false;
        }
    }
    for (const auto& p : f.dots) {
        if (!ok(p)) {
            return false;
        }
    }
    return std::isfinite(f.scale) && ok(f.pathCentre) && ok(f.arrowTip) &&
           std::isfinite(f.arrowHeading);
}

TEST(DopplerPathGeometry, BackgroundAndCrossSpanTheGraphAtPixelCentres) {
    const DopplerFigure f = ComputeDopplerFigure(Line(1, 1, 0), 10, 20, 200, 100, 0);
    ASSERT_EQ(f.cross.size(), 4u);
    EXPECT_EQ(f.cross[0].kind, DopplerPathOp::Kind::MoveTo);
    EXPECT_EQ(f.cross[1].kind, DopplerPathOp::Kind::LineTo);
    EXPECT_FLOAT_EQ(f.cross[0].point.x, 110.5f);
    EXPECT_FLOAT_EQ(f.cross[0].point.y, 20.5f);
    EXPECT_FLOAT_EQ(f.cross[1].point.y, 120.5f);
    EXPECT_FLOAT_EQ(f.cross[2].point.x, 10.5f);
    EXPECT_FLOAT_EQ(f.cross[2].point.y, 70.5f);
    EXPECT_FLOAT_EQ(f.cross[3].point.x, 210.5f);
    // The smaller side sets the scale.
    EXPECT_FLOAT_EQ(f.scale, (100.0f - 10.0f) / 2.0f / 2.1f);
}

TEST(DopplerPathGeometry, ExtentOfCircleAndLine) {
    DopplerPathSettings c = Circle(10, 5);
    c.passesFront = 3;
    c.passesRight = -4;
    EXPECT_FLOAT_EQ(Square(c, 1).extent, 14.0f); // |right - d|
    DopplerPathSettings l = Line(10, 5, 0);
    l.passesFront = -30;
    l.passesRight = 4;
    EXPECT_FLOAT_EQ(Square(l, 1).extent, 40.0f); // max(|front|, |right|) + d
    // Below 2 m the figure is drawn at the scale of 2 m.
    const DopplerFigure small = Square(Line(1, 5, 0), 1);
    EXPECT_FLOAT_EQ(small.extent, 2.0f);
    EXPECT_FLOAT_EQ(small.scale, (kSide - 10.0f) / 2.0f / 2.1f);
    // The path centre is offset in pixels from the graph's centre: right is +x, front is -y.
    EXPECT_FLOAT_EQ(Square(l, 1).pathCentre.x, 110.0f + 4 * Square(l, 1).scale);
    EXPECT_FLOAT_EQ(Square(l, 1).pathCentre.y, 110.0f + 30 * Square(l, 1).scale);
}

TEST(DopplerPathGeometry, CircleStopsAtTheTurnLimit) {
    // 10 m at 5 m/s turns 0.5 rad a second; after the twelfth second another would pass 351°.
    const DopplerFigure f = Square(Circle(10, 5), 30);
    EXPECT_EQ(f.secondsDrawn, 12u);
    ASSERT_TRUE(f.arrowDrawn);
    EXPECT_EQ(TrackLength(f), 12u * (1 + 11)); // a move and steps + 1 lines per second
    EXPECT_NEAR(f.arrowHeading, 6.0f * 180.0f / 3.14159f - 90.0f, 1e-3);
    const float radius = 10 * f.scale;
    const float cx = f.pathCentre.x + 0.5f, cy = f.pathCentre.y + 0.5f;
    EXPECT_NEAR(f.arrowTip.x, cx + std::sin(6.0f) * radius, 1e-3);
    EXPECT_NEAR(f.arrowTip.y, cy - std::cos(6.0f) * radius, 1e-3);
    for (std::size_t i = 0; i < TrackLength(f); ++i) {
        const DopplerPoint p = f.track[i].point;
        EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), radius, 1e-3) << i;
    }
    // The start dot, then one at the end of every second but the last.
    ASSERT_TRUE(f.dotsDrawn);
    ASSERT_EQ(f.dots.size(), 12u);
    EXPECT_NEAR(f.dots[0].x, cx, 1e-4);
    EXPECT_NEAR(f.dots[0].y, cy - radius, 1e-4);
    EXPECT_NEAR(f.dots[11].x, cx + std::sin(5.5f) * radius, 1e-3);
    // Both wings trail behind the tip: against the clockwise motion (cos a, sin a) at 6 rad.
    for (std::size_t w : {TrackLength(f) + 1, TrackLength(f) + 5}) {
        const DopplerPoint wing = f.track[w].point;
        const float dx = wing.x - f.arrowTip.x, dy = wing.y - f.arrowTip.y;
        EXPECT_NEAR(std::hypot(dx, dy), 7.0f, 1e-4);
        EXPECT_LT(dx * std::cos(6.0f) + dy * std::sin(6.0f), -4.0f);
    }
}

TEST(DopplerPathGeometry, FastCircleDrawsItsFirstSecondWhole) {
    // 10 rad a second passes the turn limit at once: one second of 10 + 1 segments.
    const DopplerFigure f = Square(Circle(1, 10), 30);
    EXPECT_EQ(f.secondsDrawn, 1u);
    EXPECT_EQ(TrackLength(f), 12u);
    EXPECT_TRUE(f.arrowDrawn);
    // velocity / 2 segments once that is more than ten.
    const DopplerFigure g = Square(Circle(100, 60), 30);
    EXPECT_EQ(TrackLength(g) / g.secondsDrawn, 1u + 31u);
}

TEST(DopplerPathGeometry, DurationEndsTheCircleAfterWholeSeconds) {
    // A partly covered last second is drawn whole: 2.5 s draws three seconds.
    const DopplerFigure f = Square(Circle(10, 1), 2.5f);
    EXPECT_EQ(f.secondsDrawn, 3u);
    EXPECT_TRUE(f.arrowDrawn);
}

TEST(DopplerPathGeometry, StraightLineFromTheFrontMovesDown) {
    const DopplerFigure f = Square(Line(10, 1, 0), 5);
    ASSERT_GE(f.track.size(), 2u);
    const DopplerPoint start = f.track[0].point;
    EXPECT_NEAR(start.x, f.pathCentre.x + 0.5f, 1e-4);
    EXPECT_NEAR(start.y, f.pathCentre.y + 0.5f - 10 * f.scale, 1e-3);
    for (std::size_t i = 1; i < TrackLength(f); ++i) {
        EXPECT_GE(f.track[i].point.y, f.track[i - 1].point.y);
    }
    EXPECT_EQ(f.secondsDrawn, 5u);
    // Both wings point up from the tip, behind the downward motion.
    const std::size_t arrow = TrackLength(f);
    EXPECT_LT(f.track[arrow + 1].point.y, f.arrowTip.y);
    EXPECT_LT(f.track[arrow + 5].point.y, f.arrowTip.y);
    EXPECT_FLOAT_EQ(f.arrowHeading, 0.0f);
}

TEST(DopplerPathGeometry, StraightLineStopsBeforeLeavingTheInset) {
    // From the right at 2 m/s, 10 px a metre: starts at x 210 and moves 20 px a second left.
    const DopplerFigure f = Square(Line(10, 2, 90), 100);
    EXPECT_FLOAT_EQ(f.scale, 10.0f);
    EXPECT_EQ(f.secondsDrawn, 10u);
    ASSERT_EQ(TrackLength(f), 20u);
    EXPECT_NEAR(f.track[0].point.x, 210.5f, 1e-3);
    EXPECT_NEAR(f.track[19].point.x, 10.5f, 1e-3);
    // Never clipped within a segment: every segment has the full length.
    for (std::size_t i = 0; i < 20; i += 2) {
        EXPECT_NEAR(f.track[i].point.x - f.track[i + 1].point.x, 20.0f, 1e-3) << i;
    }
    EXPECT_NEAR(f.arrowTip.x, 10.5f, 1e-3);
    // Dots: the start and the end of every second but the last.
    EXPECT_EQ(f.dots.size(), 10u);
}

TEST(DopplerPathGeometry, SlowSourcesGetNoDots) {
    // Under 1 m/s never, however far apart; over it only 5 px apart or more.
    EXPECT_FALSE(Square(Line(1, 0.9f, 0), 10).dotsDrawn);
    EXPECT_FALSE(Square(Circle(1, 0.9f), 10).dotsDrawn);
    EXPECT_TRUE(Square(Line(1, 1.0f, 0), 10).dotsDrawn);
    EXPECT_FALSE(Square(Line(100, 1.0f, 0), 10).dotsDrawn); // about 1 px a second
    EXPECT_TRUE(Square(Line(100, 1.0f, 0), 10).dots.empty());
}

TEST(DopplerPathGeometry, NoDurationDrawsOnlyTheStartDot) {
    for (float seconds : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        for (const DopplerPathSettings& s : {Line(1, 1, 0), Circle(1, 5)}) {
            const DopplerFigure f = Square(s, seconds);
            EXPECT_TRUE(f.track.empty());
            EXPECT_FALSE(f.arrowDrawn);
            EXPECT_EQ(f.dots.size(), 1u);
        }
    }
}

TEST(DopplerPathGeometry, DurationFromFramesAndSampleRate) {
    EXPECT_FLOAT_EQ(oxcui::ui::DopplerDurationSeconds(44100.0 * 30, 44100.0f), 30.0f);
    EXPECT_TRUE(std::isinf(oxcui::ui::DopplerDurationSeconds(1000.0, 0.0f)));
    EXPECT_TRUE(std::isnan(oxcui::ui::DopplerDurationSeconds(0.0, 0.0f)));
}

// Settings and durations that could hang the loops or make NaN points: each must end with a
// bounded, finite figure.
TEST(DopplerPathGeometry, DegenerateSettingsStayFiniteAndBounded) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        DopplerPathSettings settings;
        float seconds;
        std::size_t seconds_drawn;
        float width = kSide;
    };
    DopplerPathSettings nanLine = Line(nan, nan, nan);
    nanLine.passesFront = inf;
    const Case cases[] = {
        {"circle without velocity", Circle(10, 0), 30, 30},
        {"circle without radius", Circle(0, 5), 30, 30},
        {"circle without radius or velocity", Circle(0, 0), 30, 30},
        {"line without velocity", Line(10, 0, 45), 30, 30},
        {"line without distance or velocity", Line(0, 0, 0), 30, 30},
        {"circle backwards", Circle(10, -5), 20, 20},
        {"endless duration", Circle(10, 0), inf,
         static_cast<std::size_t>(oxcui::ui::kDopplerMaxSecondsDrawn)},
        {"NaN settings", nanLine, 3, 3},
        {"huge velocity", Circle(10, 1e30f), 3, 1},
        {"empty graph", Line(10, 1, 30), 3, 1, 0.0f},
    };
    for (const Case& c : cases) {
        const DopplerFigure f = ComputeDopplerFigure(c.settings, 0, 0, c.width, kSide, c.seconds);
        EXPECT_TRUE(AllFinite(f)) << c.name;
        EXPECT_EQ(f.secondsDrawn, c.seconds_drawn) << c.name;
        EXPECT_TRUE(f.arrowDrawn) << c.name;
    }
}

} // namespace
