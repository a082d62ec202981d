#pragma once

#include <deque>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoaudiofilterhost/AudioFilterEditorViewBase.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace oxc::components {
class MultiChannelComponentBase;
}

namespace oxcui::controls {

/// One watched parameter of a view: its index, the last value the poll saw and what to run when
/// the value changes.
struct ParameterObserver {
    int index;
    float lastValue;
    boost::function<void()> callback;
};

/// The base of every editor view of the library. It holds the effect instance for the life of
/// the view and keeps the view's controls in step with parameter values changed elsewhere
/// (automation, presets, undo): views register parameter observers, and while the view is
/// attached to an event recipient a 0.01 s node timer polls them.
class OXCUI_EXPORT AudioComponentEditorViewBase
    : public kvoaudiofilterhostui::AudioFilterEditorViewBase {
public:
    /// Keeps a reference to `filter`; no observers, no timer, observer notification allowed.
    explicit AudioComponentEditorViewBase(
        boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    /// Removes the poll timer if one is installed, drops the observers, releases the filter.
    ~AudioComponentEditorViewBase() override;

    /// Scrolling and resizing of the content: not supported by this base.
    virtual bool CanScrollContent() const;
    virtual bool CanResizeContent() const;
    /// Called once by the view's creator after construction; does nothing here.
    virtual void Init();

protected:
    /// The poll: for each observer in order, reads the value (a multichannel filter's own value
    /// for the index takes precedence), and on a change stores it, reports it to the filter with
    /// `SyncParameterValue` and, while notification is allowed, runs the callback. Observers that
    /// a callback adds are polled in the same pass.
    virtual void SyncParameters();

    /// Watches parameter `index`, starting from its current plain value.
    void AddParameterObserver(int index, boost::function<void()> callback);
    void SetAllowObserverNotificationDuringSyncParameters(bool allow) { allowNotification_ = allow; }
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> GetAudioComponent() const {
        return audioComponent_;
    }
    /// Installs the poll timer when the view is attached and has none; otherwise removes it.
    void CheckTimer();

    void UI_NodeChanged(kvoui::ui::UI_Node::NodeChange change) override;
    /// Polls when `id` is the view's timer; claims every id.
    bool UI_DoTimerNotify(long id) override;

    /// The poll timer's id, 0 when none is installed.
    long GetTimerID() const { return timerId_; }
    std::size_t GetParameterObserverCount() const { return observers_.size(); }

private:
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> audioComponent_;
    long timerId_ = 0;
    // A deque, so that an observer added by a running callback never moves the record (and the
    // callback) that is running.
    std::deque<ParameterObserver> observers_;
    bool allowNotification_ = true;
    oxc::components::MultiChannelComponentBase* multiChannel_ = nullptr; // the filter, cast once
};

} // namespace oxcui::controls
