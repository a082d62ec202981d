#include "ui/FFTFilterGraph.hpp"

#include <cmath>
#include <utility>

#include <boost/bind/bind.hpp>

#include "controls/MessageHandler.hpp"
#include "kvocore/Localizer.hpp"
#include "ui/CurveGraphRulers.hpp"
#include "ui/CurvePointParameters.hpp"

namespace oxcui::ui {

namespace {

constexpr int kWritingPointsParameter = 3;
constexpr int kScaleParameter = 4;
constexpr int kVisibleStartParameter = 5;
constexpr int kVisibleEndParameter = 6;
constexpr int kPointCountParameter = 9;
constexpr int kFirstPointParameter = 10;
constexpr std::size_t kMaxPoints = 128;
constexpr double kLowestFrequency = 20.0;
constexpr int kRulerBackgroundColorID = 125;
constexpr int kResponsePointCount = 4096;

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

int FrequencyParameter(std::size_t point) {
    return kFirstPointParameter + 2 * static_cast<int>(point);
}
int PositionParameter(std::size_t point) {
    return FrequencyParameter(point) + 1;
}

boost::intrusive_ptr<kvoui::utility::RulerBase> HorizontalRuler(bool logarithmic, double nyquist) {
    return logarithmic ? MakeLogRuler(false, kLowestFrequency, nyquist)
                       : MakeLinearRuler(false, kLowestFrequency, nyquist);
}

} // namespace

FFTFilterGraph::FFTFilterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : UI_CurveEditor(HorizontalRuler(filter->GetParameterValue(kScaleParameter) < 0.5f,
                                     filter->sampleRate_ * 0.5f),
                     MakeDecibelRuler()),
      filter_(std::move(filter)), translator_(0.75, 15.0) {
    logarithmic_ = Parameter(kScaleParameter) < 0.5f;
    ApplyCurveGraphStyle(*this, kMaxPoints, kRulerBackgroundColorID);
    UpdateRulers();
    const UTF16String hertz = Localized("$$$/FFTFilter/FFTFilterGraph/Hz=Hz");
    const UTF16String decibels = Localized("$$$/FFTFilter/FFTFilterGraph/dB=dB");
    SetHorizontalLabel1(hertz);
    SetVerticalLabel1(decibels);
    SetHorizontalEditDialogLabel(Localized("$$$/FFTFilter/FFTFilterGraph/Frequency=Frequency:"));
    SetVerticalEditDialogLabel(Localized("$$$/FFTFilter/FFTFilterGraph/Level=Level:"));
    SetHorizontalEditDialogUnit(hertz);
    SetVerticalEditDialogUnit(decibels);
    using Translator = kvocore::utility::FaderTranslator<double>;
    SetVerticalEditDialogTranslators(
        boost::bind(&Translator::GetNormalizedValue, &translator_, boost::placeholders::_1),
        boost::bind(&Translator::GetDecibelValue, &translator_, boost::placeholders::_1));
    SetDrawHorizontalMinorTicks(true);
    SetDrawVerticalMinorTicks(true);
    UpdateCurvePointsFromComponent();
    NotifyWhenChangedInteractively(
        controls::MakeMessageHandler(&FFTFilterGraph::OnInteractiveChange, this));
}

FFTFilterGraph::~FFTFilterGraph() {
    positionCache_.clear();
    frequencyCache_.clear();
    filter_.reset();
}

float FFTFilterGraph::Nyquist() const {
    return filter_->sampleRate_ * 0.5f;
}

void FFTFilterGraph::UpdateRulers() {
    const double nyquist = Nyquist();
    SetRulers(HorizontalRuler(logarithmic_, nyquist), MakeDecibelRuler());
    SetRanges(kLowestFrequency, nyquist, 1.0, 0.0);
}

void FFTFilterGraph::UpdateResponseData() {
    std::vector<float> data;
    if (filter_->GetResponseCurve(0, kResponsePointCount, &data) == 0) {
        return; // nothing delivered: the curve on screen stays
    }
    SetResponseData(std::vector<double>(data.begin(), data.end()), 0);
}

void FFTFilterGraph::UI_SizeChanged(const RectF& rect) {
    UI_CurveEditor::UI_SizeChanged(rect);
    UpdateCurvePointsFromComponent();
}

void FFTFilterGraph::UpdateGraph() {
    UpdateCurvePointsFromComponent();
}

void FFTFilterGraph::SyncParameters() {
    if (editing_) {
        return;
    }
    const bool logarithmic = Parameter(kScaleParameter) < 0.5f;
    if (logarithmic != logarithmic_) {
        logarithmic_ = logarithmic;
        UpdateRulers();
    }
    if (StoredPointsDiffer(*filter_, kPointCountParameter, kFirstPointParameter, kMaxPoints,
                           frequencyCache_, positionCache_)) {
        UpdateCurvePointsFromComponent();
    }
}

void FFTFilterGraph::UpdateCurvePointsFromComponent() {
    const std::size_t count = StoredPointCount(Parameter(kPointCountParameter), kMaxPoints);
    frequencyCache_.resize(count);
    positionCache_.resize(count);
    const double nyquist = Nyquist();
    std::vector<CurvePoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float a = Parameter(FrequencyParameter(i));
        const float b = Parameter(PositionParameter(i));
        frequencyCache_[i] = a;
        positionCache_[i] = b;
        points.emplace_back(
            static_cast<std::uint32_t>(i),
            std::make_pair(static_cast<double>(a) * nyquist, static_cast<double>(b)));
    }
    SetCurvePoints(points);
    SetEndPointFlags(*this, count);
    UpdateResponseData();
}

void FFTFilterGraph::CurvePointsToComponent(const std::vector<CurvePoint>& points) {
    const double nyquist = Nyquist();
    filter_->SyncParameterValue(kWritingPointsParameter, 1.0f);
    filter_->SyncParameterValue(kPointCountParameter,
                                static_cast<float>(static_cast<double>(points.size()) / 128.0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& c = points[i].coordinates;
        filter_->SetParameterValue(FrequencyParameter(i), static_cast<float>(c.first / nyquist));
        filter_->SetParameterValue(PositionParameter(i), static_cast<float>(c.second));
    }
    filter_->SyncParameterValue(kWritingPointsParameter, 0.0f);
    UpdateResponseData();
}

void FFTFilterGraph::OnInteractiveChange(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    if (FollowCurveEdit(message->GetChangeMessage(), editing_)) {
        CurvePointsToComponent(GetCurvePoints());
    }
}

void FFTFilterGraph::ResetPoints() {
    const double p = translator_.GetNormalizedValue(0.0);
    CurvePointsToComponent(
        {CurvePoint(0, {kLowestFrequency, p}), CurvePoint(1, {static_cast<double>(Nyquist()), p})});
}

void FFTFilterGraph::SetCurrentRange(double horizontalStart, double horizontalEnd,
                                     double verticalStart, double verticalEnd) {
    UI_CurveEditor::SetCurrentRange(horizontalStart, horizontalEnd, verticalStart, verticalEnd);
    const float nyquist = Nyquist();
    if (nyquist > 0.0f) {
        filter_->SyncParameterValue(kVisibleStartParameter,
                                    static_cast<float>(horizontalStart / nyquist));
        filter_->SyncParameterValue(kVisibleEndParameter,
                                    static_cast<float>(horizontalEnd / nyquist));
    }
    UpdateResponseData();
}

} // namespace oxcui::ui
