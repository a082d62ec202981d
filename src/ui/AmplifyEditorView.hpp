#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorXMLView.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace oxcui::ui {

/// The editor of the amplify effect: one gain slider per channel, built in code because the
/// number of channels is known only from the filter, and a check box that links the sliders
/// so that moving one moves all. The archive "Amplify" supplies the frame: an outlined box
/// holding an empty container for the sliders and the link check box. The view fills the
/// container and grows itself to fit.
///
/// Parameters: 0 is the number of channels / 32, 1 the link flag (linked from 0.5), 2 + c the
/// gain of channel c as a fraction of -96 to +48 dB.
class OXCUI_EXPORT AmplifyEditorView : public controls::AudioComponentEditorXMLView {
public:
    /// Registers the observer of the link flag; the controls come with `Init`.
    explicit AmplifyEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~AmplifyEditorView() override;

    /// The low end and the span of the gain range, in dB.
    static constexpr float kGainLow = -96.0f;
    static constexpr float kGainSpan = 144.0f;

    /// The gain in dB shown for a stored gain (0 to 1).
    static float GainToDisplay(float stored) { return kGainSpan * stored + kGainLow; }
    /// The stored gain written for a slider value in dB.
    static float GainToStored(double display) {
        return static_cast<float>((display + static_cast<double>(-kGainLow)) /
                                  static_cast<double>(kGainSpan));
    }

private:
    /// The module's drawing supplier: the sliders are made during `Init`, before the view has
    /// a parent to take a supplier from.
    const kvoui::pintel::SupplierInterface* UI_GetDrawSupplier() const override;
    void ConnectControls() override;

    void CreateSliders();
    /// Grows the archive's frame by the view's growth: the stand-in for the host's automatic
    /// layout of the outlined box.
    void FollowSizeChange(float dw, float dh);
    void
    OnEditNumberChangedInteractively(kvoui::controls::UI_InteractiveControlChangedMessage* message,
                                     unsigned long channel);
    void OnAudioFilterGainChanged(unsigned long channel);
    void UpdateLinkChannelsCheckBox();
    void OnLinkChannelsCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message);
    UTF16String GetChannelName(unsigned long channel, bool abbreviated, bool input) const;
    /// True when parameter 1 says the channels are linked (a NaN is not linked).
    bool IsLinked() const;

    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> linkCheckBox_;
    std::vector<boost::intrusive_ptr<uit::controls::UI_EditNumber>> sliders_;
    boost::intrusive_ptr<kvoui::ui::UI_SubView> container_;
    bool editing_ = false;
};

/// The factory function of the amplify effect: constructs the view, calls `Init`, returns it.
OXCUI_EXPORT boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateAmplifyEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

} // namespace oxcui::ui
