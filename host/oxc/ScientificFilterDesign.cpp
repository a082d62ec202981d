#include "oxc/ScientificFilterDesign.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace oxc::components::sfdesign {

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kFloorDb = -300.0;
constexpr int kMaxOrder = 66;
constexpr int kMaxBesselOrder = 10;

/// An analog low-pass prototype with its pass-band edge at 1 rad/s:
/// H(s) = gain * prod(s - zero) / prod(s - pole).
struct Prototype {
    std::vector<Complex> poles;
    std::vector<Complex> zeros;
    Complex gain = 1.0;
};

/// How a digital frequency reaches the prototype: the band edges pre-warped for the bilinear
/// transform, and the selectivity k (prototype pass edge / prototype stop edge, in (0, 1) when
/// the transition bands can be met, NaN otherwise).
struct Bands {
    int mode = kLowPass;
    double passEdge = 1.0;      // low and high pass
    double centreSquared = 1.0; // band modes: the product of the pass edges
    double bandwidth = 1.0;     // band modes: the distance of the pass edges
    double selectivity = std::numeric_limits<double>::quiet_NaN();
};

/// tan(pi f): the analog frequency that the bilinear transform maps to the fraction f of the
/// sample rate; fractions are held inside (0, 0.5).
double Prewarp(double fraction) {
    constexpr double kMargin = 1e-9;
    if (!std::isfinite(fraction)) {
        fraction = kMargin;
    }
    return std::tan(kPi * std::clamp(fraction, kMargin, 0.5 - kMargin));
}

bool EdgesUsable(const Design& d) {
    return std::all_of(std::begin(d.edges), std::end(d.edges),
                       [](double e) { return std::isfinite(e) && e > 0.0 && e < 0.5; });
}

Bands MakeBands(const Design& d) {
    Bands b;
    const double* e = d.edges;
    const bool usable = EdgesUsable(d);
    b.mode = d.mode;
    switch (d.mode) {
    case kLowPass: {
        const double pass = Prewarp(std::min(e[0], e[1]));
        const double stop = Prewarp(std::max(e[0], e[1]));
        b.passEdge = pass;
        if (usable) {
            b.selectivity = pass / stop;
        }
        break;
    }
    case kHighPass: {
        const double pass = Prewarp(std::max(e[0], e[1]));
        const double stop = Prewarp(std::min(e[0], e[1]));
        b.passEdge = pass;
        if (usable) {
            b.selectivity = stop / pass;
        }
        break;
    }
    case kBandPass: {
        // Passes between the inner edges, stops outside the outer ones.
        const double low = Prewarp(std::max(e[0], e[1]));
        const double high = Prewarp(std::min(e[2], e[3]));
        b.centreSquared = low * high;
        b.bandwidth = std::max(high - low, 1e-12);
        auto stopAt = [&](double w) {
            return std::fabs(w * w - b.centreSquared) / (b.bandwidth * w);
        };
        const double stop =
            std::min(stopAt(Prewarp(std::min(e[0], e[1]))), stopAt(Prewarp(std::max(e[2], e[3]))));
        if (usable && high > low) {
            b.selectivity = 1.0 / stop;
        }
        break;
    }
    default: {
        // Band stop (and any other mode): passes outside the outer edges, stops between the
        // inner ones.
        b.mode = kBandStop;
        const double low = Prewarp(std::min(e[0], e[1]));
        const double high = Prewarp(std::max(e[2], e[3]));
        b.centreSquared = low * high;
        b.bandwidth = std::max(high - low, 1e-12);
        auto stopAt = [&](double w) {
            return b.bandwidth * w / std::fabs(b.centreSquared - w * w);
        };
        const double stop =
            std::min(stopAt(Prewarp(std::max(e[0], e[1]))), stopAt(Prewarp(std::min(e[2], e[3]))));
        if (usable && high > low) {
            b.selectivity = 1.0 / stop;
        }
        break;
    }
    }
    if (!(b.selectivity > 0.0 && b.selectivity < 1.0)) {
        b.selectivity = std::numeric_limits<double>::quiet_NaN();
    }
    return b;
}

/// The pass-band attenuation (dB) the order equations work with: Butterworth edges are -3 dB
/// points, the others carry the ripple asked for.
double PassAttenuation(const Design& d) {
    return d.type == kButterworth ? 10.0 * std::log10(2.0) : d.passRipple;
}

/// The complete elliptic integral of the first kind, K(k), by the arithmetic-geometric mean.
double EllipticK(double k) {
    double a = 1.0;
    double b = std::sqrt(1.0 - k * k);
    for (int i = 0; i < 64 && std::fabs(a - b) > 1e-15 * a; ++i) {
        const double next = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = next;
    }
    return kPi / (2.0 * a);
}

void AddChebychevPoles(Prototype& p, int n, double ripple) {
    double epsilon = std::sqrt(std::pow(10.0, ripple / 10.0) - 1.0);
    if (!(epsilon > 0.0) || !std::isfinite(epsilon)) {
        epsilon = 1e-3;
    }
    const double mu = std::asinh(1.0 / epsilon) / n;
    for (int k = 1; k <= n; ++k) {
        const double theta = kPi * (2.0 * k - 1.0) / (2.0 * n);
        p.poles.emplace_back(-std::sinh(mu) * std::sin(theta), std::cosh(mu) * std::cos(theta));
    }
    // Odd orders pass DC at 0 dB, even ones at the bottom of the ripple.
    p.gain = (n % 2 == 1) ? 1.0 : 1.0 / std::sqrt(1.0 + epsilon * epsilon);
}

/// Roots of the reverse Bessel polynomial of order n (Durand-Kerner iteration).
std::vector<Complex> BesselPoles(int n) {
    std::vector<double> coefficients(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        coefficients[static_cast<std::size_t>(k)] =
            std::tgamma(2.0 * n - k + 1) /
            (std::pow(2.0, n - k) * std::tgamma(k + 1.0) * std::tgamma(n - k + 1.0));
    }
    auto evaluate = [&](Complex s) {
        Complex v = 0.0;
        for (int k = n; k >= 0; --k) {
            v = v * s + coefficients[static_cast<std::size_t>(k)] /
                            coefficients[static_cast<std::size_t>(n)];
        }
        return v;
    };
    std::vector<Complex> roots(static_cast<std::size_t>(n));
    Complex seed(0.4, 0.9);
    for (int i = 0; i < n; ++i) {
        roots[static_cast<std::size_t>(i)] = std::pow(seed, i) * 1.5;
    }
    for (int iteration = 0; iteration < 500; ++iteration) {
        for (std::size_t i = 0; i < roots.size(); ++i) {
            Complex denominator = 1.0;
            for (std::size_t j = 0; j < roots.size(); ++j) {
                if (i != j) {
                    denominator *= roots[i] - roots[j];
                }
            }
            if (std::abs(denominator) > 0.0) {
                roots[i] -= evaluate(roots[i]) / denominator;
            }
        }
    }
    return roots;
}

/// |H(j w)| of a prototype.
double PrototypeMagnitude(const Prototype& p, double w) {
    const Complex s(0.0, w);
    Complex h = p.gain;
    for (const Complex& z : p.zeros) {
        h *= s - z;
    }
    for (const Complex& pole : p.poles) {
        h /= s - pole;
    }
    return std::abs(h);
}

void NormaliseDcGain(Prototype& p, Complex target) {
    Complex dc = 1.0;
    for (const Complex& z : p.zeros) {
        dc *= -z;
    }
    for (const Complex& pole : p.poles) {
        dc /= -pole;
    }
    p.gain = target / dc;
}

Prototype MakePrototype(const Design& d, const Bands& bands) {
    Prototype p;
    const int n = DesignOrder(d);
    if (n == 0) {
        return p; // no filtering: H = 1
    }
    switch (d.type) {
    case kBessel: {
        p.poles = BesselPoles(n);
        NormaliseDcGain(p, 1.0);
        // Move the -3 dB point to the pass-band edge.
        double lo = 1e-3;
        double hi = 1e3;
        for (int i = 0; i < 100; ++i) {
            const double mid = std::sqrt(lo * hi);
            (PrototypeMagnitude(p, mid) > std::sqrt(0.5) ? lo : hi) = mid;
        }
        const double w3 = std::sqrt(lo * hi);
        for (Complex& pole : p.poles) {
            pole /= w3;
        }
        NormaliseDcGain(p, 1.0);
        break;
    }
    case kChebychev: {
        AddChebychevPoles(p, n, ActualRipple(d));
        NormaliseDcGain(p, p.gain);
        break;
    }
    case kElliptical: {
        // Chebychev poles with transmission zeros spread over the stop band from its edge
        // (1 / k) outwards: an equiripple-style pass band and notches in the stop band.
        AddChebychevPoles(p, n, d.passRipple);
        const double k = std::isnan(bands.selectivity) ? 0.8 : bands.selectivity;
        for (int i = 1; i <= n / 2; ++i) {
            const double theta = kPi * (2.0 * i - 1.0) / (2.0 * n);
            const double w = 1.0 / (k * std::cos(theta));
            p.zeros.emplace_back(0.0, w);
            p.zeros.emplace_back(0.0, -w);
        }
        NormaliseDcGain(p, p.gain);
        break;
    }
    default: { // Butterworth
        for (int k = 1; k <= n; ++k) {
            p.poles.push_back(std::polar(1.0, kPi * (2.0 * k + n - 1.0) / (2.0 * n)));
        }
        NormaliseDcGain(p, 1.0);
        break;
    }
    }
    return p;
}

/// The points of the response go through its stages a block at a time.
constexpr std::size_t kBlock = 64;

/// A block of points on their way through the stages: the prototype's frequency of each, and
/// for the zeros and for the poles the running product of (s - root) at s = j x with its
/// derivative by s (complex products written out, without the checks for infinities of the
/// library's: the factors here are finite or the point's value is discarded as not finite). The
/// products are kept near 1 by powers of two (`scale`), so that high orders far from the pass band
/// neither overflow nor vanish. Real and imaginary parts are kept apart, so that each step over the
/// points of the block is the same few operations on neighbouring numbers, which the compiler does
/// for two points at once.
struct PointBlock {
    struct Products {
        double valueRe[kBlock];
        double valueIm[kBlock];
        double slopeRe[kBlock];
        double slopeIm[kBlock];
        int scale[kBlock];
    };
    double x[kBlock];  // s = j x
    double dx[kBlock]; // d x / d omega
    Products zeros;
    Products poles;
};

/// One factor s^2 + l s + c of a running product at s = j x (x2 = x^2, twoX = 2 x): slope
/// becomes slope * factor + value * derivative, value becomes value * factor, in the order of
/// operations of the complex products.
inline void MultiplyByQuadratic(double& vr, double& vi, double& sr, double& si, double l, double c,
                                double x, double x2, double twoX) {
    const double fr = c - x2;
    const double fi = l * x;
    const double nsr = (sr * fr - si * fi) + (vr * l - vi * twoX);
    const double nsi = (sr * fi + si * fr) + (vr * twoX + vi * l);
    const double nvr = vr * fr - vi * fi;
    const double nvi = vr * fi + vi * fr;
    sr = nsr;
    si = nsi;
    vr = nvr;
    vi = nvi;
}

/// The running products over a set of factors for every point of a block (all of it: points
/// past the end of the response are computed too, and left unused). The factors go over the
/// block in passes of two quadratics, so that the products are read and written once for four
/// roots, and the sizes are looked at in the same pass.
void MultiplyOut(const DesignedFilter::Factors& factors, const double (&frequencies)[kBlock],
                 PointBlock::Products& p) {
    constexpr double kLarge = 0x1p+256;
    constexpr double kSmall = 0x1p-256;
    for (std::size_t j = 0; j < kBlock; ++j) {
        p.scale[j] = 0;
    }
    const std::vector<DesignedFilter::Factors::Quadratic>& quadratics = factors.quadratics;
    if (quadratics.empty()) {
        for (std::size_t j = 0; j < kBlock; ++j) {
            p.valueRe[j] = 1.0;
            p.valueIm[j] = 0.0;
            p.slopeRe[j] = 0.0;
            p.slopeIm[j] = 0.0;
        }
        if (factors.singles.empty()) {
            return;
        }
    }
    // Copied: the compiler then knows that the products do not overwrite them.
    double x[kBlock];
    double x2[kBlock];
    double twoX[kBlock];
    for (std::size_t j = 0; j < kBlock; ++j) {
        x[j] = frequencies[j];
        x2[j] = x[j] * x[j];
        twoX[j] = 2.0 * x[j];
    }
    // 1 for a point whose size is out of bounds. The sizes are summed over the block as
    // doubles: the form in which the compiler does the sum two points at a time.
    auto outside = [&](std::size_t j) {
        const double size = std::fabs(p.valueRe[j]) + std::fabs(p.valueIm[j]);
        return ((size > kLarge) | (size < kSmall)) ? 1.0 : 0.0;
    };
    auto rescale = [&] {
        for (std::size_t j = 0; j < kBlock; ++j) {
            const double size = std::fabs(p.valueRe[j]) + std::fabs(p.valueIm[j]);
            if ((size > kLarge || size < kSmall) && size > 0.0 && std::isfinite(size)) {
                int exponent = 0;
                std::frexp(size, &exponent);
                p.valueRe[j] = std::ldexp(p.valueRe[j], -exponent);
                p.valueIm[j] = std::ldexp(p.valueIm[j], -exponent);
                p.slopeRe[j] = std::ldexp(p.slopeRe[j], -exponent);
                p.slopeIm[j] = std::ldexp(p.slopeIm[j], -exponent);
                p.scale[j] += exponent;
            }
        }
    };
    // A root's factor is far below 2^64 in size, so four of them cannot leave the range of a
    // double from inside the bounds: the sizes are looked at after every fourth root, and at
    // the end.
    std::size_t roots = 0;
    bool looked = false; // at the sizes since the last factor
    for (std::size_t k = 0; k < quadratics.size(); k += 2) {
        const double l = quadratics[k].linear;
        const double c = quadratics[k].constant;
        if (k + 1 == quadratics.size()) {
            // The last of an odd number: a pass of its own, after which four roots are not
            // yet complete (the quadratics come first).
            if (k == 0) {
                for (std::size_t j = 0; j < kBlock; ++j) {
                    p.valueRe[j] = c - x2[j];
                    p.valueIm[j] = l * x[j];
                    p.slopeRe[j] = l;
                    p.slopeIm[j] = twoX[j];
                }
            } else {
                for (std::size_t j = 0; j < kBlock; ++j) {
                    MultiplyByQuadratic(p.valueRe[j], p.valueIm[j], p.slopeRe[j], p.slopeIm[j], l,
                                        c, x[j], x2[j], twoX[j]);
                }
            }
            roots += 2;
            looked = false;
            break;
        }
        const double nextL = quadratics[k + 1].linear;
        const double nextC = quadratics[k + 1].constant;
        double anyOutside = 0.0;
        if (k == 0) {
            // The first factor is the product so far: 1 times it, and its derivative (finite
            // factors give the same numbers as the multiplications would).
            for (std::size_t j = 0; j < kBlock; ++j) {
                double vr = c - x2[j];
                double vi = l * x[j];
                double sr = l;
                double si = twoX[j];
                MultiplyByQuadratic(vr, vi, sr, si, nextL, nextC, x[j], x2[j], twoX[j]);
                p.valueRe[j] = vr;
                p.valueIm[j] = vi;
                p.slopeRe[j] = sr;
                p.slopeIm[j] = si;
                anyOutside += outside(j);
            }
        } else {
            for (std::size_t j = 0; j < kBlock; ++j) {
                double vr = p.valueRe[j];
                double vi = p.valueIm[j];
                double sr = p.slopeRe[j];
                double si = p.slopeIm[j];
                MultiplyByQuadratic(vr, vi, sr, si, l, c, x[j], x2[j], twoX[j]);
                MultiplyByQuadratic(vr, vi, sr, si, nextL, nextC, x[j], x2[j], twoX[j]);
                p.valueRe[j] = vr;
                p.valueIm[j] = vi;
                p.slopeRe[j] = sr;
                p.slopeIm[j] = si;
                anyOutside += outside(j);
            }
        }
        roots += 4;
        looked = true;
        if (anyOutside != 0.0) {
            rescale();
        }
    }
    for (const Complex& root : factors.singles) {
        const double fr = -root.real();
        for (std::size_t j = 0; j < kBlock; ++j) {
            const double fi = x[j] - root.imag();
            const double vr = p.valueRe[j];
            const double vi = p.valueIm[j];
            const double sr = p.slopeRe[j];
            const double si = p.slopeIm[j];
            // slope * factor + value, and value * factor.
            p.slopeRe[j] = (sr * fr - si * fi) + vr;
            p.slopeIm[j] = (sr * fi + si * fr) + vi;
            p.valueRe[j] = vr * fr - vi * fi;
            p.valueIm[j] = vr * fi + vi * fr;
        }
        looked = false;
        if ((++roots & 3) == 0) {
            rescale();
            looked = true;
        }
    }
    if (!looked) {
        double anyOutside = 0.0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            anyOutside += outside(j);
        }
        if (anyOutside != 0.0) {
            rescale();
        }
    }
}

constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLow = 0x1.1a62633145c07p-54; // pi / 2 - kHalfPi

/// tan(a) for 0 < a < pi / 2, to three ulps, without the library's call (a good part of the
/// cost of a point): a is taken to r = a, or above pi / 4 to r = pi / 2 - a (with the
/// low part of pi / 2, so that the reduction is exact to far below an ulp of r); r is split into
/// the nearest multiple of pi / 64 and a rest b of at most pi / 128, and
/// tan r = (T + tan b) / (1 - T tan b) with T from a table and tan b from its series (the terms
/// left out are below 1e-18 of it). Above pi / 4 the same two terms give 1 / tan r. Other
/// arguments go to the library.
inline double TangentBelowHalfPi(double a) {
    // tan(k pi / 64), k = 0 to 16.
    static constexpr double kTangents[17] = {0.0,
                                             0.049126849769467254,
                                             0.09849140335716425,
                                             0.14833598753834742,
                                             0.198912367379658,
                                             0.25048696019130545,
                                             0.3033466836073424,
                                             0.3578057213145241,
                                             0.41421356237309503,
                                             0.4729647758913199,
                                             0.5345111359507917,
                                             0.5993769336819238,
                                             0.6681786379192989,
                                             0.7416505462720354,
                                             0.8206787908286604,
                                             0.9063471690191471,
                                             1.0};
    constexpr double kStep = 0x1.921fb544p-5;              // pi / 64 to 33 bits: k kStep is exact
    constexpr double kStepLow = 0x1.0b4611a626331p-39;     // pi / 64 - kStep
    constexpr double kStepsPerRadian = 20.371832715762604; // 64 / pi
    if (!(a > 0.0 && a < kHalfPi)) {
        return std::tan(a);
    }
    const bool upper = a > 0.5 * kHalfPi;
    // Both differences are exact: a within a factor of two of pi / 2, r of k kStep.
    const double r = upper ? (kHalfPi - a) + kHalfPiLow : a;
    const int k = static_cast<int>(r * kStepsPerRadian + 0.5);
    const double steps = k;
    const double b = (r - steps * kStep) - steps * kStepLow;
    const double b2 = b * b;
    const double tangentOfB =
        b + b * b2 * (1.0 / 3.0 + b2 * (2.0 / 15.0 + b2 * (17.0 / 315.0 + b2 * (62.0 / 2835.0))));
    const double t = kTangents[k];
    const double numerator = t + tangentOfB;
    const double denominator = 1.0 - t * tangentOfB;
    return upper ? denominator / numerator : numerator / denominator;
}

/// The angle of z in [-pi, pi] as `std::arg` gives it, to two ulps, without the library's
/// call: the smaller part over the larger, t in (0, 1], is split into the nearest eighth c and
/// atan t = atan c + atan((t - c) / (1 + t c)), the second from its series (its argument is at
/// most 1 / 16: the terms left out are below 1e-18 of it); the octant of z decides how atan c
/// and the series enter, from a table of the four sums. A zero, infinite or NaN part goes to the
/// library, for its signed zeros and infinities.
inline double Angle(Complex z) {
    // atan(k / 8), pi / 2 - atan(k / 8), pi - atan(k / 8) and pi / 2 + atan(k / 8), k = 0 to 8.
    static constexpr double kBases[4][9] = {
        {0.0, 0.12435499454676144, 0.24497866312686414, 0.35877067027057225, 0.4636476090008061,
         0.5585993153435624, 0.6435011087932844, 0.7188299996216245, 0.7853981633974483},
        {1.5707963267948966, 1.446441332248135, 1.3258176636680326, 1.2120256565243244,
         1.1071487177940904, 1.0121970114513341, 0.9272952180016122, 0.8519663271732721,
         0.7853981633974483},
        {3.141592653589793, 3.017237659043032, 2.896613990462929, 2.782821983319221,
         2.677945044588987, 2.5829933382462307, 2.498091544796509, 2.4227626539681686,
         2.356194490192345},
        {1.5707963267948966, 1.695151321341658, 1.8157749899217608, 1.9295669970654687,
         2.0344439357957027, 2.129395642138459, 2.214297435588181, 2.289626326416521,
         2.356194490192345}};
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double x = std::fabs(z.real());
    const double y = std::fabs(z.imag());
    const bool steep = y > x;
    const double smaller = steep ? x : y;
    const double larger = steep ? y : x;
    // A NaN part fails one of the two as well.
    if (!(smaller > 0.0 && larger <= kLargest)) {
        return std::arg(z);
    }
    const double t = smaller / larger;
    const int k = static_cast<int>(t * 8.0 + 0.5);
    const double c = k * 0.125;
    // t - c is exact (t within a factor of two of c, or c = 0).
    const double u = (t - c) / (1.0 + t * c);
    const double u2 = u * u;
    // The series' polynomial in u^2 in pairs of terms (a shorter chain than term by term).
    const double u4 = u2 * u2;
    const double series =
        u + u * u2 *
                ((-1.0 / 3.0 + u2 * (1.0 / 5.0)) +
                 u4 * ((-1.0 / 7.0 + u2 * (1.0 / 9.0)) + u4 * (-1.0 / 11.0 + u2 * (1.0 / 13.0))));
    // Octants 0 and 3 add the series, 1 and 2 take it away; below the real axis the angle
    // turns negative.
    static constexpr double kSigns[4] = {1.0, -1.0, -1.0, 1.0};
    const int octant = (z.real() < 0.0 ? 2 : 0) + (steep ? 1 : 0);
    return std::copysign(kBases[octant][k] + kSigns[octant] * series, z.imag());
}

} // namespace

double EstimateOrder(const Design& d) {
    if (d.type == kBessel) {
        return d.order;
    }
    const double k = MakeBands(d).selectivity;
    const double passAttenuation = PassAttenuation(d);
    const double ratio = (std::pow(10.0, d.stopAttenuation / 10.0) - 1.0) /
                         (std::pow(10.0, passAttenuation / 10.0) - 1.0);
    if (std::isnan(k) || !(passAttenuation > 0.0) || !(ratio > 1.0) || !std::isfinite(ratio)) {
        return d.order;
    }
    switch (d.type) {
    case kButterworth:
        return std::log(ratio) / (2.0 * std::log(1.0 / k));
    case kChebychev:
        return std::acosh(std::sqrt(ratio)) / std::acosh(1.0 / k);
    case kElliptical: {
        const double k1 = 1.0 / std::sqrt(ratio);
        return EllipticK(k) * EllipticK(std::sqrt(1.0 - k1 * k1)) /
               (EllipticK(std::sqrt(1.0 - k * k)) * EllipticK(k1));
    }
    default:
        return d.order;
    }
}

int DesignOrder(const Design& d) {
    if (d.type == kBessel) {
        const double n = std::round(d.order);
        return std::isfinite(n) ? static_cast<int>(std::clamp(n, 0.0, double(kMaxBesselOrder))) : 0;
    }
    double n = d.byOrder ? std::round(d.order) : std::ceil(EstimateOrder(d) - 1e-9);
    if (!std::isfinite(n)) {
        n = 1.0;
    }
    return static_cast<int>(std::clamp(n, 1.0, double(kMaxOrder)));
}

double ActualRipple(const Design& d) {
    switch (d.type) {
    case kBessel:
    case kButterworth:
        return 0.0;
    case kChebychev: {
        if (d.byOrder) {
            return d.passRipple;
        }
        const double k = MakeBands(d).selectivity;
        if (std::isnan(k)) {
            return d.passRipple;
        }
        // The whole order meets the stop attenuation with this much pass-band ripple.
        const int n = DesignOrder(d);
        const double epsilon = std::sqrt(std::pow(10.0, d.stopAttenuation / 10.0) - 1.0) /
                               std::cosh(n * std::acosh(1.0 / k));
        const double ripple = 10.0 * std::log10(1.0 + epsilon * epsilon);
        return std::isfinite(ripple) ? ripple : d.passRipple;
    }
    default:
        return d.passRipple;
    }
}

DesignedFilter::Factors::Factors(std::vector<Complex> roots) {
    // A root above the real axis is paired with the root nearest its mirror image, when that
    // one is its conjugate to rounding; what is left (real roots) stays single.
    std::vector<bool> used(roots.size(), false);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (used[i] || !(roots[i].imag() > 0.0)) {
            continue;
        }
        const Complex mirror = std::conj(roots[i]);
        std::size_t best = roots.size();
        for (std::size_t j = 0; j < roots.size(); ++j) {
            if (j != i && !used[j] &&
                (best == roots.size() ||
                 std::abs(roots[j] - mirror) < std::abs(roots[best] - mirror))) {
                best = j;
            }
        }
        if (best == roots.size() ||
            !(std::abs(roots[best] - mirror) <= 1e-12 * std::max(1.0, std::abs(roots[i])))) {
            continue;
        }
        used[i] = used[best] = true;
        quadratics.push_back({-(roots[i] + roots[best]).real(), (roots[i] * roots[best]).real()});
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!used[i]) {
            singles.push_back(roots[i]);
        }
    }
}

DesignedFilter::DesignedFilter(const Design& design) : design_(design) {
    const Bands bands = MakeBands(design);
    mode_ = bands.mode;
    passEdge_ = bands.passEdge;
    centreSquared_ = bands.centreSquared;
    bandwidth_ = bands.bandwidth;
    Prototype prototype = MakePrototype(design, bands);
    poles_ = Factors(std::move(prototype.poles));
    zeros_ = Factors(std::move(prototype.zeros));
    gain_ = prototype.gain;
}

// Inline: used only by `Response` below, once a point.
inline void DesignedFilter::ToPrototype(double w, double& x, double& slope) const {
    // Every band transformation takes the imaginary axis to itself: s = j x. The derivative
    // by omega carries d w / d omega = (1 + w^2) / 2 for w = tan(omega / 2).
    const double dw = 0.5 * (1.0 + w * w);
    switch (mode_) {
    case kLowPass: // s = S / passEdge, S = j w
        x = w / passEdge_;
        slope = dw / passEdge_;
        return;
    case kHighPass: // s = passEdge / S
        x = -passEdge_ / w;
        slope = passEdge_ / (w * w) * dw;
        return;
    case kBandPass: // s = (S^2 + centre^2) / (bandwidth S)
        x = (w * w - centreSquared_) / (bandwidth_ * w);
        slope = (1.0 + centreSquared_ / (w * w)) / bandwidth_ * dw;
        return;
    default: { // s = bandwidth S / (S^2 + centre^2)
        const double d = centreSquared_ - w * w;
        x = bandwidth_ * w / d;
        slope = bandwidth_ * (centreSquared_ + w * w) / (d * d) * dw;
        return;
    }
    }
}

void DesignedFilter::Response(double sampleRate, int count, double low, double high,
                              std::vector<float>& magnitude, std::vector<float>& phase,
                              std::vector<float>& groupDelay) const {
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    magnitude.assign(size, 0.0f);
    phase.assign(size, 0.0f);
    groupDelay.assign(size, 0.0f);
    if (size == 0 || !(sampleRate > 0.0) || !std::isfinite(sampleRate)) {
        return;
    }
    const double nyquist = sampleRate * 0.5;
    auto hold = [&](double f) {
        const double lowest = nyquist * 1e-7;
        const double highest = nyquist * (1.0 - 1e-7);
        return std::isfinite(f) ? std::clamp(f, lowest, highest) : lowest;
    };
    low = hold(low);
    high = hold(high);
    const double gain = std::isfinite(design_.gain) ? design_.gain : 0.0;
    const double gainLog = std::log10(std::abs(gain_));
    const double gainAngle = std::arg(gain_);
    const double log10Of2 = std::log10(2.0);
    const double log10OfE = std::log10(std::exp(1.0));
    const double logRatio = std::log(high / low);
    const double radiansPerHertz = kPi / sampleRate; // half the digital frequency, per Hz
    const double millisecondsPerSample = 1000.0 / sampleRate;

    // The frequencies step by one ratio: each is the last times the step, and the first of
    // every block of 64 is computed afresh so that rounding cannot gather. Each block goes
    // through the stages of a point one stage at a time over its points (the prototype's
    // frequency, the products, the logarithm and angle): a point's work is one long chain of
    // dependent steps, and the points of a stage overlap where whole points would not.
    const double step = size > 1 ? std::exp(logRatio / static_cast<double>(size - 1)) : 1.0;
    PointBlock block;
    // Without zeros the numerator's products are 1 at every point, set once (they give the
    // same numbers below as the products of no factors did).
    const bool hasZeros = !zeros_.Empty();
    if (!hasZeros) {
        MultiplyOut(zeros_, block.x, block.zeros);
    }
    for (std::size_t start = 0; start < size; start += kBlock) {
        const std::size_t points = std::min(kBlock, size - start);
        const double t =
            size > 1 ? static_cast<double>(start) / static_cast<double>(size - 1) : 0.0;
        double f = low * std::exp(logRatio * t);
        for (std::size_t j = 0; j < points; ++j, f *= step) {
            ToPrototype(TangentBelowHalfPi(f * radiansPerHertz), block.x[j], block.dx[j]);
        }
        for (std::size_t j = points; j < kBlock; ++j) {
            block.x[j] = block.x[points - 1];
            block.dx[j] = block.dx[points - 1];
        }
        if (hasZeros) {
            MultiplyOut(zeros_, block.x, block.zeros);
        }
        MultiplyOut(poles_, block.x, block.poles);

        // H = gain * num / den: the ratio of the norms and the powers of two for its logarithm,
        // num times the conjugate of den for its angle, and the angle's derivative by omega
        // from d log H / ds = num' / num - den' / den, with d s / d omega = j dx.
        double normRatio[kBlock];
        double exponent[kBlock];
        double angledRe[kBlock];
        double angledIm[kBlock];
        double angleSlope[kBlock];
        const PointBlock::Products& num = block.zeros;
        const PointBlock::Products& den = block.poles;
        for (std::size_t j = 0; j < kBlock; ++j) {
            const double nr = num.valueRe[j];
            const double ni = num.valueIm[j];
            const double dr = den.valueRe[j];
            const double di = den.valueIm[j];
            const double numNorm = nr * nr + ni * ni;
            const double denNorm = dr * dr + di * di;
            normRatio[j] = numNorm / denNorm;
            exponent[j] = num.scale[j] - den.scale[j];
            angledRe[j] = nr * dr - ni * -di;
            angledIm[j] = nr * -di + ni * dr;
            // Re(slope * conj(value)) / |value|^2 = Re(slope / value); Im(j dx * z) = dx * Re(z).
            const double numSlope = (num.slopeRe[j] * nr - num.slopeIm[j] * -ni) / numNorm;
            const double denSlope = (den.slopeRe[j] * dr - den.slopeIm[j] * -di) / denNorm;
            angleSlope[j] = (numSlope - denSlope) * block.dx[j];
        }

        // The angles and the logarithms in passes of their own: short loops, whose chains the
        // processor overlaps over more points.
        double angles[kBlock];
        for (std::size_t j = 0; j < points; ++j) {
            angles[j] = Angle({angledRe[j], angledIm[j]});
        }
        double logs[kBlock];
        for (std::size_t j = 0; j < points; ++j) {
            logs[j] = std::log(normRatio[j]);
        }
        float* const magnitudes = magnitude.data() + start;
        float* const phases = phase.data() + start;
        float* const delays = groupDelay.data() + start;
        for (std::size_t j = 0; j < points; ++j) {
            const double logMagnitude = gainLog + 0.5 * log10OfE * logs[j] + exponent[j] * log10Of2;
            const double angle = gainAngle + angles[j];
            double db = 20.0 * logMagnitude + gain;
            db = std::isnan(db) ? kFloorDb : std::clamp(db, kFloorDb, -kFloorDb);
            // Both angles lie in [-pi, pi]: one turn at most brings their sum back.
            double wrapped = angle;
            if (wrapped > kPi) {
                wrapped -= 2.0 * kPi;
            } else if (wrapped < -kPi) {
                wrapped += 2.0 * kPi;
            }
            double degrees = wrapped * (180.0 / kPi);
            if (!std::isfinite(degrees)) {
                degrees = 0.0;
            }
            double delayMs = -angleSlope[j] * millisecondsPerSample;
            if (!std::isfinite(delayMs)) {
                delayMs = 0.0;
            }
            magnitudes[j] = static_cast<float>(db);
            phases[j] = static_cast<float>(degrees);
            delays[j] = static_cast<float>(delayMs);
        }
    }
}

void ComputeResponse(const Design& design, double sampleRate, int count, double low, double high,
                     std::vector<float>& magnitude, std::vector<float>& phase,
                     std::vector<float>& groupDelay) {
    DesignedFilter(design).Response(sampleRate, count, low, high, magnitude, phase, groupDelay);
}

} // namespace oxc::components::sfdesign
