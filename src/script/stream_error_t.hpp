#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/line_position_t.hpp"

namespace velmor {

/// The error that says where in a script something went wrong: a message and the positions of
/// the failing expressions, innermost first and outermost last. The sheet raises it when a cell
/// or relate clause cannot be added, and wraps every failure of an expression evaluation in it
/// (see `velmor::evaluate_at`), so a failure deep inside nested cell evaluations collects one
/// position per expression level while the message stays that of the first error.
class stream_error_t : public std::logic_error {
public:
    /// An error raised at one position: `positions()` holds exactly that position.
    stream_error_t(const std::string& message, const line_position_t& position);

    /// Wraps `error` at `position`: the message is `error.what()`. When `error` is itself a
    /// `stream_error_t`, its positions come first and `position` is appended after them.
    stream_error_t(const std::exception& error, const line_position_t& position);

    stream_error_t(const stream_error_t&) = default;
    stream_error_t& operator=(const stream_error_t&) = default;
    ~stream_error_t() override;

    /// The positions of the failing expressions, innermost first.
    const std::vector<line_position_t>& positions() const noexcept { return positions_; }

private:
    std::vector<line_position_t> positions_;
};

/// The error as a text for a user: the message, then one line "  at " + position for each
/// position, innermost first. `what()` itself stays the bare message.
std::string format_stream_error(const stream_error_t& error);

} // namespace velmor
