#include "oxc/CBezier.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CBezier, FollowsItsControlPointsAsAFunctionOfTheHorizontalPosition) {
    dsp::CBezier curve;
    // Three points: the curve passes through the ends and bends towards the middle one.
    const std::vector<double> data = {0.0, 1.0, 0.5, 0.0, 1.0, 1.0};
    curve.SetPoints(3, data.data());
    EXPECT_EQ(curve.GetPointCount(), 3u);
    EXPECT_DOUBLE_EQ(curve.GetBezier(0.0), 1.0);
    EXPECT_NEAR(curve.GetBezier(1.0), 1.0, 1e-12);
    // With evenly spaced u the horizontal position is the parameter: y = (1 - 2t + 2t^2).
    for (double t : {0.1, 0.25, 0.5, 0.8}) {
        EXPECT_NEAR(curve.GetBezier(t), 1.0 - 2.0 * t + 2.0 * t * t, 1e-9) << t;
    }
    // Outside the points: the end values.
    EXPECT_EQ(curve.GetBezier(-1.0), 1.0);
    EXPECT_EQ(curve.GetBezier(2.0), 1.0);
}

TEST(CBezier, ManyPointsStayWithinTheirHull) {
    // 128 points alternating between 0 and 1: the curve stays between them.
    std::vector<double> data;
    for (int i = 0; i < 128; ++i) {
        data.push_back(i / 127.0);
        data.push_back(i % 2);
    }
    dsp::CBezier curve;
    curve.SetPoints(128, data.data());
    for (int k = 0; k <= 100; ++k) {
        const double y = curve.GetBezier(k / 100.0);
        EXPECT_TRUE(std::isfinite(y)) << k;
        EXPECT_GE(y, -1e-9);
        EXPECT_LE(y, 1.0 + 1e-9);
    }
    EXPECT_NEAR(curve.GetBezier(0.5), 0.5, 1e-6);
}

TEST(CBezier, DegenerateInput) {
    dsp::CBezier curve;
    EXPECT_TRUE(std::isnan(curve.GetBezier(0.5))); // no points
    curve.SetPoints(4, nullptr);
    EXPECT_EQ(curve.GetPointCount(), 0u);
    const double one[] = {0.3, 0.7};
    curve.SetPoints(1, one);
    EXPECT_EQ(curve.GetBezier(0.0), 0.7);
    EXPECT_EQ(curve.GetBezier(0.9), 0.7);
    const double two[] = {0.0, 0.0, 1.0, 1.0};
    curve.SetPoints(2, two);
    EXPECT_TRUE(std::isnan(curve.GetBezier(NAN)));
    EXPECT_NEAR(curve.GetBezier(0.3), 0.3, 1e-9);
}

} // namespace
