// oxcui-host tree COMPONENT: the control tree of the component's editor view: one line per
// node, indented by depth, with its class, name, frame (left, top, width x height in its
// parent) and the value it shows.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "ComponentLookup.hpp"
#include "ViewCommands.hpp"
#include "ViewSession.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace oxcuihost {

namespace {

std::string Coordinate(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

} // namespace

int RunTree(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "oxcui-host tree: usage: tree COMPONENT\n";
        return 2;
    }
    ResolvedComponent component;
    std::string error;
    if (!ResolveComponent(args[0], component, error)) {
        err << "oxcui-host tree: " << error << '\n';
        return 1;
    }
    kvoui::pintel::RecordingSupplier supplier;
    ViewSession session(component, supplier);
    session.Poll(1);
    VisitTree(session.GetView(), [&out](kvoui::ui::UI_Node& node, int depth) {
        auto r = node.UI_GetLocalRectF();
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << ClassNameOf(node);
        if (!node.UI_GetNodeName().empty()) {
            out << ' ' << JsonString(node.UI_GetNodeName());
        }
        out << " [" << Coordinate(r.left) << ", " << Coordinate(r.top) << ", "
            << Coordinate(r.width) << " x " << Coordinate(r.height) << ']';
        if (auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node)) {
            auto shown = control->GetShownValue();
            if (shown.kind != kvoui::controls::ShownValue::Kind::kNone) {
                out << " value=" << JsonShownValue(shown);
            }
        }
        if (!node.UI_IsVisible()) {
            out << " hidden";
        }
        if (!node.UI_IsEnabled()) {
            out << " disabled";
        }
        out << '\n';
    });
    return 0;
}

} // namespace oxcuihost
