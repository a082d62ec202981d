// oxcui-host render COMPONENT|all [--out DIR] [--texts]: opens each editor view on a stand-in
// filter with its defaults (or in the state and with the parameters and control settings given,
// for one component), runs one poll, draws it with the cairo back end into DIR/<ShortName>.png
// and prints a table: component, view class, size, controls, time to open. With --texts it
// prints instead every text the view draws, one JSON object a line.
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "Command.hpp"
#include "ComponentLookup.hpp"
#include "DrawnTextsJson.hpp"
#include "Module/ComponentUIFactory.hpp"
#include "ViewSession.hpp"
#include "kvoui/pintel/CairoSupplier.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/ui/UI_DrawnTexts.hpp"

namespace oxcuihost {

namespace {

// One line of the summary table. `size` is filled in last, after the picture has been written, and
// stays empty when no picture is asked for.
struct RenderRow {
    std::string component;
    std::string viewClass;
    std::string size;
    int controls = 0;
    double milliseconds = 0.0;
};

// Renders one view into `dir` (none when empty), and writes its texts to `texts` (when not null);
// returns false with `error` set when it cannot be opened or written.
bool RenderOne(const ResolvedComponent& component, const ViewOptions& options,
               const std::filesystem::path& dir, std::ostream* texts, RenderRow& row,
               std::string& error) {
    // Declared before the session so that it is destroyed after it: the session hands the
    // supplier's address to the module and terminates the module in its destructor.
    kvoui::pintel::CairoSupplier supplier;
    try {
        // Opening the view and applying the steps may both throw. The handler below turns that
        // into a failure of this one component, so a run over all of them goes on.
        ViewSession session(component, supplier, options.State());
        ApplySteps(session, options);
        // The texts go out before the picture is drawn, so if the picture then fails, these lines
        // are already in the output although the component counts as failed.
        if (texts) {
            // Measured with the fonts the view was laid out and would be drawn with.
            WriteDrawnTextsAsJson(*texts, component.component->shortName,
                                  kvoui::ui::UI_CollectDrawnTexts(session.GetView(), supplier));
        }
        row.component = component.component->shortName;
        row.viewClass = ClassNameOf(session.GetView());
        row.controls = CountControls(session.GetView());
        row.milliseconds = session.GetOpenMilliseconds();
        // No folder means texts alone. RunRender accepts an empty folder only together with
        // --texts, and then prints no table, so the empty size is not seen.
        if (dir.empty()) {
            return true;
        }
        int width = 0;
        int height = 0;
        // Each side comes back between 1 and 16384, so the surface is not asked for with a zero or
        // negative size.
        session.GetPixelSize(width, height);
        auto surface = supplier.CreateSurface(width, height);
        if (!surface) {
            error = "no drawing surface";
            return false;
        }
        // Painted before the view, so that places the view leaves undrawn show this colour.
        surface->FillRect({0, 0, static_cast<float>(width), static_cast<float>(height)},
                          kvoui::pintel::ColorRGBA(0.2f, 1.0f));
        kvoui::pintel::Pintel context(&supplier, surface.get());
        session.GetView().UI_DrawTree(&context);
        std::filesystem::path file = dir / (component.component->shortName + ".png");
        if (!kvoui::pintel::WriteSurfaceToPNGFile(*surface, file.string())) {
            error = "cannot write " + file.string();
            return false;
        }
        row.size = std::to_string(width) + "x" + std::to_string(height);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Returns 2 when the options do not fit together, 1 when a name, the folder or at least one view
// fails, and 0 otherwise.
int RunRender(const ViewOptions& options, const std::string& outDir, bool texts, std::ostream& out,
              std::ostream& err) {
    const std::string& which = options.component;
    if (outDir.empty() && !texts) {
        err << "oxcui-host render: give --out DIR for pictures, --texts for the texts, or both\n";
        return 2;
    }
    // Parameters and control settings are refused for all; the remaining options are handed
    // unchanged to each view in turn.
    if (which == "all" && (!options.params.empty() || !options.sets.empty())) {
        err << "oxcui-host render: --param and --set apply to one component, not to all\n";
        return 2;
    }
    std::vector<ResolvedComponent> components;
    if (which == "all") {
        const auto& factory = oxcui::module::ComponentUIFactory::GetInstance();
        for (const auto& row : oxcui::module::GetRegistrationTable()) {
            ResolvedComponent resolved;
            std::string error;
            // Rows that the factory does not hold or that do not resolve are passed over without a
            // message and do not count as failures.
            if (factory.IsRegistered(*row.componentID) &&
                ResolveComponent(kvocore::utility::UTF16to8(*row.componentID), resolved, error)) {
                components.push_back(resolved);
            }
        }
    } else {
        ResolvedComponent resolved;
        std::string error;
        if (!ResolveComponent(which, resolved, error)) {
            err << "oxcui-host render: " << error << '\n';
            return 1;
        }
        components.push_back(resolved);
    }
    std::error_code ec;
    if (!outDir.empty()) {
        std::filesystem::create_directories(outDir, ec);
    }
    // `ec` is still clear when no folder was given, and a folder that exists already is no error
    // either, so a second run into the same folder works.
    if (ec) {
        err << "oxcui-host render: cannot create " << outDir << ": " << ec.message() << '\n';
        return 1;
    }

    std::vector<RenderRow> rows;
    int failures = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ResolvedComponent& component = components[i];
        // Progress goes to the error stream, which leaves the output stream to the table or the
        // JSON lines.
        if (components.size() > 1) {
            err << "[" << (i + 1) << "/" << components.size() << "] "
                << component.component->shortName << '\n';
        }
        RenderRow row;
        std::string error;
        // An empty `outDir` becomes an empty path, which RenderOne takes as a request for no
        // picture. Rows are kept for successes alone, so a failed view shows up in the error
        // stream and the exit status but not in the table.
        if (RenderOne(component, options, outDir, texts ? &out : nullptr, row, error)) {
            rows.push_back(row);
        } else {
            ++failures;
            err << "oxcui-host render: " << component.component->shortName << ": " << error << '\n';
        }
    }
    // With --texts the table is left out even when pictures were written too, since its lines
    // would break a reader that expects one JSON object a line.
    if (texts) {
        return failures == 0 ? 0 : 1; // the standard output holds the texts alone
    }
    // The widths here must match those in the loop below, or the headings drift away from their
    // columns. std::left and std::right stay in force until changed, while std::setw holds for the
    // next item alone.
    out << std::left << std::setw(24) << "component" << ' ' << std::setw(48) << "view class" << ' '
        << std::setw(9) << "size" << ' ' << std::right << std::setw(8) << "controls" << ' '
        << std::setw(10) << "open (ms)" << '\n';
    for (const RenderRow& row : rows) {
        // Formatted in a stream of its own so that the fixed notation and precision do not stay
        // set on `out`; 12.3456 becomes 12.35 and is then padded as plain text.
        std::ostringstream ms;
        ms << std::fixed << std::setprecision(2) << row.milliseconds;
        out << std::left << std::setw(24) << row.component << ' ' << std::setw(48) << row.viewClass
            << ' ' << std::setw(9) << row.size << ' ' << std::right << std::setw(8) << row.controls
            << ' ' << std::setw(10) << ms.str() << '\n';
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

void AddRenderCommand(CLI::App& app, CommandIO& io) {
    auto* command = app.add_subcommand(
        "render", "render editor views to PNG (DIR/<ShortName>.png), with a summary table, or "
                  "list the texts they draw");
    // These three are filled in by the parser and read by the callback, both after this function
    // has returned, so the callback shares their ownership.
    auto options = std::make_shared<ViewOptions>();
    auto outDir = std::make_shared<std::string>();
    auto texts = std::make_shared<bool>(false);
    AddComponentArgument(*command, *options, "the component to render, or all");
    command->add_option("--out", *outDir, "the folder for the pictures")->type_name("DIR");
    command->add_flag("--texts", *texts,
                      "print every text drawn, one JSON object a line: the component, the "
                      "string, font and size, its box and the frame of the control that drew "
                      "it ([left, top, width, height] in the view), the control's path and "
                      "class; instead of the summary table");
    AddStateOptions(*command, *options);
    AddStepOptions(*command, *options);
    // The values are read when the callback runs, not when it is registered, so RunRender sees
    // what the command line gave.
    command->callback([options, outDir, texts, &io] {
        io.status = RunRender(*options, *outDir, *texts, io.out, io.err);
    });
}

} // namespace oxcuihost
