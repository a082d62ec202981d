/*
 * Shows one gain slider per channel and a check box that links the channels, and keeps both in
 * step with the parameters of an audio filter. ConnectControls looks up the controls, creates the
 * sliders and sizes the view around them. From then on values travel two ways: parameter observers
 * write stored values into the controls, and control handlers write the user's changes back to the
 * filter. While a slider is being dragged, editing_ shuts off the observer path for gains, so the
 * filter's echo does not disturb the slider.
 */
#include "ui/AmplifyEditorView.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <boost/bind/bind.hpp>

#include "Module/Module.hpp"
#include "Module/StringHelpers.hpp"
#include "Module/CodedViewCreator.hpp"
#include "controls/MessageHandler.hpp"
#include "kvomediatypes/AudioChannelDescription.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace oxcui::ui {

namespace {

/// Parameter indices of the amplify component.
constexpr int kChannelCountParameter = 0;
constexpr int kLinkParameter = 1;
// Gains take one parameter per channel from here on: channel 0 is parameter 2, channel 3 is
// parameter 5.
constexpr int kFirstGainParameter = 2;

/// Layout of the sliders in their container.
constexpr float kSliderLeft = 6.0f;
constexpr float kSliderTop = 6.0f;
// Distance from one slider's top to the next, whatever the slider height: the tops lie at 6, 45,
// 84 and so on.
constexpr float kSliderPitch = 39.0f;
constexpr float kMinSliderHeight = 24.0f;
// Equals twice kSliderLeft, which leaves the same space on both sides of a slider.
constexpr float kHorizontalMargin = 12.0f;

int GainParameter(unsigned long channel) {
    return kFirstGainParameter + static_cast<int>(channel);
}

} // namespace

AmplifyEditorView::AmplifyEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioComponentEditorXMLView("Amplify", std::move(filter)) {
    // Registered before the check box has been looked up; UpdateLinkChannelsCheckBox returns early
    // while the pointer is still null.
    AddParameterObserver(kLinkParameter,
                         boost::bind(&AmplifyEditorView::UpdateLinkChannelsCheckBox, this));
}

// Releases the references in this fixed order, before the base class destructor runs and
// independent of the order in which the members are declared.
AmplifyEditorView::~AmplifyEditorView() {
    container_.reset();
    sliders_.clear();
    linkCheckBox_.reset();
}

const kvoui::pintel::SupplierInterface* AmplifyEditorView::UI_GetDrawSupplier() const {
    return module::GetModuleDrawSupplier();
}

void AmplifyEditorView::ConnectControls() {
    AudioComponentEditorXMLView::ConnectControls();
    GetControl("LinkChannels", linkCheckBox_);
    GetControl("GainControlsContainer", container_);
    CreateSliders();
    // The check box gets its value before the handler below is attached, so this first setting is
    // not taken for a change by the user.
    UpdateLinkChannelsCheckBox();
    linkCheckBox_->NotifyWhenChanged(
        controls::MakeMessageHandler(&AmplifyEditorView::OnLinkChannelsCheckboxChanged, this));
}

// The link state is kept as a float parameter, so anything from 0.5 up counts as on.
bool AmplifyEditorView::IsLinked() const {
    return GetAudioComponent()->GetParameterValue(kLinkParameter) >= 0.5f;
}

// Works in three steps: create and register a slider per channel, load the stored gains, then lay
// the sliders out and resize the view to fit. Without a draw supplier or a filter it creates
// nothing and leaves the size alone.
void AmplifyEditorView::CreateSliders() {
    const kvoui::pintel::SupplierInterface* supplier = UI_GetDrawSupplier();
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioFilter();
    if (supplier == nullptr || !filter) {
        return;
    }
    // The channel count is stored as a fraction of 32, so a value of 0.0625 means two channels.
    const float scaled = filter->GetParameterValue(kChannelCountParameter) * 32.0f;
    // A NaN or negative count makes no slider; a count beyond the parameters the filter has
    // would address gains that do not exist, so it is held to them.
    const long available = std::max(0, filter->GetParameterCount() - kFirstGainParameter);
    // The cap of 1e6 is applied before the cast, because converting a float that is too large for
    // long is undefined behaviour. The cast drops any fraction.
    const long count =
        (scaled >= 1.0f) ? std::min(static_cast<long>(std::min(scaled, 1e6f)), available) : 0;
    for (long i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned long>(i);
        boost::intrusive_ptr<uit::controls::UI_EditNumber> slider(
            new uit::controls::UI_EditNumber(true, true, true, false, 0));
        boost::intrusive_ptr<kvoui::utility::LinearRuler> ruler(new kvoui::utility::LinearRuler());
        ruler->SetVertical(false);
        ruler->SetStepFactor(20.0);
        // Same limits as SetMinMaxValue below; changing just one of them would make the scale
        // disagree with the slider's value.
        ruler->SetValueRange(-96.0, 48.0);
        ruler->SetTextNearTickStart(true);
        ruler->HideTruncatedStrings(true);
        ruler->SetFontSize(9.0f);

        slider->SetDigits(5);
        slider->SetDecimalPlaces(2);
        slider->SetSliderLength(200);
        slider->SetMinMaxValue(-96.0, 48.0, 0.0);
        slider->SetUnitLabel(u"dB");
        slider->SetIncrement(1.0);
        slider->SetSliderStretches(false);
        slider->SetHotTextNumberAlignment(2);
        slider->SetLabel(GetChannelName(c, false, true));
        slider->SetFormatFlags(4);
        slider->SetRuler(ruler, 0, 1, UTF16String());
        slider->UI_Show(true);
        // A node name ("Gain1", "Gain2", ...) lets the host program and tests find the slider
        // in the tree; the archive's named-node map is not involved.
        slider->UI_SetNodeName("Gain" + std::to_string(c + 1));

        container_->ChildPushBack(slider);
        // The channel number is bound by value and serves as index into sliders_, so sliders must
        // be appended in channel order and not be rearranged later.
        AddParameterObserver(GainParameter(c),
                             boost::bind(&AmplifyEditorView::OnAudioFilterGainChanged, this, c));
        slider->NotifyWhenChangedInteractively(controls::MakeMessageHandler(
            &AmplifyEditorView::OnEditNumberChangedInteractively, this, c));
        sliders_.push_back(slider);
    }
    // Uses the same path as later parameter changes. It has to run after the sliders are stored,
    // because the handler ignores a channel that has no entry in sliders_.
    for (unsigned long c = 0; c < sliders_.size(); ++c) {
        OnAudioFilterGainChanged(c);
    }
    if (sliders_.empty()) {
        return;
    }

    float width = 0.0f;
    float height = 0.0f;
    // Sliders can want different sizes, for example through their labels, so the largest width and
    // height are used for all of them.
    for (const auto& slider : sliders_) {
        kvoui::pintel::RectF label, sliderRect, rulerRect, hotText, unit, whole;
        const kvoui::pintel::RectF desired =
            slider->GetDesiredLayout(label, sliderRect, rulerRect, hotText, unit, whole);
        width = std::max(width, desired.width);
        height = std::max(height, desired.height);
    }
    width = std::ceil(width);
    height = std::max(height, kMinSliderHeight);
    for (unsigned long c = 0; c < sliders_.size(); ++c) {
        sliders_[c]->UI_SetLocalRectF(kvoui::pintel::RectF(
            kSliderLeft, kSliderTop + kSliderPitch * static_cast<float>(c), width, height));
    }

    const kvoui::pintel::RectF box = container_->UI_GetLocalRectF();
    const float end = kSliderTop + kSliderPitch * static_cast<float>(sliders_.size());
    kvoui::pintel::RectF own = UI_GetLocalRectF();
    const kvoui::pintel::RectF before = own;
    // Adds what the container lacks. With sliders 300 wide and a container of 280, the view grows
    // by 300 + 12 - 280 = 32; a container with room to spare makes the view shrink instead.
    own.width = std::ceil(own.width + (width + kHorizontalMargin - box.width));
    own.height = std::ceil(own.height + (end - box.height));
    UI_SetLocalRectF(own);
    // Passes on the difference after rounding up, so the sub-views change by exactly as much as
    // the view itself.
    FollowSizeChange(own.width - before.width, own.height - before.height);
}

void AmplifyEditorView::FollowSizeChange(float dw, float dh) {
    // The archive's frame lays itself out automatically in the host: the outlined box and the
    // container grow with the view and the link check box stays below the sliders. The stand-in
    // sub-views keep their frames, so the same growth is applied to them here.
    auto grow = [dw, dh](kvoui::ui::UI_Node& node) {
        kvoui::pintel::RectF r = node.UI_GetLocalRectF();
        r.width += dw;
        r.height += dh;
        node.UI_SetLocalRectF(r);
    };
    if (kvoui::ui::UI_Node* box = container_->UI_GetParent()) {
        grow(*box);
    }
    grow(*container_);
    // The check box is moved down but keeps its size.
    kvoui::pintel::RectF link = linkCheckBox_->UI_GetLocalRectF();
    link.top += dh;
    linkCheckBox_->UI_SetLocalRectF(link);
}

// Does nothing during a drag: the filter's notifications would otherwise write a converted copy of
// the value back into the slider the user is holding.
void AmplifyEditorView::OnAudioFilterGainChanged(unsigned long channel) {
    if (editing_ || channel >= sliders_.size()) {
        return;
    }
    const float stored = GetAudioComponent()->GetParameterValue(GainParameter(channel));
    sliders_[channel]->SetValue(GainToDisplay(stored));
}

// Handles a whole drag: the message tells whether it starts, continues or ends, and each phase
// writes the new gain to one channel or, when linked, to all.
void AmplifyEditorView::OnEditNumberChangedInteractively(
    kvoui::controls::UI_InteractiveControlChangedMessage* message, unsigned long channel) {
    if (channel >= sliders_.size()) {
        return;
    }
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioComponent();
    const double value = sliders_[channel]->GetValue();
    const auto shown = static_cast<float>(value);
    const bool linked = IsLinked();
    // Linked sliders take the same value and do not keep their offsets. They are set directly here
    // because OnAudioFilterGainChanged is blocked during the drag.
    if (linked) {
        for (unsigned long c = 0; c < sliders_.size(); ++c) {
            if (c != channel) {
                sliders_[c]->SetValue(shown);
            }
        }
    }
    const float stored = GainToStored(value);
    // A half-open range of channels: unlinked, channel 2 gives 2 to 3; linked, it covers every
    // slider.
    const unsigned long first = linked ? 0 : channel;
    const unsigned long last = linked ? sliders_.size() : channel + 1;
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> gestures = GetAudioFilter();
    switch (message->GetChangeMessage()) {
    case 0:
        // Set before the first parameter is written, so that the notifications this causes are
        // already ignored.
        editing_ = true;
        for (unsigned long c = first; c < last; ++c) {
            gestures->BeginParameterEdit(GainParameter(c));
            filter->SetParameterValue(GainParameter(c), stored);
        }
        break;
    case 1:
        for (unsigned long c = first; c < last; ++c) {
            filter->SetParameterValue(GainParameter(c), stored);
        }
        break;
    case 2:
    case 3:
        // The last value is written while editing_ is still set. The flag is cleared before the
        // edits are closed, so a gain notification raised during EndParameterEdit reaches its
        // slider again.
        for (unsigned long c = first; c < last; ++c) {
            filter->SetParameterValue(GainParameter(c), stored);
        }
        editing_ = false;
        for (unsigned long c = first; c < last; ++c) {
            gestures->EndParameterEdit(GainParameter(c));
        }
        break;
    default:
        break;
    }
}

void AmplifyEditorView::UpdateLinkChannelsCheckBox() {
    if (!linkCheckBox_) {
        return; // the archive held no sub-view root, so nothing was looked up
    }
    linkCheckBox_->SetValue(IsLinked() ? 1.0 : 0.0);
}

void AmplifyEditorView::OnLinkChannelsCheckboxChanged(
    kvoui::controls::UI_ControlChangedMessage* /*message*/) {
    // The exact comparison matches the 1.0 that UpdateLinkChannelsCheckBox sets; any other value
    // is stored as off. Gains are not touched here, so linked channels become equal at the next
    // slider change.
    GetAudioComponent()->SetParameterValue(kLinkParameter,
                                           linkCheckBox_->GetValue() == 1.0 ? 1.0f : 0.0f);
}

// Names a channel from the layout of the first bus on the chosen side; further buses are not
// considered. A channel beyond that layout gets an empty name.
UTF16String AmplifyEditorView::GetChannelName(unsigned long channel, bool abbreviated,
                                              bool input) const {
    const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter = GetAudioComponent();
    const auto& buses = input ? filter->GetInputBuses() : filter->GetOutputBuses();
    if (buses.empty()) {
        return UTF16String(); // no bus on this side: no layout to name the channel from
    }
    const auto& layout = buses.front().GetLayout();
    if (channel >= layout.size()) {
        return UTF16String();
    }
    const int label = layout[channel].GetLabel();
    // A channel with label 0 is shown by its number counted from 1, so channel 0 becomes "1".
    if (label == 0) {
        UTF16String number;
        return IntToUTF16String(number, static_cast<std::int32_t>(channel + 1));
    }
    return abbreviated ? kvomediatypes::AudioChannelLabelAbbreviations(label)
                       : kvomediatypes::AudioChannelLabelDescription(label, false);
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateAmplifyEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    return module::CreateCodedEditorView<AmplifyEditorView>(std::move(filter));
}

} // namespace oxcui::ui
