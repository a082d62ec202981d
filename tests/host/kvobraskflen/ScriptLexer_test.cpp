// Tokens view the script text, or their own decoded copy for a string with escapes: taking,
// peeking ahead, copying and moving tokens keeps every text.

#include "kvobraskflen/ScriptLexer.hpp"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kvobraskflen::ScriptLexer;
using kvobraskflen::ScriptToken;

TEST(ScriptLexer, TokensKeepTheirTextsWhenTakenPeekedCopiedAndMoved) {
    // Escaped strings short enough for a string's own buffer and longer ones, next to plain
    // strings, names, identifiers and punctuation; each token is peeked ahead before it is
    // taken, so that it passes through the lexer's look-ahead.
    const std::string longer(40, 'x');
    const std::string text =
        "\"a\\tb\" ident '" + longer + "\\n' @name 'plain' \"\\q\" <== \"" + longer + "\"";
    const std::vector<std::string> expected = {"a\tb",  "ident", longer + "\n", "name",
                                               "plain", "\\q",   "<==",         longer};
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

} // namespace
