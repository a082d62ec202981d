#pragma once

#include <cmath>
#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace oxcui::ui {

class CorrectionMeterView;

/// The editor of the automatic pitch correction: popups for the scale, the key, the reference
/// channel and the FFT size, sliders for attack and sensitivity, the A4 calibration, and the
/// current correction in cents as text and as a meter. The reference channel, the FFT size and
/// the calibration change how the effect processes, so they can be changed only while the
/// filter is suspended; the view follows the suspended flag on every poll.
///
/// Parameters: 0 the reference channel (item c of n stored as c / n + 1 / 2n), 1 the FFT size
/// (0, 0.5, 1 for 1024, 2048, 4096), 3 the calibration (Hz), 4 the key (item k as k / 12 +
/// 1 / 24), 5 the scale (0 major, 0.5 minor, 1 chromatic), 6 sensitivity, 7 attack, 8 the
/// correction as a frequency ratio (read only). 3, 6, 7 and 8 go through their information
/// objects.
class OXCUI_EXPORT AutoPitchCorrectView : public controls::AudioComponentEditorXMLView {
public:
    /// Copies the filter's suspended flag and registers the parameter observers; the controls
    /// come with `Init`.
    explicit AutoPitchCorrectView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~AutoPitchCorrectView() override;

    /// The correction in cents of a frequency ratio: 1200 * log2(ratio).
    static double RatioToCents(double ratio) { return std::log(ratio) / std::log(2.0) * 1200.0; }

protected:
    /// The poll, then the suspended flag: the structure controls follow it within one poll.
    void SyncParameters() override;
    /// Makes the meter for the archive's "CorrectionMeter" node.
    boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const override;
    void ConnectControls() override;

private:
    void UpdateScalePopup();
    void UpdateKeyPopup();
    void UpdateChannelPopup();
    void UpdateFFTSizePopup();
    void UpdateCalibrationHotText();
    void UpdateAttackSlider();
    void UpdateSensitivitySlider();
    void UpdateCorrectionValue();
    /// Enables the channel, FFT-size and calibration controls exactly while suspended.
    void UpdateNonAutomatableControls();
    void OnScalePopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnKeyPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnChannelPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnFFTSizePopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnCalibrationChangedInteractively(
        kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void
    OnEditNumberChangedInteractively(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void InitEditNumber(boost::intrusive_ptr<uit::controls::UI_EditNumber> control, int index,
                        bool inverted);
    /// The display value of parameter `index` through its information object; false when it
    /// has none.
    bool DisplayValue(int index, float& out) const;
    void SetKeyControlsDisabled(bool disabled);

    boost::intrusive_ptr<kvoui::controls::UI_Popup> scale_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> key_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> keyLabel_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> channel_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> fftSize_;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> attack_;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> sensitivity_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> calibration_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> correction_;
    bool suspended_ = false;
    std::int32_t channelCount_ = 0;
    boost::intrusive_ptr<CorrectionMeterView> meter_;
    bool sliderEditing_ = false;
};

/// The factory function of the pitch correction: constructs the view, calls `Init`, returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateAutoPitchCorrectView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
