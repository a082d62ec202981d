// Which labels a ruler shows: only those that fit, measured in the font they are drawn in, at
// even steps (1, 2 and 5 per decade on a logarithmic ruler), none touching another.
#include "kvoui/utility/RulerLabels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/utility/DecibelRuler.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace {

using kvoui::utility::DecibelRuler;
using kvoui::utility::LinearRuler;
using kvoui::utility::LogarithmicRuler;
using kvoui::utility::RulerBase;
using kvoui::utility::RulerLabel;
using kvoui::utility::RulerLabelLayout;
using kvoui::utility::RulerLabelSpace;

class RulerLabelsTest : public testing::Test {
protected:
    /// A horizontal space of `length` pixels whose texts may reach `margin` beyond either end.
    static RulerLabelSpace Space(float length, float margin = 0.0f) {
        RulerLabelSpace space;
        space.length = length;
        space.low = -margin;
        space.high = length + margin;
        return space;
    }
    /// The gap that two texts keep at the least along a horizontal ruler: two digits.
    float Gap() const { return font_->MeasureTextWidth(u"00"); }
    float Width(const UTF16String& text) const { return font_->MeasureTextWidth(text); }

    /// Success when the labels are in order along the ruler, lie within the space and keep the
    /// gap from each other and from the captions.
    testing::AssertionResult FitsWithGaps(const RulerLabelLayout& layout,
                                          const RulerLabelSpace& space, float gap) const {
        std::vector<RulerLabel> all = layout.captions;
        all.insert(all.end(), layout.labels.begin(), layout.labels.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const RulerLabel& a = all[i];
            if (a.start < space.low - 0.01f || a.end > space.high + 0.01f) {
                return testing::AssertionFailure() << "\"" << Text(a) << "\" leaves the space";
            }
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const RulerLabel& b = all[j];
                if (a.start < b.end + gap - 0.01f && b.start < a.end + gap - 0.01f) {
                    return testing::AssertionFailure()
                           << "\"" << Text(a) << "\" and \"" << Text(b) << "\" touch";
                }
            }
        }
        for (std::size_t i = 1; i < layout.labels.size(); ++i) {
            if (!(layout.labels[i].start > layout.labels[i - 1].start)) {
                return testing::AssertionFailure() << "labels out of order";
            }
        }
        return testing::AssertionSuccess();
    }
    static std::string Text(const RulerLabel& label) {
        return kvocore::utility::UTF16to8(label.text);
    }

    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<kvoui::pintel::FontInterface> font_ =
        supplier_.CreateFont(u"Sans", u"", 9.0f);
};

bool IsOneTwoFive(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::abs(mantissa - 1.0) < 1e-6 || std::abs(mantissa - 2.0) < 1e-6 ||
           std::abs(mantissa - 5.0) < 1e-6;
}

// The rulers whose labels ran into each other ("80100", "150200", "60008000", the pitch
// correction's 1 to 100, the reverbs' decay, diffusion and room size, the cutoffs), at the
// lengths of their sliders and graphs.
TEST_F(RulerLabelsTest, ShowsTheFinestEvenStepWhoseLabelsFit) {
    const struct Case {
        bool log;
        double first, second;
        float length;
    } cases[] = {
        {false, 0, 100, 120},    {false, 0, 200, 120},    {false, 10, 8192, 120},
        {false, 1, 100, 94},     {false, -100, 100, 310}, {false, 0.001, 300, 310},
        {false, 20, 22050, 570}, {false, 48, -48, 250},   {true, 20, 6000, 120},
        {true, 10, 4000, 120},   {true, 20, 60000, 120},  {true, 200, 10000, 120},
        {true, 20, 22050, 650},  {true, 20, 20000, 120},  {true, 1000, 2000, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.log ? "log " : "linear ") << c.first << " to "
                                        << c.second << " over " << c.length);
        boost::intrusive_ptr<RulerBase> ruler;
        if (c.log) {
            ruler = new LogarithmicRuler;
        } else {
            ruler = new LinearRuler;
        }
        ruler->SetValueRange(c.first, c.second);
        // Texts free to reach beyond the ends: no label moves off its tick.
        const RulerLabelSpace space = Space(c.length, 1000.0f);
        const RulerLabelLayout layout = ruler->LayOutLabels(*font_, space);
        ASSERT_FALSE(layout.labels.empty());
        EXPECT_TRUE(FitsWithGaps(layout, space, Gap()));
        for (const RulerLabel& label : layout.labels) {
            EXPECT_NEAR(label.position, ruler->ValueToFraction(label.value) * c.length, 1e-3);
            EXPECT_NEAR(label.start + label.end, 2 * label.position, 1e-3) << Text(label);
            EXPECT_EQ(label.text, ruler->FormatTickValue(label.value));
        }
        // Even steps: a linear ruler labels every multiple of one step of 1, 2 or 5 times a
        // power of ten (a zoomed logarithmic ruler within a decade as well); a logarithmic one
        // labels only 1, 2 and 5 times powers of ten.
        if ((!c.log || c.second < c.first * 10) && layout.labels.size() >= 2) {
            const double step = layout.labels[1].value - layout.labels[0].value;
            EXPECT_TRUE(IsOneTwoFive(std::abs(step))) << step;
            for (std::size_t i = 1; i < layout.labels.size(); ++i) {
                EXPECT_NEAR(layout.labels[i].value - layout.labels[i - 1].value, step,
                            1e-9 * std::abs(step));
            }
        } else {
            for (const RulerLabel& label : layout.labels) {
                EXPECT_TRUE(IsOneTwoFive(label.value)) << label.value;
            }
        }
        // Every finer step has two neighbouring labels closer than the gap.
        ASSERT_GE(layout.level, 0);
        for (int level = 0; level < layout.level; ++level) {
            const std::vector<double> values = ruler->GetLabelValues(level);
            bool crowded = false;
            for (std::size_t i = 1; i < values.size() && !crowded; ++i) {
                const double a = ruler->ValueToFraction(values[i - 1]) * c.length;
                const double b = ruler->ValueToFraction(values[i]) * c.length;
                const double room = 0.5 * (Width(ruler->FormatTickValue(values[i - 1])) +
                                           Width(ruler->FormatTickValue(values[i])));
                crowded = std::abs(b - a) < room + Gap();
            }
            EXPECT_TRUE(crowded) << "level " << level << " would have fitted";
        }
    }
}

// Minor ticks: the values of the finest level that holds every label and keeps its ticks at
// least 8 pixels apart, less the labelled ones; none where no finer level does.
TEST_F(RulerLabelsTest, MinorTicksComeFromTheFinestLevelKeptApart) {
    const struct Case {
        bool log;
        double first, second;
        float length;
    } cases[] = {
        {false, 0, 100, 300},   {false, -30, 30, 150},  {false, 48, -48, 250},    {false, 0, 1, 40},
        {true, 20, 20000, 490}, {true, 20, 22050, 120}, {false, 0.001, 300, 310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.log ? "log " : "linear ") << c.first << " to "
                                        << c.second << " over " << c.length);
        boost::intrusive_ptr<RulerBase> ruler;
        if (c.log) {
            ruler = new LogarithmicRuler;
        } else {
            ruler = new LinearRuler;
        }
        ruler->SetValueRange(c.first, c.second);
        const RulerLabelSpace space = Space(c.length, 1000.0f);
        const RulerLabelLayout layout = ruler->LayOutLabels(*font_, space);
        ASSERT_GE(layout.level, 0);
        std::vector<double> shown;
        for (const RulerLabel& label : layout.labels) {
            shown.push_back(label.value);
        }
        const auto holds = [](const std::vector<double>& values, double v) {
            return std::any_of(values.begin(), values.end(), [v](double x) {
                return std::abs(x - v) <= 1e-9 * std::max(1.0, std::abs(v));
            });
        };
        std::vector<double> expected;
        for (int level = 0; level < layout.level; ++level) {
            const std::vector<double> values = ruler->GetLabelValues(level);
            bool apart = true;
            for (std::size_t i = 1; i < values.size(); ++i) {
                apart = apart && !(std::abs(ruler->PositionInSpace(values[i], space) -
                                            ruler->PositionInSpace(values[i - 1], space)) < 8.0f);
            }
            const bool holdsAll =
                std::all_of(shown.begin(), shown.end(), [&](double v) { return holds(values, v); });
            if (!apart || !holdsAll) {
                continue;
            }
            for (double v : values) {
                if (!holds(shown, v)) {
                    expected.push_back(v);
                }
            }
            break;
        }
        EXPECT_EQ(layout.minorTicks, expected);
    }
}

// Tick values are written as "%g" writes them, whole numbers as their digits.
TEST(RulerBase, TickValuesAreWrittenAsPrintfG) {
    const double values[] = {0.0,
                             -0.0,
                             5.0,
                             -30.0,
                             999999.0,
                             -999999.0,
                             1e6,
                             -1e6,
                             123456.5,
                             0.5,
                             -2.5,
                             1e-5,
                             2.5e6,
                             1e300,
                             100.0,
                             20000.0,
                             0.1 + 0.2,
                             1234567.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    LinearRuler ruler;
    for (double v : values) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", v);
        EXPECT_EQ(kvocore::utility::UTF16to8(ruler.FormatTickValue(v)), buffer) << v;
    }
}

TEST_F(RulerLabelsTest, LabelsAtTheEndsMoveInwardOrAreHidden) {
    LinearRuler ruler;
    ruler.SetValueRange(0, 100);
    // Within the ruler itself: "0" and "100" move inward to its ends.
    RulerLabelSpace space = Space(300);
    RulerLabelLayout layout = ruler.LayOutLabels(*font_, space);
    ASSERT_FALSE(layout.labels.empty());
    EXPECT_EQ(layout.labels.front().start, 0.0f);
    EXPECT_EQ(layout.labels.front().value, 0.0);
    EXPECT_EQ(layout.labels.back().end, 300.0f);
    EXPECT_EQ(layout.labels.back().value, 100.0);
    EXPECT_TRUE(FitsWithGaps(layout, space, Gap()));

    // With truncated strings hidden a label moves by at most half its width (it still stands
    // over its tick): a tick 1.5 pixels inside the end keeps its label, one outside the space
    // loses it.
    ruler.HideTruncatedStrings(true);
    ruler.SetValueRange(-0.5, 99.5);
    layout = ruler.LayOutLabels(*font_, Space(300, 0));
    ASSERT_FALSE(layout.labels.empty());
    EXPECT_EQ(layout.labels.front().value, 0.0);
    EXPECT_EQ(layout.labels.front().start, 0.0f);
    space = Space(300);
    space.low = 10; // the tick of 0 at 1.5 px lies outside
    layout = ruler.LayOutLabels(*font_, space);
    ASSERT_FALSE(layout.labels.empty());
    EXPECT_GT(layout.labels.front().value, 0.0);

    // Labels that name the ends of the range stay, at every length; a ruler too short for
    // them and a step between shows the ends alone.
    ruler.HideTruncatedStrings(false);
    ruler.SetValueRange(-100, 100);
    for (float length : {90.0f, 120.0f, 200.0f, 310.0f}) {
        space = Space(length);
        layout = ruler.LayOutLabels(*font_, space);
        ASSERT_GE(layout.labels.size(), 2u) << length;
        EXPECT_EQ(layout.labels.front().value, -100.0) << length;
        EXPECT_EQ(layout.labels.back().value, 100.0) << length;
        EXPECT_TRUE(FitsWithGaps(layout, space, Gap())) << length;
    }

    // The last frequency tick of a graph stays whole inside the ruler.
    LogarithmicRuler frequency;
    frequency.SetValueRange(20, 22050);
    frequency.HideTruncatedStrings(true);
    layout = frequency.LayOutLabels(*font_, Space(490));
    ASSERT_FALSE(layout.labels.empty());
    EXPECT_EQ(layout.labels.back().value, 20000.0);
    EXPECT_LE(layout.labels.back().end, 490.0f);
}

TEST_F(RulerLabelsTest, CaptionsStandAtTheEndsInPlaceOfValues) {
    LinearRuler ruler;
    ruler.SetValueRange(1, 100);
    RulerLabelSpace space = Space(94);
    space.startCaption = u"Slow";
    space.endCaption = u"Fast";
    const RulerLabelLayout layout = ruler.LayOutLabels(*font_, space);
    ASSERT_EQ(layout.captions.size(), 2u);
    EXPECT_EQ(layout.captions[0].text, u"Slow");
    EXPECT_EQ(layout.captions[0].start, 0.0f);
    EXPECT_EQ(layout.captions[1].text, u"Fast");
    EXPECT_EQ(layout.captions[1].end, 94.0f);
    EXPECT_TRUE(FitsWithGaps(layout, space, Gap()));
    for (const RulerLabel& label : layout.labels) {
        EXPECT_NE(label.value, 100.0); // the end value gives way to its caption
    }

    // Captions too long for the ruler together: the second is left out, then the first.
    space = Space(80);
    space.startCaption = u"Absorbent";
    space.endCaption = u"Reflective";
    EXPECT_EQ(ruler.LayOutLabels(*font_, space).captions.size(), 1u);
    space = Space(20);
    space.startCaption = u"Absorbent";
    EXPECT_TRUE(ruler.LayOutLabels(*font_, space).captions.empty());
}

TEST_F(RulerLabelsTest, VerticalLabelsStackByHeightAndFitAcross) {
    LinearRuler ruler;
    ruler.SetValueRange(23.9, -23.9); // the graphic equalizers' bands at a range of 47.8 dB
    RulerLabelSpace space = Space(110);
    space.vertical = true;
    const RulerLabelLayout layout = ruler.LayOutLabels(*font_, space);
    const float height = font_->GetAscent() + font_->GetDescent();
    ASSERT_GE(layout.labels.size(), 3u);
    EXPECT_TRUE(FitsWithGaps(layout, space, 0.25f * height));
    EXPECT_EQ(layout.labels.front().value, 20.0); // top first
    for (const RulerLabel& label : layout.labels) {
        EXPECT_FLOAT_EQ(label.end - label.start, height);
        EXPECT_FLOAT_EQ(label.across, Width(label.text));
    }
    // Room across for less than "0": no level fits.
    space.across = Width(u"0") - 1.0f;
    EXPECT_LT(ruler.LayOutLabels(*font_, space).level, 0);
    EXPECT_TRUE(ruler.LayOutLabels(*font_, space).labels.empty());
}

TEST_F(RulerLabelsTest, FaderScaleLabelsBoostSilenceAndRoundLevels) {
    // The FFT filter's decibel ruler: fader positions 1 (about +10.6 dB) down to 0 (silence).
    DecibelRuler ruler;
    ruler.SetValueRange(1.0, 0.0);
    ruler.SetAbbreviateNumbers(true);
    ruler.HideTruncatedStrings(true);
    RulerLabelSpace space = Space(250);
    space.vertical = true;
    space.startCaption = u"dB";
    const RulerLabelLayout layout = ruler.LayOutLabels(*font_, space);
    const float height = font_->GetAscent() + font_->GetDescent();
    EXPECT_TRUE(FitsWithGaps(layout, space, 0.25f * height));
    std::vector<std::string> texts;
    for (const RulerLabel& label : layout.labels) {
        texts.push_back(Text(label));
    }
    const auto has = [&](const char* t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has("0"));
    EXPECT_TRUE(has("+5")); // a mark above 0 dB
    EXPECT_TRUE(has("-inf"));
    EXPECT_TRUE(has("-20"));
    EXPECT_EQ(texts.back(), "-inf"); // at the bottom, inside the ruler
    EXPECT_LE(layout.labels.back().end, 250.0f);
}

TEST_F(RulerLabelsTest, DegenerateRangesGiveFewOrNoLabels) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct Case {
        bool log;
        double first, second;
    } cases[] = {
        {false, 0, 1e300}, {false, -1e308, 1e308}, {false, 1, 1 + 1e-12},
        {false, 5, 5},     {false, nan, 1},        {true, 1e-300, 1e300},
        {true, 0, 20000},  {true, -5, 5},          {true, 20, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.second);
        boost::intrusive_ptr<RulerBase> ruler;
        if (c.log) {
            ruler = new LogarithmicRuler;
        } else {
            ruler = new LinearRuler;
        }
        ruler->SetValueRange(c.first, c.second);
        const RulerLabelLayout layout = ruler->LayOutLabels(*font_, Space(300));
        EXPECT_LE(layout.labels.size(), 60u);
        EXPECT_TRUE(FitsWithGaps(layout, Space(300), Gap()));
        EXPECT_TRUE(ruler->LayOutLabels(*font_, Space(0)).labels.empty());
    }
}

} // namespace
