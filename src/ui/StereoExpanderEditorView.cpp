/*
 * Ties two sliders to two filter parameters in both directions. A user's change is converted from
 * display to stored units and written to the filter, while changes made elsewhere arrive through
 * the observers and are converted back for the slider. Both directions share one flag, raised
 * during the view's own writes, so that such a write does not come back and move the slider. The
 * observers are registered at construction but the sliders are fetched later, during `Init`, so
 * the factory calls `Init` before it hands the view out.
 */
#include "ui/StereoExpanderEditorView.hpp"

#include <boost/bind/bind.hpp>

#include "controls/MessageHandler.hpp"
#include "oxc/GenericParameterInfo.hpp"

namespace oxcui::ui {

namespace {

constexpr int kPanParameter = 0;    // centre-channel pan
constexpr int kExpandParameter = 1; // stereo expansion

// The parameter's conversions; a filter without information for the index shows and stores
// values unchanged instead of failing.
float ToDisplay(const kvoaudiofilterhost::AudioFilterParameterInfo* info, float stored) {
    return info != nullptr ? info->StoredToDisplay(stored) : stored;
}
float ToStored(const kvoaudiofilterhost::AudioFilterParameterInfo* info, float display) {
    return info != nullptr ? info->DisplayToStored(display) : display;
}

} // namespace

StereoExpanderEditorView::StereoExpanderEditorView(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("StereoExpander", std::move(filter)) {
    AddParameterObserver(
        kPanParameter, boost::bind(&StereoExpanderEditorView::UpdateControlFromParameterValueChange,
                                   this, kPanParameter));
    AddParameterObserver(
        kExpandParameter,
        boost::bind(&StereoExpanderEditorView::UpdateControlFromParameterValueChange, this,
                    kExpandParameter));
}

StereoExpanderEditorView::~StereoExpanderEditorView() {
    expandSlider_.reset();
    panSlider_.reset();
}

void StereoExpanderEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();
    GetControl("SE_Slider_Pan", panSlider_);
    InitEditNumber(panSlider_, kPanParameter, false);
    // The step is in display units, because the slider holds display values and conversion happens
    // only when writing.
    panSlider_->SetIncrement(0.1);
    GetControl("SE_Slider_Expand", expandSlider_);
    InitEditNumber(expandSlider_, kExpandParameter, false);
    expandSlider_->SetIncrement(0.1);
}

void StereoExpanderEditorView::InitEditNumber(
    boost::intrusive_ptr<uit::controls::UI_EditNumber> slider, int index, bool invert) {
    slider->SetHotTextScale(0);
    slider->SetHotTextNumberAlignment(0);
    auto filter = GetAudioComponent();
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilterParameterInfo> info =
        filter->GetParameterInfo(index);
    // Only this kind of parameter information is asked for bounds. With null or another kind the
    // slider and its ruler keep the ranges they have, and the steps below still run.
    if (auto* generic = dynamic_cast<oxc::components::GenericParameterInfo*>(info.get())) {
        float lo = generic->GetLoBound();
        float hi = generic->GetHiBound();
        slider->SetMinValue(lo);
        slider->SetMaxValue(hi);
        // A ruler cannot start at exactly 0 (its scale may be logarithmic).
        float rulerLow = lo == 0.0f ? 0.001f : lo;
        if (auto ruler = slider->GetRuler()) {
            if (invert) {
                // Only the ruler gets the substituted low end; the slider's minimum stays at the
                // exact bound. With bounds 0 and 5 the slider spans 0 to 5, and the ruler runs
                // 0.001 to 5, or 5 to 0.001 when inverted.
                ruler->SetValueRange(hi, rulerLow);
            } else {
                ruler->SetValueRange(rulerLow, hi);
            }
        }
    }
    slider->SetValue(static_cast<double>(ToDisplay(info.get(), filter->GetParameterValue(index))));
    slider->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
        &StereoExpanderEditorView::OnEditNumberChangedInteractively, this));
    if (invert) {
        slider->SetInvertSlider(true);
    }
    slider->RecalcLayout();
}

void StereoExpanderEditorView::OnEditNumberChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message) {
    auto* slider = dynamic_cast<uit::controls::UI_EditNumber*>(message->GetControl());
    int kind = message->GetChangeMessage();
    // Any other kind, including 0, leaves the filter untouched.
    if (kind != 1 && kind != 2 && kind != 3) {
        return;
    }
    int index = -1;
    // The null test matters: a failed cast would otherwise compare equal to a slider member that
    // is not set yet.
    if (slider != nullptr && slider == panSlider_.get()) {
        index = kPanParameter;
    } else if (slider != nullptr && slider == expandSlider_.get()) {
        index = kExpandParameter;
    } else {
        return;
    }
    float value = static_cast<float>(slider->GetValue());
    auto info = GetAudioComponent()->GetParameterInfo(index);
    SetParameter(index, ToStored(info.get(), value));
}

void StereoExpanderEditorView::SetParameter(int index, float value) {
    // If the filter calls the observers during this write, they see the flag and return early.
    settingParameter_ = true;
    try {
        GetAudioComponent()->SetParameterValue(index, value);
    } catch (...) {
        // Without this reset a failed write would leave the flag up, and the observers would
        // ignore every later change.
        settingParameter_ = false;
        throw;
    }
    settingParameter_ = false;
}

void StereoExpanderEditorView::UpdateControlFromParameterValueChange(int index) {
    if (settingParameter_) {
        return; // the view's own write
    }
    auto filter = GetAudioComponent();
    auto info = filter->GetParameterInfo(index);
    float display = ToDisplay(info.get(), filter->GetParameterValue(index));
    // Null for an unknown index, and also before the sliders are connected; the value is then
    // dropped.
    uit::controls::UI_EditNumber* slider = index == kPanParameter      ? panSlider_.get()
                                           : index == kExpandParameter ? expandSlider_.get()
                                                                       : nullptr;
    if (slider != nullptr) {
        slider->SetValue(static_cast<double>(display));
    }
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateStereoExpanderEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    auto* view = new StereoExpanderEditorView(std::move(filter));
    try {
        view->Init();
    } catch (...) {
        // Until `Init` succeeds only a raw pointer holds the view. This temporary takes a
        // reference and gives it up on leaving the block, which releases the view before the
        // exception travels on.
        boost::intrusive_ptr<controls::AudioComponentEditorViewBase> discard(view);
        throw;
    }
    return boost::intrusive_ptr<controls::AudioComponentEditorViewBase>(view);
}

} // namespace oxcui::ui
