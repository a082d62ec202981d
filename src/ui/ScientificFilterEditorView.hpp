#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace oxc::components {
class ScientificFilter;
}

namespace oxcui::ui {

class SFGraph;

/// The editor of the scientific filter, a classic filter designer: the chart choice with its
/// curve swatches and cursor read-out, the response graph, the type and mode popups, the master
/// gain, and the design fields (cutoff, high cutoff, order or transition bandwidth, high width,
/// stop attenuation, pass ripple, the ripple the design reaches).
///
/// Parameters (display values): 0 type (0 Bessel, 1 Butterworth, 2 Chebychev, 3 Elliptical),
/// 1 mode (1 low pass, 2 high pass, 3 band pass, 4 band stop), 2 order, 3 design by order
/// (1) or by transition bandwidth (0), 4 stop attenuation in dB, 5 to 8 the band edges as
/// fractions of the sample rate (shown in Hz), 9 pass ripple in dB, 11 master gain; 10 and 12
/// are observed only.
///
/// Which fields apply depends on the type, the mode, the design choice and the filter's
/// suspended flag; the view keeps them enabled accordingly. It is the only view that follows
/// the filter's preset-changed and suspended-state signals. Internal to the library.
class ScientificFilterEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Registers the observers of parameters 0 to 12 and connects to the filter's signals; the
    /// controls come with `Init`.
    explicit ScientificFilterEditorView(
        boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~ScientificFilterEditorView() override;

    /// Half away from zero to the nearest 1 / `precision` (0.005 and 0.01 for 100). A value
    /// whose scaled form has no 32-bit integer (NaN, very large) is returned unchanged.
    static double RoundToPrecision(double x, std::int16_t precision);
    /// To the nearest whole number, halves up.
    static double RoundToNearest(double x);
    /// Whether column `column` (0 stop attenuation, 1 pass ripple, 2 actual ripple, 3 high
    /// width, 4 high cutoff, 5 transition radio, 6 transition number) is enabled for a type and
    /// a mode; a type outside 0 to 3 or a mode outside 1 to 4 enables nothing.
    static bool IsEnabledByTable(int type, int mode, int column);

    /// The type and mode the view holds (-1 before `ConnectControls`).
    int GetType() const { return type_; }
    int GetMode() const { return mode_; }

protected:
    kvoui::utility::ResourceManager* GetResourceManager() const override;
    boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const override;
    void ConnectControls() override;

private:
    // Wiring and handlers (ScientificFilterEditorView.cpp).
    void SetUpPopup(const boost::intrusive_ptr<kvoui::controls::UI_Popup>& popup, int index);
    void SetUpMasterGain();
    void SetUpDesignRadios();
    void SetUpHotTextNumber(const boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber>& number,
                            int index, double increment);
    void SetUpFrequencyGroup();
    void SetUpChartControls();
    /// Places `radio` left of `number`, as wide as its label needs.
    void PlaceRadioBeside(kvoui::controls::UI_RadioButton& radio,
                          const kvoui::ui::UI_Node& number) const;
    float RadioWidth(const kvoui::controls::UI_RadioButton& radio) const;

    // Handlers.
    void OnPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnDesignRadioButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnChartRadioButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void
    OnMasterGainChangedInteractively(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void OnHotTextNumberChangedInteractively(
        kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void OnAudioFilterParameterChanged(int index);
    void OnPresetChanged();
    void OnSuspendedStateChanged();
    void SelectChart(int chart);
    void SetParameter(int index, float storedValue);

    // Control-state rules (ScientificFilterControlStates.cpp).
    void SetControlGroupState(bool enabled, int column);
    void ApplyEnableRow(int type, int mode);
    void UpdateDesignModeControls();
    void UpdateStopAttenuationState(bool designByOrder);
    bool IsSuspended() const;

    // Frequency, order and ripple fields (ScientificFilterDesignFields.cpp).
    void UpdateCutoffControls();
    void UpdateHighCutoffControls();
    void FrequencyControlsToComponent();
    void ResetFrequencyRanges();
    void UpdateFrequencyRanges();
    void ResetOrderRange();
    void UpdateOrderRange();
    void UpdateOrderFromDesign();
    void UpdateActualRippleText();
    void UpdateGraph();

    float DisplayValue(int index) const;
    float StoredValue(int index, float display) const;
    double SampleRate() const;
    bool IsOrderDesign() const { return orderRadio_->GetValue() != 0.0; }

    bool setting_ = false;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> typePopup_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> modePopup_;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> masterGain_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> orderRadio_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> orderNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> transitionRadio_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> transitionNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> cutoffNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> cutoffLabel_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> highCutoffNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> highCutoffLabel_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> stopAttenuationNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> stopAttenuationLabel_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> passRippleNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> passRippleLabel_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> actualRippleValue_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> actualRippleLabel_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> highWidthNumber_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> highWidthLabel_;
    int type_ = -1;
    int mode_ = -1;
    boost::signals2::scoped_connection presetConnection_;
    boost::intrusive_ptr<SFGraph> graph_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> chartRadios_[3];
    boost::intrusive_ptr<uit::controls::ColorField> curveSwatches_[3];
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> coordinateText_;
    boost::signals2::scoped_connection suspendedConnection_;
    /// The filter as the scientific filter whose design queries the view asks; null when it is
    /// another filter (the queries then answer nothing).
    oxc::components::ScientificFilter* scientificFilter_ = nullptr;
    /// Set once every control is wired: the filter's signals and the poll may fire before (or,
    /// after a failed wiring, without) the controls.
    bool connected_ = false;
};

/// The factory function of the scientific filter: constructs the view, calls `Init`, returns it.
boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateScientificFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
