/*
 * Draws one of three response curves of a filter over a zoomable frequency axis and writes the
 * coordinates under the pointer to a text control. `UpdateResponseData` has the filter compute all
 * three curves for the range `low_` to `high_`, and `ShowResponseData` hands the one selected by
 * `chartKind_` to the base class. A horizontal zoom arrives in `SetCurrentRange` and leads to a
 * new computation; a chart switch replaces the rulers and reuses the stored curves.
 * `rulersChanging_` keeps that replacement from being taken for a zoom.
 */
#include "ui/SFGraph.hpp"

#include <utility>

#include "kvocore/Localizer.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/ui/Theme.hpp"
#include "oxc/ScientificFilter.hpp"
#include "ui/CurveGraphRulers.hpp"

namespace oxcui::ui {

namespace {

// The rulers start here, and `low_` starts at the same 20 in the class; the two have to agree for
// the first curves to fit the axis. A logarithmic axis cannot start at 0.
constexpr double kLowestFrequency = 20.0;
constexpr int kRulerBackgroundColorID = 125;

constexpr const char* kHertzKey = "$$$/ScientificFilter/SFGraph/Hz=Hz";
constexpr const char* kDecibelKey = "$$$/ScientificFilter/SFGraph/dB=dB";
constexpr const char* kMillisecondKey = "$$$/ScientificFilter/SFGraph/ms=ms";
constexpr const char* kDegreeKey = "$$$/ScientificFilter/SFGraph/degree=deg";
constexpr const char* kCursorKey = "$$$/OxUI/SFFilter/SFGraph/Cursor=Cursor: ";

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

/// The unit of a chart's values; empty for a kind without one.
UTF16String UnitOf(int kind) {
    switch (kind) {
    case 0:
        return Localized(kDecibelKey);
    case 1:
        return Localized(kDegreeKey);
    case 2:
        return Localized(kMillisecondKey);
    default:
        return {};
    }
}

UTF16String CoordinateToString(double value) {
    return kvocore::utility::NumberToString(value, 1, 1, 0, 31);
}

} // namespace

// `filter` must not be null. The base class is built before the members, so it can still read
// `filter`; the initialisers after `filter_` use the member, because the argument has been moved
// from by then. The upper frequency is half the sample rate: 22050 for 44100.
SFGraph::SFGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter, bool compute)
    : UI_CurveEditor(MakeLogRuler(false, kLowestFrequency, filter->sampleRate_ * 0.5f),
                     MakeLinearRuler(true, -48.0, 12.0)),
      filter_(std::move(filter)),
      scientificFilter_(dynamic_cast<oxc::components::ScientificFilter*>(filter_.get())),
      high_(filter_->sampleRate_ * 0.5f) {
    SetWantsKeyboardFocus(true);
    SetBackgroundColor(kvoui::pintel::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    SetRulerBackgroundColor(kvoui::ui::GetColor(kRulerBackgroundColorID));
    SetRulersSupportZooming(true);
    SetMaxPointCount(0);
    SetUniqueHorizontalPositions(false);
    SetDrawLinearReference(false);
    SetGridColor(kvoui::pintel::ColorRGBA(0.25f, 0.25f, 0.25f, 1.0f));
    UpdateRulers();
    // Without `force` the call would return at once, as `chartKind_` is already 0, and the labels
    // and curve colour would stay unset.
    SetChartKind(chartKind_, true);
    SetDrawHorizontalMinorTicks(true);
    SetDrawVerticalMinorTicks(true);
    if (compute) {
        UpdateResponseData();
    }
}

SFGraph::~SFGraph() {
    coordinateText_.reset();
    groupDelay_.clear();
    phase_.clear();
    magnitude_.clear();
    // A plain pointer to the object `filter_` holds, so it is cleared before that reference is
    // released.
    scientificFilter_ = nullptr;
    filter_.reset();
}

kvoui::pintel::ColorRGBA SFGraph::GetChartColor(int kind) {
    switch (kind) {
    case 1:
        return {1.0f, 0.4f, 0.3f, 1.0f};
    case 2:
        return {1.0f, 1.0f, 0.3f, 1.0f};
    default:
        return {0.3f, 0.4f, 1.0f, 1.0f};
    }
}

void SFGraph::SetCoordinateText(boost::intrusive_ptr<kvoui::controls::UI_StaticText> text) {
    coordinateText_ = std::move(text);
}

void SFGraph::UpdateRulers() {
    const double nyquist = SampleRate() * 0.5;
    if (chartKind_ > 2) {
        return;
    }
    // New rulers and full ranges show everything; the plotted frequency range is put back
    // afterwards, so that a chart switch keeps the horizontal zoom and the curves (computed
    // over that range) match the axis they are drawn on.
    rulersChanging_ = true;
    // While the flag is set, `low_` and `high_` keep the user's zoom. For a view of 100 to 1000
    // Hz, the full range set here does not replace those two numbers, and the call at the end
    // brings them back.
    if (chartKind_ == 0) {
        SetRulers(MakeLogRuler(false, kLowestFrequency, nyquist),
                  MakeLinearRuler(true, -120.0, 12.0));
        SetRanges(kLowestFrequency, nyquist, 12.0, -120.0);
    } else {
        SetRulers(MakeLogRuler(false, kLowestFrequency, nyquist),
                  MakeLinearRuler(true, -180.0, 180.0));
        SetRanges(kLowestFrequency, nyquist, 180.0, -180.0);
    }
    rulersChanging_ = false;
    // The vertical view resets: 12 down to -48 dB, or all of the phase and delay range.
    if (chartKind_ == 0) {
        SetCurrentRange(low_, high_, 12.0, -48.0);
    } else {
        SetCurrentRange(low_, high_, 180.0, -180.0);
    }
}

void SFGraph::SetChartKind(std::uint16_t kind, bool force) {
    if (kind > 2 || (kind == chartKind_ && !force)) {
        return;
    }
    // Set before `UpdateRulers`, which chooses the vertical scale by it.
    chartKind_ = kind;
    const UTF16String hertz = Localized(kHertzKey);
    UpdateRulers();
    SetHorizontalLabel1(hertz);
    SetVerticalLabel1(UnitOf(kind));
    SetCurveColor(0, GetChartColor(kind));
    ShowResponseData();
    UI_Invalidate(); // the host's cache surface of the plot is redrawn with it
}

void SFGraph::UpdateResponseData() {
    if (scientificFilter_ != nullptr) {
        scientificFilter_->GetFrequencyCurveData(kResponsePointCount, low_, high_, magnitude_,
                                                 phase_, groupDelay_);
    } else {
        magnitude_.clear();
        phase_.clear();
        groupDelay_.clear();
    }
    ShowResponseData();
}

void SFGraph::ShowResponseData() {
    const std::vector<float>* values = nullptr;
    switch (chartKind_) {
    case 0:
        values = &magnitude_;
        break;
    case 1:
        values = &phase_;
        break;
    case 2:
        values = &groupDelay_;
        break;
    default:
        return;
    }
    // Passes a copy converted to double; the stored floats stay as they are for the next chart
    // switch and the getters.
    SetResponseData(std::vector<double>(values->begin(), values->end()), 0);
}

void SFGraph::SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                              double verticalEnd) {
    UI_CurveEditor::SetCurrentRange(horizontalStart, horizontalEnd, verticalStart, verticalEnd);
    if (rulersChanging_) {
        return; // the plotted range is restored once the rulers are in place
    }
    // A vertical zoom alone needs no new curves. `UpdateRulers` restores the range with `low_` and
    // `high_` themselves, so that call compares equal and costs no computation either.
    if (horizontalStart != static_cast<double>(low_) ||
        horizontalEnd != static_cast<double>(high_)) {
        low_ = static_cast<float>(horizontalStart);
        high_ = static_cast<float>(horizontalEnd);
        UpdateResponseData();
    }
}

void SFGraph::UI_SizeChanged(const RectF& rect) {
    UI_CurveEditor::UI_SizeChanged(rect);
}

bool SFGraph::UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) {
    using Type = kvoui::ui::UI_MouseEvent::Type;
    // Clears the text whichever view the event is aimed at, then lets the event go on to the ruler
    // grid.
    if (event.type == Type::kLeave && coordinateText_) {
        coordinateText_->SetValue(UTF16String());
    }
    if (event.target == this) {
        const float frame = GetOuterFrame();
        RectF area = GetContentRect();
        // The frame is added on both sides: a content left of 10 and width of 100 with a frame of
        // 2 become 8 and 104. The right and bottom edges are outside.
        area.left -= frame;
        area.top -= frame;
        area.width += 2.0f * frame;
        area.height += 2.0f * frame;
        const auto& p = event.position;
        const bool inside =
            p.x >= area.left && p.x < area.Right() && p.y >= area.top && p.y < area.Bottom();
        if (!area.IsEmpty() && inside && event.type == Type::kMove) {
            SetCursorText(true, GetCoordinatePairForPixel({p.x, p.y}));
            // The move ends here, so the ruler grid does not see moves over the plot.
            return true;
        }
    }
    // The ruler grid's handling (zooming), not the curve editor's point dragging.
    return UI_RulerGridBase::UI_DoMouseEvent(event);
}

void SFGraph::SetCursorText(bool inside, const std::pair<double, double>& coordinates) {
    if (!coordinateText_) {
        return;
    }
    if (!inside) {
        coordinateText_->SetValue(UTF16String());
        return;
    }
    // The default text ends in a space, so none is added before the frequency. The second unit
    // follows the current chart.
    UTF16String text = Localized(kCursorKey);
    text += CoordinateToString(coordinates.first);
    text += u" ";
    text += Localized(kHertzKey);
    text += u",";
    text += u"  ";
    text += CoordinateToString(coordinates.second);
    text += u" ";
    text += UnitOf(chartKind_);
    coordinateText_->SetValue(text);
}

} // namespace oxcui::ui
