#include "oxc/CBezier.hpp"

#include <cmath>
#include <limits>

namespace dsp {

void CBezier::SetPoints(unsigned count, const double* data) {
    u_.clear();
    v_.clear();
    binomials_.clear();
    if (data == nullptr) {
        return;
    }
    u_.reserve(count);
    v_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        u_.push_back(data[2 * i]);
        v_.push_back(data[2 * i + 1]);
    }
    // C(n, k) for n = count - 1.
    binomials_.assign(count, 1.0);
    for (unsigned k = 1; k < count; ++k) {
        binomials_[k] = binomials_[k - 1] * static_cast<double>(count - k) / static_cast<double>(k);
    }
}

void CBezier::Evaluate(double s, double& u, double& v) const {
    // Bernstein form by Horner's rule in r = s / (1 - s), from the nearer end so that r <= 1:
    // O(n) per point and no allocation. The binomials of up to 128 points fit a double.
    const std::size_t n = u_.size() - 1;
    const bool reversed = s > 0.5;
    const double q = reversed ? 1.0 - s : s;
    const double r = q / (1.0 - q);
    const auto at = [&](const std::vector<double>& p, std::size_t i) {
        return reversed ? p[n - i] : p[i];
    };
    double su = at(u_, n), sv = at(v_, n);
    for (std::size_t k = n; k-- > 0;) {
        su = su * r + binomials_[k] * at(u_, k);
        sv = sv * r + binomials_[k] * at(v_, k);
    }
    const double scale = std::pow(1.0 - q, static_cast<double>(n));
    u = su * scale;
    v = sv * scale;
}

double CBezier::GetBezier(double t) const {
    if (u_.empty() || std::isnan(t)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (u_.size() == 1) {
        return v_[0];
    }
    if (!(t > u_.front())) {
        return v_.front();
    }
    if (!(t < u_.back())) {
        return v_.back();
    }
    // The horizontal coordinate rises with the parameter when the control points' do:
    // bisect for the parameter whose horizontal coordinate is t.
    double lo = 0.0, hi = 1.0, u = 0.0, v = v_.front();
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        Evaluate(mid, u, v);
        if (u < t) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    Evaluate(0.5 * (lo + hi), u, v);
    return v;
}

} // namespace dsp
