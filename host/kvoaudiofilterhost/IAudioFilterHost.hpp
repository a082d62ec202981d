#pragma once

namespace kvoaudiofilterhost {

/// The application side of a filter: the session's time format and beat information, which the
/// script-driven views show in timecode widgets.
class IAudioFilterHost {
public:
    virtual ~IAudioFilterHost() = default;

    /// The time display format, the current frame rate and the custom frame rate.
    virtual void GetTimeFormat(int& format, int& currentFrameRate, int& customFrameRate) const = 0;

    /// The session's beat information.
    virtual void GetBeatInfo(int& ticksPerQuarter, double& beatsPerMinute, int& beatsPerBar,
                             int& noteLength, double& beatOffsetMs) const = 0;
};

} // namespace kvoaudiofilterhost
