// Writes the seed corpus and the name part of the dictionary of the control-input fuzzer: for
// every editor, scripts that give each control the inputs it takes (tried on the open editor;
// the ones it accepts are kept) and a press-drag-release across it, cut into scripts of at most
// kStepsPerSeed steps, so that the fuzzer reads its corpus in a few seconds. Names of components
// and controls go to the dictionary.
//
//   control_input_seeds SEED_DIR DICTIONARY_IN DICTIONARY_OUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EditorSession.hpp"

namespace {

constexpr int kStepsPerSeed = 16;

std::vector<std::string> Candidates(const kvoui::controls::UI_ControlView& control) {
    std::vector<std::string> out = {"click", "1",        "0",      "on",     "off",
                                    "add",   "select 0", "delete", "invert", "move 0 0 0",
                                    "#0",    "true",     "open",   "closed"};
    const double lo = control.GetMinValue();
    const double hi = control.GetMaxValue();
    for (double f : {0.0, 0.25, 0.5, 1.0}) {
        std::ostringstream number;
        number << lo + (hi - lo) * f;
        out.push_back(number.str());
        out.push_back("drag:" + number.str());
        out.push_back("move 0 " + number.str() + " " + number.str());
    }
    return out;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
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
    std::set<std::string> names;
    int written = 0;
    const auto write = [&](const std::string& text) {
        std::ofstream(dir + "/seed" + std::to_string(written++)) << text;
    };
    for (const oxc::ComponentDescription* component :
         oxcuifuzz::EditorSession::RegisteredComponents()) {
        names.insert(component->shortName);
        oxcuifuzz::EditorSession session(*component);
        session.Poll(1);
        const std::string head = component->shortName + "\n";
        std::string script = head;
        int steps = 0;
        const auto add = [&](const std::string& step) {
            script += step;
            if (++steps == kStepsPerSeed) {
                write(script);
                script = head;
                steps = 0;
            }
        };
        const auto controls = session.Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const std::string& name = controls[i]->UI_GetNodeName();
            const std::string target = name.empty() ? "#" + std::to_string(i) : name;
            if (!name.empty()) {
                names.insert(name);
            }
            for (const std::string& value : Candidates(*controls[i])) {
                std::string error;
                if (controls[i]->UI_UserInput(value, error)) {
                    add(target + "=" + value + "\n");
                }
                session.Poll(1);
            }
            const auto rect = controls[i]->UI_GetLocalRectF(false);
            std::ostringstream down, drag, up;
            down << target << "~down " << rect.width / 2 << ' ' << rect.height / 2 << '\n';
            drag << target << "~drag " << rect.width * 3 / 4 << ' ' << rect.height / 4 << '\n';
            up << target << "~up " << rect.width * 3 / 4 << ' ' << rect.height / 4 << '\n';
            add(down.str());
            add(drag.str());
            add(up.str());
        }
        if (steps > 0) {
            write(script);
        }
    }
    std::ifstream in(argv[2]);
    std::ofstream dictionary(argv[3]);
    dictionary << in.rdbuf() << "# The components and the named controls of their editors.\n";
    for (const std::string& name : names) {
        dictionary << '"' << Escape(name) << "\"\n";
    }
    std::printf("control_input_seeds: %d seeds, %zu names\n", written, names.size());
    return 0;
}
