// The table of the host program's commands; each command lives in its own file.
#include "Command.hpp"
#include "ViewCommands.hpp"

namespace oxcuihost {

const std::vector<Command>& GetCommands() {
    static const std::vector<Command> commands = {
        {"list", "[COMPONENT...]", "registered components, their IDs and the kind of view",
         &RunList},
        {"render", "COMPONENT|all --out DIR", "render editor views to PNG, with a summary table",
         &RunRender},
        {"tree", "COMPONENT", "the view's control tree with rectangles and values", &RunTree},
        {"drive", "COMPONENT [--param INDEX=VALUE]... [--set CONTROL=VALUE]... [--ticks N]",
         "drive the view and print what happens as JSON lines", &RunDrive},
    };
    return commands;
}

} // namespace oxcuihost
