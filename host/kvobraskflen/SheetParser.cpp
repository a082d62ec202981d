/*
 * Turns a sheet script into a list of declarations with compiled expressions, then replays that
 * list onto sheets. A parser walks the tokens once, tracking the current section, and appends to
 * vectors its caller owns; terms of relate clauses go into two flat lists that run in parallel.
 * The recipe keeps those vectors plus a script error, if one stopped the parse, and applying it
 * first counts, then adds in script order, then raises the error. Listing cells runs the same
 * parser over local vectors and keeps just names and section words.
 */
#include "kvobraskflen/SheetParser.hpp"

#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "kvobraskflen/ScriptLexer.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"

namespace kvobraskflen {

namespace {

// `kNone` means no section header has been read yet; it also serves as the "not a header" answer
// of `SectionHeader`.
enum class Section { kNone, kConstant, kInput, kInterface, kLogic, kOutput, kInvariant };

struct SectionName {
    const char* word;
    Section section;
};
constexpr SectionName kSections[] = {
    {"constant", Section::kConstant},   {"input", Section::kInput},
    {"interface", Section::kInterface}, {"logic", Section::kLogic},
    {"output", Section::kOutput},       {"invariant", Section::kInvariant}};

/// The number of ';' in `text`, or `limit` when there are more.
std::size_t SemicolonsUpTo(const std::string& text, std::size_t limit) {
    std::size_t count = 0;
    // After a match `p` moves one past it, so it may equal `end`; the search length is then 0 and
    // `memchr` returns null, ending the loop. With "a;b;c;" and a limit of 2 the result is 2 and
    // the third ';' is not looked for.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (count < limit) {
        p = static_cast<const char*>(std::memchr(p, ';', static_cast<std::size_t>(end - p)));
        if (!p)
            break;
        ++p;
        ++count;
    }
    return count;
}

using Declaration = SheetRecipe::Declaration;
using Kind = SheetRecipe::Declaration::Kind;
using Position = SheetRecipe::Position;

/// What a parse reads: the declarations, and the terms of their relate clauses.
struct ParsedSheet {
    // References, not copies: the vectors belong to the caller and must outlive the parser. What
    // was appended before a script error stays in them, which is what lets a recipe keep the
    // declarations ahead of the error.
    std::vector<Declaration>& declarations;
    std::vector<velmor::relation_term_t>& terms;
    std::vector<velmor::compiled_expression_t>& termExpressions;
};

/// Parses a sheet script into the declarations it makes, in order.
class SheetParser {
public:
    // `sourceName` may be null, as when cells are just listed.
    SheetParser(const std::string& text, const ParsedSheet& parsed,
                const std::shared_ptr<const std::string>& sourceName)
        : lexer_(text, sourceName), compiler_(lexer_), parsed_(parsed),
          declarations_(parsed.declarations) {
        where_.source_name = lexer_.GetSourceName();
    }

    void Parse() {
        // This test comes before the one for 'sheet', which would otherwise reject a script
        // holding no tokens.
        if (lexer_.Peek().kind == ScriptToken::Kind::kEnd)
            return; // an empty script declares nothing
        // Every declaration ends with a ';' of its own (a relate clause with those of its
        // terms), so the script's ';' bound their count: room for them up to a limit spares
        // moving the declarations made so far as the list grows.
        declarations_.reserve(declarations_.size() + SemicolonsUpTo(lexer_.GetText(), 1024));
        // The accepted shape is `sheet name { ... }` with an optional ';' after the brace and
        // nothing else behind it.
        if (!lexer_.IsIdentifier("sheet"))
            lexer_.Fail("expected 'sheet' at the start of the script, found " +
                        ScriptLexer::Describe(lexer_.Peek()));
        lexer_.Skip();
        // The name is only passed over: the token is not taken out of the lexer.
        if (lexer_.Peek().kind != ScriptToken::Kind::kIdentifier)
            lexer_.ExpectIdentifier("the sheet's name"); // raises
        lexer_.Skip();
        lexer_.Expect("{", "after the sheet's name");
        Section section = Section::kNone;
        while (!lexer_.IsPunctuation("}")) {
            // Checked on each round because the loop itself stops just at '}'; a script cut off
            // between declarations gets this message rather than one about a missing section or
            // cell name.
            if (lexer_.Peek().kind == ScriptToken::Kind::kEnd)
                lexer_.Fail("expected '}' to close the sheet, found the end of the text");
            // Headers are tried before declarations, so a section word followed by ':' switches
            // section even where a cell could stand: `logic: ...` inside the input section opens
            // the logic section, while `logic;` there declares an input of that name. Sections may
            // be empty, repeated and in any order.
            if (Section next = SectionHeader(); next != Section::kNone) {
                section = next;
                continue;
            }
            if (section == Section::kNone)
                lexer_.Fail("expected a section (constant:, input:, interface:, logic:, output:, "
                            "invariant:), found " +
                            ScriptLexer::Describe(lexer_.Peek()));
            ParseDeclaration(section);
        }
        lexer_.Skip();
        lexer_.Accept(";");
        if (lexer_.Peek().kind != ScriptToken::Kind::kEnd)
            lexer_.Fail("expected the end of the text after the sheet, found " +
                        ScriptLexer::Describe(lexer_.Peek()));
    }

private:
    /// Takes "word:" when it names a section.
    Section SectionHeader() {
        if (lexer_.Peek().kind != ScriptToken::Kind::kIdentifier)
            return Section::kNone;
        // Both tokens are inspected before anything is taken, so when the answer is `kNone` the
        // lexer still stands on the word and `ParseDeclaration` can read it as a cell name.
        const ScriptToken& next = lexer_.PeekNext();
        if (next.kind != ScriptToken::Kind::kPunctuation || !next.Is(":"))
            return Section::kNone;
        for (const SectionName& s : kSections) {
            if (lexer_.Peek().Is(s.word)) {
                // One skip for the word, one for the ':'.
                lexer_.Skip();
                lexer_.Skip();
                return s.section;
            }
        }
        return Section::kNone;
    }

    velmor::name_t CellName(const char* what) { return lexer_.ExpectName(what); }

    void EndDeclaration() { lexer_.Expect(";", "after the declaration"); }

    /// Compiles one expression from the current token on (`ExpressionCompiler::Compile`) into
    /// an array of its own size, the size the program made from it keeps: it is read into an
    /// array the parser reuses, then moved out.
    velmor::array_t Expression(velmor::line_position_t* position = nullptr) {
        // `scratch_` has to be empty here, since what it holds after compiling becomes the whole
        // result. The clear after the move drops the moved-from elements.
        scratch_.clear();
        compiler_.CompileInto(scratch_, position);
        velmor::array_t tokens(std::make_move_iterator(scratch_.begin()),
                               std::make_move_iterator(scratch_.end()));
        scratch_.clear();
        return tokens;
    }

    /// `Expression`, giving where it stands.
    velmor::array_t Expression(Position& at) {
        // `where_` is just a carrier: the next call overwrites it, so the place is copied into
        // `at` straight away.
        velmor::array_t tokens = Expression(&where_);
        at = Position(where_);
        return tokens;
    }

    // Reads one declaration of the given section, up to and including its ';'. Each case appends
    // to `declarations_` after the ';' has been accepted, so a declaration with a syntax error
    // never enters the list.
    void ParseDeclaration(Section section) {
        switch (section) {
        case Section::kConstant:
        case Section::kInput: {
            // Taken before `CellName` consumes the token, so the position starts at the name.
            Position at = Position(lexer_.Peek().position);
            velmor::name_t name = CellName(section == Section::kInput ? "an input cell name"
                                                                      : "a constant cell name");
            velmor::array_t initializer;
            if (lexer_.Accept(":")) {
                // The declaration's position, from its name, serves the initializer's errors
                // and a duplicate name alike.
                initializer = Expression();
                // The current token is now the one after the initializer, so the length spans name
                // through value. For `a : 1 + 2;` with the name at 10 and the ';' at 19 it is 9.
                at.length = lexer_.Peek().position.position - at.position;
            } else if (section == Section::kConstant) {
                // Only an input may go without a value; `a;` in the input section leaves
                // `initializer` empty.
                lexer_.Fail("expected ':' and the value of constant '" + std::string(name.c_str()) +
                            "', found " + ScriptLexer::Describe(lexer_.Peek()));
            }
            EndDeclaration();
            // Made in place: nothing after this point raises a script error.
            Declaration& d = declarations_.emplace_back(
                section == Section::kInput ? Kind::kInput : Kind::kConstant, name,
                std::move(initializer), velmor::array_t());
            d.at = at;
            return;
        }
        case Section::kInterface: {
            bool linked = true;
            // 'unlink' is a modifier only when another identifier follows. `unlink x : 1;`
            // declares x with `linked` false, whereas `unlink : 1;` declares a linked cell called
            // unlink.
            if (lexer_.IsIdentifier("unlink") &&
                lexer_.PeekNext().kind == ScriptToken::Kind::kIdentifier) {
                lexer_.Skip();
                linked = false;
            }
            const Position at = Position(lexer_.Peek().position);
            velmor::name_t name = CellName("an interface cell name");
            // Both places start as the name's, so a part that is left out still has a usable
            // position: with `x : 1;` the expression's position remains that of x.
            Position initializerAt = at, expressionAt = at;
            velmor::array_t initializer, expression;
            bool any = false;
            if (lexer_.Accept(":")) {
                initializer = Expression(initializerAt);
                any = true;
            }
            // The two parts have a fixed order, ':' first and '<==' second; either may be missing,
            // but not both.
            if (lexer_.Accept("<==")) {
                expression = Expression(expressionAt);
                any = true;
            }
            if (!any)
                lexer_.Fail("expected ':' or '<==' after interface cell '" +
                            std::string(name.c_str()) + "', found " +
                            ScriptLexer::Describe(lexer_.Peek()));
            EndDeclaration();
            Declaration& d = declarations_.emplace_back(
                Kind::kInterface, name, std::move(initializer), std::move(expression));
            d.linked = linked;
            d.initializerAt = initializerAt;
            d.at = expressionAt;
            return;
        }
        case Section::kLogic:
            // These two words start a clause whatever follows them, so a logic cell cannot be
            // named 'when' or 'relate'.
            if (lexer_.IsIdentifier("when") || lexer_.IsIdentifier("relate")) {
                RelateClause();
                return;
            }
            [[fallthrough]];
        case Section::kOutput:
        case Section::kInvariant: {
            velmor::name_t name =
                CellName(section == Section::kLogic    ? "a logic cell name or 'when'"
                         : section == Section::kOutput ? "an output cell name"
                                                       : "an invariant cell name");
            // A logic cell may use ':' in place of '<=='; output and invariant cells may not. The
            // section test guards the second `Accept`, so a ':' in those sections is left as the
            // current token and named in the error.
            if (!lexer_.Accept("<==") && !(section == Section::kLogic && lexer_.Accept(":")))
                lexer_.Fail("expected '<==' after cell '" + std::string(name.c_str()) +
                            "', found " + ScriptLexer::Describe(lexer_.Peek()));
            // Unlike inputs and constants, these cells are placed at their expression rather than
            // their name.
            Position at;
            velmor::array_t expression = Expression(at);
            EndDeclaration();
            Declaration& d =
                declarations_.emplace_back(section == Section::kLogic    ? Kind::kLogic
                                           : section == Section::kOutput ? Kind::kOutput
                                                                         : Kind::kInvariant,
                                           name, velmor::array_t(), std::move(expression));
            d.at = at;
            return;
        }
        // Not reached from `Parse`, which fails before calling this without a section.
        case Section::kNone:
            break;
        }
    }

    // Reads `when (condition) relate { a, b <== expression; ... }`, where the 'when' part is
    // optional. The clause becomes one declaration without a name, and its terms move to the
    // shared lists once the whole clause has been read.
    void RelateClause() {
        Position at = Position(lexer_.Peek().position);
        // Stays empty when there is no 'when'; the empty array is then what the declaration's
        // expression is built from.
        velmor::array_t condition;
        if (lexer_.IsIdentifier("when")) {
            lexer_.Skip();
            lexer_.Expect("(", "after 'when'");
            condition = Expression();
            lexer_.Expect(")", "after the condition of 'when'");
        }
        if (!lexer_.IsIdentifier("relate"))
            lexer_.Fail("expected 'relate' after the condition, found " +
                        ScriptLexer::Describe(lexer_.Peek()));
        lexer_.Skip();
        lexer_.Expect("{", "after 'relate'");
        // The clause's terms are read into a list the parser reuses.
        std::vector<velmor::relation_term_t>& terms = terms_;
        // Drops the moved-from terms of the previous clause.
        terms.clear();
        while (!lexer_.IsPunctuation("}")) {
            // The reference holds for this round only: the next `emplace_back` may move the
            // elements.
            velmor::relation_term_t& term = terms.emplace_back();
            // At least one name is required, and a ',' must be followed by another.
            do {
                term.names.push_back(CellName("a cell name of the relate clause"));
            } while (lexer_.Accept(","));
            lexer_.Expect("<==", "after the cell names of the relate term");
            term.expression = Expression(&term.position);
            EndDeclaration();
        }
        lexer_.Skip();
        lexer_.Accept(";");
        if (terms.empty()) {
            // Starting from `where_` supplies the source name. It may also carry data from the
            // last expression compiled, so the `parser_data` entries are zeroed after the clause's
            // own place is written in.
            velmor::line_position_t clause = where_;
            at.Into(clause);
            clause.parser_data[0] = clause.parser_data[1] = clause.parser_data[2] = 0;
            throw velmor::stream_error_t("a relate clause needs at least one term", clause);
        }
        // The clause's length runs to the start of the next token, past the '}' and the optional
        // ';'. A clause at 100 followed by a token at 160 gets 60.
        at.length = lexer_.Peek().position.position - at.position;
        Declaration& d = declarations_.emplace_back(Kind::kRelation, velmor::name_t(),
                                                    velmor::array_t(), std::move(condition));
        d.at = at;
        // The sole link between the clause and its terms: `Apply` finds them by adding up the
        // counts of earlier clauses, so the number appended below must equal this.
        d.termCount = static_cast<std::uint32_t>(terms.size());
        // Each term's expression is compiled from its tokens, which it then keeps no more: the
        // sheet reads the compiled expressions.
        for (velmor::relation_term_t& term : terms) {
            // The tokens are moved out before the term is stored. Each round appends one entry to
            // both lists, keeping the same index for a term and its compiled expression.
            velmor::array_t tokens = std::move(term.expression);
            parsed_.termExpressions.emplace_back(std::move(tokens));
            parsed_.terms.push_back(std::move(term));
        }
    }

    ScriptLexer lexer_;
    // Built from `lexer_`, so it must stay declared after it: members are initialized in
    // declaration order.
    ExpressionCompiler compiler_;
    ParsedSheet parsed_;
    std::vector<Declaration>& declarations_;
    /// The array expressions are compiled into, and the position they are given.
    velmor::array_t scratch_;
    // The source name is set once in the constructor; the rest is refilled by each expression
    // compiled with a position.
    velmor::line_position_t where_;
    std::vector<velmor::relation_term_t> terms_;
};

} // namespace

std::shared_ptr<const SheetRecipe>
SheetRecipe::Parse(const std::string& text, const std::shared_ptr<const std::string>& sourceName) {
    auto recipe = std::make_shared<SheetRecipe>();
    recipe->sourceName_ = sourceName;
    // Only script errors are kept in the recipe; other exceptions, such as a failed allocation,
    // reach the caller.
    try {
        const ParsedSheet parsed{recipe->declarations_, recipe->terms_, recipe->termExpressions_};
        SheetParser(text, parsed, sourceName).Parse();
    } catch (const velmor::stream_error_t& e) {
        // A copy, since the caught exception ends with the handler. A null `error_` means the
        // parse reached the end.
        recipe->error_ = std::make_unique<velmor::stream_error_t>(e);
    }
    return recipe;
}

void SheetRecipe::Apply(velmor::sheet_t& sheet) const {
    // The sheet makes room for all the declarations at once rather than growing its stores
    // as they come.
    velmor::sheet_t::declaration_counts_t counts;
    // Outputs and invariants count twice, as computed and as monitorable. Two inputs, a constant,
    // a logic cell and an output give 3 given, 2 computed and 1 monitorable.
    for (const Declaration& d : declarations_) {
        switch (d.kind) {
        case Kind::kInput:
        case Kind::kConstant:
            ++counts.given;
            break;
        case Kind::kInterface:
            ++counts.interfaces;
            break;
        case Kind::kLogic:
            ++counts.computed;
            break;
        case Kind::kOutput:
        case Kind::kInvariant:
            ++counts.computed;
            ++counts.monitorable;
            break;
        case Kind::kRelation:
            ++counts.relations;
            break;
        }
    }
    sheet.reserve(counts);
    // The positions the sheet is given, made from the declarations' in place.
    velmor::line_position_t at, initializerAt;
    // Set once for the whole loop, because a declaration's own position has no source name.
    at.source_name = initializerAt.source_name = sourceName_;
    // These two cursors advance together, by `termCount` at each relate clause. With clauses of 2
    // and 3 terms, the first is given entries 0 and 1, the second 2 to 4. They are local, so the
    // recipe is unchanged and can be applied again.
    const velmor::relation_term_t* terms = terms_.data();
    const velmor::compiled_expression_t* termExpressions = termExpressions_.data();
    for (const Declaration& d : declarations_) {
        d.at.Into(at);
        switch (d.kind) {
        case Kind::kInput:
            sheet.add_input(d.name, at, d.initializer);
            break;
        case Kind::kConstant:
            sheet.add_constant(d.name, at, d.initializer);
            break;
        case Kind::kInterface:
            d.initializerAt.Into(initializerAt);
            sheet.add_interface(d.name, d.linked, initializerAt, d.initializer, at, d.expression);
            break;
        case Kind::kLogic:
            sheet.add_computed(velmor::logic_cell, d.name, at, d.expression);
            break;
        case Kind::kOutput:
            sheet.add_computed(velmor::output_cell, d.name, at, d.expression);
            break;
        case Kind::kInvariant:
            sheet.add_computed(velmor::invariant_cell, d.name, at, d.expression);
            break;
        case Kind::kRelation:
            sheet.add_relation(at, d.expression, terms, terms + d.termCount, termExpressions);
            terms += d.termCount;
            termExpressions += d.termCount;
            break;
        }
    }
    // Comes last so that the declarations ahead of the error are already in the sheet. If the
    // sheet refuses one of them, its exception leaves the loop and this error is not raised.
    // Throwing a copy keeps the stored one for the next call.
    if (error_)
        throw velmor::stream_error_t(*error_);
}

void ParseSheetText(const std::string& text, velmor::sheet_t& sheet,
                    const std::shared_ptr<const std::string>& sourceName) {
    // The temporary recipe lives until `Apply` returns or throws.
    SheetRecipe::Parse(text, sourceName)->Apply(sheet);
}

std::vector<SheetCellDeclaration> ListSheetCells(const std::string& text) {
    std::vector<SheetCellDeclaration> declared;
    std::vector<SheetRecipe::Declaration> declarations;
    std::vector<velmor::relation_term_t> terms;
    std::vector<velmor::compiled_expression_t> termExpressions;
    // Calls the parser directly instead of going through a recipe, so a script error leaves this
    // function at once and no partial list is returned.
    SheetParser(text, ParsedSheet{declarations, terms, termExpressions}, nullptr).Parse();
    for (const SheetRecipe::Declaration& d : declarations) {
        const char* kind = nullptr;
        switch (d.kind) {
        case Kind::kInput:
            kind = "input";
            break;
        case Kind::kConstant:
            kind = "constant";
            break;
        case Kind::kInterface:
            kind = "interface";
            break;
        case Kind::kLogic:
            kind = "logic";
            break;
        case Kind::kOutput:
            kind = "output";
            break;
        case Kind::kInvariant:
            kind = "invariant";
            break;
        case Kind::kRelation:
            // A relate clause declares no cell; this `continue` moves the enclosing loop on,
            // skipping the `push_back`.
            continue;
        }
        // Name and kind are copied into strings, so the result does not depend on the local
        // vectors.
        declared.push_back({d.name.c_str(), kind});
    }
    return declared;
}

} // namespace kvobraskflen
