#include "controls/BraskFlenStandardFunctions.hpp"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kvoaudiofilterhost/AudioFilterBusDescription.hpp"
#include "oxc/StandInFilter.hpp"
#include "script/bad_cast.hpp"
#include "script/sheet_t.hpp"

namespace {

using kvomediatypes::AudioChannelDescription;
using kvomediatypes::AudioChannelLabel;
using oxc::FilterCall;
using oxc::StandInFilter;
using velmor::any_regular_t;
using velmor::array_t;
using velmor::dictionary_t;
using velmor::name_t;
using velmor::string_t;
namespace fns = oxcui::controls;

kvoaudiofilterhost::AudioFilterBusDescription Bus(std::vector<AudioChannelLabel> labels) {
    std::vector<AudioChannelDescription> layout;
    for (const AudioChannelLabel label : labels) {
        layout.emplace_back(label);
    }
    return kvoaudiofilterhost::AudioFilterBusDescription(std::move(layout));
}

std::string Text(const any_regular_t& value) {
    return value.checked_value<string_t>().str();
}

TEST(BraskFlenChannelNamesTest, IndexTruncatedAndCheckedAgainstTheBus) {
    StandInFilter filter(u"test.filter", 1);
    filter.SetInputBuses(
        {Bus({kvomediatypes::kAudioChannelLabel_Left, kvomediatypes::kAudioChannelLabel_Right})});
    filter.SetOutputBuses({Bus({kvomediatypes::kAudioChannelLabel_Center})});
    struct Case {
        any_regular_t index;
        bool abbreviation;
        bool input;
        const char* expected;
    };
    const Case cases[] = {
        {any_regular_t(0.0), true, true, "L"},
        {any_regular_t(1.0), true, true, "R"},
        {any_regular_t(1.9), true, true, "R"},
        {any_regular_t(-0.5), true, true, "L"},
        {any_regular_t(2.0), true, true, ""},
        {any_regular_t(-1.0), true, true, ""},
        {any_regular_t(1e12), true, true, ""},
        {any_regular_t(std::numeric_limits<double>::quiet_NaN()), true, true, ""},
        {any_regular_t(string_t("1")), true, true, ""},
        {any_regular_t(), true, true, ""},
        {any_regular_t(1.0), false, true, "Right"},
        {any_regular_t(0.0), false, false, "Center"},
        {any_regular_t(0.0), true, false, "C"},
        {any_regular_t(1.0), true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Text(fns::GetChannelName(filter, c.index, c.abbreviation, c.input)), c.expected);
    }
}

TEST(BraskFlenChannelNamesTest, UnlabelledChannelsAreNumberedFromOneAndMissingBusesAreEmpty) {
    StandInFilter filter(u"test.filter", 1);
    filter.SetInputBuses({});
    filter.SetOutputBuses({});
    EXPECT_EQ(Text(fns::GetChannelName(filter, any_regular_t(0.0), true, true)), "");
    EXPECT_TRUE(fns::GetChannelNameArray(filter, true, false).empty());

    filter.SetInputBuses(
        {Bus({kvomediatypes::kAudioChannelLabel_Unknown, kvomediatypes::kAudioChannelLabel_Unknown,
              kvomediatypes::kAudioChannelLabel_Unknown})});
    EXPECT_EQ(Text(fns::GetChannelName(filter, any_regular_t(2.0), true, true)), "3");
    EXPECT_EQ(Text(fns::GetChannelName(filter, any_regular_t(2.0), false, true)), "3");
}

TEST(BraskFlenChannelNamesTest, ArrayOfAFiveOneOutputHasSixItems) {
    StandInFilter filter(u"test.filter", 1);
    using namespace kvomediatypes;
    filter.SetOutputBuses(
        {Bus({kAudioChannelLabel_Left, kAudioChannelLabel_Right, kAudioChannelLabel_Center,
              kAudioChannelLabel_LFE, kAudioChannelLabel_LeftSurround,
              kAudioChannelLabel_RightSurround})});
    const array_t items = fns::GetChannelNameArray(filter, true, false);
    ASSERT_EQ(items.size(), 6u);
    const char* const names[] = {"L", "R", "C", "LFE", "Ls", "Rs"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const dictionary_t& item = items[i].checked_value<dictionary_t>();
        EXPECT_EQ(item.size(), 2u);
        EXPECT_EQ(Text(item.find(name_t("name"))->second), names[i]);
        EXPECT_EQ(item.find(name_t("value"))->second, any_regular_t(static_cast<double>(i)));
    }
    const array_t described = fns::GetChannelNameArray(filter, false, false);
    EXPECT_EQ(Text(described[4].checked_value<dictionary_t>().find(name_t("name"))->second),
              "Left Surround");
}

any_regular_t CurveSettings(std::vector<std::pair<const char*, any_regular_t>> entries) {
    dictionary_t settings;
    for (auto& [key, value] : entries) {
        settings[name_t(key)] = value;
    }
    return any_regular_t(std::move(settings));
}

TEST(BraskFlenCurveDataTest, AsksTheFilterForSizePointsOfTheCurve) {
    StandInFilter filter(u"test.filter", 1);
    filter.SetResponseCurve(1, {0.0f, 0.5f, 1.0f});

    const array_t empty = fns::GetCurveData(filter, CurveSettings({}));
    EXPECT_TRUE(empty.empty());
    ASSERT_EQ(filter.GetCalls(FilterCall::Kind::Curve).size(), 1u);
    EXPECT_EQ(filter.GetCalls(FilterCall::Kind::Curve)[0],
              (FilterCall{FilterCall::Kind::Curve, 0, 0.0f}));

    filter.ClearCalls();
    const array_t points = fns::GetCurveData(
        filter, CurveSettings({{"index", any_regular_t(1.7)}, {"size", any_regular_t(5.2)}}));
    EXPECT_EQ(filter.GetCalls(FilterCall::Kind::Curve),
              (std::vector<FilterCall>{{FilterCall::Kind::Curve, 1, 5.0f}}));
    ASSERT_EQ(points.size(), 5u);
    const double expected[] = {0.0, 0.25, 0.5, 0.75, 1.0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(points[i].checked_value<double>(), expected[i]);
    }
}

TEST(BraskFlenCurveDataTest, UndeliveredPointsReadZeroAndBadSettingsAreRefused) {
    StandInFilter filter(u"test.filter", 1);
    // No curve 3: the filter delivers nothing, the result still has the size asked for.
    const array_t points = fns::GetCurveData(
        filter, CurveSettings({{"index", any_regular_t(3.0)}, {"size", any_regular_t(4.0)}}));
    ASSERT_EQ(points.size(), 4u);
    for (const any_regular_t& point : points) {
        EXPECT_EQ(point, any_regular_t(0.0));
    }
    // A size that is not a number, or negative, counts as none.
    EXPECT_TRUE(fns::GetCurveData(filter, CurveSettings({{"size", any_regular_t(true)}})).empty());
    EXPECT_TRUE(fns::GetCurveData(filter, CurveSettings({{"size", any_regular_t(-3.0)}})).empty());
    EXPECT_THROW(fns::GetCurveData(filter, any_regular_t(4.0)), velmor::bad_cast);
}

TEST(BraskFlenReflectedVariablesTest, ReflectedNamesHideCellsAndOthersGoToTheSheet) {
    velmor::vector<name_t> names;
    fns::AppendStandardReflectedNames(names);
    const char* const expected[] = {
        "align_left",         "align_right", "align_top", "align_bottom", "align_center",
        "align_proportional", "align_fill",  "place_row", "place_column", "place_overlay"};
    ASSERT_EQ(names.size(), std::size(expected));
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_STREQ(names[i].c_str(), expected[i]);
    }

    velmor::sheet_t sheet;
    sheet.add_constant(name_t("place_row"), any_regular_t(7.0));
    sheet.add_constant(name_t("gain"), any_regular_t(0.25));
    EXPECT_EQ(fns::LookUpStandardVariable(names, name_t("place_row"), &sheet),
              any_regular_t(name_t("place_row")));
    EXPECT_EQ(fns::LookUpStandardVariable(names, name_t("gain"), &sheet), any_regular_t(0.25));
    EXPECT_EQ(fns::LookUpStandardVariable(names, name_t("align_fill"), nullptr),
              any_regular_t(name_t("align_fill")));
    try {
        fns::LookUpStandardVariable(names, name_t("gain"), nullptr);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Variable lookup failed");
    }
    EXPECT_ANY_THROW(fns::LookUpStandardVariable(names, name_t("missing"), &sheet));
}

} // namespace
