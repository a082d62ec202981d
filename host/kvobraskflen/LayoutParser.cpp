#include "kvobraskflen/LayoutParser.hpp"

#include "script/stream_error_t.hpp"

namespace kvobraskflen {

std::unique_ptr<UI_KVOFlenRoot> ParseLayoutText(const std::string& text, const LayoutParseContext&,
                                                const std::shared_ptr<const std::string>& sourceName) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return nullptr;
    throw velmor::stream_error_t("layout scripts are not read yet", velmor::line_position_t(1, 1, sourceName));
}

} // namespace kvobraskflen
