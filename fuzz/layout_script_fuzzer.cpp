// libFuzzer harness for the layout-language parser, the toolkit's widget adapters and the
// script-driven editor that binds them. An input is a panel: a sheet script, a NUL byte, and a
// layout script (an input without a NUL is a layout over a small built-in sheet). The panel is
// served as a module resource and opened as the library opens its own panels, on a stand-in
// filter: either the editor builds or construction raises an exception derived from
// std::exception; anything else is a finding. An editor that builds is polled, drawn, and every
// control is given user input, which writes the bound cells and re-lays the layout out.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "controls/BraskFlenAudioComponentEditorView.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/StandInFilter.hpp"
#include "platform/EmbeddedResource.hpp"
#include "platform/ModuleResources.hpp"

namespace {

// Cells of every kind the layouts bind: numbers, flags, a choice, a curve, a filter.
const char* const kSheet =
    "sheet Fuzz { input: in0: 0.5; in1: 0; "
    "interface: unlink gain: in0 * 10; unlink flag: in1 > 0.5; unlink tab: 0; unlink choice: 512; "
    "unlink curve: {curve_points: [[-100, -100], [0, 0]], num_active_points: 2}; "
    "output: out0 <== gain / 10; filter <== {min_value: 0, max_value: 10}; "
    "response <== [0, 1, 2]; text <== \"$$$/F/T=Text\"; }";

// The panel of the current input, served under the harness's own module handle.
int moduleTag = 0;
std::string sheetText;
std::string layoutText;
platform::EmbeddedResource resources[3] = {};

void Serve(const std::string& input) {
    const std::size_t nul = input.find('\0');
    sheetText = nul == std::string::npos ? kSheet : input.substr(0, nul);
    layoutText = nul == std::string::npos ? input : input.substr(nul + 1);
    resources[0] = {"FUZZ", "BRK", reinterpret_cast<const unsigned char*>(sheetText.data()),
                    sheetText.size()};
    resources[1] = {"FUZZ", "FLEN", reinterpret_cast<const unsigned char*>(layoutText.data()),
                    layoutText.size()};
    platform::UnregisterModuleResources(&moduleTag);
    platform::RegisterModuleResources(&moduleTag, resources, 2);
}

void Exercise(kvoui::ui::UI_Node& node) {
    if (auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node)) {
        std::string error;
        for (const char* input : {"1", "0", "click", "0.5", "drag:0.25", "1e300", "select 0", "add",
                                  "move 0 -50 -50", "delete"}) {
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
    Serve(std::string(reinterpret_cast<const char*>(data), size));
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"fuzz", 64));
    boost::intrusive_ptr<kvoui::ui::UI_Node> window(new kvoui::ui::UI_Node);
    window->UI_SetEventRecipient(true);
    try {
        auto view = oxcui::controls::BraskFlenAudioComponentEditorView::Create(filter, &supplier,
                                                                               u"FUZZ", &moduleTag);
        window->ChildPushBack(view);
        kvoui::ui::UI_NodeManager::Get()->AdvanceTime(0.02);
        auto surface = supplier.CreateSurface(64, 64);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        window->UI_DrawTree(&context);
        Exercise(*view);
        kvoui::ui::UI_NodeManager::Get()->AdvanceTime(0.01);
        window->UI_DrawTree(&context);
    } catch (const std::exception&) {
        // A refused panel, or a binding that the panel's values cannot serve.
    }
    window->ChildRemoveAll();
    return 0;
}
