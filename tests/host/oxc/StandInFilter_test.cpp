#include "oxc/StandInFilter.hpp"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "oxc/GenericParameterInfo.hpp"

namespace {

using oxc::FilterCall;
using Kind = oxc::FilterCall::Kind;

TEST(StandInFilterTest, RecordsWritesSyncsAndGesturesInOrder) {
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"id", 3));
    filter->BeginParameterEdit(1);
    filter->SetParameterValue(1, 0.25f);
    // A sync stores its value just as a write does, and only the logged kind tells the two apart.
    filter->SyncParameterValue(2, 0.5f);
    filter->EndParameterEdit(-1);
    EXPECT_FLOAT_EQ(filter->GetParameterValue(1), 0.25f);
    EXPECT_FLOAT_EQ(filter->GetParameterValue(2), 0.5f);
    // Begin and End carry no value, so theirs compare as 0.0f. The -1 passed to EndParameterEdit
    // is logged as given, not dropped as out of range.
    const std::vector<FilterCall> expected = {
        {Kind::Begin, 1, 0.0f}, {Kind::Write, 1, 0.25f}, {Kind::Sync, 2, 0.5f}, {Kind::End, -1, 0.0f}};
    EXPECT_EQ(filter->GetCalls(), expected); // reads are not recorded by default
    EXPECT_EQ(filter->GetCalls(Kind::Write).size(), 1u);

    std::ostringstream json;
    oxc::WriteFilterCallsAsJson(json, filter->GetCalls());
    EXPECT_EQ(json.str(), "[{\"event\":\"begin\",\"index\":1},{\"event\":\"write\",\"index\":1,"
                          "\"value\":0.25},{\"event\":\"sync\",\"index\":2,\"value\":0.5},"
                          "{\"event\":\"end\",\"index\":-1}]");
    std::ostringstream precise;
    // 0.1234567f needs seven significant digits; a stream's default six would print 0.123457. JSON
    // has no literal for NaN, so it becomes null.
    oxc::WriteFilterCallsAsJson(precise, {{Kind::Write, 0, 0.1234567f}, {Kind::Sync, 1, NAN}});
    EXPECT_EQ(precise.str(), "[{\"event\":\"write\",\"index\":0,\"value\":0.1234567},"
                             "{\"event\":\"sync\",\"index\":1,\"value\":null}]");
    // Without this the four earlier entries would still precede the single read expected below.
    filter->ClearCalls();
    filter->SetRecordReads(true);
    filter->GetParameterValue(0);
    EXPECT_EQ(filter->GetCalls(), (std::vector<FilterCall>{{Kind::Read, 0, 0.0f}}));
}

TEST(StandInFilterTest, IndicesOutsideTheParametersAreHarmless) {
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"id", 2));
    // With two parameters the valid indices are 0 and 1, so these are the nearest index on either
    // side and one far beyond.
    for (int index : {-1, 2, 1000}) {
        filter->SetParameterValue(index, 1.0f);
        filter->SyncParameterValue(index, 1.0f);
        filter->SetValue(index, 1.0f);
        EXPECT_EQ(filter->GetParameterValue(index), 0.0f);
        EXPECT_EQ(filter->GetParameterInfo(index), nullptr);
    }
    EXPECT_EQ(filter->GetValues(), (std::vector<float>{0.0f, 0.0f}));
    // A negative count is taken as zero parameters.
    boost::intrusive_ptr<oxc::StandInFilter> none(new oxc::StandInFilter(u"id", -4));
    EXPECT_EQ(none->GetParameterCount(), 0);
}

TEST(StandInFilterTest, InfosCarryBoundsAndConvert) {
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"id", 2));
    auto* info = dynamic_cast<oxc::components::GenericParameterInfo*>(
        filter->GetParameterInfo(0).get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetLoBound(), 0.0f);
    EXPECT_EQ(info->GetHiBound(), 1.0f);
    EXPECT_EQ(info->StoredToDisplay(0.3f), 0.3f);

    // Stored 0 to 1 maps linearly onto -96 to 48, a span of 144: 0.5 gives -96 + 72 = -24, and 48
    // gives 144 / 144 = 1. The round trip of 0.8 passes through about 19.2, hence the tolerant
    // comparison.
    filter->SetParameterInfo(1, new oxc::components::GenericParameterInfo(0.0f, 1.0f, -96.0f, 48.0f));
    auto ranged = filter->GetParameterInfo(1);
    EXPECT_FLOAT_EQ(ranged->StoredToDisplay(0.5f), -24.0f);
    EXPECT_FLOAT_EQ(ranged->DisplayToStored(48.0f), 1.0f);
    EXPECT_FLOAT_EQ(ranged->DisplayToStored(ranged->StoredToDisplay(0.8f)), 0.8f);
}

TEST(StandInFilterTest, ResponseCurvesAreResampled) {
    // Curves do not depend on the parameter count: index 0 takes one even though this filter has
    // no parameters.
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"id", 0));
    std::vector<float> data;
    EXPECT_EQ(filter->GetResponseCurve(0, 4, &data), 0);
    filter->SetResponseCurve(0, {0.0f, 1.0f});
    EXPECT_EQ(filter->GetResponseCurve(0, 0, &data), 0);
    EXPECT_EQ(filter->GetResponseCurve(0, 4, nullptr), 0);
    // Five points over a two-point curve fall at steps of 1/4. These fractions are exact in
    // binary, so the vectors can be compared with plain equality.
    ASSERT_NE(filter->GetResponseCurve(0, 5, &data), 0);
    EXPECT_EQ(data, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // A single point has no interval to divide by, and the result is the curve's first value.
    ASSERT_NE(filter->GetResponseCurve(0, 1, &data), 0);
    EXPECT_EQ(data, std::vector<float>{0.0f});
    // Asked again at a count asked before, and after the curve is replaced (the resampled
    // points are kept per count and dropped with the curve they came from).
    data.assign(9, 7.0f);
    // The nine stale values must be gone afterwards: the output is cut to five points as well as
    // overwritten.
    ASSERT_NE(filter->GetResponseCurve(0, 5, &data), 0);
    EXPECT_EQ(data, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // Count 5 was already answered for the old curve, so a kept result would show here as 0 to 1
    // instead of 2 down to 0 in steps of 0.5.
    filter->SetResponseCurve(0, {2.0f, 0.0f});
    ASSERT_NE(filter->GetResponseCurve(0, 5, &data), 0);
    EXPECT_EQ(data, (std::vector<float>{2.0f, 1.5f, 1.0f, 0.5f, 0.0f}));
}

TEST(StandInFilterTest, SignalsSuspendedFlagAndDirtyCount) {
    boost::intrusive_ptr<oxc::StandInFilter> filter(new oxc::StandInFilter(u"id", 2));
    std::vector<bool> suspended;
    int presets = 0;
    // The slots capture locals by reference. Both connections are declared after those locals, so
    // they disconnect before the locals go away.
    boost::signals2::scoped_connection a =
        filter->GetSuspendedStateChangedSignal().connect([&](bool s) { suspended.push_back(s); });
    boost::signals2::scoped_connection b =
        filter->GetPresetChangedSignal().connect([&] { ++presets; });
    filter->SetSuspended(true);
    filter->SetSuspended(true); // no change, no signal
    filter->SetSuspended(false);
    EXPECT_EQ(suspended, (std::vector<bool>{true, false}));
    EXPECT_EQ(filter->suspended_, 0);
    // Taken as a baseline, so the check below does not depend on how many changes came before.
    const long dirty = filter->GetParameterDirtyCount();
    filter->FirePresetChanged();
    // The third value has no parameter and is ignored. This call and FirePresetChanged together
    // raise the preset signal once and the dirty count by two.
    filter->LoadValues({0.5f, 0.75f, 9.0f});
    EXPECT_EQ(presets, 1);
    EXPECT_EQ(filter->GetParameterDirtyCount(), dirty + 2);
    EXPECT_EQ(filter->GetValues(), (std::vector<float>{0.5f, 0.75f}));
}

TEST(StandInFilterTest, MultiChannelFilterSuppliesChosenIndices) {
    // Held through the base class, so the channel interface has to be found by dynamic_cast, as
    // code that knows only AudioFilter would do it.
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter(
        new oxc::StandInMultiChannelFilter(u"id", 2));
    auto* multi = dynamic_cast<oxc::components::MultiChannelComponentBase*>(filter.get());
    ASSERT_NE(multi, nullptr);
    float value = -1.0f;
    // A channel index supplies nothing until a value has been set for it.
    EXPECT_FALSE(multi->GetChannelParameterValue(0, value));
    static_cast<oxc::StandInMultiChannelFilter*>(filter.get())->SetChannelValue(0, 0.7f);
    EXPECT_TRUE(multi->GetChannelParameterValue(0, value));
    EXPECT_EQ(value, 0.7f);
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> plain(new oxc::StandInFilter(u"id", 2));
    EXPECT_EQ(dynamic_cast<oxc::components::MultiChannelComponentBase*>(plain.get()), nullptr);
}

} // namespace
