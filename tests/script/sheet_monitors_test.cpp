// Monitors of a sheet (value, invariant, contributing inputs, enabled state) and the
// contributing-input queries.

#include "script/sheet_t.hpp"

#include <gtest/gtest.h>

#include <boost/function.hpp>
#include <boost/signals2/shared_connection_block.hpp>

#include <memory>
#include <string>
#include <vector>

#include "script/sheet_fixture.hpp"

namespace {

using namespace sheet_fixture;

// A value converts to any_regular_t with its own type, so {"c", 3.0} holds a double and {"c",
// true} a bool; the mark tests depend on that difference.
dictionary_t dictionary(std::initializer_list<std::pair<const char*, any_regular_t>> entries) {
    dictionary_t d;
    for (const auto& [name, value] : entries)
        d.insert(velmor::pair<name_t, any_regular_t>(name_t(name), value));
    return d;
}

/// The names of a dictionary, sorted, with their values.
std::string sorted(const dictionary_t& d) {
    // Whole "name=value" strings are sorted, so an expected text such as "b=10 c=3" does not
    // depend on the dictionary's iteration order. An empty dictionary gives "".
    std::vector<std::string> entries;
    for (const auto& element : d)
        entries.push_back(std::string(element.first.c_str()) + "=" + describe(element.second));
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& e : entries)
        text += (text.empty() ? "" : " ") + e;
    return text;
}

// Returns the message of a std::logic_error or of a class derived from it. An exception of another
// type passes through and fails the test, and an action that does not throw gives "no error",
// which matches none of the expected messages.
std::string logic_error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(SheetMonitors, ValueMonitorIsCalledAtOnceThenOnChange) {
    test_sheet s;
    s.input("in", 1.0);
    s.output("o", var("in") * 2);
    s.watch_value("o");
    // Connecting calls the slot at once. No update has computed o yet, so the first report is the
    // empty value.
    EXPECT_EQ(s.take_log(), "o=empty");
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "o=2");
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "");
    // Writing the value that in already holds leaves o at 2, and the update reports nothing. What
    // counts is a changed value, not the call to set.
    s.set("in", 1.0);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "");
    s.set("in", 3.0);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "o=6");
    // A monitor connected later starts from the present value.
    s.watch_value("o");
    // Two slots now watch o, but connecting calls the new one alone; a call to both would log "o=6
    // o=6".
    EXPECT_EQ(s.take_log(), "o=6");
}

TEST(SheetMonitors, SlotsRunInConnectionOrderAndDisconnectEndsThem) {
    test_sheet s;
    s.input("in", 1.0);
    s.output("o", var("in"));
    std::string calls;
    auto first = s.sheet.monitor_value(name_t("o"), [&](const any_regular_t&) { calls += "1"; });
    // The returned connection is dropped here and the slot stays connected: letting go of a
    // connection does not disconnect it.
    s.sheet.monitor_value(name_t("o"), [&](const any_regular_t&) { calls += "2"; });
    s.sheet.update();
    // "12" comes from the two connecting calls, one per slot, and the second "12" from the update
    // that takes o from empty to 1.
    EXPECT_EQ(calls, "1212");
    first.disconnect();
    s.set("in", 2.0);
    s.sheet.update();
    EXPECT_EQ(calls, "12122");
}

TEST(SheetMonitors, MonitorsChangedWhileTheSheetTellsThem) {
    test_sheet s;
    s.input("in", 1.0);
    s.output("o", var("in"));
    std::string calls;
    // Declared before the callbacks that capture them by reference. The connecting call runs
    // before the returned connection is assigned, but o is still empty then, so the tests for 2
    // keep the callbacks from using the handles too early.
    sheet_t::connection_t second, third, late;
    // The first slot disconnects the third and connects another; the second disconnects
    // itself. The slot connected meanwhile is called at once, then from the next update on.
    s.sheet.monitor_value(name_t("o"), [&](const any_regular_t& v) {
        calls += "1";
        if (v == any_regular_t(2.0)) {
            third.disconnect();
            late = s.sheet.monitor_value(name_t("o"), [&](const any_regular_t&) { calls += "L"; });
        }
    });
    second = s.sheet.monitor_value(name_t("o"), [&](const any_regular_t& v) {
        calls += "2";
        if (v == any_regular_t(2.0))
            second.disconnect();
    });
    third = s.sheet.monitor_value(name_t("o"), [&](const any_regular_t&) { calls += "3"; });
    EXPECT_EQ(calls, "123");
    s.sheet.update();
    EXPECT_EQ(calls, "123123");
    s.set("in", 2.0);
    s.sheet.update();
    // The update to 2 adds "1L2". The first slot runs, L is called by its own connecting, and the
    // second slot runs once more before it is gone. The third was disconnected before its turn,
    // and L is not called a second time in the same round.
    EXPECT_EQ(calls, "1231231L2");
    EXPECT_FALSE(second.connected());
    EXPECT_FALSE(third.connected());
    s.set("in", 3.0);
    s.sheet.update();
    // The update to 3 adds "1L": the first slot and the one connected during the previous round
    // are what remains.
    EXPECT_EQ(calls, "1231231L21L");

    // A blocked slot is skipped; a disconnected one is released at once.
    auto held = std::make_shared<int>(0);
    // The callback captures held by value, so the use count shows whether the sheet still keeps
    // the callback: 2 while it does, 1 once it has been released.
    sheet_t::connection_t holding =
        s.sheet.monitor_value(name_t("o"), [held, &calls](const any_regular_t&) { calls += "H"; });
    EXPECT_EQ(held.use_count(), 2);
    {
        // The block lasts until the end of this scope. The update to 4 therefore adds "1H" without
        // L, while the later update to 5 reaches L again.
        const boost::signals2::shared_connection_block block(late);
        s.set("in", 4.0);
        s.sheet.update();
    }
    // The first H after "21L" comes from connecting the holding slot, and "1H" from the update
    // with L blocked.
    EXPECT_EQ(calls, "1231231L21LH1H");
    holding.disconnect();
    EXPECT_EQ(held.use_count(), 1);
    s.set("in", 5.0);
    s.sheet.update();
    EXPECT_EQ(calls, "1231231L21LH1H1L");
}

// A slot that ends itself is still executing its own callback. Releasing the callback at that
// moment would destroy the captures it is using, so the release has to wait until the call
// returns.
TEST(SheetMonitors, SlotDisconnectingItselfKeepsItsCallbackUntilItReturns) {
    test_sheet s;
    s.input("in", 1.0);
    s.output("o", var("in"));
    auto held = std::make_shared<int>(0);
    long during = 0;
    sheet_t::connection_t self;
    self = s.sheet.monitor_value(name_t("o"), [held, &self, &during](const any_regular_t& v) {
        if (v == any_regular_t(2.0)) {
            self.disconnect();
            // Read after the disconnect but still inside the call: 2 means that the captured copy
            // of held is alive. If this branch did not run, during would stay 0 and the test would
            // fail.
            during = held.use_count();
        }
    });
    s.set("in", 2.0);
    s.sheet.update();
    EXPECT_EQ(during, 2);
    EXPECT_FALSE(self.connected());
    // Once the update has returned, the callback and its copy of held are gone, leaving the local
    // pointer alone.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(SheetMonitors, ManyDisconnectedSlotsLeaveTheOthersInOrder) {
    test_sheet s;
    s.input("in", 0.0);
    s.output("o", var("in"));
    std::string calls;
    std::vector<sheet_t::connection_t> connections;
    // Slots 0..19 connected; every one but 3, 11 and 17 disconnected, some before and some
    // between updates, while more connect (the list drops disconnected slots as it grows).
    for (int i = 0; i != 20; ++i) {
        // i is captured by copy because it changes with the loop, while calls is shared by
        // reference. The connecting call also writes the number, which is why calls is cleared
        // before each checked part.
        connections.push_back(s.sheet.monitor_value(
            name_t("o"), [&calls, i](const any_regular_t&) { calls += std::to_string(i) + " "; }));
        if (i % 2 == 0 && i != 3 && i != 11 && i != 17)
            connections[i].disconnect();
    }
    calls.clear();
    s.set("in", 1.0);
    s.sheet.update();
    // The even slots were disconnected as the loop went, so the ten odd ones remain, in connection
    // order.
    EXPECT_EQ(calls, "1 3 5 7 9 11 13 15 17 19 ");
    for (int i = 1; i < 20; i += 2)
        if (i != 3 && i != 11 && i != 17)
            connections[i].disconnect();
    calls.clear();
    s.set("in", 2.0);
    s.sheet.update();
    connections.push_back(
        s.sheet.monitor_value(name_t("o"), [&calls](const any_regular_t&) { calls += "new "; }));
    s.set("in", 3.0);
    s.sheet.update();
    // The update to 2 writes "3 11 17", connecting the new slot writes "new", and the update to 3
    // writes "3 11 17 new". The late slot comes last although many earlier ones are gone.
    EXPECT_EQ(calls, "3 11 17 new 3 11 17 new ");
    for (int i = 0; i != 20; ++i)
        EXPECT_EQ(connections[i].connected(), i == 3 || i == 11 || i == 17) << i;
}

TEST(SheetMonitors, DestroyingTheSheetEndsTheMonitoring) {
    // Declared outside the inner scope so that the handle outlives the sheet and can be asked
    // about it afterwards.
    sheet_t::connection_t connection;
    {
        test_sheet s;
        s.input("in", 1.0);
        s.output("o", var("in"));
        connection = s.sheet.monitor_value(name_t("o"), [](const any_regular_t&) {});
        EXPECT_TRUE(connection.connected());
    }
    EXPECT_FALSE(connection.connected());
}

TEST(SheetMonitors, ConnectionsOutliveTheSheetAndItsReusedSlots) {
    // More slots than the first block of the sheet's slot memory, some let go and replaced
    // while the sheet lives: every connection still tells and ends as its own after the
    // sheet is gone.
    std::vector<sheet_t::connection_t> connections;
    // The callbacks refer to calls, so it has to live longer than the sheet that holds them.
    std::string calls;
    {
        test_sheet s;
        s.input("in", 1.0);
        s.output("o", var("in"));
        s.interface("x", 1.0);
        s.sheet.update();
        // Odd numbers watch o and even ones watch x, so the slots of two cells are interleaved in
        // the order they were made.
        for (int i = 0; i != 40; ++i)
            connections.push_back(
                s.sheet.monitor_value(name_t(i % 2 ? "o" : "x"), [&calls, i](const any_regular_t&) {
                    calls += std::to_string(i) + " ";
                }));
        // Disconnects 0, 4, ..., 36, ten slots that all watch x. The next loop also drops the
        // handles of 0, 8, ..., 32, so both kinds of ended slot exist: with a handle left and
        // without one.
        for (int i = 0; i < 40; i += 4)
            connections[i].disconnect();
        // Dropping the connections of slots that were let go frees their memory for others.
        for (int i = 0; i < 40; i += 8)
            connections[i] = sheet_t::connection_t();
        for (int i = 40; i != 48; ++i)
            connections.push_back(
                s.sheet.monitor_value(name_t("o"), [&calls, i](const any_regular_t&) {
                    calls += std::to_string(i) + " ";
                }));
        calls.clear();
        // in feeds o but not x, so the slots still connected to x stay silent. Expected are the
        // odd numbers 1 to 39, then 40 to 47, which were connected last.
        s.set("in", 2.0);
        s.sheet.update();
        std::string expected;
        for (int i = 1; i < 40; i += 2)
            expected += std::to_string(i) + " ";
        for (int i = 40; i != 48; ++i)
            expected += std::to_string(i) + " ";
        EXPECT_EQ(calls, expected);
        // The multiples of 4 below 40 must be unconnected, whether their handle was disconnected
        // or replaced by a default one. The new slots 40 and 44 are multiples of 4 too, hence the
        // second condition.
        for (int i = 0; i != 48; ++i)
            EXPECT_EQ(connections[i].connected(), i % 4 != 0 || i >= 40) << i;
    }
    for (sheet_t::connection_t& connection : connections) {
        EXPECT_FALSE(connection.connected());
        // Disconnecting a connection that has already ended must do nothing, even when its sheet
        // is gone.
        connection.disconnect();
    }
    connections.clear();
}

TEST(SheetMonitors, ErrorsOfMonitorsAndQueries) {
    test_sheet s;
    s.input("in", 1.0);
    s.interface("x", 1.0);
    s.output("o", var("in") + var("x"));
    s.logic("l", 1.0);
    const auto value = [](const any_regular_t&) {};
    const auto flag = [](bool) {};
    const auto dict = [](const dictionary_t&) {};
    // An input, a logic cell and an unknown name are refused with the same message. An output or
    // interface cell would be accepted by these calls.
    for (const char* name : {"in", "l", "nothing"}) {
        const std::string expected = std::string("Attempt to monitor nonexistent cell: ") + name;
        EXPECT_EQ(logic_error_of([&] { s.sheet.monitor_value(name_t(name), value); }), expected);
        EXPECT_EQ(logic_error_of([&] { s.sheet.monitor_invariant_satisfied(name_t(name), flag); }),
                  expected);
        EXPECT_EQ(logic_error_of([&] {
                      s.sheet.monitor_contributing_inputs(name_t(name), dictionary_t(), dict);
                  }),
                  expected);
        // The query words its refusal differently from the monitors, so its text is checked on its
        // own.
        EXPECT_EQ(logic_error_of([&] { s.sheet.contributing_inputs_to_cell(name_t(name)); }),
                  std::string("No monitorable cell: ") + name);
    }
    // The enabled state belongs to cells that can be set, so the output o is refused here,
    // although its value can be monitored.
    for (const char* name : {"o", "l", "nothing"}) {
        const std::string expected = std::string("Attempt to monitor nonexistent cell: ") + name;
        EXPECT_EQ(
            logic_error_of([&] { s.sheet.monitor_enabled(name_t(name), nullptr, nullptr, flag); }),
            expected);
        // The first touched name is valid and the second is not, which shows that the names after
        // the first are checked as well.
        const name_t touch[] = {name_t("x"), name_t(name)};
        EXPECT_EQ(
            logic_error_of([&] { s.sheet.monitor_enabled(name_t("x"), touch, touch + 2, flag); }),
            expected);
    }
}

TEST(SheetMonitors, EmptyCallbackFailsAndConnectsNothing) {
    test_sheet s;
    s.input("in", 1.0);
    s.output("o", var("in"));
    // Connecting calls the callback at once, so an empty one throws here and not in a later
    // update. The try block is used in place of EXPECT_THROW because the message is compared too.
    try {
        s.sheet.monitor_value(name_t("o"), sheet_t::value_callback_t());
        FAIL() << "no error";
    } catch (const boost::bad_function_call& error) {
        EXPECT_STREQ(error.what(), "call to empty boost::function");
    }
    EXPECT_THROW(
        s.sheet.monitor_enabled(name_t("in"), nullptr, nullptr, sheet_t::bool_callback_t()),
        boost::bad_function_call);
    // Nothing was connected: the update calls no empty slot.
    EXPECT_NO_THROW(s.sheet.update());
}

TEST(SheetMonitors, ThrowingCallbackPreventsTheConnection) {
    test_sheet s;
    s.input("in", 1.0);
    s.output("o", var("in"));
    int calls = 0;
    EXPECT_THROW(s.sheet.monitor_value(name_t("o"),
                                       [&](const any_regular_t&) {
                                           ++calls;
                                           throw std::runtime_error("refused");
                                       }),
                 std::runtime_error);
    // This update takes o from empty to 1, a change that would call a connected slot. calls
    // staying at 1 shows that the refused slot was not kept.
    s.sheet.update();
    EXPECT_EQ(calls, 1);
}

/// Interface cells a and b related to each other, c free; outputs read a and c.
void build_related(test_sheet& s) {
    s.interface("a", 1.0);
    s.interface("b", 2.0);
    s.interface("c", 3.0);
    s.interface("unused", 4.0);
    // The empty condition makes the clause active without a test. Which cell is the source depends
    // on which was set last: after b is set to 10, a becomes 5 and oa 6.
    s.relate(ex(), {term({"a"}, var("b") / 2), term({"b"}, var("a") * 2)});
    s.output("oa", var("a") + 1);
    s.output("oc", var("c") + 1);
}

TEST(SheetMonitors, ContributingInputsWithAnEmptyMarkListEveryContributingCell) {
    test_sheet s;
    build_related(s);
    s.set("b", 10.0);
    s.sheet.update();
    // a is derived from b, so oa's value comes from b.
    EXPECT_EQ(sorted(s.sheet.contributing_inputs_to_cell(name_t("oa"))), "b=10");
    EXPECT_EQ(sorted(s.sheet.contributing_inputs_to_cell(name_t("a"))), "b=10");
    // Over the whole sheet, a is missing because it is derived from b, and unused because no
    // output reads it.
    EXPECT_EQ(sorted(s.sheet.contributing_inputs()), "b=10 c=3");
    EXPECT_EQ(sorted(s.sheet.contributing_inputs(dictionary_t())), "b=10 c=3");
}

TEST(SheetMonitors, RefusedInterfaceCellsLeaveEveryOtherCellItsOwnSets) {
    // Refused interface declarations whose initializers ran (one reading an input, one reading
    // nothing) between cells that have contributing and initializer sets: every cell declared
    // before and after keeps sets of its own.
    test_sheet s;
    s.input("i", 1.0);
    s.constant("x", 0.0);
    s.interface("a", 5.0);
    s.output("before", var("a") * 2);
    // The name x is taken by the constant, so both declarations are refused, but only after their
    // initializers have run.
    EXPECT_THROW(s.interface("x", var("i") + 1), velmor::stream_error_t);
    EXPECT_THROW(s.interface("x", 3.0), velmor::stream_error_t);
    s.interface("b", var("i") * 10);
    s.interface("c", 7.0);
    s.output("after", var("b") + var("c"));
    s.sheet.update();
    EXPECT_EQ(s.number("before"), 10);
    EXPECT_EQ(s.number("after"), 17);
    EXPECT_EQ(sorted(s.sheet.contributing_inputs_to_cell(name_t("before"))), "a=5");
    EXPECT_EQ(sorted(s.sheet.contributing_inputs_to_cell(name_t("after"))), "b=10 c=7");

    // b's initializer read i; c's read nothing, so c keeps the value it was set to.
    s.set("c", 1.0);
    s.set("i", 2.0);
    // i changed from 1 to 2, so b is computed again as 20. With c still at 1, after becomes 21,
    // and before keeps its a=5.
    s.sheet.reinitialize_interface_cells();
    s.sheet.update();
    EXPECT_EQ(s.number("after"), 21);
    EXPECT_EQ(sorted(s.sheet.contributing_inputs_to_cell(name_t("before"))), "a=5");
    EXPECT_EQ(sorted(s.sheet.contributing_inputs_to_cell(name_t("after"))), "b=20 c=1");
}

TEST(SheetMonitors, ContributingInputsAgainstAMark) {
    struct row {
        const char* title;
        dictionary_t mark;
        const char* expected;
    };
    // The rows are checked against one sheet state, b=10 and c=3 with a derived from b. An empty
    // expected text means that no contributing cell differs from the mark.
    const row rows[] = {
        {"every cell at its present value", dictionary({{"b", 10.0}, {"c", 3.0}}), ""},
        {"one value differs", dictionary({{"b", 10.0}, {"c", 4.0}}), "c=3"},
        {"a type differs", dictionary({{"b", 10.0}, {"c", true}}), "c=3"},
        // c is missing from the mark: b, in an active relate clause, is listed though equal.
        {"one cell missing", dictionary({{"b", 10.0}}), "b=10 c=3"},
        {"related cell missing", dictionary({{"c", 3.0}}), "b=10"},
    };
    test_sheet s;
    build_related(s);
    s.set("b", 10.0);
    s.sheet.update();
    for (const row& r : rows)
        EXPECT_EQ(sorted(s.sheet.contributing_inputs(r.mark)), r.expected) << r.title;

    // An equal cell outside every active clause is left out even when another is missing.
    test_sheet free;
    free.interface("p", 1.0);
    free.interface("q", 2.0);
    free.output("o", var("p") + var("q"));
    free.sheet.update();
    // p equals its mark and takes part in no relate clause, so q, the missing one, is listed
    // alone. Compare the row above where b is listed beside the missing c.
    EXPECT_EQ(sorted(free.sheet.contributing_inputs(dictionary({{"p", 1.0}}))), "q=2");
}

TEST(SheetMonitors, ContributingMonitorReportsAgainstItsCopiedMark) {
    test_sheet s;
    build_related(s);
    dictionary_t mark = dictionary({{"c", 3.0}});
    std::vector<std::string> reports;
    s.sheet.monitor_contributing_inputs(
        name_t("oc"), mark, [&](const dictionary_t& d) { reports.push_back(sorted(d)); });
    // Changes the caller's dictionary after connecting. Had the monitor kept a reference to it,
    // the next report would be "c=3", because 3 differs from 99.
    mark = dictionary({{"c", 99.0}});
    s.sheet.update();
    s.set("c", 5.0);
    s.sheet.update();
    // One report comes from connecting and one from each update. c equals the copied mark of 3
    // until it is set to 5.
    EXPECT_EQ(reports, (std::vector<std::string>{"", "", "c=5"}));
}

TEST(SheetMonitors, EnabledStateFollowsWhatTheOutputsRead) {
    test_sheet s;
    s.input("plain", 0.0);
    s.input("use_x", true);
    s.interface("x", 1.0);
    s.interface("y", 2.0);
    // Only the chosen branch is evaluated, so o reads x or y but not both, and flipping use_x
    // moves the enabled state from one to the other.
    s.output("o", if_else(var("use_x"), var("x"), var("y")));
    s.watch_enabled("plain");
    s.watch_enabled("x");
    s.watch_enabled("y");
    EXPECT_EQ(s.take_log(), "plain:off x:off y:off");
    s.sheet.update();
    // y and plain were reported as off when connected and stay off, so x is the single change.
    EXPECT_EQ(s.take_log(), "x:on");
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "") << "reported only when the state changes";
    s.set("use_x", false);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "x:off y:on");
}

TEST(SheetMonitors, RelatedCellsAreEnabled) {
    test_sheet s;
    build_related(s);
    s.watch_enabled("b");
    s.watch_enabled("unused");
    s.sheet.update();
    // The first two entries come from connecting. b is then enabled through its relate clause with
    // a, which oa reads, although no output names b itself.
    EXPECT_EQ(s.take_log(), "b:off unused:off b:on");
}

TEST(SheetMonitors, WithoutOutputCellsTheInterfaceCellsDecide) {
    test_sheet s;
    s.input("k", 1.0);
    s.interface("shown", 1.0, var("src") * 2);
    s.interface("src", 1.0);
    s.interface("alone", 1.0, var("k"));
    s.watch_enabled("src");
    s.watch_enabled("alone");
    s.sheet.update();
    // shown reads src, which enables it. alone reads the input k and is read by no cell, so it
    // stays off even without outputs.
    EXPECT_EQ(s.take_log(), "src:off alone:off src:on");
    // The input k is read by alone but is not listed, because it is not an interface cell.
    EXPECT_EQ(sorted(s.sheet.contributing_inputs()), "src=1");
}

TEST(SheetMonitors, SelfReadingCellIsEnabledWhileItsTouchSetIsRelated) {
    // x's own expression reads x, but no output reads it: x has an effect exactly while a
    // cell it is touched with takes part in an active relate clause.
    test_sheet s;
    s.input("on", false);
    s.interface("x", 1.0, var("x") * 2);
    s.interface("p", 1.0);
    s.interface("q", 1.0);
    s.relate(var("on"), {term({"p"}, var("q")), term({"q"}, var("p"))});
    s.output("o", var("on"));
    // Touching x is tied to p, so x follows the clause between p and q although it is not part of
    // that clause.
    s.watch_enabled("x", {"p"});
    s.sheet.update();
    // This one entry is from connecting; the update finds x still off, because the clause's
    // condition is false.
    EXPECT_EQ(s.take_log(), "x:off");
    s.set("on", true);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "x:on");
    s.set("on", false);
    s.sheet.update();
    EXPECT_EQ(s.take_log(), "x:off");
}

TEST(SheetMonitors, NotificationOrderPerCellThenEnabled) {
    // Per monitorable cell: invariant state, value, contributing inputs; the enabled monitors
    // come after every cell.
    test_sheet s;
    s.interface("x", 1.0);
    s.invariant("small", var("x") < 10);
    s.output("o", var("x") * 2);
    // The monitors are connected in nearly the reverse of the expected order, so the order in the
    // log must come from the sheet and not from the connecting.
    s.watch_enabled("x");
    s.sheet.monitor_contributing_inputs(name_t("o"), dictionary_t(), [&](const dictionary_t& d) {
        s.log.push_back("o:inputs{" + describe(d) + "}");
    });
    s.watch_value("o");
    s.watch_invariant("o");
    // Drops the entries written by the connecting calls, leaving those of the update.
    s.log.clear();
    s.sheet.update();
    const std::string log = s.take_log();
    const auto first = [&](const char* entry) { return log.find(entry); };
    // A missing entry gives npos, the largest position, and so fails as the left side of the next
    // comparison. Stopping here when "o:ok" is absent also ensures that the log has at least four
    // characters for the subtraction in the last check.
    ASSERT_NE(first("o:ok"), std::string::npos) << log;
    EXPECT_LT(first("o:ok"), first("o=2")) << log;
    EXPECT_LT(first("o=2"), first("o:inputs{x=1}")) << log;
    EXPECT_LT(first("o:inputs{x=1}"), first("x:on")) << log;
    EXPECT_EQ(log.substr(log.size() - 4), "x:on") << log;
}

} // namespace
