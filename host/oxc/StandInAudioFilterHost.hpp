#pragma once

#include "kvoaudiofilterhost/IAudioFilterHost.hpp"

namespace oxc {

/// A filter host for tests and the host program, answering with settable time-format and beat
/// data. Its defaults are a common session: 30 fps, 120 beats per minute in 4/4.
class StandInAudioFilterHost : public kvoaudiofilterhost::IAudioFilterHost {
public:
    struct TimeFormat {
        int format = 1;
        int currentFrameRate = 30;
        int customFrameRate = 12;
    };
    struct BeatInfo {
        int ticksPerQuarter = 16;
        double beatsPerMinute = 120.0;
        int beatsPerBar = 4;
        int noteLength = 4;
        double beatOffsetMs = 0.0;
    };

    void GetTimeFormat(int& format, int& currentFrameRate, int& customFrameRate) const override {
        format = timeFormat.format;
        currentFrameRate = timeFormat.currentFrameRate;
        customFrameRate = timeFormat.customFrameRate;
    }
    void GetBeatInfo(int& ticksPerQuarter, double& beatsPerMinute, int& beatsPerBar,
                     int& noteLength, double& beatOffsetMs) const override {
        ticksPerQuarter = beatInfo.ticksPerQuarter;
        beatsPerMinute = beatInfo.beatsPerMinute;
        beatsPerBar = beatInfo.beatsPerBar;
        noteLength = beatInfo.noteLength;
        beatOffsetMs = beatInfo.beatOffsetMs;
    }

    TimeFormat timeFormat;
    BeatInfo beatInfo;
};

} // namespace oxc
