/*
 * Turns a name or ID into a component description and, by a linear scan of the registration table,
 * the row of its view.
 */
#include "ComponentLookup.hpp"

namespace oxcuihost {

const oxcui::module::RegistrationInfo* FindRegistration(const UTF16String& componentID) {
    for (const auto& row : oxcui::module::GetRegistrationTable()) {
        if (*row.componentID == componentID) {
            return &row;
        }
    }
    return nullptr;
}

bool ResolveComponent(const std::string& nameOrID, ResolvedComponent& out, std::string& error) {
    const oxc::ComponentDescription* component = oxc::FindComponent(nameOrID);
    if (component == nullptr) {
        error = "unknown component '" + nameOrID +
                "' (give a short name such as StereoExpander, or an ID; see 'oxcui-host list')";
        return false;
    }
    out.component = component;
    // A null row is no failure: a component without a view still resolves and returns true.
    out.registration = FindRegistration(component->id);
    return true;
}

} // namespace oxcuihost
