#pragma once

#include <vector>

#include "kvomediatypes/AudioChannelDescription.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxc {

/// Gives a new stand-in filter what its component needs beyond the table's parameter count and
/// defaults: parameter information objects with the component's bounds and display units, and
/// bus layouts. Components without a setup keep the filter's default information (stored range
/// 0 to 1, shown as stored) and no buses. Called by `CreateStandInFilter`.
void ApplyComponentSetup(StandInFilter& filter);

/// Gives the filter the channel layout `channels` on its input and output bus (as its number
/// of input channels too) and, for the components that keep their channel count in a
/// parameter (amplify, channel mixer, delay, echo, full and studio reverb), that parameter.
void SetChannelLayout(StandInFilter& filter,
                      const std::vector<kvomediatypes::AudioChannelLabel>& channels);

} // namespace oxc
