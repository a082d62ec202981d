#pragma once

#include <vector>

#include "kvomediatypes/AudioChannelDescription.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxc {

/// Gives a new stand-in filter what its component needs beyond the table's parameter count and
/// defaults: parameter information objects with the component's bounds and display units, and
/// bus layouts. Components without a setup keep the filter's default information (stored range
/// 0 to 1, shown as stored) and no buses. Frequencies and durations follow the filter's sample
/// rate as it stands. Called by `CreateStandInFilter`.
void ApplyComponentSetup(StandInFilter& filter);

/// What a person opening a stand-in filter may choose besides its parameters. Zero and false
/// keep what the component's setup gives.
struct StandInFilterState {
    float sampleRate = 0.0f; ///< Hz, finite and above 0; 0 keeps 44100
    int channels = 0;        ///< 1 to `kMaxStandInChannels`; 0 keeps the component's layout
    bool suspended = false;  ///< true suspends the filter (false keeps the component's flag)
};

/// The most channels a stand-in filter's buses hold.
constexpr int kMaxStandInChannels = 32;

/// The layout of `channels` channels (1 to `kMaxStandInChannels`): mono (M); stereo (L R);
/// L R C; quad (L R Ls Rs); 5.0 (L R C Ls Rs); 5.1 (L R C LFE Ls Rs); 6.1 (5.1 and Cs); 7.1
/// (5.1 and Sl Sr); beyond eight, 7.1 and unlabelled channels, which are named by number.
/// Raises `std::invalid_argument` for another count.
std::vector<kvomediatypes::AudioChannelDescription> StandardChannelLayout(int channels);

/// Gives `filter` the standard layout of `channels` channels on one input and one output bus
/// and as its input channel count; the components that keep their channel count in a
/// parameter (amplifier, channel mixer, delay, echo and the reverbs) get it there too. Raises
/// `std::invalid_argument` past the channels such a component takes (8 for the mixer).
void SetChannelLayout(StandInFilter& filter, int channels);

/// Raises `std::invalid_argument` for a sample rate or channel count outside the bounds above.
void CheckFilterState(const StandInFilterState& state);

} // namespace oxc
