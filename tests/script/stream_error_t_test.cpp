#include "script/stream_error_t.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "script/virtual_machine_t.hpp"
#include "support/token_stream.hpp"

namespace velmor {
namespace {

using test::tokens;

line_position_t at(int line, int column = 0, const char* source = "Panel.brk") {
    return line_position_t(line, column, std::make_shared<const std::string>(source));
}

TEST(StreamError, CarriesItsPositionsInnermostFirst) {
    const stream_error_t one("cell named 'x'already exists.", at(3, 7));
    EXPECT_STREQ(one.what(), "cell named 'x'already exists.");
    ASSERT_EQ(one.positions().size(), 1u);
    EXPECT_EQ(one.positions()[0].line_number, 3);

    // wrapping a plain error gives one position, wrapping that again a second one after it
    const stream_error_t inner(std::logic_error("boom"), at(10));
    const stream_error_t outer(inner, at(20));
    EXPECT_STREQ(inner.what(), "boom");
    EXPECT_STREQ(outer.what(), "boom");
    ASSERT_EQ(outer.positions().size(), 2u);
    EXPECT_EQ(outer.positions()[0].line_number, 10);
    EXPECT_EQ(outer.positions()[1].line_number, 20);

    const stream_error_t copy(outer);
    EXPECT_EQ(copy.positions().size(), 2u);
    // a copied position shares the script's name rather than copying it
    EXPECT_EQ(copy.positions()[0].source_name.get(), outer.positions()[0].source_name.get());

    EXPECT_EQ(format_stream_error(outer), "boom\n  at Panel.brk:10\n  at Panel.brk:20");
    EXPECT_EQ(to_string(at(4, 2)), "Panel.brk:4:2");
    EXPECT_EQ(to_string(line_position_t{5, 9}), "line 5, column 9");
    EXPECT_EQ(to_string(line_position_t{}), "unknown position");
}

/// A sheet-like owner: cells are expressions at positions, and reading a cell evaluates it on
/// the same machine at its own position.
class PositionedEvaluation : public ::testing::Test {
protected:
    PositionedEvaluation() {
        cells["a"] = {tokens("@b .variable 1 .add"), at(1)};
        cells["b"] = {tokens("@c .variable 2 .multiply"), at(2)};
        cells["c"] = {tokens("\"text\""), at(3)};
        cells["d"] = {tokens("5"), at(4)};
        machine.install_variable_lookup([this](name_t name) {
            const cell_t& cell = cells.at(name.c_str());
            return evaluate_at(machine, cell.position, cell.expression);
        });
    }

    struct cell_t {
        array_t expression;
        line_position_t position;
    };
    std::map<std::string, cell_t> cells;
    virtual_machine_t machine;
};

TEST_F(PositionedEvaluation, ResultsAreTakenOffTheStack) {
    EXPECT_EQ(evaluate_at(machine, at(9), tokens("@d .variable 1 .add")), any_regular_t(6.0));
    EXPECT_EQ(machine.size(), 0u);
}

TEST_F(PositionedEvaluation, NestedFailuresCollectOnePositionPerExpression) {
    try {
        evaluate_at(machine, at(9), tokens("@a .variable"));
        FAIL() << "no error";
    } catch (const stream_error_t& e) {
        EXPECT_STREQ(e.what(), "bad_cast: string_t:version_1:velmor -> double");
        ASSERT_EQ(e.positions().size(), 3u);
        EXPECT_EQ(e.positions()[0].line_number, 2); // b, where the multiplication failed
        EXPECT_EQ(e.positions()[1].line_number, 1); // a, which read b
        EXPECT_EQ(e.positions()[2].line_number, 9); // the outer expression
    }
    // the failed evaluations left nothing behind
    EXPECT_EQ(machine.size(), 0u);
    EXPECT_EQ(evaluate_at(machine, at(9), tokens("@d .variable")), any_regular_t(5.0));
}

TEST_F(PositionedEvaluation, MachineErrorsArriveAsStreamErrors) {
    EXPECT_THROW(evaluate_at(machine, at(1), tokens("1 .bogus")), stream_error_t);
    EXPECT_THROW(evaluate_at(machine, at(1), tokens("1 2")), stream_error_t);
    try {
        evaluate_at(machine, at(7), tokens("@zz .variable"));
        FAIL() << "no error";
    } catch (const stream_error_t& e) {
        EXPECT_EQ(e.positions().size(), 1u);
        EXPECT_EQ(e.positions()[0].line_number, 7);
    }
}

} // namespace
} // namespace velmor
