#pragma once

#include <cstddef>

#include <boost/intrusive_ptr.hpp>

namespace kvoui::ui {

class UI_Node;

/// The child list of a node: children in order, each held by one counted reference. Adding a
/// node that already has a parent moves it; adding a node to itself or to one of its own
/// descendants is refused (it would make a cycle).
class UI_Container {
public:
    virtual ~UI_Container() = default;

    /// Appends `child`; false (and nothing changes) for a null child or a cycle.
    virtual bool ChildPushBack(const boost::intrusive_ptr<UI_Node>& child) = 0;
    /// Inserts `child` before `before` (at the end when `before` is null or not a child).
    virtual bool ChildInsert(const boost::intrusive_ptr<UI_Node>& child, const UI_Node* before) = 0;
    /// Removes `child`; false when it is not a child of this node.
    virtual bool ChildRemove(UI_Node* child) = 0;
    /// Removes every child, last first.
    virtual void ChildRemoveAll() = 0;
    virtual std::size_t ChildCount() const = 0;
    /// The child at `index`, or null when out of range.
    virtual UI_Node* ChildAt(std::size_t index) const = 0;
    /// The position of `child` among the children, or ChildCount() when it is not one.
    virtual std::size_t ChildIndex(const UI_Node* child) const = 0;
};

} // namespace kvoui::ui
