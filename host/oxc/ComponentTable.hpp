#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "oxc/StandInComponentSetup.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxc {

/// One of the host's built-in components, as the stand-in host knows it: enough to make a
/// stand-in filter with the component's parameter count and defaults.
struct ComponentDescription {
    /// The ID constant's name without the leading "k" and the trailing "ComponentID".
    std::string shortName;
    /// The component ID (the value of the constant).
    UTF16String id;
    /// The number of parameters.
    int parameterCount = 0;
    /// Default values of the first parameters; the rest default to 0.
    std::vector<float> defaults;
};

/// The 28 components, in the order of the editor library's registration table.
const std::vector<ComponentDescription>& GetComponentTable();

/// The component with this short name or this ID value; null when there is none. Both are
/// compared exactly.
const ComponentDescription* FindComponent(std::string_view shortNameOrID);

/// A new stand-in filter of the component with its defaults, in `state`: its sample rate before
/// the component's setup (which derives frequencies from it), then its defaults, its channel
/// layout and its suspended flag. Raises `std::invalid_argument` for a state outside bounds.
boost::intrusive_ptr<StandInFilter> CreateStandInFilter(const ComponentDescription& component,
                                                        const StandInFilterState& state = {});

} // namespace oxc
