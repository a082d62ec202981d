// libFuzzer harness for the UI node archive loader: every input either builds a tree or raises
// an ArchiveError; anything else (a crash, a sanitizer report, another exception) is a finding.
// The tree that builds is drawn once through the recording back end and every control is given
// user input, so that fuzzed property values also reach the controls' drawing and input paths.
#include <cstddef>
#include <cstdint>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kvoui::pintel::RecordingSupplier supplier;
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
