#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace velmor {

/// Where a clause, initializer or expression stands in a script. The sheet-language parser fills
/// one for everything it compiles; the sheet keeps copies and attaches them to errors
/// (`stream_error_t`). The value library never interprets the fields: they are for the parser
/// that made them and for whoever reports an error to a user (see `to_string`).
struct line_position_t {
    /// An unknown position.
    line_position_t() = default;
    /// A position at `line` and `column` (1-based, 0 unknown) of the script `source_name`.
    line_position_t(std::int32_t line, std::int32_t column = 0,
                    std::shared_ptr<const std::string> source = nullptr)
        : line_number(line), column(column), source_name(std::move(source)) {}

    /// 1-based line of the first character; 0 when the position is unknown.
    std::int32_t line_number = 0;

    // Plain data, copied as it is.
    /// 1-based column of the first character within its line; 0 when unknown.
    std::int32_t column = 0;
    /// Byte offset of the first character of the line in the script text.
    std::int64_t line_start = 0;
    /// Byte offset of the first character of the clause or expression in the script text.
    std::int64_t position = 0;
    /// Byte length of the clause or expression; 0 when unknown.
    std::int64_t length = 0;
    /// Free for the parser (for example its token kind or a nesting level).
    std::int64_t parser_data[3] = {0, 0, 0};

    /// The script's name (a resource or file name), shared by every position of one script so
    /// that copying a position never copies the text. Null when the script has no name.
    std::shared_ptr<const std::string> source_name;
};

/// The position as a short text for messages: "name:line:column", "name:line" when the column is
/// unknown, "line N" without a name, and "unknown position" when the line is unknown too.
std::string to_string(const line_position_t& position);

} // namespace velmor
