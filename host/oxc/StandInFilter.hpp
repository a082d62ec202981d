#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "oxc/MultiChannelComponentBase.hpp"

namespace oxc {

/// One recorded call on a stand-in filter.
struct FilterCall {
    enum class Kind {
        Write, ///< SetParameterValue
        Sync,  ///< SyncParameterValue
        Begin, ///< BeginParameterEdit
        End,   ///< EndParameterEdit
        Read,  ///< GetParameterValue (recorded only while read recording is on)
        Info,  ///< GetParameterInfo (recorded only while read recording is on)
        Curve, ///< GetResponseCurve (index is the curve, value the point count)
    };
    Kind kind;
    int index;
    float value;

    bool operator==(const FilterCall&) const = default;
};

/// The event name of a call kind ("write", "sync", "begin", "end", "read", "info", "curve").
const char* FilterCallKindName(FilterCall::Kind kind);

/// Writes the calls as a JSON array of {"event", "index", "value"} objects ("value" only for
/// write, sync, read and curve); NaN and infinities are written as null.
void WriteFilterCallsAsJson(std::ostream& out, const std::vector<FilterCall>& calls);

/// A configurable effect instance for tests and the host program: a component ID, parameter
/// values with information objects (bounds), response curves, buses, the suspended flag, the
/// dirty count and the signals, recording every call made on it. An index outside the
/// parameters reads 0, has no information and is not stored.
class StandInFilter : public kvoaudiofilterhost::AudioFilter {
public:
    StandInFilter(UTF16String componentID, int parameterCount);

    double GetCurrentDuration() const override { return currentDuration_; }
    int GetParameterCount() const override { return static_cast<int>(values_.size()); }
    void SetParameterValue(int index, float value) override;
    void SyncParameterValue(int index, float value) override;
    float GetParameterValue(int index) const override;
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilterParameterInfo>
    GetParameterInfo(int index) const override;
    int GetResponseCurve(int curve, int pointCount, std::vector<float>* data) override;
    void BeginParameterEdit(int index) override;
    void EndParameterEdit(int index) override;

    // Configuration, not recorded.

    /// Sets a value as if it changed elsewhere (automation, a preset); not recorded.
    void SetValue(int index, float value);
    /// Sets every value from `values` (missing ones stay) and moves the dirty count.
    void LoadValues(const std::vector<float>& values);
    /// Every value, in index order.
    const std::vector<float>& GetValues() const noexcept { return values_; }
    /// Replaces the information object of a parameter (null: none).
    void SetParameterInfo(int index,
                          boost::intrusive_ptr<kvoaudiofilterhost::AudioFilterParameterInfo> info);
    /// Stores a response curve; `GetResponseCurve` resamples it to the point count asked for.
    void SetResponseCurve(int curve, std::vector<float> data);
    void SetCurrentDuration(double frames) noexcept { currentDuration_ = frames; }
    /// Called after each SetParameterValue has stored its value (tests observe re-entrancy).
    void SetWriteHook(std::function<void(int, float)> hook) { writeHook_ = std::move(hook); }
    /// Fires the preset-changed signal after moving the dirty count.
    void FirePresetChanged();

    // The recording.

    const std::vector<FilterCall>& GetCalls() const noexcept { return calls_; }
    /// The recorded calls of one kind, in order.
    std::vector<FilterCall> GetCalls(FilterCall::Kind kind) const;
    void ClearCalls() { calls_.clear(); }
    /// Whether reads (GetParameterValue, GetParameterInfo) are recorded; off by default, since
    /// the poll reads every observed parameter 100 times a second.
    void SetRecordReads(bool record) noexcept { recordReads_ = record; }

private:
    bool IsValidIndex(int index) const noexcept {
        return index >= 0 && static_cast<std::size_t>(index) < values_.size();
    }
    void Record(FilterCall::Kind kind, int index, float value) const;

    std::vector<float> values_;
    std::vector<boost::intrusive_ptr<kvoaudiofilterhost::AudioFilterParameterInfo>> infos_;
    std::map<int, std::vector<float>> curves_;
    std::map<int, std::vector<float>> resampled_; ///< each curve at the point count asked last
    double currentDuration_ = 0.0;
    std::function<void(int, float)> writeHook_;
    mutable std::vector<FilterCall> calls_;
    bool recordReads_ = false;
};

/// A stand-in filter that also supplies per-channel values for chosen indices.
class StandInMultiChannelFilter : public StandInFilter,
                                  public components::MultiChannelComponentBase {
public:
    using StandInFilter::StandInFilter;

    bool GetChannelParameterValue(int index, float& value) const override;

    /// From now on `index` reports `value` as its channel value.
    void SetChannelValue(int index, float value) { channelValues_[index] = value; }
    /// `index` no longer supplies a channel value.
    void ClearChannelValue(int index) { channelValues_.erase(index); }

private:
    std::map<int, float> channelValues_;
};

} // namespace oxc
