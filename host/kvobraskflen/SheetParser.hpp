#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kvobraskflen/ScriptLexer.hpp"
#include "script/compiled_expression_t.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"

namespace kvobraskflen {

/// A sheet script parsed once: the declarations it makes, in script order, with their
/// expressions compiled, and the error that ended the parse when there is one. Any number of
/// sheets can be made from one recipe; each gets its own cells (sharing the compiled code).
class SheetRecipe {
public:
    /// A place in the script (the source name is the recipe's).
    using Position = ScriptPosition;

    /// One declaration, with the arguments of the sheet operation that makes it.
    struct Declaration {
        enum class Kind : std::uint8_t {
            kInput,
            kConstant,
            kInterface,
            kLogic,
            kOutput,
            kInvariant,
            kRelation
        };

        Declaration() = default;
        /// A declaration whose expressions are compiled in place from `initializerTokens` and
        /// `expressionTokens`, in that order.
        Declaration(Kind declared, velmor::name_t cell, velmor::array_t&& initializerTokens,
                    velmor::array_t&& expressionTokens)
            : kind(declared), name(cell), initializer(std::move(initializerTokens)),
              expression(std::move(expressionTokens)) {}

        Kind kind = Kind::kInput;
        bool linked = true; // beside `kind`: the two share a word with `termCount`
        /// A relate clause's terms: the next ones of the recipe's, after those of the relate
        /// clauses before it.
        std::uint32_t termCount = 0;
        velmor::name_t name;
        /// The declaration's position (interface cells: their expression's; relate clauses:
        /// the clause's).
        Position at;
        Position initializerAt;
        velmor::compiled_expression_t initializer;
        /// The cell's expression; a relate clause's condition.
        velmor::compiled_expression_t expression;
    };

    /// Parses the sheet-language `text` (see `UI_Flen`). An error of the script does not
    /// raise here: the recipe keeps the declarations before it, and the error.
    static std::shared_ptr<const SheetRecipe>
    Parse(const std::string& text, const std::shared_ptr<const std::string>& sourceName);

    /// Adds the declarations to `sheet` in script order, then raises the script's error
    /// (`velmor::stream_error_t`) when it has one. A declaration the sheet refuses raises as
    /// the sheet raises it; the declarations before it stay in the sheet.
    void Apply(velmor::sheet_t& sheet) const;

private:
    std::vector<Declaration> declarations_;
    /// The terms of all relate clauses, in script order, and their compiled expressions (the
    /// terms keep no tokens of their own).
    std::vector<velmor::relation_term_t> terms_;
    std::vector<velmor::compiled_expression_t> termExpressions_;
    std::shared_ptr<const std::string> sourceName_;
    std::unique_ptr<velmor::stream_error_t> error_;
};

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
