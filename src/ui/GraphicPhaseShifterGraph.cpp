/*
 * Draws and edits a phase curve whose points are stored as fractions of the current frequency and
 * phase axes. The four static functions do the arithmetic; PointOf and StoredPairOf apply them
 * with the cached scale and range flags for the base class, which moves the points to and from the
 * parameters. SyncParameters refreshes those flags first, then the rulers, then the points, since
 * each step depends on the one before. Unlike a graph showing a fetched response, the line is
 * computed from the points each time it is painted.
 */
#include "ui/GraphicPhaseShifterGraph.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kvocore/Localizer.hpp"
#include "kvoui/pintel/Handles.hpp"
#include "oxc/CBezier.hpp"
#include "ui/CurveGraphRulers.hpp"

namespace oxcui::ui {

namespace {

constexpr int kSplinesParameter = 0;
constexpr int kWritingPointsParameter = 2;
constexpr int kRangeParameter = 4;
constexpr int kScaleParameter = 5;
constexpr int kVisibleStartParameter = 6;
constexpr int kVisibleEndParameter = 7;
constexpr int kPointCountParameter = 10;
constexpr int kFirstPointParameter = 11;

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

} // namespace

// Gives 0 at the lowest frequency and 1 at Nyquist. With a lowest frequency of 20 Hz and a Nyquist
// of 20000, 200 Hz is 1/3 on the logarithmic axis and about 0.009 on the linear one. The frequency
// must be above zero for the logarithm, and results outside 0 to 1 are not clamped.
float GraphicPhaseShifterGraph::NormalisedFrequency(double hertz, bool logarithmic, float nyquist) {
    const double n = nyquist;
    if (logarithmic) {
        const double l = std::log10(kLowestFrequency);
        const double s = std::log10(n) - l;
        return static_cast<float>((std::log10(hertz) - l) / s);
    }
    return static_cast<float>((hertz - kLowestFrequency) / (n - kLowestFrequency));
}

// Inverse of NormalisedFrequency: under the same limits, 1/3 gives 200 Hz on the logarithmic axis
// and 0.5 gives 10010 Hz on the linear one.
double GraphicPhaseShifterGraph::FrequencyOf(float normalised, bool logarithmic, float nyquist) {
    const double n = nyquist;
    double hertz;
    if (logarithmic) {
        const double l = std::log10(kLowestFrequency);
        const double s = std::log10(n) - l;
        hertz = std::pow(10.0, static_cast<double>(normalised) * s + l);
    } else {
        hertz = (n - kLowestFrequency) * static_cast<double>(normalised) + kLowestFrequency;
    }
    // The upper bound is raised to the lowest frequency when Nyquist lies below it, because
    // std::clamp requires ordered bounds. NaN passes through and is dealt with when drawing.
    return std::clamp(hertz, kLowestFrequency, std::max(kLowestFrequency, n));
}

// Maps -r to 0, 0 degrees to 0.5 and r to 1: 90 degrees is 0.75 in the 180 range but 0.625 in the
// 360 range.
float GraphicPhaseShifterGraph::NormalisedPhase(double degrees, bool range360) {
    const double r = range360 ? 360.0 : 180.0;
    return static_cast<float>((degrees + r) / (2.0 * r));
}

// Inverse of NormalisedPhase: 0.75 is 90 degrees in the 180 range and 180 degrees in the 360
// range.
float GraphicPhaseShifterGraph::PhaseOf(float normalised, bool range360) {
    const float r = range360 ? 360.0f : 180.0f;
    return normalised * r * 2.0f - r;
}

GraphicPhaseShifterGraph::GraphicPhaseShifterGraph(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : StoredCurveGraph(filter,
                       MakeFrequencyRuler(filter->GetParameterValue(kScaleParameter) < 0.5f,
                                          filter->sampleRate_ * 0.5f),
                       MakeLinearRuler(true, -360.0, 360.0),
                       {kWritingPointsParameter, kVisibleStartParameter, kVisibleEndParameter,
                        kPointCountParameter, kFirstPointParameter}) {
    // Both flags must be set before UpdateRulers, which replaces the provisional 360-degree ruler
    // given to the base. The stored points are not read here; SyncParameters loads them.
    logarithmic_ = Parameter(kScaleParameter) < 0.5f;
    range360_ = Parameter(kRangeParameter) >= 0.5f;
    ApplyCurveGraphStyle();
    UpdateRulers();
    const UTF16String hertz = Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/Hz=Hz");
    SetHorizontalLabel1(hertz);
    SetHorizontalEditDialogLabel(
        Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/Frequency=Frequency:"));
    SetVerticalEditDialogLabel(
        Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/Phase=Phase:"));
    SetHorizontalEditDialogUnit(hertz);
    SetVerticalEditDialogUnit(
        Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/deg=#{deg}"));
    SetDrawHorizontalMinorTicks(true);
    SetDrawVerticalMinorTicks(true);
    ListenForEdits();
}

void GraphicPhaseShifterGraph::UpdateRulers() {
    const double nyquist = Nyquist();
    // The ruler, the two end labels and the vertical range all have to use this same limit, or the
    // labels would contradict the plotted phase.
    const double r = range360_ ? 360.0 : 180.0;
    SetRulers(MakeFrequencyRuler(logarithmic_, nyquist), MakeLinearRuler(true, -r, r));
    if (range360_) {
        SetVerticalLabel1(
            Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/deg360=360#{deg}"));
        SetVerticalLabel2(
            Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/minusdeg360=-360#{deg}"));
    } else {
        SetVerticalLabel1(
            Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/deg180=180#{deg}"));
        SetVerticalLabel2(
            Localized("$$$/GraphicPhaseShifter/GraphicPhaseShifterGraph/minusdeg180=-180#{deg}"));
    }
    SetRanges(kLowestFrequency, nyquist, r, -r);
}

void GraphicPhaseShifterGraph::ShowChange() {
    // The line is derived from the points during painting, so a repaint is enough and no data has
    // to be fetched.
    UI_Invalidate();
}

bool GraphicPhaseShifterGraph::CanWritePoints() const {
    // Refuses writes until layout has given the content area some width.
    return GetContentRect().width > 0.0f;
}

void GraphicPhaseShifterGraph::SyncParameters() {
    // Leaves the flags alone during a drag, so every point of that drag is converted with the
    // scale and range it started with.
    if (IsEditing()) {
        return;
    }
    bool scaleChanged = false;
    bool rangeChanged = false;
    const bool logarithmic = Parameter(kScaleParameter) < 0.5f;
    if (logarithmic != logarithmic_) {
        logarithmic_ = logarithmic;
        scaleChanged = true;
    }
    const bool range360 = Parameter(kRangeParameter) >= 0.5f;
    if (range360 != range360_) {
        range360_ = range360;
        rangeChanged = true;
    }
    // One rebuild covers both changes, and it comes after both flags are up to date.
    if (scaleChanged || rangeChanged) {
        UpdateRulers();
    }

    // A new range changes what every stored phase stands for: the points are read again.
    const bool pointsChanged = rangeChanged || StoredPointsChanged();

    const bool splines = Parameter(kSplinesParameter) >= 0.5f;
    // The cached value serves only to detect a change and ask for a repaint; DrawCurvePoints reads
    // the parameter itself.
    if (splines != splines_) {
        splines_ = splines;
        UI_Invalidate();
    }
    // Comes last because PointOf converts with the flags refreshed above.
    if (pointsChanged) {
        UpdateCurvePointsFromComponent();
    }
}

// Uses the cached flags rather than the parameters, keeping the points in step with the rulers on
// screen.
std::pair<double, double> GraphicPhaseShifterGraph::PointOf(float frequency, float phase) const {
    return {FrequencyOf(frequency, logarithmic_, Nyquist()),
            static_cast<double>(PhaseOf(phase, range360_))};
}

std::pair<float, float>
GraphicPhaseShifterGraph::StoredPairOf(const std::pair<double, double>& point) const {
    return {NormalisedFrequency(point.first, logarithmic_, Nyquist()),
            NormalisedPhase(point.second, range360_)};
}

// Writes a flat line at 0 degrees from end to end. It is stored as frequencies 0 and 1 with phase
// 0.5, whatever the scale and range.
void GraphicPhaseShifterGraph::ResetPoints() {
    CurvePointsToComponent({CurvePoint(0, {kLowestFrequency, 0.0}),
                            CurvePoint(1, {static_cast<double>(Nyquist()), 0.0})});
}

void GraphicPhaseShifterGraph::DrawCurvePoints(kvoui::pintel::Pintel* context) const {
    kvoui::pintel::SurfaceInterface* surface =
        context != nullptr ? context->GetSurfacePtr() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const kvoui::pintel::SupplierInterface* supplier = context->GetSupplier();
    kvoui::pintel::PathP path(supplier);
    const std::vector<CurvePoint> points = GetCurvePoints();
    if (path) {
        // Non-finite pixels (from NaN parameters) are left out: the line resumes after them.
        bool started = false;
        // Appends a pixel to the path. The first one, and the first after a gap, begins a new
        // segment instead of joining up across the gap.
        const auto add = [&](double x, double y) {
            if (!std::isfinite(x) || !std::isfinite(y)) {
                started = false;
                return;
            }
            const kvoui::pintel::PointF p(static_cast<float>(x), static_cast<float>(y));
            if (started) {
                path->LineTo(p);
            } else {
                path->MoveTo(p);
                started = true;
            }
        };
        if (Parameter(kSplinesParameter) < 0.5f) {
            // A straight line needs two ends; with fewer points nothing is added to the path.
            if (points.size() >= 2) {
                for (const CurvePoint& point : points) {
                    const auto p = GetPixelForCoordinatePair(point.coordinates);
                    // The half pixel moves the line onto pixel centres; the spline branch adds the
                    // same offset.
                    add(p.x + 0.5, p.y + 0.5);
                }
            }
        } else {
            const RectF r = GetContentRect();
            std::vector<double> data;
            data.reserve(2 * points.size());
            for (const CurvePoint& point : points) {
                const auto p = GetPixelForCoordinatePair(point.coordinates);
                // The spline works in fractions of the content area, x and y alternating, with y
                // growing downwards as pixels do.
                data.push_back((p.x - r.left) / r.width);
                data.push_back((p.y - r.top) / r.height);
            }
            dsp::CBezier bezier;
            // The count is in points, half the number of values in the array.
            bezier.SetPoints(static_cast<unsigned>(points.size()), data.data());
            // One sample per whole pixel of width; t = 1 itself is not taken.
            const auto steps = static_cast<unsigned>(std::max(0.0f, std::floor(r.width)));
            for (unsigned k = 0; k < steps; ++k) {
                // A width of 300 gives t from 0 to 299/300.
                const float t = static_cast<float>(k) / static_cast<float>(steps);
                const double y = bezier.GetBezier(t);
                // The sample's x follows t directly and only y comes from the spline: with left 10
                // and width 300, t = 0.5 lands at x = 160.5.
                add(t * r.width + r.left + 0.5, y * r.height + r.top + 0.5);
            }
        }
        kvoui::pintel::ColorRGBA color = GetCurveColor(0);
        if (UI_IsDisabled()) {
            color.alpha = 0.5f;
        }
        kvoui::pintel::PenP pen(supplier, color, GetContentLineThickness());
        if (pen) {
            surface->SetDrawingMode(kvoui::pintel::SurfaceInterface::kModeAntialiased);
            surface->StrokePath(*path, *pen);
        }
    }
    // The base class draws last, so the points lie on top of the line, and it runs even when no
    // path or pen could be made.
    UI_CurveEditor::DrawCurvePoints(context);
}

} // namespace oxcui::ui
