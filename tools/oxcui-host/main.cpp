// oxcui-host: the stand-in host program. It lists, opens, drives and renders the library's
// editor views on stand-in filters. Each command lives in its own file (see Commands.cpp).
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Command.hpp"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: oxcui-host COMMAND [ARGS]\n"
           "A COMPONENT is a short name (e.g. StereoExpander) or a component ID value.\n\n";
    for (const oxcuihost::Command& command : oxcuihost::GetCommands()) {
        out << "  oxcui-host " << command.name << ' ' << command.usage << "\n      "
            << command.summary << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "-h" || name == "--help" || name == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    for (const oxcuihost::Command& command : oxcuihost::GetCommands()) {
        if (name == command.name) {
            const std::vector<std::string> args(argv + 2, argv + argc);
            try {
                return command.run(args, std::cout, std::cerr);
            } catch (const std::exception& e) {
                std::cerr << "oxcui-host " << name << ": " << e.what() << '\n';
                return 1;
            }
        }
    }
    std::cerr << "oxcui-host: unknown command '" << name << "' (try 'oxcui-host --help')\n";
    return 2;
}
