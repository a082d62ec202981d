#include "controls/BraskFlenTrace.hpp"

#include <string>

#include <gtest/gtest.h>

#include "kvocore/Trace.hpp"
#include "support/script_view_fixture.hpp"

namespace {

using oxcui::controls::BraskFlenTraceChannel;

TEST(BraskFlenTraceChannelTest, LinesCarryThreadCategoryLevelMessageIndexAndValue) {
    const BraskFlenTraceChannel channel("View::Operation");
    EXPECT_EQ(channel.FormatLine(42, "out of range: index = ", 7, 1.5f),
              "<42> <View::Operation> <5> out of range: index = 7, value = 1.5\n");
    EXPECT_EQ(channel.FormatLine(1, "m ", -3, -0.25f),
              "<1> <View::Operation> <5> m -3, value = -0.25\n");
}

TEST(BraskFlenTraceChannelTest, TheEnabledStateIsAskedAgainOnlyWhenTheSettingsChanged) {
    BraskFlenTraceChannel channel("View::Traced");
    channel.Write("off ", 0, 0.0f); // tracing is off by default
    {
        testsupport::ScopedTraceCapture capture; // switches tracing on: the count moves
        channel.Write("on ", 1, 2.0f);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].find("<View::Traced> <5> on 1, value = 2\n"),
                  std::string::npos);

        // Only other categories: the next line asks again and is not written.
        kvocore::debug::SetTraceEnabled(true, 10, {"Elsewhere"});
        channel.Write("filtered ", 2, 3.0f);
        EXPECT_EQ(capture.Lines().size(), 1u);
        // Levels below 5 only.
        kvocore::debug::SetTraceEnabled(true, 4);
        EXPECT_FALSE(channel.IsEnabled());
        kvocore::debug::SetTraceEnabled(true, 5, {"View::Traced"});
        EXPECT_TRUE(channel.IsEnabled());
    }
    EXPECT_FALSE(channel.IsEnabled());
}

} // namespace
