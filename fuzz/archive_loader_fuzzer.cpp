// libFuzzer harness for the UI node archive loader: every input either builds a tree or raises
// an ArchiveError; anything else (a crash, a sanitizer report, another exception) is a finding.
// The tree that builds is drawn once through the recording back end, so that fuzzed property
// values also reach the controls' drawing.
#include <cstddef>
#include <cstdint>

#include "kvoui/UI_NodeBuilder.hpp"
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
    } catch (const kvoui::ui::ArchiveError&) {
        // A refused archive: the expected outcome for most inputs.
    }
    return 0;
}
