#include "graphics_binding/HOV/HOVGraphic.hpp"

namespace XUB_T_MT {

namespace {

using C = xub::XUBContainer;
using E = xub::XUBError;
using Iter = HOVGraphicIteratorInterface;

CHOVGraphicBase GraphicOut(const CHOVGraphicIterator& it, std::size_t slot, bool adopt) {
    C out = nullptr;
    CallChecked<E (*)(C, C*)>(it.procs, slot, it.get(), &out);
    return CHOVGraphicBase(out, adopt);
}

void GraphicIn(const CHOVGraphicIterator& it, std::size_t slot, const CHOVHandle& graphic) {
    CallChecked<E (*)(C, C)>(it.procs, slot, it.get(), graphic.get());
}

} // namespace

CHOVGraphicGroup::CHOVGraphicGroup(C graphic) : THOVWrapper(graphic, false) {
    if (graphic == nullptr) {
        return;
    }
    std::int32_t type = 0;
    if (XUBProc* graphicProcs = HOVGraphicInterface::GetProcTable()) {
        CallChecked<E (*)(C, std::int32_t*)>(
            graphicProcs, XUB_T_MT_SLOT(HOVGraphicInterface, "GetType"), graphic, &type);
    }
    if (type != kGroupType) {
        release();
        return;
    }
    groupProcs = HOVGraphicGroupInterface::GetProcTable();
}

C CHOVNewGraphicIterator::NewHOVGraphicIterator(const CHOVHandle& root, std::uintptr_t options) {
    return CallFactory<HOVNewGraphicIteratorInterface, C, std::uintptr_t>(0, root.get(), options);
}

CHOVGraphicBase CHOVGraphicIterator::PeekCurGraphic() const {
    return GraphicOut(*this, XUB_T_MT_SLOT(Iter, "PeekCurGraphic"), false);
}
CHOVGraphicBase CHOVGraphicIterator::CloneCurGraphic() const {
    return GraphicOut(*this, XUB_T_MT_SLOT(Iter, "CloneCurGraphic"), true);
}
CHOVGraphicBase CHOVGraphicIterator::RemoveAndKeepCurGraphic() const {
    return GraphicOut(*this, XUB_T_MT_SLOT(Iter, "RemoveAndKeepCurGraphic"), true);
}
void CHOVGraphicIterator::AppendToCurGraphic(const CHOVHandle& graphic) const {
    GraphicIn(*this, XUB_T_MT_SLOT(Iter, "AppendToCurGraphic"), graphic);
}
void CHOVGraphicIterator::PrependToCurGraphic(const CHOVHandle& graphic) const {
    GraphicIn(*this, XUB_T_MT_SLOT(Iter, "PrependToCurGraphic"), graphic);
}
void CHOVGraphicIterator::ReplaceCurGraphic(const CHOVHandle& graphic) const {
    GraphicIn(*this, XUB_T_MT_SLOT(Iter, "ReplaceCurGraphic"), graphic);
}

} // namespace XUB_T_MT
