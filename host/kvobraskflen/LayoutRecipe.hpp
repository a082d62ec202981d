#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kvobraskflen/ScriptLexer.hpp"
#include "script/compiled_expression_t.hpp"
#include "script/stream_error_t.hpp"

namespace kvobraskflen {

/// A layout script parsed once (see `UI_Flen` for the language): its interface cells and its
/// widget tree with every parameter's expression compiled, in script order. Building a layout
/// from it (`ParseLayoutText`, or `BuildLayout`) evaluates the parameters and makes the
/// widgets for one view; any number of layouts can be built from one recipe.
///
/// A script with an error keeps what comes before the error and the error itself, placed
/// where the parse met it, so that a build raises it after the same evaluations and widgets
/// that parsing and building in one go would have made.
class LayoutRecipe {
public:
    /// A place in the script (the source name is the recipe's `sourceName`).
    using Position = ScriptPosition;

    /// The whole position `p` stands for.
    velmor::line_position_t At(const Position& p) const {
        velmor::line_position_t at(p.line, p.column, sourceName);
        p.Into(at);
        return at;
    }

    /// A word of the script kept by the recipe: its own copy of the text, and where it stands.
    struct Word {
        Word() = default;
        explicit Word(const ScriptToken& token) : text(token.text), position(token.position) {}
        std::string text;
        Position position;
    };

    /// One parameter as written, with its value's expression.
    struct Parameter {
        Parameter() = default;
        /// A parameter whose expression is compiled in place from `tokens`.
        Parameter(velmor::name_t parameter, const Position& position, bool isLiteral,
                  velmor::any_regular_t&& literalValue, velmor::array_t&& tokens)
            : name(parameter), at(position), literal(isLiteral), expression(std::move(tokens)),
              value(std::move(literalValue)) {}

        velmor::name_t name;
        Position at;
        /// The expression is made of literals only (numbers, strings, names, booleans, and
        /// arrays and dictionaries of them): its value is `value` on every machine. Beside
        /// `at`, in the word it leaves.
        bool literal = false;
        /// The value's expression (empty for a literal).
        velmor::compiled_expression_t expression;
        velmor::any_regular_t value;
    };

    struct Widget;

    /// A widget declaration given as a "header" parameter.
    struct Fragment {
        /// Where the declaration stands.
        Position at;
        /// The fragment's text could not be read from its start.
        std::unique_ptr<velmor::stream_error_t> failAtStart;
        std::unique_ptr<Widget> widget;
        /// More text follows the header widget.
        std::unique_ptr<velmor::stream_error_t> failAfter;
        /// The fragment (or a widget in it) holds an error.
        bool failed = false;
    };

    struct Widget {
        /// The widget kind (empty when the declaration failed before it), and as a name.
        Word kind;
        velmor::name_t kindName;
        /// The parameters with values, in order (a header written in place is not one).
        std::vector<Parameter> parameters;
        /// The declaration failed after these parameters, before the widget is made.
        std::unique_ptr<velmor::stream_error_t> failBeforeMake;
        /// A header declaration written in place.
        std::unique_ptr<Fragment> headerInPlace;
        /// A block of children follows, opened at `childrenAt`.
        Position childrenAt;
        bool hasChildren = false;
        std::vector<Widget> children;
        /// The declaration failed after the widget, its header and these children.
        std::unique_ptr<velmor::stream_error_t> failAfter;
    };

    /// A cell of the layout's "interface:" section.
    struct Cell {
        Word name;
        Position at;
        velmor::compiled_expression_t expression;
    };

    /// Parses a layout script. Script errors do not raise here; the recipe keeps them.
    static std::shared_ptr<const LayoutRecipe>
    Parse(const std::string& text, const std::shared_ptr<const std::string>& sourceName);

    /// The header fragment of the widget at nesting `depth` that a string parameter gives:
    /// `text` starts at `at` plus `columnShift` columns. Parsed once per text and place.
    std::shared_ptr<const Fragment> StringHeader(const std::string& text, const Position& at,
                                                 int columnShift, int depth) const;

    /// The text could not be read from its start.
    std::unique_ptr<velmor::stream_error_t> failLexing;
    /// The text holds no layout statement.
    bool empty = false;
    /// The first token.
    velmor::line_position_t startAt;
    /// Failed before the layout's block opened.
    std::unique_ptr<velmor::stream_error_t> failAtStart;
    std::vector<Cell> cells;
    /// Failed after these cells, before the layout's cells are updated.
    std::unique_ptr<velmor::stream_error_t> failInCells;
    /// Failed after the update, before the top widget.
    std::unique_ptr<velmor::stream_error_t> failBeforeTop;
    std::unique_ptr<Widget> top;
    /// Failed after the top widget.
    std::unique_ptr<velmor::stream_error_t> failAfterTop;

    std::shared_ptr<const std::string> sourceName;
    /// The widgets declared in the text (those of string headers aside): room for the lists
    /// a build makes of them.
    std::size_t widgetCount = 0;

private:
    mutable std::mutex headersMutex_;
    mutable std::map<std::pair<std::string, std::pair<std::int32_t, std::int32_t>>,
                     std::shared_ptr<const Fragment>>
        headers_;
};

} // namespace kvobraskflen
