// The host program's command line: one CLI11 subcommand per command, each with `--help`; a
// mistyped command or option is answered with the nearest one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include <CLI/CLI.hpp>

#include "Command.hpp"
#include "EditDistance.hpp"

namespace oxcuihost {

namespace {

/// The candidate nearest to `typed`, or empty when none is near enough to be what was meant.
std::string Nearest(const std::string& typed, const std::vector<std::string>& candidates) {
    std::string best;
    // Starting at the largest value means an empty candidate list fails the threshold below and
    // gives an empty result.
    std::size_t bestDistance = std::numeric_limits<std::size_t>::max();
    for (const std::string& c : candidates) {
        // A candidate that begins with the typed text counts as distance 0, so "re" finds "render"
        // although four letters are missing. On a tie the earlier candidate stays, since only a
        // smaller distance replaces it.
        const std::size_t d = c.rfind(typed, 0) == 0 ? 0 : EditDistance(typed, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    // The tolerance grows with the length typed but is at least 2: 5 characters allow 2 edits, 12
    // allow 4.
    return bestDistance <= std::max<std::size_t>(2, typed.size() / 3) ? best : std::string();
}

// CLI11 keeps the names without dashes; they are put back so that the names compare with what was
// typed. The positional COMPONENT has neither a long nor a short name and so adds nothing.
std::vector<std::string> OptionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& l : option->get_lnames())
            names.push_back("--" + l);
        for (const std::string& s : option->get_snames())
            names.push_back("-" + s);
    }
    return names;
}

/// One line for a command line that does not parse.
std::string Explain(CLI::App& app, const CLI::ParseError& error) {
    // Without an argument this gives the subcommands met while parsing; the call with an empty
    // filter further down gives all that are registered.
    const std::vector<CLI::App*> selected = app.get_subcommands();
    if (selected.empty()) {
        const std::vector<std::string> rest = app.remaining();
        // A leftover starting with '-' is no command name; it falls through to the option check,
        // against the program's own options.
        if (!rest.empty() && rest.front().rfind('-', 0) != 0) {
            std::vector<std::string> commands;
            for (const CLI::App* command : app.get_subcommands({}))
                commands.push_back(command->get_name());
            const std::string near = Nearest(rest.front(), commands);
            return "unknown command '" + rest.front() + "'" +
                   (near.empty() ? "" : "; did you mean '" + near + "'?");
        }
    }
    CLI::App& command = selected.empty() ? app : *selected.front();
    // Options are looked for among all leftovers first, so a mistyped option is reported ahead of
    // a stray argument. A lone "-" counts as an argument, and "--jsn=1" is compared as "--jsn".
    for (const std::string& extra : command.remaining()) {
        if (extra.rfind('-', 0) == 0 && extra.size() > 1) {
            const std::string name = extra.substr(0, extra.find('='));
            const std::string near = Nearest(name, OptionNames(command));
            return "unknown option '" + name + "'" +
                   (near.empty() ? "" : "; did you mean '" + near + "'?");
        }
    }
    if (!command.remaining().empty())
        return "unexpected argument '" + command.remaining().front() + "'";
    return error.what();
}

// Serves as a CLI11 check, where an empty result means accepted. "=5" is refused for its missing
// name, while "a=" passes with an empty value.
std::string CheckAssignment(const std::string& text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        return "takes NAME=VALUE, not '" + text + "'";
    return {};
}

} // namespace

// "a=b=c" gives "a" and "b=c"; without '=' the whole text is the name and the value is empty.
// `name` must not be the same string as `text`, which is read again after `name` is assigned.
void SplitAssignment(const std::string& text, std::string& name, std::string& value) {
    const std::size_t eq = text.find('=');
    name = text.substr(0, eq);
    value = eq == std::string::npos ? std::string() : text.substr(eq + 1);
}

// CLI11 keeps a reference to the field and fills it during parsing, so `options` must outlive the
// parse.
void AddComponentArgument(CLI::App& command, ViewOptions& options, const char* what) {
    command.add_option("COMPONENT", options.component, what)->required();
}

void AddStateOptions(CLI::App& command, ViewOptions& options) {
    command
        .add_option("--sample-rate", options.sampleRate,
                    "the filter's sample rate in Hz (default 44100)")
        ->type_name("HZ")
        ->check([](const std::string& text) -> std::string {
            double hz = 0.0;
            try {
                std::size_t used = 0;
                hz = std::stod(text, &used);
                // std::stod stops at the first character it can't use: "44100x" leaves `used` at 5
                // of 6 and is refused.
                if (used != text.size())
                    return "takes a number of hertz, not '" + text + "'";
            } catch (const std::exception&) {
                return "takes a number of hertz, not '" + text + "'";
            }
            // std::stod also accepts "nan" and "inf", and NaN would pass both comparisons. The
            // upper bound is there because the value ends up in a float.
            if (!std::isfinite(hz) || hz <= 0.0 || hz > std::numeric_limits<float>::max())
                return "takes a finite number of hertz above 0, not '" + text + "'";
            return {};
        });
    command
        .add_option("--channels", options.channels,
                    "the filter's channel count; its layout follows (1 mono, 2 stereo, 3 L R C, "
                    "4 quad, 5 5.0, 6 5.1, 7 6.1, 8 7.1, more: 7.1 and numbered channels)")
        ->type_name("N")
        ->check(CLI::Range(1, oxc::kMaxStandInChannels));
    command.add_flag("--suspended", options.suspended,
                     "suspend the filter, so that the controls that work only then are reachable");
}

void AddStepOptions(CLI::App& command, ViewOptions& options) {
    // With extra arguments off, each --param takes exactly one value; otherwise the list option
    // could also swallow a COMPONENT that follows it.
    command
        .add_option("--param", options.params,
                    "set parameter INDEX to VALUE as a change made elsewhere (repeatable)")
        ->type_name("INDEX=VALUE")
        ->allow_extra_args(false)
        ->check(CheckAssignment);
    // Kept in a list apart from --param, so the order between the two kinds on the command line is
    // not recorded.
    command
        .add_option("--set", options.sets,
                    "act as the user giving VALUE to TARGET: a label as 'tree' prints it, a "
                    "node name or identifier, or a sheet cell (repeatable, in order)")
        ->type_name("TARGET=VALUE")
        ->allow_extra_args(false)
        ->check(CheckAssignment);
}

int RunHostProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("The stand-in host program: it lists, opens, drives and renders the library's "
                 "editor views on stand-in filters.\nA COMPONENT is a short name (e.g. "
                 "StereoExpander) or a component ID value.",
                 "oxcui-host");
    app.require_subcommand(1, 1);
    // The command callbacks hold a reference to `io` and run inside the parse, so it has to live
    // until that returns.
    CommandIO io{out, err};
    AddListCommand(app, io);
    AddRenderCommand(app, io);
    AddTreeCommand(app, io);
    AddDriveCommand(app, io);
    AddCellsCommand(app, io);

    // CLI11 takes a vector of arguments last first, so "cells X --json" is stored as "--json",
    // "X", "cells". The program's name is left out.
    std::vector<std::string> args;
    for (int i = argc - 1; i > 0; --i)
        args.emplace_back(argv[i]);
    if (args.size() == 1 && args.front() == "help")
        args.front() = "--help";
    try {
        // This also runs the chosen command's callback, so exceptions from the command itself
        // arrive at the handlers below. ParseError derives from std::exception and must be caught
        // first.
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0)
            return app.exit(e, out, err); // --help
        const std::vector<CLI::App*> selected = app.get_subcommands();
        if (argc <= 1) {
            err << app.help();
            return 2;
        }
        // Carries its own leading space, so the message reads properly with or without a command.
        const std::string command = selected.empty() ? "" : " " + selected.front()->get_name();
        err << "oxcui-host" << command << ": " << Explain(app, e) << " (see 'oxcui-host" << command
            << " --help')\n";
        return 2;
    } catch (const std::exception& e) {
        // The command line parsed but the command failed while running, hence status 1 and not 2.
        const std::vector<CLI::App*> selected = app.get_subcommands();
        err << "oxcui-host" << (selected.empty() ? "" : " " + selected.front()->get_name()) << ": "
            << e.what() << '\n';
        return 1;
    }
    return io.status;
}

} // namespace oxcuihost
