/*
 * Tests the sentence that tells how fast a sound travels round a circular path, and the rounding
 * behind it. The inputs are stored parameter values, so a radius of 0 means 0.01 m and a velocity
 * of 0 means 0.1 m/s. The rate is circles per second below a period of one second and seconds per
 * circle from there on.
 */
#include "ui/DopplerDescription.hpp"

#include <gtest/gtest.h>

#include "kvocore/UTF16String.hpp"

namespace {

using oxcui::ui::ComputeDopplerCircleRate;
using oxcui::ui::DopplerDescriptionText;

std::string Text(float type, float radius, float velocity) {
    return kvocore::utility::UTF16to8(DopplerDescriptionText(type, radius, velocity));
}

TEST(DopplerDescription, RateOfTheCircle) {
    // 0.01 m at 0.1 m/s: 0.628 s a circle, 1.59 circles a second.
    const auto fast = ComputeDopplerCircleRate(0.0f, 0.0f);
    EXPECT_TRUE(fast.perSecond);
    // 2π × 0.01 / 0.1 is 0.628 s; its inverse, 1.59, is rounded to one decimal.
    EXPECT_FLOAT_EQ(fast.number, 1.6f);
    // About 10.01 m at 0.1 m/s: about 628.95 s a circle.
    const auto slow = ComputeDopplerCircleRate(0.0001f, 0.0f);
    EXPECT_FALSE(slow.perSecond);
    EXPECT_FLOAT_EQ(slow.number, 628.9f);
}

TEST(DopplerDescription, ExactlyOneSecondUsesTheSecondsText) {
    const auto one = oxcui::ui::DopplerCircleRateFromPeriod(1.0f);
    EXPECT_FALSE(one.perSecond);
    EXPECT_FLOAT_EQ(one.number, 1.0f);
    const auto under = oxcui::ui::DopplerCircleRateFromPeriod(0.99f);
    EXPECT_TRUE(under.perSecond);
    // 1 / 0.99 is 1.01, which rounds to 1.0. The number is then the same as for a full second, and
    // only perSecond tells the two apart.
    EXPECT_FLOAT_EQ(under.number, 1.0f);
    EXPECT_FLOAT_EQ(oxcui::ui::DopplerCircleRateFromPeriod(0.3f).number, 3.3f);
    EXPECT_FLOAT_EQ(oxcui::ui::DopplerCircleRateFromPeriod(2.46f).number, 2.5f);
}

TEST(DopplerDescription, TextByPathType) {
    // Below 0.5 the path is a straight line and the text is empty; 0.5 itself already counts as
    // circular.
    EXPECT_EQ(Text(0.49f, 0.0f, 0.0f), "");
    EXPECT_EQ(Text(0.5f, 0.0f, 0.0f), "Sound will go full circle 1.6 times/second");
    EXPECT_EQ(Text(1.0f, 0.0001f, 0.0f), "Sound will go full circle every 628.9 seconds");
}

} // namespace
