// Writes the seed corpus and the name part of the dictionary of the control-input fuzzer. For
// every editor: each control is given the inputs of its kind (its items and tabs, its range,
// the curve editors' commands), and the ones the host program's DriveControl accepts are kept,
// with the control named as the program names it; each settable cell of a script-driven editor
// is given its own value as text; each control gets a press-drag-release across it; and a few
// parameters change elsewhere. The steps are cut into scripts of at most kStepsPerSeed steps,
// so that the fuzzer reads its corpus in a few seconds. The names of the components, controls
// and cells go to the dictionary.
//
//   control_input_seeds SEED_DIR DICTIONARY_IN DICTIONARY_OUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ComponentLookup.hpp"
#include "ControlDriver.hpp"
#include "ControlIndex.hpp"
#include "ViewSession.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "oxc/ComponentTable.hpp"

namespace {

constexpr int kStepsPerSeed = 16;

std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::vector<std::string> Candidates(const oxcuihost::ControlEntry& entry) {
    using Kind = oxcuihost::ControlKind;
    std::vector<std::string> out;
    switch (entry.kind) {
    case Kind::kCheckbox:
    case Kind::kToggle:
    case Kind::kDisclosure:
        out = {"1", "0", "click"};
        break;
    case Kind::kRadio:
        out = {"1", "click"};
        break;
    case Kind::kButton:
        out = {"click"};
        break;
    case Kind::kPopup:
    case Kind::kTabGroup:
        out = entry.items;
        out.push_back("#0");
        break;
    case Kind::kNumber:
    case Kind::kOther: {
        const double lo = entry.control ? entry.control->GetMinValue() : 0.0;
        const double hi = entry.control ? entry.control->GetMaxValue() : 1.0;
        for (double f : {0.0, 0.5, 1.0}) {
            out.push_back(Number(lo + (hi - lo) * f));
            out.push_back("drag:" + Number(lo + (hi - lo) * f));
        }
        if (entry.kind == Kind::kOther) {
            out.insert(out.end(), {"select 0", "move 0 " + Number(lo) + " " + Number(hi), "add",
                                   "delete", "invert", "click"});
        }
        break;
    }
    }
    return out;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            continue; // a dictionary entry is one line
        }
        if (byte >= 0x7f) {
            // Dictionaries take printable ASCII; other bytes are written as \xNN.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: control_input_seeds SEED_DIR DICTIONARY_IN DICTIONARY_OUT\n";
        return 2;
    }
    const std::string dir = argv[1];
    kvoui::pintel::RecordingSupplier supplier;
    std::set<std::string> names;
    int written = 0;
    for (const oxc::ComponentDescription& description : oxc::GetComponentTable()) {
        oxcuihost::ResolvedComponent component;
        std::string error;
        if (!oxcuihost::ResolveComponent(description.shortName, component, error) ||
            component.registration == nullptr) {
            continue;
        }
        names.insert(description.shortName);
        oxcuihost::ViewSession session(component, supplier);
        auto& view = session.GetView();
        session.Poll(1);

        const std::string head = description.shortName + "\n";
        std::string script = head;
        int steps = 0;
        const auto add = [&](const std::string& step) {
            script += step + "\n";
            if (++steps == kStepsPerSeed) {
                std::ofstream(dir + "/seed" + std::to_string(written++)) << script;
                script = head;
                steps = 0;
            }
        };

        const std::size_t count =
            oxcuihost::ControlIndex(view, oxcuihost::ScriptViewHolder(view)).GetEntries().size();
        for (std::size_t i = 0; i < count; ++i) {
            // The index is made again for every input: an input may change the tree.
            const oxcuihost::ControlIndex before(view, oxcuihost::ScriptViewHolder(view));
            if (i >= before.GetEntries().size()) {
                break;
            }
            const oxcuihost::ControlEntry first = before.GetEntries()[i];
            const std::string target =
                first.target.empty() ? "#" + std::to_string(i) : first.target;
            if (!first.identifier.empty()) {
                names.insert(first.identifier);
            }
            if (!first.label.empty()) {
                names.insert(first.label);
            }
            for (const std::string& value : Candidates(first)) {
                const oxcuihost::ControlIndex index(view, oxcuihost::ScriptViewHolder(view));
                if (i >= index.GetEntries().size()) {
                    break;
                }
                try {
                    oxcuihost::DriveControl(index, index.GetEntries()[i], value);
                    add(target + "=" + value);
                } catch (const oxcuihost::DriveError&) {
                    // Not an input this control takes now.
                }
                session.Poll(1);
            }
            const auto rect = first.node->UI_GetLocalRectF(false);
            add(target + "~down " + Number(rect.width / 2) + " " + Number(rect.height / 2));
            add(target + "~drag " + Number(rect.width * 3 / 4) + " " + Number(rect.height / 4));
            add(target + "~up " + Number(rect.width * 3 / 4) + " " + Number(rect.height / 4));
        }
        for (const oxcuihost::CellInfo& cell : oxcuihost::ListCells(view)) {
            names.insert(cell.name);
            if (cell.settable) {
                try {
                    add(cell.name + "=" + kvobraskflen::serialize_regular(cell.value).str());
                } catch (const std::exception&) {
                    // A value the language cannot write.
                }
            }
        }
        for (int p = 0; p < session.GetFilter().GetParameterCount() && p < 4; ++p) {
            add("param " + std::to_string(p) + "=" + Number(session.GetFilter().GetValues()[p]));
        }
        if (steps > 0) {
            std::ofstream(dir + "/seed" + std::to_string(written++)) << script;
        }
        // The filter's state, once per editor.
        std::ofstream(dir + "/seed" + std::to_string(written++))
            << description.shortName << " channels=6 rate=96000 suspended\n";
    }

    std::ifstream in(argv[2]);
    std::ofstream dictionary(argv[3]);
    dictionary << in.rdbuf() << "# The components and the controls and cells of their editors.\n";
    for (const std::string& name : names) {
        dictionary << '"' << Escape(name) << "\"\n";
    }
    std::printf("control_input_seeds: %d seeds, %zu names\n", written, names.size());
    return 0;
}
