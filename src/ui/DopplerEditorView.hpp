#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "ui/DopplerGraph.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

namespace oxcui::ui {

/// The editor of the Doppler shifter, which moves a virtual sound source past the listener
/// along a straight line or round a circle. The panel offers the path type as two radio buttons
/// with small path images, five hot-text numbers whose meaning and labels depend on the path
/// type, two check boxes that adjust the volume by distance and by direction, a quality popup
/// (enabled only while the filter is suspended), the path graph and, for the circle, a sentence
/// telling how fast the source goes round.
///
/// Parameters: 0 quality (item / 6), 1 to 5 the path settings (through their information
/// objects), 6 the path type (circular from 0.5), 7 and 8 the volume flags.
class OXCUI_EXPORT DopplerEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Copies the filter's suspended flag; the controls and observers come with `Init`.
    explicit DopplerEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~DopplerEditorView() override;

protected:
    /// The poll, then the suspended flag: the quality can be chosen only while suspended.
    void SyncParameters() override;
    /// Makes the path graph for the archive's "DopplerShifterGraph" node.
    boost::intrusive_ptr<kvoui::ui::UI_Node>
    CreateCustomNode(const UTF16String& name) const override;
    void ConnectControls() override;

private:
    void UpdateStraightLineCircularButtons();
    void UpdateHotText(boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> control, int index);
    void UpdateDistanceCheckBox();
    void UpdateDirectionCheckBox();
    void UpdateQualityPopup();
    void UpdateDescriptionText();
    void OnHotTextChanged(kvoui::controls::UI_InteractiveControlChangedMessage* message, int index);
    void OnStraightLineButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnCircularButtonChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnDistanceCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnDirectionCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message);
    void OnQualityPopupChanged(kvoui::controls::UI_ControlChangedMessage* message);
    /// The hot text of path setting `index` (1 to 5); null for any other index.
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> HotTextOf(int index) const;

    boost::intrusive_ptr<DopplerGraph> graph_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> straightLine_;
    boost::intrusive_ptr<kvoui::controls::UI_RadioButton> circular_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticImage> straightLineImage_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticImage> circularImage_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> radius_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> velocity_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> startingAngle_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> centerFront_;
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> centerRight_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> distance_;
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> direction_;
    boost::intrusive_ptr<kvoui::controls::UI_Popup> quality_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> description_;
    boost::intrusive_ptr<uit::controls::UI_OptionalView> optionalLabels_;
    bool hotTextEditing_ = false;
    bool suspended_ = false;
};

/// The factory function of the Doppler shifter: constructs the view, calls `Init`, returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateDopplerEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
