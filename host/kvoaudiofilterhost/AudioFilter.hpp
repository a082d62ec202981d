#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include "kvoaudiofilterhost/AudioFilterBusDescription.hpp"
#include "kvoaudiofilterhost/AudioFilterParameterInfo.hpp"
#include "kvoaudiofilterhost/IAudioFilterHost.hpp"
#include "kvocore/RefCountedObject.hpp"
#include "kvocore/UTF16String.hpp"

namespace kvoaudiofilterhost {

/// The host's effect instance: a component ID, indexed parameters, bus layouts, a parameter
/// dirty count, a suspended flag and change signals. Shared by intrusive pointer. Views address
/// parameters by index only.
class AudioFilter : public kvocore::utility::RefCountedObject {
public:
    using SuspendedStateChangedSignal = boost::signals2::signal<void(bool)>;
    using PresetChangedSignal = boost::signals2::signal<void()>;

    explicit AudioFilter(UTF16String componentID);
    ~AudioFilter() override;

    // The virtual operations, in the order of the host's interface.

    /// The current duration in sample frames.
    virtual double GetCurrentDuration() const = 0;
    /// The number of parameters.
    virtual int GetParameterCount() const = 0;
    /// Stores a user's edit of a parameter.
    virtual void SetParameterValue(int index, float value) = 0;
    /// Stores a value without it counting as a user's edit: the poll reports each change it
    /// sees through this, and views keep display state in parameters with it.
    virtual void SyncParameterValue(int index, float value) = 0;
    /// The current value of a parameter.
    virtual float GetParameterValue(int index) const = 0;
    /// The information object of a parameter; null when the index has none.
    virtual boost::intrusive_ptr<AudioFilterParameterInfo> GetParameterInfo(int index) const = 0;
    /// Fills `data` with `pointCount` values of response curve `curve`; nonzero when delivered.
    virtual int GetResponseCurve(int curve, int pointCount, std::vector<float>* data) = 0;
    /// Opens a user's edit gesture on a parameter (-1: the whole view).
    virtual void BeginParameterEdit(int index) = 0;
    /// Closes it.
    virtual void EndParameterEdit(int index) = 0;

    // Non-virtual members.

    /// The component ID: the factory's key.
    UTF16String GetComponentID() const { return componentID_; }
    int GetNumberOfInputChannels() const noexcept { return numberOfInputChannels_; }
    const std::vector<AudioFilterBusDescription>& GetInputBuses() const noexcept {
        return inputBuses_;
    }
    const std::vector<AudioFilterBusDescription>& GetOutputBuses() const noexcept {
        return outputBuses_;
    }
    /// Fired with the new flag when the filter is suspended or resumed.
    SuspendedStateChangedSignal& GetSuspendedStateChangedSignal() noexcept {
        return suspendedStateChanged_;
    }
    /// Fired when a preset was applied.
    PresetChangedSignal& GetPresetChangedSignal() noexcept { return presetChanged_; }
    /// Moves whenever parameters change in bulk (a preset, undo).
    long GetParameterDirtyCount() const noexcept { return parameterDirtyCount_; }
    /// The filter's host; null when it has none. Not owned.
    IAudioFilterHost* GetAudioFilterHost() const noexcept { return audioFilterHost_; }

    // Host-side configuration (the stand-in host and tests set these).

    void SetNumberOfInputChannels(int count) noexcept { numberOfInputChannels_ = count; }
    void SetInputBuses(std::vector<AudioFilterBusDescription> buses) {
        inputBuses_ = std::move(buses);
    }
    void SetOutputBuses(std::vector<AudioFilterBusDescription> buses) {
        outputBuses_ = std::move(buses);
    }
    void SetParameterDirtyCount(long count) noexcept { parameterDirtyCount_ = count; }
    void IncrementParameterDirtyCount() noexcept { ++parameterDirtyCount_; }
    /// `host` must outlive the filter or be reset to null first.
    void SetAudioFilterHost(IAudioFilterHost* host) noexcept { audioFilterHost_ = host; }
    /// Sets the suspended flag and fires the suspended-state signal when it changed.
    void SetSuspended(bool suspended);

    /// Data members read directly: the sample rate and the suspended flag (nonzero while
    /// suspended).
    float sampleRate_ = 44100.0f;
    unsigned char suspended_ = 0;

protected:
    UTF16String componentID_;

private:
    int numberOfInputChannels_ = 2;
    std::vector<AudioFilterBusDescription> inputBuses_;
    std::vector<AudioFilterBusDescription> outputBuses_;
    long parameterDirtyCount_ = 0;
    IAudioFilterHost* audioFilterHost_ = nullptr;
    SuspendedStateChangedSignal suspendedStateChanged_;
    PresetChangedSignal presetChanged_;
};

} // namespace kvoaudiofilterhost
