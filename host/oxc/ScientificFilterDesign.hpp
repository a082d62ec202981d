#pragma once

#include <complex>
#include <vector>

namespace oxc::components::sfdesign {

/// The filter families of the scientific filter.
enum FilterType { kBessel = 0, kButterworth = 1, kChebychev = 2, kElliptical = 3 };
/// Its modes.
enum FilterMode { kLowPass = 1, kHighPass = 2, kBandPass = 3, kBandStop = 4 };

/// Everything a design is made from, in display units.
struct Design {
    int type = kButterworth;
    int mode = kLowPass;
    /// The order asked for (used when designing by order, and always for Bessel).
    double order = 6.0;
    /// True: the order is given; false: the order follows from the transition bands.
    bool byOrder = true;
    /// Stop-band attenuation in dB.
    double stopAttenuation = 60.0;
    /// Pass-band ripple in dB.
    double passRipple = 1.0;
    /// The band edges as fractions of the sample rate: the lower pair, then the upper pair.
    double edges[4] = {0.02, 0.025, 0.1, 0.11};
    /// Master gain in dB.
    double gain = 0.0;

    /// Field by field; a NaN field makes two designs differ.
    bool operator==(const Design&) const = default;
};

/// The order the design needs to meet its stop attenuation over its transition bands, before
/// rounding up: Butterworth, Chebychev and elliptic order equations on the pre-warped edges.
/// Bessel filters have no such equation; they, and designs whose bands cannot be met (a
/// transition band of no width, edges outside 0 to 0.5, an attenuation below the ripple),
/// answer the order asked for.
double EstimateOrder(const Design& design);

/// The whole order the design is built with: the order asked for (designing by order, and
/// always for Bessel) or the estimate rounded up; held to 0 to 66 (Bessel 0 to 10, others at
/// least 1).
int DesignOrder(const Design& design);

/// The pass-band ripple in dB that the built design reaches: for Chebychev designed from the
/// transition band, the ripple left when the whole order meets the stop attenuation exactly;
/// otherwise the ripple asked for (Chebychev, elliptic) or 0 (Bessel, Butterworth).
double ActualRipple(const Design& design);

/// A design built once: its analog prototype (poles, zeros, gain) and the band transformation
/// that takes a digital frequency to it. Evaluating it at a frequency costs one running product
/// over the poles and one over the zeros, and one logarithm and one angle for the point.
class DesignedFilter {
public:
    explicit DesignedFilter(const Design& design);

    /// The design it was built from.
    const Design& GetDesign() const noexcept { return design_; }

    /// The response at `count` frequencies, as `ComputeResponse` describes it.
    void Response(double sampleRate, int count, double low, double high,
                  std::vector<float>& magnitude, std::vector<float>& phase,
                  std::vector<float>& groupDelay) const;

private:
    using Complex = std::complex<double>;

    /// The prototype's variable j x for the digital frequency whose warped analog frequency is
    /// `w`, and the derivative of x by the digital frequency (rad per sample).
    void ToPrototype(double w, double& x, double& slope) const;

public:
    /// The roots of a polynomial as factors: conjugate pairs as real quadratics
    /// s^2 + linear s + constant, the other roots one by one.
    struct Factors {
        struct Quadratic {
            double linear;
            double constant;
        };
        std::vector<Quadratic> quadratics;
        std::vector<Complex> singles;

        Factors() = default;
        explicit Factors(std::vector<Complex> roots);
        bool Empty() const noexcept { return quadratics.empty() && singles.empty(); }
    };

private:
    Design design_;
    int mode_;
    double passEdge_;
    double centreSquared_;
    double bandwidth_;
    Factors poles_;
    Factors zeros_;
    Complex gain_;
};

/// The response of the design at `count` frequencies spread logarithmically from `low` to
/// `high` Hz (one point at `low` when `count` is 1): magnitude in dB (master gain included,
/// never below -300), phase in degrees (-180 to 180) and group delay in milliseconds. The
/// digital filter is the bilinear transform of an analog prototype, so each value is exact for
/// that filter; the group delay is the phase's derivative. Frequencies are held inside
/// (0, sampleRate / 2). Builds a `DesignedFilter` and evaluates it.
void ComputeResponse(const Design& design, double sampleRate, int count, double low, double high,
                     std::vector<float>& magnitude, std::vector<float>& phase,
                     std::vector<float>& groupDelay);

} // namespace oxc::components::sfdesign
