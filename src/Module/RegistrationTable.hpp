#pragma once

#include <vector>

#include "Module/Export.hpp"
#include "kvocore/UTF16String.hpp"

namespace oxcui::module {

/// The kind of editor view a registration creates.
enum class ViewKind {
    Coded,        ///< a hand-built view over an XML node archive
    ScriptDriven, ///< the generic view of a sheet script and a layout script
    Dynamics,     ///< the script-driven Dynamics view with its coded curve-editor buttons
};

/// "coded", "script-driven" or "dynamics".
OXCUI_EXPORT const char* ViewKindName(ViewKind kind);

/// One row of the library's registration table, as made at load.
struct RegistrationInfo {
    const UTF16String* componentID; ///< the host's constant
    ViewKind kind;
    const char* resourceName; ///< the view's XML archive or the scripts' base name
    const char* viewClass;    ///< the qualified class of the view it creates
};

/// The rows registered at load, in the table's order.
OXCUI_EXPORT const std::vector<RegistrationInfo>& GetRegistrationTable();

/// Node names of the custom nodes that four coded views create in their control trees.
extern const UTF16String kGraphicPhaseShifterGraphNodeName;
extern const UTF16String kDopplerShifterGraphNodeName;
extern const UTF16String kNotchFilterGraphNodeName;
extern const UTF16String kFFTFilterGraphNodeName;

} // namespace oxcui::module
