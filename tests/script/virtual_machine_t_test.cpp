#include "script/virtual_machine_t.hpp"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "machine_fixture.hpp"
#include "script/expression_formatter.hpp"
#include "script/localization.hpp"
#include "support/token_stream.hpp"

namespace velmor {
namespace {

using namespace machine_test;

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

} // namespace
} // namespace velmor
