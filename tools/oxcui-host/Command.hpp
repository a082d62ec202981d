#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "oxc/StandInComponentSetup.hpp"

namespace CLI {
class App;
}

namespace oxcuihost {

class ViewSession;

/// Where the commands write, and the exit status the command that ran leaves: 0 when it did
/// what was asked, 1 when it could not (an unknown component, a refused value), 2 for a
/// command line it does not take.
struct CommandIO {
    std::ostream& out;
    std::ostream& err;
    int status = 0;
};

/// Each adds its command to `app`, with its options and `--help`; the command's callback runs
/// it and leaves its exit status in `io.status`. One command per file.
void AddListCommand(CLI::App& app, CommandIO& io);
void AddRenderCommand(CLI::App& app, CommandIO& io);
void AddTreeCommand(CLI::App& app, CommandIO& io);
void AddDriveCommand(CLI::App& app, CommandIO& io);
void AddCellsCommand(CLI::App& app, CommandIO& io);

/// The options of the commands that open a view: the component, the filter's state, and the
/// steps applied before the command looks at the view.
struct ViewOptions {
    std::string component;
    float sampleRate = 0.0f;
    int channels = 0;
    bool suspended = false;
    std::vector<std::string> params; ///< INDEX=VALUE, in order
    std::vector<std::string> sets;   ///< TARGET=VALUE, in order

    oxc::StandInFilterState State() const { return {sampleRate, channels, suspended}; }
};

/// Adds the COMPONENT argument; `what` says what it may be.
void AddComponentArgument(CLI::App& command, ViewOptions& options, const char* what);
/// Adds --sample-rate, --channels and --suspended.
void AddStateOptions(CLI::App& command, ViewOptions& options);
/// Adds --param INDEX=VALUE and --set TARGET=VALUE, each repeatable.
void AddStepOptions(CLI::App& command, ViewOptions& options);

/// Applies the --param steps (as one change made elsewhere), lets one poll run, then each --set
/// step followed by a poll. Raises `DriveError` at the first step that does not fit.
void ApplySteps(ViewSession& session, const ViewOptions& options);

/// Splits "NAME=VALUE" at the first '='.
void SplitAssignment(const std::string& text, std::string& name, std::string& value);

/// Runs the program on its arguments (`argv[0]` is the program's name) and returns the exit
/// status. Errors are one line on `err`.
int RunHostProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace oxcuihost
