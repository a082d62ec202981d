/*
 * Keeps the points of a curve editor and the parameters of a filter in step. A read decodes the
 * count, remembers each raw stored pair, has the subclass turn it into a point and hands the
 * points to the control. An edit goes the other way: the interactive handler takes the control's
 * points, and the subclass turns each into a stored pair for the filter. The remembered pairs are
 * refreshed by reads only, and the change check compares the parameters with them. Edits reach the
 * filter only after `ListenForEdits` was called.
 */
#include "ui/StoredCurveGraph.hpp"

#include <cmath>

#include "controls/MessageHandler.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"
#include "kvoui/ui/Theme.hpp"
#include "ui/CurveGraphRulers.hpp"

namespace oxcui::ui {

namespace {

constexpr int kRulerBackgroundColorID = 125;

/// The number of points a stored count stands for. The count is stored as count / 128; a value
/// outside 0 to 1 (or NaN) cannot come from such a graph and is held to 0 to `kMaxPoints`
/// points, so that a corrupt parameter never makes the graph read past the point parameters.
std::size_t StoredPointCount(float stored) {
    // Dividing by 128, a power of two, is exact in a float, so truncation loses no point: 5 points
    // are stored as 0.0390625, which gives exactly 5 again.
    const double count = std::trunc(static_cast<double>(stored) * 128.0);
    // Written as a negated comparison so that NaN ends here along with zero and negative counts.
    if (!(count > 0.0)) {
        return 0;
    }
    return count >= static_cast<double>(StoredCurveGraph::kMaxPoints)
               ? StoredCurveGraph::kMaxPoints
               : static_cast<std::size_t>(count);
}

/// Sets the point flags after `count` points were read: all visible and horizontally and
/// vertically movable, except that the two end points move only vertically and cannot be
/// deleted. With fewer than two points the flags stay as they are.
void SetEndPointFlags(uit::controls::UI_CurveEditor& graph, std::size_t count) {
    if (count < 2) {
        return;
    }
    std::vector<unsigned char> flags(count, 1);
    graph.SetVisiblePoints(flags);
    // This call and the one before it need the flags while they are all 1; the later two need the
    // ends cleared. For four points that is 1,1,1,1 first and then 0,1,1,0, so the order of the
    // calls matters.
    graph.SetMoveablePoints(flags, false);
    flags.front() = 0;
    flags.back() = 0;
    graph.SetDeletablePoints(flags);
    graph.SetMoveablePoints(flags, true);
}

} // namespace

// The conversions and `ShowChange` are pure virtual here, so the first read has to wait until the
// subclass is constructed.
StoredCurveGraph::StoredCurveGraph(
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter>& filter,
    boost::intrusive_ptr<kvoui::utility::RulerBase> horizontalRuler,
    boost::intrusive_ptr<kvoui::utility::RulerBase> verticalRuler, PointParameters parameters)
    : UI_CurveEditor(std::move(horizontalRuler), std::move(verticalRuler)), filter_(filter),
      parameters_(parameters) {}

StoredCurveGraph::~StoredCurveGraph() {
    valueCache_.clear();
    frequencyCache_.clear();
    filter_.reset();
}

// Being static and given `nyquist`, it can be used to build the ruler arguments of the
// constructor, before `filter_` is set.
boost::intrusive_ptr<kvoui::utility::RulerBase>
StoredCurveGraph::MakeFrequencyRuler(bool logarithmic, double nyquist) {
    return logarithmic ? MakeLogRuler(false, kLowestFrequency, nyquist)
                       : MakeLinearRuler(false, kLowestFrequency, nyquist);
}

void StoredCurveGraph::ApplyCurveGraphStyle() {
    SetWantsKeyboardFocus(true);
    SetBackgroundColor(kvoui::pintel::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    SetRulerBackgroundColor(kvoui::ui::GetColor(kRulerBackgroundColorID));
    SetRulersSupportZooming(false);
    SetMaxPointCount(kMaxPoints);
    SetUniqueHorizontalPositions(true);
    SetDrawLinearReference(false);
    SetGridColor(kvoui::pintel::ColorRGBA(0.25f, 0.25f, 0.25f, 1.0f));
}

void StoredCurveGraph::ListenForEdits() {
    NotifyWhenChangedInteractively(
        controls::MakeMessageHandler(&StoredCurveGraph::OnInteractiveChange, this));
}

float StoredCurveGraph::Nyquist() const {
    return filter_->sampleRate_ * 0.5f;
}

int StoredCurveGraph::FrequencyParameter(std::size_t point) const {
    // Pairs lie side by side: with `firstPoint` 10, point 3 has its frequency at 16 and its value
    // at 17.
    return parameters_.firstPoint + 2 * static_cast<int>(point);
}

void StoredCurveGraph::UI_SizeChanged(const RectF& rect) {
    UI_CurveEditor::UI_SizeChanged(rect);
    UpdateCurvePointsFromComponent();
}

void StoredCurveGraph::UpdateGraph() {
    UpdateCurvePointsFromComponent();
}

bool StoredCurveGraph::StoredPointsChanged() const {
    const std::size_t count = StoredPointCount(Parameter(parameters_.pointCount));
    // Equal sizes also guarantee that the loop below stays inside both caches.
    if (count != frequencyCache_.size()) {
        return true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int parameter = FrequencyParameter(i);
        // A stored NaN never equals its cached copy, so this keeps answering true even right after
        // a read.
        if (!(Parameter(parameter) == frequencyCache_[i]) ||
            !(Parameter(parameter + 1) == valueCache_[i])) {
            return true;
        }
    }
    return false;
}

void StoredCurveGraph::UpdateCurvePointsFromComponent() {
    const std::size_t count = StoredPointCount(Parameter(parameters_.pointCount));
    frequencyCache_.resize(count);
    valueCache_.resize(count);
    std::vector<CurvePoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float frequency = Parameter(FrequencyParameter(i));
        const float value = Parameter(FrequencyParameter(i) + 1);
        // The raw stored values are cached, not the converted point, so the later comparison is
        // free of conversion rounding.
        frequencyCache_[i] = frequency;
        valueCache_[i] = value;
        points.emplace_back(static_cast<std::uint32_t>(i), PointOf(frequency, value));
    }
    SetCurvePoints(points);
    SetEndPointFlags(*this, count);
    ShowChange();
}

void StoredCurveGraph::CurvePointsToComponent(const std::vector<CurvePoint>& points) {
    if (!CanWritePoints()) {
        return;
    }
    // Until the flag is cleared below, the parameters can hold the new count together with old
    // pairs; the flag lets a reader recognise that state.
    filter_->SyncParameterValue(parameters_.writingPoints, 1.0f);
    filter_->SyncParameterValue(parameters_.pointCount,
                                static_cast<float>(static_cast<double>(points.size()) / 128.0));
    // Going from 5 points to 3 leaves the last two pairs in place; reads stop at the count and do
    // not see them.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [frequency, value] = StoredPairOf(points[i].coordinates);
        filter_->SetParameterValue(FrequencyParameter(i), frequency);
        filter_->SetParameterValue(FrequencyParameter(i) + 1, value);
    }
    filter_->SyncParameterValue(parameters_.writingPoints, 0.0f);
    ShowChange();
}

void StoredCurveGraph::OnInteractiveChange(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    // 0 starts an edit, 2 ends it and 3 cancels it; 1 (changing) and 2 write the points.
    const int kind = message->GetChangeMessage();
    if (kind == 0) {
        editing_ = true;
    } else if (kind == 2 || kind == 3) {
        // Cleared before the final write, so `IsEditing` is already false when that write calls
        // `ShowChange`.
        editing_ = false;
    }
    if (kind == 1 || kind == 2) {
        CurvePointsToComponent(GetCurvePoints());
    }
}

void StoredCurveGraph::SetCurrentRange(double horizontalStart, double horizontalEnd,
                                       double verticalStart, double verticalEnd) {
    UI_CurveEditor::SetCurrentRange(horizontalStart, horizontalEnd, verticalStart, verticalEnd);
    const float nyquist = Nyquist();
    // Guards the division when the sample rate is zero; the stored range then stays as it was. At
    // 48000 Hz a visible end of 12000 Hz is stored as 12000 / 24000 = 0.5.
    if (nyquist > 0.0f) {
        filter_->SyncParameterValue(parameters_.visibleStart,
                                    static_cast<float>(horizontalStart / nyquist));
        filter_->SyncParameterValue(parameters_.visibleEnd,
                                    static_cast<float>(horizontalEnd / nyquist));
    }
    ShowChange();
}

} // namespace oxcui::ui
