// The update pass: relate-clause conditions and resolution, computation of the monitorable
// cells, invariants and the order of notification.

#include "script/sheet_t.hpp"

#include <random>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "script/bad_cast.hpp"
#include "script/localization.hpp"
#include "script/sheet_fixture.hpp"

namespace {

using namespace sheet_fixture;
using velmor::stream_error_t;

/// A panel-like sheet: a stored parameter shown as a gain, and a range whose two ends follow
/// each other through a relate clause.
void build_panel(test_sheet& s) {
    // With these numbers gain starts at 0.5 * 200 - 100 = 0 and out0 maps it back to (0 + 100) /
    // 200 = 0.5. The scenario rows depend on these values.
    s.input("in0", 0.5);
    s.constant("range", 200.0);
    s.constant("min", -100.0);
    s.interface("gain", var("in0") * var("range") + var("min"));
    s.interface("lo", 0.0);
    s.interface("hi", 10.0);
    // The two terms are inverses, and the starting values 0 and 10 already satisfy both, so the
    // first update leaves lo and hi as declared.
    s.relate(ex(), {term({"lo"}, var("hi") - 10), term({"hi"}, var("lo") + 10)});
    s.output("out0", (var("gain") - var("min")) / var("range"));
    s.output("span", var("hi") - var("lo"));
    // Registering a value monitor logs "name=empty" at once, before any update, so tests that care
    // about a later update clear or drain the log first.
    for (const char* name : {"gain", "lo", "hi", "out0", "span"})
        s.watch_value(name);
}

/// The log entries sorted, so that rows do not depend on the index order.
std::string sorted_log(test_sheet& s) {
    // The log is copied and then emptied, so a call covers just the entries added since the
    // previous one. Tests that check the calling order use take_log instead.
    std::vector<std::string> entries = s.log;
    s.log.clear();
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& e : entries)
        text += (text.empty() ? "" : " ") + e;
    return text;
}

/// Applies a small script of actions: "set name value", "reinit", "touch name name ...".
void run(test_sheet& s, const std::vector<std::string>& actions) {
    for (const std::string& action : actions) {
        std::istringstream in(action);
        std::string verb;
        in >> verb;
        if (verb == "set") {
            std::string name;
            double value;
            in >> name >> value;
            // The value is parsed as a double, so this script cannot set a flag or a string.
            s.set(name.c_str(), value);
        } else if (verb == "reinit") {
            // Interface cells evaluate their initializers again here. Without this step gain keeps
            // its old value after in0 changes.
            s.sheet.reinitialize_interface_cells();
        } else if (verb == "touch") {
            std::vector<name_t> names;
            for (std::string name; in >> name;)
                names.push_back(name_t(name.c_str()));
            // All the names of one action go to a single touch call, as a begin and end pointer.
            s.sheet.touch(names.data(), names.data() + names.size());
        } else {
            // FAIL returns from run alone. The calling test goes on, with the failure recorded.
            FAIL() << "unknown action " << action;
        }
    }
}

// One row of the scenario table. The actions run on a freshly built panel that has already been
// updated once.
struct scenario {
    const char* title;
    std::vector<std::string> actions;
    // May name just some of the cells. The ones left out are not checked by value.
    const char* values;   // "cell=value ..." after the update
    // Must be the complete list: an empty string requires that no value monitor fires, and an
    // extra call fails the row.
    const char* monitors; // value-monitor calls of the update, sorted
};

TEST(SheetUpdate, FirstUpdateReportsEveryComputedValue) {
    test_sheet s;
    build_panel(s);
    EXPECT_EQ(sorted_log(s), "gain=empty hi=empty lo=empty out0=empty span=empty");
    s.sheet.update();
    EXPECT_EQ(sorted_log(s), "gain=0 hi=10 lo=0 out0=0.5 span=10");
}

TEST(SheetUpdate, Scenarios) {
    // Worked rows: gain 50 gives out0 = (50 + 100) / 200 = 0.75. Setting lo to 5 and then hi to 40
    // leaves hi as the newer source, so lo = 40 - 10 = 30. In the touch row lo is set last, but
    // touching hi makes hi the newer one again. In the last row gain goes to -50 and back to 0
    // before the update, so there is no change to report.
    const scenario rows[] = {
        {"nothing set", {}, "gain=0 lo=0 hi=10 out0=0.5 span=10", ""},
        {"display value written back", {"set gain 50"}, "gain=50 out0=0.75", "gain=50 out0=0.75"},
        {"upper end drives lower", {"set hi 30"}, "lo=20 hi=30 span=10", "hi=30 lo=20"},
        {"lower end drives upper", {"set lo 5"}, "lo=5 hi=15", "hi=15 lo=5"},
        {"last set wins", {"set lo 5", "set hi 40"}, "lo=30 hi=40", "hi=40 lo=30"},
        {"touch makes the older set win",
         {"set hi 40", "set lo 5", "touch hi"},
         "lo=30 hi=40",
         "hi=40 lo=30"},
        {"parameter pushed and reinitialised",
         {"set in0 1", "reinit"},
         "gain=100 out0=1",
         "gain=100 out0=1"},
        {"parameter pushed without reinitialising", {"set in0 1"}, "gain=0 out0=0.5", ""},
        {"same value again reports nothing", {"set gain 0", "set hi 10"}, "gain=0 hi=10", ""},
        {"setting the input resets the user value",
         {"set gain -50", "set in0 0.5", "reinit"},
         "gain=0 out0=0.5",
         ""},
    };
    for (const scenario& row : rows) {
        SCOPED_TRACE(row.title);
        test_sheet s;
        build_panel(s);
        // This update and the clear below drop the registration entries and the first values, so
        // the log checked later belongs to the second update alone.
        s.sheet.update();
        s.log.clear();
        run(s, row.actions);
        s.sheet.update();
        std::istringstream expected(row.values);
        for (std::string pair; expected >> pair;) {
            const auto eq = pair.find('=');
            EXPECT_EQ(s.text(pair.substr(0, eq).c_str()), pair.substr(eq + 1)) << pair;
        }
        // Sorting makes the comparison independent of the index order, which has its own tests
        // below.
        EXPECT_EQ(sorted_log(s), row.monitors);
    }
}

TEST(SheetUpdate, MonitorsAreCalledInIndexOrderOfTheMonitorableCells) {
    // The monitorable cells are indexed in declaration order by the library's hash table;
    // a dictionary filled with the same names in the same order iterates the same way.
    const char* names[] = {"out3", "alpha", "x", "gain_7", "zeta", "b", "out12", "mid"};
    test_sheet s;
    s.input("in", 0.0);
    dictionary_t order;
    // The sheet and the dictionary must receive the names in the same sequence, because the
    // expected order is read from the dictionary.
    for (const char* name : names) {
        s.output(name, var("in") + 1);
        order.insert(velmor::pair<name_t, any_regular_t>(name_t(name), any_regular_t(1.0)));
        s.watch_value(name);
    }
    // Drops the "=empty" entries that watch_value logged, in declaration order, while the cells
    // were being added.
    s.log.clear();
    s.sheet.update();
    std::string expected;
    for (const auto& element : order)
        expected += (expected.empty() ? "" : " ") + std::string(element.first.c_str()) + "=1";
    // Uses take_log rather than sorted_log, since the order itself is under test. The cells all
    // compute 0 + 1, so the entries differ by name alone.
    EXPECT_EQ(s.take_log(), expected);
}

TEST(SheetUpdate, MonitorOrderFollowsTheIndexThroughItsGrowth) {
    // Sizes on both sides of the index's growth steps (3, 7, 17, ..., 331 elements), with
    // output, interface and (unmonitorable) logic cells mixed; `split` updates once after that
    // many declarations, so the order is read, then extended.
    struct row_t {
        // Counts the logic cells too, and those are not indexed: 5 cells give 4 monitorable ones,
        // 10 give 8, 24 give 18 and 460 give 345, which is how the rows pass the steps 3, 7, 17
        // and 331.
        int cells;
        int split;
    };
    for (const row_t row :
         {row_t{1, 0}, row_t{3, 0}, row_t{5, 0}, row_t{10, 0}, row_t{24, 0}, row_t{230, 0},
          row_t{300, 0}, row_t{460, 0}, row_t{460, 200}, row_t{40, 9}}) {
        SCOPED_TRACE(row.cells);
        test_sheet s;
        s.input("in", 0.0);
        dictionary_t order;
        // Names whose value has already been reported. Their value stays 1, so a later update must
        // not report them again.
        std::vector<std::string> reported;
        // Walks the whole dictionary in its present order and skips the names already reported. It
        // also records what it returns, so it must be called once per checked update.
        const auto expected = [&] {
            std::string text;
            for (const auto& element : order) {
                const std::string name = element.first.c_str();
                if (std::find(reported.begin(), reported.end(), name) != reported.end())
                    continue;
                text += (text.empty() ? "" : " ") + name + "=1";
                reported.push_back(name);
            }
            return text;
        };
        for (int i = 0; i != row.cells; ++i) {
            // A char plus a std::string, so this concatenates: i = 4 gives 'b' and "28", that is
            // "b28". The number differs for each i, which keeps the names unique.
            const std::string name = "abc"[i % 3] + std::to_string(i * 7);
            if (i % 4 == 3) {
                // Logic cells take the indexes 3, 7, 11 and so on. They are declared between the
                // others but get no monitor and no place in the expected order.
                s.logic(name.c_str(), var("in") + 1);
                continue;
            }
            if (i % 4 == 2)
                s.interface(name.c_str(), 1.0);
            else
                s.output(name.c_str(), var("in") + 1);
            order.insert(velmor::pair<name_t, any_regular_t>(name_t(name), any_regular_t(1.0)));
            s.watch_value(name.c_str());
            // With split 9 this runs at i = 8, when 7 of the 9 cells are monitorable. The final
            // update of that row then reports just the 23 added later. A split of 0 never matches,
            // as i + 1 is at least 1.
            if (i + 1 == row.split) {
                s.log.clear();
                s.sheet.update();
                EXPECT_EQ(s.take_log(), expected());
            }
        }
        s.log.clear();
        s.sheet.update();
        EXPECT_EQ(s.take_log(), expected());
    }
}

TEST(SheetUpdate, LinkedCellKeepsTheDerivedValueUnlinkedDoesNot) {
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "unlinked");
        test_sheet s;
        s.input("on", true);
        s.interface("a", 1.0);
        // The third argument, an empty expression, leaves b without a formula of its own. The last
        // one decides whether b is linked.
        s.interface("b", 2.0, ex(), linked);
        s.relate(var("on"), {term({"a"}, var("b") / 2), term({"b"}, var("a") * 2)});
        // Setting a makes it the newest of the two, so the clause derives b = 7 * 2 = 14.
        s.set("a", 7.0);
        s.sheet.update();
        EXPECT_EQ(s.number("b"), 14);
        // With the clause switched off, b shows its own input value.
        s.set("on", false);
        s.sheet.update();
        // A linked cell takes the derived 14 over as its own value, while the unlinked one falls
        // back to its declared 2.
        EXPECT_EQ(s.number("b"), linked ? 14 : 2);
        EXPECT_EQ(s.number("a"), 7);
    }
}

TEST(SheetUpdate, DerivedCellRanksBelowEverySetCell) {
    // b was derived (a negative stamp): in the next passes a stays the source even though b
    // was declared and stamped after a.
    test_sheet s;
    s.interface("a", 1.0);
    s.interface("b", 2.0);
    s.relate(ex(), {term({"a"}, var("b") - 1), term({"b"}, var("a") + 1)});
    s.set("a", 5.0);
    s.sheet.update();
    EXPECT_EQ(s.number("b"), 6);
    s.sheet.update();
    s.sheet.update();
    EXPECT_EQ(s.number("a"), 5);
    EXPECT_EQ(s.number("b"), 6);
}

TEST(SheetUpdate, FalseConditionDerivesNothing) {
    test_sheet s;
    s.input("on", false);
    s.interface("a", 1.0);
    s.interface("b", 2.0);
    s.relate(var("on"), {term({"a"}, var("b") * 10), term({"b"}, var("a") * 10)});
    s.set("a", 3.0);
    s.sheet.update();
    // Both cells keep their own values although a was set, since no term is applied while the
    // condition is false.
    EXPECT_EQ(s.number("a"), 3);
    EXPECT_EQ(s.number("b"), 2);
    // The condition cell is not a term of the clause, so setting it does not disturb the ranking:
    // a is still the newest source and b becomes 3 * 10 = 30.
    s.set("on", true);
    s.sheet.update();
    EXPECT_EQ(s.number("b"), 30);
}

TEST(SheetUpdate, ConditionReadingARelatedCellFails) {
    test_sheet s;
    s.interface("a", 1.0);
    s.interface("b", 2.0);
    // The condition needs a, but a is a term of the very clause that waits for the condition, so a
    // has no value yet.
    s.relate(var("a") > 0, {term({"a"}, var("b")), term({"b"}, var("a"))}, 17);
    try {
        s.sheet.update();
        FAIL() << "no error";
    } catch (const stream_error_t& error) {
        EXPECT_STREQ(error.what(), "cell a is attached to an unresolved relate clause.");
        ASSERT_EQ(error.positions().size(), 1u);
        EXPECT_EQ(error.positions()[0].line_number, 17);
    }
}

TEST(SheetUpdate, ConditionAndInvariantMustBeBools) {
    {
        test_sheet s;
        s.input("n", 1.0);
        s.interface("a", 1.0);
        // A number is not converted to a bool, not even the nonzero 1.0, so evaluating the
        // condition throws.
        s.relate(var("n"), {term({"a"}, 2.0)});
        EXPECT_THROW(s.sheet.update(), velmor::bad_cast);
    }
    {
        test_sheet s;
        s.input("n", 1.0);
        s.invariant("v", var("n"));
        try {
            s.sheet.update();
            FAIL() << "no error";
        } catch (const velmor::bad_cast& error) {
            EXPECT_STREQ(error.what(), "bad_cast: double -> bool");
        }
    }
}

TEST(SheetUpdate, ThreeTermClauseWaitsForItsSecondSource) {
    test_sheet s;
    s.interface("a", 0.0);
    s.interface("b", 0.0);
    s.interface("c", 0.0);
    // Any two of the cells determine the third, so the clause must know two sources before it can
    // derive the oldest one.
    s.relate(ex(), {term({"a"}, var("c") - var("b")), term({"b"}, var("c") - var("a")),
                    term({"c"}, var("a") + var("b"))});
    s.set("a", 1.0);
    s.set("b", 2.0);
    s.sheet.update();
    EXPECT_EQ(s.number("c"), 3);
    // c was derived in the first pass and now becomes a source. With a set as well, b is the
    // oldest and gets 10 - 4 = 6.
    s.set("c", 10.0);
    s.set("a", 4.0);
    s.sheet.update();
    EXPECT_EQ(s.number("b"), 6);
}

TEST(SheetUpdate, TermNamingSeveralCellsAssignsElements) {
    test_sheet s;
    s.interface("total", 0.0);
    s.interface("left", 0.0);
    s.interface("right", 0.0);
    // The first term yields an array whose elements go to the named cells by position: 8 / 4 = 2
    // to left and 8 * 3 / 4 = 6 to right.
    s.relate(ex(), {term({"left", "right"}, array_of({var("total") / 4, var("total") * 3 / 4})),
                    term({"total"}, var("left") + var("right"))});
    s.set("total", 8.0);
    s.sheet.update();
    EXPECT_EQ(s.number("left"), 2);
    EXPECT_EQ(s.number("right"), 6);
    // Both cells of the term are set, making them newer than total, so the other term now applies
    // and total = 1 + 1.
    s.set("right", 1.0);
    s.set("left", 1.0);
    s.sheet.update();
    EXPECT_EQ(s.number("total"), 2);
}

TEST(SheetUpdate, TermWithTooFewElementsFailsAtItsPosition) {
    test_sheet s;
    s.interface("total", 0.0);
    s.interface("left", 0.0);
    s.interface("right", 0.0);
    // The array has element 0 for left but no element 1 for right. The two terms have different
    // positions, so the test can tell which one the error names.
    s.relate(ex(), {term({"left", "right"}, array_of({var("total")}), 31),
                    term({"total"}, var("left") + var("right"), 32)});
    s.set("total", 8.0);
    try {
        s.sheet.update();
        FAIL() << "no error";
    } catch (const stream_error_t& error) {
        EXPECT_STREQ(error.what(), "relate term yields too few values: no element 1.");
        EXPECT_EQ(error.positions().front().line_number, 31);
    }
}

TEST(SheetUpdate, OwnNameTakesTheRelateValueOnlyOnFirstReading) {
    test_sheet s;
    // The cell's own expression reads x twice. In the first pass the clause gives 1 * 10 = 10 to
    // the first reading, and the second reading gets the input value 3.
    s.interface("x", 3.0, var("x") + var("x"), false);
    s.interface("y", 0.0);
    s.relate(ex(), {term({"x"}, var("y") * 10), term({"y"}, var("x") / 10)});
    s.set("y", 1.0);
    s.sheet.update();
    EXPECT_EQ(s.number("x"), 10 + 3);
    // Without the relate value, every reading is the input value.
    s.set("x", 4.0);
    s.sheet.update();
    EXPECT_EQ(s.number("x"), 8);
}

TEST(SheetUpdate, FailedPassFiresNothingAndTheNextPassReportsItsChanges) {
    // p computes o (2 -> 4), then fails. The next pass computes 4 again; the change that the
    // failed pass never reported is reported then, not lost.
    test_sheet s;
    s.input("bad", false);
    s.input("in", 1.0);
    s.output("o", var("in") * 2);
    // The missing cell is read only when bad is true, so the first update succeeds. When bad is
    // true, o is evaluated before the lookup fails.
    s.output("p", if_else(var("bad"), var("o") + var("missing"), 0.0));
    s.watch_value("o");
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "o=empty o=2");
    s.set("in", 2.0);
    s.set("bad", true);
    EXPECT_THROW(s.sheet.update(), stream_error_t);
    EXPECT_EQ(s.take_log(), "");
    s.set("bad", false);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "o=4");
}

TEST(SheetUpdate, InvariantFailureMarksCellsSharingItsInputs) {
    test_sheet s;
    s.interface("a", 1.0);
    s.interface("b", 1.0);
    s.invariant("a_small", var("a") < 10);
    s.output("uses_a", var("a") * 2);
    s.output("uses_b", var("b") * 2);
    for (const char* name : {"uses_a", "uses_b", "a_small", "a", "b"})
        s.watch_invariant(name);
    // Before the first update the cells count as failed, and registering a monitor reports that
    // state immediately, in registration order.
    EXPECT_EQ(s.take_log(), "uses_a:failed uses_b:failed a_small:failed a:failed b:failed");
    s.sheet.update();
    EXPECT_EQ(sorted_log(s), "a:ok a_small:ok b:ok uses_a:ok uses_b:ok");
    s.set("a", 20.0);
    s.sheet.update();
    // The invariant reads a, so cells that depend on a are marked too. uses_b and b share no input
    // with it and stay silent.
    EXPECT_EQ(sorted_log(s), "a:failed a_small:failed uses_a:failed");
    s.set("a", 30.0);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "") << "reported once, when it changes";
    s.set("a", 3.0);
    s.sheet.update();
    EXPECT_EQ(sorted_log(s), "a:ok a_small:ok uses_a:ok");
}

TEST(SheetUpdate, LocalizedTextsFollowTheLocalizationRoutine) {
    // No routine: the text itself, computed once. A routine registered (or replaced): every
    // update asks it again, since nothing tells when its answers change.
    test_sheet s;
    s.input("in0", 1.0);
    s.output("label", call("localize", {ex::literal(any_regular_t(velmor::string_t("$$$/k=K")))}));
    s.output("number", var("in0") * 2);
    s.watch_value("label");
    s.sheet.update();
    s.sheet.update();
    // The log entry of a string does not contain its text, so the text itself is checked through
    // get further down.
    EXPECT_EQ(s.take_log(), "label=empty label=string_t:version_1:velmor");
    int asked = 0;
    // The routine is global and captures a local counter by reference, so it has to be removed
    // before this test ends.
    velmor::SetLocalizationRoutine(
        [&asked](const std::string& key) { return key + std::to_string(++asked); });
    s.sheet.update();
    // This changes just the input of the other output. The label is asked for again all the same,
    // which brings the count to 2 and the text to "$$$/k=K2".
    s.set("in0", 2.0);
    s.sheet.update();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(s.get("label"), any_regular_t(velmor::string_t("$$$/k=K2")));
    velmor::SetLocalizationRoutine(velmor::localization_routine_t());
    s.sheet.update();
    s.sheet.update();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(s.get("label"), any_regular_t(velmor::string_t("$$$/k=K")));
}

TEST(SheetUpdate, ValueMonitorOnChangeContributingMonitorEveryPass) {
    test_sheet s;
    s.interface("a", 1.0);
    s.interface("b", 1.0);
    // The factor 0 makes o depend on b without b affecting the result: o stays 1 when b becomes 5,
    // yet b counts as a contributing input.
    s.output("o", var("a") + 0 * var("b"));
    s.watch_value("o");
    int contributing_calls = 0;
    std::string last;
    s.sheet.monitor_contributing_inputs(name_t("o"), dictionary_t(), [&](const dictionary_t& d) {
        ++contributing_calls;
        last = describe(d);
    });
    EXPECT_EQ(contributing_calls, 1);
    EXPECT_EQ(last, "");
    s.sheet.update();
    s.sheet.update();
    s.set("b", 5.0);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "o=empty o=1");
    // One call at registration and one for each of the three updates, although o changed in the
    // first update alone.
    EXPECT_EQ(contributing_calls, 4);
    // The dictionary order is not assumed: the length together with the two searches accepts
    // either order and rules out further entries.
    EXPECT_EQ(last.size(), std::string("a=1 b=5").size());
    EXPECT_NE(last.find("a=1"), std::string::npos);
    EXPECT_NE(last.find("b=5"), std::string::npos);
}

/// Runs the same random sequence of sets, touches, reads, re-initializations and updates on a
/// sheet that recalculates only what a change reaches and on one that recalculates
/// everything, and requires the same monitor calls, errors, values and contributing inputs.
void expect_same_as_full_recalculation(void (*build)(test_sheet&),
                                       std::initializer_list<const char*> settable,
                                       std::initializer_list<const char*> read,
                                       std::initializer_list<double> values, unsigned seed) {
    // The two sheets differ in this flag alone. The full one serves as the reference for the
    // incremental one.
    test_sheet incremental(true), full(false);
    build(incremental);
    build(full);
    const std::vector<const char*> cells(settable);
    const std::vector<const char*> reads(read);
    const std::vector<double> numbers(values);
    std::mt19937 random(seed);
    auto pick = [&random](std::size_t n) {
        // The distribution includes both ends, hence n - 1, so n must not be 0 and none of the
        // lists passed in may be empty.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        // Actions 0 to 5 set a cell, 6 touches, 7 re-initializes, 8 reads and 9 to 11 update, so
        // half of the steps are sets and a quarter are updates. All the values are drawn before
        // the action is chosen, so a step uses the same number of picks whatever it does.
        const std::size_t action = pick(12);
        const char* cell = cells[pick(cells.size())];
        const char* other = cells[pick(cells.size())];
        const double v = numbers[pick(numbers.size())];
        const char* peek = reads[pick(reads.size())];
        std::string errors[2];
        int side = 0;
        for (test_sheet* s : {&incremental, &full}) {
            std::string& error = errors[side++];
            try {
                if (action < 6) {
                    s->set(cell, v);
                } else if (action == 6) {
                    const name_t names[] = {name_t(cell), name_t(other)};
                    s->sheet.touch(names, names + 2);
                } else if (action == 7) {
                    s->sheet.reinitialize_interface_cells();
                } else if (action == 8) {
                    // The entry is added before the read, so a read that throws still leaves its
                    // "name?" mark in the log.
                    s->log.push_back(std::string(peek) + "?");
                    s->log.back() += s->text(peek);
                } else {
                    s->sheet.update();
                }
            } catch (const std::exception& e) {
                // An error does not end the sequence. Both sheets carry on from the failed state,
                // so recovery after a failed pass is compared as well.
                error = e.what();
            }
        }
        ASSERT_EQ(errors[0], errors[1]);
        ASSERT_EQ(incremental.take_log(), full.take_log());
        // Values are compared after updates only. Reading every cell after the other actions would
        // itself be an extra read between a set and its update, which action 8 exercises
        // separately.
        if (action >= 9) {
            // Turns a read error into text, so two sheets that fail alike compare equal and a
            // failure on one side shows up as a difference.
            auto text = [](test_sheet& s, const char* n) {
                try {
                    return s.text(n);
                } catch (const std::exception& e) {
                    return std::string("error: ") + e.what();
                }
            };
            for (const char* n : reads)
                ASSERT_EQ(text(incremental, n), text(full, n)) << n;
            ASSERT_EQ(describe(incremental.sheet.contributing_inputs()),
                      describe(full.sheet.contributing_inputs()));
        }
    }
}

// Relate clauses (conditional ones too), logic, output and invariant cells, a call.
void build_mixed(test_sheet& s) {
    s.input("in0", 0.25);
    s.input("in1", 0.5);
    s.input("mode", 0.0);
    s.interface("a", 1.0);
    s.interface("b", 2.0);
    s.interface("c", 3.0);
    s.interface("gain", ex(), var("in1") * 200 - 100);
    s.interface("unlinked", 0.0, ex(), false);
    s.logic("sum", var("a") + var("b"));
    s.logic("scaled", var("sum") * var("in0"));
    // The starting values 1 and 2 do not satisfy these terms, so the first update already has to
    // derive one of the cells.
    s.relate(ex(), {term({"a"}, var("b") * 2), term({"b"}, var("a") / 2)});
    // Off at first, as mode is 0. Of the random values just 1.0 turns it on. Its first term reads
    // a, which the clause above may derive, so that clause has to be resolved first.
    s.relate(var("mode") > 0.5, {term({"c"}, var("a") + 1), term({"unlinked"}, var("c") - 1)});
    s.output("out0", var("scaled") + var("c"));
    // The branch taken decides which cell is read, so the dependencies change at run time: in0 =
    // 0.25 reads unlinked, in0 = 1 reads gain.
    s.output("out1", if_else(var("in0") > 0.5, var("gain"), var("unlinked")));
    s.output("out2", call("max", {var("in0"), var("in1")}));
    // Fails for the random value -1.5, which makes the invariant monitors take part.
    s.invariant("positive", var("in0") > -1);
    for (const char* n : {"a", "b", "c", "gain", "unlinked", "out0", "out1", "out2"}) {
        s.watch_value(n);
        s.watch_invariant(n);
    }
    s.watch_enabled("in0", {"a"});
    s.watch_enabled("a", {"b"});
    // The registration and first-update entries stay in the log, so the first step of the random
    // run compares them too.
    s.sheet.update();
}

// The channel mixer's shape: clauses enabled by their inputs that share one term cell, flags
// derived from the stored values, a logic cell read only by some outputs, an impure cell, a
// contributing monitor, and values for which a cell fails (a number where a flag belongs).
void build_mixer(test_sheet& s) {
    s.input("in0", 0.25);
    for (const char* in : {"in1", "in2", "in3"})
        s.input(in, 0.5);
    s.interface("g0", var("in1") * 200 - 100);
    s.interface("g1", var("in2") * 200 - 100);
    s.interface("g2", var("in3") * 200 - 100);
    s.interface("i0", false);
    s.interface("i1", false);
    s.interface("i2", false);
    s.interface("null", 0.0);
    // An input of exactly 0.5 switches its clause off. At 0.25 the flag i0 becomes true if this
    // term is the one applied.
    s.relate(var("in1") != 0.5, {term({"i0"}, var("in1") < 0.5), term({"null"}, var("g0"))});
    s.relate(var("in2") != 0.5, {term({"i1"}, var("in2") < 0.5), term({"null"}, var("g1"))});
    s.relate(var("in3") != 0.5, {term({"i2"}, var("in3") < 0.5), term({"null"}, var("g2"))});
    s.logic("channels", var("in0") * 8);
    // The flag flips the sign of the gain: g0 = -50 gives (-50 + 100) / 200 = 0.25 without it and
    // (50 + 100) / 200 = 0.75 with it.
    s.output("out1", (var("g0") * if_else(var("i0"), -1.0, 1.0) + 100) / 200);
    s.output("out2", (var("g1") * if_else(var("i1"), -1.0, 1.0) + 100) / 200);
    // At the start channels is 0.25 * 8 = 2, which is not above 2, so g2 is not read. With in0 =
    // 0.5 it is 4 and g2 becomes a dependency.
    s.output("out3", if_else(var("channels") > 2, var("g2"), 0.0));
    s.output("counted", call("count", {var("in0")}));
    s.output("visible", var("channels") > 1);
    // false when in0 moves, with no change of the cells that share its input g0
    s.invariant("sane", var("g0") < var("in0") * 100);
    for (const char* n :
         {"g0", "g1", "g2", "i0", "i1", "null", "out1", "out2", "out3", "counted", "visible"}) {
        s.watch_value(n);
        s.watch_invariant(n);
    }
    s.sheet.monitor_contributing_inputs(
        name_t("out1"), dictionary_t(),
        [&s](const dictionary_t& d) { s.log.push_back("out1<" + describe(d)); });
    s.watch_enabled("g0", {"i0"});
    s.watch_enabled("null", {});
    s.sheet.update();
}

// Conditions that read interface cells (so the condition inputs are not empty), a clause
// whose terms assign two cells, and cells that read the same flags outside the conditions.
void build_equalizer(test_sheet& s) {
    s.input("in0", 0.5);
    s.input("in1", 0.7);
    s.input("in2", 0.2);
    s.interface("on", var("in1") > 0.5);
    s.interface("band_on", var("in2") > 0.5);
    s.interface("frequency", var("in0") * 100);
    s.interface("gain", var("in2") * 10);
    s.interface("graph", array_of({var("in0") * 100, var("in2") * 10}));
    // The first term pushes graph and the index 0 and applies the index operator, so frequency
    // takes element 0 of graph. The second builds graph back from both cells.
    s.relate(var("on"), {term({"frequency"}, var("graph").then(ex(0)).op(".index")),
                         term({"graph"}, array_of({var("frequency"), var("gain")}))});
    // Shares the term cell graph with the clause above and reads element 1 for gain. Off at the
    // start, as in2 = 0.2 leaves band_on false.
    s.relate(var("band_on"), {term({"gain"}, var("graph").then(ex(1)).op(".index")),
                              term({"graph"}, array_of({var("frequency"), var("gain")}))});
    // "on" is read after the conditions only while in0 is above 0.5
    s.output("out0", if_else(var("in0") > 0.5, if_else(var("on"), var("frequency") / 100, 0.0),
                             var("in0")));
    s.output("out2", if_else(var("band_on"), var("gain") / 10, var("in2")));
    s.output("shown", array_of({var("band_on")}));
    // Starts true, as 2 < 7, and becomes false when in1 drops to 0 while gain stays 2.
    s.invariant("bounded", var("gain") < var("in1") * 10);
    for (const char* n : {"on", "band_on", "frequency", "gain", "out0", "out2", "shown"}) {
        s.watch_value(n);
        s.watch_invariant(n);
    }
    // The lambda copies the name pointer, which points to a string literal and so outlives the
    // loop. The sheet is held by reference.
    for (const char* n : {"on", "band_on"})
        s.sheet.monitor_contributing_inputs(name_t(n), dictionary_t(),
                                            [&s, n](const dictionary_t& d) {
                                                s.log.push_back(std::string(n) + "<" + describe(d));
                                            });
    s.watch_enabled("frequency", {"graph"});
    s.sheet.update();
}

TEST(SheetIncrementalUpdate, AgreesWithFullRecalculationOnRandomSequences) {
    expect_same_as_full_recalculation(
        build_mixed, {"in0", "in1", "mode", "a", "b", "c", "gain", "unlinked"},
        {"sum", "scaled", "out0", "out1", "out2", "a", "b", "c"}, {0.0, 0.25, 0.5, 1.0, -1.5}, 7);
    expect_same_as_full_recalculation(
        build_mixer, {"in0", "in1", "in2", "in3", "g0", "g1", "g2", "i0", "null"},
        {"channels", "out1", "out2", "out3", "visible", "g0", "i0", "i1", "null"},
        {0.0, 0.25, 0.5, 0.95, 1.0}, 11);
    // The run also sets on and band_on to numbers, which a clause condition does not accept, so
    // failing updates belong to this sequence. Re-initializing computes both flags as bools again.
    expect_same_as_full_recalculation(
        build_equalizer, {"in0", "in1", "in2", "on", "band_on", "frequency", "gain"},
        {"out0", "out2", "shown", "frequency", "gain", "on"}, {0.0, 0.25, 0.6, 1.0}, 13);
}

} // namespace
