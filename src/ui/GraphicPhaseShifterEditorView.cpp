/*
 * Ties the phase shifter's controls and graph to the filter's parameters in both directions.
 * Parameter observers call the Update methods, which copy filter values into the controls; control
 * messages call the On methods, which write parameters and, where the graph depends on them, sync
 * it at once. ConnectControls has to run before the controls can be used, because the observers
 * are already in place while the control pointers are still empty. The cached suspended flag
 * decides whether the FFT-size and channel popups are enabled.
 */
#include "ui/GraphicPhaseShifterEditorView.hpp"

#include <cmath>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "Module/CodedViewCreator.hpp"
#include "Module/Module.hpp"
#include "Module/RegistrationTable.hpp"
#include "Module/StringHelpers.hpp"
#include "controls/MessageHandler.hpp"
#include "ui/FFTSizePopup.hpp"
#include "kvocore/Localizer.hpp"
#include "kvomediatypes/AudioChannelDescription.hpp"
#include "ui/ViewHelpers.hpp"

namespace oxcui::ui {

namespace {

constexpr int kSplinesParameter = 0;
constexpr int kFFTSizeParameter = 1;
constexpr int kChannelParameter = 3;
constexpr int kRangeParameter = 4;
constexpr int kScaleParameter = 5;
constexpr float kFFTSizeDivisor = 65504.0f; // 65536 - 32
// Scales a channel popup index into the parameter: item 2 is stored as 2 / 33, about 0.061.
constexpr float kChannelDivisor = 33.0f;

/// The FFT-size popup's sizes and how the parameter stores them.
FFTSizePopup FFTSizes() {
    // A new object per call is fine because the sizes it refers to are a static array that
    // outlives it.
    return FFTSizePopup(GraphicPhaseShifterEditorView::kFFTSizes, kFFTSizeDivisor);
}

} // namespace

// The filter is moved into the base, so the body has to reach it through GetAudioComponent; the
// parameter is empty by then.
GraphicPhaseShifterEditorView::GraphicPhaseShifterEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("GraphicPhaseShifter", std::move(filter)) {
    suspended_ = GetAudioComponent()->suspended_ != 0;
    // These callbacks are bound to the raw this pointer and may run before ConnectControls, which
    // is why each Update method they call checks its controls for null first.
    AddParameterObserver(kScaleParameter,
                         boost::bind(&GraphicPhaseShifterEditorView::UpdateScaleButtons, this));
    AddParameterObserver(kSplinesParameter,
                         boost::bind(&GraphicPhaseShifterEditorView::UpdateSplinesCheckBox, this));
    AddParameterObserver(kFFTSizeParameter,
                         boost::bind(&GraphicPhaseShifterEditorView::UpdateFFTSizePopup, this));
    AddParameterObserver(kChannelParameter,
                         boost::bind(&GraphicPhaseShifterEditorView::UpdateChannelPopup, this));
    AddParameterObserver(kRangeParameter,
                         boost::bind(&GraphicPhaseShifterEditorView::UpdateRangeButtons, this));
}

// Releases the controls in reverse order of declaration, with the graph last, before the base
// destructor runs.
GraphicPhaseShifterEditorView::~GraphicPhaseShifterEditorView() {
    resetButton_.reset();
    range360_.reset();
    range180_.reset();
    channel_.reset();
    fftSize_.reset();
    splineCurves_.reset();
    logarithmic_.reset();
    linear_.reset();
    graph_.reset();
}

boost::intrusive_ptr<kvoui::ui::UI_Node>
GraphicPhaseShifterEditorView::CreateCustomNode(const UTF16String& name) const {
    boost::intrusive_ptr<kvoui::ui::UI_Node> node =
        AudioComponentEditorXMLView::CreateCustomNode(name);
    // The base class gets the first say; only a name it makes no node for is compared with the
    // graph's.
    if (node) {
        return node;
    }
    if (name == module::kGraphicPhaseShifterGraphNodeName) {
        return boost::intrusive_ptr<kvoui::ui::UI_Node>(
            new GraphicPhaseShifterGraph(GetAudioComponent()));
    }
    // A null result tells the caller that this view has no node of that name either.
    return {};
}

UTF16String GraphicPhaseShifterEditorView::GetChannelName(std::size_t index) const {
    const auto filter = GetAudioComponent();
    const auto& buses = filter->GetInputBuses();
    if (buses.empty()) {
        return {};
    }
    const auto& layout = buses.front().GetLayout();
    if (index >= layout.size()) {
        return {};
    }
    const int label = layout[index].GetLabel();
    // Label 0 means the channel has no label, so index 0 is shown as "1".
    if (label != 0) {
        return kvomediatypes::AudioChannelLabelDescription(label, false);
    }
    return IntToUTF16String(static_cast<std::int32_t>(index + 1));
}

void GraphicPhaseShifterEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();

    GetControl("GraphicPhaseShifterGraph", graph_);
    GetControl("Linear", linear_);
    GetControl("Logarithmic", logarithmic_);
    GetControl("SplineCurves", splineCurves_);
    GetControl("FFTSize", fftSize_);
    GetControl("Channel", channel_);
    GetControl("ResetButton", resetButton_);
    GetControl("Range180", range180_);
    GetControl("Range360", range360_);

    // The items go in before UpdateFFTSizePopup runs below, so that the stored size can be matched
    // against them.
    FFTSizes().FillItems(*fftSize_);

    channel_->DeleteAllItems();
    // A filter without an input bus has no channels to choose from.
    const auto filter = GetAudioComponent();
    // Only the first input bus counts, the same one GetChannelName reads.
    const std::size_t channels =
        filter->GetInputBuses().empty() ? 0 : filter->GetInputBuses().front().GetLayout().size();
    if (channels > 1) {
        const auto* localizer = kvocore::config::Localizer::Get();
        // Item 0 stands for all channels together, which moves input channel i to item i + 1: in a
        // stereo layout the second channel is item 2. The stored parameter relies on this order.
        channel_->AddItem(channels == 2
                              ? localizer->Localize("$$$/GraphicPhaseShifter/BothChannels=Both")
                              : localizer->Localize("$$$/GraphicPhaseShifter/AllChannels=All"));
        for (std::size_t i = 0; i < channels; ++i) {
            channel_->AddItem(GetChannelName(i));
        }
    } else {
        channel_->SetDisabled(true);
    }

    // The controls take their initial values before any change handler is attached below, so this
    // first fill cannot come back as a user edit and write to the filter.
    UpdateScaleButtons();
    splineCurves_->SetChecked(IsOn(filter->GetParameterValue(kSplinesParameter)));
    UpdateFFTSizePopup();
    UpdateChannelPopup();
    UpdateRangeButtons();

    // Both scale buttons share one handler; the bound flag says which was pressed, false for
    // linear and true for logarithmic.
    linear_->NotifyWhenChanged(controls::MakeMessageHandler(
        &GraphicPhaseShifterEditorView::OnScaleButtonChanged, this, false));
    logarithmic_->NotifyWhenChanged(controls::MakeMessageHandler(
        &GraphicPhaseShifterEditorView::OnScaleButtonChanged, this, true));
    splineCurves_->NotifyWhenChanged(controls::MakeMessageHandler(
        &GraphicPhaseShifterEditorView::OnSplinesCheckboxChanged, this));
    fftSize_->NotifyWhenChanged(
        controls::MakeMessageHandler(&GraphicPhaseShifterEditorView::OnFFTSizePopupChanged, this));
    channel_->NotifyWhenChanged(
        controls::MakeMessageHandler(&GraphicPhaseShifterEditorView::OnChannelPopupChanged, this));
    resetButton_->NotifyWhenChanged(
        controls::MakeMessageHandler(&GraphicPhaseShifterEditorView::OnResetButtonChanged, this));
    // The range buttons share a handler in the same way, with true standing for 360 degrees.
    range180_->NotifyWhenChanged(controls::MakeMessageHandler(
        &GraphicPhaseShifterEditorView::OnRangeButtonChanged, this, false));
    range360_->NotifyWhenChanged(controls::MakeMessageHandler(
        &GraphicPhaseShifterEditorView::OnRangeButtonChanged, this, true));

    resetButton_->SetImageSupplyFunction(ModuleImageSupplyHandler());

    // Applies the flag copied in the constructor, because SyncParameters acts only when the flag
    // changes and would not set the initial state.
    UpdateAdvancedControlsEnabement();
}

void GraphicPhaseShifterEditorView::SyncParameters() {
    AudioComponentEditorXMLView::SyncParameters();
    const bool suspended = GetAudioComponent()->suspended_ != 0;
    // The popups are touched only when the state flips, not on every poll. The member is updated
    // first because UpdateAdvancedControlsEnabement reads it rather than the filter.
    if (suspended != suspended_) {
        suspended_ = suspended;
        UpdateAdvancedControlsEnabement();
    }
    SyncGraph();
}

// Called from the poll and also straight after a parameter write, so the graph follows a click
// without waiting for the next poll. Before the controls are connected there is no graph and
// nothing happens.
void GraphicPhaseShifterEditorView::SyncGraph() {
    if (graph_) {
        graph_->SyncParameters();
    }
}

void GraphicPhaseShifterEditorView::UpdateAdvancedControlsEnabement() {
    if (!fftSize_ || !channel_) {
        return; // no controls: the archive was not loaded
    }
    // The popups are about to be disabled, so keyboard focus is taken from them first; otherwise
    // it could stay on a control that no longer accepts input.
    if (!suspended_) {
        // The casts give both pointers one common type, which the braced list needs for its
        // element type to be deduced.
        for (kvoui::ui::UI_Node* popup : {static_cast<kvoui::ui::UI_Node*>(fftSize_.get()),
                                          static_cast<kvoui::ui::UI_Node*>(channel_.get())}) {
            if (HasKeyboardFocus(popup)) {
                LoseKeyboardFocus(popup);
            }
        }
    }
    fftSize_->SetDisabled(!suspended_);
    channel_->SetDisabled(!suspended_);
}

void GraphicPhaseShifterEditorView::UpdateScaleButtons() {
    if (!linear_ || !logarithmic_) {
        return;
    }
    // The parameter is on for linear, so the logarithmic button gets the opposite value and
    // exactly one of the two is lit.
    const bool linear = IsOn(GetAudioComponent()->GetParameterValue(kScaleParameter));
    linear_->SetValue(linear ? 1.0 : 0.0);
    logarithmic_->SetValue(linear ? 0.0 : 1.0);
}

void GraphicPhaseShifterEditorView::UpdateSplinesCheckBox() {
    if (splineCurves_) {
        splineCurves_->SetChecked(IsOn(GetAudioComponent()->GetParameterValue(kSplinesParameter)));
    }
}

void GraphicPhaseShifterEditorView::UpdateFFTSizePopup() {
    if (!fftSize_) {
        return;
    }
    FFTSizes().ShowStored(*fftSize_, GetAudioComponent()->GetParameterValue(kFFTSizeParameter));
}

void GraphicPhaseShifterEditorView::UpdateChannelPopup() {
    if (channel_) {
        // Undoes the division made in OnChannelPopupChanged and cuts the result to a whole item
        // index: stored 0 selects item 0, the entry for all channels.
        channel_->SetValue(static_cast<double>(TruncToInt32(
            GetAudioComponent()->GetParameterValue(kChannelParameter) * kChannelDivisor)));
    }
}

void GraphicPhaseShifterEditorView::UpdateRangeButtons() {
    if (!range180_ || !range360_) {
        return;
    }
    // On means 360 degrees. Both buttons are written from the one value so they cannot disagree.
    const bool wide = IsOn(GetAudioComponent()->GetParameterValue(kRangeParameter));
    range180_->SetValue(wide ? 0.0 : 1.0);
    range360_->SetValue(wide ? 1.0 : 0.0);
}

void GraphicPhaseShifterEditorView::OnScaleButtonChanged(kvoui::controls::UI_ControlChangedMessage*,
                                                         bool logarithmic) {
    // Logarithmic is stored as 0 and linear as 1, the reverse of what the argument's name might
    // suggest.
    GetAudioComponent()->SyncParameterValue(kScaleParameter, logarithmic ? 0.0f : 1.0f);
    SyncGraph();
    // Reads the parameter back, so the pair shows what the filter now holds and the other button
    // goes out.
    UpdateScaleButtons();
}

void GraphicPhaseShifterEditorView::OnSplinesCheckboxChanged(
    kvoui::controls::UI_ControlChangedMessage*) {
    // The checkbox already shows its new state, so unlike the radio buttons it needs no update
    // afterwards.
    GetAudioComponent()->SetParameterValue(kSplinesParameter,
                                           splineCurves_->IsChecked() ? 1.0f : 0.0f);
    SyncGraph();
}

void GraphicPhaseShifterEditorView::OnFFTSizePopupChanged(
    kvoui::controls::UI_ControlChangedMessage*) {
    // Only the popup's own items write: a shown size that is not among them writes nothing.
    if (const auto stored = FFTSizes().StoredValueOf(fftSize_->GetValue())) {
        // Item 1, size 1024, is written as (1024 - 32) / 65504, about 0.0151.
        GetAudioComponent()->SetParameterValue(kFFTSizeParameter, *stored);
    }
    SyncGraph();
}

void GraphicPhaseShifterEditorView::OnChannelPopupChanged(
    kvoui::controls::UI_ControlChangedMessage*) {
    // Stores the item index, not the channel number, so the first single channel is 1 / 33. The
    // graph does not read this parameter, hence no sync here.
    GetAudioComponent()->SetParameterValue(
        kChannelParameter, static_cast<float>(channel_->GetValue()) / kChannelDivisor);
}

void GraphicPhaseShifterEditorView::OnResetButtonChanged(
    kvoui::controls::UI_ControlChangedMessage*) {
    if (graph_) {
        // The graph writes the default points to the filter itself; the view only passes the click
        // on.
        graph_->ResetPoints();
    }
}

void GraphicPhaseShifterEditorView::OnRangeButtonChanged(kvoui::controls::UI_ControlChangedMessage*,
                                                         bool range360) {
    GetAudioComponent()->SetParameterValue(kRangeParameter, range360 ? 1.0f : 0.0f);
    // The graph has to see the new range at once, because it changes how many degrees each stored
    // phase stands for.
    SyncGraph();
    UpdateRangeButtons();
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateGraphicPhaseShifterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<GraphicPhaseShifterEditorView>(std::move(filter));
}

} // namespace oxcui::ui
