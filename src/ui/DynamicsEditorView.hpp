#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"

namespace kvoui::controls {
class UI_Button;
class UI_ControlChangedMessage;
} // namespace kvoui::controls
namespace uit::controls {
class UI_CurveEditor;
}

namespace oxcui::ui {

/// The Dynamics effect's editor: the script-driven view of the "DynamicsUI" scripts, with coded
/// handling of the curve editor that its layout declares. The buttons "AddPointButton",
/// "DeletePointButton" and "InvertButton" call the curve editor ("CurveEditor") to add a point,
/// delete the selected points or invert the curve, and when the editor reports a change they
/// send its change notification, through which the new curve reaches the sheet. Everything
/// else is the script-driven view's.
class OXCUI_EXPORT DynamicsEditorView : public controls::BraskFlenAudioComponentEditorView {
public:
    /// Builds the script-driven view with the module's supplier and instance, shows its layout
    /// and connects the buttons that the layout declares with the expected control types.
    explicit DynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~DynamicsEditorView() override;

private:
    void OnAddPointButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnDeletePointButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnInvertButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);

    // Null when the layout declares no such control, or one of another type.
    boost::intrusive_ptr<uit::controls::UI_CurveEditor> curveEditor;
    boost::intrusive_ptr<kvoui::controls::UI_Button> addPointButton;
    boost::intrusive_ptr<kvoui::controls::UI_Button> deletePointButton;
    boost::intrusive_ptr<kvoui::controls::UI_Button> invertButton;
};

/// The Dynamics effect's factory function: a new view with one reference; `Init` is not called.
boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateDynamicsEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
