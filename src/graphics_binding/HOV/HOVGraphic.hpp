#pragma once

// Graphics of the graphics manager's display trees: the graphic-base wrapper, the graphic-group
// wrapper with its downcast from any graphic, and the tree iterator with its factory.

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

/// A graphic of any type.
class CHOVGraphicBase : public THOVWrapper<HOVGraphicBaseInterface> {
public:
    CHOVGraphicBase() noexcept = default;
    /// Adopts `raw` when `adopt`, otherwise takes a reference of it when it is not null.
    CHOVGraphicBase(xub::XUBContainer raw, bool adopt) : THOVWrapper(raw, adopt) {}
};

/// A group graphic: the graphic-base table, then the graphic-group table.
class CHOVGraphicGroup : public THOVWrapper<HOVGraphicBaseInterface> {
public:
    /// The graphic type of groups.
    static constexpr std::int32_t kGroupType = 1;

    CHOVGraphicGroup() noexcept = default;
    /// Holds `graphic` (a reference of its own) when it is a group; otherwise the wrapper ends
    /// empty. A graphic whose type cannot be asked (the graphic interface unavailable) is
    /// treated as no group.
    explicit CHOVGraphicGroup(xub::XUBContainer graphic);

    XUBProc* groupProcs = nullptr;
};

class CHOVNewGraphicIterator : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewHOVGraphicIterator(const CHOVHandle& root, std::uintptr_t options);
};

/// An iterator over a tree of graphics.
class CHOVGraphicIterator : public THOVWrapper<HOVGraphicIteratorInterface> {
public:
    CHOVGraphicIterator() noexcept = default;
    /// A new iterator, adopted (empty when the factory is unavailable).
    CHOVGraphicIterator(const CHOVHandle& root, std::uintptr_t options)
        : THOVWrapper(CHOVNewGraphicIterator::NewHOVGraphicIterator(root, options), true) {}

    /// The current graphic, lent by the engine: a reference of the wrapper's own.
    CHOVGraphicBase PeekCurGraphic() const;
    /// A new graphic (clone), or the current one taken out of the tree: the engine's reference.
    CHOVGraphicBase CloneCurGraphic() const;
    CHOVGraphicBase RemoveAndKeepCurGraphic() const;

    void AppendToCurGraphic(const CHOVHandle& graphic) const;
    void PrependToCurGraphic(const CHOVHandle& graphic) const;
    void ReplaceCurGraphic(const CHOVHandle& graphic) const;
};

} // namespace XUB_T_MT
