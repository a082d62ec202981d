/*
 * Ties the controls of the pitch correction editor to the filter's parameters in both directions.
 * Parameter observers lead to the Update methods, which read a stored value and set a control;
 * control messages lead to the On handlers, which read a control and write a stored value.
 * `ConnectControls` joins the two: it fetches the controls, fills the popups, shows the current
 * values and only then registers the handlers. `channelCount_` is set there and scales the channel
 * parameter both ways. While `sliderEditing_` is set, the slider updates do nothing, and
 * `SyncParameters` locks or unlocks three controls when the suspended flag changes.
 */
#include "ui/AutoPitchCorrectEditorView.hpp"

#include <cmath>
#include <utility>

#include <boost/bind/bind.hpp>

#include "Module/CodedViewCreator.hpp"
#include "Module/StringHelpers.hpp"
#include "controls/MessageHandler.hpp"
#include "kvocore/Localizer.hpp"
#include "kvomediatypes/AudioChannelDescription.hpp"
#include "oxc/GenericParameterInfo.hpp"
#include "oxc/NoteNames.hpp"
#include "ui/CorrectionMeterView.hpp"

namespace oxcui::ui {

namespace {

// Positions in the filter's parameter list, so they must match the filter's own order. This view
// does not use index 2.
constexpr int kChannelParameter = 0;
constexpr int kFFTSizeParameter = 1;
constexpr int kCalibrationParameter = 3;
constexpr int kKeyParameter = 4;
constexpr int kScaleParameter = 5;
constexpr int kSensitivityParameter = 6;
constexpr int kAttackParameter = 7;
constexpr int kCorrectionParameter = 8;

constexpr long long kKeyCount = 12;
// The third item of the scale popup. While it is chosen the key controls are disabled, since a
// chromatic scale has no key.
constexpr long long kChromaticItem = 2;
/// The key items from the top of the popup down, as note numbers.
constexpr int kKeyNotes[kKeyCount] = {2, 1, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3};
/// Half a key item, in single precision, so that a stored key lies inside its item.
constexpr float kHalfKeyItem = 1.0f / 24.0f;
// The position in this list is what gets stored, as item * 0.5. Another size would also need a new
// factor there and a new item count in `UpdateFFTSizePopup` and `OnFFTSizePopupChanged`.
constexpr const char16_t* kFFTSizes[] = {u"1024", u"2048", u"4096"};

constexpr const char* kCentsSuffix = "$$$/oxcui/AutoPitchCorrectView/CentsSuffix= cents";
constexpr const char* kSlowLabel = "$$$/AutoPhaseCorrection/Responsiveness/Slow=Slow";
constexpr const char* kFastLabel = "$$$/AutoPhaseCorrection/Responsiveness/Fast=Fast";
// Compared with the node name passed to `CreateCustomNode`. The finished meter is fetched under a
// different name, "MeterID".
constexpr const char* kMeterNodeName = "CorrectionMeter";

/// The popup item that `truncated` (an item number cut toward zero) selects among `count`
/// items: the last one from `count` up (a NaN too); below 0 the value means no item and is
/// held at -1, so that no number beyond the range of the conversion is ever converted.
long long ItemOf(double truncated, long long count) {
    // The negated test also catches a NaN, for which every comparison is false, so it never
    // reaches the cast. With 3 items a stored 1.0 arrives as 3 and becomes item 2; with a count of
    // 0 the result is -1, no item.
    if (!(truncated < static_cast<double>(count))) {
        return count - 1;
    }
    // Exactly -1 passes on and converts to the same result. A value between -1 and 0 was already
    // cut to zero by the callers and selects item 0.
    if (truncated < -1.0) {
        return -1;
    }
    return static_cast<long long>(truncated);
}

/// The popup's chosen item when it is one of the first `count` items, else -1.
long long ChosenItem(const kvoui::controls::UI_Popup& popup, long long count) {
    const double v = popup.GetValue();
    // Unlike `ItemOf`, this rejects values outside the list instead of holding them at an end,
    // because the result is about to be written. A NaN fails the first test, and a count of 0
    // rejects everything.
    if (!(v >= 0.0) || !(v < static_cast<double>(count))) {
        return -1;
    }
    return static_cast<long long>(v);
}

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

} // namespace

AutoPitchCorrectView::AutoPitchCorrectView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("AutoPitchCorrect", std::move(filter)) {
    // Only remembered here, as there are no controls yet; `ConnectControls` applies it and
    // `SyncParameters` compares against it.
    suspended_ = GetAudioComponent()->suspended_ != 0;
    // The bound methods take no value: each one reads its parameter again when called. The
    // observers exist before the controls do, so the Update methods test their control pointer
    // first.
    AddParameterObserver(kScaleParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateScalePopup, this));
    AddParameterObserver(kKeyParameter, boost::bind(&AutoPitchCorrectView::UpdateKeyPopup, this));
    AddParameterObserver(kChannelParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateChannelPopup, this));
    AddParameterObserver(kFFTSizeParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateFFTSizePopup, this));
    AddParameterObserver(kCalibrationParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateCalibrationHotText, this));
    AddParameterObserver(kAttackParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateAttackSlider, this));
    AddParameterObserver(kSensitivityParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateSensitivitySlider, this));
    AddParameterObserver(kCorrectionParameter,
                         boost::bind(&AutoPitchCorrectView::UpdateCorrectionValue, this));
}

// Defined here because the header only declares `CorrectionMeterView`, and releasing `meter_`
// needs the complete type. The references are dropped before the base class destructor runs.
AutoPitchCorrectView::~AutoPitchCorrectView() {
    meter_.reset();
    correction_.reset();
    calibration_.reset();
    sensitivity_.reset();
    attack_.reset();
    fftSize_.reset();
    channel_.reset();
    key_.reset();
    keyLabel_.reset();
    scale_.reset();
}

// The base class is asked first and its node wins. A name that neither knows gives a null pointer.
boost::intrusive_ptr<kvoui::ui::UI_Node>
AutoPitchCorrectView::CreateCustomNode(const UTF16String& name) const {
    boost::intrusive_ptr<kvoui::ui::UI_Node> node =
        AudioComponentEditorXMLView::CreateCustomNode(name);
    if (node) {
        return node;
    }
    UTF16String meterName;
    if (name == oxcui::AsciiToUTF16String(meterName, kMeterNodeName)) {
        return boost::intrusive_ptr<kvoui::ui::UI_Node>(new CorrectionMeterView);
    }
    return {};
}

// The order matters: popups need their items before a value can select one, and the change
// handlers come last so that showing the initial values cannot write them back to the filter. The
// popups, the sliders and the calibration are used without a null test, so the archive must supply
// them.
void AutoPitchCorrectView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();

    GetControl("ScaleID", scale_);
    GetControl("KeyID", key_);
    GetControl("KeyLabelID", keyLabel_);
    GetControl("ChannelID", channel_);
    GetControl("ResolutionID", fftSize_);
    GetControl("AttackID", attack_);
    GetControl("SensitivityID", sensitivity_);
    GetControl("CalibrationID", calibration_);
    GetControl("CorrectionID", correction_);
    GetControl("MeterID", meter_);

    key_->DeleteAllItems();
    // The item position, not the note number, is what the key parameter encodes: item 3 is note
    // 11.
    for (int note : kKeyNotes) {
        UTF16String text;
        key_->AddItem(oxcore::utility::GetNoteString(text, note, -1, false));
    }

    fftSize_->DeleteAllItems();
    for (const char16_t* size : kFFTSizes) {
        fftSize_->AddItem(size);
    }

    channel_->DeleteAllItems();
    const auto filter = GetAudioComponent();
    const auto& buses = filter->GetInputBuses();
    const std::vector<kvomediatypes::AudioChannelDescription> layout =
        buses.empty() ? std::vector<kvomediatypes::AudioChannelDescription>()
                      : buses.front().GetLayout();
    // The information object is held in a local so that the plain `bounds` pointer taken from it
    // stays valid. If it is of another type, the popup stays empty and `channelCount_` keeps its
    // 0.
    const auto channelInfo = filter->GetParameterInfo(kChannelParameter);
    if (const auto* bounds =
            dynamic_cast<const oxc::components::GenericParameterInfo*>(channelInfo.get())) {
        // The upper bound counts the channels; one that is not a usable count gives none.
        const float hi = bounds->GetHiBound();
        // A NaN fails the comparisons too, so the cast sees only values from 1 to just under 1024:
        // 6.0 gives 6, 0.5 gives 0.
        channelCount_ = hi >= 1.0f && hi < 1024.0f ? static_cast<std::int32_t>(hi) : 0;
        for (std::int32_t c = 0; c < channelCount_; ++c) {
            UTF16String name;
            // A channel beyond the layout gets an empty name but is still added, so that the item
            // position stays equal to the channel index.
            if (static_cast<std::size_t>(c) < layout.size()) {
                const int label = layout[static_cast<std::size_t>(c)].GetLabel();
                if (label != 0) {
                    name = kvomediatypes::AudioChannelLabelDescription(label, false);
                } else {
                    // A channel without a label shows its number counted from 1, so index 0 reads
                    // 1.
                    oxcui::IntToUTF16String(name, c + 1);
                }
            }
            channel_->AddItem(name);
        }
    }

    const auto calibrationInfo = filter->GetParameterInfo(kCalibrationParameter);
    // Without bounds the calibration control keeps the limits it already has.
    if (const auto* bounds =
            dynamic_cast<const oxc::components::GenericParameterInfo*>(calibrationInfo.get())) {
        calibration_->SetMinValue(bounds->GetLoBound());
        calibration_->SetMaxValue(bounds->GetHiBound());
    }

    UpdateScalePopup();
    UpdateKeyPopup();
    UpdateChannelPopup();
    UpdateFFTSizePopup();
    UpdateCalibrationHotText();
    UpdateAttackSlider();
    UpdateSensitivitySlider();
    UpdateCorrectionValue();

    // Applies the flag copied by the constructor. `SyncParameters` acts only on a change, so
    // without this call the initial state would not reach the controls.
    UpdateNonAutomatableControls();

    scale_->NotifyWhenChanged(
        controls::MakeMessageHandler(&AutoPitchCorrectView::OnScalePopupChanged, this));
    key_->NotifyWhenChanged(
        controls::MakeMessageHandler(&AutoPitchCorrectView::OnKeyPopupChanged, this));
    channel_->NotifyWhenChanged(
        controls::MakeMessageHandler(&AutoPitchCorrectView::OnChannelPopupChanged, this));
    fftSize_->NotifyWhenChanged(
        controls::MakeMessageHandler(&AutoPitchCorrectView::OnFFTSizePopupChanged, this));
    calibration_->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &AutoPitchCorrectView::OnCalibrationChangedInteractively, this));

    InitEditNumber(attack_, kAttackParameter, false);
    // The labels are added after `InitEditNumber` has set the ruler's range; a slider may have no
    // ruler.
    if (const auto ruler = attack_->GetRuler()) {
        ruler->SetLabel1(Localized(kSlowLabel));
        ruler->SetLabel2(Localized(kFastLabel));
    }
    InitEditNumber(sensitivity_, kSensitivityParameter, false);
}

// Prepares one slider: range, ruler, current value, then the handler, so that setting the value
// comes before anyone listens. Parameter information without bounds leaves the range as it was.
void AutoPitchCorrectView::InitEditNumber(
    boost::intrusive_ptr<uit::controls::UI_EditNumber> control, int index, bool inverted) {
    control->SetHotTextScale(0);
    const auto info = GetAudioComponent()->GetParameterInfo(index);
    if (const auto* bounds =
            dynamic_cast<const oxc::components::GenericParameterInfo*>(info.get())) {
        const double lo = bounds->GetLoBound();
        const double hi = bounds->GetHiBound();
        control->SetMinMaxValue(lo, hi);
        if (const auto ruler = control->GetRuler()) {
            // Only the ruler's ends are swapped here; the control's own range stays low to high.
            // For 0 to 100 an inverted ruler runs from 100 to 0.
            if (inverted) {
                ruler->SetValueRange(hi, lo);
            } else {
                ruler->SetValueRange(lo, hi);
            }
        }
    }
    control->SetInvertSlider(inverted);
    float display = 0.0f;
    if (DisplayValue(index, display)) {
        control->SetValue(display);
    }
    control->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &AutoPitchCorrectView::OnEditNumberChangedInteractively, this));
    control->RecalcLayout();
}

// On false `out` is left untouched, so callers use it only after a true result.
bool AutoPitchCorrectView::DisplayValue(int index, float& out) const {
    const auto filter = GetAudioComponent();
    const auto info = filter->GetParameterInfo(index);
    if (!info) {
        return false;
    }
    out = info->StoredToDisplay(filter->GetParameterValue(index));
    return true;
}

void AutoPitchCorrectView::SyncParameters() {
    AudioComponentEditorXMLView::SyncParameters();
    const bool suspended = GetAudioComponent()->suspended_ != 0;
    if (suspended != suspended_) {
        // Stored before the call, because `UpdateNonAutomatableControls` reads the member and not
        // the filter.
        suspended_ = suspended;
        UpdateNonAutomatableControls();
    }
}

void AutoPitchCorrectView::UpdateNonAutomatableControls() {
    if (channel_) {
        channel_->SetDisabled(!suspended_);
    }
    if (fftSize_) {
        fftSize_->SetDisabled(!suspended_);
    }
    if (calibration_) {
        calibration_->SetDisabled(!suspended_);
    }
}

// Called from both directions, when the scale parameter changes and when the user picks a scale,
// so the key controls agree with the scale either way.
void AutoPitchCorrectView::SetKeyControlsDisabled(bool disabled) {
    if (key_) {
        key_->SetDisabled(disabled);
    }
    if (keyLabel_) {
        keyLabel_->SetDisabled(disabled);
    }
}

void AutoPitchCorrectView::UpdateScalePopup() {
    if (!scale_) {
        return;
    }
    const float v = GetAudioComponent()->GetParameterValue(kScaleParameter);
    // Each scale owns a third of the stored range: 0 gives item 0, 0.5 gives 1.5 and so item 1,
    // and 1.0 gives 3, which `ItemOf` holds at 2.
    const long long item = ItemOf(std::trunc(3.0 * static_cast<double>(v)), 3);
    scale_->SetValue(static_cast<double>(item));
    SetKeyControlsDisabled(item == kChromaticItem);
}

void AutoPitchCorrectView::UpdateKeyPopup() {
    if (!key_) {
        return;
    }
    const float v = GetAudioComponent()->GetParameterValue(kKeyParameter);
    // Each key owns a twelfth. Item 3 is stored as about 0.2917, which gives 3.5 and is cut back
    // to 3.
    key_->SetValue(
        static_cast<double>(ItemOf(std::trunc(12.0 * static_cast<double>(v)), kKeyCount)));
}

void AutoPitchCorrectView::UpdateChannelPopup() {
    if (!channel_) {
        return;
    }
    const float v = GetAudioComponent()->GetParameterValue(kChannelParameter);
    // With 2 channels a stored 0.75 gives 1.5 and so item 1. With no channels the product is 0 and
    // `ItemOf` returns -1.
    const float item = std::trunc(static_cast<float>(channelCount_) * v);
    channel_->SetValue(static_cast<double>(ItemOf(item, channelCount_)));
}

void AutoPitchCorrectView::UpdateFFTSizePopup() {
    if (!fftSize_) {
        return;
    }
    const float v = GetAudioComponent()->GetParameterValue(kFFTSizeParameter);
    fftSize_->SetValue(static_cast<double>(ItemOf(std::trunc(3.0 * static_cast<double>(v)), 3)));
}

void AutoPitchCorrectView::UpdateCalibrationHotText() {
    float display = 0.0f;
    if (calibration_ && DisplayValue(kCalibrationParameter, display)) {
        calibration_->SetValue(static_cast<double>(display));
    }
}

void AutoPitchCorrectView::UpdateAttackSlider() {
    float display = 0.0f;
    // During a drag the handler's own writes can come back through the observer; the flag keeps
    // them from moving the slider under the user's hand. Both sliders share it.
    if (!sliderEditing_ && attack_ && DisplayValue(kAttackParameter, display)) {
        attack_->SetValue(display);
    }
}

void AutoPitchCorrectView::UpdateSensitivitySlider() {
    float display = 0.0f;
    if (!sliderEditing_ && sensitivity_ && DisplayValue(kSensitivityParameter, display)) {
        sensitivity_->SetValue(display);
    }
}

void AutoPitchCorrectView::UpdateCorrectionValue() {
    float ratio = 0.0f;
    if (!DisplayValue(kCorrectionParameter, ratio)) {
        return;
    }
    // A ratio of 1 gives 0 cents, 2 gives 1200 and 1.01 about 17.2. The text and the meter are
    // both fed from this one value, and no handler writes the parameter.
    const double cents = RatioToCents(static_cast<double>(ratio));
    UTF16String text = kvocore::utility::NumberToString(cents, 1, 1, 0, 31);
    text += Localized(kCentsSuffix);
    if (correction_) {
        correction_->SetValue(text);
    }
    if (meter_) {
        meter_->SetValue(static_cast<float>(cents));
    }
}

void AutoPitchCorrectView::OnScalePopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    const double item = scale_->GetValue();
    // Starts as the chromatic value, so anything other than items 0 and 1 is stored as 1.0.
    float stored = 1.0f;
    if (item == 0.0) {
        stored = 0.0f;
    } else if (item == 1.0) {
        stored = 0.5f;
    }
    GetAudioComponent()->SetParameterValue(kScaleParameter, stored);
    SetKeyControlsDisabled(item == static_cast<double>(kChromaticItem));
}

void AutoPitchCorrectView::OnKeyPopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    // Only the twelve keys are written; no key chosen (or a stray value) writes nothing.
    const long long k = ChosenItem(*key_, kKeyCount);
    if (k < 0) {
        return;
    }
    // Aims at the middle of the item, so that rounding cannot drop the value into the item below
    // when it is read back: item 3 becomes 0.25 + 0.0417.
    GetAudioComponent()->SetParameterValue(
        kKeyParameter, static_cast<float>(static_cast<unsigned>(k)) / 12.0f + kHalfKeyItem);
}

void AutoPitchCorrectView::OnChannelPopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    const long long c = ChosenItem(*channel_, channelCount_);
    if (c < 0) {
        return;
    }
    // An accepted item implies at least one channel, so the divisions below never divide by zero.
    // With 2 channels the items are stored as 0.25 and 0.75.
    const auto n = static_cast<float>(channelCount_);
    GetAudioComponent()->SetParameterValue(kChannelParameter,
                                           1.0f / (n * 2.0f) + static_cast<float>(c) / n);
}

void AutoPitchCorrectView::OnFFTSizePopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    const long long item = ChosenItem(*fftSize_, 3);
    if (item < 0) {
        return;
    }
    // Item 2 is stored as 1.0, the very top of the range, and reads back correctly only because
    // `ItemOf` holds 3 at the last item.
    GetAudioComponent()->SetParameterValue(kFFTSizeParameter, static_cast<float>(item) * 0.5f);
}

void AutoPitchCorrectView::OnCalibrationChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    const int kind = message->GetChangeMessage();
    // Every later step of an edit is written at once. Unlike the sliders, this control sends no
    // begin and end of a parameter edit.
    if (kind != 1 && kind != 2 && kind != 3) {
        return; // the start of an edit writes nothing
    }
    const auto filter = GetAudioComponent();
    const auto info = filter->GetParameterInfo(kCalibrationParameter);
    if (!info) {
        return;
    }
    filter->SetParameterValue(kCalibrationParameter,
                              info->DisplayToStored(static_cast<float>(calibration_->GetValue())));
}

void AutoPitchCorrectView::OnEditNumberChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    auto* control = dynamic_cast<uit::controls::UI_EditNumber*>(message->GetControl());
    int index = -1;
    // One handler serves both sliders and tells them apart by address. The null test matters
    // because a failed cast would otherwise equal an empty `attack_`.
    if (control != nullptr && control == attack_.get()) {
        index = kAttackParameter;
    } else if (control != nullptr && control == sensitivity_.get()) {
        index = kSensitivityParameter;
    } else {
        return;
    }
    const auto filter = GetAudioComponent();
    const auto info = filter->GetParameterInfo(index);
    if (!info) {
        return;
    }
    const float v = info->DisplayToStored(static_cast<float>(control->GetValue()));
    const auto gestures = GetAudioFilter();
    switch (message->GetChangeMessage()) {
    case 0:
        // Set before the first write, so that the observer is already held back when the value
        // changes.
        sliderEditing_ = true;
        gestures->BeginParameterEdit(index);
        filter->SetParameterValue(index, v);
        break;
    case 1:
        filter->SetParameterValue(index, v);
        break;
    case 2:
    case 3:
        // The last value is written inside the edit, before it is closed, and the flag is cleared
        // only after that. Kinds 2 and 3 both end the drag.
        filter->SetParameterValue(index, v);
        gestures->EndParameterEdit(index);
        sliderEditing_ = false;
        break;
    default:
        break;
    }
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateAutoPitchCorrectView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<AutoPitchCorrectView>(std::move(filter));
}

} // namespace oxcui::ui
