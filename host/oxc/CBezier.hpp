#pragma once

#include <vector>

namespace dsp {

/// A Bezier curve over control points (u, v) given in order, read as a function of the
/// horizontal position: `GetBezier(t)` is the vertical value of the curve where its horizontal
/// coordinate equals t. The curve starts at the first point, ends at the last and is drawn
/// towards the points between them. The horizontal coordinates of the points should not
/// decrease; where they do, the value returned is still that of some point of the curve.
class CBezier {
public:
    CBezier() = default;

    /// Takes `count` points from `data`, two doubles (u, v) each; a count of 0 or a null
    /// `data` leaves the curve without points.
    void SetPoints(unsigned count, const double* data);
    unsigned GetPointCount() const { return static_cast<unsigned>(u_.size()); }

    /// The vertical value at horizontal position `t`: before the first point the first
    /// point's value, after the last the last one's; NaN when the curve has no points or `t`
    /// is NaN.
    double GetBezier(double t) const;

private:
    /// The curve's (u, v) at curve parameter s in [0, 1] .
    void Evaluate(double s, double& u, double& v) const;

    std::vector<double> u_;
    std::vector<double> v_;
    std::vector<double> binomials_; // C(count - 1, k)
};

} // namespace dsp
