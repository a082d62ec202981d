#include "script/compiled_expression_t.hpp"

#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "machine_fixture.hpp"
#include "script/function_pack_t.hpp"
#include "script/virtual_machine_t.hpp"
#include "support/token_stream.hpp"

namespace velmor {
namespace {

using namespace machine_test;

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

/// A random well-formed expression (as token text) that leaves one value: literals, variables
/// of every type, the operators, lazy operators, and calls of built-ins and lookups with
/// positional and named arguments. Its values often have the wrong type for their use, so
/// both results and errors come out.
std::string random_expression(std::mt19937& random, int depth) {
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Few distinct numbers, so that comparisons meet equal operands.
    static const char* const leaves[] = {"0",
                                         "0.5",
                                         "1",
                                         "-0",
                                         "nan",
                                         "true",
                                         "false",
                                         "@x .variable",
                                         "@in3 .variable",
                                         "@on .variable",
                                         "@arr .variable",
                                         "\"s\"",
                                         "@k",
                                         "empty"};
    static const char* const binary[] = {".add",           ".subtract", ".multiply", ".divide",
                                         ".modulus",       ".less",     ".greater",  ".less_equal",
                                         ".greater_equal", ".equal",    ".not_equal"};
    if (depth >= 4 || pick(3) == 0)
        return leaves[pick(static_cast<int>(std::size(leaves)))];
    const auto sub = [&] { return random_expression(random, depth + 1); };
    switch (pick(9)) {
    case 0:
        return sub() + (pick(2) ? " .not" : " .unary_negate");
    case 1:
    case 2:
        return sub() + " " + sub() + " " + binary[pick(static_cast<int>(std::size(binary)))];
    case 3:
        return sub() + " [ " + sub() + " ] " + (pick(2) ? ".and" : ".or");
    case 4:
        return sub() + " [ " + sub() + " ] [ " + sub() + " ] .ifelse";
    case 5: {
        static const char* const functions[] = {"@max", "@min", "@round", "@typeof", "@twice"};
        const int count = 1 + pick(2);
        std::string call;
        for (int i = 0; i < count; ++i)
            call += sub() + " ";
        return call + std::to_string(count) + " .array " +
               functions[pick(static_cast<int>(std::size(functions)))] + " .function";
    }
    case 6:
    case 7: {
        // Named arguments, keys possibly repeated; the dictionary alone or in an array.
        static const char* const keys[] = {"@v", "@x", "@m"};
        const int count = pick(3);
        std::string call;
        for (int i = 0; i < count; ++i)
            call += std::string(keys[pick(3)]) + " " + sub() + " ";
        call += std::to_string(count) + " .dictionary ";
        if (pick(2))
            return call + "1 .array @twice .function";
        return call + (pick(2) ? "@scale" : "@named_f") + " .function";
    }
    default:
        return sub() + " " + sub() + " .equal";
    }
}

TEST_F(MachineTest, WellFormedRandomExpressionsGiveTheInterpretersResultsAndErrors) {
    // Unbound, and bound as a sheet binds: "x" a constant, "in3" and "on" slots.
    struct slots_t : variable_slots_t {
        any_regular_t read_slot(std::size_t slot) override {
            return slot == 0 ? any_regular_t(0.5) : any_regular_t(true);
        }
    } slots;
    // Kept by the owner: "x" a number, "in3", "on" and "arr" values.
    const double x = 5.0;
    const any_regular_t in3(0.5), on(true), arr(value("[ 10 20 30 ]"));
    std::mt19937 random(4242);
    int unboxed = 0;
    for (int binding : {0, 1, 2}) {
        if (binding == 1) {
            machine.install_variable_binder([&slots](name_t name) {
                const std::string n = name.c_str();
                variable_binding_t b;
                if (n == "x") {
                    b.kind = variable_binding_t::kind_t::constant;
                    b.value = any_regular_t(5.0);
                } else if (n == "in3" || n == "on") {
                    b.kind = variable_binding_t::kind_t::slot;
                    b.source = &slots;
                    b.slot = n == "on";
                }
                return b;
            });
        } else if (binding == 2) {
            machine.install_variable_binder([&](name_t name) {
                const std::string n = name.c_str();
                variable_binding_t b;
                if (n == "x") {
                    b.kind = variable_binding_t::kind_t::number_at;
                    b.number_address = &x;
                } else if (n == "in3" || n == "on" || n == "arr") {
                    b.kind = variable_binding_t::kind_t::value_at;
                    b.value_address = n == "in3" ? &in3 : n == "on" ? &on : &arr;
                }
                return b;
            });
        }
        for (int i = 0; i < 5000; ++i) {
            const std::string text = random_expression(random, 0);
            const array_t stream = tokens(text.c_str());
            const compiled_expression_t compiled(stream);
            unboxed += compiled.unboxed();
            // Twice: the second evaluation refills the argument blocks of the first.
            for (int round = 0; round < 2; ++round)
                ASSERT_EQ(compiled_outcome(machine, compiled), interpreted_outcome(machine, stream))
                    << text;
        }
    }
    EXPECT_GT(unboxed, 3000);
}

TEST(CompiledExpression, UnboxedPathsKeepTheTableOfCases) {
    // The number path, where it applies, on cases whose values it types ahead.
    static const char* const cases[] = {
        "@in3 .variable 40 .multiply 20 .subtract",
        "@in1 .variable 0.5 .greater [ @in2 .variable 2 .multiply ] [ @in2 .variable 2 .divide ] "
        ".ifelse",
        "@in1 .variable 0 .greater_equal [ @in1 .variable 1 .less_equal ] .and "
        "[ @in2 .variable 3 .not_equal ] .and",
        "@index 0 @size @in2 .variable 2 .dictionary 1 .array @curve .function",
        "@in1 .variable .unary_negate 7 .modulus @in2 .variable .equal .not",
        // a repeated key keeps its last value, whether that is computed or constant
        "@v @in1 .variable @v \"s\" 2 .dictionary @pick .function",
        "@v \"s\" @v @in1 .variable 2 .dictionary @pick .function",
    };
    virtual_machine_t m;
    double in1 = 0.75;
    m.install_variable_lookup([&in1](name_t name) -> any_regular_t {
        const std::string n = name.c_str();
        return any_regular_t(n == "in1" ? in1 : n == "in2" ? 3.0 : 0.25);
    });
    function_pack_t pack;
    pack.add_unnamed<double(const dictionary_t&)>(name_t("curve"), [](const dictionary_t& d) {
        return d.at(name_t("index")).checked_value<double>() +
               d.at(name_t("size")).checked_value<double>() * 0.5;
    });
    pack.add_named(name_t("pick"), [](const dictionary_t& d) { return d.at(name_t("v")); });
    pack.install_into(m);
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const array_t stream = tokens(text);
        const compiled_expression_t compiled(stream);
        EXPECT_TRUE(compiled.unboxed());
        // The second evaluation refills the argument blocks with another value.
        for (double value : {0.75, -2.0}) {
            in1 = value;
            EXPECT_EQ(compiled_outcome(m, compiled), interpreted_outcome(m, stream));
        }
    }
}

TEST(CompiledExpression, CallsOfFunctionsWithParameterNamesPassTheirValuesByPosition) {
    static const char* const cases[] = {
        "@index 0 @size @w .variable 2 .dictionary 1 .array @curve .function",
        "@size @w .variable @index @w .variable 2 .dictionary 1 .array @curve .function",
        // a repeated key keeps its last value; extra keys are ignored
        "@index 1 @size 2 @index @w .variable 3 .dictionary 1 .array @curve .function",
        "@index 1 @size 2 @other \"s\" 3 .dictionary 1 .array @curve .function",
        // a missing parameter, values of the wrong type, a value the guard turns away
        "@index 1 1 .dictionary 1 .array @curve .function",
        "@index true @size 2 2 .dictionary 1 .array @curve .function",
        "@index @s .variable @size 2 2 .dictionary 1 .array @curve .function",
        "@unit \"kg\" @x @w .variable 2 .dictionary 1 .array @weigh .function",
        "@unit @s .variable @x @w .variable 2 .dictionary 1 .array @weigh .function",
    };
    virtual_machine_t m;
    double w = 3;
    m.install_variable_lookup([&w](name_t name) -> any_regular_t {
        if (std::string(name.c_str()) == "s")
            return any_regular_t(string_t("g"));
        return any_regular_t(w);
    });
    function_pack_t pack;
    pack.add_unnamed_with_parameters<double(double, double)>(
        name_t("curve"), {name_t("index"), name_t("size")},
        [](double index, double size) { return index + size * 0.5; });
    pack.add_unnamed_with_parameters<double(double, const string_t&)>(
        name_t("weigh"), {name_t("x"), name_t("unit")},
        [](double x, const string_t& unit) { return x * (unit.str() == "kg" ? 1000 : 1); });
    pack.install_into(m);
    std::vector<compiled_expression_t> compiled;
    for (const char* text : cases)
        compiled.emplace_back(tokens(text));
    for (int round = 0; round < 3; ++round) {
        if (round == 2) // a plain function under the name: the calls find it
            pack.add_unnamed(name_t("curve"), [](const array_t& arguments) {
                return any_regular_t(
                    static_cast<double>(arguments.at(0).checked_value<dictionary_t>().size()));
            });
        w = round + 0.25;
        for (std::size_t i = 0; i < compiled.size(); ++i) {
            SCOPED_TRACE(cases[i]);
            EXPECT_TRUE(compiled[i].unboxed());
            EXPECT_EQ(compiled_outcome(m, compiled[i]), interpreted_outcome(m, tokens(cases[i])));
        }
    }
}

TEST(CompiledExpression, ACallThatEvaluatesItsOwnExpressionAgainKeepsItsArguments) {
    // recur(n) evaluates the same compiled expression (with n one less) before it reads its
    // argument: the nested evaluation must not refill the outer call's arguments.
    virtual_machine_t m;
    double n = 3;
    m.install_variable_lookup([&n](name_t) { return any_regular_t(n); });
    const compiled_expression_t expression(tokens("@n .variable 1 .array @recur .function"));
    ASSERT_TRUE(expression.unboxed());
    function_pack_t pack;
    pack.add_unnamed(name_t("recur"), [&](const array_t& arguments) {
        double inner = 0;
        if (n > 0) {
            n -= 1;
            inner = m.evaluate_compiled(expression).checked_value<double>();
        }
        return any_regular_t(arguments[0].checked_value<double>() * 10 + inner);
    });
    pack.install_into(m);
    EXPECT_EQ(m.evaluate_compiled(expression), any_regular_t(30.0 + 2 * 10 + 10 + 0));
}

TEST(CompiledExpression, CopiesBindTheirNamesThemselvesAndMovesTakeTheirBindingsAlong) {
    // Two machines whose binders give the address of their own `x`, counting the names bound.
    struct binding_machine_t {
        virtual_machine_t m;
        double x = 0;
        int binds = 0;
        explicit binding_machine_t(double value) : x(value) {
            m.install_variable_lookup([this](name_t) { return any_regular_t(x); });
            m.install_variable_binder([this](name_t) {
                ++binds;
                variable_binding_t b;
                b.kind = variable_binding_t::kind_t::number_at;
                b.number_address = &x;
                return b;
            });
        }
        double operator()(const compiled_expression_t& e) {
            return m.evaluate_compiled(e).checked_value<double>();
        }
    };
    binding_machine_t one(1), two(10);
    compiled_expression_t original(tokens("@x .variable 2 .multiply"));
    ASSERT_TRUE(original.unboxed());
    EXPECT_EQ(one(original), 2.0);

    compiled_expression_t copy(original); // its own bindings, for another machine
    EXPECT_EQ(two(copy), 20.0);
    one.x = 3;
    EXPECT_EQ(one(original), 6.0);
    EXPECT_EQ(one.binds, 1);
    EXPECT_EQ(two.binds, 1);

    compiled_expression_t assigned;
    assigned = original; // binds again, as a copy does
    EXPECT_EQ(one(assigned), 6.0);
    EXPECT_EQ(one.binds, 2);

    compiled_expression_t moved(std::move(original)); // keeps the bindings it had
    EXPECT_EQ(one(moved), 6.0);
    copy = std::move(moved); // in place of those for the other machine
    one.x = 4;
    EXPECT_EQ(one(copy), 8.0);
    EXPECT_EQ(one.binds, 2);

    copy = assigned; // a bound copy assigned binds again
    EXPECT_EQ(one(copy), 8.0);
    EXPECT_EQ(one.binds, 3);
    EXPECT_EQ(two(copy), 20.0); // another machine: bound again for it
    EXPECT_EQ(two.binds, 2);
}

TEST(CompiledExpression, StreamsMetAgainShareTheirTranslationOnlyWhenTheirTokensAreTheSame) {
    // A thread keeps the programs it translated, while they are in use, by their streams.
    // Each pair differs where equal values would not tell them apart (the sign of a zero, a
    // name and a string of one text, a lazy operand's token, an argument's type); each stream
    // is translated after the other one of its pair, then both again, all kept alive, and
    // each must give the interpreter's outcome, made from a copy of the tokens or from the
    // tokens themselves.
    const char* const pairs[][2] = {
        {"1 0 .divide", "1 -0 .divide"},
        {"@x", "\"x\""},
        {"false [ true ] .or", "false [ false ] .or"},
        {"true [ 1 ] [ 2 ] .ifelse", "true [ 1 ] [ \"2\" ] .ifelse"},
        {"1 2 .add", "1 true .add"},
        {"empty", "@empty"},
        {"\"abcdefgh1\" \"abcdefgh\" .equal", "\"abcdefgh\" \"abcdefgh\" .equal"},
    };
    virtual_machine_t m;
    std::vector<compiled_expression_t> kept;
    for (const auto& pair : pairs) {
        for (int round = 0; round < 2; ++round) {
            for (const char* text : pair) {
                SCOPED_TRACE(std::string(text) + (round ? " (again)" : ""));
                const array_t tokens = test::tokens(text);
                const std::string expected = interpreted_outcome(m, tokens);
                kept.emplace_back(tokens);
                EXPECT_EQ(compiled_outcome(m, kept.back()), expected);
                kept.emplace_back(array_t(tokens));
                EXPECT_EQ(compiled_outcome(m, kept.back()), expected);
            }
        }
    }
}

TEST_F(MachineTest, StreamsOfTheSameInstructionsShareThemButNotTheirNamesAndConstants) {
    // Streams that differ only in their variables translate to the same instructions, which a
    // program translated later reads from the earlier one's; each still reads its own names
    // and constants (a failed guard goes on in the value stream with them). A boolean pushed,
    // a dictionary key and a function name change the instructions, so streams that differ
    // there share nothing. Each stream is translated after the others of its group, all kept
    // alive, and each must give the interpreter's outcome.
    const std::vector<std::vector<const char*>> groups = {
        {"@x .variable 2 .multiply 1 .add", "@in3 .variable 2 .multiply 1 .add",
         "@on .variable 2 .multiply 1 .add", "@nope .variable 2 .multiply 1 .add"},
        {"@on .variable .not", "@x .variable .not"},
        {"@x .variable @in3 .variable .less [ @x .variable ] [ @in3 .variable ] .ifelse",
         "@in3 .variable @x .variable .less [ @in3 .variable ] [ @x .variable ] .ifelse"},
        {"true .not", "false .not"},
        {"\"s\" @x .variable .equal", "@s @x .variable .equal", "\"s\" @on .variable .equal"},
        {"@v @x .variable 1 .dictionary @named_f .function",
         "@w @x .variable 1 .dictionary @named_f .function",
         "@v @in3 .variable 1 .dictionary @named_f .function"},
        {"@x .variable 1 .array @twice .function", "@x .variable 1 .array @max .function",
         "@in3 .variable 1 .array @twice .function"},
        {"@arr .variable 1 .index", "@dict .variable 1 .index"},
    };
    std::vector<compiled_expression_t> kept;
    for (const std::vector<const char*>& group : groups) {
        for (const char* text : group) {
            SCOPED_TRACE(text);
            const array_t tokens = test::tokens(text);
            const std::string expected = interpreted_outcome(machine, tokens);
            kept.emplace_back(tokens);
            EXPECT_EQ(compiled_outcome(machine, kept.back()), expected);
        }
        // Evaluated again once all are made: none reads another's names.
        for (std::size_t i = 0; i < group.size(); ++i) {
            SCOPED_TRACE(std::string(group[i]) + " (again)");
            const std::string expected = interpreted_outcome(machine, test::tokens(group[i]));
            EXPECT_EQ(compiled_outcome(machine, kept[kept.size() - group.size() + i]), expected);
        }
    }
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

TEST(CompiledExpression, ACopyAssignedAProgramThatMakesCallsBindsItsCallsAgain) {
    // Programs of one variable and one function name each, whose number streams make calls
    // or do not (a string is no number), assigned to one copy in turn.
    virtual_machine_t m;
    double x = 2;
    m.install_variable_lookup([&x](name_t) { return any_regular_t(x); });
    function_pack_t pack;
    pack.add_unnamed(name_t("twice"), [](const array_t& arguments) {
        const any_regular_t& a = arguments.at(0);
        return a.is_type<double>() ? any_regular_t(a.checked_value<double>() * 2)
                                   : any_regular_t(string_t("twice"));
    });
    pack.install_into(m);
    const compiled_expression_t calls(tokens("@x .variable 1 .array @twice .function"));
    const compiled_expression_t other(tokens("\"s\" 1 .array @twice .function @x .variable"));
    ASSERT_TRUE(calls.unboxed());
    ASSERT_TRUE(other.translated());
    ASSERT_FALSE(other.unboxed());
    compiled_expression_t copy(other);
    EXPECT_EQ(compiled_outcome(m, copy), interpreted_outcome(m, other.tokens()));
    copy = calls;
    EXPECT_EQ(m.evaluate_compiled(copy), any_regular_t(4.0));
    x = 5;
    EXPECT_EQ(m.evaluate_compiled(copy), any_regular_t(10.0));
    copy = other;
    EXPECT_EQ(compiled_outcome(m, copy), interpreted_outcome(m, other.tokens()));
    copy = calls;
    EXPECT_EQ(m.evaluate_compiled(copy), any_regular_t(10.0));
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
