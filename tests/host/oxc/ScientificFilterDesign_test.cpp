#include "oxc/ScientificFilterDesign.hpp"

#include <cmath>
#include <complex>
#include <limits>
#include <tuple>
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

/// A design evaluated the plain way, point by point: the prototype's roots from their closed
/// forms (Butterworth, Chebychev, and the elliptic design's Chebychev poles and stop-band zeros),
/// the band transformation done on s in complex numbers, every frequency from the power of the
/// range, and the logarithm, angle and log-derivative of H as sums over the roots.
struct PlainResponse {
    std::vector<float> magnitude, phase, groupDelay;

    PlainResponse(const Design& d, double rate, int count, double low, double high) {
        using C = std::complex<double>;
        const int n = static_cast<int>(d.order);
        std::vector<C> poles, zeros;
        double target = 1.0;
        if (d.type == kButterworth) {
            for (int k = 1; k <= n; ++k) {
                poles.push_back(std::polar(1.0, M_PI * (2.0 * k + n - 1.0) / (2.0 * n)));
            }
        } else {
            const double epsilon = std::sqrt(std::pow(10.0, d.passRipple / 10.0) - 1.0);
            const double mu = std::asinh(1.0 / epsilon) / n;
            for (int k = 1; k <= n; ++k) {
                const double theta = M_PI * (2.0 * k - 1.0) / (2.0 * n);
                poles.emplace_back(-std::sinh(mu) * std::sin(theta),
                                   std::cosh(mu) * std::cos(theta));
            }
            target = n % 2 == 1 ? 1.0 : 1.0 / std::sqrt(1.0 + epsilon * epsilon);
        }
        const double pass = std::tan(M_PI * d.edges[d.mode == kHighPass ? 1 : 0]);
        const double stop = std::tan(M_PI * d.edges[d.mode == kHighPass ? 0 : 1]);
        if (d.type == kElliptical) { // low and high pass only
            const double k = d.mode == kHighPass ? stop / pass : pass / stop;
            for (int i = 1; i <= n / 2; ++i) {
                const double w = 1.0 / (k * std::cos(M_PI * (2.0 * i - 1.0) / (2.0 * n)));
                zeros.insert(zeros.end(), {C(0.0, w), C(0.0, -w)});
            }
        }
        C dc = 1.0;
        for (const C& z : zeros) {
            dc *= -z;
        }
        for (const C& p : poles) {
            dc /= -p;
        }
        const C gain = target / dc;
        // Band modes: the inner edges pass (band pass), the outer ones (band stop).
        const bool bandPass = d.mode == kBandPass;
        const double lowEdge = std::tan(M_PI * d.edges[bandPass ? 1 : 0]);
        const double highEdge = std::tan(M_PI * d.edges[bandPass ? 2 : 3]);
        const double centre2 = lowEdge * highEdge;
        const double width = highEdge - lowEdge;

        for (int i = 0; i < count; ++i) {
            const double f = low * std::pow(high / low, i / (count - 1.0));
            const double w = std::tan(M_PI * f / rate);
            const C S(0.0, w);
            const C dSdOmega(0.0, 0.5 * (1.0 + w * w));
            C s, dsdS;
            switch (d.mode) {
            case kLowPass:
                s = S / pass;
                dsdS = 1.0 / pass;
                break;
            case kHighPass:
                s = pass / S;
                dsdS = -pass / (S * S);
                break;
            case kBandPass:
                s = (S * S + centre2) / (width * S);
                dsdS = (1.0 - centre2 / (S * S)) / width;
                break;
            default:
                s = width * S / (S * S + centre2);
                dsdS = width * (centre2 - S * S) / ((S * S + centre2) * (S * S + centre2));
                break;
            }
            double logMagnitude = std::log(std::abs(gain));
            double angle = std::arg(gain);
            C logDerivative = 0.0;
            for (const C& z : zeros) {
                logMagnitude += std::log(std::abs(s - z));
                angle += std::arg(s - z);
                logDerivative += 1.0 / (s - z);
            }
            for (const C& p : poles) {
                logMagnitude -= std::log(std::abs(s - p));
                angle -= std::arg(s - p);
                logDerivative -= 1.0 / (s - p);
            }
            const double delaySamples = -(logDerivative * dsdS * dSdOmega).imag();
            const double db = 20.0 * logMagnitude / std::log(10.0) + d.gain;
            magnitude.push_back(static_cast<float>(std::max(db, -300.0)));
            phase.push_back(static_cast<float>(std::remainder(angle, 2.0 * M_PI) * 180.0 / M_PI));
            groupDelay.push_back(static_cast<float>(delaySamples / rate * 1000.0));
        }
    }
};

TEST(ScientificFilterDesignTest, CurvesAgreeWithThePlainEvaluationToFloatRounding) {
    // The curves the editor asks for (15,000 points from 20 Hz to just below Nyquist, where the
    // response holds the range) and a zoomed range:
    // every family with roots in closed form, in every mode, odd orders (a real pole) and high
    // ones (running products rescaled far into the stop band).
    struct Case {
        int type, mode, order;
        double gain;
    };
    const Case cases[] = {
        {kButterworth, kLowPass, 6, 0.0},  {kButterworth, kHighPass, 5, 3.0},
        {kButterworth, kBandStop, 3, 0.0}, {kChebychev, kBandPass, 4, -6.0},
        {kChebychev, kLowPass, 24, 0.0},   {kChebychev, kHighPass, 41, 0.0},
        {kElliptical, kLowPass, 7, 0.0},   {kElliptical, kHighPass, 6, 1.5},
    };
    // Relative to the value, with a floor for values near zero (the pass band near 0 dB, the
    // phase near 0 degrees).
    auto near = [](double got, double want, double period) {
        double difference = std::fabs(got - want);
        if (period > 0.0) {
            difference = std::fabs(std::remainder(got - want, period)); // +-180 degrees
        }
        return difference <= 1e-6 * std::fabs(want) + 1e-9;
    };
    for (const Case& c : cases) {
        for (const auto& [low, high, count] :
             {std::tuple{20.0, 22049.99, 15000}, std::tuple{900.0, 1300.0, 700}}) {
            SCOPED_TRACE(::testing::Message() << "type " << c.type << " mode " << c.mode
                                              << " order " << c.order << " from " << low);
            Design d = LowPass(c.type, true);
            d.mode = c.mode;
            d.order = c.order;
            d.gain = c.gain;
            std::vector<float> m, p, g;
            ComputeResponse(d, kRate, count, low, high, m, p, g);
            const PlainResponse plain(d, kRate, count, low, high);
            ASSERT_EQ(m.size(), plain.magnitude.size());
            int misses = 0;
            for (std::size_t i = 0; i < m.size() && misses < 5; ++i) {
                const bool ok = near(m[i], plain.magnitude[i], 0.0) &&
                                near(p[i], plain.phase[i], 360.0) &&
                                near(g[i], plain.groupDelay[i], 0.0);
                if (!ok) {
                    ++misses;
                    ADD_FAILURE() << "point " << i << ": " << m[i] << " dB " << p[i] << " deg "
                                  << g[i] << " ms against " << plain.magnitude[i] << " dB "
                                  << plain.phase[i] << " deg " << plain.groupDelay[i] << " ms";
                }
            }
        }
    }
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
