#pragma once

#include "oxc/StandInFilter.hpp"

namespace oxc {

/// Gives a new stand-in filter what its component needs beyond the table's parameter count and
/// defaults: parameter information objects with the component's bounds and display units, and
/// bus layouts. Components without a setup keep the filter's default information (stored range
/// 0 to 1, shown as stored) and no buses. Called by `CreateStandInFilter`.
void ApplyComponentSetup(StandInFilter& filter);

} // namespace oxc
