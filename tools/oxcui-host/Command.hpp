#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace oxcuihost {

/// One subcommand of the host program. `run` gets the arguments after the command's name and
/// returns the exit status; errors are one clear line on `err`.
struct Command {
    const char* name;
    const char* usage;   ///< arguments, e.g. "[COMPONENT...]"
    const char* summary; ///< one line
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

/// Every command, in the order the usage text lists them.
const std::vector<Command>& GetCommands();

/// The commands, one per file.
int RunList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace oxcuihost
