#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace oxcui::ui {

/// The editor of the stereo expander effect: two horizontal edit-number sliders, the pan of the
/// centre channel (parameter 0) and the stereo width (parameter 1), with their captions, from
/// the archive "StereoExpander". An interactive change of a slider writes its parameter through
/// the parameter's information object; parameter observers move the sliders when the values
/// change elsewhere.
class OXCUI_EXPORT StereoExpanderEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Registers the observers of parameters 0 and 1; the sliders come with `Init`.
    explicit StereoExpanderEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    /// Releases the expand slider, then the pan slider.
    ~StereoExpanderEditorView() override;

private:
    void ConnectControls() override;

    /// Range, ruler, value and handler of one slider from its parameter.
    void InitEditNumber(boost::intrusive_ptr<uit::controls::UI_EditNumber> slider, int index,
                        bool invert);
    /// The sliders' handler: kinds 1, 2 and 3 write the slider's value.
    void
    OnEditNumberChangedInteractively(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    /// Writes `value` to the filter while the setting flag is held.
    void SetParameter(int index, float value);
    /// The observers' callback: shows the parameter's value on its slider.
    void UpdateControlFromParameterValueChange(int index);

    bool settingParameter_ = false;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> panSlider_;
    boost::intrusive_ptr<uit::controls::UI_EditNumber> expandSlider_;
};

/// The factory function registered for the stereo expander: constructs the view, calls `Init`
/// and returns it with one reference.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateStereoExpanderEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
