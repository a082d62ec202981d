#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "ui/GraphicPhaseShifterGraph.hpp"

namespace oxcui::ui {

/// The editor of the graphic phase shifter: the phase-over-frequency curve editor above a strip
/// of controls for the frequency scale, the vertical range, spline drawing, the processed
/// channel and the FFT size, and a button that resets the curve. The FFT size and the channel
/// change the effect's processing structure: they can be changed only while the filter is
/// suspended.
///
/// Parameters: 0 spline curves (on from 0.5), 1 the FFT size as (size - 32) / 65504, 3 the
/// channel as popup index / 33, 4 the vertical range (360 degrees from 0.5), 5 the frequency
/// scale (logarithmic below 0.5); the graph keeps its points in parameters of its own.
class OXCUI_EXPORT GraphicPhaseShifterEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Copies the filter's suspended flag and adds the observers of parameters 5, 0, 1, 3, 4;
    /// the controls come with `Init`.
    explicit GraphicPhaseShifterEditorView(
        boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~GraphicPhaseShifterEditorView() override;

    /// The FFT sizes of the popup, in item order.
    static constexpr int kFFTSizes[] = {512, 1024, 2048, 4096, 8192, 16384, 32768, 65536};

protected:
    /// The poll, then the suspended flag (which enables the FFT-size and channel popups), then
    /// the graph.
    void SyncParameters() override;
    /// Makes the graph for the archive's "GraphicPhaseShifterGraph" node.
    boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const override;
    void ConnectControls() override;

private:
    void UpdateScaleButtons();
    void UpdateSplinesCheckBox();
    void UpdateChannelPopup();
    void UpdateRangeButtons();
    void UpdateFFTSizePopup();
    void UpdateAdvancedControlsEnabement();
    /// The name of input channel `index`: its label's description, its one-based number when
    /// it has no label, empty beyond the first input bus's channels.
    UTF16String GetChannelName(std::size_t index) const;
    void OnScaleButtonChanged(kvoui::controls::UI_ControlChangedMessage* message, bool logarithmic);
    void OnSplinesCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnFFTSizePopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnChannelPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnResetButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnRangeButtonChanged(kvoui::controls::UI_ControlChangedMessage* message, bool range360);
    void SyncGraph();

    boost::intrusive_ptr<GraphicPhaseShifterGraph> graph_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> linear_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> logarithmic_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> splineCurves_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> fftSize_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> channel_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> range180_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> range360_;
    boost::intrusive_ptr<kvoui::controls::UI_PictureButton> resetButton_;
    bool suspended_ = false;
};

/// The factory function of the graphic phase shifter: constructs the view, calls `Init`,
/// returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateGraphicPhaseShifterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
