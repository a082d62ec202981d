// oxcui-host tree COMPONENT [--json]: the control tree of the component's editor view, one line
// per node, indented by depth: its class, node name, frame (left, top, width x height in its
// parent), and for a control what a person sees and uses to drive it: its kind, the label as
// shown, the target `drive --set` takes when that differs from the label, the bound cells, a
// popup's items or a tab group's tabs, the value, unit and range, and whether it is hidden or
// disabled. With --json, the same as one nested JSON object.
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include <CLI/CLI.hpp>

#include "Command.hpp"
#include "ComponentLookup.hpp"
#include "ControlDriver.hpp"
#include "ControlIndex.hpp"
#include "JsonText.hpp"
#include "ViewSession.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace oxcuihost {

namespace {

namespace kc = kvoui::controls;

// Six significant digits without trailing zeros, for reading: 100.0 gives 100, 12.5 stays 12.5 and
// 33.333332 becomes 33.3333. The JSON output uses JsonNumber instead and does not round.
std::string Coordinate(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// An empty vector gives [], which is still valid JSON.
std::string JsonList(const std::vector<std::string>& texts) {
    std::string list = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        list += (i == 0 ? "" : ", ") + JsonString(texts[i]);
    return list + "]";
}

/// What a control's value means to a person, as JSON pieces.
struct ShownState {
    std::string value;   ///< JSON, empty when the node shows none
    long long item = -1; ///< a popup's item index
    std::string unit;
    bool hasRange = false;
    // Meaningful only while `hasRange` is true.
    double low = 0.0, high = 0.0;
};

// Reads the state by the first case that fits: a tab group, a node that is no control, a popup,
// then other controls. PrintLine and PrintJson both use it, so the two outputs agree on values.
ShownState StateOf(kvoui::ui::UI_Node& node, const ControlEntry* entry) {
    ShownState state;
    if (entry && entry->kind == ControlKind::kTabGroup) {
        // `tab` counts radio buttons alone, because the group may have other children, and `items`
        // is indexed by tab. With a text, an unselected radio button and a selected one as
        // children, the selected one has i = 2 but tab = 1, so items[1] is shown.
        for (std::size_t i = 0, tab = 0; i < node.ChildCount(); ++i) {
            if (const auto* radio = dynamic_cast<const kc::UI_RadioButton*>(node.ChildAt(i))) {
                // If several buttons are on, the last one wins. The bound keeps a button beyond
                // the listed items from reading past the end.
                if (radio->GetValue() != 0.0 && tab < entry->items.size())
                    state.value = JsonString(entry->items[tab]);
                ++tab;
            }
        }
        return state;
    }
    auto* control = dynamic_cast<kc::UI_ControlView*>(&node);
    if (!control)
        return state;
    if (const auto* popup = dynamic_cast<const kc::UI_Popup*>(control)) {
        // The text is reported even if the value below is no valid index.
        state.value = JsonString(kvocore::utility::UTF16to8(popup->GetShownText()));
        const double v = popup->GetValue();
        // With 5 items a value of 2 gives item 2, while -1, 5 and NaN all fail the test and leave
        // the index at -1, which the printers take as none.
        if (v >= 0 && v < static_cast<double>(popup->GetItemCount()))
            state.item = static_cast<long long>(v);
        return state;
    }
    // A control that shows nothing leaves `value` empty, so the printers drop the field instead of
    // writing null.
    const kc::ShownValue shown = control->GetShownValue();
    if (shown.kind != kc::ShownValue::Kind::kNone)
        state.value = JsonShownValue(shown);
    // The unit comes from the two number classes that carry a unit label; other controls leave it
    // empty.
    if (const auto* hot = dynamic_cast<const kc::UI_HotTextNumber*>(control))
        state.unit = kvocore::utility::UTF16to8(hot->GetUnitLabel());
    if (const auto* edit = dynamic_cast<const uit::controls::UI_EditNumber*>(control))
        state.unit = kvocore::utility::UTF16to8(edit->GetUnitLabel());
    // A range needs a minimum below the maximum; equal limits, such as 0 and 0, print no range.
    if (entry && entry->kind == ControlKind::kNumber &&
        control->GetMinValue() < control->GetMaxValue()) {
        state.hasRange = true;
        state.low = control->GetMinValue();
        state.high = control->GetMaxValue();
    }
    return state;
}

// Joins the bindings as parameter:cell pairs with commas and no spaces; parameters a and b bound
// to in3 and in4 give a:in3,b:in4.
std::string CellList(const ControlEntry& entry) {
    std::string list;
    for (const kvobraskflen::WidgetCell& cell : entry.cells)
        list += (list.empty() ? "" : ",") + cell.parameter + ":" + cell.cell.c_str();
    return list;
}

void PrintLine(std::ostream& out, kvoui::ui::UI_Node& node, int depth, const ControlIndex& index) {
    const ControlEntry* entry = index.FindByNode(&node);
    const auto r = node.UI_GetLocalRectF();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << ClassNameOf(node);
    if (!node.UI_GetNodeName().empty())
        out << ' ' << JsonString(node.UI_GetNodeName());
    out << " [" << Coordinate(r.left) << ", " << Coordinate(r.top) << ", " << Coordinate(r.width)
        << " x " << Coordinate(r.height) << ']';
    if (entry) {
        out << ' ' << ControlKindName(entry->kind);
        if (!entry->label.empty())
            out << " label=" << JsonString(entry->label);
        // Left out when it equals the label, to keep the line short; a line with a label and no
        // target can be driven by that label.
        if (!entry->target.empty() && entry->target != entry->label)
            out << " target=" << JsonString(entry->target);
        if (!entry->cells.empty())
            out << " cells=" << CellList(*entry);
        if (!entry->items.empty())
            out << (entry->kind == ControlKind::kTabGroup ? " tabs=" : " items=")
                << JsonList(entry->items);
    } else if (const std::string caption = index.CaptionOf(node); !caption.empty()) {
        // Nodes that have no entry in the index may still have a caption; those with an entry have
        // printed their label above.
        out << " caption=" << JsonString(caption);
    }
    const ShownState state = StateOf(node, entry);
    // The value is JSON already, so it goes out as it is; passing it through JsonString would
    // quote it a second time.
    if (!state.value.empty())
        out << " value=" << state.value;
    if (state.item >= 0)
        out << " item=#" << state.item;
    if (!state.unit.empty())
        out << " unit=" << JsonString(state.unit);
    if (state.hasRange)
        out << " range=[" << JsonNumber(state.low) << ", " << JsonNumber(state.high) << ']';
    if (!node.UI_IsVisible())
        out << " hidden";
    if (!node.UI_IsEnabled())
        out << " disabled";
    out << '\n';
}

// Writes one object with no newline after it; the caller adds the comma or line end. It calls
// itself for the children, and `depth` affects the indentation alone.
void PrintJson(std::ostream& out, kvoui::ui::UI_Node& node, const ControlIndex& index, int depth) {
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    const ControlEntry* entry = index.FindByNode(&node);
    const auto r = node.UI_GetLocalRectF();
    // The class is written unconditionally and first, which lets each later field begin with its
    // own comma whichever optional fields are absent.
    out << "{\"class\":" << JsonString(ClassNameOf(node));
    if (!node.UI_GetNodeName().empty())
        out << ",\"name\":" << JsonString(node.UI_GetNodeName());
    // Not rounded as in the text lines, and a coordinate that is not finite becomes null, since
    // JSON has no form for it.
    out << ",\"frame\":[" << JsonNumber(r.left) << "," << JsonNumber(r.top) << ","
        << JsonNumber(r.width) << "," << JsonNumber(r.height) << "]";
    if (entry) {
        out << ",\"kind\":" << JsonString(ControlKindName(entry->kind));
        if (!entry->label.empty())
            out << ",\"label\":" << JsonString(entry->label);
        if (!entry->identifier.empty())
            out << ",\"identifier\":" << JsonString(entry->identifier);
        // Written even when it is empty or the same as the label, unlike in the text lines, so a
        // program can read it without falling back.
        out << ",\"target\":" << JsonString(entry->target);
        if (!entry->context.empty())
            out << ",\"context\":" << JsonList(entry->context);
        if (!entry->cells.empty()) {
            out << ",\"cells\":[";
            for (std::size_t i = 0; i < entry->cells.size(); ++i)
                out << (i == 0 ? "" : ",")
                    << "{\"parameter\":" << JsonString(entry->cells[i].parameter)
                    << ",\"cell\":" << JsonString(entry->cells[i].cell.c_str()) << "}";
            out << "]";
        }
        if (!entry->items.empty())
            out << (entry->kind == ControlKind::kTabGroup ? ",\"tabs\":" : ",\"items\":")
                << JsonList(entry->items);
    } else if (const std::string caption = index.CaptionOf(node); !caption.empty()) {
        out << ",\"caption\":" << JsonString(caption);
    }
    const ShownState state = StateOf(node, entry);
    if (!state.value.empty())
        out << ",\"value\":" << state.value;
    if (state.item >= 0)
        out << ",\"item\":" << state.item;
    if (!state.unit.empty())
        out << ",\"unit\":" << JsonString(state.unit);
    if (state.hasRange)
        out << ",\"range\":[" << JsonNumber(state.low) << "," << JsonNumber(state.high) << "]";
    // Both flags are written for each node, whereas the text lines name them only when they apply.
    out << ",\"hidden\":" << (node.UI_IsVisible() ? "false" : "true")
        << ",\"disabled\":" << (node.UI_IsEnabled() ? "false" : "true");
    // A node without children has no such key, rather than an empty array.
    if (node.ChildCount() > 0) {
        out << ",\"children\":[\n";
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            out << pad << "  ";
            PrintJson(out, *node.ChildAt(i), index, depth + 1);
            // The comma follows each child but the last, as JSON allows none before the closing
            // bracket.
            out << (i + 1 < node.ChildCount() ? ",\n" : "\n");
        }
        out << pad << "]";
    }
    out << "}";
}

// Returns 1 for a name that does not resolve. What the session or the steps throw is not caught
// here and reaches the caller of the command's callback.
int RunTree(const ViewOptions& options, bool json, std::ostream& out, std::ostream& err) {
    ResolvedComponent component;
    std::string error;
    if (!ResolveComponent(options.component, component, error)) {
        err << "oxcui-host tree: " << error << '\n';
        return 1;
    }
    // As the session passes this supplier to the module, it must be declared first and so be
    // destroyed last.
    kvoui::pintel::RecordingSupplier supplier;
    ViewSession session(component, supplier, options.State());
    ApplySteps(session, options);
    // Built after the steps, so that it describes the tree as they left it; both printers look
    // their nodes up in it by address.
    const ControlIndex index(session.GetView(), ScriptViewHolder(session.GetView()));
    if (json) {
        PrintJson(out, session.GetView(), index, 0);
        out << '\n';
        return 0;
    }
    // Parents come before their children, so the indentation by depth reads as a tree.
    VisitTree(session.GetView(),
              [&](kvoui::ui::UI_Node& node, int depth) { PrintLine(out, node, depth, index); });
    return 0;
}

} // namespace

void AddTreeCommand(CLI::App& app, CommandIO& io) {
    auto* command = app.add_subcommand(
        "tree", "the view's control tree: frames, labels, targets, cells, items and values");
    // Shared with the callback, which uses them after this function has returned.
    auto options = std::make_shared<ViewOptions>();
    auto json = std::make_shared<bool>(false);
    AddComponentArgument(*command, *options, "the component whose view to show");
    command->add_flag("--json", *json, "one nested JSON object instead of lines");
    AddStateOptions(*command, *options);
    AddStepOptions(*command, *options);
    command->callback(
        [options, json, &io] { io.status = RunTree(*options, *json, io.out, io.err); });
}

} // namespace oxcuihost
