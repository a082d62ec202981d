/*
 * Checks how a logarithmic scale settles its base and limits, and how it maps values to positions
 * from 0 at the minimum to 1 at the maximum. A table covers the constructor's corrections, and a
 * second test goes through the mapping and back.
 */
#include "kvocore/LogTranslator.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using kvocore::utility::LogTranslator;

TEST(LogTranslator, BaseIsClampedAndStepsFollowTheRange) {
    struct Row {
        double base, minimum, maximum;
        double expectBase, expectMinimum, expectRatio, expectSteps;
    };
    // Steps are log(ratio) / log(base) after the corrections: 20 to 20000 in base 10 gives 3, and
    // 1 to 8 with base 1 raised to 2 gives 3 as well.
    const Row rows[] = {
        {10.0, 20.0, 20000.0, 10.0, 20.0, 1000.0, 3.0},
        {1.0, 1.0, 8.0, 2.0, 1.0, 8.0, 3.0},    // base below 2
        {50.0, 1.0, 100.0, 10.0, 1.0, 100.0, 2.0}, // base above 10
        // A minimum below 1e-15 (0 included) uses the maximum / 1024.
        {10.0, 0.0, 2048.0, 10.0, 2.0, 1024.0, 10.0},
        {10.0, 1e-16, 1024.0, 10.0, 1.0, 1024.0, 10.0},
        {10.0, -5.0, 1024.0, 10.0, 1.0, 1024.0, 10.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.base << " " << r.minimum << " " << r.maximum);
        LogTranslator<double> t(r.base, r.minimum, r.maximum);
        EXPECT_EQ(t.GetBase(), r.expectBase);
        EXPECT_DOUBLE_EQ(t.GetLogBase(), std::log(r.expectBase));
        EXPECT_DOUBLE_EQ(t.GetMinimum(), r.expectMinimum);
        EXPECT_EQ(t.GetMaximum(), r.maximum);
        EXPECT_DOUBLE_EQ(t.GetRatio(), r.expectRatio);
        EXPECT_NEAR(t.GetSteps(), r.expectSteps, 1e-12);
    }
}

TEST(LogTranslator, PositionsRoundTrip) {
    boost::intrusive_ptr<LogTranslator<double>> t(new LogTranslator<double>(10.0, 20.0, 20000.0));
    EXPECT_DOUBLE_EQ(t->ToPosition(20.0), 0.0);
    EXPECT_DOUBLE_EQ(t->ToPosition(20000.0), 1.0);
    EXPECT_NEAR(t->FromPosition(t->ToPosition(440.0)), 440.0, 1e-9);
    // Zero has no finite logarithm; it lands on the position of the minimum.
    EXPECT_EQ(t->ToPosition(0.0), 0.0);
}

} // namespace
