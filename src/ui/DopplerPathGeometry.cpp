/*
 * Turns the path settings, a rectangle and a duration into the points of the figure, without
 * touching a drawing surface. ComputeDopplerFigure replaces non-finite settings, lays out the
 * cross, and fixes scale and path centre first, because ComputeCircle and ComputeLine read both
 * from the figure. Either of these then walks the path second by second, appending track and dots
 * until time runs out, the circle is nearly closed or the line would leave the rectangle, and ends
 * with an arrowhead.
 */
#include "ui/DopplerPathGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace oxcui::ui {

namespace {

/// Past this total turn (a little over 351 degrees) the circle is not continued.
constexpr double kTurnLimit = 6.126100730895996;

/// The straight track stops before a segment would leave the graph inset by this much.
constexpr float kInset = 5.0f;

/// Minimum spacing of the per-second dots, in pixels.
constexpr float kMinDotSpacing = 5.0f;

float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

/// The unit vector of an angle in degrees, clockwise from straight up.
DopplerPoint Unit(float degrees) {
    const float radians = degrees * kDopplerDegToRad;
    return {std::sin(radians), -std::cos(radians)};
}

// Applied once, when MoveTo, LineTo, AddDot or the arrow tip stores a point. Callers pass raw
// coordinates; a point taken back from the figure's lists would be shifted twice.
DopplerPoint Offset(DopplerPoint p) {
    return {p.x + 0.5f, p.y + 0.5f};
}

void MoveTo(std::vector<DopplerPathOp>& ops, DopplerPoint p) {
    ops.push_back({DopplerPathOp::Kind::MoveTo, Offset(p)});
}

void LineTo(std::vector<DopplerPathOp>& ops, DopplerPoint p) {
    ops.push_back({DopplerPathOp::Kind::LineTo, Offset(p)});
}

DopplerPoint Along(DopplerPoint from, DopplerPoint unit, float length) {
    return {from.x + unit.x * length, from.y + unit.y * length};
}

/// Two wings of 7 pixels at 45 degrees either side of the heading, joined by a bar 6 pixels
/// along each wing.
void AddArrowhead(DopplerFigure& figure, DopplerPoint tip, float heading) {
    // The wings trail from the tip, so the heading points back to where the source came from. With
    // heading 0 both wings run upwards and the arrow points down, which fits a line of direction
    // 0: it starts above its centre and moves down.
    const DopplerPoint wing1 = Unit(heading + 45.0f);
    const DopplerPoint wing2 = Unit(heading - 45.0f);
    MoveTo(figure.track, tip);
    LineTo(figure.track, Along(tip, wing1, 7.0f));
    MoveTo(figure.track, Along(tip, wing1, 6.0f));
    LineTo(figure.track, Along(tip, wing2, 6.0f));
    MoveTo(figure.track, tip);
    LineTo(figure.track, Along(tip, wing2, 7.0f));
    figure.arrowDrawn = true;
    figure.arrowTip = Offset(tip);
    figure.arrowHeading = heading;
}

void AddDot(DopplerFigure& figure, DopplerPoint p) {
    figure.dots.push_back(Offset(p));
}

float Distance(DopplerPoint a, DopplerPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

void ComputeCircle(DopplerFigure& figure, const DopplerPathSettings& s, float seconds) {
    const float d = s.startingDistance;
    const float scale = figure.scale;
    const DopplerPoint m = figure.pathCentre;
    // A radius of 0 would make the angular speed infinite (or NaN): the source then stays at
    // the centre, which an angular speed of 0 draws without NaN points.
    float omega = s.velocity / d;
    if (!std::isfinite(omega)) {
        omega = 0.0f;
    }
    float a = s.direction * kDopplerDegToRad;
    auto at = [&](float angle) {
        return DopplerPoint{m.x + std::sin(angle) * d * scale, m.y - std::cos(angle) * d * scale};
    };

    // Dots are dropped for the whole path when one second covers less than 5 pixels, measured as
    // the straight chord between two positions. The start dot does not depend on the duration.
    figure.dotsDrawn = s.velocity >= 1.0f && Distance(at(a), at(a + omega)) >= kMinDotSpacing;
    if (figure.dotsDrawn) {
        AddDot(figure, at(a));
    }
    if (!(seconds > 0.0f)) {
        return;
    }
    const float limit = static_cast<float>(std::min<double>(seconds, kDopplerMaxSecondsDrawn));
    // velocity / 2 segments per second, at least 10; clamped as a double before the
    // conversion so that a huge velocity neither overflows nor takes forever.
    const double half = std::trunc(static_cast<double>(s.velocity) * 0.5);
    const long steps =
        static_cast<long>(std::clamp(half, 10.0, static_cast<double>(kDopplerMaxCircleSteps)));
    float t = 0.0f;
    float turned = 0.0f;
    DopplerPoint q{};
    do {
        MoveTo(figure.track, at(a));
        // Both ends are included, so the first line repeats the start point and the last one
        // reaches the next second's start. A velocity of 60 gives 30 steps.
        for (long i = 0; i <= steps; ++i) {
            LineTo(figure.track, at(a + static_cast<float>(i) * omega / static_cast<float>(steps)));
        }
        ++figure.secondsDrawn;
        a = a + omega;
        turned = turned + omega;
        q = at(a);
        // Looks one second ahead, so the circle stops short of its start; the first second is
        // drawn in any case. With velocity 10 and radius 20 the source turns 0.5 rad per second:
        // after 12 seconds 6.0 + 0.5 passes the limit, and the arrowhead sits 6.0 rad from the
        // start.
        if (static_cast<double>(turned) + static_cast<double>(omega) > kTurnLimit) {
            break;
        }
        t = t + 1.0f;
        // A started second counts in full: a duration of 2.5 gives three segments, since t is 2
        // after the second pass and still under the limit.
        if (t >= limit) {
            break;
        }
        if (figure.dotsDrawn) {
            AddDot(figure, q);
        }
    } while (limit > t);
    // The angle runs clockwise from straight up, and the motion is at right angles to it. At the
    // rightmost point it is 90 degrees, so the heading is 0 and the arrow points down.
    AddArrowhead(figure, q, a * 180.0f / 3.14159f - 90.0f);
}

void ComputeLine(DopplerFigure& figure, const DopplerPathSettings& s, float seconds) {
    const float d = s.startingDistance;
    const float scale = figure.scale;
    const DopplerPoint m = figure.pathCentre;
    const float a = s.direction * kDopplerDegToRad;
    const DopplerPoint v{-std::sin(a) * s.velocity * scale, std::cos(a) * s.velocity * scale};
    DopplerPoint p{m.x + std::sin(a) * d * scale, m.y - std::cos(a) * d * scale};

    figure.dotsDrawn = s.velocity >= 1.0f && std::hypot(v.x, v.y) >= kMinDotSpacing;
    if (figure.dotsDrawn) {
        AddDot(figure, p);
    }
    if (!(seconds > 0.0f)) {
        return;
    }
    const float limit = static_cast<float>(std::min<double>(seconds, kDopplerMaxSecondsDrawn));
    const float minX = figure.left + kInset;
    const float maxX = figure.left + figure.width - kInset;
    const float minY = figure.top + kInset;
    const float maxY = figure.top + figure.height - kInset;
    float t = 0.0f;
    do {
        MoveTo(figure.track, p);
        p = {p.x + v.x, p.y + v.y};
        LineTo(figure.track, p);
        ++figure.secondsDrawn;
        const DopplerPoint next{p.x + v.x, p.y + v.y};
        // Tests the position one second further on, so only the first segment can end outside. In
        // a 220 pixel square at 0, 0 with distance 10, direction 90, velocity 5 and a line through
        // the listener, the scale is 10: x runs 210, 160, 110, 60, 10, and as -40 would be
        // outside, the track ends after four segments.
        if (next.x < minX || next.x > maxX || next.y < minY || next.y > maxY) {
            break;
        }
        t = t + 1.0f;
        if (t >= limit) {
            break;
        }
        if (figure.dotsDrawn) {
            AddDot(figure, p);
        }
    } while (limit > t);
    AddArrowhead(figure, p, s.direction);
}

} // namespace

float DopplerDurationSeconds(double durationFrames, float sampleRate) {
    return static_cast<float>(durationFrames / static_cast<double>(sampleRate));
}

DopplerFigure ComputeDopplerFigure(const DopplerPathSettings& in, float left, float top,
                                   float width, float height, float seconds) {
    DopplerPathSettings s = in;
    s.startingDistance = Finite(s.startingDistance);
    s.velocity = Finite(s.velocity);
    s.direction = Finite(s.direction);
    s.passesFront = Finite(s.passesFront);
    s.passesRight = Finite(s.passesRight);

    DopplerFigure figure;
    figure.left = left;
    figure.top = top;
    figure.width = width;
    figure.height = height;
    const float cx = left + width * 0.5f;
    const float cy = top + height * 0.5f;
    MoveTo(figure.cross, {cx, top});
    LineTo(figure.cross, {cx, top + height});
    MoveTo(figure.cross, {left, cy});
    LineTo(figure.cross, {left + width, cy});

    const float d = s.startingDistance;
    const float front = s.passesFront;
    const float right = s.passesRight;
    float extent = 0.0f;
    if (s.circular) {
        extent = std::max({std::fabs(right - d), std::fabs(right + d), std::fabs(front + d),
                           std::fabs(front - d)});
    } else {
        extent = std::max(std::fabs(front), std::fabs(right)) + d;
    }
    // Keeps the division below from a zero extent, which all distances at 0 would give.
    if (!(extent >= 2.0f)) {
        extent = 2.0f;
    }
    figure.extent = extent;
    // Ten pixels are kept free, and 2.1 instead of 2 leaves a little more room. A 220 pixel square
    // with extent 10 gives 210 / 10 / 2.1 = 10 pixels per metre.
    figure.scale = (std::min(width, height) - 10.0f) / extent / 2.1f;
    figure.pathCentre = {cx + right * figure.scale, cy - front * figure.scale};

    if (s.circular) {
        ComputeCircle(figure, s, seconds);
    } else {
        ComputeLine(figure, s, seconds);
    }
    return figure;
}

} // namespace oxcui::ui
