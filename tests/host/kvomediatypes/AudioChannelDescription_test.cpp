/*
 * Checks the description and abbreviation given for a channel label, and that a text set in the
 * localizer takes the place of the built-in one.
 */
#include "kvomediatypes/AudioChannelDescription.hpp"

#include <gtest/gtest.h>

#include "kvocore/Localizer.hpp"

namespace {

using namespace kvomediatypes;

TEST(AudioChannelDescriptionTest, LabelsHaveDescriptionsAndAbbreviations) {
    struct Case {
        int label;
        const char16_t* description;
        const char16_t* abbreviation;
    };
    // The values -3 and 999 name no channel and give empty texts, as Unknown does, instead of
    // failing.
    const Case cases[] = {
        {kAudioChannelLabel_Left, u"Left", u"L"},
        {kAudioChannelLabel_RightSurround, u"Right Surround", u"Rs"},
        {kAudioChannelLabel_Mono, u"Mono", u"M"},
        {kAudioChannelLabel_Unknown, u"", u""}, // callers name unlabelled channels by number
        {-3, u"", u""},
        {999, u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioChannelLabelDescription(c.label, false), c.description) << c.label;
        EXPECT_EQ(AudioChannelLabelAbbreviations(c.label), c.abbreviation) << c.label;
    }
}

TEST(AudioChannelDescriptionTest, DescriptionsGoThroughTheLocalizer) {
    auto* localizer = kvocore::config::Localizer::Get();
    localizer->SetText(u"$$$/kvomediatypes/AudioChannelLabel/Left", u"Links");
    EXPECT_EQ(AudioChannelLabelDescription(kAudioChannelLabel_Left, false), u"Links");
    // The localizer is shared, so a leftover entry would change what the other test reads for
    // Left.
    localizer->ClearTable();
}

} // namespace
