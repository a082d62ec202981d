#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmor {
class sheet_t;
}

namespace kvobraskflen {

/// Parses the sheet-language `text` (see `UI_Flen`) and adds its declarations to `sheet`, in
/// script order. Raises `velmor::stream_error_t` at the first error.
void ParseSheetText(const std::string& text, velmor::sheet_t& sheet,
                    const std::shared_ptr<const std::string>& sourceName);

/// A cell a sheet script declares: its name and the section that declares it ("constant",
/// "input", "interface", "logic", "output" or "invariant").
struct SheetCellDeclaration {
    std::string name;
    std::string kind;
};

/// The cells `text` declares, in script order, read as `ParseSheetText` reads them but without
/// building a sheet (nothing is evaluated). Raises `velmor::stream_error_t` at the first error.
std::vector<SheetCellDeclaration> ListSheetCells(const std::string& text);

} // namespace kvobraskflen
