// Tokens view the script text, or their own decoded copy for a string with escapes: taking,
// peeking ahead, copying and moving tokens keeps every text. Each token has its kind, value and
// position whichever way the lexer reads it.

#include "kvobraskflen/ScriptLexer.hpp"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "script/stream_error_t.hpp"
#include "script/string_t.hpp"

namespace {

using kvobraskflen::ScriptLexer;
using kvobraskflen::ScriptToken;

TEST(ScriptLexer, TokensKeepTheirTextsWhenTakenPeekedCopiedAndMoved) {
    // Escaped strings short enough for a string's own buffer and longer ones, next to plain
    // strings, names, identifiers and punctuation; each token is peeked ahead before it is
    // taken, so that it passes through the lexer's look-ahead.
    const std::string longer(40, 'x');
    const std::string text =
        "\"a\\tb\" ident '" + longer + "\\n' @name 'plain' \"\\q\" 'c\\t' <== \"" + longer + "\"";
    const std::vector<std::string> expected = {"a\tb", "ident", longer + "\n", "name", "plain",
                                               "\\q",  "c\t",   "<==",         longer};
    ScriptLexer lexer(text, nullptr);
    std::vector<ScriptToken> taken;
    while (lexer.Peek().kind != ScriptToken::Kind::kEnd) {
        lexer.PeekNext();
        taken.push_back(lexer.Take());
    }
    ASSERT_EQ(taken.size(), expected.size());
    std::vector<ScriptToken> copies = taken; // copies, then moves through a reallocation
    std::vector<ScriptToken> moved;
    for (ScriptToken& t : copies)
        moved.push_back(std::move(t));
    ScriptToken assigned;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(taken[i].text, expected[i]) << i;
        EXPECT_EQ(moved[i].text, expected[i]) << i;
        assigned = taken[i];
        EXPECT_EQ(assigned.text, expected[i]) << i;
        ScriptToken other;
        other = std::move(assigned);
        EXPECT_EQ(other.text, expected[i]) << i;
        assigned = std::move(other);
    }
}

TEST(ScriptLexer, TokensHaveTheirKindsValuesAndPositionsAfterBlanksCommentsAndLineEnds) {
    // Identifiers, punctuation and plain numbers, and, read the full way, numbers with an
    // exponent or past the exact digits, strings, names and what follows comments.
    const std::string text =
        "a1 <== .5\n  12.25e1 'q' @n // c\n\t x>=1234567890123456 /* m */ y. 1.";
    const auto source = std::make_shared<const std::string>("script");
    using Kind = ScriptToken::Kind;
    struct Expected {
        Kind kind;
        const char* text;
        std::int32_t line, column;
        std::int64_t lineStart, position, length;
        double number;
    };
    const Expected expected[] = {
        {Kind::kIdentifier, "a1", 1, 1, 0, 0, 2, 0},
        {Kind::kPunctuation, "<==", 1, 4, 0, 3, 3, 0},
        {Kind::kNumber, ".5", 1, 8, 0, 7, 2, 0.5},
        {Kind::kNumber, "12.25e1", 2, 3, 10, 12, 7, 122.5},
        {Kind::kString, "q", 2, 11, 10, 20, 3, 0},
        {Kind::kName, "n", 2, 15, 10, 24, 2, 0},
        {Kind::kIdentifier, "x", 3, 3, 32, 34, 1, 0},
        {Kind::kPunctuation, ">=", 3, 4, 32, 35, 2, 0},
        {Kind::kNumber, "1234567890123456", 3, 6, 32, 37, 16, 1234567890123456.0},
        {Kind::kIdentifier, "y", 3, 31, 32, 62, 1, 0},
        {Kind::kPunctuation, ".", 3, 32, 32, 63, 1, 0},
        {Kind::kNumber, "1.", 3, 34, 32, 65, 2, 1},
        {Kind::kEnd, "", 3, 36, 32, 67, 0, 0},
    };
    // Once token by token, once peeking ahead before each step, so that every token also
    // passes through the lexer's look-ahead.
    for (const bool peekAhead : {false, true}) {
        ScriptLexer lexer(text, source);
        for (const Expected& e : expected) {
            if (peekAhead)
                lexer.PeekNext();
            const ScriptToken& t = lexer.Peek();
            SCOPED_TRACE(std::string(e.text) + (peekAhead ? " (peeked ahead)" : ""));
            EXPECT_EQ(t.kind, e.kind);
            EXPECT_EQ(t.text, e.text);
            EXPECT_EQ(t.number, e.number);
            EXPECT_EQ(t.position.line_number, e.line);
            EXPECT_EQ(t.position.column, e.column);
            EXPECT_EQ(t.position.line_start, e.lineStart);
            EXPECT_EQ(t.position.position, e.position);
            EXPECT_EQ(t.position.length, e.length);
            EXPECT_EQ(t.position.source_name, source);
            lexer.Skip();
        }
    }

    // A script inside a string starts where the string's text does.
    const std::string innerText = "ab cd";
    ScriptLexer inner(innerText, source, 5, 10);
    inner.Skip();
    EXPECT_EQ(inner.Peek().text, "cd");
    EXPECT_EQ(inner.Peek().position.line_number, 5);
    EXPECT_EQ(inner.Peek().position.column, 13);
}

TEST(ScriptLexer, CurrentNamesAreTheNamesOfTheirTexts) {
    // The lexer keeps the names it met by their first sixteen characters: texts alike in
    // them, of lengths around eight and sixteen, each right after one longer or shorter (many
    // of them, so that some share a place among the names kept), decoded strings, and the
    // text's last token, where sixteen bytes no longer follow.
    std::string text = "abcdefgh abcdefghi abcdefg a ab b \"abcdefghij\\t\" 'abcdefghijklmnopq' ";
    for (int i = 0; i < 2000; ++i) {
        char prefix[17];
        std::snprintf(prefix, sizeof prefix, "p%015d", i);
        const std::string longer = prefix + std::string(1 + i % 23, 'q');
        text += longer + " " + prefix + " " + longer + "r " + longer + " ";
    }
    text += "abcdefghi";
    ScriptLexer lexer(text, nullptr);
    int checked = 0;
    while (lexer.Peek().kind != ScriptToken::Kind::kEnd) {
        const std::string expected(lexer.Peek().text);
        const velmor::name_t name = lexer.CurrentName();
        ASSERT_STREQ(name.c_str(), expected.c_str()) << checked;
        EXPECT_EQ(name.c_str(), velmor::name_t(expected.c_str()).c_str()) << checked;
        ++checked;
        lexer.Skip();
    }
    EXPECT_EQ(checked, 8 + 4 * 2000 + 1);
}

} // namespace

namespace {

using kvobraskflen::ExpressionCompiler;

/// The tokens of `tokens` as text: names bare (operators begin with '.'), strings quoted,
/// numbers in full, lazy operands in brackets.
std::string TokenText(const velmor::array_t& tokens) {
    std::string out;
    for (const velmor::any_regular_t& t : tokens) {
        if (!out.empty())
            out += ' ';
        if (t.is_type<double>()) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.17g", t.cast<double>());
            out += buffer;
        } else if (t.is_type<velmor::name_t>()) {
            out += t.cast<velmor::name_t>().c_str();
        } else if (t.is_type<velmor::string_t>()) {
            out += '"' + std::string(t.cast<velmor::string_t>().c_str()) + '"';
        } else if (t.is_type<bool>()) {
            out += t.cast<bool>() ? "true" : "false";
        } else if (t.is_type<velmor::array_t>()) {
            out += "[ " + TokenText(t.cast<velmor::array_t>()) + " ]";
        } else {
            out += "empty";
        }
    }
    return out;
}

/// The tokens of the expression at the start of `text` and the token after it, or the error
/// with its line and column.
std::string Compiled(const std::string& text) {
    try {
        ScriptLexer lexer(text, nullptr);
        ExpressionCompiler compiler(lexer);
        velmor::line_position_t at;
        const std::string tokens = TokenText(compiler.Compile(&at));
        return tokens + " | " + std::string(lexer.Peek().text) + " | " + std::to_string(at.length);
    } catch (const velmor::stream_error_t& e) {
        const velmor::line_position_t& at = e.positions().front();
        return std::string(e.what()) + " @" + std::to_string(at.line_number) + ":" +
               std::to_string(at.column);
    }
}

TEST(ExpressionCompiler, OperatorsTakeTheirPrecedenceAndGroupFromTheLeft) {
    // Each binary level against its neighbours, the lazy operators' right operands as arrays,
    // prefix operators and the folding of negative number literals (not of one that a key or
    // an index follows), postfix keys and indexes on calls, literals, and where an expression
    // stops (at a token that is no operator of its place) with its length.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a || b && c == d < e + f * -g",
         "a .variable [ b .variable [ c .variable d .variable e .variable f .variable g "
         ".variable .unary_negate .multiply .add .less .equal ] .and ] .or |  | 29"},
        {"a - b - c * d / e % f",
         "a .variable b .variable .subtract c .variable d .variable .multiply e .variable "
         ".divide f .variable .modulus .subtract |  | 21"},
        {"a && b || c && d",
         "a .variable [ b .variable ] .and [ c .variable [ d .variable ] .and ] .or |  | 16"},
        {"a ? b : c ? d : e",
         "a .variable [ b .variable ] [ c .variable [ d .variable ] [ e .variable ] .ifelse ] "
         ".ifelse |  | 17"},
        {"x <= y >= z != w == v > u",
         "x .variable y .variable .less_equal z .variable .greater_equal w .variable "
         ".not_equal v .variable u .variable .greater .equal |  | 25"},
        {"!a == -b + +c",
         "a .variable .not b .variable .unary_negate c .variable .add .equal |  | 13"},
        {"-5 + - 5 .x - -x - - -2 - -1e2[0]",
         "-5 5 x .index .unary_negate .add x .variable .unary_negate .subtract -2 .unary_negate "
         ".subtract 100 0 .index .unary_negate .subtract |  | 33"},
        {"f(1, g(k: 2)).y[0]",
         "1 k 2 1 .dictionary g .function 2 .array f .function y .index 0 .index |  | 18"},
        {"[1, [true]].z + {k: empty, @n: 'v', \"s\": @m}.n",
         "1 true 1 .array 2 .array z .index k empty n \"v\" s m 3 .dictionary n .index .add | "
         " | 46"},
        // Names of one length whose first, middle and last characters agree.
        {"abcd + axcd * abcd - axcd",
         "abcd .variable axcd .variable abcd .variable .multiply .add axcd .variable .subtract | "
         " | 25"},
        {"a <== b", "a .variable | <== | 2"},
        {"a ! b", "a .variable | ! | 2"},
        {"a; b", "a .variable | ; | 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compiled(c.text), c.expected) << c.text;
}

TEST(ExpressionCompiler, MalformedAndTooDeepExpressionsFailWhereTheyDid) {
    // The nesting bound counts the conditional of every operand in brackets, arguments and
    // indexes, each prefix operator and operand, and each lazy right operand: the deepest
    // expression of each kind that fits, and the one past it, which fails at the token that
    // enters the level too many.
    const auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const struct {
        std::string text;
        const char* expected; // empty: compiles
    } cases[] = {
        {"a +", "expected an expression, found the end of the text @1:4"},
        {"a ? b", "expected ':' between the branches of '?', found the end of the text @1:6"},
        {"f(1 2)", "expected ')' to close the argument list, found a number @1:5"},
        {"f(a: 1, 2)", "expected an argument name, found a number @1:9"},
        {"x . 1", "expected a key after '.', found a number @1:5"},
        {"{1: 2}", "expected a dictionary key, found a number @1:2"},
        {"{a 1}", "expected ':' after the dictionary key, found a number @1:4"},
        {"[1 2]", "expected ']' to close the array, found a number @1:4"},
        {"(1", "expected ')' to close the parenthesis, found the end of the text @1:3"},
        {"x[1", "expected ']' after the index, found the end of the text @1:4"},
        {")", "expected an expression, found ')' @1:1"},
        {repeat("(", 32) + "1" + repeat(")", 32), ""},
        {repeat("(", 33) + "1" + repeat(")", 33), "expression nested too deeply @1:34"},
        {repeat("[", 33) + repeat("]", 33), ""},
        {repeat("[", 34) + repeat("]", 34), "expression nested too deeply @1:34"},
        {repeat("-", 98) + "a", ""},
        {repeat("-", 99) + "a", "expression nested too deeply @1:100"},
        {"a" + repeat(" || (a", 24) + repeat(")", 24), ""},
        {"a" + repeat(" || (a", 25) + repeat(")", 25), "expression nested too deeply @1:151"},
        {"a" + repeat(" && -(a", 19) + repeat(")", 19), ""},
        {"a" + repeat(" && -(a", 20) + repeat(")", 20), "expression nested too deeply @1:141"},
        {repeat("f(", 32) + "1" + repeat(")", 32), ""},
        {repeat("f(", 33) + "1" + repeat(")", 33), "expression nested too deeply @1:67"},
        {"x" + repeat("[1", 32) + repeat("]", 32), ""},
        {"x" + repeat("[1", 33) + repeat("]", 33), "expression nested too deeply @1:67"},
        {repeat("a ? ", 98) + "b" + repeat(" : c", 98), ""},
        {repeat("a ? ", 99) + "b" + repeat(" : c", 99), "expression nested too deeply @1:397"},
    };
    for (const auto& c : cases) {
        const std::string outcome = Compiled(c.text);
        if (*c.expected == '\0')
            EXPECT_EQ(outcome.find(" @"), std::string::npos) << c.text << ": " << outcome;
        else
            EXPECT_EQ(outcome, c.expected) << c.text;
    }
}

} // namespace
