// libFuzzer harness for the layout-language parser and the toolkit's widget adapters: every
// input either builds a layout bound to a small sheet or raises an exception derived from
// std::exception; anything else is a finding. A layout that builds is solved, drawn through the
// recording back end, and every control is given user input, which writes the bound cells and
// re-lays the layout out through the deferred calls.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "kvobraskflen/UI_Flen.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "script/sheet_t.hpp"
#include "uit/flen/AdapterFactory.hpp"

namespace {

// Cells of every kind the layouts bind: numbers, flags, a choice, a curve, a filter.
const char* const kSheet =
    "sheet Fuzz { input: in0: 0.5; in1: 0; "
    "interface: unlink gain: in0 * 10; unlink flag: in1 > 0.5; unlink tab: 0; unlink choice: 512; "
    "unlink curve: {curve_points: [[-100, -100], [0, 0]], num_active_points: 2}; "
    "output: out0 <== gain / 10; filter <== {min_value: 0, max_value: 10}; "
    "response <== [0, 1, 2]; text <== \"$$$/F/T=Text\"; }";

void Exercise(kvoui::ui::UI_Node& node) {
    if (auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node)) {
        std::string error;
        for (const char* input :
             {"1", "0", "click", "0.5", "1e300", "select 0", "add", "move 0 -50 -50"})
            control->UI_UserInput(input, error);
        control->GetShownValue();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Exercise(*node.ChildAt(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kvoui::pintel::RecordingSupplier supplier;
    auto sheet = std::make_shared<velmor::sheet_t>();
    velmor::sheet_t* raw = sheet.get();
    sheet->machine.install_variable_lookup([raw](velmor::name_t name) { return raw->get(name); });
    kvobraskflen::UI_Flen flen(&supplier, nullptr);
    std::istringstream sheetText(kSheet);
    flen.ParseBraskScript(sheetText, sheet, "fuzz sheet");
    sheet->update();
    flen.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        auto root = flen.ParseFlenScript(in, sheet, nullptr, "fuzz");
        if (!root)
            return 0;
        auto& holder = root->GetViewHolder();
        holder.GetRecalcLayoutSlot() = [&holder] {
            holder.GetLayoutSolver().solve_layout(0, 0, 0);
        };
        holder.GetLayoutSolver().solve_layout(0, 0, 0);
        auto surface = supplier.CreateSurface(64, 64);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        root->GetRootNode()->UI_DrawTree(&context);
        Exercise(*root->GetRootNode());
        kvobraskflen::FlushDeferredCalls(holder.GetUpdateQueue());
        root->GetRootNode()->UI_DrawTree(&context);
        kvobraskflen::UI_Flen::Release(root.get());
    } catch (const std::exception&) {
        // A refused layout, or a binding that the layout's values cannot serve.
    }
    return 0;
}
