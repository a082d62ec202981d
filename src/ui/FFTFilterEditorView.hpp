#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "ui/FFTFilterGraph.hpp"

namespace oxcui::ui {

/// The editor of the FFT filter: the gain-over-frequency curve editor with a scale popup, a
/// spline check box and a reset button below it, and a collapsible advanced section with the
/// FFT size and window type popups. The section opens closed; opening or closing it changes the
/// view's height and fires the content-size-changed signal. The FFT size and the window type
/// can be changed only while the filter is suspended.
///
/// Parameters: 0 spline curves (on from 0.5), 1 the FFT size as (size - 32) / 23968 (so sizes
/// above 24000 store values above 1), 2 the window type as item x 0.125, 4 the frequency scale
/// (logarithmic below 0.5); the graph keeps its points in parameters of its own.
class OXCUI_EXPORT FFTFilterEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Copies the filter's suspended flag and adds the observers of parameters 4, 0, 1, 2; the
    /// controls come with `Init`.
    explicit FFTFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~FFTFilterEditorView() override;

    /// The FFT sizes of the popup, in item order.
    static constexpr int kFFTSizes[] = {32,   64,   128,  256,   512,  1024,
                                        2048, 4096, 8192, 16384, 32768};

protected:
    /// The poll, then the suspended flag (which enables the advanced popups), then the graph.
    void SyncParameters() override;
    /// Makes the graph for the archive's "FFTFilterGraph" node.
    boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const override;
    void ConnectControls() override;

private:
    void UpdateModePopup();
    void UpdateSplinesCheckBox();
    void UpdateWindowTypePopup();
    void UpdateFFTSizePopup();
    void UpdateAdvancedControlsEnabement();
    /// Shows or hides the advanced section as the disclosure triangle says, growing or
    /// shrinking the view by the section's height and firing the content-size-changed signal;
    /// nothing when the section already is as the triangle says.
    void UpdateAdvancedSection();
    void OnLinearLogPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnSplinesCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnFFTSizePopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnWindowTypePopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnResetButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnAdvancedButtonChangedInteractively(
        kvoui::controls::UI_InteractiveControlChangedMessage* message);
    void UpdateGraph();

    boost::intrusive_ptr<FFTFilterGraph> graph_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> linearLogMode_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> splineCurves_;
    boost::intrusive_ptr<kvoui::controls::UI_DisclosureTriangleButton> advanced_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> fftSize_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> windowType_;
    boost::intrusive_ptr<kvoui::controls::UI_PictureButton> resetButton_;
    boost::intrusive_ptr<kvoui::ui::UI_SubView> advancedSection_;
    bool suspended_ = false;
};

/// The factory function of the FFT filter: constructs the view, calls `Init`, returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateFFTFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
