#include "script/stream_error_t.hpp"

namespace velmor {

std::string to_string(const line_position_t& position) {
    if (position.line_number <= 0) {
        if (position.source_name && !position.source_name->empty())
            return *position.source_name;
        return "unknown position";
    }
    std::string text;
    if (position.source_name && !position.source_name->empty()) {
        text = *position.source_name + ":" + std::to_string(position.line_number);
        if (position.column > 0)
            text += ":" + std::to_string(position.column);
        return text;
    }
    text = "line " + std::to_string(position.line_number);
    if (position.column > 0)
        text += ", column " + std::to_string(position.column);
    return text;
}

stream_error_t::stream_error_t(const std::string& message, const line_position_t& position)
    : std::logic_error(message), positions_{position} {}

stream_error_t::stream_error_t(const std::exception& error, const line_position_t& position)
    : std::logic_error(error.what()) {
    if (const auto* inner = dynamic_cast<const stream_error_t*>(&error))
        positions_ = inner->positions_;
    positions_.push_back(position);
}

stream_error_t::~stream_error_t() = default;

std::string format_stream_error(const stream_error_t& error) {
    std::string text = error.what();
    for (const line_position_t& position : error.positions())
        text += "\n  at " + to_string(position);
    return text;
}

} // namespace velmor
