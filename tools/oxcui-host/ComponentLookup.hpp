#pragma once

#include <string>

#include "Module/RegistrationTable.hpp"
#include "oxc/ComponentTable.hpp"

namespace oxcuihost {

/// A component as the host program addresses it: the stand-in host's description and, when the
/// library registers a view for it, its registration row.
struct ResolvedComponent {
    const oxc::ComponentDescription* component = nullptr;
    const oxcui::module::RegistrationInfo* registration = nullptr; ///< null: no view registered
};

/// Finds a component by its short name (e.g. "StereoExpander") or its ID value. On failure
/// returns false and sets `error` to one line naming the argument.
bool ResolveComponent(const std::string& nameOrID, ResolvedComponent& out, std::string& error);

/// The registration row of a component ID; null when the library registers none.
const oxcui::module::RegistrationInfo* FindRegistration(const UTF16String& componentID);

} // namespace oxcuihost
