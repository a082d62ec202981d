// oxcui-host list [COMPONENT...]: one line per registered component: short name, ID value and
// the kind of view the library creates for it.
#include <iomanip>
#include <memory>
#include <ostream>

#include <CLI/CLI.hpp>

#include "Command.hpp"
#include "ComponentLookup.hpp"
#include "Module/ComponentUIFactory.hpp"

namespace oxcuihost {

namespace {

// The widths are minimums: a longer name or ID is printed whole and pushes the rest of its line to
// the right.
void PrintLine(std::ostream& out, const std::string& shortName,
               const oxcui::module::RegistrationInfo& row) {
    out << std::left << std::setw(24) << shortName << ' ' << std::setw(40)
        << kvocore::utility::UTF16to8(*row.componentID) << ' '
        << oxcui::module::ViewKindName(row.kind) << " (" << row.viewClass << ", "
        << row.resourceName << ")\n";
}

// Stops at the first name that fails and returns 1; the lines of the names before it have been
// printed by then.
int RunList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto& factory = oxcui::module::ComponentUIFactory::GetInstance();
    if (args.empty()) {
        // In the library's table order; only what the factory holds is listed.
        for (const auto& row : oxcui::module::GetRegistrationTable()) {
            if (!factory.IsRegistered(*row.componentID)) {
                continue;
            }
            // A row without a component description still gets its line, with ? in place of the
            // short name.
            const oxc::ComponentDescription* component =
                oxc::FindComponent(kvocore::utility::UTF16to8(*row.componentID));
            PrintLine(out, component != nullptr ? component->shortName : "?", row);
        }
        return 0;
    }
    for (const std::string& arg : args) {
        ResolvedComponent resolved;
        std::string error;
        if (!ResolveComponent(arg, resolved, error)) {
            err << "oxcui-host list: " << error << '\n';
            return 1;
        }
        // The null test comes first because PrintLine below dereferences the registration. A
        // component can resolve and still have none.
        if (resolved.registration == nullptr ||
            !factory.IsRegistered(resolved.component->id)) {
            err << "oxcui-host list: " << resolved.component->shortName
                << " has no editor view registered yet\n";
            return 1;
        }
        PrintLine(out, resolved.component->shortName, *resolved.registration);
    }
    return 0;
}

} // namespace

void AddListCommand(CLI::App& app, CommandIO& io) {
    auto* command = app.add_subcommand(
        "list", "registered components, their IDs and the kind of view (all, or those named)");
    // Shared with the callback, which runs while the command line is parsed, after this function
    // has returned. A local vector would be gone by then. `io` is captured by reference, so it has
    // to outlive the parsing too.
    auto names = std::make_shared<std::vector<std::string>>();
    command->add_option("COMPONENT", *names, "short names or component IDs");
    command->callback([names, &io] { io.status = RunList(*names, io.out, io.err); });
}

} // namespace oxcuihost
