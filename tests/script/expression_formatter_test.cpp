#include "script/expression_formatter.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/token_stream.hpp"

namespace velmor {
namespace {

using test::tokens;

struct format_case {
    const char* expression;
    const char* text;    ///< expected with compact off
    const char* compact; ///< expected with compact on, or null when it is the same
};

const format_case format_cases[] = {
    {"", "", nullptr},
    {"5", "5", nullptr},
    {"0.5", "0.5", nullptr},
    {"1234567", "1.23457e+06", nullptr},
    {"@n", "@n", nullptr},
    {"\"ab\"", "\"ab\"", nullptr},
    {"true", "true", nullptr},
    {"empty", "empty", nullptr},
    {"[ ]", "[ ]", nullptr},
    {"{ @a 1 }", "{ }", nullptr},
    {"@x .variable", "x", nullptr},
    {"@a .variable @b .variable @c .variable .multiply .add", "a + (b * c)", nullptr},
    {"@a .variable @b .variable .add @c .variable .multiply", "(a + b) * c", nullptr},
    {"@in3 .variable 40 .multiply 20 .subtract", "(in3 * 40) - 20", nullptr},
    {"@a .variable @b .variable .add .unary_negate", "-(a + b)", nullptr},
    {"@a .variable .unary_negate .unary_negate", "--a", nullptr},
    {"@a .variable @b .variable .less .not", "!(a < b)", nullptr},
    {"1 2 .modulus 3 .divide", "(1 % 2) / 3", nullptr},
    {"1 2 .greater 1 2 .less_equal .and", "(1 > 2) && (1 <= 2)", nullptr},
    {"1 2 .greater_equal 1 2 .not_equal .or 1 2 .equal .or", "((1 >= 2) || (1 != 2)) || (1 == 2)",
     nullptr},
    {"@a .variable [ @b .variable ] .and", "a && b", nullptr},
    {"@c .variable [ 1 ] [ 2 ] .ifelse", "c ? 1 : 2", nullptr},
    {"@c .variable [ 1 ] [ 2 ] .ifelse 3 .add", "(c ? 1 : 2) + 3", nullptr},
    {"@c .variable [ 1 2 .add ] [ 2 ] .ifelse", "c ? 1 + 2 : 2", nullptr},
    {"@d .variable @k .index", "d.k", nullptr},
    {"@a .variable @i .variable 1 .add .index", "a[i + 1]", nullptr},
    {"1 2 3 3 .array", "[\n    1,\n    2,\n    3\n]", "[ 1,\n  2,\n  3 ]"},
    {"1 2 2 .array 3 2 .array", "[\n    [\n      1,\n      2\n],\n    3\n]",
     "[ [ 1,\n  2 ],\n  3 ]"},
    {"0 .array", "[\n\n]", "[  ]"},
    {"@a 1 @b \"x\" 2 .dictionary", "{\n    a: 1,\n    b: \"x\"\n}", "{ a: 1,\n  b: \"x\" }"},
    // a non-empty array value goes on its own line; its continuation lines move by the
    // key's length plus 4
    {"@a 1 2 2 .array 1 .dictionary", "{\n    a:\n[\n         1,\n         2\n]\n}",
     "{ a: [ 1,\n  2 ] }"},
    {"@a [ ] 1 .dictionary", "{\n    a: [ ]\n}", "{ a: [ ] }"},
    {"0 .dictionary", "{\n\n}", "{  }"},
    {"1 2 2 .array @f .function", "f(1,\n    2\n)", "f(1,\n  2 )"},
    {"0 .array @max .function", "max()", nullptr},
    {"@m 2 1 .dictionary @scale .function", "scale(m: 2\n)", "scale(m: 2 )"},
    {"1 2 .add 1 .array @round .function", "round(1 + 2\n)", "round(1 + 2 )"},
};

TEST(ExpressionFormatter, GoldenTexts) {
    for (const format_case& c : format_cases) {
        SCOPED_TRACE(c.expression);
        const array_t expression = tokens(c.expression);
        EXPECT_EQ(format_expression(expression).str(), c.text);
        EXPECT_EQ(format_expression(expression, 0, true).str(), c.compact ? c.compact : c.text);
    }
    EXPECT_EQ(serialize_token_stream(tokens("@x .variable 1 .add")).str(), "x + 1");
}

TEST(ExpressionFormatter, StringsAreWrittenUnescaped) {
    array_t expression;
    expression.push_back(any_regular_t(string_t("a\"b")));
    EXPECT_EQ(format_expression(expression).str(), "\"a\"b\"");
}

TEST(ExpressionFormatter, NestedExpressionsIndentFurther) {
    // an array element nested inside a conditional branch is indented by the branch's level
    EXPECT_EQ(format_expression(tokens("@c .variable [ 1 2 2 .array ] [ 0 ] .ifelse")).str(),
              "c ? [\n        1,\n        2\n    ] : 0");
    EXPECT_EQ(format_expression(tokens("1 2 .add"), 4).str(), "1 + 2");
}

std::string error_of(const char* expression) {
    try {
        format_expression(tokens(expression));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(ExpressionFormatter, Errors) {
    EXPECT_EQ(error_of("1 2"), "Invalid expression token stream");
    EXPECT_EQ(error_of("1 .add"), "Expression invalid.");
    EXPECT_EQ(error_of("1 .ifelse"), "Expression invalid.");
    EXPECT_EQ(error_of("1 2 5 .array"), "Expression invalid.");
    EXPECT_EQ(error_of("@a 3 .dictionary"), "Expression invalid.");
    EXPECT_EQ(error_of("1 .bogus"), "static_table key not found");
    EXPECT_THROW(format_expression(tokens("1 .bogus")), std::logic_error);
    // errors inside nested token arrays end the whole formatting
    EXPECT_EQ(error_of("@c .variable [ 1 2 ] [ 3 ] .ifelse"), "Invalid expression token stream");

    array_t deep = tokens("1");
    for (int i = 0; i < 1000; ++i) {
        array_t outer;
        outer.push_back(any_regular_t(std::move(deep)));
        deep = std::move(outer);
    }
    EXPECT_THROW(
        {
            try {
                format_expression(deep);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Expression nesting too deep.");
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace velmor
