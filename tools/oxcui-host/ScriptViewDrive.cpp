// Drive targets of script-driven views: `drive --set NAME=VALUE` takes, besides node names, the
// identifier of a layout widget ("CurveEditor") and the name of a settable sheet cell ("in3",
// "gain"). A widget gets VALUE as user input; a cell is written the way a control writes it
// (through the layout binding, so the sheet updates and the "out" cells reach the filter), with
// VALUE read as an expression of the panel scripts: 0.5, true, @name, "text", [1, 2], {k: 1}.
#include <exception>
#include <string>

#include "ViewSession.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "script/name_t.hpp"
#include "script/string_t.hpp"

namespace oxcuihost {

namespace {

DriveAction ResolveScriptViewTarget(oxcui::controls::AudioComponentEditorViewBase& view,
                                    const std::string& name) {
    auto* scriptView = dynamic_cast<oxcui::controls::BraskFlenAudioComponentEditorView*>(&view);
    if (scriptView == nullptr || scriptView->GetViewHolder() == nullptr || name.empty()) {
        return {};
    }
    kvobraskflen::UI_FlenViewHolder* holder = scriptView->GetViewHolder();

    boost::intrusive_ptr<kvoui::controls::UI_ControlView> control(
        dynamic_cast<kvoui::controls::UI_ControlView*>(
            holder->GetControl(kvocore::utility::UTF8to16(name)).get()));
    if (control) {
        return [control](const std::string& value, std::string& why) {
            return control->UI_UserInput(value, why);
        };
    }

    const velmor::name_t cell(name.c_str());
    if (!holder->HasCell(cell)) {
        return {};
    }
    // The holder lives as long as the view, which outlives the drive steps.
    return [holder, cell, name](const std::string& value, std::string& why) {
        if (!holder->IsSettable(cell)) {
            why = "the cell \"" + name + "\" is computed by the sheet and cannot be set";
            return false;
        }
        velmor::any_regular_t parsed;
        try {
            parsed = kvobraskflen::evaluate_serialization(velmor::string_t(value));
        } catch (const std::exception& error) {
            why = "\"" + value + "\" is not a value (" + error.what() + ")";
            return false;
        }
        try {
            holder->SetCell(cell, parsed);
        } catch (const std::exception& error) {
            why = error.what();
            return false;
        }
        return true;
    };
}

const DriveResolverRegistration kScriptViewTargets(&ResolveScriptViewTarget);

} // namespace

} // namespace oxcuihost
