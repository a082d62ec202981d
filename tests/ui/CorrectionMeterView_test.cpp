/*
 * Tests a vertical meter that shows a value from +100 down to -100 as a bar growing from a zero
 * line, next to a ruler. The fixture sizes a meter to 56 by 186, and each Draw() sends it to a new
 * recording surface, so a test reads back exactly the operations of one draw. Fills() filters such
 * a recording down to the fills outside the ruler. Layout, clamping and invalidation are checked
 * through getters, the picture through the recorded operations. The expected pixels all follow
 * from the size given in the fixture, so changing that size changes most of the numbers.
 */
#include "ui/CorrectionMeterView.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/Theme.hpp"

namespace {

using kvoui::pintel::ColorRGBA;
using kvoui::pintel::DrawOp;
using kvoui::pintel::RectF;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares the channels exactly, without tolerance: the colours are expected to pass through
// drawing unchanged, not to be computed.
bool SameColour(const ColorRGBA& a, const ColorRGBA& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

class CorrectionMeterViewTest : public ::testing::Test {
protected:
    CorrectionMeterViewTest() : meter_(new oxcui::ui::CorrectionMeterView) {
        // Placed as in the panel: the track comes from the meter's own bounds.
        meter_->UI_SetLocalRectF(RectF(3, 36, 56, 186));
    }

    // Draws once on a fresh surface and returns the recording by value, so the result outlives the
    // surface, which is released on return. The surface is declared before the context because the
    // context is handed only its raw pointer.
    std::vector<DrawOp> Draw() {
        boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface(
            new kvoui::pintel::RecordingSurface(56, 186));
        kvoui::pintel::Pintel context(&supplier_, surface.get());
        meter_->UI_Draw(&context);
        return surface->GetOperations();
    }

    /// The fills drawn outside the ruler: background, track and bar, in order.
    std::vector<DrawOp> Fills() {
        std::vector<DrawOp> fills;
        // Depth of saved drawing states. The ruler draws between a save and its restore, so a fill
        // at depth 0 belongs to the meter itself. A save or restore added around the meter's own
        // fills would hide them here and change the expected count of three.
        int depth = 0;
        for (const DrawOp& op : Draw()) {
            depth += op.kind == DrawOp::Kind::kSave      ? 1
                     : op.kind == DrawOp::Kind::kRestore ? -1
                                                         : 0;
            if (depth == 0 && op.kind == DrawOp::Kind::kFillRect) {
                fills.push_back(op);
            }
        }
        return fills;
    }

    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<oxcui::ui::CorrectionMeterView> meter_;
};

// Without a size the bar rectangle is empty, but the scale is already set up. The first value is
// +100 and the second -100, which puts the positive end at the top.
TEST(CorrectionMeterViewLayout, TrackIsEmptyUntilSized) {
    oxcui::ui::CorrectionMeterView meter;
    EXPECT_EQ(meter.GetBarRect(), RectF());
    EXPECT_EQ(meter.GetValue(), 0.0f);
    EXPECT_EQ(meter.GetRuler()->GetFirstValue(), 100.0);
    EXPECT_EQ(meter.GetRuler()->GetSecondValue(), -100.0);
    EXPECT_TRUE(meter.GetRuler()->IsVertical());
    EXPECT_TRUE(meter.GetRuler()->GetTextNearTickStart());
}

TEST_F(CorrectionMeterViewTest, TrackAndScaleFollowTheSize) {
    // Half of 56 is 28: the track runs from x 28, 20 wide, 8 in from top and bottom.
    EXPECT_EQ(meter_->GetBarRect(), RectF(28, 8, 20, 170));
    const auto& ruler = *meter_->GetRuler();
    EXPECT_EQ(ruler.GetMajorTickStart(), 24.0f);
    EXPECT_EQ(ruler.GetMajorTickEnd(), 53.0f);
    EXPECT_EQ(ruler.GetMinorTickStart(), 26.0f);
    EXPECT_EQ(ruler.GetMinorTickEnd(), 51.0f);
    EXPECT_EQ(ruler.GetFirstPixel(), 8);
    // The last pixel of the track, not its end: 8 + 170 - 1 = 177. The scale therefore spans 169
    // pixels for 200 units, and zero falls between two pixels at 8 + 169 / 2 = 92.5.
    EXPECT_EQ(ruler.GetSecondPixel(), 177);
    EXPECT_DOUBLE_EQ(ruler.GetPixelFromValue(100.0), 8.0);
    EXPECT_DOUBLE_EQ(ruler.GetPixelFromValue(0.0), 92.5);
    EXPECT_DOUBLE_EQ(ruler.GetPixelFromValue(-100.0), 177.0);

    // An odd width: the track starts at the floor of the middle and is the ceiling of half
    // wide, less 8.
    meter_->UI_SetLocalRectF(RectF(0, 0, 57, 100));
    // Half of 57 is 28.5: the left edge is its floor, 28, and the width its ceiling less 8, 29 - 8
    // = 21. The height is 100 less 8 at each end, 84.
    EXPECT_EQ(meter_->GetBarRect(), RectF(28, 8, 21, 84));
    // Narrower than 16 pixels: a track of no or negative width, drawn without fault.
    meter_->UI_SetLocalRectF(RectF(0, 0, 10, 10));
    // The same formulas without a lower limit: 10 / 2 = 5, 5 - 8 = -3 and 10 - 16 = -6. The
    // negative sizes are kept, so drawing has to cope with them.
    EXPECT_EQ(meter_->GetBarRect(), RectF(5, 8, -3, -6));
    meter_->SetValue(50.0f);
    EXPECT_FALSE(Draw().empty());
}

TEST_F(CorrectionMeterViewTest, ValuesAreHeldToTheScaleAndRedrawOnlyOnChange) {
    // The order of the rows matters, since each one starts from the value the row before left
    // behind. The meter starts at 0, so 250 is held at 100 and redraws, and the following 100
    // changes nothing.
    const struct {
        float in;
        float held;
        bool redraws;
    } cases[] = {
        {250.0f, 100.0f, true},    {100.0f, 100.0f, false}, {-250.0f, -100.0f, true},
        {-100.0f, -100.0f, false}, {12.5f, 12.5f, true},    {12.5f, 12.5f, false},
        {0.0f, 0.0f, true},
    };
    for (const auto& c : cases) {
        const unsigned long before = meter_->UI_GetInvalidateCount();
        meter_->SetValue(c.in);
        EXPECT_EQ(meter_->GetValue(), c.held) << c.in;
        // Only asks whether the count rose, not by how much, so a change may invalidate more than
        // once.
        EXPECT_EQ(meter_->UI_GetInvalidateCount() > before, c.redraws) << c.in;
    }
    // A NaN is kept and, never equal to itself, redraws on every call.
    for (int i = 0; i < 2; ++i) {
        const unsigned long before = meter_->UI_GetInvalidateCount();
        meter_->SetValue(kNaN);
        EXPECT_TRUE(std::isnan(meter_->GetValue()));
        EXPECT_GT(meter_->UI_GetInvalidateCount(), before);
    }
}

TEST_F(CorrectionMeterViewTest, DrawsBackgroundScaleTrackBarAndOutline) {
    meter_->SetValue(50.0f);
    const std::vector<DrawOp> ops = Draw();
    // Stops the test here if nothing was drawn, because front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(ops.empty());
    ASSERT_EQ(ops.front().kind, DrawOp::Kind::kFillRect);
    EXPECT_EQ(ops.front().rect, RectF(0, 0, 56, 186));
    EXPECT_TRUE(
        SameColour(ops.front().color,
                   kvoui::ui::GetColor(oxcui::ui::CorrectionMeterView::kBackgroundColorID)));

    // The scale: ticks and labels inside a clip of the whole meter.
    std::size_t ticks = 0, labels = 0;
    for (const DrawOp& op : ops) {
        ticks += op.kind == DrawOp::Kind::kLine ? 1 : 0;
        labels += op.kind == DrawOp::Kind::kText ? 1 : 0;
        if (op.kind == DrawOp::Kind::kClipRect) {
            EXPECT_EQ(op.rect, RectF(0, 0, 56, 186));
        }
    }
    // Lower bounds only, so the ruler may choose its own tick and label spacing.
    EXPECT_GE(ticks, 5u);
    EXPECT_GE(labels, 3u);

    // Draws the meter a second time. The value has not changed, so this recording matches the one
    // in ops.
    const std::vector<DrawOp> fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[1].rect, RectF(28, 8, 20, 170));
    EXPECT_TRUE(SameColour(fills[1].color, ColorRGBA(0.2f, 0.2f, 0.2f, 0.9f)));
    // +50 cents rises from the zero line (92.5) to a quarter of the way down (50.25).
    EXPECT_EQ(fills[2].rect.left, 28.0f);
    // The bar takes its left edge and width from the track; only its top and height depend on the
    // value.
    EXPECT_EQ(fills[2].rect.width, 20.0f);
    EXPECT_FLOAT_EQ(fills[2].rect.top, 50.25f);
    EXPECT_FLOAT_EQ(fills[2].rect.height, 42.25f);
    EXPECT_TRUE(SameColour(fills[2].color, ColorRGBA(0.8f, 0.0f, 0.0f, 0.9f)));

    ASSERT_EQ(ops.back().kind, DrawOp::Kind::kStrokePath);
    EXPECT_EQ(ops.back().width, 1.0f);
    EXPECT_TRUE(SameColour(ops.back().color,
                           kvoui::ui::GetColor(oxcui::ui::CorrectionMeterView::kOutlineColorID)));
    ASSERT_FALSE(ops.back().path.empty());
    // The outline is moved half a pixel from the track's corner (28, 8), so that a line one pixel
    // wide covers whole pixels instead of straddling two.
    EXPECT_EQ(ops.back().path.front().points[0], kvoui::pintel::PointF(28.5f, 8.5f));
}

TEST_F(CorrectionMeterViewTest, BarGrowsDownForNegativeAndIsALineAtZeroOrNaN) {
    // A negative bar starts at the zero line and grows down: -50 covers a quarter of 169 pixels,
    // 42.25, and -100 covers half, 84.5, ending at 177. Zero would give a bar without height, so
    // it is drawn one pixel high, and NaN gets the same line.
    const struct {
        float value;
        float top;
        float height;
    } cases[] = {
        {-50.0f, 92.5f, 42.25f}, {-100.0f, 92.5f, 84.5f}, {100.0f, 8.0f, 84.5f},
        {0.0f, 92.5f, 1.0f},     {kNaN, 92.5f, 1.0f},
    };
    for (const auto& c : cases) {
        meter_->SetValue(c.value);
        const std::vector<DrawOp> fills = Fills();
        ASSERT_EQ(fills.size(), 3u) << c.value;
        EXPECT_FLOAT_EQ(fills[2].rect.top, c.top) << c.value;
        EXPECT_FLOAT_EQ(fills[2].rect.height, c.height) << c.value;
    }
}

// There is nothing to compare: the test passes if both calls return, one with a context that has
// no surface and one with no context at all.
TEST_F(CorrectionMeterViewTest, DrawsNothingWithoutASurface) {
    kvoui::pintel::Pintel context(&supplier_, nullptr);
    meter_->UI_Draw(&context);
    meter_->UI_Draw(nullptr);
}

} // namespace
