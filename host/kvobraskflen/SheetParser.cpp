#include "kvobraskflen/SheetParser.hpp"

#include <vector>

#include "kvobraskflen/ScriptLexer.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"

namespace kvobraskflen {

namespace {

enum class Section { kNone, kConstant, kInput, kInterface, kLogic, kOutput, kInvariant };

struct SectionName {
    const char* word;
    Section section;
};
constexpr SectionName kSections[] = {
    {"constant", Section::kConstant},   {"input", Section::kInput},
    {"interface", Section::kInterface}, {"logic", Section::kLogic},
    {"output", Section::kOutput},       {"invariant", Section::kInvariant}};

class SheetParser {
public:
    /// Without a sheet the parser only lists the declarations in `declared`.
    SheetParser(const std::string& text, velmor::sheet_t* sheet,
                const std::shared_ptr<const std::string>& sourceName,
                std::vector<SheetCellDeclaration>* declared = nullptr)
        : lexer_(text, sourceName), compiler_(lexer_), sheet_(sheet), declared_(declared) {}

    void Parse() {
        if (lexer_.Peek().kind == ScriptToken::Kind::kEnd)
            return; // an empty script declares nothing
        if (!lexer_.IsIdentifier("sheet"))
            lexer_.Fail("expected 'sheet' at the start of the script, found " +
                        ScriptLexer::Describe(lexer_.Peek()));
        lexer_.Take();
        lexer_.ExpectIdentifier("the sheet's name");
        lexer_.Expect("{", "after the sheet's name");
        Section section = Section::kNone;
        while (!lexer_.IsPunctuation("}")) {
            if (lexer_.Peek().kind == ScriptToken::Kind::kEnd)
                lexer_.Fail("expected '}' to close the sheet, found the end of the text");
            if (Section next = SectionHeader(); next != Section::kNone) {
                section = next;
                continue;
            }
            if (section == Section::kNone)
                lexer_.Fail("expected a section (constant:, input:, interface:, logic:, output:, "
                            "invariant:), found " +
                            ScriptLexer::Describe(lexer_.Peek()));
            Declaration(section);
        }
        lexer_.Take();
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
        const ScriptToken& next = lexer_.PeekNext();
        if (next.kind != ScriptToken::Kind::kPunctuation || next.text != ":")
            return Section::kNone;
        for (const SectionName& s : kSections) {
            if (lexer_.Peek().text == s.word) {
                lexer_.Take();
                lexer_.Take();
                return s.section;
            }
        }
        return Section::kNone;
    }

    velmor::name_t CellName(const char* what) {
        ScriptToken name = lexer_.ExpectIdentifier(what);
        return velmor::name_t(name.text.c_str());
    }

    void EndDeclaration() { lexer_.Expect(";", "after the declaration"); }

    void Declaration(Section section) {
        switch (section) {
        case Section::kConstant:
        case Section::kInput: {
            velmor::line_position_t at = lexer_.Peek().position;
            velmor::name_t name = CellName(section == Section::kInput ? "an input cell name"
                                                                      : "a constant cell name");
            velmor::array_t initializer;
            if (lexer_.Accept(":")) {
                // The declaration's position, from its name, serves the initializer's errors
                // and a duplicate name alike.
                initializer = compiler_.Compile();
                at.length = lexer_.Peek().position.position - at.position;
            } else if (section == Section::kConstant) {
                lexer_.Fail("expected ':' and the value of constant '" + std::string(name.c_str()) +
                            "', found " + ScriptLexer::Describe(lexer_.Peek()));
            }
            EndDeclaration();
            Declared(name, section == Section::kInput ? "input" : "constant");
            if (!sheet_)
                return;
            if (section == Section::kInput)
                sheet_->add_input(name, at, initializer);
            else
                sheet_->add_constant(name, at, initializer);
            return;
        }
        case Section::kInterface: {
            bool linked = true;
            if (lexer_.IsIdentifier("unlink") &&
                lexer_.PeekNext().kind == ScriptToken::Kind::kIdentifier) {
                lexer_.Take();
                linked = false;
            }
            velmor::line_position_t at = lexer_.Peek().position;
            velmor::name_t name = CellName("an interface cell name");
            velmor::line_position_t initializerAt = at, expressionAt = at;
            velmor::array_t initializer, expression;
            bool any = false;
            if (lexer_.Accept(":")) {
                initializer = compiler_.Compile(&initializerAt);
                any = true;
            }
            if (lexer_.Accept("<==")) {
                expression = compiler_.Compile(&expressionAt);
                any = true;
            }
            if (!any)
                lexer_.Fail("expected ':' or '<==' after interface cell '" +
                            std::string(name.c_str()) + "', found " +
                            ScriptLexer::Describe(lexer_.Peek()));
            EndDeclaration();
            Declared(name, "interface");
            if (sheet_)
                sheet_->add_interface(name, linked, initializerAt, initializer, expressionAt,
                                      expression);
            return;
        }
        case Section::kLogic:
            if (lexer_.IsIdentifier("when") || lexer_.IsIdentifier("relate")) {
                RelateClause();
                return;
            }
            [[fallthrough]];
        case Section::kOutput:
        case Section::kInvariant: {
            velmor::line_position_t at = lexer_.Peek().position;
            velmor::name_t name =
                CellName(section == Section::kLogic    ? "a logic cell name or 'when'"
                         : section == Section::kOutput ? "an output cell name"
                                                       : "an invariant cell name");
            if (!lexer_.Accept("<==") && !(section == Section::kLogic && lexer_.Accept(":")))
                lexer_.Fail("expected '<==' after cell '" + std::string(name.c_str()) +
                            "', found " + ScriptLexer::Describe(lexer_.Peek()));
            velmor::array_t expression = compiler_.Compile(&at);
            EndDeclaration();
            Declared(name, section == Section::kLogic    ? "logic"
                           : section == Section::kOutput ? "output"
                                                         : "invariant");
            if (!sheet_)
                return;
            if (section == Section::kLogic)
                sheet_->add_logic(name, at, expression);
            else if (section == Section::kOutput)
                sheet_->add_output(name, at, expression);
            else
                sheet_->add_invariant(name, at, expression);
            return;
        }
        case Section::kNone:
            break;
        }
    }

    void RelateClause() {
        velmor::line_position_t at = lexer_.Peek().position;
        velmor::array_t condition;
        if (lexer_.IsIdentifier("when")) {
            lexer_.Take();
            lexer_.Expect("(", "after 'when'");
            condition = compiler_.Compile();
            lexer_.Expect(")", "after the condition of 'when'");
        }
        if (!lexer_.IsIdentifier("relate"))
            lexer_.Fail("expected 'relate' after the condition, found " +
                        ScriptLexer::Describe(lexer_.Peek()));
        lexer_.Take();
        lexer_.Expect("{", "after 'relate'");
        std::vector<velmor::relation_term_t> terms;
        while (!lexer_.IsPunctuation("}")) {
            velmor::relation_term_t term;
            term.position = lexer_.Peek().position;
            do {
                term.names.push_back(CellName("a cell name of the relate clause"));
            } while (lexer_.Accept(","));
            lexer_.Expect("<==", "after the cell names of the relate term");
            term.expression = compiler_.Compile(&term.position);
            EndDeclaration();
            terms.push_back(std::move(term));
        }
        lexer_.Take();
        lexer_.Accept(";");
        if (terms.empty())
            throw velmor::stream_error_t("a relate clause needs at least one term", at);
        at.length = lexer_.Peek().position.position - at.position;
        if (sheet_)
            sheet_->add_relation(at, condition, terms.data(), terms.data() + terms.size());
    }

    void Declared(velmor::name_t name, const char* kind) {
        if (declared_)
            declared_->push_back({name.c_str(), kind});
    }

    ScriptLexer lexer_;
    ExpressionCompiler compiler_;
    velmor::sheet_t* sheet_;
    std::vector<SheetCellDeclaration>* declared_;
};

} // namespace

void ParseSheetText(const std::string& text, velmor::sheet_t& sheet,
                    const std::shared_ptr<const std::string>& sourceName) {
    SheetParser(text, &sheet, sourceName).Parse();
}

std::vector<SheetCellDeclaration> ListSheetCells(const std::string& text) {
    std::vector<SheetCellDeclaration> declared;
    SheetParser(text, nullptr, nullptr, &declared).Parse();
    return declared;
}

} // namespace kvobraskflen
