// Building a sheet and reaching its cells: add operations, duplicate and width checks,
// declarations that fail, set, touch, get, cycle detection and interface initializers.

#include "script/sheet_t.hpp"

#include <gtest/gtest.h>

#include <boost/function.hpp>

#include <functional>
#include <stdexcept>
#include <string>

#include "script/sheet_fixture.hpp"

namespace {

using namespace sheet_fixture;
using velmor::stream_error_t;

/// Runs `action`, expects it to throw `E` and returns what it said.
template <class E>
std::string message_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("wrong type: ") + error.what();
    }
    return "no error";
}

/// Runs `action` and returns the stream error it raised (a default one when none).
stream_error_t stream_error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const stream_error_t& error) {
        return error;
    }
    return stream_error_t("no error", at(-1));
}

TEST(SheetConstruction, InterfaceCellReadsOutputHalfAndWritesInputHalf) {
    test_sheet s;
    s.interface("x", 1.0, var("x") * 10);
    s.sheet.update();
    EXPECT_EQ(s.number("x"), 10);
    s.set("x", 2.0);
    EXPECT_EQ(s.number("x"), 10) << "get reads the last update's value until the next update";
    s.sheet.update();
    EXPECT_EQ(s.number("x"), 20);
    EXPECT_TRUE(s.sheet.has_input(name_t("x")));
    EXPECT_TRUE(s.sheet.has_interface(name_t("x")));
}

TEST(SheetConstruction, CellKindsAndTheirIndexes) {
    test_sheet s;
    s.input("i", 1.0);
    s.constant("k", 2.0);
    s.interface("f", ex(), ex());
    s.output("o", var("i") + var("k"));
    s.logic("l", var("k") * 2);
    s.invariant("v", var("i") < 5);

    struct row {
        const char* name;
        bool input;
        bool monitorable;
    };
    for (const row& r : {row{"i", true, false}, row{"k", false, false}, row{"f", true, true},
                         row{"o", false, true}, row{"l", false, false}, row{"v", false, true},
                         row{"none", false, false}}) {
        EXPECT_EQ(s.sheet.has_input(name_t(r.name)), r.input) << r.name;
        EXPECT_EQ(s.sheet.has_interface(name_t(r.name)), r.monitorable) << r.name;
    }
    s.sheet.update();
    EXPECT_EQ(s.number("o"), 3);
    EXPECT_EQ(s.number("l"), 4);
    EXPECT_EQ(s.text("v"), "true");
    EXPECT_EQ(s.text("f"), "empty");
}

TEST(SheetConstruction, InputWithoutInitializerHoldsEmptyValue) {
    test_sheet s;
    s.input("i");
    EXPECT_EQ(s.text("i"), "empty");
}

TEST(SheetConstruction, ValueFormsOfConstantAndInterface) {
    test_sheet s;
    s.sheet.add_constant(name_t("k"), any_regular_t(7.0));
    s.sheet.add_interface(name_t("x"), any_regular_t(3.0));
    s.output("o", var("x") * var("k"));
    s.sheet.update();
    EXPECT_EQ(s.number("o"), 21);
    EXPECT_EQ(s.number("x"), 3);
}

TEST(SheetConstruction, InitializersSeeOnlySettableCellsAndConstants) {
    test_sheet s;
    s.input("i", 2.0);
    s.constant("k", var("i") * 3);
    s.interface("x", var("k") + var("i"));
    s.input("j", var("x") + 1);
    EXPECT_EQ(s.number("k"), 6);
    EXPECT_EQ(s.number("j"), 9);

    s.logic("l", 1.0);
    s.output("o", 1.0);
    for (const char* hidden : {"l", "o"}) {
        const stream_error_t error = stream_error_of([&] { s.input("late", var(hidden), 12); });
        EXPECT_EQ(std::string(error.what()), std::string("Variable ") + hidden + " not found.");
        ASSERT_EQ(error.positions().size(), 1u);
        EXPECT_EQ(error.positions()[0].line_number, 12);
    }
    // The failed declarations registered nothing: the name is still free.
    EXPECT_FALSE(s.sheet.has_input(name_t("late")));
    s.input("late", 5.0);
    EXPECT_EQ(s.number("late"), 5);
}

TEST(SheetConstruction, DuplicateNamesAreRefusedByEveryAddOperation) {
    const std::string expected = "cell named 'x'already exists.";
    const array_t one = ex(1.0).tokens;
    const std::function<void(sheet_t&)> positioned[] = {
        [&](sheet_t& s) { s.add_input(name_t("x"), at(7), one); },
        [&](sheet_t& s) { s.add_constant(name_t("x"), at(7), one); },
        [&](sheet_t& s) { s.add_interface(name_t("x"), true, at(3), one, at(7), one); },
        [&](sheet_t& s) { s.add_output(name_t("x"), at(7), one); },
        [&](sheet_t& s) { s.add_logic(name_t("x"), at(7), one); },
        [&](sheet_t& s) { s.add_invariant(name_t("x"), at(7), one); },
    };
    const std::function<void(sheet_t&)> unpositioned[] = {
        [&](sheet_t& s) { s.add_constant(name_t("x"), any_regular_t(1.0)); },
        [&](sheet_t& s) { s.add_interface(name_t("x"), any_regular_t(1.0)); },
    };
    // The first declaration of x is each kind in turn; the second is every add operation.
    const std::function<void(test_sheet&)> firsts[] = {
        [](test_sheet& s) { s.constant("x", 1.0); },
        [](test_sheet& s) { s.input("x", 1.0); },
        [](test_sheet& s) { s.interface("x", 1.0); },
        [](test_sheet& s) { s.output("x", 1.0); },
    };
    for (const auto& first : firsts) {
        for (const auto& add : positioned) {
            test_sheet s;
            first(s);
            const bool settable = s.sheet.has_input(name_t("x"));
            const stream_error_t error = stream_error_of([&] { add(s.sheet); });
            EXPECT_EQ(error.what(), expected);
            ASSERT_EQ(error.positions().size(), 1u);
            EXPECT_EQ(error.positions()[0].line_number, 7);
            // The refused cell left nothing behind: x is settable exactly as before.
            EXPECT_EQ(s.sheet.has_input(name_t("x")), settable);
        }
        for (const auto& add : unpositioned) {
            test_sheet s;
            first(s);
            try {
                add(s.sheet);
                ADD_FAILURE() << "no error";
            } catch (const stream_error_t&) {
                ADD_FAILURE() << "a declaration without position reports a logic_error";
            } catch (const std::logic_error& error) {
                EXPECT_EQ(error.what(), expected);
            }
        }
    }
}

TEST(SheetConstruction, FailedInterfaceDeclarationLeavesNoSettableHalf) {
    // A duplicate interface cell must not leave an input half that set and update still use.
    test_sheet s;
    s.constant("x", 1.0);
    s.output("o", var("x") * 2);
    EXPECT_THROW(s.interface("x", 5.0), stream_error_t);
    EXPECT_THROW(s.sheet.add_interface(name_t("x"), any_regular_t(5.0)), std::logic_error);
    EXPECT_FALSE(s.sheet.has_input(name_t("x")));
    EXPECT_EQ(message_of<std::logic_error>([&] { s.set("x", 9.0); }),
              "input cell x does not exist.");
    s.sheet.update();
    EXPECT_EQ(s.number("o"), 2);
    EXPECT_TRUE(s.sheet.contributing_inputs().empty());
}

TEST(SheetConstruction, FailedInterfaceInitializerRegistersNothing) {
    test_sheet s;
    s.input("i", 1.0);
    EXPECT_THROW(s.interface("x", var("missing")), stream_error_t);
    EXPECT_FALSE(s.sheet.has_input(name_t("x")));
    EXPECT_FALSE(s.sheet.has_interface(name_t("x")));
    s.interface("x", var("i") + 1);
    s.output("o", var("x"));
    s.sheet.update();
    EXPECT_EQ(s.number("o"), 2);
}

TEST(SheetConstruction, InterfaceInitializerReadsItsOwnInputHalf) {
    test_sheet s;
    s.interface("x", var("x"));
    EXPECT_EQ(s.text("x"), "empty");
}

TEST(SheetConstruction, RelationNamingANonInterfaceCellIsRefusedWhole) {
    test_sheet s;
    s.interface("a", 1.0);
    s.interface("b", 2.0);
    s.output("o", var("a") + var("b"));
    s.input("i", 0.0);
    for (const char* bad : {"o", "i", "nothing"}) {
        const stream_error_t error = stream_error_of([&] {
            s.relate(ex(), {term({"a"}, var("b")), term({bad}, var("a"))}, 40);
        });
        EXPECT_EQ(error.what(), std::string("interface cell ") + bad + " does not exist.");
        ASSERT_EQ(error.positions().size(), 1u);
        EXPECT_EQ(error.positions()[0].line_number, 40);
    }
    // a, named before the bad name, took no reference to the refused clause: the update
    // computes it from its input and does not report it as attached to an open clause.
    s.sheet.update();
    EXPECT_EQ(s.number("a"), 1);
    EXPECT_EQ(s.number("o"), 3);
}

TEST(SheetConstruction, CellsBeyondTheSetWidthAreRefusedWhenAdded) {
    const std::function<void(test_sheet&)> adds[] = {
        [](test_sheet& s) { s.input("late", 1.0); },
        [](test_sheet& s) { s.constant("late", 1.0); },
        [](test_sheet& s) { s.sheet.add_constant(name_t("late"), any_regular_t(1.0)); },
        [](test_sheet& s) { s.interface("late", 1.0); },
        [](test_sheet& s) { s.sheet.add_interface(name_t("late"), any_regular_t(1.0)); },
        [](test_sheet& s) { s.output("late", 1.0); },
        [](test_sheet& s) { s.logic("late", 1.0); },
        [](test_sheet& s) { s.invariant("late", true); },
    };
    for (std::size_t free : {0, 1}) {
        for (const auto& add : adds) {
            test_sheet s;
            s.interface("x", 1.0);
            s.output("o", var("x"));
            for (std::size_t i = 3; i + free < 1024; ++i)
                s.sheet.add_constant(name_t(("c" + std::to_string(i)).c_str()), any_regular_t(0.0));
            if (free == 1) {
                // One number is left: enough for every kind but an interface cell.
                try {
                    add(s);
                    continue;
                } catch (const std::out_of_range&) {
                }
                s.output("one_more", 1.0);
            }
            EXPECT_EQ(message_of<std::out_of_range>([&] { add(s); }), "invalid bitset<N> position");
            EXPECT_FALSE(s.sheet.has_input(name_t("late")));
            // The sheet stays whole: queries that walk every cell number still work.
            s.sheet.update();
            EXPECT_EQ(describe(s.sheet.contributing_inputs()), "x=1");
        }
    }
}

TEST(SheetAccess, SetWritesOnlySettableCells) {
    test_sheet s;
    s.input("i", 1.0);
    s.output("o", var("i"));
    s.logic("l", 1.0);
    for (const char* name : {"o", "l", "nothing"})
        EXPECT_EQ(message_of<std::logic_error>([&] { s.set(name, 1.0); }),
                  std::string("input cell ") + name + " does not exist.");
}

TEST(SheetAccess, SetFromDictionaryStopsAtTheFirstUnsettableName) {
    test_sheet s;
    s.input("a", 0.0);
    s.input("b", 0.0);
    s.input("c", 0.0);
    dictionary_t values;
    values.insert(velmor::pair<name_t, any_regular_t>(name_t("a"), any_regular_t(1.0)));
    values.insert(velmor::pair<name_t, any_regular_t>(name_t("zz"), any_regular_t(2.0)));
    values.insert(velmor::pair<name_t, any_regular_t>(name_t("c"), any_regular_t(3.0)));
    EXPECT_EQ(message_of<std::logic_error>([&] { s.sheet.set(values); }),
              "input cell zz does not exist.");
    // Elements before the bad one, in the dictionary's order, are set; the others are not.
    bool before = true;
    for (const auto& element : values) {
        if (std::string(element.first.c_str()) == "zz") {
            before = false;
            continue;
        }
        EXPECT_EQ(s.number(element.first.c_str()),
                  before ? element.second.checked_value<double>() : 0.0)
            << element.first.c_str();
    }
}

TEST(SheetAccess, GetBetweenUpdatesKeepsComputedValues) {
    test_sheet s;
    s.input("i", 1.0);
    s.output("o", var("i") * 2);
    s.logic("unused", call("count", {var("i")}));
    s.sheet.update();
    EXPECT_EQ(s.count_calls, 0) << "no monitorable cell reads the logic cell";
    s.set("i", 5.0);
    EXPECT_EQ(s.number("i"), 5);
    EXPECT_EQ(s.number("o"), 2);
    // A cell the last update did not need is computed on first demand, then kept.
    EXPECT_EQ(s.number("unused"), 5);
    EXPECT_EQ(s.number("unused"), 5);
    EXPECT_EQ(s.count_calls, 1);
    EXPECT_EQ(message_of<std::logic_error>([&] { s.get("nothing"); }),
              "variable nothing not found.");
}

TEST(SheetAccess, CycleIsDetectedWithOnePositionPerNestedEvaluation) {
    test_sheet s;
    s.input("i", 1.0);
    s.logic("a", var("a") + 1, 5);
    s.logic("b", var("i") * 3, 6);
    const stream_error_t error = stream_error_of([&] { s.get("a"); });
    EXPECT_STREQ(error.what(), "cycle detected, consider using a relate { } clause.");
    // Three records: get nests three deep, the fourth level fails inside the third
    // evaluation of a.
    ASSERT_EQ(error.positions().size(), 3u);
    for (const line_position_t& p : error.positions())
        EXPECT_EQ(p.line_number, 5);
    EXPECT_EQ(s.number("b"), 3) << "the nesting count is back to zero";
    EXPECT_THROW(s.get("a"), stream_error_t);
}

TEST(SheetAccess, MutualCycleThroughUpdate) {
    test_sheet s;
    s.interface("x", 1.0, var("y"), true, 2);
    s.interface("y", 1.0, var("x"), true, 3);
    const stream_error_t error = stream_error_of([&] { s.sheet.update(); });
    EXPECT_STREQ(error.what(), "cycle detected, consider using a relate { } clause.");
    EXPECT_EQ(error.positions().size(), 5u) << "one per evaluation: x, y, x, y, x";
}

TEST(SheetAccess, TouchMakesCellsMostRecentKeepingTheirOrder) {
    // Observed through relate resolution: the most recently set cell is the source. The two
    // terms disagree on purpose, so the direction shows in the result.
    test_sheet s;
    s.interface("a", 1.0);
    s.interface("b", 1.0);
    s.relate(ex(), {term({"a"}, var("b") / 2), term({"b"}, var("a") * 3)});
    s.set("a", 3.0);
    s.set("b", 10.0);
    s.sheet.update();
    EXPECT_EQ(s.number("a"), 5) << "b was set last";

    const name_t touch_a[] = {name_t("a"), name_t("no_such_cell")};
    s.sheet.touch(touch_a, touch_a + 2);
    s.sheet.update();
    EXPECT_EQ(s.number("b"), 15) << "a is now the source, with the value it was given";

    // Touching both keeps their order: a, set last, stays the source.
    s.set("b", 100.0);
    s.set("a", 6.0);
    const name_t both[] = {name_t("a"), name_t("b")};
    s.sheet.touch(both, both + 2);
    s.sheet.update();
    EXPECT_EQ(s.number("b"), 18);
}

TEST(SheetAccess, ReinitializeResetsInterfaceCellsWhoseInitializerReadAChangedInput) {
    test_sheet s;
    s.input("scale", 2.0);
    s.input("other", 0.0);
    s.interface("x", var("scale") * 10);
    s.interface("y", var("x") + 1); // reads scale through x's initializer
    s.interface("z", 7.0);
    s.output("o", var("x") + var("y") + var("z"));
    s.sheet.update();
    EXPECT_EQ(s.number("o"), 20 + 21 + 7);

    s.set("x", 1.0);
    s.set("z", 1.0);
    s.set("other", 5.0); // read by no initializer
    s.sheet.reinitialize_interface_cells();
    s.sheet.update();
    EXPECT_EQ(s.number("o"), 1 + 21 + 1);

    s.set("scale", 3.0);
    s.sheet.reinitialize_interface_cells();
    s.sheet.update();
    EXPECT_EQ(s.number("x"), 30);
    EXPECT_EQ(s.number("y"), 31);
    EXPECT_EQ(s.number("z"), 1);

    // The touched inputs were cleared: a user value survives the next reinitialization.
    s.set("x", 4.0);
    s.sheet.reinitialize_interface_cells();
    s.sheet.update();
    EXPECT_EQ(s.number("x"), 4);
}

TEST(SheetAccess, ReinitializedCellBecomesTheRelateSource) {
    test_sheet s;
    s.input("in", 0.5);
    s.interface("shown", var("in") * 100);
    s.interface("other", 0.0);
    s.relate(ex(), {term({"shown"}, var("other") * 100), term({"other"}, var("shown") / 100)});
    s.set("other", 0.2);
    s.sheet.update();
    EXPECT_EQ(s.number("shown"), 20);
    s.set("in", 0.7);
    s.sheet.reinitialize_interface_cells();
    s.sheet.update();
    EXPECT_DOUBLE_EQ(s.number("other"), 0.7);
}

TEST(SheetAccess, CycleInALargeSheetStopsWithAClearError) {
    // Past the expression machine's own nesting bound the machine stops the recursion first;
    // either way the caller gets a stream error, the native stack is never exhausted and the
    // sheet stays usable.
    test_sheet s;
    for (int i = 0; i < 600; ++i)
        s.sheet.add_constant(name_t(("c" + std::to_string(i)).c_str()), any_regular_t(1.0));
    s.logic("a", var("a") + 1, 9);
    s.logic("b", var("c7") * 3);
    try {
        s.get("a");
        FAIL() << "no error";
    } catch (const stream_error_t& error) {
        EXPECT_FALSE(error.positions().empty());
        EXPECT_EQ(error.positions().back().line_number, 9);
    }
    EXPECT_EQ(s.number("b"), 3);
}

} // namespace
