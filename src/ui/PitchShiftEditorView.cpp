/*
 * Keeps the pitch shifter's controls and the filter's parameters in step, in both directions.
 * `ConnectControls` fetches the controls and fills them from the filter. After that, a user's edit
 * goes from a handler through `StoredValue` to `SetParameter`, and a change from elsewhere reaches
 * the controls through the observers registered in the constructor. `settingParameter_` separates
 * the two paths: while it is set, observer calls are ignored, so a handler has to bring the
 * related controls up to date itself. Semitones and cents are not parameters; they are worked out
 * from the ratio, or the ratio from them.
 */
#include "ui/PitchShiftEditorView.hpp"

#include <cmath>
#include <utility>

#include <boost/bind/bind.hpp>

#include "Module/CodedViewCreator.hpp"
#include "controls/MessageHandler.hpp"
#include "kvocore/Localizer.hpp"
#include "oxc/GenericParameterInfo.hpp"
#include "ui/PitchShiftArithmetic.hpp"

namespace oxcui::ui {

namespace {

using namespace pitchshift;

// The constructor's loop registers observers from the first to the last of these, so they have to
// stay consecutive.
constexpr int kRatioParameter = 0;
constexpr int kPrecisionParameter = 1;
constexpr int kSplicingFrequencyParameter = 2;
constexpr int kOverlappingParameter = 3;
constexpr int kUseDefaultSettingsParameter = 4;

/// The flag value for hot texts that take typed numbers.
constexpr unsigned kNumericFormatFlags = 4;

/// How far a ratio from elsewhere may differ from the shown semitones and cents before they are
/// recomputed.
constexpr double kRatioTolerance = 0.01;

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

/// A display value truncated to an integer and then to 16 bits, as the precision is read.
/// A value that has no integer (NaN) or none in range counts as -1, which shows low precision.
long long PrecisionOf(float display) {
    // The test is negated so that NaN, for which `<` is false, is caught too. The limit is 2^31,
    // which a float holds exactly; 2147483647 would be rounded up to it.
    if (!(std::fabs(display) < 2147483648.0f)) {
        return -1;
    }
    // Fractions are cut, so 1.9 counts as 1. The 16-bit step wraps larger values: 65537 also
    // becomes 1.
    return static_cast<std::int16_t>(static_cast<std::int32_t>(display));
}

/// 2 ^ ((s + c / 100) / 12): the ratio of whole semitones and hundredths of cents.
double RatioOf(double semitones, double cents) {
    // 12 semitones and 0 cents give 2; -12 and 0 give 0.5.
    return std::pow(2.0, (cents / 100.0 + semitones) / 12.0);
}

} // namespace

// The callbacks can run before `ConnectControls` has fetched the controls, which is why the update
// method tests them for null. Each binding holds a plain pointer and does not keep the view alive.
PitchShiftEditorView::PitchShiftEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("PitchShift", std::move(filter)) {
    for (int index = kRatioParameter; index <= kUseDefaultSettingsParameter; ++index) {
        AddParameterObserver(
            index,
            boost::bind(&PitchShiftEditorView::UpdateControlFromParameterValueChange, this, index));
    }
}

PitchShiftEditorView::~PitchShiftEditorView() {
    settingsBox_.reset();
    useDefaultSettings_.reset();
    overlapping_.reset();
    splicingFrequency_.reset();
    precisionBox_.reset();
    precisionHigh_.reset();
    precisionMedium_.reset();
    precisionLow_.reset();
    ratio_.reset();
    ratioBox_.reset();
    cents_.reset();
    semitones_.reset();
}

float PitchShiftEditorView::DisplayValue(int index) const {
    const auto filter = GetAudioComponent();
    const float stored = filter->GetParameterValue(index);
    const auto info = filter->GetParameterInfo(index);
    return info ? info->StoredToDisplay(stored) : stored;
}

float PitchShiftEditorView::StoredValue(int index, float display) const {
    const auto info = GetAudioComponent()->GetParameterInfo(index);
    return info ? info->DisplayToStored(display) : display;
}

// The order matters. A control has to be in its member before its Init method runs, as
// `InitEditNumber` compares against the members. The ratio needs its value before the semitones
// and cents are derived from it, and the check box comes last because setting it up disables or
// enables the splicing frequency and overlapping controls.
void PitchShiftEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();

    GetControl("PS_OutlineBox_Ratio", ratioBox_);
    ratioBox_->SetLabel(
        Localized("$$$/OxAudioComponentsUI/PitchShifterXML/PitchTranspose=Pitch Transpose"));
    GetControl("PS_Ratio", ratio_);
    ratio_->SetIncrement(0.0001);
    InitHotTextNumber(ratio_, kRatioParameter, false);
    GetControl("PS_SemiTones", semitones_);
    InitEditNumber(semitones_, false);
    GetControl("PS_Cents", cents_);
    InitEditNumber(cents_, false);
    // Both fields hold 0 here, and that split is kept where possible: a ratio of 0.97 shows 0
    // semitones and -53 cents, not -1 and 47. A ratio of 1.5 is too far from 0 and shows 7 and 2.
    UpdateSemitoneAndCentsFromRatio();

    GetControl("PS_OutlineBox_Precision", precisionBox_);
    precisionBox_->SetLabel(
        Localized("$$$/OxAudioComponentsUI/PitchShifterXML/Precision=Precision"));
    GetControl("PS_PrecisionLow", precisionLow_);
    GetControl("PS_PrecisionMedium", precisionMedium_);
    GetControl("PS_PrecisionHigh", precisionHigh_);
    InitRadioButtonGroup(kPrecisionParameter);

    GetControl("PS_OutlineBox_Settings", settingsBox_);
    settingsBox_->SetLabel(
        Localized("$$$/OxAudioComponentsUI/PitchShifterXML/PitchSettings=Pitch Settings"));
    GetControl("PS_SplicingFrequency", splicingFrequency_);
    InitHotTextNumber(splicingFrequency_, kSplicingFrequencyParameter, true);
    splicingFrequency_->SetIncrement(1.0);
    GetControl("PS_Overlapping", overlapping_);
    InitHotTextNumber(overlapping_, kOverlappingParameter, true);
    overlapping_->SetIncrement(0.1);
    GetControl("PS_UseDefaultSetting", useDefaultSettings_);
    InitCheckBox(useDefaultSettings_, kUseDefaultSettingsParameter);
}

void PitchShiftEditorView::InitEditNumber(
    boost::intrusive_ptr<uit::controls::UI_EditNumber> control, bool invert) {
    // The control is recognised by identity, which selects its range: 12 either way for semitones,
    // 100 for cents. Null or a different control is left untouched.
    const bool isSemitones = control && control == semitones_;
    const bool isCents = control && control == cents_;
    if (!isSemitones && !isCents) {
        return;
    }
    control->SetHotTextScale(0);
    const double range = isSemitones ? 12.0 : 100.0;
    if (const auto ruler = control->GetRuler()) {
        if (invert) {
            ruler->SetValueRange(range, -range);
        } else {
            ruler->SetValueRange(-range, range);
        }
    }
    control->SetValue(0.0);
    control->SetIncrement(1.0);
    control->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &PitchShiftEditorView::OnEditNumberChangedInteractively, this));
    if (invert) {
        control->SetInvertSlider(true);
    }
    control->RecalcLayout();
}

void PitchShiftEditorView::InitHotTextNumber(
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> control, int index, bool numeric) {
    const auto info = GetAudioComponent()->GetParameterInfo(index);
    const float shown = DisplayValue(index);
    double value = shown;
    // The cast also gives null when there is no information object; the control then gets no
    // limits and shows the value as it is.
    if (const auto* generic =
            dynamic_cast<const oxc::components::GenericParameterInfo*>(info.get())) {
        const float lo = generic->GetLoBound();
        const float hi = generic->GetHiBound();
        control->SetMinValue(lo);
        control->SetMaxValue(hi);
        // NaN and values on either side of the range show the lower bound: with bounds 1 and 10, a
        // value of 12 shows 1, not 10. Only the control is affected; the parameter is not written.
        if (!(lo <= shown && shown <= hi)) {
            value = lo;
        }
    }
    control->SetValue(value);
    control->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &PitchShiftEditorView::OnHotTextNumberChangedInteractively, this));
    if (numeric) {
        control->SetFormatFlags(kNumericFormatFlags);
    }
}

void PitchShiftEditorView::InitRadioButtonGroup(int index) {
    if (index != kPrecisionParameter) {
        return;
    }
    // The state is set before the handlers are attached, so this first fill cannot write back to
    // the filter.
    UpdatePrecisionRadioGroupState(PrecisionOf(DisplayValue(index)));
    for (const auto& radio : {precisionLow_, precisionMedium_, precisionHigh_}) {
        radio->NotifyWhenChanged(
            controls::MakeMessageHandler(&PitchShiftEditorView::OnLinkRadioButtonChanged, this));
    }
}

void PitchShiftEditorView::InitCheckBox(boost::intrusive_ptr<kvoui::controls::UI_Checkbox> control,
                                        int index) {
    // The stored value, without the display conversion.
    control->SetValue(GetAudioComponent()->GetParameterValue(index) >= 0.5f ? 1.0 : 0.0);
    // Reads the check box through the member, so it has to follow the `SetValue` above.
    UpdateSettingsControlStatus();
    control->NotifyWhenChanged(
        controls::MakeMessageHandler(&PitchShiftEditorView::OnLinkCheckboxChanged, this));
}

void PitchShiftEditorView::UpdateControlFromParameterValueChange(int index) {
    if (settingParameter_) {
        return; // the view's own write
    }
    const float d = DisplayValue(index);
    switch (index) {
    case kRatioParameter:
        if (!ratio_ || !semitones_ || !cents_) {
            return;
        }
        // Has to come first, because `UpdateSemitoneAndCentsFromRatio` reads the ratio from this
        // control, not from the filter.
        ratio_->SetValue(d);
        // With 0 and 0 shown, the fields stand for a ratio of 1: a new ratio of 1.005 leaves them
        // alone, while 1.02 recomputes them to 0 and 34.
        if (std::fabs(d - RatioOf(MakeWhole(semitones_->GetValue()),
                                  MakeHundredths(cents_->GetValue()))) > kRatioTolerance) {
            UpdateSemitoneAndCentsFromRatio();
        }
        break;
    case kPrecisionParameter:
        if (precisionLow_ && precisionMedium_ && precisionHigh_) {
            UpdatePrecisionRadioGroupState(PrecisionOf(d));
        }
        break;
    case kSplicingFrequencyParameter:
        if (splicingFrequency_) {
            splicingFrequency_->SetValue(d);
        }
        break;
    case kOverlappingParameter:
        if (overlapping_) {
            overlapping_->SetValue(d);
        }
        break;
    case kUseDefaultSettingsParameter:
        // This one test is enough for `UpdateSettingsControlStatus` too, since `ConnectControls`
        // fetches the two controls it disables before the check box.
        if (useDefaultSettings_) {
            useDefaultSettings_->SetValue(d >= 0.5f ? 1.0 : 0.0);
            UpdateSettingsControlStatus();
        }
        break;
    default:
        break;
    }
}

// Changes only the ratio control; writing the parameter is left to the caller. The fields are
// rounded for the calculation, semitones to whole numbers and cents to hundredths, but keep what
// they show.
void PitchShiftEditorView::UpdateRatioFromSemitoneAndCents() {
    const double c = MakeHundredths(cents_->GetValue());
    const double s = MakeWhole(semitones_->GetValue());
    ratio_->SetValue(std::pow(2.0, (s + c / 100.0) / 12.0));
}

// The shown values go in as the preferred split. With 1 and -50 shown and a ratio of about 1.0293,
// the plain split is 0 and 50, but 1 and -50 gives the same ratio and stays.
void PitchShiftEditorView::UpdateSemitoneAndCentsFromRatio() {
    double s = MakeWhole(semitones_->GetValue());
    double c = MakeHundredths(cents_->GetValue());
    ConvertRatioToSemitoneAndCents(ratio_->GetValue(), s, c);
    semitones_->SetValue(s);
    cents_->SetValue(c);
}

void PitchShiftEditorView::UpdatePrecisionRadioGroupState(long long precision) {
    if (precision < 0 || precision > 2) {
        precision = 0; // out of range shows low precision
    }
    // After the range check exactly one of the three buttons is switched on.
    precisionLow_->SetValue(precision == 0 ? 1.0 : 0.0);
    precisionMedium_->SetValue(precision == 1 ? 1.0 : 0.0);
    precisionHigh_->SetValue(precision == 2 ? 1.0 : 0.0);
}

void PitchShiftEditorView::UpdateSettingsControlStatus() {
    const bool useDefaults = useDefaultSettings_->IsChecked();
    splicingFrequency_->SetDisabled(useDefaults);
    overlapping_->SetDisabled(useDefaults);
}

// The flag covers every index, so a notification for another parameter that arrives during the
// write is ignored as well. It is lowered on an exception too; otherwise one failed write would
// leave the view deaf to later changes from outside.
void PitchShiftEditorView::SetParameter(int index, float value) {
    settingParameter_ = true;
    try {
        GetAudioComponent()->SetParameterValue(index, value);
    } catch (...) {
        settingParameter_ = false;
        throw;
    }
    settingParameter_ = false;
}

void PitchShiftEditorView::OnEditNumberChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    auto* control = dynamic_cast<uit::controls::UI_EditNumber*>(message->GetControl());
    if (message->GetChangeMessage() != 2 || control == nullptr ||
        (control != semitones_.get() && control != cents_.get())) {
        return; // dragging writes nothing; the release writes the ratio once
    }
    semitones_->SetValue(semitones_->GetValue());
    // The ratio control is updated first because the value to store is read back from it. The
    // semitones and cents are not split anew, so the user's own division between them remains.
    UpdateRatioFromSemitoneAndCents();
    const auto r = static_cast<float>(ratio_->GetValue());
    SetParameter(kRatioParameter, StoredValue(kRatioParameter, r));
}

void PitchShiftEditorView::OnHotTextNumberChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    const int kind = message->GetChangeMessage();
    if (kind < 1 || kind > 3) {
        return;
    }
    auto* control = dynamic_cast<kvoui::controls::UI_HotTextNumber*>(message->GetControl());
    if (control == nullptr) {
        return;
    }
    int index = 0;
    if (control == ratio_.get()) {
        // The observer ignores the write below, so the semitones and cents have to follow the
        // typed ratio here.
        UpdateSemitoneAndCentsFromRatio();
        index = kRatioParameter;
    } else if (control == splicingFrequency_.get()) {
        index = kSplicingFrequencyParameter;
    } else if (control == overlapping_.get()) {
        index = kOverlappingParameter;
    } else {
        return;
    }
    SetParameter(index, StoredValue(index, static_cast<float>(control->GetValue())));
}

void PitchShiftEditorView::OnLinkRadioButtonChanged(
    kvoui::controls::UI_ControlChangedMessage* message) {
    const kvoui::controls::UI_ControlView* control = message->GetControl();
    long long precision = 0;
    if (control == precisionLow_.get()) {
        precision = 0;
    } else if (control == precisionMedium_.get()) {
        precision = 1;
    } else if (control == precisionHigh_.get()) {
        precision = 2;
    } else {
        return;
    }
    // Sets all three buttons, since the view's own write does not come back through the observer
    // to do it.
    UpdatePrecisionRadioGroupState(precision);
    SetParameter(kPrecisionParameter,
                 StoredValue(kPrecisionParameter, static_cast<float>(precision)));
}

void PitchShiftEditorView::OnLinkCheckboxChanged(
    kvoui::controls::UI_ControlChangedMessage* message) {
    auto* control = dynamic_cast<kvoui::controls::UI_Checkbox*>(message->GetControl());
    if (control == nullptr || control != useDefaultSettings_.get()) {
        return;
    }
    // Done here for the same reason: the observer skips this write and would not update the two
    // dependent controls.
    UpdateSettingsControlStatus();
    SetParameter(kUseDefaultSettingsParameter,
                 StoredValue(kUseDefaultSettingsParameter, control->IsChecked() ? 1.0f : 0.0f));
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreatePitchShiftEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<PitchShiftEditorView>(std::move(filter));
}

} // namespace oxcui::ui
