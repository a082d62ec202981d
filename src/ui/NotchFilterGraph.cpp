/*
 * Keeps six curve points and a response curve in step with the notch filter's parameters.
 * Parameters become points in `UpdateCurvePointLocationsFromComponent`, and dragged points become
 * parameters in `CurvePointsToComponent`; the two use inverse formulas and have to be changed
 * together. A drag runs through `OnInteractiveChange`, which opens an edit gesture, writes each
 * step and closes the gesture, while `dragging_` keeps parameter refreshes from resetting the
 * points. The response curve is fetched from the filter by `UpdateResponseData`, at once after a
 * parameter or size change and at the next drawing after a range change.
 */
#include "ui/NotchFilterGraph.hpp"

#include <cmath>
#include <sstream>
#include <utility>

#include "Module/StringHelpers.hpp"
#include "controls/MessageHandler.hpp"
#include "kvocore/Localizer.hpp"
#include "kvoui/ui/Theme.hpp"

namespace oxcui::ui {

namespace {

constexpr int kSections = NotchFilterGraph::kSectionCount;
constexpr int kFirstGainParameter = 6;
constexpr int kFirstEnableParameter = 12;
constexpr int kFixedGainValueParameter = 18;
constexpr int kFixedGainParameter = 22;
constexpr int kVisibleStartParameter = 27;
constexpr int kVisibleEndParameter = 28;
constexpr double kLowestFrequency = 20.0;
// Stored gains map linearly onto this range: 0 is -96 dB, 0.5 is 0 dB, 0.75 is +48 dB and 1 is +96
// dB.
constexpr double kGainRange = 96.0;
constexpr int kRulerBackgroundColorID = 125;

using RulerP = uit::controls::UI_RulerGridBase::RulerP;

RulerP MakeLinearRuler(bool vertical, double low, double high) {
    boost::intrusive_ptr<kvoui::utility::LinearRuler> ruler(new kvoui::utility::LinearRuler);
    ruler->SetVertical(vertical);
    ruler->SetValueRange(low, high);
    ruler->SetTextNearTickStart(false);
    ruler->HideTruncatedStrings(true);
    ruler->SetStepFactor(20.0);
    ruler->SetFontSize(9.0f);
    return ruler;
}

RulerP MakeLogRuler(bool vertical, double low, double high) {
    boost::intrusive_ptr<kvoui::utility::LogarithmicRuler> ruler(
        new kvoui::utility::LogarithmicRuler);
    ruler->SetVertical(vertical);
    ruler->SetValueRange(low, high);
    ruler->SetTextNearTickStart(false);
    ruler->HideTruncatedStrings(true);
    ruler->SetStepFactor(20.0);
    ruler->SetLogStep(10.0);
    ruler->SetLogSeed(1.0);
    ruler->SetFontSize(9.0f);
    return ruler;
}

RulerP VerticalRuler() {
    return MakeLinearRuler(true, -kGainRange, kGainRange);
}
RulerP HorizontalRuler(float nyquist) {
    return MakeLogRuler(false, kLowestFrequency, nyquist);
}

/// The x of two points differ; a NaN on either side counts as a difference.
bool Differs(double a, double b) {
    return !(a == b);
}

} // namespace

// The base class is constructed before `filter_` takes over the pointer, so `filter` still holds
// the filter when its sample rate is read for the ruler.
NotchFilterGraph::NotchFilterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : UI_CurveEditor(HorizontalRuler(filter->sampleRate_ * 0.5f), VerticalRuler()),
      filter_(std::move(filter)) {
    SetWantsKeyboardFocus(true);
    SetBackgroundColor(kvoui::pintel::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    SetRulerBackgroundColor(kvoui::ui::GetColor(kRulerBackgroundColorID));
    SetRulersSupportZooming(true);
    SetMaxPointCount(kSections);
    // The sections' frequencies are independent parameters, so two points may share one horizontal
    // position.
    SetUniqueHorizontalPositions(false);
    SetDrawLinearReference(false);
    SetGridColor(kvoui::pintel::ColorRGBA(0.25f, 0.25f, 0.25f, 1.0f));
    UpdateRulers();
    const kvocore::config::Localizer* localizer = kvocore::config::Localizer::Get();
    SetHorizontalLabel1(localizer->Localize("$$$/NotchFilter/NotchFilterGraph/Hz=Hz"));
    SetVerticalLabel1(localizer->Localize("$$$/NotchFilter/NotchFilterGraph/dB=dB"));
    SetDrawHorizontalMinorTicks(true);
    SetDrawVerticalMinorTicks(true);
    // The points are set before the change handler is attached, so this first filling comes from
    // the parameters and is not written back to them.
    UpdateCurvePointsFromComponent();
    NotifyWhenChangedInteractively(
        controls::MakeMessageHandler(&NotchFilterGraph::OnInteractiveChange, this));
    std::vector<UTF16String> labels;
    for (std::int32_t n = 1; n <= kSections; ++n) {
        std::basic_ostringstream<char16_t> text;
        text << oxcui::IntToUTF16String(n);
        labels.push_back(text.str());
    }
    SetPointLabels(labels);
    // A point's place in the list is its section number, and `CurvePointsToComponent` writes only
    // when all six are there, so points must not be removed. A section is taken off the graph by
    // hiding its point.
    SetEnableDeletePoints(false);
    SetDrawPointLabelsAtBottom(true);
}

NotchFilterGraph::~NotchFilterGraph() {
    pointsAtStart_.clear();
    filter_.reset();
}

float NotchFilterGraph::Nyquist() const {
    return filter_->sampleRate_ * 0.5f;
}

bool NotchFilterGraph::FixedGain() const {
    return Parameter(kFixedGainParameter) >= 0.5f;
}

// Maps every selection outside 0 to 5 to -1, so the result can be added to a parameter base index
// once -1 is ruled out.
int NotchFilterGraph::SelectedSection() const {
    const int selected = GetSelectedNode();
    return selected >= 0 && selected < kSections ? selected : -1;
}

void NotchFilterGraph::UpdateGraph() {
    UpdateCurvePointsFromComponent();
}

// The number of response samples depends on the control's width, so a new size needs a new curve.
// The base class goes first.
void NotchFilterGraph::UI_SizeChanged(const RectF& rect) {
    UI_CurveEditor::UI_SizeChanged(rect);
    UpdateCurvePointsFromComponent();
}

void NotchFilterGraph::UpdateRulers() {
    const float nyquist = Nyquist();
    SetRulers(HorizontalRuler(nyquist), VerticalRuler());
    // The vertical range is given from top to bottom: its start is +96 and its end -96.
    // `EnsureSectionVisible` relies on this direction.
    SetRanges(kLowestFrequency, nyquist, kGainRange, -kGainRange);
}

// Rebuilds all six points, including those of disabled sections, with the section number as the
// point's identifier. With fixed gain on, every point sits at the shared level while the sections'
// own gains stay stored untouched.
void NotchFilterGraph::UpdateCurvePointLocationsFromComponent() {
    const bool fixed = FixedGain();
    const float fixedValue = Parameter(kFixedGainValueParameter);
    const float h = Nyquist();
    std::vector<CurvePoint> points;
    points.reserve(kSections);
    for (int s = 0; s < kSections; ++s) {
        // The position carries an offset of half a hertz, which `CurvePointsToComponent` takes off
        // again. At a sample rate of 48000, a stored 0.25 gives 0.25 * 24000 + 0.5 = 6000.5, and
        // (6000.5 - 0.5) / 24000 gives 0.25 back.
        const double x = Parameter(s) * h + 0.5;
        const float g = fixed ? fixedValue : Parameter(kFirstGainParameter + s);
        points.emplace_back(static_cast<std::uint32_t>(s), std::make_pair(x, GainToDecibels(g)));
    }
    SetCurvePoints(points);
}

void NotchFilterGraph::UpdateCurvePointsFromComponent() {
    // During a drag the points belong to the user: setting them from the parameters would
    // interfere with the movement. The response curve below is still fetched, so it follows the
    // drag.
    if (!dragging_) {
        UpdateCurvePointLocationsFromComponent();
        // A section is on from 0.5, as the view's enable buttons show it.
        std::vector<unsigned char> flags(kSections);
        for (int s = 0; s < kSections; ++s) {
            flags[static_cast<std::size_t>(s)] =
                Parameter(kFirstEnableParameter + s) >= 0.5f ? 1 : 0;
        }
        // One set of flags drives both visibility and movability, so the point of a section that
        // is off is hidden and cannot be dragged.
        SetVisiblePoints(flags);
        SetMoveablePoints(flags, false);
        SetMoveablePoints(flags, true);
    }
    UpdateResponseData();
}

void NotchFilterGraph::DrawContent(kvoui::pintel::Pintel* context) const {
    if (responseStale_) {
        // Drawing is const, the curve a cache of the filter's answer: the graph is never a
        // const object.
        const_cast<NotchFilterGraph*>(this)->UpdateResponseData();
    }
    UI_CurveEditor::DrawContent(context);
}

void NotchFilterGraph::UpdateResponseData() {
    // Cleared before the early returns, so a control without width or a filter that delivers
    // nothing is not asked again at each drawing; the next range, size or parameter change asks
    // anew.
    responseStale_ = false;
    const float width = std::ceil(UI_GetLocalRectF().width);
    // Written as a negated comparison so that a NaN width also ends here, before the conversion to
    // an integer.
    if (!(width > 0.0f)) {
        return;
    }
    // Four samples per unit of width, after rounding up: a width of 300.2 becomes 301 and asks for
    // 1204 samples.
    const auto n = static_cast<unsigned>(width * 4.0f);
    if (n == 0) {
        return;
    }
    std::vector<float> data;
    if (filter_->GetResponseCurve(0, static_cast<int>(n), &data) == 0) {
        return; // nothing delivered: the curve on screen stays
    }
    SetResponseData(std::vector<double>(data.begin(), data.end()), 0);
}

// Writes what differs from `oldPoints`, which the drag handler fills with the points as they were
// at the start of the drag. Sections the user has not moved therefore get no parameter writes of
// their own.
void NotchFilterGraph::CurvePointsToComponent(const std::vector<CurvePoint>& newPoints,
                                              const std::vector<CurvePoint>& oldPoints) {
    if (newPoints.size() != oldPoints.size()) {
        return;
    }
    const float h = Nyquist();
    const bool fixed = FixedGain();
    const int selected = GetSelectedNode();
    const bool hasSelection =
        selected != -1 && selected >= 0 && static_cast<std::size_t>(selected) < newPoints.size();
    float fixedGain = 0.0f;
    if (fixed && hasSelection) {
        // The selected point stands for the one being dragged and supplies the shared gain: at +48
        // dB it gives 48 / 96 * 0.5 + 0.5 = 0.75.
        fixedGain =
            DecibelsToGain(newPoints[static_cast<std::size_t>(selected)].coordinates.second);
    }
    if (newPoints.size() == static_cast<std::size_t>(kSections)) {
        for (int i = 0; i < kSections; ++i) {
            const CurvePoint& now = newPoints[static_cast<std::size_t>(i)];
            const CurvePoint& before = oldPoints[static_cast<std::size_t>(i)];
            // Without a sample rate there is no frequency to store.
            if (h > 0.0f && Differs(now.coordinates.first, before.coordinates.first)) {
                filter_->SetParameterValue(
                    i, static_cast<float>((now.coordinates.first - 0.5) / static_cast<double>(h)));
            }
            if (fixed) {
                // The shared gain follows the point being dragged; without one there is no new
                // gain, and the stored one stays.
                if (hasSelection) {
                    filter_->SetParameterValue(kFixedGainValueParameter, fixedGain);
                }
            } else if (Differs(now.coordinates.second, before.coordinates.second)) {
                filter_->SetParameterValue(kFirstGainParameter + i,
                                           DecibelsToGain(now.coordinates.second));
            }
        }
    }
    // The other five points have to move to the new shared level as well. The locations are set
    // directly because `UpdateCurvePointsFromComponent` leaves the points alone during a drag.
    if (fixed) {
        UpdateCurvePointLocationsFromComponent();
    }
    UpdateResponseData();
}

// The change codes form a sequence: 0 begins a drag, 1 is a step, and 2 or 3 ends it. Code 2
// writes the final points first; code 3 closes without that last write.
void NotchFilterGraph::OnInteractiveChange(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    switch (message->GetChangeMessage()) {
    case 0: {
        pointsAtStart_ = GetCurvePoints();
        dragging_ = true;
        gestureOpen_ = false;
        const int section = SelectedSection();
        if (section != -1) {
            gestureFrequency_ = section;
            // For section 2 the gesture covers frequency parameter 2 and gain parameter 8, or 18
            // in place of 8 when fixed gain is on. The choice is remembered because both indices
            // are needed again at the end.
            gestureGain_ = FixedGain() ? kFixedGainValueParameter : kFirstGainParameter + section;
            filter_->BeginParameterEdit(gestureFrequency_);
            filter_->BeginParameterEdit(gestureGain_);
            gestureOpen_ = true;
        }
        break;
    }
    case 1:
        CurvePointsToComponent(GetCurvePoints(), pointsAtStart_);
        break;
    case 2:
    case 3:
        // The final write comes before the gesture is closed, so the last values still belong to
        // the same edit.
        if (gestureOpen_ && message->GetChangeMessage() == 2) {
            CurvePointsToComponent(GetCurvePoints(), pointsAtStart_);
        }
        // The gesture closes on the parameters it was opened for, so that it stays balanced
        // even when the fixed-gain switch changed during the drag.
        if (gestureOpen_) {
            filter_->EndParameterEdit(gestureFrequency_);
            filter_->EndParameterEdit(gestureGain_);
            gestureOpen_ = false;
        }
        // From here on, parameter refreshes may move the points again.
        dragging_ = false;
        pointsAtStart_.clear();
        break;
    default:
        break;
    }
}

void NotchFilterGraph::SetCurrentRange(double horizontalStart, double horizontalEnd,
                                       double verticalStart, double verticalEnd) {
    UI_CurveEditor::SetCurrentRange(horizontalStart, horizontalEnd, verticalStart, verticalEnd);
    // Only the horizontal range is stored, with the same half-hertz offset as the points: at a
    // Nyquist frequency of 24000, a start of 6000.5 is stored as 0.25. A sample rate of zero would
    // mean a division by zero, so nothing is stored then.
    const float h = Nyquist();
    if (h > 0.0f) {
        filter_->SyncParameterValue(
            kVisibleStartParameter,
            static_cast<float>((horizontalStart - 0.5) / static_cast<double>(h)));
        filter_->SyncParameterValue(
            kVisibleEndParameter,
            static_cast<float>((horizontalEnd - 0.5) / static_cast<double>(h)));
    }
    responseStale_ = true; // the range change has invalidated the graph
}

void NotchFilterGraph::EnsureSectionVisible(int parameterIndex) {
    int section = -1;
    for (int s = 0; s < kSections; ++s) {
        // Both parameters of a section lead to it: index 2 and index 8 (6 + 2) give section 2.
        // Enable switches and shared settings, from 12 upwards, match nothing.
        if (kFirstGainParameter + s == parameterIndex || s == parameterIndex) {
            section = s;
            break;
        }
    }
    if (section == -1) {
        return;
    }
    double hStart = GetHorizontalStart();
    double hEnd = GetHorizontalEnd();
    double vStart = GetVerticalStart();
    double vEnd = GetVerticalEnd();
    const double db = GainToDecibels(Parameter(kFirstGainParameter + section));
    // The start is the upper edge and the end the lower one, so a gain below the view lowers
    // `vEnd` and one above it raises `vStart`. With +20 to -20 dB in view, a gain of +48 dB gives
    // +48 to -20.
    if (vEnd > db) {
        vEnd = db;
    }
    if (db > vStart) {
        vStart = db;
    }
    const double f = static_cast<double>(Parameter(section)) * filter_->sampleRate_ * 0.5;
    if (f > hEnd) {
        hEnd = f;
    }
    if (hStart > f) {
        hStart = f;
    }
    // The range only grows, since each edge moves outwards or stays. The call is made even when no
    // edge moved, so the range parameters are synced and the response curve is marked for fetching
    // each time.
    SetCurrentRange(hStart, hEnd, vStart, vEnd);
}

} // namespace oxcui::ui
