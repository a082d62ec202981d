// oxcui-host cells COMPONENT [--json]: the sheet cells of a script-driven view, one line each:
// name, kind (constant, input, interface, logic, output, invariant), the sheet that holds it
// (the panel's or the layout's), whether `drive --set` can set it, and its current value as a
// value of the panel scripts.
#include <iomanip>
#include <memory>
#include <ostream>

#include <CLI/CLI.hpp>

#include "Command.hpp"
#include "ComponentLookup.hpp"
#include "ControlDriver.hpp"
#include "JsonText.hpp"
#include "ViewSession.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "script/string_t.hpp"

namespace oxcuihost {

namespace {

std::string ValueOf(const velmor::any_regular_t& value) {
    if (value.is_type<velmor::empty_t>())
        return "empty";
    std::string text;
    try {
        text = kvobraskflen::serialize_regular(value).str();
    } catch (const std::exception&) {
        return "?";
    }
    // One line per cell: the runs of white space a dictionary is laid out with become one space.
    std::string line;
    bool space = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            space = true;
            continue;
        }
        if (space && !line.empty())
            line += ' ';
        space = false;
        line += c;
    }
    return line;
}

int RunCells(const ViewOptions& options, bool json, std::ostream& out, std::ostream& err) {
    ResolvedComponent component;
    std::string error;
    if (!ResolveComponent(options.component, component, error)) {
        err << "oxcui-host cells: " << error << '\n';
        return 1;
    }
    kvoui::pintel::RecordingSupplier supplier;
    ViewSession session(component, supplier, options.State());
    ApplySteps(session, options);
    if (!ScriptViewHolder(session.GetView())) {
        err << "oxcui-host cells: " << component.component->shortName
            << " has no script-driven view, so it has no cells\n";
        return 1;
    }
    const std::vector<CellInfo> cells = ListCells(session.GetView());
    if (json) {
        out << "[";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellInfo& c = cells[i];
            out << (i == 0 ? "\n" : ",\n") << "{\"name\":" << JsonString(c.name)
                << ",\"kind\":" << JsonString(c.kind) << ",\"sheet\":" << JsonString(c.sheet)
                << ",\"settable\":" << (c.settable ? "true" : "false")
                << ",\"value\":" << JsonString(ValueOf(c.value)) << "}";
        }
        out << "\n]\n";
        return 0;
    }
    std::size_t width = 4;
    for (const CellInfo& c : cells)
        width = std::max(width, c.name.size());
    out << std::left << std::setw(static_cast<int>(width)) << "cell"
        << "  " << std::setw(9) << "kind"
        << "  " << std::setw(6) << "sheet"
        << "  " << std::setw(8) << "settable"
        << "  value\n";
    for (const CellInfo& c : cells) {
        out << std::left << std::setw(static_cast<int>(width)) << c.name << "  " << std::setw(9)
            << c.kind << "  " << std::setw(6) << c.sheet << "  " << std::setw(8)
            << (c.settable ? "yes" : "no") << "  " << ValueOf(c.value) << '\n';
    }
    return 0;
}

} // namespace

void AddCellsCommand(CLI::App& app, CommandIO& io) {
    auto* command = app.add_subcommand(
        "cells", "a script-driven view's sheet cells: name, kind, sheet, settable, value");
    auto options = std::make_shared<ViewOptions>();
    auto json = std::make_shared<bool>(false);
    AddComponentArgument(*command, *options, "the component whose cells to show");
    command->add_flag("--json", *json, "a JSON array instead of a table");
    AddStateOptions(*command, *options);
    AddStepOptions(*command, *options);
    command->callback(
        [options, json, &io] { io.status = RunCells(*options, *json, io.out, io.err); });
}

} // namespace oxcuihost
