#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace oxcui::ui {

/// The editor of the pitch shift effect. The effect stores the transposition as one parameter,
/// a frequency ratio; the panel shows it three ways that stay consistent with each other (whole
/// semitones, cents and the ratio), the precision as a radio group, and the splicing frequency
/// and overlapping, which the default-settings check box disables while it is on.
///
/// Parameters: 0 the ratio, 1 the precision (0 low, 1 medium, 2 high), 2 the splicing frequency,
/// 3 the overlapping, 4 the use-default-settings flag; every value passes the parameter's
/// information object both ways.
class OXCUI_EXPORT PitchShiftEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Registers the observers of parameters 0 to 4; the controls come with `Init`.
    explicit PitchShiftEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~PitchShiftEditorView() override;

private:
    void ConnectControls() override;

    void InitEditNumber(boost::intrusive_ptr<uit::controls::UI_EditNumber> control, bool invert);
    void InitHotTextNumber(boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> control,
                           int index, bool numeric);
    void InitRadioButtonGroup(int index);
    void InitCheckBox(boost::intrusive_ptr<kvoui::controls::UI_Checkbox> control, int index);
    void UpdateControlFromParameterValueChange(int index);
    void UpdateRatioFromSemitoneAndCents();
    void UpdateSemitoneAndCentsFromRatio();
    void UpdatePrecisionRadioGroupState(long long precision);
    void UpdateSettingsControlStatus();
    void SetParameter(int index, float value);
    void
    OnEditNumberChangedInteractively(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void OnHotTextNumberChangedInteractively(
        kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void OnLinkRadioButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnLinkCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message);

    /// The parameter's stored value converted to display (the stored value when it has no
    /// information object).
    float DisplayValue(int index) const;
    /// A display value converted to stored through the parameter's information object.
    float StoredValue(int index, float display) const;

    bool settingParameter_ = false;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> semitones_;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> cents_;
    boost::intrusive_ptr<uit::controls::UI_OutlineBoxWithLabel> ratioBox_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> ratio_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> precisionLow_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> precisionMedium_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> precisionHigh_;
    boost::intrusive_ptr<uit::controls::UI_OutlineBoxWithLabel> precisionBox_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> splicingFrequency_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> overlapping_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> useDefaultSettings_;
    boost::intrusive_ptr<uit::controls::UI_OutlineBoxWithLabel> settingsBox_;
};

/// The factory function of the pitch shift effect: constructs the view, calls `Init`, returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreatePitchShiftEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
