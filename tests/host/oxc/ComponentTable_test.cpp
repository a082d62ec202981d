#include "oxc/ComponentTable.hpp"

#include <set>

#include <gtest/gtest.h>

#include "oxc/ComponentIDs.hpp"

namespace {

TEST(ComponentTableTest, TwentyEightDistinctComponents) {
    const auto& table = oxc::GetComponentTable();
    ASSERT_EQ(table.size(), 28u);
    std::set<std::string> names;
    std::set<UTF16String> ids;
    for (const auto& c : table) {
        names.insert(c.shortName);
        ids.insert(c.id);
        EXPECT_FALSE(c.id.empty());
        EXPECT_GE(c.parameterCount, static_cast<int>(c.defaults.size())) << c.shortName;
    }
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(ids.size(), 28u);
    EXPECT_EQ(table.front().id, oxc::components::kPitchShiftComponentID);
    EXPECT_EQ(table.back().id, oxc::components::kFFTFilterComponentID);
}

TEST(ComponentTableTest, FindByShortNameOrID) {
    const auto* byName = oxc::FindComponent("GraphicEQ10Bands");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->id, oxc::components::kGraphicEQ10BandsComponentID);
    const auto* byID =
        oxc::FindComponent(kvocore::utility::UTF16to8(oxc::components::kDelayComponentID));
    ASSERT_NE(byID, nullptr);
    EXPECT_EQ(byID->shortName, "Delay");
    EXPECT_EQ(oxc::FindComponent("delay"), nullptr);
    EXPECT_EQ(oxc::FindComponent(""), nullptr);
}

TEST(ComponentTableTest, StandInFilterHasCountAndDefaults) {
    const auto* delay = oxc::FindComponent("Delay");
    ASSERT_NE(delay, nullptr);
    auto filter = oxc::CreateStandInFilter(*delay);
    EXPECT_EQ(filter->GetComponentID(), delay->id);
    EXPECT_EQ(filter->GetParameterCount(), delay->parameterCount);
    EXPECT_FLOAT_EQ(filter->GetParameterValue(7), 2.0f / 32.0f);
    EXPECT_TRUE(filter->GetCalls().empty());
}

} // namespace
