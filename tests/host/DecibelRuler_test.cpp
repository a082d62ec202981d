// The decibel ruler of the FFT filter's graph and the fader translation it shares with the
// graph's edit dialog.
#include "kvoui/utility/DecibelRuler.hpp"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "kvocore/FaderTranslator.hpp"

namespace {

TEST(DecibelRuler, LabelsAgreeWithTheFaderTranslator) {
    kvoui::utility::DecibelRuler ruler;
    // The value range runs from fader position 1 down to 0, so the ticks are positions, not
    // decibels, and the translator is needed to turn each into its level.
    ruler.SetValueRange(1.0, 0.0);
    ruler.SetAbbreviateNumbers(true);
    const kvocore::utility::FaderTranslator<double> translator(0.75, 15.0);
    const auto ticks = ruler.GetTickValues(20);
    ASSERT_FALSE(ticks.empty());
    for (double p : ticks) {
        // The check further down adds 0.001 before fmod: a level computed as 14.9999999 then
        // leaves about 0.001, where without the offset it would leave nearly 5.
        const double db = translator.GetDecibelValue(p);
        if (std::isinf(db)) {
            EXPECT_EQ(ruler.FormatTickValue(p), u"-inf");
            continue;
        }
        // Every tick stands at a whole 5 dB level and is labelled with it.
        EXPECT_NEAR(std::fmod(std::abs(db) + 0.001, 5.0), 0.001, 1e-6) << p;
        // Levels within 0.05 of zero expect a bare "0", since "%+.0f" would write "+0" or "-0"
        // there.
        char expected[16];
        std::snprintf(expected, sizeof expected, std::abs(db) < 0.05 ? "0" : "%+.0f", db);
        EXPECT_EQ(kvocore::utility::UTF16to8(ruler.FormatTickValue(p)), expected) << p;
    }
    EXPECT_EQ(kvocore::utility::UTF16to8(ruler.FormatTickValue(0.75)), "0");
    EXPECT_EQ(kvocore::utility::UTF16to8(ruler.FormatTickValue(0.5)), "-15");
    EXPECT_TRUE(ruler.GetTickValues(1).empty());
}

TEST(FaderTranslator, ClampsItsShapeAndInvertsItself) {
    const kvocore::utility::FaderTranslator<double> t(0.75, 15.0);
    EXPECT_NEAR(t.GetDecibelValue(0.75), 0.0, 1e-12);
    EXPECT_NEAR(t.GetDecibelValue(0.5), -15.0, 1e-9); // 2 x curve - 1 lies at -range
    EXPECT_TRUE(std::isinf(t.GetDecibelValue(0.0)));
    EXPECT_EQ(t.GetNormalizedValue(-INFINITY), 0.0);
    EXPECT_TRUE(std::isnan(t.GetDecibelValue(NAN)));
    // Position 1 stands for about 10.6 dB with this shape, so 10 is still on the scale.
    for (double db : {-40.0, -6.0, 0.0, 3.5, 10.0}) {
        EXPECT_NEAR(t.GetDecibelValue(t.GetNormalizedValue(db)), db, 1e-9) << db;
    }
    // Both arguments lie above their limits: curve 2.0 becomes 0.9 and range 200 becomes 96. The
    // exponent must follow from the clamped pair, with 2 x 0.9 - 1 = 0.8 as the position of -96
    // dB.
    const kvocore::utility::FaderTranslator<double> clamped(2.0, 200.0);
    EXPECT_EQ(clamped.GetCurve(), 0.9);
    EXPECT_EQ(clamped.GetRange(), 96.0);
    EXPECT_NEAR(std::log(std::pow(10.0, -96.0 / 20.0)) / std::log(0.8 / 0.9), clamped.GetExponent(),
                1e-12);
}

} // namespace
