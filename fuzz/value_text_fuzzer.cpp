// libFuzzer harness for the value-text reader, the expression language in which a user (the host
// program's `drive --set CELL=VALUE`) and the panel scripts (`evaluate_serialization`) give a
// value. Every input either yields a value or raises an exception derived from std::exception;
// anything else is a finding. A value that reads must also survive the way back: its text
// (`serialize_regular`) and its token stream read back to the same value. The value is then
// written into a settable cell of a script-driven editor (chosen by the input's hash), as
// `drive --set` writes it, and the editor is polled and drawn, so that whatever the value
// reaches (the sheet, the widgets bound to the cell, the filter) meets it too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EditorSession.hpp"
#include "controls/BraskFlenAudioComponentEditorView.hpp"
#include "kvobraskflen/ScriptLexer.hpp"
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

// The names a sheet script declares before a ':' (cells, and section words, which the holder
// then does not know).
std::vector<velmor::name_t> DeclaredNames(const std::string& sheetText) {
    std::vector<velmor::name_t> names;
    try {
        kvobraskflen::ScriptLexer lexer(sheetText, std::make_shared<const std::string>("sheet"));
        while (lexer.Peek().kind != kvobraskflen::ScriptToken::Kind::kEnd) {
            kvobraskflen::ScriptToken token = lexer.Take();
            if (token.kind == kvobraskflen::ScriptToken::Kind::kIdentifier &&
                lexer.IsPunctuation(":")) {
                names.emplace_back(token.text.c_str());
            }
        }
    } catch (const std::exception&) {
        // The library's own scripts read; a failure here only shortens the list.
    }
    return names;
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
            auto* view = dynamic_cast<oxcui::controls::BraskFlenAudioComponentEditorView*>(
                &session->GetView());
            if (view == nullptr || view->GetViewHolder() == nullptr) {
                continue;
            }
            std::string sheet;
            std::string layout;
            view->LoadBraskFlenScripts(view->GetScriptModuleInstance(), view->GetResourceBaseName(),
                                       sheet, layout);
            kvobraskflen::UI_FlenViewHolder* holder = view->GetViewHolder();
            for (velmor::name_t cell : DeclaredNames(sheet)) {
                if (holder->HasCell(cell) && holder->IsSettable(cell)) {
                    out.push_back(Target{session.get(), holder, cell, holder->ReadCell(cell)});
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

void WriteIntoEditor(const any_regular_t& value, const std::string& text) {
    std::vector<Target>& targets = Targets();
    Target& target = targets[std::hash<std::string>()(text) % targets.size()];
    try {
        target.holder->SetCell(target.cell, value);
    } catch (const std::exception&) {
        // A value the sheet refuses (a type its expressions cannot take).
    }
    target.session->Poll(2);
    target.session->Draw();
    try {
        target.holder->SetCell(target.cell, target.original);
    } catch (const std::exception&) {
        __builtin_trap(); // the editor could not take back its own value
    }
    target.session->Poll(1);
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

    WriteIntoEditor(value, text);
    return 0;
}
