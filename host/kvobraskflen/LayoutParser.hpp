#pragma once

#include <memory>
#include <string>

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "script/virtual_machine_t.hpp"

namespace kvobraskflen {

/// What the layout parser needs besides the text.
struct LayoutParseContext {
    velmor::virtual_machine_t* machine = nullptr;
    ClientWidgetAdapterFactory factory;
    ResourceProvider provider;
    const kvoui::pintel::SupplierInterface* supplier = nullptr;
    std::shared_ptr<velmor::sheet_t> sheet;
    std::shared_ptr<velmor::sheet_t> layoutSheet;
};

class LayoutRecipe;

/// Builds a layout parsed before into a root bound to the context's sheets: evaluates the
/// parameters on the context's machine and makes the widgets; null for a text without a
/// layout statement. Raises `velmor::stream_error_t` at the script's first error (after what
/// comes before it is made) or at the first failure of an evaluation or a widget.
std::unique_ptr<UI_KVOFlenRoot> BuildLayout(const LayoutRecipe& recipe,
                                            const LayoutParseContext& context);

/// Parses the layout-language `text` (see `UI_Flen`) into a root bound to the context's
/// sheets; null for a text without a layout statement. Raises `velmor::stream_error_t` at the
/// first error.
std::unique_ptr<UI_KVOFlenRoot>
ParseLayoutText(const std::string& text, const LayoutParseContext& context,
                const std::shared_ptr<const std::string>& sourceName);

} // namespace kvobraskflen
