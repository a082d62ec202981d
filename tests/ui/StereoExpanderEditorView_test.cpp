#include "ui/StereoExpanderEditorView.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Module/ComponentUIFactory.hpp"
#include "oxc/GenericParameterInfo.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "support/coded_view_harness.hpp"
#include "support/drawn_texts.hpp"
#include "uit/controls/UI_EditNumber.hpp"

namespace {

using oxc::FilterCall;
using testsupport::CodedViewHarness;
using testsupport::CodedViewTest;
using uit::controls::UI_EditNumber;

class StereoExpanderTest : public CodedViewTest {
protected:
    StereoExpanderTest() { filter_ = CodedViewHarness::MakeFilter("StereoExpander"); }

    /// Opens the view through the module's factory, as the host does.
    void Open() {
        OpenView([](boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
            return oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(
                std::move(filter));
        });
        pan_ = &Control<UI_EditNumber>("SE_Slider_Pan");
        expand_ = &Control<UI_EditNumber>("SE_Slider_Expand");
    }
    std::vector<float> Writes(int index) const {
        std::vector<float> out;
        for (const FilterCall& c : filter_->GetCalls(FilterCall::Kind::Write)) {
            if (c.index == index) {
                out.push_back(c.value);
            }
        }
        return out;
    }

    UI_EditNumber* pan_ = nullptr;
    UI_EditNumber* expand_ = nullptr;
};

TEST_F(StereoExpanderTest, OpensAtTheArchiveSizeWithRangesFromTheParameterBounds) {
    filter_->SetValue(0, -25.0f);
    filter_->SetValue(1, 150.0f);
    Open();
    EXPECT_NE(dynamic_cast<oxcui::ui::StereoExpanderEditorView*>(view_.get()), nullptr);
    EXPECT_EQ(view_->UI_GetLocalRectF(), kvoui::ui::UI_Node::RectF(5, 0, 405, 140));
    EXPECT_EQ(pan_->GetMinValue(), -100.0);
    EXPECT_EQ(pan_->GetMaxValue(), 100.0);
    EXPECT_EQ(pan_->GetValue(), -25.0);
    EXPECT_EQ(pan_->GetIncrement(), 0.1);
    ASSERT_TRUE(pan_->GetRuler());
    EXPECT_EQ(pan_->GetRuler()->GetFirstValue(), -100.0);
    // A lower bound of exactly 0: the slider starts at 0, its ruler at 0.001.
    EXPECT_EQ(expand_->GetMinValue(), 0.0);
    EXPECT_EQ(expand_->GetMaxValue(), 300.0);
    EXPECT_FLOAT_EQ(static_cast<float>(expand_->GetRuler()->GetFirstValue()), 0.001f);
    EXPECT_EQ(expand_->GetRuler()->GetSecondValue(), 300.0);
    EXPECT_EQ(expand_->GetValue(), 150.0);
}

// The archive asks for the rulers' numbers at the left/top: above the tracks, away from the
// "Left", "Center", "Right" and "Narrow", "Normal", "Wide" texts beneath them.
TEST_F(StereoExpanderTest, RulerNumbersStandAboveTheTracks) {
    Open();
    for (UI_EditNumber* slider : {pan_, expand_}) {
        auto& supplier = harness_.GetSupplier();
        auto surface = supplier.CreateRecordingSurface(410, 50);
        kvoui::pintel::Pintel context(&supplier, surface.get());
        slider->UI_Draw(&context);
        const auto texts = testsupport::DrawnTexts(*surface, supplier);
        const auto track = slider->GetSliderRect();
        std::size_t numbers = 0;
        for (const auto& t : texts) {
            if (t.box.left < track.Right()) { // not the field and unit beside the track
                ++numbers;
                EXPECT_LE(t.box.Bottom(), track.top + 0.01f) << t.text;
                EXPECT_GE(t.box.top, 0.0f) << t.text;
            }
        }
        EXPECT_GE(numbers, 3u) << testsupport::Describe(texts);
        EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
    }
}

TEST_F(StereoExpanderTest, ASliderDragWritesThroughTheParameterInfoFromKindOneOn) {
    // Parameter 0 shown as half its stored value, so the conversion is visible.
    filter_->SetParameterInfo(0, new oxc::components::GenericParameterInfo(
                                     -100.0f, 100.0f, [](float s) { return s * 0.5f; },
                                     [](float d) { return d * 2.0f; }));
    Open();
    ASSERT_TRUE(pan_->UI_UserDrag(50.0, 2)); // kinds 0 (at 0), 1 (at 25), 2 (at 50)
    EXPECT_EQ(Writes(0), (std::vector<float>{50.0f, 100.0f}));
    EXPECT_TRUE(Writes(1).empty());

    // Typing sends kinds 0 and 2: one write, of the typed value.
    filter_->ClearCalls();
    ASSERT_TRUE(expand_->UI_UserType(200.0));
    EXPECT_EQ(Writes(1), std::vector<float>{200.0f});

    // The view's own write reaches the slider at the next poll as the value converted back.
    CodedViewHarness::Poll();
    EXPECT_DOUBLE_EQ(pan_->GetValue(), 50.0);
    EXPECT_EQ(expand_->GetValue(), 200.0);
}

TEST_F(StereoExpanderTest, AParameterChangedElsewhereMovesItsSliderOnTheNextPoll) {
    Open();
    filter_->SetValue(0, 40.0f);
    filter_->SetValue(1, 10.0f);
    EXPECT_EQ(pan_->GetValue(), 0.0);
    CodedViewHarness::Poll();
    EXPECT_EQ(pan_->GetValue(), 40.0);
    EXPECT_EQ(expand_->GetValue(), 10.0);
    EXPECT_EQ(filter_->GetCalls(FilterCall::Kind::Sync).size(), 2u);
}

TEST_F(StereoExpanderTest, AnUpdateArrivingWhileTheViewWritesLeavesTheSlider) {
    Open();
    // The filter changes parameter 0 again and a poll runs while the view's setter is running.
    filter_->SetWriteHook([this](int index, float) {
        if (index == 1) {
            filter_->SetValue(1, 123.0f);
            CodedViewHarness::Poll();
        }
    });
    ASSERT_TRUE(expand_->UI_UserType(80.0));
    EXPECT_EQ(expand_->GetValue(), 80.0); // the update during the write was suppressed
    filter_->SetWriteHook({});
    filter_->SetValue(1, 124.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(expand_->GetValue(), 124.0);
}

TEST_F(StereoExpanderTest, AFailingWriteLeavesTheViewFollowingTheFilter) {
    Open();
    filter_->SetWriteHook([](int, float) { throw std::runtime_error("refused"); });
    EXPECT_THROW(pan_->UI_UserType(10.0), std::runtime_error);
    filter_->SetWriteHook({});
    // The write's flag did not stay set: a change from elsewhere still reaches the slider.
    filter_->SetValue(0, -60.0f);
    CodedViewHarness::Poll();
    EXPECT_EQ(pan_->GetValue(), -60.0);
}

TEST_F(StereoExpanderTest, AParameterWithoutInformationIsShownAndWrittenAsStored) {
    filter_->SetParameterInfo(0, nullptr);
    filter_->SetValue(0, 0.5f);
    Open();
    EXPECT_EQ(pan_->GetValue(), 0.5); // the archive's range stays, the value is the stored one
    EXPECT_EQ(pan_->GetMinValue(), -100.0);
    ASSERT_TRUE(pan_->UI_UserType(20.0));
    EXPECT_EQ(Writes(0), std::vector<float>{20.0f});
}

} // namespace
