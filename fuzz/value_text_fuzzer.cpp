// libFuzzer harness for the value-text reader, the expression language in which a user (the host
// program's `drive --set CELL=VALUE`) and the panel scripts (`evaluate_serialization`) give a
// value. Every input either yields a value or raises an exception derived from std::exception;
// anything else is a finding. A value that reads must also survive the way back: its text
// (`serialize_regular`) and its token stream read back to the same value. One text in four is
// then given to a settable cell of a script-driven editor (both chosen by its hash) through the
// host program's DriveTarget, as `oxcui-host drive --set CELL=TEXT` gives it (to the control
// bound to the cell, else read as a value into the cell), and the editor is polled and drawn,
// so that whatever the text reaches (the sheet, the widgets, the filter) meets it too. A value
// that is not a finite number reaching the filter is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlDriver.hpp"
#include "ControlIndex.hpp"
#include "EditorSession.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "script/dictionary_t.hpp"
#include "script/name_t.hpp"
#include "script/string_t.hpp"

namespace {

using velmor::any_regular_t;

struct Target {
    oxcuifuzz::EditorSession* session;
    kvobraskflen::UI_FlenViewHolder* holder;
    std::string name;
    velmor::name_t cell;
    any_regular_t original;
};

bool HasNaN(const any_regular_t& value) {
    if (value.is_type<double>()) {
        return std::isnan(value.cast<double>());
    }
    if (value.is_type<velmor::array_t>()) {
        for (const any_regular_t& element : value.cast<velmor::array_t>()) {
            if (HasNaN(element)) {
                return true;
            }
        }
    }
    if (value.is_type<velmor::dictionary_t>()) {
        for (const auto& entry : value.cast<velmor::dictionary_t>()) {
            if (HasNaN(entry.second)) {
                return true;
            }
        }
    }
    return false;
}

// Every settable cell of every script-driven editor, with the editors kept open for the whole
// run: opening one parses its panel, which would cost far more than the value under test. Each
// input puts its cell back afterwards, so that the editors stay as they were opened.
std::vector<Target>& Targets() {
    static std::vector<std::unique_ptr<oxcuifuzz::EditorSession>> sessions;
    static std::vector<Target> targets = [] {
        std::vector<Target> out;
        for (const oxc::ComponentDescription* component :
             oxcuifuzz::EditorSession::RegisteredComponents()) {
            auto session = std::make_unique<oxcuifuzz::EditorSession>(*component);
            kvobraskflen::UI_FlenViewHolder* holder =
                oxcuihost::ScriptViewHolder(session->GetView());
            if (holder == nullptr) {
                continue;
            }
            for (const oxcuihost::CellInfo& cell : oxcuihost::ListCells(session->GetView())) {
                if (cell.settable) {
                    const velmor::name_t name(cell.name.c_str());
                    out.push_back(
                        Target{session.get(), holder, cell.name, name, holder->ReadCell(name)});
                }
            }
            sessions.push_back(std::move(session));
        }
        if (out.empty()) {
            __builtin_trap(); // the harness would test nothing
        }
        return out;
    }();
    return targets;
}

// What `oxcui-host drive --set CELL=TEXT` does with the text, on an editor kept open.
void DriveIntoEditor(const std::string& text, std::size_t hash) {
    std::vector<Target>& targets = Targets();
    Target& target = targets[hash % targets.size()];
    try {
        oxcuihost::DriveTarget(target.session->GetView(), target.name, text);
    } catch (const oxcuihost::DriveError&) {
        // Refused, with the one line the program would print.
    }
    target.session->Poll(2);
    target.session->Draw();
    try {
        target.holder->SetCell(target.cell, target.original);
    } catch (const std::exception&) {
        __builtin_trap(); // the editor could not take back its own value
    }
    target.session->Poll(1);
    for (const oxc::FilterCall& call : target.session->GetFilter().GetCalls()) {
        if (call.kind == oxc::FilterCall::Kind::Write && !std::isfinite(call.value)) {
            __builtin_trap(); // the text reached the filter as no number
        }
    }
    target.session->GetFilter().ClearCalls();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::fprintf(stderr, "value_text: %zu settable cells of the script-driven editors\n",
                 Targets().size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    any_regular_t value;
    try {
        value = kvobraskflen::evaluate_serialization(velmor::string_t(text));
    } catch (const std::exception&) {
        return 0; // not a value
    }

    // The way back: a value's own text, and its token stream, give the value again.
    const velmor::string_t serialized = kvobraskflen::serialize_regular(value);
    const any_regular_t reread = kvobraskflen::evaluate_serialization(serialized);
    const any_regular_t replayed =
        kvobraskflen::evaluate_token_stream(kvobraskflen::tokenize_regular(value));
    if (!HasNaN(value) && (!(reread == value) || !(replayed == value))) {
        __builtin_trap();
    }

    // The drive entry indexes the whole editor for every text, which costs far more than
    // reading it; one value in four goes there, so that the reader is fuzzed at full speed.
    const std::size_t hash = std::hash<std::string>()(text);
    if (hash % 4 == 0) {
        DriveIntoEditor(text, hash / 4);
    }
    return 0;
}
