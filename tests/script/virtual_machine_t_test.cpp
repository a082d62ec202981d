#include "script/virtual_machine_t.hpp"

#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "script/compiled_expression_t.hpp"
#include "script/expression_formatter.hpp"
#include "script/function_pack_t.hpp"
#include "script/localization.hpp"
#include "support/token_stream.hpp"

namespace velmor {
namespace {

using test::tokens;
using test::value;

/// "kind: message" of whatever `f` throws, or "" when it returns.
template <typename F>
std::string error_of(F&& f) {
    try {
        f();
    } catch (const velmor::bad_cast& e) {
        return std::string("velmor::bad_cast: ") + e.what();
    } catch (const std::bad_cast& e) {
        return std::string("std::bad_cast: ") + e.what();
    } catch (const std::out_of_range& e) {
        return std::string("out_of_range: ") + e.what();
    } catch (const std::runtime_error& e) {
        return std::string("runtime_error: ") + e.what();
    } catch (const std::logic_error& e) {
        return std::string("logic_error: ") + e.what();
    }
    return "";
}

/// A machine with the lookups a panel would install: a few variables, a positional function
/// "twice", a "max" that built-ins must shadow, and a named function "named_f".
class MachineTest : public ::testing::Test {
protected:
    MachineTest() {
        machine.install_variable_lookup([](name_t name) -> any_regular_t {
            const std::string n = name.c_str();
            if (n == "x")
                return any_regular_t(5.0);
            if (n == "in3")
                return any_regular_t(0.5);
            if (n == "on")
                return any_regular_t(true);
            if (n == "arr")
                return value("[ 10 20 30 ]");
            if (n == "dict")
                return value("{ @k 7 }");
            throw std::runtime_error("variable " + n + " not found.");
        });
        machine.install_unnamed_function_lookup(
            [](name_t name, const array_t& arguments) -> any_regular_t {
                const std::string n = name.c_str();
                if (n == "twice")
                    return any_regular_t(2 * arguments.at(0).checked_value<double>());
                if (n == "max")
                    return any_regular_t(string_t("lookup max"));
                throw std::runtime_error("no function " + n);
            });
        machine.install_named_function_lookup(
            [](name_t name, const dictionary_t& arguments) -> any_regular_t {
                if (std::string(name.c_str()) == "named_f")
                    return arguments.at(name_t("v"));
                throw std::runtime_error("no named function");
            });
    }

    virtual_machine_t machine;
};

struct expression_case {
    const char* expression;
    const char* result; ///< token text of the single value left, or null when it fails
    std::string error;  ///< "kind: message" when it fails
};

const char* const array_type = "vector:version_1:velmor<any_regular_t:version_1:velmor>";
const char* const dictionary_type =
    "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:velmor>";

std::string cast_error(const std::string& from, const std::string& to) {
    return "velmor::bad_cast: bad_cast: " + from + " -> " + to;
}

const expression_case expression_cases[] = {
    // literals are pushed as they are, names included
    {"1.5", "1.5", ""},
    {"\"ab\"", "\"ab\"", ""},
    {"@width", "@width", ""},
    {"empty", "empty", ""},
    {"[ 1 @x .add ]", "[ 1 @x .add ]", ""},
    {"{ @a 1 }", "{ @a 1 }", ""},
    // .variable
    {"@x .variable", "5", ""},
    {"@nope .variable", nullptr, "runtime_error: variable nope not found."},
    // unary operators
    {"true .not", "false", ""},
    {"@on .variable .not .not", "true", ""},
    {"2 .unary_negate", "-2", ""},
    // arithmetic
    {"@in3 .variable 40 .multiply 20 .subtract", "0", ""},
    {"1 2 .add", "3", ""},
    {"5 3 .subtract", "2", ""},
    {"1 4 .divide", "0.25", ""},
    {"1 0 .divide", "inf", ""},
    {"0 0 .divide", "nan", ""},
    {"7.9 2.5 .modulus", "1", ""},
    {"-7 2 .modulus", "-1", ""},
    {"7 -2 .modulus", "1", ""},
    {"-2147483648 -1 .modulus", "0", ""},
    {"7 0.5 .modulus", "nan", ""},
    {"1e10 3 .modulus", "nan", ""},
    {"nan 3 .modulus", "nan", ""},
    // comparisons
    {"1 2 .less", "true", ""},
    {"2 1 .greater", "true", ""},
    {"2 2 .less_equal", "true", ""},
    {"1 2 .greater_equal", "false", ""},
    {"nan 1 .less", "false", ""},
    {"nan 1 .greater_equal", "false", ""},
    {"1 1 .equal", "true", ""},
    {"nan nan .equal", "false", ""},
    {"1 true .equal", "false", ""},
    {"@a \"a\" .equal", "false", ""},
    {"[ 1 2 ] [ 1 2 ] .equal", "true", ""},
    {"1 true .not_equal", "true", ""},
    {"\"a\" \"a\" .not_equal", "false", ""},
    // short-circuit operators
    {"true [ false ] .and", "false", ""},
    {"true [ @on .variable ] .and", "true", ""},
    {"false [ @nope .variable ] .and", "false", ""},
    {"true [ @nope .variable ] .or", "true", ""},
    {"false [ true ] .or", "true", ""},
    {"false [ false ] .or", "false", ""},
    {"true [ 1 ] .and", nullptr, "std::bad_cast: bad cast"},
    {"false [ 1 ] .or", nullptr, "std::bad_cast: bad cast"},
    {"1 [ true ] .and", nullptr, cast_error("double", "bool")},
    // conditional
    {"true [ 1 ] [ 2 ] .ifelse", "1", ""},
    {"false [ 1 ] [ 2 ] .ifelse", "2", ""},
    {"@x .variable 3 .greater [ @x .variable 2 .multiply ] [ @nope .variable ] .ifelse", "10", ""},
    // arrays and dictionaries
    {"1 2 2 .array", "[ 1 2 ]", ""},
    {"0 .array", "[ ]", ""},
    {"7 1.9 .array", "[ 7 ]", ""},
    {"@a 1 @b \"x\" 2 .dictionary", "{ @a 1 @b \"x\" }", ""},
    {"@a 1 @a 2 2 .dictionary", "{ @a 2 }", ""},
    {"0 .dictionary", "{ }", ""},
    {"1 1 1 .dictionary", nullptr, cast_error("double", "name_t:version_1:velmor")},
    // indexing
    {"@arr .variable 2 .index", "30", ""},
    {"@arr .variable 2.9 .index", "30", ""},
    {"@arr .variable -0.5 .index", "10", ""},
    {"@arr .variable 3 .index", nullptr, "runtime_error: index: array index out of range"},
    {"@arr .variable -1 .index", nullptr, "runtime_error: index: array index out of range"},
    {"@arr .variable nan .index", nullptr, "runtime_error: index: array index out of range"},
    {"@arr .variable 1e30 .index", nullptr, "runtime_error: index: array index out of range"},
    {"@dict .variable @k .index", "7", ""},
    {"@dict .variable @zz .index", nullptr, "out_of_range: dictionary_t: key 'zz' not found"},
    {"@arr .variable @k .index", nullptr, cast_error(array_type, dictionary_type)},
    {"@dict .variable 0 .index", nullptr, cast_error(dictionary_type, array_type)},
    {"@arr .variable true .index", nullptr, cast_error("bool", "double")},
    // calls: built-ins first, then the installed lookups
    {"3 1 .array @twice .function", "6", ""},
    {"1 2 2 .array @max .function", "2", ""},
    {"@v 4 1 .dictionary @named_f .function", "4", ""},
    {"0 .array @nosuch .function", nullptr, "runtime_error: no function nosuch"},
    {"1 @max .function", nullptr, cast_error("double", dictionary_type)},
    {"0 .array 1 .function", nullptr, cast_error("double", "name_t:version_1:velmor")},
    // typeof
    {"1 1 .array @typeof .function", "@number", ""},
    {"true 1 .array @typeof .function", "@boolean", ""},
    {"empty 1 .array @typeof .function", "@empty", ""},
    {"\"s\" 1 .array @typeof .function", "@string", ""},
    {"[ ] 1 .array @typeof .function", "@array", ""},
    {"{ } 1 .array @typeof .function", "@dictionary", ""},
    {"@n 1 2 .array @typeof .function", "@name", ""},
    {"0 .array @typeof .function", nullptr, "runtime_error: typeof: parameter error"},
    // min and max
    {"3 1 1 3 .array @min .function", "1", ""},
    {"1 3 2 3 .array @max .function", "3", ""},
    {"\"abc\" 1 .array @min .function", "\"abc\"", ""},
    {"nan 1 2 .array @min .function", "nan", ""},
    {"1 nan 2 .array @max .function", "1", ""},
    {"0 .array @min .function", nullptr, "runtime_error: min: parameter error"},
    {"0 .array @max .function", nullptr, "runtime_error: max: parameter error"},
    {"1 \"a\" 2 .array @min .function", nullptr, cast_error("string_t:version_1:velmor", "double")},
    {"\"a\" 1 2 .array @max .function", nullptr, cast_error("string_t:version_1:velmor", "double")},
    // round
    {"2.5 1 .array @round .function", "3", ""},
    {"-2.5 1 .array @round .function", "-3", ""},
    {"2.4 @ignored 2 .array @round .function", "2", ""},
    {"0 .array @round .function", nullptr, "runtime_error: round: parameter error"},
    {"true 1 .array @round .function", nullptr, cast_error("bool", "double")},
    // localize (no routine registered), xml_escape, xml_unescape
    {"\"$$$/a/b=Text\" 1 .array @localize .function", "\"$$$/a/b=Text\"", ""},
    {"0 .array @localize .function", nullptr, "runtime_error: localize: parameter error"},
    {"1 1 .array @localize .function", nullptr, cast_error("double", "string_t:version_1:velmor")},
    {"\"a<b&c\" 1 .array @xml_escape .function", "\"a&lt;b&amp;c\"", ""},
    {"1 1 .array @xml_escape .function", nullptr, "runtime_error: xml_escape: parameter error"},
    {"\"a\" \"b\" 2 .array @xml_escape .function", nullptr,
     "runtime_error: xml_escape: parameter error"},
    {"\"&amp;&#65;\" 1 .array @xml_unescape .function", "\"&A\"", ""},
    {"1 1 .array @xml_unescape .function", nullptr, "runtime_error: xml_unescape: parameter error"},
    // scale (named arguments)
    {"@x 2 1 .dictionary @scale .function", "2", ""},
    {"@m 3 @x 2 @b 1 3 .dictionary @scale .function", "7", ""},
    {"@x \"2\" 1 .dictionary @scale .function", "0", ""},
    {"0 .dictionary @scale .function", "0", ""},
    // type errors name the held type first; b is checked before a
    {"1 .not", nullptr, cast_error("double", "bool")},
    {"true .unary_negate", nullptr, cast_error("bool", "double")},
    {"\"a\" true .add", nullptr, cast_error("bool", "double")},
    {"1 \"a\" .less", nullptr, cast_error("string_t:version_1:velmor", "double")},
    {"1 .variable", nullptr, cast_error("double", "name_t:version_1:velmor")},
    {"true 1 .and", nullptr, cast_error("double", array_type)},
    {"1 [ 1 ] [ 2 ] .ifelse", nullptr, cast_error("double", "bool")},
    {"@a 1 \"n\" .dictionary", nullptr, cast_error("string_t:version_1:velmor", "double")},
    // unknown operators and malformed streams
    {"1 .bogus", nullptr, "logic_error: static_table key not found"},
    {".add", nullptr, "runtime_error: Invalid expression token stream"},
    {"1 .add", nullptr, "runtime_error: Invalid expression token stream"},
    {".not", nullptr, "runtime_error: Invalid expression token stream"},
    {"1 2 5 .array", nullptr, "runtime_error: Invalid expression token stream"},
    {"-1 .array", nullptr, "runtime_error: Invalid expression token stream"},
    {"nan .array", nullptr, "runtime_error: Invalid expression token stream"},
    {"@a 1 2 .dictionary", nullptr, "runtime_error: Invalid expression token stream"},
    {"true [ 1 2 ] [ 3 ] .ifelse", nullptr, "runtime_error: Invalid expression token stream"},
    {"true [ ] [ 3 ] .ifelse", nullptr, "runtime_error: Invalid expression token stream"},
    {"true [ 1 .add ] .and", nullptr, "runtime_error: Invalid expression token stream"},
};

TEST_F(MachineTest, EvaluatesEveryOperatorAndBuiltIn) {
    for (const expression_case& c : expression_cases) {
        SCOPED_TRACE(c.expression);
        virtual_machine_t m(machine);
        const array_t expression = tokens(c.expression);
        const std::string error = error_of([&] { m.evaluate(expression); });
        if (c.result) {
            ASSERT_EQ(error, "");
            ASSERT_EQ(m.size(), 1u);
            EXPECT_TRUE(test::same_value(m.back(), value(c.result))) << m.back();
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST_F(MachineTest, SignsOfZeroAndTheEarliestExtremeSurvive) {
    auto evaluate = [this](const char* text) {
        machine.evaluate(tokens(text));
        const double result = machine.back().checked_value<double>();
        machine.pop_back();
        return result;
    };
    EXPECT_TRUE(std::signbit(evaluate("0 .unary_negate")));
    EXPECT_TRUE(std::signbit(evaluate("-0.4 1 .array @round .function")));
    // min of 1, -0, 0: -0 and 0 tie, and the earlier (-0) is kept
    EXPECT_TRUE(std::signbit(evaluate("1 -0 0 3 .array @min .function")));
    EXPECT_FALSE(std::signbit(evaluate("1 0 -0 3 .array @min .function")));
}

TEST(VirtualMachine, WithoutLookupsNamesAndCallsFail) {
    virtual_machine_t m;
    EXPECT_EQ(error_of([&] { m.evaluate(tokens("@x .variable")); }),
              "logic_error: No variable lookup installed.");
    EXPECT_EQ(error_of([&] { m.evaluate(tokens("0 .array @foo .function")); }),
              "logic_error: Function 'foo' not defined.");
    EXPECT_EQ(error_of([&] { m.evaluate(tokens("0 .dictionary @foo .function")); }),
              "logic_error: Function 'foo' not defined.");
    // built-ins need no lookup
    m.evaluate(tokens("@x 2 1 .dictionary @scale .function"));
    EXPECT_EQ(m.back(), any_regular_t(2.0));
}

TEST(VirtualMachine, StackPersistsBetweenEvaluationsButOperatorsDoNotReachBelowIt) {
    virtual_machine_t m;
    m.evaluate(tokens(""));
    EXPECT_EQ(m.size(), 0u);
    m.evaluate(tokens("1"));
    m.evaluate(tokens("2"));
    EXPECT_EQ(m.size(), 2u);
    // values left by earlier evaluations are not operands of a later one
    EXPECT_EQ(error_of([&] { m.evaluate(tokens(".add")); }),
              "runtime_error: Invalid expression token stream");
    m.evaluate(tokens(""));
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.back(), any_regular_t(2.0));
    m.pop_back();
    EXPECT_EQ(m.back(), any_regular_t(1.0));
    // a failure leaves the stack as it was at that moment: .add checks its top operand (the
    // name) before popping anything, so 5, 6 and @a stay above the 1
    EXPECT_NE(error_of([&] { m.evaluate(tokens("5 6 @a .add")); }), "");
    EXPECT_EQ(m.size(), 4u);
}

TEST(VirtualMachine, OperatorNamesResolveWhateverTheirStorage) {
    // an interned operator name, one built from a literal, and one from a buffer of its own
    // all run the same operator, before and after the machine has seen the others
    static const char literal_add[] = ".add";
    static const char literal_bogus[] = ".nope";
    std::string buffer = ".multiply";
    virtual_machine_t m;
    for (int round = 0; round < 2; ++round) {
        array_t expression = tokens("2 3");
        expression.push_back(any_regular_t(name_t(literal_add, false)));
        expression.push_back(any_regular_t(4.0));
        expression.push_back(any_regular_t(name_t(buffer.c_str())));
        expression.push_back(any_regular_t(1.0));
        expression.push_back(any_regular_t(name_t(".add")));
        m.evaluate(expression);
        EXPECT_EQ(m.back(), any_regular_t(21.0));
        m.pop_back();
        array_t bogus = tokens("1");
        bogus.push_back(any_regular_t(name_t(literal_bogus, false)));
        EXPECT_EQ(error_of([&] { m.evaluate(bogus); }), "logic_error: static_table key not found");
        m.pop_back();
    }
}

TEST(VirtualMachine, CopiesCarryLookupsAndStack) {
    virtual_machine_t a;
    a.install_variable_lookup([](name_t) { return any_regular_t(3.0); });
    a.evaluate(tokens("@v .variable"));
    virtual_machine_t b(a);
    b.evaluate(tokens("@w .variable 1 .add"));
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(b.back(), any_regular_t(4.0));
    EXPECT_EQ(a.size(), 1u);
    virtual_machine_t c;
    c = b;
    EXPECT_EQ(c.size(), 2u);
}

TEST(VirtualMachine, AFailingLookupLeavesItsOperandsOnTheStack) {
    virtual_machine_t m;
    m.install_unnamed_function_lookup(
        [](name_t, const array_t&) -> any_regular_t { throw std::runtime_error("callee failed"); });
    EXPECT_EQ(error_of([&] { m.evaluate(tokens("1 2 2 .array @f .function")); }),
              "runtime_error: callee failed");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.back(), value("[ 1 2 ]"));
}

TEST(VirtualMachine, ALookupThatPopsTooMuchMakesTheStreamInvalidNotACrash) {
    virtual_machine_t m;
    m.evaluate(tokens("1"));
    m.evaluate(tokens("2"));
    m.install_variable_lookup([&m](name_t) {
        m.pop_back();
        m.pop_back();
        return any_regular_t(3.0);
    });
    EXPECT_EQ(error_of([&] { m.evaluate(tokens("@x .variable .add")); }),
              "runtime_error: Invalid expression token stream");
}

TEST(VirtualMachine, IndexLookupsReplaceTheBuiltInPaths) {
    virtual_machine_t m;
    m.install_name_index_lookup([](const any_regular_t& container, name_t key) {
        return any_regular_t(string_t(std::string(key.c_str()) + "@" +
                                      std::to_string(container.checked_value<double>())));
    });
    m.install_number_index_lookup(
        [](const any_regular_t&, std::size_t index) { return any_regular_t(double(index)); });
    m.evaluate(tokens("1 @k .index"));
    EXPECT_EQ(m.back(), any_regular_t(string_t("k@1.000000")));
    m.evaluate(tokens("[ ] 4.7 .index"));
    EXPECT_EQ(m.back(), any_regular_t(4.0));
    m.evaluate(tokens("[ ] -1 .index"));
    EXPECT_EQ(m.back().checked_value<double>(), double(std::size_t(-1)));
}

TEST(VirtualMachine, RegisteredLocalizationRoutineTranslates) {
    SetLocalizationRoutine([](const std::string& key) { return key + " (translated)"; });
    virtual_machine_t m;
    m.evaluate(tokens("\"$$$/k=v\" 1 .array @localize .function"));
    EXPECT_EQ(m.back(), any_regular_t(string_t("$$$/k=v (translated)")));
    SetLocalizationRoutine(localization_routine_t());
    m.evaluate(tokens("\"$$$/k=v\" 1 .array @localize .function"));
    EXPECT_EQ(m.back(), any_regular_t(string_t("$$$/k=v")));
}

/// Nests `depth` conditionals: true ? (true ? (... 1 ...) : 0) : 0.
array_t nested_conditionals(std::size_t depth) {
    array_t expression = tokens("1");
    for (std::size_t i = 0; i < depth; ++i) {
        array_t outer = tokens("true");
        outer.push_back(any_regular_t(std::move(expression)));
        outer.push_back(value("[ 0 ]"));
        outer.push_back(value(".ifelse"));
        expression = std::move(outer);
    }
    return expression;
}

TEST(VirtualMachine, DeepNestingIsBoundedInsteadOfOverflowingTheStack) {
    virtual_machine_t m;
    m.evaluate(nested_conditionals(virtual_machine_t::max_nesting_depth - 1));
    EXPECT_EQ(m.back(), any_regular_t(1.0));
    m.pop_back();

    EXPECT_EQ(error_of([&] { m.evaluate(nested_conditionals(1000)); }),
              "runtime_error: Expression nesting too deep.");

    // Re-entry through a lookup that evaluates on the same machine counts as nesting too: a
    // variable defined in terms of itself ends in the bound, not in a crash.
    m.install_variable_lookup([&m](name_t) {
        m.evaluate(tokens("@self .variable"));
        any_regular_t result = m.back();
        m.pop_back();
        return result;
    });
    EXPECT_EQ(error_of([&] { m.evaluate(tokens("@self .variable")); }),
              "runtime_error: Expression nesting too deep.");

    // After the failures the machine works normally.
    virtual_machine_t fresh;
    fresh.evaluate(tokens("1 2 .add"));
    EXPECT_EQ(fresh.back(), any_regular_t(3.0));
}

/// A random token array: operators, small counts, names, literals of every type and nested
/// arrays, mostly malformed.
array_t random_stream(std::mt19937& random, int depth) {
    static const char* const words[] = {".not",
                                        ".unary_negate",
                                        ".add",
                                        ".subtract",
                                        ".multiply",
                                        ".divide",
                                        ".modulus",
                                        ".less",
                                        ".greater",
                                        ".less_equal",
                                        ".greater_equal",
                                        ".equal",
                                        ".not_equal",
                                        ".and",
                                        ".or",
                                        ".ifelse",
                                        ".array",
                                        ".dictionary",
                                        ".index",
                                        ".variable",
                                        ".function",
                                        ".bogus",
                                        "0",
                                        "1",
                                        "2",
                                        "3",
                                        "-1",
                                        "nan",
                                        "1e300",
                                        "true",
                                        "false",
                                        "empty",
                                        "\"s\"",
                                        "@x",
                                        "@max",
                                        "@min",
                                        "@round",
                                        "@typeof",
                                        "@scale",
                                        "@xml_escape",
                                        "@localize",
                                        "{ @a 1 }",
                                        "[ ]"};
    array_t stream;
    const int length = std::uniform_int_distribution<int>(0, 8)(random);
    for (int i = 0; i < length; ++i) {
        const int pick = std::uniform_int_distribution<int>(0, 49)(random);
        if (pick >= static_cast<int>(std::size(words)) && depth < 3)
            stream.push_back(any_regular_t(random_stream(random, depth + 1)));
        else
            stream.push_back(value(words[pick % std::size(words)]));
    }
    return stream;
}

TEST(VirtualMachine, MalformedStreamsRaiseErrorsAndNeverCrash) {
    std::mt19937 random(20261231);
    virtual_machine_t m;
    m.install_variable_lookup([](name_t) { return value("[ 1 2 ]"); });
    int failures = 0;
    for (int i = 0; i < 20000; ++i) {
        const array_t stream = random_stream(random, 0);
        try {
            m.evaluate(stream);
        } catch (const std::exception&) {
            ++failures;
        }
        try {
            format_expression(stream);
        } catch (const std::exception&) {
        }
        while (m.size() > 0)
            m.pop_back();
    }
    EXPECT_GT(failures, 0);
}

// ---- compiled expressions: the same results and the same errors as the interpreter ----------

/// "kind: message" of evaluating `expression` as `evaluate_at` does through the interpreter
/// (one value must be left), with the result's token text appended on success.
std::string interpreted_outcome(virtual_machine_t& m, const array_t& expression) {
    any_regular_t result;
    const std::size_t height = m.size();
    std::string error = error_of([&] {
        m.evaluate(expression);
        if (m.size() != height + 1)
            throw std::runtime_error("Invalid expression token stream");
        result = std::move(m.back()); // as evaluate_at takes it: a copy may reorder a dictionary
        m.pop_back();
    });
    while (m.size() > height)
        m.pop_back();
    if (!error.empty())
        return error;
    std::ostringstream out;
    out << "= " << result;
    return out.str();
}

std::string compiled_outcome(virtual_machine_t& m, const compiled_expression_t& expression) {
    any_regular_t result;
    const std::size_t height = m.size();
    std::string error = error_of([&] { result = m.evaluate_compiled(expression); });
    EXPECT_EQ(m.size(), height);
    if (!error.empty())
        return error;
    std::ostringstream out;
    out << "= " << result;
    return out.str();
}

TEST_F(MachineTest, CompiledExpressionsAgreeWithTheInterpreterOnEveryCase) {
    // Bound variables too: "x" as a constant and "in3" through a slot, as a binder may say.
    struct slots_t : variable_slots_t {
        any_regular_t read_slot(std::size_t) override { return any_regular_t(0.5); }
    } slots;
    int translated = 0;
    for (bool bound : {false, true}) {
        if (bound) {
            machine.install_variable_binder([&slots](name_t name) {
                variable_binding_t b;
                if (std::string(name.c_str()) == "x") {
                    b.kind = variable_binding_t::kind_t::constant;
                    b.value = any_regular_t(5.0);
                } else if (std::string(name.c_str()) == "in3") {
                    b.kind = variable_binding_t::kind_t::slot;
                    b.source = &slots;
                }
                return b;
            });
        }
        for (const expression_case& c : expression_cases) {
            SCOPED_TRACE(c.expression);
            const array_t tokens_of_case = tokens(c.expression);
            const compiled_expression_t compiled(tokens_of_case);
            translated += compiled.translated();
            EXPECT_EQ(compiled_outcome(machine, compiled),
                      interpreted_outcome(machine, tokens_of_case));
        }
    }
    // Most of the table translates; the rest (malformed streams) runs through the interpreter.
    EXPECT_GT(translated, 2 * 100);
}

TEST(CompiledExpression, RandomStreamsGiveTheInterpretersResultsAndErrors) {
    std::mt19937 random(20261231);
    virtual_machine_t m;
    m.install_variable_lookup([](name_t) { return value("[ 1 2 ]"); });
    int translated = 0;
    for (int i = 0; i < 20000; ++i) {
        const array_t stream = random_stream(random, 0);
        const compiled_expression_t compiled(stream);
        translated += compiled.translated();
        ASSERT_EQ(compiled_outcome(m, compiled), interpreted_outcome(m, stream)) << i;
    }
    EXPECT_GT(translated, 100);
}

TEST(CompiledExpression, KeepsTheNestingBound) {
    virtual_machine_t m;
    const compiled_expression_t deepest(
        nested_conditionals(virtual_machine_t::max_nesting_depth - 1));
    ASSERT_TRUE(deepest.translated());
    EXPECT_EQ(m.evaluate_compiled(deepest), any_regular_t(1.0));
    const compiled_expression_t too_deep(nested_conditionals(virtual_machine_t::max_nesting_depth));
    EXPECT_EQ(error_of([&] { m.evaluate_compiled(too_deep); }),
              "runtime_error: Expression nesting too deep.");
    EXPECT_EQ(
        error_of([&] { m.evaluate(nested_conditionals(virtual_machine_t::max_nesting_depth)); }),
        "runtime_error: Expression nesting too deep.");
    EXPECT_EQ(m.size(), 0u);
}

TEST(CompiledExpression, CallsThePacksFunctionsAndSeesThemReplaced) {
    virtual_machine_t m;
    function_pack_t pack;
    pack.add_unnamed<double()>(name_t("answer"), [] { return 1.0; });
    pack.install_into(m);
    const compiled_expression_t call(tokens("0 .array @answer .function"));
    EXPECT_EQ(m.evaluate_compiled(call), any_regular_t(1.0));
    pack.add_unnamed<double()>(name_t("answer"), [] { return 2.0; });
    EXPECT_EQ(m.evaluate_compiled(call), any_regular_t(2.0));
    const compiled_expression_t missing(tokens("0 .array @nothing .function"));
    EXPECT_EQ(error_of([&] { m.evaluate_compiled(missing); }),
              "runtime_error: find_unnamed: function 'nothing' not found");
}

} // namespace
} // namespace velmor
