#pragma once

#include <memory>
#include <string>

namespace velmor {
class sheet_t;
}

namespace kvobraskflen {

/// Parses the sheet-language `text` (see `UI_Flen`) and adds its declarations to `sheet`, in
/// script order. Raises `velmor::stream_error_t` at the first error.
void ParseSheetText(const std::string& text, velmor::sheet_t& sheet,
                    const std::shared_ptr<const std::string>& sourceName);

} // namespace kvobraskflen
