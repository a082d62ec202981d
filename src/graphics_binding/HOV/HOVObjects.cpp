#include "graphics_binding/HOV/HOVObjects.hpp"

namespace XUB_T_MT {

namespace {
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using B = xub::XUBBool;
using NewHt = HOVNewHalftoneInterface;
using NewGroupI = HOVNewGraphicGroupInterface;
using NewStripes = HOVNewStripeListInterface;
using NewStroke = HOVNewStrokeParameterInterface;
} // namespace

C CHOVNewHalftone::NewHalftoneType1(double frequency, double angle, const CHOVHandle& spot,
                                    bool accurate, const CHOVHandle& transfer, U value) {
    return CallFactory<NewHt, double, double, C, B, C, U>(
        XUB_T_MT_SLOT(NewHt, "NewHalftoneType1"), frequency, angle, spot.get(), ToXUBBool(accurate),
        transfer.get(), value);
}
C CHOVNewHalftone::NewHalftoneType5(U halftones, U count) {
    return CallFactory<NewHt, U, U>(XUB_T_MT_SLOT(NewHt, "NewHalftoneType5"), halftones, count);
}
C CHOVNewHalftone::NewHalftoneType6(U threshold, U value) {
    return CallFactory<NewHt, U, U>(XUB_T_MT_SLOT(NewHt, "NewHalftoneType6"), threshold, value);
}
C CHOVNewHalftone::NewHalftoneType10(U threshold, U value) {
    return CallFactory<NewHt, U, U>(XUB_T_MT_SLOT(NewHt, "NewHalftoneType10"), threshold, value);
}
C CHOVNewHalftone::NewHalftoneType16(U threshold, U value) {
    return CallFactory<NewHt, U, U>(XUB_T_MT_SLOT(NewHt, "NewHalftoneType16"), threshold, value);
}

XUBProc* CHOVNewHalftoneList::sTable = nullptr;
bool CHOVNewHalftoneList::Init() {
    return FetchOnce(sTable, &HOVNewHalftoneListInterface::GetProcTable,
                     "couldn't construct CHOVNewHalftoneList");
}

C CHOVNewHalftoneList::NewHalftoneList() {
    Init();
    C out = nullptr;
    CallChecked<E (*)(C*)>(sTable, 0, &out);
    return out;
}

// The group procedure takes eight values; each form fills the ones it has no value for with
// zeros.

C CHOVNewGraphicGroup::NewGroup(U a, std::int32_t b, U c, U d, U e, U f) {
    return CallFactory<NewGroupI, U, U, std::int32_t, U, U, U, U, C>(
        XUB_T_MT_SLOT(NewGroupI, "NewGroup"), 0, a, b, c, d, e, f, nullptr);
}
C CHOVNewGraphicGroup::NewGroup(U a, U b, std::int32_t c) {
    return CallFactory<NewGroupI, U, U, std::int32_t, U, U, U, U, C>(
        XUB_T_MT_SLOT(NewGroupI, "NewGroup"), a, b, c, 0, 0, 0, 0, nullptr);
}
C CHOVNewGraphicGroup::NewGroup(U a, const CHOVHandle& handle) {
    return CallFactory<NewGroupI, U, U, std::int32_t, U, U, U, U, C>(
        XUB_T_MT_SLOT(NewGroupI, "NewGroup"), a, 0, 0, 0, 0, 0, 0, handle.get());
}
C CHOVNewGraphicGroup::NewFillAndStrokeGroup(const CHOVHandle& fill, const CHOVHandle& stroke) {
    return CallFactory<NewGroupI, C, C>(XUB_T_MT_SLOT(NewGroupI, "NewFillAndStrokeGroup"),
                                        fill.get(), stroke.get());
}

C CHOVNewStripeList::NewEmptyStripeList(std::int32_t kind) {
    return CallFactory<NewStripes, std::int32_t>(XUB_T_MT_SLOT(NewStripes, "NewEmptyStripeList"),
                                                 kind);
}
C CHOVNewStripeList::NewSingleStripeList(double start, double end, const CHOVHandle& paint) {
    return CallFactory<NewStripes, double, double, C>(
        XUB_T_MT_SLOT(NewStripes, "NewSingleStripeList"), start, end, paint.get());
}

C CHOVNewStrokeParameter::NewStrokeParameters(double width, std::int32_t cap, std::int32_t join,
                                              double miter) {
    return CallFactory<NewStroke, double, std::int32_t, std::int32_t, double>(
        XUB_T_MT_SLOT(NewStroke, "NewStrokeParameters"), width, cap, join, miter);
}
C CHOVNewStrokeParameter::NewStrokeStripesAndParameters(const CHOVHandle& stripes, double width,
                                                        std::int32_t cap, std::int32_t join,
                                                        double miter) {
    return CallFactory<NewStroke, C, double, std::int32_t, std::int32_t, double>(
        XUB_T_MT_SLOT(NewStroke, "NewStrokeStripesAndParameters"), stripes.get(), width, cap, join,
        miter);
}

U CHOVNewVirtualImage::NewVirtualImageTile(const CHOVHandle& image, U a, U b) {
    XUBProc* table = RecordedFactoryTable<HOVNewVirtualImageInterface>();
    if (table == nullptr) {
        return 0;
    }
    return CallProc<U (*)(C, U, U)>(
        table, XUB_T_MT_SLOT(HOVNewVirtualImageInterface, "NewVirtualImageTile"), image.get(), a,
        b);
}

} // namespace XUB_T_MT
