/*
 * Polls an effect's parameters on a timer and runs a view's callbacks when a value has changed.
 * Attaching to or detaching from an event recipient leads through UI_NodeChanged to CheckTimer,
 * which starts or stops the timer; its ticks reach UI_DoTimerNotify, which calls SyncParameters.
 * The timer id, with 0 for none, is the state these steps share.
 */
#include "controls/AudioComponentEditorViewBase.hpp"

#include <cmath>
#include <utility>

#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/MultiChannelComponentBase.hpp"

namespace oxcui::controls {

namespace {
constexpr float kPollInterval = 0.01f; // seconds
}

AudioComponentEditorViewBase::AudioComponentEditorViewBase(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : AudioFilterEditorViewBase(filter), audioComponent_(std::move(filter)) {
    // Cast from the member, because the parameter has already been moved from. The pointer holds
    // no reference of its own and stays valid only while audioComponent_ does; a null filter gives
    // null.
    multiChannel_ = dynamic_cast<oxc::components::MultiChannelComponentBase*>(audioComponent_.get());
}

AudioComponentEditorViewBase::~AudioComponentEditorViewBase() {
    if (timerId_ != 0) {
        UI_RemoveTimer(timerId_, false);
        timerId_ = 0;
    }
    observers_.clear();
    multiChannel_ = nullptr;
    audioComponent_.reset();
}

bool AudioComponentEditorViewBase::CanScrollContent() const { return false; }

bool AudioComponentEditorViewBase::CanResizeContent() const { return false; }

void AudioComponentEditorViewBase::Init() {}

void AudioComponentEditorViewBase::AddParameterObserver(int index,
                                                        boost::function<void()> callback) {
    // This is the plain value even for a multichannel filter, so if the channel value differs, the
    // first poll reports a change.
    const float value = audioComponent_ ? audioComponent_->GetParameterValue(index) : 0.0f;
    observers_.push_back(ParameterObserver{index, value, std::move(callback)});
}

void AudioComponentEditorViewBase::SyncParameters() {
    if (!audioComponent_) {
        return;
    }
    // The size is read again on every step: a callback may add observers.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        ParameterObserver& observer = observers_[i];
        float value = audioComponent_->GetParameterValue(observer.index);
        float channelValue = 0.0f;
        if (multiChannel_ != nullptr &&
            multiChannel_->GetChannelParameterValue(observer.index, channelValue)) {
            value = channelValue;
        }
        // NaN never equals itself, so a NaN value counts as a change on every poll.
        const bool changed =
            std::isnan(value) || std::isnan(observer.lastValue) || value != observer.lastValue;
        if (!changed) {
            continue;
        }
        // Stored before the callback runs, so a nested poll does not report the same change again.
        // It is stored with notification off too: that change is not announced later.
        observer.lastValue = value;
        audioComponent_->SyncParameterValue(observer.index, value);
        if (allowNotification_) {
            observer.callback(); // an empty callback raises boost::bad_function_call
        }
    }
}

void AudioComponentEditorViewBase::CheckTimer() {
    const bool attached = UI_GetParentEventRecipientNode() != nullptr;
    if (attached && timerId_ == 0) {
        timerId_ = kvoui::ui::UI_NodeManager::Get(false)->GetUniqueTimerID();
        UI_InstallTimer(kPollInterval, timerId_);
        return;
    }
    if (timerId_ != 0) {
        // Without an event recipient the timer is removed all the same: only forgetting its id
        // would leave it running with nobody able to stop it.
        UI_RemoveTimer(timerId_, attached);
        timerId_ = 0;
    }
}

void AudioComponentEditorViewBase::UI_NodeChanged(kvoui::ui::UI_Node::NodeChange change) {
    if (change == kvoui::ui::UI_Node::kNodeChange_AttachedToEventRecipient ||
        change == kvoui::ui::UI_Node::kNodeChange_DetachingFromEventRecipient) {
        CheckTimer();
    }
    AudioFilterEditorViewBase::UI_NodeChanged(change);
}

bool AudioComponentEditorViewBase::UI_DoTimerNotify(long id) {
    if (id == timerId_ && timerId_ != 0) {
        SyncParameters();
    }
    return true;
}

} // namespace oxcui::controls
