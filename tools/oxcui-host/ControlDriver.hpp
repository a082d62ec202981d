#pragma once

#include <string>
#include <vector>

#include "ControlIndex.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "oxc/StandInFilter.hpp"
#include "script/any_regular_t.hpp"

namespace kvobraskflen {
class UI_FlenViewHolder;
}
namespace oxcui::controls {
class BraskFlenAudioComponentEditorView;
}

namespace oxcuihost {

/// Acts as the user giving `value` to what `target` names on `view`, through the control's
/// own input path, so that its range, hidden and disabled checks apply:
/// - a control by identifier, label or qualified label (see `ControlIndex`): a popup takes an
///   item's text or "#N"; a check box, toggle or disclosure 0, 1 or "click"; a radio button 1
///   or "click"; a number field a number in the units it shows; a button "click"; a tab group
///   a tab's text; graphs and curve editors their own commands ("move 0 1000 -6");
/// - on a script-driven view, a sheet cell: through the control bound to it when there is one
///   (a popup's cell takes an item's text or an item's cell value), else as a value of the
///   panel scripts (0.5, true, @name, "text", [1, 2], {k: 1}) into a settable cell.
/// Every number that reaches a control or a cell is finite and within a float's range. Raises
/// `DriveError` with one line for a person when the target names nothing (with close names),
/// names several controls (listing them), or the value does not fit; a hidden control's error
/// says what would show it. Never prints and never ends the process.
void DriveTarget(oxcui::controls::AudioComponentEditorViewBase& view, const std::string& target,
                 const std::string& value);

/// Acts as the user giving `value` to one control of `index`, as `DriveTarget` does.
void DriveControl(const ControlIndex& index, const ControlEntry& entry, const std::string& value);

/// Sets parameter `indexText` of `filter` to `valueText`, as a change made elsewhere (a preset,
/// automation). Raises `DriveError` for an index the filter does not have and for a value that
/// is not a finite number within a float's range.
void SetParameterFromText(oxc::StandInFilter& filter, const std::string& indexText,
                          const std::string& valueText);

/// Raises `DriveError` naming `what` when `value` is, or holds, a number that is not finite or
/// lies outside a float's range.
void CheckFiniteValue(const velmor::any_regular_t& value, const std::string& what);

/// The layout of a script-driven view, or null for another view (or one without a layout).
kvobraskflen::UI_FlenViewHolder*
ScriptViewHolder(oxcui::controls::AudioComponentEditorViewBase& view);

/// A sheet cell of a script-driven view.
struct CellInfo {
    std::string name;
    std::string kind;  ///< constant, input, interface, logic, output or invariant
    std::string sheet; ///< "view" (the panel's sheet script) or "layout" (the layout script's)
    bool settable = false;
    velmor::any_regular_t value; ///< empty when it cannot be computed
};

/// The cells of a script-driven view in script order, the view sheet's first; empty for
/// another view. Raises what reading the panel's sheet script raises.
std::vector<CellInfo> ListCells(oxcui::controls::AudioComponentEditorViewBase& view);

} // namespace oxcuihost
