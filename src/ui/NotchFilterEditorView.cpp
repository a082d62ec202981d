/*
 * Connects the notch filter's panel controls to the filter's parameters in both directions.
 * `ConnectControls` looks up each control, shows the stored value, and registers an observer for
 * changes coming from the filter and a handler for changes coming from the user. The `Update...`
 * methods carry parameter to control and the `On...Changed` methods control to parameter, so each
 * pair must agree on its value mapping. Two flags hold back refreshes: `connecting_` keeps the
 * graph still during setup, and `hotTextEditing_` keeps a hot text from being overwritten while it
 * is being edited.
 */
#include "ui/NotchFilterEditorView.hpp"

#include <sstream>
#include <string>
#include <utility>

#include <boost/bind/bind.hpp>

#include "Module/CodedViewCreator.hpp"
#include "Module/RegistrationTable.hpp"
#include "controls/MessageHandler.hpp"
#include "ui/ViewHelpers.hpp"

namespace oxcui::ui {

namespace {

// The three tables are indexed by section, counted from 0: section 2, whose controls are named
// with the suffix "3", uses parameters 2, 8 and 14.
constexpr int kFrequencyIndices[] = {0, 1, 2, 3, 4, 5};
constexpr int kGainIndices[] = {6, 7, 8, 9, 10, 11};
constexpr int kEnableIndices[] = {12, 13, 14, 15, 16, 17};
constexpr int kFixedGainValueParameter = 18;
constexpr int kNotchWidthParameter = 21;
constexpr int kFixedGainParameter = 22;
constexpr int kUltraQuietParameter = 25;

constexpr float kLowestFrequency = 20.0f;
// The same limit in dB as the graph's vertical axis, so a gain entered as text stays within what a
// point can show.
constexpr double kGainLimit = 96.0;
/// The hot texts' alignment in their frames.
constexpr int kHotTextAlignment = 2;

} // namespace

NotchFilterEditorView::NotchFilterEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("NotchFilter", std::move(filter)) {}

// Releases the references in the reverse of their declaration order, the graph last, before the
// base class is destroyed.
NotchFilterEditorView::~NotchFilterEditorView() {
    fixGainHotText_.reset();
    fixGain_.reset();
    ultraQuiet_.reset();
    notchWidth_.reset();
    for (auto& c : enables_) {
        c.reset();
    }
    for (auto& c : gains_) {
        c.reset();
    }
    for (auto& c : frequencies_) {
        c.reset();
    }
    graph_.reset();
}

// The base class is asked first, so a node it can make takes precedence over the graph. A name
// that neither knows gives an empty pointer.
boost::intrusive_ptr<kvoui::ui::UI_Node>
NotchFilterEditorView::CreateCustomNode(const UTF16String& name) const {
    boost::intrusive_ptr<kvoui::ui::UI_Node> node =
        AudioComponentEditorXMLView::CreateCustomNode(name);
    if (node) {
        return node;
    }
    if (name == module::kNotchFilterGraphNodeName) {
        return boost::intrusive_ptr<kvoui::ui::UI_Node>(new NotchFilterGraph(GetAudioComponent()));
    }
    return {};
}

// The base class connects first. Each control then gets its stored value before its change handler
// is attached. The observers bind a counted reference to their control along with the parameter
// index, so one `Update...` method serves all controls of a kind.
void NotchFilterEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();

    // Sets the flag for the duration of the scope. The destructor clears it even when a lookup or
    // registration below throws, so the graph cannot stay cut off from refreshes.
    struct Connecting {
        bool& flag;
        explicit Connecting(bool& f) : flag(f) { flag = true; }
        ~Connecting() { flag = false; }
    } connecting(connecting_);
    GetControl("Graph", graph_);
    // The frequency range is fixed by the sample rate at connection time.
    const float maxFrequency = GetAudioComponent()->sampleRate_ * 0.5f;

    for (int s = 0; s < kSections; ++s) {
        std::ostringstream number;
        number << s + 1;
        const std::string n = number.str();
        const auto i = static_cast<std::size_t>(s);

        // Control names count from 1 and the arrays from 0: "Frequency1" goes to
        // `frequencies_[0]`.
        GetControl("Frequency" + n, frequencies_[i]);
        const auto frequency = frequencies_[i];
        const int fIndex = kFrequencyIndices[i];
        UpdateHotText(frequency, fIndex);
        frequency->SetAlignment(kHotTextAlignment);
        frequency->SetMinValue(kLowestFrequency);
        frequency->SetMaxValue(maxFrequency);
        frequency->NotifyWhenChangedInteractively(
            controls::MakeMessageHandler(&NotchFilterEditorView::OnHotTextChanged, this, fIndex));
        AddParameterObserver(
            fIndex, boost::bind(&NotchFilterEditorView::UpdateHotText, this, frequency, fIndex));

        GetControl("Gain" + n, gains_[i]);
        const auto gain = gains_[i];
        const int gIndex = kGainIndices[i];
        UpdateHotText(gain, gIndex);
        gain->NotifyWhenChangedInteractively(
            controls::MakeMessageHandler(&NotchFilterEditorView::OnHotTextChanged, this, gIndex));
        gain->SetAlignment(kHotTextAlignment);
        gain->SetMinValue(-kGainLimit);
        gain->SetMaxValue(kGainLimit);
        AddParameterObserver(
            gIndex, boost::bind(&NotchFilterEditorView::UpdateHotText, this, gain, gIndex));

        GetControl("Enable" + n, enables_[i]);
        const auto enable = enables_[i];
        const int eIndex = kEnableIndices[i];
        // This also runs `UpdateSectionControlsEnablement` over all six sections while the later
        // columns are not looked up yet, which is why that method tests each pointer.
        UpdateTextButton(enable, eIndex);
        enable->NotifyWhenChanged(controls::MakeMessageHandler(
            &NotchFilterEditorView::OnTextButtonChanged, this, eIndex));
        AddParameterObserver(
            eIndex, boost::bind(&NotchFilterEditorView::UpdateTextButton, this, enable, eIndex));
    }

    GetControl("NotchWidth", notchWidth_);
    UpdateNotchWidthPopup();
    AddParameterObserver(kNotchWidthParameter,
                         boost::bind(&NotchFilterEditorView::UpdateNotchWidthPopup, this));
    notchWidth_->NotifyWhenChanged(
        controls::MakeMessageHandler(&NotchFilterEditorView::OnNotchWidthPopupChanged, this));
    notchWidth_->SetItemCheckStyle(true);

    GetControl("UltraQuiet", ultraQuiet_);
    UpdateCheckbox(ultraQuiet_, kUltraQuietParameter);
    AddParameterObserver(kUltraQuietParameter,
                         boost::bind(&NotchFilterEditorView::UpdateCheckbox, this, ultraQuiet_,
                                     kUltraQuietParameter));
    ultraQuiet_->NotifyWhenChanged(controls::MakeMessageHandler(
        &NotchFilterEditorView::OnCheckboxChanged, this, kUltraQuietParameter));

    GetControl("FixGainCheckbox", fixGain_);
    UpdateCheckbox(fixGain_, kFixedGainParameter);
    AddParameterObserver(kFixedGainParameter, boost::bind(&NotchFilterEditorView::UpdateCheckbox,
                                                          this, fixGain_, kFixedGainParameter));
    fixGain_->NotifyWhenChanged(controls::MakeMessageHandler(
        &NotchFilterEditorView::OnCheckboxChanged, this, kFixedGainParameter));

    // Its range stays the archive's.
    GetControl("FixGainHotText", fixGainHotText_);
    UpdateHotText(fixGainHotText_, kFixedGainValueParameter);
    AddParameterObserver(kFixedGainValueParameter,
                         boost::bind(&NotchFilterEditorView::UpdateHotText, this, fixGainHotText_,
                                     kFixedGainValueParameter));
    fixGainHotText_->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &NotchFilterEditorView::OnHotTextChanged, this, kFixedGainValueParameter));

    // Needed although the updates above already ran it: the last of those runs came from the
    // "FixGainCheckbox" update, when `fixGainHotText_` was still empty, so its disabled state has
    // not been set yet.
    UpdateSectionControlsEnablement();
    // Cleared by hand because the guard's destructor runs only at the end of the function; with
    // the flag still set, `RefreshGraph` would do nothing.
    connecting_ = false;
    RefreshGraph();
}

bool NotchFilterEditorView::IsOn(int index) const {
    return GetAudioComponent()->GetParameterValue(index) >= 0.5f;
}

void NotchFilterEditorView::RefreshGraph() {
    if (graph_ && !connecting_) {
        graph_->UpdateGraph();
    }
}

// During an edit the text is left alone so that the user's entry is not replaced, but the graph
// still follows the new value. A parameter without an information object leaves the text as it
// was.
void NotchFilterEditorView::UpdateHotText(
    boost::intrusive_ptr<kvoui::controls::UI_HotTextNumber> control, int index) {
    if (!hotTextEditing_ && control) {
        const auto filter = GetAudioComponent();
        if (const auto info = filter->GetParameterInfo(index)) {
            control->SetValue(
                static_cast<double>(info->StoredToDisplay(filter->GetParameterValue(index))));
        }
    }
    RefreshGraph();
}

// The button shows exactly 1.0 or 0.0, the values `OnTextButtonChanged` tells apart. The
// enablement follows because this switch decides whether the section's frequency and gain can be
// edited.
void NotchFilterEditorView::UpdateTextButton(
    boost::intrusive_ptr<kvoui::controls::UI_TextButton> control, int index) {
    if (control) {
        control->SetValue(IsOn(index) ? 1.0 : 0.0);
    }
    RefreshGraph();
    UpdateSectionControlsEnablement();
}

// Serves both "Ultra Quiet" and the fixed-gain switch; the enablement depends only on the latter,
// and for the former the call changes nothing.
void NotchFilterEditorView::UpdateCheckbox(
    boost::intrusive_ptr<kvoui::controls::UI_Checkbox> control, int index) {
    if (control) {
        control->SetValue(IsOn(index) ? 1.0 : 0.0);
    }
    RefreshGraph();
    UpdateSectionControlsEnablement();
}

void NotchFilterEditorView::UpdateNotchWidthPopup() {
    // The stored value is doubled to give the item's scale: 0.5 becomes 1.0, which lies between
    // the two thresholds and selects item 1. The thresholds lie below the whole numbers, so a
    // value slightly under 0.5 or 1 still selects the intended item.
    const float x = 2.0f * GetAudioComponent()->GetParameterValue(kNotchWidthParameter);
    // Below 0.45 narrow, up to 0.9 very narrow, from there (and a NaN) super narrow.
    long long item = 1;
    if (x < 0.9f) {
        item = 0;
    } else if (!(x < 1.8f)) {
        item = 2;
    }
    notchWidth_->SetValue(static_cast<double>(item));
    RefreshGraph();
}

// With fixed gain on, an enabled section keeps its frequency editable while its gain is disabled;
// a section that is off has both disabled. The fixed gain text depends on the fixed-gain switch
// alone, even when no section is on.
void NotchFilterEditorView::UpdateSectionControlsEnablement() {
    const bool fixed = IsOn(kFixedGainParameter);
    for (int s = 0; s < kSections; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const bool enabled = IsOn(kEnableIndices[i]);
        if (frequencies_[i]) {
            frequencies_[i]->SetDisabled(!enabled);
        }
        if (gains_[i]) {
            gains_[i]->SetDisabled(!(enabled && !fixed));
        }
    }
    if (fixGainHotText_) {
        fixGainHotText_->SetDisabled(!fixed);
    }
}

// Converts the displayed value to the stored one and passes it on with the message's change code,
// which marks the stage of the edit. A foreign control or a missing information object ends the
// handler before anything is written.
void NotchFilterEditorView::OnHotTextChanged(
    kvoui::controls::UI_InteractiveControlChangedMessage* message, int index) {
    auto* control = dynamic_cast<kvoui::controls::UI_HotTextNumber*>(message->GetControl());
    const auto filter = GetAudioComponent();
    const auto info = filter->GetParameterInfo(index);
    if (control == nullptr || !info) {
        return;
    }
    const float v = info->DisplayToStored(static_cast<float>(control->GetValue()));
    const auto gestures = GetAudioFilter();
    if (!WriteInteractiveEdit(*filter, *gestures, index, v, message->GetChangeMessage(),
                              hotTextEditing_)) {
        return;
    }
    if (graph_) {
        // Brings the edited section's point into view. The fixed gain's index, 18, matches no
        // section there, so editing it leaves the visible range alone.
        graph_->EnsureSectionVisible(index);
    }
}

void NotchFilterEditorView::OnTextButtonChanged(kvoui::controls::UI_ControlChangedMessage* message,
                                                int index) {
    auto* control = dynamic_cast<kvoui::controls::UI_TextButton*>(message->GetControl());
    if (control == nullptr) {
        return;
    }
    // Only exactly 1.0 counts as on; any other value, a NaN included, stores 0.
    GetAudioComponent()->SetParameterValue(index, control->GetValue() == 1.0 ? 1.0f : 0.0f);
}

void NotchFilterEditorView::OnCheckboxChanged(kvoui::controls::UI_ControlChangedMessage* message,
                                              int index) {
    auto* control = dynamic_cast<kvoui::controls::UI_Checkbox*>(message->GetControl());
    if (control == nullptr) {
        return;
    }
    GetAudioComponent()->SetParameterValue(index, control->GetValue() == 1.0 ? 1.0f : 0.0f);
}

void NotchFilterEditorView::OnNotchWidthPopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    // Compared as a number, so that no value (a NaN included) is converted out of range.
    const double item = notchWidth_->GetValue();
    // The items 0, 1 and 2 are stored as 0, 0.5 and 1, which `UpdateNotchWidthPopup` maps back to
    // the same items. Any other value, such as -1, writes nothing.
    if (item == 0.0 || item == 1.0 || item == 2.0) {
        GetAudioComponent()->SyncParameterValue(kNotchWidthParameter,
                                                static_cast<float>(item) * 0.5f);
    }
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateNotchFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<NotchFilterEditorView>(std::move(filter));
}

} // namespace oxcui::ui
