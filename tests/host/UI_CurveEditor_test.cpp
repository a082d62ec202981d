/*
 * Drives a curve editor with setter calls and synthetic mouse, wheel and text input, then checks
 * its value-to-pixel mapping, the edits it allows or refuses, the changes it reports and what it
 * draws. Each test starts from the same editor: logarithmic 20 to 20000 across, linear 96 at the
 * top to -96 at the bottom, and three points. A listener collects change kinds and a subclass
 * collects ranges, so order and count can be compared as plain vectors. The drawing tests render
 * to a recording surface and read its operations afterwards. Pointer positions mostly come from
 * the editor's own mapping, so the drag tests rest on the mapping test.
 */
#include "uit/controls/UI_CurveEditor.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "support/drawn_texts.hpp"

namespace {

using kvoui::ui::UI_MouseEvent;
using uit::controls::UI_CurveEditor;
using CurvePoint = UI_CurveEditor::CurvePoint;
using RectF = kvocore::geom::RectT<float>;

// The first value belongs to the start of the axis, so a falling range such as 96 to -96 is valid
// and puts the larger value at the top.
boost::intrusive_ptr<kvoui::utility::RulerBase> Linear(double a, double b) {
    boost::intrusive_ptr<kvoui::utility::RulerBase> r(new kvoui::utility::LinearRuler);
    r->SetValueRange(a, b);
    return r;
}

// Both ends must be above zero, since a logarithm has no value at or below it.
boost::intrusive_ptr<kvoui::utility::RulerBase> Log(double a, double b) {
    boost::intrusive_ptr<kvoui::utility::RulerBase> r(new kvoui::utility::LogarithmicRuler);
    r->SetValueRange(a, b);
    return r;
}

// Records the ranges it is given and the change kinds it reports.
class Editor : public UI_CurveEditor {
public:
    using UI_CurveEditor::UI_CurveEditor;
    // The base runs first, so the range is already in force when it is recorded. A call made from
    // the base constructor would not arrive here, because virtual dispatch does not reach a
    // derived class during construction.
    void SetCurrentRange(double hs, double he, double vs, double ve) override {
        UI_CurveEditor::SetCurrentRange(hs, he, vs, ve);
        ranges.push_back({hs, he, vs, ve});
    }
    // One entry a call, in the order horizontal start, horizontal end, vertical start, vertical
    // end.
    std::vector<std::vector<double>> ranges;
};

class CurveEditorTest : public ::testing::Test {
protected:
    // Size and ranges come before the points, and the listener is in place before the points too:
    // a test that expects kinds of exactly {0, 3} also shows that setting points from code reports
    // nothing.
    void SetUp() override {
        editor_->UI_SetLocalRectF(RectF(0, 0, 442, 220)); // a content of 400 by 196
        editor_->SetRanges(20.0, 20000.0, 96.0, -96.0);
        editor_->NotifyWhenChangedInteractively(
            boost::make_shared<boost::function<void(kvoui::ui::MessageT<kvoui::ui::UI_Node>*)>>(
                [this](kvoui::ui::MessageT<kvoui::ui::UI_Node>* m) {
                    kinds_.push_back(
                        dynamic_cast<kvoui::controls::UI_InteractiveControlChangedMessage*>(m)
                            ->GetChangeMessage());
                }));
        editor_->SetCurvePoints({CurvePoint(0, {100.0, 0.0}), CurvePoint(1, {1000.0, 12.0}),
                                 CurvePoint(2, {10000.0, -12.0})});
    }
    // Sends one event straight to the editor. The position is narrowed to float as the event
    // requires, so a press lands on a point only to within float rounding.
    void Mouse(UI_MouseEvent::Type type, kvocore::geom::PointT<double> p) {
        UI_MouseEvent e;
        e.type = type;
        e.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
        editor_->UI_DoMouseEvent(e);
    }
    // Looks the point up afresh on each call, so the pixel follows a point that an earlier step
    // moved. The index must be below the present point count.
    kvocore::geom::PointT<double> PixelOf(std::size_t i) const {
        return editor_->GetPixelForCoordinatePair(editor_->GetCurvePoints()[i].coordinates);
    }

    boost::intrusive_ptr<Editor> editor_{new Editor(Log(20.0, 20000.0), Linear(96.0, -96.0))};
    // Change kinds in order of arrival. As the drag test shows, 0 opens a gesture, 1 is a move, 2
    // ends a gesture that changed something and 3 ends one that did not.
    std::vector<int> kinds_;
};

TEST_F(CurveEditorTest, PixelsAndCoordinatesAreExactInverses) {
    const RectF c = editor_->GetContentRect();
    EXPECT_EQ(c.width, 400.0f);
    EXPECT_EQ(c.height, 196.0f);
    const auto start = editor_->GetPixelForCoordinatePair({20.0, 96.0});
    EXPECT_DOUBLE_EQ(start.x, c.left);
    EXPECT_DOUBLE_EQ(start.y, c.top);
    // The middle of a logarithmic axis is the geometric mean: the root of 20 * 20000 is about
    // 632.5, which falls at 200 of the 400 pixels. Zero is halfway between 96 and -96, so it falls
    // at 98 of 196.
    const auto mid = editor_->GetPixelForCoordinatePair({std::sqrt(20.0 * 20000.0), 0.0});
    EXPECT_NEAR(mid.x, c.left + 200.0, 1e-9);
    EXPECT_NEAR(mid.y, c.top + 98.0, 1e-9);
    for (const auto& xy : {std::pair{440.0, -3.5}, std::pair{19999.0, 95.0}}) {
        const auto back =
            editor_->GetCoordinatePairForPixel(editor_->GetPixelForCoordinatePair(xy));
        // The horizontal tolerance grows with the value, as errors on a logarithmic axis are
        // proportional to it; the linear axis takes a fixed one.
        EXPECT_NEAR(back.first, xy.first, 1e-9 * xy.first);
        EXPECT_NEAR(back.second, xy.second, 1e-9);
    }
}

TEST_F(CurveEditorTest, RangesGoThroughTheVirtualSetCurrentRange) {
    // The single entry is the one call made by SetRanges in SetUp; the wheel below must add
    // exactly one more.
    ASSERT_EQ(editor_->ranges.size(), 1u);
    EXPECT_EQ(editor_->ranges[0], (std::vector<double>{20.0, 20000.0, 96.0, -96.0}));
    editor_->SetRulersSupportZooming(true);
    UI_MouseEvent wheel;
    wheel.type = UI_MouseEvent::Type::kWheel;
    wheel.wheelDelta = 1.0f;
    // The content is 400 wide in a frame of 442 and 196 high in 220, so this position lies over
    // the plot however the margins are divided.
    wheel.position = {238.0f, 100.0f};
    EXPECT_TRUE(editor_->UI_DoMouseEvent(wheel));
    ASSERT_EQ(editor_->ranges.size(), 2u);
    EXPECT_GT(editor_->GetHorizontalStart(), 20.0);
    EXPECT_LT(editor_->GetHorizontalEnd(), 20000.0);
    // Zooming narrows the current range only; the full range keeps the value given to SetRanges.
    EXPECT_EQ(editor_->GetFullHorizontalStart(), 20.0);
}

TEST_F(CurveEditorTest, DraggingReportsKindsAndKeepsLimits) {
    // A click without a move: start and an end without a change.
    Mouse(UI_MouseEvent::Type::kDown, PixelOf(1));
    EXPECT_EQ(editor_->GetSelectedNode(), 1);
    Mouse(UI_MouseEvent::Type::kUp, PixelOf(1));
    EXPECT_EQ(kinds_, (std::vector<int>{0, 3}));

    // A drag far to the right stops short of the next point (unique positions) and the top.
    kinds_.clear();
    editor_->SetUniqueHorizontalPositions(true);
    Mouse(UI_MouseEvent::Type::kDown, PixelOf(1));
    // The next point, at 10000, stands about 360 pixels into the content, and the content starts
    // at most 42 pixels in, so 430 is well past it. The negative y is above the control and must
    // be held at the top value, 96.
    Mouse(UI_MouseEvent::Type::kDrag, {430.0, -50.0});
    Mouse(UI_MouseEvent::Type::kUp, {430.0, -50.0});
    EXPECT_EQ(kinds_, (std::vector<int>{0, 1, 2}));
    const auto p = editor_->GetCurvePoints()[1].coordinates;
    EXPECT_LT(p.first, 10000.0);
    EXPECT_GT(p.first, 9999.0);
    EXPECT_EQ(p.second, 96.0);

    // A point that may move only vertically keeps its frequency; a hidden one cannot be taken.
    editor_->SetMoveablePoints({1, 1, 0}, true);
    Mouse(UI_MouseEvent::Type::kDown, PixelOf(2));
    // The 80 pixels sideways must be ignored. The 20 pixels down are worth about 19.6 units (192
    // units over 196 pixels), which takes the level from -12 to about -31.6.
    Mouse(UI_MouseEvent::Type::kDrag, {PixelOf(2).x - 80.0, PixelOf(2).y + 20.0});
    // The release is far from the point on purpose: had its position been applied, the level would
    // have jumped to the top and the check below -12 would fail.
    Mouse(UI_MouseEvent::Type::kUp, {0.0, 0.0});
    EXPECT_EQ(editor_->GetCurvePoints()[2].coordinates.first, 10000.0);
    EXPECT_LT(editor_->GetCurvePoints()[2].coordinates.second, -12.0);
    editor_->SetVisiblePoints({0, 1, 1});
    Mouse(UI_MouseEvent::Type::kDown, PixelOf(0));
    // The press on the hidden point also clears the selection left by the drag before it.
    EXPECT_EQ(editor_->GetSelectedNode(), -1);
}

TEST_F(CurveEditorTest, AddDeleteAndInvert) {
    editor_->SetMaxPointCount(4);
    // The gap is measured in values: 9000 against 900, although both gaps span one decade and are
    // equally wide in pixels. The new point takes the plain averages, (1000 + 10000) / 2 = 5500
    // and (12 - 12) / 2 = 0.
    EXPECT_TRUE(editor_->AddNewPoint()); // between 1000 and 10000, the widest gap
    auto points = editor_->GetCurvePoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2], CurvePoint(2, {5500.0, 0.0}));
    // Ids follow position: the new point takes 2 and the former point 2 becomes 3.
    EXPECT_EQ(points[3].id, 3u);
    EXPECT_EQ(editor_->GetSelectedNode(), 2);
    EXPECT_FALSE(editor_->AddNewPoint()); // at the maximum

    editor_->SetDeletablePoints({1, 1, 0, 1});
    // AddNewPoint left point 2 selected, and its flag in the list above is 0, so the deletion is
    // refused.
    EXPECT_FALSE(editor_->DeleteSelectedPoints());
    editor_->SetSelectedNode(1);
    // The general switch overrides the flags: point 1 is deletable by its own flag, yet stays
    // until the switch is on again.
    editor_->SetEnableDeletePoints(false);
    EXPECT_FALSE(editor_->DeleteSelectedPoints());
    editor_->SetEnableDeletePoints(true);
    EXPECT_TRUE(editor_->DeleteSelectedPoints());
    EXPECT_EQ(editor_->GetCurvePoints().size(), 3u);
    EXPECT_EQ(editor_->GetSelectedNode(), -1);

    // Inversion swaps the axes' roles over the full ranges.
    boost::intrusive_ptr<UI_CurveEditor> dynamics(
        new UI_CurveEditor(Linear(-100.0, 0.0), Linear(0.0, -100.0)));
    dynamics->SetRanges(-100.0, 0.0, 0.0, -100.0);
    dynamics->SetCurvePoints({CurvePoint(0, {-100.0, -100.0}), CurvePoint(1, {-40.0, -20.0}),
                              CurvePoint(2, {0.0, -10.0})});
    // Each pair is exchanged, so (-40, -20) becomes (-20, -40). Both axes cover -100 to 0, so the
    // exchanged values still fit.
    EXPECT_TRUE(dynamics->Invert());
    EXPECT_EQ(dynamics->GetCurvePoints(), (std::vector<CurvePoint>{CurvePoint(0, {-100.0, -100.0}),
                                                                   CurvePoint(1, {-20.0, -40.0}),
                                                                   CurvePoint(2, {-10.0, 0.0})}));
    // With no points there is nothing to exchange and no gap to fill, and both calls must report
    // failure.
    dynamics->SetCurvePoints({});
    EXPECT_FALSE(dynamics->Invert());
    EXPECT_FALSE(dynamics->AddNewPoint());
}

TEST_F(CurveEditorTest, UserInputDrivesEditsLikeTheMouse) {
    std::string error;
    EXPECT_TRUE(editor_->UI_UserInput("move 0 200 6", error)) << error;
    // A typed move passes through the same start, move and end as a drag, so listeners cannot tell
    // them apart.
    EXPECT_EQ(kinds_, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(editor_->GetCurvePoints()[0].coordinates, (std::pair<double, double>{200.0, 6.0}));
    // Only indices 0 to 2 exist, so a well-formed command with index 7 is refused as well.
    EXPECT_FALSE(editor_->UI_UserInput("move 7 1 1", error));
    EXPECT_FALSE(editor_->UI_UserInput("spin", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(CurveEditorTest, DrawsResponseCurvesUnderThePointHandles) {
    kvoui::pintel::RecordingSupplier supplier;
    auto surface = supplier.CreateRecordingSurface(438, 220);
    kvoui::pintel::Pintel context(&supplier, surface.get());
    // One value for each path point, the last at the right edge; -96 is the end of the vertical
    // range, hence the bottom edge.
    editor_->SetResponseData({0.0, 12.0, -96.0}, 0);
    editor_->SetSelectedNode(0);
    editor_->UI_Draw(&context);
    const auto strokes = surface->GetOperations(kvoui::pintel::DrawOp::Kind::kStrokePath);
    ASSERT_EQ(strokes.size(), 1u);
    ASSERT_EQ(strokes[0].path.size(), 3u);
    const RectF c = editor_->GetContentRect();
    EXPECT_FLOAT_EQ(strokes[0].path[2].points[0].x, c.Right());
    EXPECT_FLOAT_EQ(strokes[0].path[2].points[0].y, c.Bottom());
    EXPECT_EQ(strokes[0].color, editor_->GetCurveColor(0));
    EXPECT_EQ(surface->GetOperations(kvoui::pintel::DrawOp::Kind::kStrokeRect).size(), 3u);
    const auto& ops = surface->GetOperations();
    // The initial values mean "none found"; the counts checked above make sure that both kinds
    // occur.
    std::size_t lastStrokePath = 0, firstHandle = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == kvoui::pintel::DrawOp::Kind::kStrokePath)
            lastStrokePath = i;
        if (ops[i].kind == kvoui::pintel::DrawOp::Kind::kStrokeRect && firstHandle == ops.size())
            firstHandle = i;
    }
    EXPECT_LT(lastStrokePath, firstHandle);
}

// What clips each operation of a recording: the intersection of the clip rectangles in force,
// in surface coordinates (the whole plane when none).
std::vector<RectF> ClipsInForce(const std::vector<kvoui::pintel::DrawOp>& ops) {
    using Kind = kvoui::pintel::DrawOp::Kind;
    // Gives one rectangle for each operation, so index i here matches operation i; a save, restore
    // or clip gets the state after it has taken effect.
    std::vector<RectF> clips, stack;
    RectF clip(-1e6f, -1e6f, 2e6f, 2e6f);
    for (const auto& op : ops) {
        if (op.kind == Kind::kSave) {
            stack.push_back(clip);
        } else if (op.kind == Kind::kRestore && !stack.empty()) {
            clip = stack.back();
            stack.pop_back();
        } else if (op.kind == Kind::kClipRect) {
            const RectF r = op.rect.Offset(op.origin.x, op.origin.y);
            const float left = std::max(clip.left, r.left), top = std::max(clip.top, r.top);
            const float right = std::min(clip.Right(), r.Right());
            const float bottom = std::min(clip.Bottom(), r.Bottom());
            // Clips can only shrink. A clip of 0, 0, 100, 100 cut by 80, 90, 50, 50 leaves 80, 90,
            // 20, 10; rectangles that do not meet give zero size instead of a negative one.
            clip = RectF(left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top));
        }
        clips.push_back(clip);
    }
    return clips;
}

class CurveEditorDrawingTest : public CurveEditorTest {
protected:
    std::vector<testsupport::DrawnText> Draw() {
        // A new surface for each draw, so the operations read afterwards are those of the latest
        // draw alone. It is kept as a member because tests inspect it after the context is gone.
        surface_ = supplier_.CreateRecordingSurface(442, 220);
        kvoui::pintel::Pintel context(&supplier_, surface_.get());
        editor_->UI_Draw(&context);
        return testsupport::DrawnTexts(*surface_, supplier_);
    }
    kvoui::pintel::RecordingSupplier supplier_;
    boost::intrusive_ptr<kvoui::pintel::RecordingSurface> surface_;
};

TEST_F(CurveEditorDrawingTest, RulerTextsAndAxisLabelsStayInTheirStrips) {
    editor_->SetHorizontalLabel1(u"Hz");
    editor_->SetVerticalLabel1(u"high");
    editor_->SetVerticalLabel2(u"low");
    const auto texts = Draw();
    EXPECT_TRUE(testsupport::NoTwoOverlap(texts)) << testsupport::Describe(texts);
    const RectF c = editor_->GetContentRect();
    const RectF bounds = editor_->UI_GetLocalRectF(false);
    const RectF below(c.left, c.Bottom(), c.width, bounds.Bottom() - c.Bottom());
    const RectF left(0, c.top, c.left, c.height);
    const RectF corner(0, c.Bottom(), c.left, bounds.Bottom() - c.Bottom());
    // Counted so that the test cannot pass merely because the ruler drew no numbers.
    std::size_t numbersBelow = 0, numbersLeft = 0;
    for (const auto& t : texts) {
        if (t.text == "Hz") {
            EXPECT_TRUE(testsupport::Inside(t.box, corner));
        } else if (t.text == "high" || t.text == "low") {
            EXPECT_TRUE(testsupport::Inside(t.box, left)) << t.text;
        } else if (testsupport::Inside(t.box, below)) {
            ++numbersBelow;
        } else {
            EXPECT_TRUE(testsupport::Inside(t.box, left)) << t.text << testsupport::Describe(texts);
            ++numbersLeft;
        }
    }
    EXPECT_GE(numbersBelow, 4u);
    EXPECT_GE(numbersLeft, 3u);
    // The captions at the top and the bottom, in place of the end values.
    ASSERT_TRUE(testsupport::FindText(texts, "high") && testsupport::FindText(texts, "low"));
    EXPECT_FLOAT_EQ(testsupport::FindText(texts, "high")->box.top, c.top);
    EXPECT_FLOAT_EQ(testsupport::FindText(texts, "low")->box.Bottom(), c.Bottom());
    EXPECT_FALSE(testsupport::FindText(texts, "96")); // in place of the end values
    EXPECT_FALSE(testsupport::FindText(texts, "-96"));
}

TEST_F(CurveEditorDrawingTest, PointsAtTheCornersOfTheRangeKeepWholeHandles) {
    // These handles reach past the content rectangle by part of their size, so a clip to the
    // content alone would cut them.
    editor_->SetCurvePoints({CurvePoint(0, {20.0, 96.0}), CurvePoint(1, {20000.0, -96.0})});
    Draw();
    const auto& ops = surface_->GetOperations();
    const std::vector<RectF> clips = ClipsInForce(ops);
    std::size_t handles = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == kvoui::pintel::DrawOp::Kind::kStrokeRect) {
            ++handles;
            EXPECT_TRUE(testsupport::Inside(ops[i].rect.Offset(ops[i].origin.x, ops[i].origin.y),
                                            clips[i]));
        }
    }
    EXPECT_EQ(handles, 2u);
}

// A label stays inside the plot (below its point where there is no room above), points at one
// place show one label, and a point beyond the shown range is drawn with neither.
TEST_F(CurveEditorDrawingTest, PointLabelsStayInThePlotOneAPlace) {
    editor_->SetCurvePoints({CurvePoint(0, {20000.0, 96.0}), CurvePoint(1, {20000.0, 96.0}),
                             CurvePoint(2, {1000.0, 500.0})});
    editor_->SetPointLabels({u"A", u"B", u"C"});
    const auto texts = Draw();
    const RectF c = editor_->GetContentRect();
    const auto* a = testsupport::FindText(texts, "A");
    ASSERT_TRUE(a) << testsupport::Describe(texts);
    EXPECT_TRUE(testsupport::Inside(a->box, c));
    EXPECT_GT(a->box.top, c.top + 3.0f); // under the handle at the top edge
    EXPECT_FALSE(testsupport::FindText(texts, "B"));
    EXPECT_FALSE(testsupport::FindText(texts, "C"));
    // Two handles for three points: A and B are both drawn although they share a place and a
    // label, while C, at 500, lies above the top value 96.
    EXPECT_EQ(surface_->GetOperations(kvoui::pintel::DrawOp::Kind::kStrokeRect).size(), 2u);
    EXPECT_TRUE(testsupport::NoTwoOverlap(texts));
}

TEST_F(CurveEditorDrawingTest, CurveThroughThePointsIsStraightOrASplineThatKeepsItsLevels) {
    // The curve is available before connecting is switched on; that setting decides only whether
    // it is drawn.
    EXPECT_TRUE(editor_->GetPointCurve().size() == 3u); // straight: the points themselves
    editor_->SetConnectPoints(true);
    Draw();
    const auto strokes = surface_->GetOperations(kvoui::pintel::DrawOp::Kind::kStrokePath);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].path.size(), 3u);

    editor_->SetUseSplines(true);
    const std::vector<kvoui::pintel::PointF> curve = editor_->GetPointCurve();
    ASSERT_GT(curve.size(), 100u);
    std::vector<kvoui::pintel::PointF> knots;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto p = PixelOf(i);
        knots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    for (const auto& knot : knots) {
        const bool through = std::any_of(curve.begin(), curve.end(), [&](const auto& c) {
            return std::abs(c.x - knot.x) < 1e-3f && std::abs(c.y - knot.y) < 1e-3f;
        });
        EXPECT_TRUE(through) << knot.x << ", " << knot.y;
    }
    for (const auto& c : curve) {
        // Between two points the curve stays within their levels: no overshoot.
        const std::size_t k = c.x < knots[1].x ? 0 : 1;
        EXPECT_GE(c.y, std::min(knots[k].y, knots[k + 1].y) - 1e-3f) << c.x;
        EXPECT_LE(c.y, std::max(knots[k].y, knots[k + 1].y) + 1e-3f) << c.x;
    }
    Draw();
    EXPECT_EQ(surface_->GetOperations(kvoui::pintel::DrawOp::Kind::kStrokePath)[0].path.size(),
              curve.size());
    // Points out of horizontal order are joined straight.
    editor_->SetCurvePoints({CurvePoint(0, {1000.0, 0.0}), CurvePoint(1, {100.0, 12.0})});
    // Splines are still on here, so the two points come from the fallback and not from the
    // setting.
    EXPECT_EQ(editor_->GetPointCurve().size(), 2u);
}

TEST_F(CurveEditorDrawingTest, SegmentNumbersStandBesideTheMiddleOfTheirSegments) {
    editor_->SetConnectPoints(true);
    editor_->SetDrawSegmentNumbers(true);
    const auto texts = Draw();
    const RectF c = editor_->GetContentRect();
    for (int segment : {1, 2}) {
        const auto* t = testsupport::FindText(texts, std::to_string(segment));
        ASSERT_TRUE(t) << testsupport::Describe(texts);
        EXPECT_TRUE(testsupport::Inside(t->box, c));
        const auto a = PixelOf(segment - 1);
        const auto b = PixelOf(segment);
        // Distance from the centre of the text to the segment's midpoint in pixels. A text of 6 by
        // 8 has a diagonal of 10, so its distance must lie between 5 and 14: outside the box's own
        // circle, but still near.
        const double dx = t->box.left + t->box.width / 2 - (a.x + b.x) / 2;
        const double dy = t->box.top + t->box.height / 2 - (a.y + b.y) / 2;
        const double distance = std::hypot(dx, dy);
        EXPECT_GT(distance, 0.5 * std::hypot(t->box.width, t->box.height)); // off the line
        EXPECT_LT(distance, 4.0 + std::hypot(t->box.width, t->box.height));
    }
    // Three points make two segments, so numbering ends at 2.
    EXPECT_FALSE(testsupport::FindText(texts, "3"));
    EXPECT_TRUE(testsupport::NoTwoOverlap(texts));
}

} // namespace
