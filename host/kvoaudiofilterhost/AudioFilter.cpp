#include "kvoaudiofilterhost/AudioFilter.hpp"

namespace kvoaudiofilterhost {

namespace {

std::vector<AudioFilterBusDescription> StereoBus() {
    using namespace kvomediatypes;
    return {AudioFilterBusDescription({AudioChannelDescription(kAudioChannelLabel_Left),
                                       AudioChannelDescription(kAudioChannelLabel_Right)})};
}

} // namespace

AudioFilter::AudioFilter(UTF16String componentID)
    : componentID_(std::move(componentID)), inputBuses_(StereoBus()), outputBuses_(StereoBus()) {}

AudioFilter::~AudioFilter() = default;

void AudioFilter::SetSuspended(bool suspended) {
    const unsigned char flag = suspended ? 1 : 0;
    if (flag == suspended_) {
        return;
    }
    suspended_ = flag;
    suspendedStateChanged_(suspended);
}

} // namespace kvoaudiofilterhost
