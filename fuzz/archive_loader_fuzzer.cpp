// libFuzzer harness for the UI node archive loader: every input either builds a tree or raises
// an ArchiveError; anything else (a crash, a sanitizer report, another exception) is a finding.
// The tree that builds is drawn once through the recording back end and every control is given
// user input, so that fuzzed property values also reach the controls' drawing and input paths.
// The reader takes plain documents straight from their bytes and the rest through pugixml's
// tree; each input is also read with a comment after its declaration, which sends it through
// the tree, and the two readings must give the same values or the same fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "kvoui/UI_NodeArchive.hpp"
#include "kvoui/UI_NodeBuilder.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace {

// Custom nodes as views make them: a sub-view for most names, a plain node for one.
boost::intrusive_ptr<kvoui::ui::UI_Node> MakeCustom(const UTF16String& name) {
    if (name == u"Plain") {
        return new kvoui::ui::UI_Node();
    }
    if (name.empty()) {
        return {};
    }
    return new kvoui::ui::UI_SubView();
}

void Exercise(kvoui::ui::UI_Node& node) {
    if (auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node)) {
        std::string error;
        for (const char* input : {"1", "0", "click", "drag:0.5", "1e300", "Alpha"}) {
            control->UI_UserInput(input, error);
        }
        control->GetShownValue();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Exercise(*node.ChildAt(i));
    }
}

using kvoui::ui::ArchiveValue;

bool Same(const ArchiveValue& a, const ArchiveValue& b) {
    if (a.kind != b.kind || a.line != b.line || a.boolean != b.boolean || a.Text() != b.Text())
        return false;
    if ((a.kind == ArchiveValue::Kind::Float || a.kind == ArchiveValue::Kind::Double) &&
        std::memcmp(&a.number, &b.number, sizeof a.number) != 0)
        return false;
    if ((a.kind == ArchiveValue::Kind::Int32 || a.kind == ArchiveValue::Kind::UInt32) &&
        a.integer != b.integer)
        return false;
    const auto ia = a.Items();
    const auto ib = b.Items();
    if (ia.size() != ib.size())
        return false;
    for (std::size_t i = 0; i < ia.size(); ++i)
        if (ia[i] != ib[i])
            return false;
    const auto ea = a.Entries();
    const auto eb = b.Entries();
    if (ea.size() != eb.size())
        return false;
    for (std::size_t i = 0; i < ea.size(); ++i)
        if (ea[i].key != eb[i].key || !Same(ea[i].value, eb[i].value))
            return false;
    return true;
}

/// The document read from `text`, or its fault's message in `fault`.
bool Read(const std::string& text, kvoui::ui::ArchiveDocument& document, std::string& fault) {
    try {
        document = kvoui::ui::ParseNodeArchive("Fuzz", text.data(), text.size());
        return true;
    } catch (const kvoui::ui::ArchiveError& e) {
        fault = e.what();
        return false;
    }
}

void CheckBothReadings(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The comment goes right after a declaration at the start, or first where there is none;
    // a declaration elsewhere or unfinished would make the comment a fault of its own.
    std::size_t at = 0;
    if (text.empty()) {
        return; // refused before it is read at all
    } else if (text.rfind("<?xml", 0) == 0) {
        at = text.find("?>");
        if (at == std::string::npos)
            return;
        at += 2;
    } else if (text.find("<?xml") != std::string::npos) {
        return;
    }
    std::string tree = text;
    tree.insert(at, "<!---->");
    kvoui::ui::ArchiveDocument a, b;
    std::string fa, fb;
    const bool ra = Read(text, a, fa);
    const bool rb = Read(tree, b, fb);
    if (ra != rb || fa != fb || (ra && !Same(a.Top(), b.Top()))) {
        std::fprintf(stderr, "the two readings differ: \"%s\" against \"%s\"\n", fa.c_str(),
                     fb.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kvoui::pintel::RecordingSupplier supplier;
    CheckBothReadings(data, size);
    kvoui::ui::NamedNodeMap named;
    try {
        auto root = kvoui::ui::UI_NodeBuilder::BuildFromArchive("Fuzz", data, size, &supplier,
                                                                named, &MakeCustom);
        auto surface = supplier.CreateSurface(64, 64);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        root->UI_DrawTree(&context);
        Exercise(*root);
        root->UI_DrawTree(&context);
    } catch (const kvoui::ui::ArchiveError&) {
        // A refused archive: the expected outcome for most inputs.
    }
    return 0;
}
