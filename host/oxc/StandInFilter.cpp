/*
 * Keeps a filter's parameter values, parameter information and response curves in memory, and logs
 * the calls made on it so that they can be inspected or written out as JSON. Writes, syncs, edit
 * brackets and curve requests are logged every time, while value and information reads are logged
 * only when `recordReads_` is set. The setters that prepare the filter, such as `SetValue` and
 * `SetResponseCurve`, bypass the log, so it holds only what the filter's user did.
 */
#include "oxc/StandInFilter.hpp"

#include <charconv>
#include <cmath>

#include "oxc/GenericParameterInfo.hpp"

namespace oxc {

const char* FilterCallKindName(FilterCall::Kind kind) {
    switch (kind) {
    case FilterCall::Kind::Write:
        return "write";
    case FilterCall::Kind::Sync:
        return "sync";
    case FilterCall::Kind::Begin:
        return "begin";
    case FilterCall::Kind::End:
        return "end";
    case FilterCall::Kind::Read:
        return "read";
    case FilterCall::Kind::Info:
        return "info";
    case FilterCall::Kind::Curve:
        return "curve";
    }
    // Reached only by a value outside the cases above; with no default label, compilers can warn
    // when a new kind is left out.
    return "unknown";
}

// Begin, end and info events carry no value, so their objects have just the event and the index.
// An empty list gives `[]`.
void WriteFilterCallsAsJson(std::ostream& out, const std::vector<FilterCall>& calls) {
    out << '[';
    bool first = true;
    for (const FilterCall& call : calls) {
        out << (first ? "" : ",") << "{\"event\":\"" << FilterCallKindName(call.kind)
            << "\",\"index\":" << call.index;
        first = false;
        const bool hasValue = call.kind == FilterCall::Kind::Write ||
                              call.kind == FilterCall::Kind::Sync ||
                              call.kind == FilterCall::Kind::Read ||
                              call.kind == FilterCall::Kind::Curve;
        if (hasValue) {
            out << ",\"value\":";
            // JSON has no notation for NaN or infinity, so those become null.
            if (std::isfinite(call.value)) {
                // The shortest text that reads back as the same float.
                char buffer[32];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, call.value);
                // `to_chars` adds no terminating zero, so the length comes from its end pointer.
                out.write(buffer, result.ptr - buffer);
            } else {
                out << "null";
            }
        }
        out << '}';
    }
    out << ']';
}

// A negative count is treated as zero. `infos_` gets one entry per value, which lets one index
// check guard both vectors.
StandInFilter::StandInFilter(UTF16String componentID, int parameterCount)
    : AudioFilter(std::move(componentID)),
      values_(static_cast<std::size_t>(parameterCount > 0 ? parameterCount : 0), 0.0f) {
    infos_.reserve(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) {
        infos_.emplace_back(new components::GenericParameterInfo(0.0f, 1.0f));
    }
}

void StandInFilter::Record(FilterCall::Kind kind, int index, float value) const {
    calls_.push_back({kind, index, value});
}

// The call is logged and passed to the hook even when the index is out of range; only the store is
// skipped. The hook runs after the store, so it reads back the new value.
void StandInFilter::SetParameterValue(int index, float value) {
    Record(FilterCall::Kind::Write, index, value);
    if (IsValidIndex(index)) {
        values_[static_cast<std::size_t>(index)] = value;
    }
    if (writeHook_) {
        writeHook_(index, value);
    }
}

// Stores and logs like `SetParameterValue` but does not run the write hook.
void StandInFilter::SyncParameterValue(int index, float value) {
    Record(FilterCall::Kind::Sync, index, value);
    if (IsValidIndex(index)) {
        values_[static_cast<std::size_t>(index)] = value;
    }
}

// An index out of range reads as 0, and the log holds the value returned.
float StandInFilter::GetParameterValue(int index) const {
    const float value = IsValidIndex(index) ? values_[static_cast<std::size_t>(index)] : 0.0f;
    if (recordReads_) {
        Record(FilterCall::Kind::Read, index, value);
    }
    return value;
}

boost::intrusive_ptr<kvoaudiofilterhost::AudioFilterParameterInfo>
StandInFilter::GetParameterInfo(int index) const {
    if (recordReads_) {
        Record(FilterCall::Kind::Info, index, 0.0f);
    }
    return IsValidIndex(index) ? infos_[static_cast<std::size_t>(index)] : nullptr;
}

// Returns 1 when `data` was filled and 0 when there is nothing to give, leaving `data` untouched.
// The request is logged first, with the point count in the value field.
int StandInFilter::GetResponseCurve(int curve, int pointCount, std::vector<float>* data) {
    Record(FilterCall::Kind::Curve, curve, static_cast<float>(pointCount));
    const auto found = curves_.find(curve);
    if (found == curves_.end() || found->second.empty() || data == nullptr || pointCount <= 0) {
        return 0;
    }
    // The stored curve does not follow the parameters: it is resampled once for each point
    // count and kept (views ask for their curve on every update).
    std::vector<float>& resampled = resampled_[curve];
    // Only the length is compared, so one resampling is kept per curve, and a change to the source
    // must drop it.
    if (resampled.size() != static_cast<std::size_t>(pointCount)) {
        const std::vector<float>& source = found->second;
        resampled.resize(static_cast<std::size_t>(pointCount));
        // With the source {-100, 0} and five points, point 1 falls at 0.25 and gives -75. A single
        // point takes the first source value, which also avoids dividing by zero.
        for (int i = 0; i < pointCount; ++i) {
            // Linear resampling of the stored curve onto the points asked for.
            const double at = pointCount == 1 ? 0.0
                                              : static_cast<double>(i) * (source.size() - 1) /
                                                    (pointCount - 1);
            const auto lo = static_cast<std::size_t>(at);
            // The last point falls on the final source entry, where `lo + 1` would be past the
            // end.
            const std::size_t hi = lo + 1 < source.size() ? lo + 1 : lo;
            const double t = at - static_cast<double>(lo);
            resampled[static_cast<std::size_t>(i)] =
                static_cast<float>(source[lo] * (1.0 - t) + source[hi] * t);
        }
    }
    data->assign(resampled.begin(), resampled.end());
    return 1;
}

void StandInFilter::BeginParameterEdit(int index) { Record(FilterCall::Kind::Begin, index, 0.0f); }

void StandInFilter::EndParameterEdit(int index) { Record(FilterCall::Kind::End, index, 0.0f); }

void StandInFilter::SetValue(int index, float value) {
    if (IsValidIndex(index)) {
        values_[static_cast<std::size_t>(index)] = value;
    }
}

// Surplus values are ignored, and parameters beyond a short list keep what they had. The dirty
// count rises either way.
void StandInFilter::LoadValues(const std::vector<float>& values) {
    for (std::size_t i = 0; i < values.size() && i < values_.size(); ++i) {
        values_[i] = values[i];
    }
    IncrementParameterDirtyCount();
}

void StandInFilter::SetParameterInfo(
    int index, boost::intrusive_ptr<kvoaudiofilterhost::AudioFilterParameterInfo> info) {
    if (IsValidIndex(index)) {
        infos_[static_cast<std::size_t>(index)] = std::move(info);
    }
}

void StandInFilter::SetResponseCurve(int curve, std::vector<float> data) {
    curves_[curve] = std::move(data);
    // Without this, a request for the same point count would still get the old curve.
    resampled_.erase(curve);
}

void StandInFilter::FirePresetChanged() {
    // Raised before the signal so that its handlers already see the new count.
    IncrementParameterDirtyCount();
    GetPresetChangedSignal()();
}

std::vector<FilterCall> StandInFilter::GetCalls(FilterCall::Kind kind) const {
    std::vector<FilterCall> out;
    for (const FilterCall& call : calls_) {
        if (call.kind == kind) {
            out.push_back(call);
        }
    }
    return out;
}

// Returns false and leaves `value` alone when no channel value is stored for the index.
bool StandInMultiChannelFilter::GetChannelParameterValue(int index, float& value) const {
    const auto found = channelValues_.find(index);
    if (found == channelValues_.end()) {
        return false;
    }
    value = found->second;
    return true;
}

} // namespace oxc
