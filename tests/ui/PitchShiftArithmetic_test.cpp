#include "ui/PitchShiftArithmetic.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace {

namespace ps = oxcui::ui::pitchshift;

/// The ratio whose 12 log2 is `semitones`.
double Ratio(double semitones) {
    return std::pow(2.0, semitones / 12.0);
}

TEST(PitchShiftArithmetic, RoundingHalvesAwayFromZero) {
    const struct {
        double x;
        int whole;
        double hundredths;
    } cases[] = {
        {2.5, 3, 2.5},          {-2.5, -3, -2.5}, {0.0, 0, 0.0},   {12.125, 12, 12.13},
        {-12.125, -12, -12.13}, {2.49, 2, 2.49},  {0.004, 0, 0.0}, {-0.125, 0, -0.13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ps::MakeWhole(c.x), c.whole) << c.x;
        EXPECT_DOUBLE_EQ(ps::MakeHundredths(c.x), c.hundredths) << c.x;
    }
    EXPECT_EQ(ps::MakeWhole(std::nan("")), 0);
    EXPECT_EQ(ps::MakeWhole(1e300), 0);
}

TEST(PitchShiftArithmetic, RatioOfSemitonesAndCents) {
    EXPECT_DOUBLE_EQ(ps::ConvertSemitoneAndCentsToRatio(12, 0), 2.0);
    EXPECT_DOUBLE_EQ(ps::ConvertSemitoneAndCentsToRatio(-12, 0), 0.5);
    EXPECT_NEAR(ps::ConvertSemitoneAndCentsToRatio(1, -100), 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(ps::ConvertRatioToSemitone(Ratio(-1.5)), -2.0);
    EXPECT_DOUBLE_EQ(ps::ConvertRatioToSemitone(Ratio(4.996)), 4.0);
}

TEST(PitchShiftArithmetic, CentsAreTheRoundedFractionNeverNegative) {
    EXPECT_DOUBLE_EQ(ps::ConvertRatioToCents(Ratio(-1.5)), 50.0);
    EXPECT_DOUBLE_EQ(ps::ConvertRatioToCents(Ratio(4.996)), 100.0);
    EXPECT_DOUBLE_EQ(ps::ConvertRatioToCents(Ratio(0.25)), 25.0);
    // An exact step gives minus zero.
    const double zero = ps::ConvertRatioToCents(1.0);
    EXPECT_EQ(zero, 0.0);
    EXPECT_TRUE(std::signbit(zero));
}

TEST(PitchShiftArithmetic, SplitKeepsTheShownSemitonesWhereItCan) {
    const struct {
        double semitonesOf; // 12 log2 of the ratio
        double shownS, shownC;
        double newS, newC;
    } cases[] = {
        {0.0, 3, 40, 0, 0},      // ratio 1: 0 and 0
        {4.996, 5, 0, 5, 0},     // d = 1, c2 = 0: the split survives
        {4.996, 0, 0, 4, 100},   // d = -4: the plain split
        {-1.5, 0, 0, -2, 50},    // d = 2 but c2 = -150 is out of range
        {-1.5, -1, 10, -1, -50}, // d = 1, c2 = -50
        {-1.5, -1, 50, -2, 50},  // the cents match: the plain split
        {7.25, 7, 30, 7, 25},    // the semitones match
        {7.25, 9, 0, 7, 25},     // d = 2, c2 = -175 out of range
    };
    for (const auto& c : cases) {
        double s = c.shownS, cents = c.shownC;
        ps::ConvertRatioToSemitoneAndCents(Ratio(c.semitonesOf), s, cents);
        EXPECT_DOUBLE_EQ(s, c.newS) << c.semitonesOf << " from " << c.shownS;
        EXPECT_NEAR(cents, c.newC, 1e-9) << c.semitonesOf << " from " << c.shownS;
    }
}

TEST(PitchShiftArithmetic, SemitonesToInteger) {
    EXPECT_EQ(ps::MakesureSemitonesIsInteger(2.4), 2);
    EXPECT_EQ(ps::MakesureSemitonesIsInteger(2.6), 3);
    EXPECT_EQ(ps::MakesureSemitonesIsInteger(2.5), 2);
    EXPECT_EQ(ps::MakesureSemitonesIsInteger(-2.6), -2); // truncated toward zero first
    EXPECT_EQ(ps::MakesureSemitonesIsInteger(1e9), 0);
}

} // namespace
