#pragma once

#include <array>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "ui/NotchFilterGraph.hpp"

namespace oxcui::ui {

/// The editor of the notch filter: the response graph with one point per notch section, six
/// columns of section controls (frequency and gain hot texts, an enable button) and a row of
/// shared settings (notch width, "Ultra Quiet", one fixed gain for all sections). The section
/// controls are enabled only while their section is on; the gains give way to the fixed gain
/// while it is on. Every refresh of a control also refreshes the graph.
///
/// Parameters: s (0 to 5) frequency, 6 + s gain, 12 + s enable of section s; 18 the fixed gain
/// value, 21 the notch width (0 narrow, 0.5 very narrow, 1 super narrow), 22 fixed gain on,
/// 25 ultra quiet. Frequencies and gains are shown through their information objects.
class OXCUI_EXPORT NotchFilterEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Keeps the filter; the controls and observers come with `Init`.
    explicit NotchFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~NotchFilterEditorView() override;

protected:
    /// Makes the graph for the archive's "NotchFilterGraph" node.
    boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const override;
    void ConnectControls() override;

private:
    void UpdateHotText(boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> control, int index);
    void UpdateTextButton(boost::intrusive_ptr<kvoui::controls::UI_TextButton> control, int index);
    void UpdateCheckbox(boost::intrusive_ptr<kvoui::controls::UI_Checkbox> control, int index);
    void UpdateNotchWidthPopup();
    void UpdateSectionControlsEnablement();
    void OnHotTextChanged(kvoui::controls::UI_InteractiveControlChangedMessage* message, int index);
    void OnTextButtonChanged(kvoui::controls::UI_ControlChangedMessage* message, int index);
    void OnCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message, int index);
    void OnNotchWidthPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    /// Parameter `index` is on (at least 0.5; a NaN is off).
    bool IsOn(int index) const;
    void RefreshGraph();

    static constexpr int kSections = NotchFilterGraph::kSectionCount;

    boost::intrusive_ptr<NotchFilterGraph> graph_;
    std::array<boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber>, kSections> frequencies_;
    std::array<boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber>, kSections> gains_;
    std::array<boost::intrusive_ptr<kvoui::controls::UI_TextButton>, kSections> enables_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> notchWidth_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> ultraQuiet_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> fixGain_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> fixGainHotText_;
    bool hotTextEditing_ = false;
    /// True while `ConnectControls` sets the controls' first values: the graph follows once,
    /// at its end, instead of after every control.
    bool connecting_ = false;
};

/// The factory function of the notch filter: constructs the view, calls `Init`, returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateNotchFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
