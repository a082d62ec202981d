#include "oxc/ScientificFilterDesign.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "oxc/ComponentTable.hpp"
#include "oxc/ScientificFilter.hpp"

namespace {

using namespace oxc::components::sfdesign;

constexpr double kRate = 44100.0;

/// A low pass from 1000 Hz with its stop band from 1500 Hz: 60 dB, 1 dB ripple.
Design LowPass(int type, bool byOrder = false) {
    Design d;
    d.type = type;
    d.mode = kLowPass;
    d.byOrder = byOrder;
    d.order = 6;
    d.stopAttenuation = 60;
    d.passRipple = 1;
    d.edges[0] = 1000 / kRate;
    d.edges[1] = 1500 / kRate;
    d.edges[2] = 5000 / kRate;
    d.edges[3] = 6000 / kRate;
    return d;
}

/// The magnitude in dB at one frequency.
double MagnitudeAt(const Design& d, double hertz) {
    std::vector<float> m, p, g;
    ComputeResponse(d, kRate, 1, hertz, hertz, m, p, g);
    return m.at(0);
}

TEST(ScientificFilterDesignTest, OrderEquationsOfTheThreeFamilies) {
    const double wp = std::tan(M_PI * 1000 / kRate);
    const double ws = std::tan(M_PI * 1500 / kRate);
    const double ratio = (std::pow(10.0, 6.0) - 1) / (std::pow(10.0, 0.1) - 1);
    // Butterworth edges are -3 dB points.
    const double butterRatio = (std::pow(10.0, 6.0) - 1) / (2.0 - 1);
    EXPECT_NEAR(EstimateOrder(LowPass(kButterworth)),
                std::log(butterRatio) / (2 * std::log(ws / wp)), 1e-9);
    EXPECT_NEAR(EstimateOrder(LowPass(kChebychev)),
                std::acosh(std::sqrt(ratio)) / std::acosh(ws / wp), 1e-9);
    // The elliptic design needs the fewest, Butterworth the most.
    const double elliptic = EstimateOrder(LowPass(kElliptical));
    EXPECT_GT(elliptic, 2.0);
    EXPECT_LT(elliptic, EstimateOrder(LowPass(kChebychev)));
    EXPECT_LT(EstimateOrder(LowPass(kChebychev)), EstimateOrder(LowPass(kButterworth)));
    // Bessel has no order equation: the order asked for.
    EXPECT_EQ(EstimateOrder(LowPass(kBessel)), 6.0);
    EXPECT_EQ(DesignOrder(LowPass(kChebychev)),
              static_cast<int>(std::ceil(EstimateOrder(LowPass(kChebychev)))));
}

TEST(ScientificFilterDesignTest, BandsThatCannotBeMetAnswerTheOrderAskedFor) {
    Design none = LowPass(kButterworth);
    none.edges[1] = none.edges[0]; // no transition band
    EXPECT_EQ(EstimateOrder(none), 6.0);
    Design nan = LowPass(kChebychev);
    nan.edges[1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(EstimateOrder(nan), 6.0);
    Design weak = LowPass(kChebychev);
    weak.stopAttenuation = 0.5; // below the ripple
    EXPECT_EQ(EstimateOrder(weak), 6.0);
    Design huge = LowPass(kButterworth);
    huge.edges[1] = 1001 / kRate;
    EXPECT_EQ(DesignOrder(huge), 66); // held to the largest order
}

TEST(ScientificFilterDesignTest, DesignsMeetTheirBands) {
    for (int type : {kButterworth, kChebychev, kElliptical}) {
        SCOPED_TRACE(type);
        const Design d = LowPass(type);
        EXPECT_LE(MagnitudeAt(d, 1500), -60.0 + 0.5) << "stop edge";
        EXPECT_GE(MagnitudeAt(d, 100), -1.5) << "pass band";
        EXPECT_LE(MagnitudeAt(d, 100), 0.01);
    }
    // Butterworth by order: -3 dB at the cutoff.
    EXPECT_NEAR(MagnitudeAt(LowPass(kButterworth, true), 1000), -3.0103, 0.01);
    // Bessel: -3 dB at the cutoff too.
    EXPECT_NEAR(MagnitudeAt(LowPass(kBessel, true), 1000), -3.0103, 0.01);
    // Chebychev by order: the pass-band edge at the bottom of the ripple.
    EXPECT_NEAR(MagnitudeAt(LowPass(kChebychev, true), 1000), -1.0, 0.01);
}

TEST(ScientificFilterDesignTest, HighBandPassAndBandStopPassAndStopWhereTheyShould) {
    Design hp = LowPass(kButterworth);
    hp.mode = kHighPass; // passes from 1500 Hz, stops below 1000 Hz
    EXPECT_NEAR(MagnitudeAt(hp, 1500), -3.0103, 0.01);
    EXPECT_LE(MagnitudeAt(hp, 1000), -59.5);
    EXPECT_NEAR(MagnitudeAt(hp, 15000), 0.0, 0.01);

    Design bp = LowPass(kChebychev);
    bp.mode = kBandPass; // passes 1500 to 5000 Hz
    EXPECT_GE(MagnitudeAt(bp, std::sqrt(1500.0 * 5000.0)), -1.01);
    EXPECT_LE(MagnitudeAt(bp, 200), -60.0);
    EXPECT_LE(MagnitudeAt(bp, 15000), -60.0);

    Design bs = LowPass(kElliptical);
    bs.mode = kBandStop; // passes below 1000 and above 6000 Hz
    EXPECT_GE(MagnitudeAt(bs, 100), -1.5);
    EXPECT_GE(MagnitudeAt(bs, 15000), -1.5);
    EXPECT_LE(MagnitudeAt(bs, 3000), -59.5);
}

TEST(ScientificFilterDesignTest, ChebychevFromTheTransitionBandReachesLessRippleThanAskedFor) {
    const Design d = LowPass(kChebychev);
    const double reached = ActualRipple(d);
    EXPECT_GT(reached, 0.0);
    EXPECT_LE(reached, 1.0);
    // The built filter has that ripple: the pass-band edge lies at -reached dB.
    EXPECT_NEAR(MagnitudeAt(d, 1000), -reached, 0.01);
    EXPECT_EQ(ActualRipple(LowPass(kChebychev, true)), 1.0);
    EXPECT_EQ(ActualRipple(LowPass(kElliptical)), 1.0);
    EXPECT_EQ(ActualRipple(LowPass(kButterworth)), 0.0);
    EXPECT_EQ(ActualRipple(LowPass(kBessel)), 0.0);
}

TEST(ScientificFilterDesignTest, CurvesSpanTheRangeLogarithmicallyWithPhaseAndDelay) {
    Design d = LowPass(kButterworth, true);
    d.gain = 6.0;
    std::vector<float> m, p, g;
    ComputeResponse(d, kRate, 3, 100, 10000, m, p, g);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(m[0], 6.0, 0.01);                  // the master gain is added
    EXPECT_NEAR(m[1], MagnitudeAt(d, 1000), 1e-4); // the middle point is 1000 Hz
    EXPECT_NEAR(m[1], 6.0 - 3.0103, 0.01);
    for (float degrees : p) {
        EXPECT_GE(degrees, -180.0f);
        EXPECT_LE(degrees, 180.0f);
    }
    // A sixth-order low pass at its cutoff: 270 degrees behind, i.e. +90 wrapped.
    EXPECT_NEAR(p[1], 90.0, 0.5);
    // Group delay: positive in the pass band, about n / (2 pi fc) near DC (Butterworth).
    EXPECT_GT(g[0], 0.0f);
    EXPECT_GT(g[1], g[0]);                                        // largest near the cutoff
    EXPECT_NEAR(g[0], 1000.0 * 3.8637 / (2 * M_PI * 1000), 0.05); // sum 1 / sin of pole angles
}

TEST(ScientificFilterDesignTest, GroupDelayIsTheDerivativeOfThePhase) {
    // Every family in every mode: the delay at f against the phase difference over f +- h,
    // both from the computed curves.
    for (int type : {kBessel, kButterworth, kChebychev, kElliptical}) {
        for (int mode : {kLowPass, kHighPass, kBandPass, kBandStop}) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " mode " << mode);
            Design d = LowPass(type, true);
            d.mode = mode;
            for (double f : {300.0, 1200.0, 3000.0, 8000.0}) {
                const double h = f * 1e-4;
                std::vector<float> m, p, g;
                ComputeResponse(d, kRate, 3, f - h, f + h, m, p, g);
                double step = static_cast<double>(p[2]) - p[0];
                step = std::remainder(step, 360.0); // across the wrap at +-180
                const double radians = step * M_PI / 180.0;
                const double expected = -radians / (2 * M_PI * 2 * h / kRate) / kRate * 1000.0;
                EXPECT_NEAR(g[1], expected, 1e-3 * std::max(1.0, std::fabs(expected))) << f;
            }
        }
    }
}

TEST(ScientificFilterDesignTest, HighOrdersKeepTheirPhaseFarFromThePassBand) {
    // Near the Nyquist frequency a 66th-order low pass is 66 quarter turns behind: +-180
    // degrees, with the magnitude far below the floor and the running products far beyond the
    // range of a double.
    Design d = LowPass(kButterworth, true);
    d.order = 66;
    std::vector<float> m, p, g;
    ComputeResponse(d, kRate, 1, 22049, 22049, m, p, g);
    EXPECT_EQ(m[0], -300.0f);
    EXPECT_NEAR(std::fabs(p[0]), 180.0, 0.1);
    EXPECT_GT(g[0], 0.0f);
    // Its -3 dB point stays at the cutoff, as the closed form says.
    const double w = std::tan(M_PI * 1050 / kRate) / std::tan(M_PI * 1000 / kRate);
    EXPECT_NEAR(MagnitudeAt(d, 1050), -10 * std::log10(1 + std::pow(w, 132)), 1e-6);
    EXPECT_NEAR(MagnitudeAt(d, 1000), -3.0103, 1e-3);
}

TEST(ScientificFilterDesignTest, BadSettingsGiveFiniteCurves) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Design cases[5];
    cases[0].order = nan;
    cases[1].type = 17;
    cases[1].mode = -3;
    cases[2].passRipple = nan;
    cases[2].type = kChebychev;
    cases[3].edges[0] = inf;
    cases[3].gain = nan;
    cases[4].type = kBessel;
    cases[4].order = 0; // no filtering at all
    for (const Design& d : cases) {
        std::vector<float> m, p, g;
        ComputeResponse(d, kRate, 64, -5, nan, m, p, g);
        ASSERT_EQ(m.size(), 64u);
        for (std::size_t i = 0; i < m.size(); ++i) {
            ASSERT_TRUE(std::isfinite(m[i]) && std::isfinite(p[i]) && std::isfinite(g[i])) << i;
        }
    }
    std::vector<float> m{1.0f}, p, g;
    ComputeResponse(Design{}, kRate, 0, 20, 20000, m, p, g);
    EXPECT_TRUE(m.empty());
    ComputeResponse(Design{}, 0.0, 4, 20, 20000, m, p, g);
    EXPECT_EQ(m, std::vector<float>(4, 0.0f));
}

TEST(ScientificFilterTest, AnswersFromItsParametersAndAppliesPresets) {
    const auto* component = oxc::FindComponent("ScientificFilter");
    ASSERT_NE(component, nullptr);
    const auto filter = oxc::CreateStandInFilter(*component);
    auto* sf = dynamic_cast<oxc::components::ScientificFilter*>(filter.get());
    ASSERT_NE(sf, nullptr);
    EXPECT_EQ(sf->CurrentDesign().type, kButterworth);
    // The order the bands need, whichever way the design is given.
    EXPECT_NEAR(sf->QueryOrderValues(), EstimateOrder(sf->CurrentDesign()), 1e-12);
    const double butterworth = sf->QueryOrderValues();
    filter->SetValue(0, 2.0f); // Chebychev
    filter->SetValue(3, 0.0f); // by transition band
    EXPECT_LT(sf->QueryOrderValues(), butterworth);
    EXPECT_GT(sf->QueryOrderValues(), 6.0); // a band of 1/8 of the cutoff needs many
    EXPECT_LE(sf->QueryActualRipple(), 1.0);

    std::vector<float> m, p, g;
    filter->ClearCalls();
    sf->GetFrequencyCurveData(100, 20.0f, 22050.0f, m, p, g);
    EXPECT_EQ(m.size(), 100u);
    EXPECT_EQ(filter->GetCalls(oxc::FilterCall::Kind::Curve),
              (std::vector<oxc::FilterCall>{{oxc::FilterCall::Kind::Curve, 0, 100.0f}}));
    // The curves follow a change of the design.
    filter->SetValue(1, 2.0f); // high pass
    sf->GetFrequencyCurveData(100, 20.0f, 22050.0f, m, p, g);
    std::vector<float> em, ep, eg;
    ComputeResponse(sf->CurrentDesign(), filter->sampleRate_, 100, 20.0f, 22050.0f, em, ep, eg);
    EXPECT_EQ(m, em);
    EXPECT_EQ(g, eg);
    // Another filter of that design answers the same curves, whatever the first one's hook
    // made of its own.
    sf->SetCurveHook([](auto& magnitude, auto&, auto&) { magnitude.clear(); });
    sf->GetFrequencyCurveData(100, 20.0f, 22050.0f, m, p, g);
    EXPECT_TRUE(m.empty());
    const auto other = oxc::CreateStandInFilter(*component);
    for (const auto& [index, value] : {std::pair{0, 2.0f}, {1, 2.0f}, {3, 0.0f}}) {
        other->SetValue(index, value);
    }
    auto* sf2 = dynamic_cast<oxc::components::ScientificFilter*>(other.get());
    sf2->GetFrequencyCurveData(100, 20.0f, 22050.0f, m, p, g);
    EXPECT_EQ(m, em);
    EXPECT_EQ(p, ep);
    sf->SetCurveHook({});

    bool seenUpdating = false;
    filter->GetPresetChangedSignal().connect([&] { seenUpdating = sf->PresetIsUpdating(); });
    const long dirty = filter->GetParameterDirtyCount();
    sf->ApplyPreset({3.0f, 4.0f});
    EXPECT_TRUE(seenUpdating);
    EXPECT_FALSE(sf->PresetIsUpdating());
    EXPECT_EQ(filter->GetParameterDirtyCount(), dirty + 1);
    EXPECT_EQ(sf->CurrentDesign().mode, kBandStop);
}

} // namespace
