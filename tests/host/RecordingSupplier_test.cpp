/*
 * Checks the supplier that records drawing calls instead of painting them, which lets other tests
 * inspect what was drawn. The first test issues one call of each of several kinds and reads them
 * back by index, the second covers path figures and image headers, and the third draws a small
 * tree of views. Each recorded operation carries its geometry as passed in, with the translation
 * in force kept apart as its origin.
 */
#include "kvoui/pintel/RecordingSupplier.hpp"

#include <gtest/gtest.h>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace {

using namespace kvoui::pintel;
using Verb = PathElement::Verb;

TEST(RecordingSupplier, KeepsEveryOperationWithItsGeometry) {
    RecordingSupplier supplier;
    auto surface = supplier.CreateRecordingSurface(100, 50);
    Pintel context(&supplier, surface.get());
    PathP path(context.GetSupplier());
    path->MoveTo(PointF(1, 2));
    path->LineTo(PointF(3, 4));
    path->CurveTo(PointF(5, 6), PointF(7, 8), PointF(9, 10));
    path->AddArc(PointF(20.5f, 20.5f), 2.0f, 0.0f, 360.0f);
    path->Close();
    PenP pen(&supplier, ColorRGBA(0.3f, 0.6f, 1.0f, 1.0f), 1.0f);
    BrushP brush(&supplier, ColorRGBA(1, 0, 0, 1));
    FontP font(&supplier, u"Sans", u"", 10.0f);

    surface->SetDrawingMode(SurfaceInterface::kModeAntialiased);
    surface->FillRect(RectF(0, 0, 100, 50), ColorRGBA(0.1f, 1.0f));
    surface->Save();
    surface->Translate(10, 5);
    surface->StrokePath(*path, *pen);
    surface->FillPath(*path, *brush, SurfaceInterface::kFillNonZero);
    surface->DrawText(u"Hz", *font, ColorRGBA(1, 1), PointF(2, 12));
    surface->Restore();
    surface->DrawLine(PointF(0, 0), PointF(5, 5), *pen);

    const auto& ops = surface->GetOperations();
    ASSERT_EQ(ops.size(), 9u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::kSetDrawingMode);
    EXPECT_EQ(ops[0].value, 1);
    EXPECT_EQ(ops[1].rect, RectF(0, 0, 100, 50));
    const DrawOp& stroke = ops[4];
    EXPECT_EQ(stroke.kind, DrawOp::Kind::kStrokePath);
    // The translation shows in the origin only; the path's points stay as they were given, such as
    // (9, 10) below.
    EXPECT_EQ(stroke.origin, PointF(10, 5));
    EXPECT_EQ(stroke.width, 1.0f);
    ASSERT_EQ(stroke.path.size(), 5u);
    EXPECT_EQ(stroke.path[2].verb, Verb::kCurveTo);
    EXPECT_EQ(stroke.path[2].points[2], PointF(9, 10));
    EXPECT_EQ(stroke.path[3].verb, Verb::kArc);
    EXPECT_EQ(stroke.path[3].sweepAngle, 360.0f);
    EXPECT_EQ(ops[5].value, SurfaceInterface::kFillNonZero);
    EXPECT_EQ(ops[6].text, u"Hz");
    EXPECT_EQ(ops[6].fontSize, 10.0f);
    EXPECT_EQ(ops[8].origin, PointF(0, 0)); // restored
    EXPECT_EQ(surface->GetOperations(DrawOp::Kind::kLine).size(), 1u);
    // Two characters at 0.6 of the size 10 make 12.
    EXPECT_EQ(font->MeasureTextWidth(u"Hz"), 12.0f);
    std::vector<unsigned char> png;
    // Nothing was painted, so there are no pixels to write.
    EXPECT_FALSE(surface->WritePNG(png));
}

TEST(RecordingSupplier, RectanglesBecomeClosedFiguresAndImagesKnowTheirSize) {
    RecordingSupplier supplier;
    PathP path(&supplier);
    kvoui::utils::FormRect(path, RectF(0.5f, 0.5f, 9.0f, 4.0f));
    const auto& e = path->GetElements();
    // Four corners and a close. The third corner lies opposite the first: 0.5 + 9 = 9.5 and 0.5 +
    // 4 = 4.5.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].points[0], PointF(0.5f, 0.5f));
    EXPECT_EQ(e[2].points[0], PointF(9.5f, 4.5f));
    EXPECT_EQ(e[4].verb, Verb::kClose);

    // A PNG header of 3 by 2 pixels is enough for the recording back end; anything else is not.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                      'I', 'H', 'D', 'R', 0, 0, 0, 3, 0, 0, 0, 2};
    auto image = supplier.CreateImageFromPNG(header, sizeof header);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 3);
    EXPECT_EQ(image->GetHeight(), 2);
    // Twenty bytes end after the width, before the four bytes of the height.
    EXPECT_FALSE(supplier.CreateImageFromPNG(header, 20));
    EXPECT_FALSE(supplier.CreateImageFromPNG(nullptr, 0));
    // At 28 bytes this is longer than the header above, so it must be refused for its content, not
    // its length.
    EXPECT_FALSE(supplier.CreateImageFromPNG("not a png at all, not at all", 28));
}

TEST(RecordingSupplier, DrawingATreeTranslatesAndClipsToEachShownChild) {
    RecordingSupplier supplier;
    auto surface = supplier.CreateRecordingSurface(200, 100);
    Pintel context(&supplier, surface.get());
    boost::intrusive_ptr<kvoui::ui::UI_SubView> root(new kvoui::ui::UI_SubView);
    root->UI_SetLocalRectF(RectF(0, 0, 200, 100));
    root->SetBackgroundColor(ColorRGBA(0.2f, 1.0f));
    boost::intrusive_ptr<kvoui::ui::UI_SubView> shown(new kvoui::ui::UI_SubView);
    shown->UI_SetLocalRectF(RectF(10, 20, 30, 40));
    shown->SetBackgroundColor(ColorRGBA(1, 0, 0, 1));
    boost::intrusive_ptr<kvoui::ui::UI_SubView> hidden(new kvoui::ui::UI_SubView);
    // Given a background of its own, so that drawing it by mistake would add a third fill.
    hidden->SetBackgroundColor(ColorRGBA(0, 1, 0, 1));
    hidden->UI_Show(false);
    root->ChildPushBack(shown);
    root->ChildPushBack(hidden);
    root->UI_DrawTree(&context);
    const auto fills = surface->GetOperations(DrawOp::Kind::kFillRect);
    ASSERT_EQ(fills.size(), 2u);
    // The root's fill comes first, then the child's: its rectangle starts at (0, 0) in its own
    // coordinates, and the origin holds its place in the root.
    EXPECT_EQ(fills[1].origin, PointF(10, 20));
    EXPECT_EQ(fills[1].rect, RectF(0, 0, 30, 40));
    const auto clips = surface->GetOperations(DrawOp::Kind::kClipRect);
    // The single clip is the shown child's; neither the root nor the hidden child adds one.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].rect, RectF(0, 0, 30, 40));
}

} // namespace
