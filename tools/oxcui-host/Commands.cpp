// The table of the host program's commands; each command lives in its own file.
#include "Command.hpp"

namespace oxcuihost {

const std::vector<Command>& GetCommands() {
    static const std::vector<Command> commands = {
        {"list", "[COMPONENT...]", "registered components, their IDs and the kind of view",
         &RunList},
    };
    return commands;
}

} // namespace oxcuihost
