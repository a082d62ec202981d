/*
 * Connects the controls of a filter editor view with the parameters of its audio component, in
 * both directions. ConnectControls fetches and fills the controls and attaches their handlers;
 * until it sets connected_, the slots bound in the constructor return at once. A parameter edited
 * by the user passes through a control handler, which writes it with SetParameter, adjusts the
 * dependent fields and updates the graph. A change made in the component arrives in
 * OnAudioFilterParameterChanged, which updates the controls and uses setting_ to skip this view's
 * own writes. The enable and range rules read type_ and mode_, so these are set before the rules
 * run.
 */
#include "ui/ScientificFilterEditorView.hpp"

#include <cmath>
#include <utility>

#include <boost/bind/bind.hpp>

#include "Module/CodedViewCreator.hpp"
#include "Module/Module.hpp"
#include "controls/MessageHandler.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/Handles.hpp"
#include "kvoui/ui/Theme.hpp"
#include "oxc/GenericParameterInfo.hpp"
#include "oxc/ScientificFilter.hpp"
#include "ui/SFGraph.hpp"
#include "ui/ScientificFilterParameters.hpp"

namespace oxcui::ui {

using namespace scientific_filter;

namespace {

constexpr float kRadioFontSize = 11.0f;
constexpr float kRadioButtonWidth = 14.0f; // the radio's circle
constexpr float kRadioLabelGap = 3.0f;
constexpr float kRadioHeight = 15.0f;
constexpr float kChartRadioSpacing = 15.0f;
constexpr float kPopupColumnWidth = 120.0f;

/// A display value truncated to an int, as types, modes and the design flag are read. A value
/// that has no int (NaN, out of range) counts as -1, which names no type, mode or popup item.
int Truncate(double value) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also lands
    // here. Truncation goes towards zero: 1.9 gives 1 and -0.5 gives 0.
    if (!(std::fabs(value) < 2147483648.0)) {
        return -1;
    }
    return static_cast<int>(value);
}

} // namespace

// Binds the slots with a plain this, so they can be called before the controls exist and must be
// cut off before the view is gone.
ScientificFilterEditorView::ScientificFilterEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("ScientificFilter", std::move(filter)) {
    const auto component = GetAudioComponent();
    // Null when the component is another kind of filter. The order and ripple queries test for
    // that, while the plain parameter access goes through the base component.
    scientificFilter_ = dynamic_cast<oxc::components::ScientificFilter*>(component.get());
    // The index is bound into each slot, which lets one handler serve all parameters. The last
    // index is included.
    for (int index = 0; index <= kLastObservedParameter; ++index) {
        AddParameterObserver(
            index,
            boost::bind(&ScientificFilterEditorView::OnAudioFilterParameterChanged, this, index));
    }
    presetConnection_ = component->GetPresetChangedSignal().connect(
        boost::bind(&ScientificFilterEditorView::OnPresetChanged, this));
    // The slot ignores the flag: the rule reads the filter's flag itself.
    suspendedConnection_ = component->GetSuspendedStateChangedSignal().connect(
        boost::bind(&ScientificFilterEditorView::OnSuspendedStateChanged, this));
}

ScientificFilterEditorView::~ScientificFilterEditorView() {
    // The suspended slot changes many of the controls released below, so it is disconnected first.
    suspendedConnection_.disconnect();
    coordinateText_.reset();
    for (int i = 2; i >= 0; --i) {
        curveSwatches_[i].reset();
    }
    for (int i = 2; i >= 0; --i) {
        chartRadios_[i].reset();
    }
    graph_.reset();
    presetConnection_.disconnect();
    highWidthLabel_.reset();
    highWidthNumber_.reset();
    actualRippleLabel_.reset();
    actualRippleValue_.reset();
    passRippleLabel_.reset();
    passRippleNumber_.reset();
    stopAttenuationLabel_.reset();
    stopAttenuationNumber_.reset();
    highCutoffLabel_.reset();
    highCutoffNumber_.reset();
    cutoffLabel_.reset();
    cutoffNumber_.reset();
    transitionNumber_.reset();
    transitionRadio_.reset();
    orderNumber_.reset();
    orderRadio_.reset();
    masterGain_.reset();
    modePopup_.reset();
    typePopup_.reset();
}

kvoui::utility::ResourceManager* ScientificFilterEditorView::GetResourceManager() const {
    return AudioComponentEditorXMLView::GetResourceManager();
}

boost::intrusive_ptr<kvoui::ui::UI_Node>
ScientificFilterEditorView::CreateCustomNode(const UTF16String& name) const {
    // Called with a node name; the one custom node here is the graph, and other names return null.
    if (name == u"SFGraph") {
        // Its curves are computed once, by the update that connecting the controls ends with.
        return new SFGraph(GetAudioComponent(), false);
    }
    return {};
}

// ---- Values ----------------------------------------------------------------------------------

float ScientificFilterEditorView::DisplayValue(int index) const {
    // Reads a parameter in the units the controls show. Without parameter info the stored number
    // is used as it is, and StoredValue follows the same rule in the other direction.
    const auto filter = GetAudioComponent();
    const float stored = filter->GetParameterValue(index);
    const auto info = filter->GetParameterInfo(index);
    return info ? info->StoredToDisplay(stored) : stored;
}

float ScientificFilterEditorView::StoredValue(int index, float display) const {
    const auto info = GetAudioComponent()->GetParameterInfo(index);
    return info ? info->DisplayToStored(display) : display;
}

double ScientificFilterEditorView::SampleRate() const {
    // Widened to double so that the conversions between hertz and fractions are calculated in
    // double precision.
    return static_cast<double>(GetAudioComponent()->sampleRate_);
}

bool ScientificFilterEditorView::IsSuspended() const {
    return GetAudioComponent()->suspended_ != 0;
}

void ScientificFilterEditorView::SetParameter(int index, float storedValue) {
    // While this is set, OnAudioFilterParameterChanged returns at once, so a write does not come
    // back as a change of the controls that caused it. It is a plain flag, not a counter: a nested
    // call would clear it before the outer write is finished.
    setting_ = true;
    try {
        GetAudioComponent()->SetParameterValue(index, storedValue);
    } catch (...) {
        setting_ = false; // a failing write must not silence the observers for good
        throw;
    }
    setting_ = false;
}

void ScientificFilterEditorView::UpdateGraph() {
    graph_->UpdateGraph();
}

// ---- Wiring ----------------------------------------------------------------------------------

void ScientificFilterEditorView::ConnectControls() {
    // The base class connects its part first.
    AudioComponentEditorXMLView::ConnectControls();

    // Each control is found by its name string, so the spelling has to stay exactly as it is for
    // the lookup to succeed.
    GetControl("Graph", graph_);
    GetControl("SFTypePopup", typePopup_);
    GetControl("SFModePopup", modePopup_);
    GetControl("SFEditNumberMasterGain", masterGain_);
    GetControl("SFRadioButtonOrder", orderRadio_);
    GetControl("SFRadioButtonTransitionBandwidth", transitionRadio_);
    GetControl("SFEditNumberOrder", orderNumber_);
    GetControl("SFEditNumberTransitionBandwidth", transitionNumber_);
    GetControl("SFEditNumberCutoff", cutoffNumber_);
    GetControl("SFStaticTextCutoff", cutoffLabel_);
    GetControl("SFEditNumberHighCutoff", highCutoffNumber_);
    GetControl("SFStaticTextHighCutoff", highCutoffLabel_);
    GetControl("SFEditNumberStopAttn", stopAttenuationNumber_);
    GetControl("SFStaticTextSopAttn", stopAttenuationLabel_);
    GetControl("SFEditNumberPassRipple", passRippleNumber_);
    GetControl("SFStaticTextPassRipple", passRippleLabel_);
    GetControl("SFActualRippleValue", actualRippleValue_);
    GetControl("SFStaticTextActualRipple", actualRippleLabel_);
    GetControl("SFEditNumberHighWidth", highWidthNumber_);
    GetControl("SFStaticTextHighWidth", highWidthLabel_);
    GetControl("SFRadioChartFrequency", chartRadios_[0]);
    GetControl("SFRadioChartPhase", chartRadios_[1]);
    GetControl("SFRadioChartDelay", chartRadios_[2]);
    GetControl("SFCurveColorFrequency", curveSwatches_[0]);
    GetControl("SFCurveColorPhase", curveSwatches_[1]);
    GetControl("SFCurveColorGroupDelay", curveSwatches_[2]);
    GetControl("SFChartCoord", coordinateText_);

    // The popups come first because they set type_ and mode_, which the stop attenuation, the
    // frequency group and the enable row below depend on.
    SetUpPopup(typePopup_, kTypeParameter);
    SetUpPopup(modePopup_, kModeParameter);
    SetUpMasterGain();
    SetUpDesignRadios();

    // Taken from the stored parameter: 0 means design by transition width and anything else design
    // by order, including a value that could not be read.
    const bool byOrder = Truncate(DisplayValue(kDesignParameter)) != 0;
    SetUpHotTextNumber(orderNumber_, kOrderParameter, 1.0);
    orderNumber_->SetDisabled(!byOrder);
    SetUpHotTextNumber(stopAttenuationNumber_, kStopAttenuationParameter, 1.0);
    UpdateStopAttenuationState(byOrder);
    SetUpHotTextNumber(passRippleNumber_, kPassRippleParameter, 0.01);
    SetUpFrequencyGroup();

    // Runs after the design radios are filled, since it looks at the transition radio. If the
    // table rules that radio out while it is chosen, this also stores the order design in the
    // component.
    ApplyEnableRow(type_, mode_);
    SetUpChartControls();

    // From here on the parameter, preset and suspended slots take effect, because all controls
    // they use are now in place.
    connected_ = true;
    UpdateActualRippleText();
    UpdateOrderRange();
    // Comes last, when the controls and parameters agree.
    UpdateGraph();
}

void ScientificFilterEditorView::SetUpPopup(
    const boost::intrusive_ptr<kvoui::controls::UI_Popup>& popup, int index) {
    const int v = Truncate(DisplayValue(index));
    // Types count from 0 like the popup items, but modes count from 1. Mode 3 therefore selects
    // item 2, and OnPopupChanged adds the 1 back.
    if (index == kTypeParameter) {
        popup->SetValue(v);
        type_ = v;
    } else {
        popup->SetValue(v - 1);
        mode_ = v;
    }
    // Attached after the first value is set, so that filling the popup is not taken for a choice
    // by the user.
    popup->NotifyWhenChanged(
        controls::MakeMessageHandler(&ScientificFilterEditorView::OnPopupChanged, this));
    popup->SetIconColumnWidth(kPopupColumnWidth);
    popup->SetMaxPopupWidth(kPopupColumnWidth);
}

void ScientificFilterEditorView::SetUpMasterGain() {
    masterGain_->SetHotTextScale(0);
    const auto info = GetAudioComponent()->GetParameterInfo(kMasterGainParameter);
    // Only a GenericParameterInfo carries bounds. For other kinds of info, or none, the control
    // keeps the range it already has.
    if (const auto* generic =
            dynamic_cast<const oxc::components::GenericParameterInfo*>(info.get())) {
        masterGain_->SetMinValue(generic->GetLoBound());
        masterGain_->SetMaxValue(generic->GetHiBound());
        if (const auto ruler = masterGain_->GetRuler()) {
            ruler->SetValueRange(generic->GetLoBound(), generic->GetHiBound());
        }
    }
    masterGain_->SetIncrement(1.0);
    masterGain_->SetValue(DisplayValue(kMasterGainParameter));
    masterGain_->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &ScientificFilterEditorView::OnMasterGainChangedInteractively, this));
}

// Adds the circle and the gap to the measured label, so a 40 unit wide text gives 40 + 14 + 3 =
// 57. Without a font the text counts as 0 and the result is 17.
float ScientificFilterEditorView::RadioWidth(const kvoui::controls::UI_RadioButton& radio) const {
    const kvoui::pintel::FontP font(module::GetModuleDrawSupplier(), kvoui::ui::GetFontName(0),
                                    UTF16String(), kRadioFontSize);
    const float text = font.Get() != nullptr ? font.Get()->MeasureTextWidth(radio.GetText()) : 0.0f;
    return text + kRadioButtonWidth + kRadioLabelGap;
}

void ScientificFilterEditorView::PlaceRadioBeside(kvoui::controls::UI_RadioButton& radio,
                                                  const kvoui::ui::UI_Node& number) const {
    // Right-aligns the radio against its number field. For a field at left 100 and top 20, a radio
    // 57 wide goes to left 100 - 57 - 5 = 38 and top 23.
    const auto numberRect = number.UI_GetLocalRectF();
    const float width = RadioWidth(radio);
    radio.UI_SetLocalRectF(
        {numberRect.left - width - 5.0f, numberRect.top + 3.0f, width, kRadioHeight});
}

void ScientificFilterEditorView::SetUpDesignRadios() {
    const int d = Truncate(DisplayValue(kDesignParameter));
    // The two tests are exact opposites, so exactly one radio is on whatever the parameter holds.
    // A value that could not be read selects the order.
    orderRadio_->SetValue(d != 0 ? 1.0 : 0.0);
    transitionRadio_->SetValue(d == 0 ? 1.0 : 0.0);
    for (const auto& radio : {orderRadio_, transitionRadio_}) {
        radio->NotifyWhenChanged(controls::MakeMessageHandler(
            &ScientificFilterEditorView::OnDesignRadioButtonChanged, this));
    }
    // Placed by the number fields, whose positions are read but not changed.
    PlaceRadioBeside(*orderRadio_, *orderNumber_);
    PlaceRadioBeside(*transitionRadio_, *transitionNumber_);
}

void ScientificFilterEditorView::SetUpHotTextNumber(
    const boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber>& number, int index,
    double increment) {
    const auto info = GetAudioComponent()->GetParameterInfo(index);
    // Bounds are set before the value, so the value meets the parameter's own range and not the
    // control's former one.
    if (const auto* generic =
            dynamic_cast<const oxc::components::GenericParameterInfo*>(info.get())) {
        number->SetMinValue(generic->GetLoBound());
        number->SetMaxValue(generic->GetHiBound());
    }
    number->SetValue(DisplayValue(index));
    number->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &ScientificFilterEditorView::OnHotTextNumberChangedInteractively, this));
    number->SetIncrement(increment);
}

// Sets up the four frequency fields without SetUpHotTextNumber, because they show hertz calculated
// from the band edges and have no parameter of their own.
void ScientificFilterEditorView::SetUpFrequencyGroup() {
    const double nyquist = SampleRate() * 0.5;
    for (const auto& number : {cutoffNumber_, highCutoffNumber_}) {
        number->SetMinValue(0.0);
        number->SetMaxValue(nyquist);
        number->SetIncrement(1.0);
    }
    // The widths get a fixed range that does not depend on the sample rate, unlike the cutoffs
    // above.
    for (const auto& number : {transitionNumber_, highWidthNumber_}) {
        number->SetMinValue(0.0);
        number->SetMaxValue(100000.0);
        number->SetIncrement(1.0);
    }
    for (const auto& number :
         {cutoffNumber_, transitionNumber_, highCutoffNumber_, highWidthNumber_}) {
        number->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
            &ScientificFilterEditorView::OnHotTextNumberChangedInteractively, this));
    }
    const bool byOrder = Truncate(DisplayValue(kDesignParameter)) != 0;
    // This first state considers the design and the table only. ApplyEnableRow, which
    // ConnectControls calls later, sets the same fields again with the suspended flag included.
    transitionNumber_->SetDisabled(byOrder ||
                                   !IsEnabledByTable(type_, mode_, kTransitionNumberColumn));
    const bool highWidthOff = byOrder || !IsEnabledByTable(type_, mode_, kHighWidthColumn);
    highWidthNumber_->SetDisabled(highWidthOff);
    highWidthLabel_->SetDisabled(highWidthOff);
    // Filled last, once the ranges are set and type_ and mode_ tell which edge counts as the
    // cutoff.
    UpdateCutoffControls();
    UpdateHighCutoffControls();
}

void ScientificFilterEditorView::SetUpChartControls() {
    // Both rectangles are read before the loop moves anything; they supply the common top and the
    // swatch size.
    const auto swatchRect = curveSwatches_[0]->UI_GetLocalRectF();
    const auto firstRect = chartRadios_[0]->UI_GetLocalRectF();
    float left = firstRect.left;
    for (int chart = 0; chart < 3; ++chart) {
        curveSwatches_[chart]->SetAllowUserColorChange(false);
        curveSwatches_[chart]->SetWantsKeyboardFocus(false);
        kvoui::controls::UI_RadioButton& radio = *chartRadios_[chart];
        const float width = RadioWidth(radio);
        // Lays the radios out from left to right by their measured widths. With the first at 10
        // and 57 wide, the second starts at 10 + 57 + 15 = 82. Each swatch starts where its
        // radio's label does, 17 to the right of the radio.
        radio.UI_SetLocalRectF({left, firstRect.top, width, kRadioHeight});
        curveSwatches_[chart]->UI_SetLocalRectF({left + kRadioButtonWidth + kRadioLabelGap,
                                                 swatchRect.top, swatchRect.width,
                                                 swatchRect.height});
        left += width + kChartRadioSpacing;
        radio.NotifyWhenChanged(controls::MakeMessageHandler(
            &ScientificFilterEditorView::OnChartRadioButtonChanged, this));
        // The swatch takes its colour from the graph class, so the legend and the chart share one
        // source.
        curveSwatches_[chart]->SetColor(SFGraph::GetChartColor(chart));
    }
    // The graph supplies the starting chart, and the radios are brought into line with it.
    SelectChart(graph_->GetChartKind());
    graph_->SetCoordinateText(coordinateText_);
}

// ---- Handlers --------------------------------------------------------------------------------

void ScientificFilterEditorView::OnPopupChanged(
    kvoui::controls::UI_ControlChangedMessage* message) {
    // The control is identified by its address, and a message from another control is ignored.
    // type_ or mode_ is updated even when the parameter turns out to hold the value already.
    const auto* control = message->GetControl();
    int index;
    float v;
    if (control == typePopup_.get()) {
        index = kTypeParameter;
        v = static_cast<float>(typePopup_->GetValue());
        type_ = Truncate(v);
    } else if (control == modePopup_.get()) {
        index = kModeParameter;
        v = static_cast<float>(modePopup_->GetValue() + 1.0);
        mode_ = Truncate(v);
    } else {
        return;
    }
    // Whole numbers are compared, so choosing the value that is already stored neither writes nor
    // redraws.
    if (Truncate(DisplayValue(index)) == Truncate(v)) {
        return;
    }
    // Comes before the write below and may store a change of design itself, if the new row rules
    // out the chosen transition design.
    ApplyEnableRow(type_, mode_);
    SetParameter(index, StoredValue(index, v));
    UpdateOrderRange();
    // The same field values stand for different edges in different modes, so the edges are stored
    // again. In a Butterworth filter designed by transition width, cutoff 1000 and width 200 mean
    // edges 1000 and 1200 in low pass, but 800 and 1000 in high pass.
    if (index == kModeParameter) {
        UpdateFrequencyRanges();
        FrequencyControlsToComponent();
    }
    UpdateActualRippleText();
    UpdateGraph();
}

void ScientificFilterEditorView::OnDesignRadioButtonChanged(
    kvoui::controls::UI_ControlChangedMessage* message) {
    const auto* control = message->GetControl();
    const int d = Truncate(DisplayValue(kDesignParameter));
    // Choosing the design that is already stored does nothing. Otherwise both radios are set by
    // hand to keep exactly one on, and the dependent fields are switched before the parameter is
    // written.
    if (control == orderRadio_.get() && d != 1) {
        orderRadio_->SetValue(1.0);
        transitionRadio_->SetValue(0.0);
        UpdateDesignModeControls();
        SetParameter(kDesignParameter, StoredValue(kDesignParameter, 1.0f));
        UpdateGraph();
    } else if (control == transitionRadio_.get() && d != 0) {
        orderRadio_->SetValue(0.0);
        transitionRadio_->SetValue(1.0);
        UpdateDesignModeControls();
        SetParameter(kDesignParameter, StoredValue(kDesignParameter, 0.0f));
        UpdateGraph();
    }
}

void ScientificFilterEditorView::OnChartRadioButtonChanged(
    kvoui::controls::UI_ControlChangedMessage* message) {
    const auto* control = message->GetControl();
    for (int chart = 0; chart < 3; ++chart) {
        if (control == chartRadios_[chart].get()) {
            SelectChart(chart);
            return;
        }
    }
}

void ScientificFilterEditorView::SelectChart(int chart) {
    // The radios know charts 0 to 2 only; a higher number leaves them as they are but still
    // reaches the graph.
    if (chart >= 0 && chart <= 2) {
        for (int i = 0; i < 3; ++i) {
            chartRadios_[i]->SetValue(i == chart ? 1.0 : 0.0);
        }
    }
    // Keeps the cast from wrapping: 65536 would otherwise turn into chart 0. A negative number
    // changes nothing at all.
    if (chart >= 0 && chart <= 0xffff) {
        graph_->SetChartKind(static_cast<std::uint16_t>(chart), false);
    }
}

void ScientificFilterEditorView::OnMasterGainChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    // Intermediate steps of a drag are skipped, so a drag leads to one write at its end.
    if (message->GetChangeMessage() !=
            kvoui::controls::UI_InteractiveControlChangedMessage::kChangeEnded ||
        message->GetControl() != masterGain_.get()) {
        return;
    }
    const float v = static_cast<float>(masterGain_->GetValue());
    // Changes within one whole number are not sent.
    if (Truncate(v) != Truncate(DisplayValue(kMasterGainParameter))) {
        SetParameter(kMasterGainParameter, StoredValue(kMasterGainParameter, v));
        UpdateGraph();
    }
}

void ScientificFilterEditorView::OnHotTextNumberChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    // As with the master gain, only the end of a change counts, so the edges and curves are not
    // recalculated on each step.
    if (message->GetChangeMessage() !=
        kvoui::controls::UI_InteractiveControlChangedMessage::kChangeEnded) {
        return;
    }
    const auto* control = message->GetControl();
    int index = -1;
    kvoui::controls::UI_HotTextNumber* number = nullptr;
    if (control == stopAttenuationNumber_.get()) {
        index = kStopAttenuationParameter;
        number = stopAttenuationNumber_.get();
    } else if (control == passRippleNumber_.get()) {
        index = kPassRippleParameter;
        number = passRippleNumber_.get();
    } else if (control == orderNumber_.get()) {
        index = kOrderParameter;
        number = orderNumber_.get();
        // The observer may have widened the range to 0 to 66, so the limits for the current type
        // and mode are restored before the value is read. The order is then cut down to a whole
        // number: 4.7 becomes 4.
        UpdateOrderRange();
        number->SetValue(std::floor(number->GetValue()));
    }
    // Stop attenuation, ripple and order each map to one parameter and end here. The four
    // frequency fields are handled together below, since their edges depend on one another.
    if (number != nullptr) {
        SetParameter(index, StoredValue(index, static_cast<float>(number->GetValue())));
        if (index == kPassRippleParameter) {
            UpdateActualRippleText();
        }
        UpdateGraph();
        return;
    }
    if (control == cutoffNumber_.get() || control == transitionNumber_.get() ||
        control == highCutoffNumber_.get() || control == highWidthNumber_.get()) {
        // The ranges are renewed before the fields are read for the edges.
        UpdateFrequencyRanges();
        FrequencyControlsToComponent();
        // A new transition width leads to another order, which is read back once the edges are
        // stored.
        if (control == transitionNumber_.get()) {
            UpdateOrderFromDesign();
        }
        UpdateActualRippleText();
        UpdateGraph();
    }
}

void ScientificFilterEditorView::OnAudioFilterParameterChanged(int index) {
    // Skips notifications caused by this view's own writes, and those that arrive before the
    // controls are connected.
    if (setting_ || !connected_) {
        return;
    }
    // Decides whether changed band edges may overwrite the frequency fields below.
    const bool presetUpdating =
        scientificFilter_ != nullptr && scientificFilter_->PresetIsUpdating();
    const float x = DisplayValue(index);
    switch (index) {
    case kTypeParameter: {
        const int v = Truncate(x);
        // Compared with the popup, so a notification that brings nothing new leaves the dependent
        // fields alone.
        if (v != Truncate(typePopup_->GetValue())) {
            typePopup_->SetValue(v);
            type_ = v;
            UpdateCutoffControls();
            ApplyEnableRow(type_, mode_);
            UpdateOrderRange();
        }
        break;
    }
    case kModeParameter: {
        const int whole = Truncate(x);
        // An unreadable mode stays at -1, the value for no item, instead of becoming -2. Mode 0
        // ends up at -1 as well, and mode 4 gives item 3.
        const int v = whole == -1 ? -1 : whole - 1;
        if (v != Truncate(modePopup_->GetValue())) {
            modePopup_->SetValue(v);
            // Must be set before the fields are refreshed, because it decides which edge of each
            // pair is shown as the cutoff.
            mode_ = whole;
            ResetFrequencyRanges();
            UpdateCutoffControls();
            UpdateHighCutoffControls();
            ApplyEnableRow(type_, mode_);
            UpdateOrderRange();
            UpdateGraph();
        }
        break;
    }
    case kOrderParameter:
        // The component may report an order outside the limits of the current type and mode, so
        // the widest range is set first. It stays until UpdateOrderRange runs again.
        ResetOrderRange();
        orderNumber_->SetValue(RoundToNearest(x));
        break;
    case kDesignParameter: {
        const int d = Truncate(x);
        // Moves the radios only if they disagree with the parameter. Nothing is written back, as
        // the component already holds the value.
        if (d == 1 && !IsOrderDesign()) {
            orderRadio_->SetValue(1.0);
            transitionRadio_->SetValue(0.0);
            UpdateDesignModeControls();
        } else if (d == 0 && transitionRadio_->GetValue() == 0.0) {
            orderRadio_->SetValue(0.0);
            transitionRadio_->SetValue(1.0);
            UpdateDesignModeControls();
        }
        break;
    }
    case kStopAttenuationParameter:
        stopAttenuationNumber_->SetValue(x);
        break;
    case kLowerEdgeLow:
    case kLowerEdgeHigh:
        // Outside a preset update, a changed edge leaves the fields as they are. During one, each
        // edge is reported separately and refreshes both fields of its pair, so the last
        // notification leaves the final numbers.
        if (presetUpdating) {
            ResetFrequencyRanges();
            UpdateCutoffControls();
        }
        break;
    case kUpperEdgeLow:
    case kUpperEdgeHigh:
        if (presetUpdating) {
            ResetFrequencyRanges();
            // The upper pair follows the same rule with its own two fields.
            UpdateHighCutoffControls();
        }
        break;
    case kPassRippleParameter:
        passRippleNumber_->SetValue(x);
        // The read-out depends on the pass ripple, so it is refreshed with it.
        UpdateActualRippleText();
        break;
    case kMasterGainParameter:
        masterGain_->SetValue(x);
        break;
    default:
        break; // 10 and 12 are observed only
    }
}

void ScientificFilterEditorView::OnPresetChanged() {
    if (!connected_) {
        return;
    }
    // Lets the synchronisation reach OnAudioFilterParameterChanged, which brings the controls up
    // to date. The permission is withdrawn on both the normal and the throwing path, so it never
    // outlasts this call.
    SetAllowObserverNotificationDuringSyncParameters(true);
    try {
        SyncParameters();
    } catch (...) {
        SetAllowObserverNotificationDuringSyncParameters(false);
        throw;
    }
    SetAllowObserverNotificationDuringSyncParameters(false);
    // Follows the synchronisation because a new type or mode opens some groups by the table alone,
    // and the suspended flag must have the last word. The graph is updated after that, when all
    // values are in place.
    OnSuspendedStateChanged();
    UpdateGraph();
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateScientificFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<ScientificFilterEditorView>(std::move(filter));
}

} // namespace oxcui::ui
