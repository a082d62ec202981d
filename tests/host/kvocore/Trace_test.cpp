/*
 * Checks that trace settings decide which lines are enabled, that changing them moves a change
 * count, and that the sink receives the text unaltered.
 */
#include "kvocore/Trace.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(TraceTest, SettingsMoveTheChangeCountAndGateLines) {
    std::vector<std::string> lines;
    const long before = kvocore::debug::TraceChangeCount();
    auto previous =
        kvocore::debug::SetTraceSink([&lines](const std::string& l) { lines.push_back(l); });
    EXPECT_GT(kvocore::debug::TraceChangeCount(), before);
    EXPECT_FALSE(kvocore::debug::TraceEnabled("A::f", 5, true)); // off by default

    const long count = kvocore::debug::TraceChangeCount();
    kvocore::debug::SetTraceEnabled(true, 5, {"A::f"});
    EXPECT_NE(kvocore::debug::TraceChangeCount(), count);
    EXPECT_TRUE(kvocore::debug::TraceEnabled("A::f", 5, true));
    // Each refusal alters one argument of the accepted call: a level above 5, a name not listed, a
    // false third argument.
    EXPECT_FALSE(kvocore::debug::TraceEnabled("A::f", 6, true));
    EXPECT_FALSE(kvocore::debug::TraceEnabled("B::g", 5, true));
    EXPECT_FALSE(kvocore::debug::TraceEnabled("A::f", 5, false));
    kvocore::debug::Trace("line\n");
    EXPECT_EQ(lines, std::vector<std::string>{"line\n"});

    kvocore::debug::SetTraceEnabled(false);
    // The installed sink refers to the local lines, so it must be replaced before the test
    // returns.
    kvocore::debug::SetTraceSink(std::move(previous));
    EXPECT_NE(kvocore::threads::GetCurrentThreadID(), 0u);
}

} // namespace
