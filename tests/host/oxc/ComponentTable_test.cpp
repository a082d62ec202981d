#include "oxc/ComponentTable.hpp"

#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "oxc/ComponentIDs.hpp"
#include "oxc/StandInComponentSetup.hpp"

namespace {

TEST(ComponentTableTest, TwentyEightDistinctComponents) {
    const auto& table = oxc::GetComponentTable();
    ASSERT_EQ(table.size(), 28u);
    // A duplicate name or ID would leave its set with fewer than 28 entries.
    std::set<std::string> names;
    std::set<UTF16String> ids;
    for (const auto& c : table) {
        names.insert(c.shortName);
        ids.insert(c.id);
        EXPECT_FALSE(c.id.empty());
        // A component may have parameters without a default, but not defaults without a parameter.
        EXPECT_GE(c.parameterCount, static_cast<int>(c.defaults.size())) << c.shortName;
    }
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(ids.size(), 28u);
    EXPECT_EQ(table.front().id, oxc::components::kPitchShiftComponentID);
    EXPECT_EQ(table.back().id, oxc::components::kFFTFilterComponentID);
}

// One argument serves both keys: the short name, matched with its case, or the ID converted to
// UTF-8. An unknown or empty key gives null.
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
    // Parameter 7 stores the channel count as a fraction of 32, so the default of two channels
    // reads 0.0625.
    EXPECT_FLOAT_EQ(filter->GetParameterValue(7), 2.0f / 32.0f);
    // Applying the defaults during creation must not show up in the recorded calls.
    EXPECT_TRUE(filter->GetCalls().empty());
}

TEST(ComponentTableTest, StandardChannelLayouts) {
    using namespace kvomediatypes;
    // Four channels take the surrounds and skip centre and LFE; with ten, the last two have no
    // standard position and get Unknown.
    const struct {
        int channels;
        std::vector<int> labels;
    } cases[] = {
        {1, {kAudioChannelLabel_Mono}},
        {2, {kAudioChannelLabel_Left, kAudioChannelLabel_Right}},
        {4, {1, 2, kAudioChannelLabel_LeftSurround, kAudioChannelLabel_RightSurround}},
        {6, {1, 2, kAudioChannelLabel_Center, kAudioChannelLabel_LFE, 5, 6}},
        {8, {1, 2, 3, 4, 5, 6, kAudioChannelLabel_SideLeft, kAudioChannelLabel_SideRight}},
        {10, {1, 2, 3, 4, 5, 6, 10, 11, kAudioChannelLabel_Unknown, kAudioChannelLabel_Unknown}},
    };
    for (const auto& c : cases) {
        std::vector<int> labels;
        for (const AudioChannelDescription& d : oxc::StandardChannelLayout(c.channels))
            labels.push_back(d.GetLabel());
        EXPECT_EQ(labels, c.labels) << c.channels << " channels";
    }
    EXPECT_THROW(oxc::StandardChannelLayout(0), std::invalid_argument);
    EXPECT_THROW(oxc::StandardChannelLayout(oxc::kMaxStandInChannels + 1), std::invalid_argument);
}

// The sample rate comes before the component's setup, which derives frequencies from it; the
// layout and the channel-count parameter come after the defaults, which would overwrite it.
TEST(ComponentTableTest, StandInFilterInTheStateAskedFor) {
    auto notch = oxc::CreateStandInFilter(*oxc::FindComponent("Notch"), {48000.0f, 0, false});
    EXPECT_FLOAT_EQ(notch->sampleRate_, 48000.0f);
    // A stored 1.0 displays as half the sample rate, 48000 / 2, which holds only if the rate was
    // known during setup.
    EXPECT_FLOAT_EQ(notch->GetParameterInfo(0)->StoredToDisplay(1.0f), 24000.0f);

    auto delay = oxc::CreateStandInFilter(*oxc::FindComponent("Delay"), {0.0f, 6, true});
    ASSERT_EQ(delay->GetInputBuses().size(), 1u);
    EXPECT_EQ(delay->GetInputBuses()[0].GetLayout(), oxc::StandardChannelLayout(6));
    EXPECT_EQ(delay->GetOutputBuses()[0].GetLayout(), oxc::StandardChannelLayout(6));
    EXPECT_EQ(delay->GetNumberOfInputChannels(), 6);
    // Six channels give 6 / 32 = 0.1875; defaults applied later would put back 2 / 32.
    EXPECT_FLOAT_EQ(delay->GetParameterValue(7), 6.0f / 32.0f);
    EXPECT_EQ(delay->suspended_, 1);

    const auto* mixer = oxc::FindComponent("ChannelMixer");
    // Nine channels are refused for this component although a ten-channel layout exists. A
    // negative rate is refused too, while the zeros used above are accepted.
    EXPECT_THROW(oxc::CreateStandInFilter(*mixer, {0.0f, 9, false}), std::invalid_argument);
    EXPECT_THROW(oxc::CreateStandInFilter(*mixer, {-1.0f, 0, false}), std::invalid_argument);
}

} // namespace
