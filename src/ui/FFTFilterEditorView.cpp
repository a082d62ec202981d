/*
 * Keeps the controls of the FFT filter's editor and the filter's parameters in step, in both
 * directions. Parameter observers call the Update methods, which show a stored value in its
 * control, while the control handlers write the user's choice back and refresh the graph.
 * ConnectControls fetches the controls, fills and sets them, and only then attaches the handlers.
 * SyncParameters also follows the filter's suspended flag, which decides whether the two advanced
 * popups accept input. The advanced section is separate from the parameters: opening or closing it
 * only resizes the view.
 */
#include "ui/FFTFilterEditorView.hpp"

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
#include "ui/ViewHelpers.hpp"

namespace oxcui::ui {

namespace {

constexpr int kSplinesParameter = 0;
constexpr int kFFTSizeParameter = 1;
constexpr int kWindowTypeParameter = 2;
constexpr int kScaleParameter = 4;
// A size is stored as its distance from 32 over this divisor: 32 gives 0, 1024 gives 992 / 23968
// or about 0.041, and 32768 gives about 1.366.
constexpr float kFFTSizeDivisor = 23968.0f; // 24000 - 32
constexpr float kWindowTypeStep = 0.125f;
constexpr int kLastWindowType = 7;

/// The FFT-size popup's sizes and how the parameter stores them.
FFTSizePopup FFTSizes() {
    // Filling the popup, showing the stored value and writing a choice all go through this one
    // helper, so they share the same sizes and divisor and cannot drift apart.
    return FFTSizePopup(FFTFilterEditorView::kFFTSizes, kFFTSizeDivisor);
}

} // namespace

FFTFilterEditorView::FFTFilterEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("FFTFilter", std::move(filter)) {
    suspended_ = GetAudioComponent()->suspended_ != 0;
    // The controls do not exist yet when the observers are added, which is why each observed
    // Update method first tests its control for null. The observers hold this view as a plain
    // pointer.
    AddParameterObserver(kScaleParameter, boost::bind(&FFTFilterEditorView::UpdateModePopup, this));
    AddParameterObserver(kSplinesParameter,
                         boost::bind(&FFTFilterEditorView::UpdateSplinesCheckBox, this));
    AddParameterObserver(kFFTSizeParameter,
                         boost::bind(&FFTFilterEditorView::UpdateFFTSizePopup, this));
    AddParameterObserver(kWindowTypeParameter,
                         boost::bind(&FFTFilterEditorView::UpdateWindowTypePopup, this));
}

FFTFilterEditorView::~FFTFilterEditorView() {
    advancedSection_.reset();
    resetButton_.reset();
    windowType_.reset();
    fftSize_.reset();
    advanced_.reset();
    splineCurves_.reset();
    linearLogMode_.reset();
    graph_.reset();
}

boost::intrusive_ptr<kvoui::ui::UI_Node>
FFTFilterEditorView::CreateCustomNode(const UTF16String& name) const {
    boost::intrusive_ptr<kvoui::ui::UI_Node> node =
        AudioComponentEditorXMLView::CreateCustomNode(name);
    // The base class is asked first, so a node it creates wins over the name test below.
    if (node) {
        return node;
    }
    if (name == module::kFFTFilterGraphNodeName) {
        return boost::intrusive_ptr<kvoui::ui::UI_Node>(new FFTFilterGraph(GetAudioComponent()));
    }
    return {};
}

void FFTFilterEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();

    GetControl("FFTFilterGraph", graph_);
    GetControl("LinearLogMode", linearLogMode_);
    GetControl("SplineCurves", splineCurves_);
    GetControl("Advanced", advanced_);
    GetControl("FFTSize", fftSize_);
    GetControl("WindowType", windowType_);
    GetControl("ResetButton", resetButton_);
    GetControl("AdvancedSection", advancedSection_);

    // The sizes have to be in the popup before UpdateFFTSizePopup shows the stored one.
    FFTSizes().FillItems(*fftSize_);

    // The controls take the parameter values before the handlers are attached, so this first setup
    // cannot come back through them as a write to the filter.
    UpdateModePopup();
    UpdateSplinesCheckBox();
    UpdateFFTSizePopup();
    UpdateWindowTypePopup();

    linearLogMode_->NotifyWhenChanged(
        controls::MakeMessageHandler(&FFTFilterEditorView::OnLinearLogPopupChanged, this));
    splineCurves_->NotifyWhenChanged(
        controls::MakeMessageHandler(&FFTFilterEditorView::OnSplinesCheckboxChanged, this));
    fftSize_->NotifyWhenChanged(
        controls::MakeMessageHandler(&FFTFilterEditorView::OnFFTSizePopupChanged, this));
    windowType_->NotifyWhenChanged(
        controls::MakeMessageHandler(&FFTFilterEditorView::OnWindowTypePopupChanged, this));
    resetButton_->NotifyWhenChanged(
        controls::MakeMessageHandler(&FFTFilterEditorView::OnResetButtonChanged, this));
    advanced_->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &FFTFilterEditorView::OnAdvancedButtonChangedInteractively, this));

    resetButton_->SetImageSupplyFunction(ModuleImageSupplyHandler());

    // The view always opens with the advanced section closed.
    advanced_->SetValue(false);
    UpdateAdvancedSection();

    UpdateAdvancedControlsEnabement();
}

void FFTFilterEditorView::SyncParameters() {
    AudioComponentEditorXMLView::SyncParameters();
    const bool suspended = GetAudioComponent()->suspended_ != 0;
    // The copy of the flag limits the work to real changes; otherwise every poll would set the
    // disabled state of both popups again.
    if (suspended != suspended_) {
        suspended_ = suspended;
        UpdateAdvancedControlsEnabement();
    }
    if (graph_) {
        graph_->SyncParameters();
    }
}

void FFTFilterEditorView::UpdateGraph() {
    if (graph_) {
        graph_->UpdateGraph();
    }
}

void FFTFilterEditorView::UpdateAdvancedControlsEnabement() {
    if (fftSize_ && windowType_) {
        fftSize_->SetDisabled(!suspended_);
        windowType_->SetDisabled(!suspended_);
    }
}

void FFTFilterEditorView::UpdateAdvancedSection() {
    if (!advanced_ || !advancedSection_) {
        return;
    }
    const bool open = advanced_->GetDownState();
    // Without this test a repeated call would add or remove the height twice. With a section of 80
    // and a view of 300, opening gives 380 and closing 300 again, while a second call in the same
    // state changes nothing.
    if (advancedSection_->UI_IsShown() == open) {
        return;
    }
    if (open) {
        advancedSection_->UI_Show(true);
    } else {
        advancedSection_->UI_Hide(true);
    }

    const bool layoutsChildren = UI_GetLayoutsChildren();
    const boost::intrusive_ptr<kvoui::ui::UI_SubView> content = GetContentView();
    // Child layout in the content view is off only while the frame changes, then takes the flag
    // read from this view. The size signal comes last, when the new frame is in place.
    if (content) {
        content->UI_SetLayoutsChildren(false);
    }
    const float h = advancedSection_->UI_GetLocalRectF(false).height;
    RectF frame = UI_GetLocalRectF(true);
    frame.height += open ? h : -h;
    UI_SetLocalRectF(frame);
    if (content) {
        content->UI_SetLayoutsChildren(layoutsChildren);
    }
    FireContentSizeChanged();
}

void FFTFilterEditorView::UpdateModePopup() {
    if (linearLogMode_) {
        // The popup's items run opposite to the parameter: 0.2 shows item 1, while 0.5 and above
        // show item 0. OnLinearLogPopupChanged must keep the same inversion, writing 1 for item 0
        // and 0 for the other.
        linearLogMode_->SetValue(
            GetAudioComponent()->GetParameterValue(kScaleParameter) < 0.5f ? 1.0 : 0.0);
    }
}

void FFTFilterEditorView::UpdateSplinesCheckBox() {
    if (splineCurves_) {
        splineCurves_->SetChecked(IsOn(GetAudioComponent()->GetParameterValue(kSplinesParameter)));
    }
}

void FFTFilterEditorView::UpdateFFTSizePopup() {
    if (!fftSize_) {
        return;
    }
    FFTSizes().ShowStored(*fftSize_, GetAudioComponent()->GetParameterValue(kFFTSizeParameter));
}

void FFTFilterEditorView::UpdateWindowTypePopup() {
    if (!windowType_) {
        return;
    }
    // Multiplying by 8 undoes kWindowTypeStep, and since the step is a power of two the round trip
    // is exact: item 3 is stored as 0.375 and comes back as 3. A value between steps goes down,
    // 0.99 to item 7, while 1.0 gives 8, which is past the last item and shows item 0.
    const std::int32_t k =
        TruncToInt32(GetAudioComponent()->GetParameterValue(kWindowTypeParameter) * 8.0f);
    windowType_->SetValue(k >= 1 && k <= kLastWindowType ? static_cast<double>(k) : 0.0);
}

void FFTFilterEditorView::OnLinearLogPopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    GetAudioComponent()->SyncParameterValue(kScaleParameter,
                                            linearLogMode_->GetValue() == 0.0 ? 1.0f : 0.0f);
    UpdateGraph();
}

void FFTFilterEditorView::OnSplinesCheckboxChanged(kvoui::controls::UI_ControlChangedMessage*) {
    GetAudioComponent()->SetParameterValue(kSplinesParameter,
                                           splineCurves_->IsChecked() ? 1.0f : 0.0f);
    UpdateGraph();
}

void FFTFilterEditorView::OnFFTSizePopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    // Only the popup's own items write: a shown size that is not among them writes nothing.
    if (const auto stored = FFTSizes().StoredValueOf(fftSize_->GetValue())) {
        GetAudioComponent()->SetParameterValue(kFFTSizeParameter, *stored);
    }
    UpdateGraph();
}

void FFTFilterEditorView::OnWindowTypePopupChanged(kvoui::controls::UI_ControlChangedMessage*) {
    const double selected = windowType_->GetValue();
    // The range is tested on the double before the conversion, because converting a value that int
    // cannot hold is undefined. Anything outside 1 to 7, NaN included, is written as item 0.
    const int k = selected >= 1.0 && selected <= kLastWindowType ? static_cast<int>(selected) : 0;
    GetAudioComponent()->SetParameterValue(kWindowTypeParameter,
                                           static_cast<float>(k) * kWindowTypeStep);
    UpdateGraph();
}

void FFTFilterEditorView::OnResetButtonChanged(kvoui::controls::UI_ControlChangedMessage*) {
    if (graph_) {
        graph_->ResetPoints();
    }
}

void FFTFilterEditorView::OnAdvancedButtonChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    const int kind = message->GetChangeMessage();
    // Other kinds leave the section as it is. If one click sends both of these, the view is still
    // resized only once, because UpdateAdvancedSection returns when the section already matches
    // the button.
    if (kind == 1 || kind == 3) {
        UpdateAdvancedSection();
    }
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateFFTFilterEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<FFTFilterEditorView>(std::move(filter));
}

} // namespace oxcui::ui
