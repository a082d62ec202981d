/*
 * Keeps a tree of nodes and passes ownership, geometry, drawing, mouse events and themes along it.
 * Parents hold counted references to their children, while a child points back with a plain
 * pointer that Adopt sets and Detach clears. Rectangles are relative to the parent, so drawing
 * translates on the way down and global positions are summed on the way up. Mouse capture and
 * hover live in the shared UI_NodeManager, not in the nodes. Walks that call hooks work on a copy
 * of the child list, since a hook may change the list itself.
 */
#include "kvoui/ui/UI_Node.hpp"

#include <algorithm>

#include "kvoui/ui/UI_NodeManager.hpp"

namespace kvoui::ui {

UI_Node::UI_Node() = default;

UI_Node::~UI_Node() {
    UI_NodeManager::Get(false)->ForgetNode(this);
    // Children go last first, each told it is detached and removed while this node's own
    // members are still intact; the released reference may delete the child.
    while (!children_.empty()) {
        Detach(children_.size() - 1);
    }
}

// ---- Tree -----------------------------------------------------------------------------------

bool UI_Node::CanAdopt(const UI_Node* child) const {
    // UI_IsDescendantOf counts a node as its own descendant, so this one test refuses both the
    // node itself and its ancestors.
    return child != nullptr && !UI_IsDescendantOf(child);
}

bool UI_Node::ChildPushBack(const boost::intrusive_ptr<UI_Node>& child) {
    return ChildInsert(child, nullptr);
}

bool UI_Node::ChildInsert(const boost::intrusive_ptr<UI_Node>& child, const UI_Node* before) {
    if (!CanAdopt(child.get())) {
        return false;
    }
    // Keep the child alive while it moves from its old parent.
    const boost::intrusive_ptr<UI_Node> keep = child;
    if (UI_Node* oldParent = child->parent_) {
        oldParent->ChildRemove(child.get());
    }
    // The position is looked up after the removal, because taking out an earlier sibling shifts
    // the rest. Moving A before C in A, B, C finds C at 1 and gives B, A, C. A `before` that is
    // not a child yields the child count, which appends.
    std::size_t index = before != nullptr ? ChildIndex(before) : children_.size();
    Adopt(keep, index);
    return true;
}

bool UI_Node::ChildRemove(UI_Node* child) {
    const std::size_t index = ChildIndex(child);
    // ChildIndex answers with the child count for a stranger. Null ends here as well, since
    // CanAdopt keeps null out of the list.
    if (index >= children_.size()) {
        return false;
    }
    const boost::intrusive_ptr<UI_Node> removed = Detach(index);
    return true; // `removed` releases the reference here
}

void UI_Node::ChildRemoveAll() {
    while (!children_.empty()) {
        Detach(children_.size() - 1);
    }
}

UI_Node* UI_Node::ChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t UI_Node::ChildIndex(const UI_Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return i;
        }
    }
    return children_.size();
}

void UI_Node::Adopt(const boost::intrusive_ptr<UI_Node>& child, std::size_t index) {
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    // The parent link is set before any notification, so a hook can already walk up to its new
    // ancestors. The child hears that it was added first, and that it is attached second.
    child->parent_ = this;
    child->UI_NodeChanged(kNodeChange_AddedToParent);
    if (IsAttachedOrRecipient()) {
        child->NotifySubtreeAttached();
    }
    UI_Invalidate();
}

boost::intrusive_ptr<UI_Node> UI_Node::Detach(std::size_t index) {
    // This reference keeps the child alive through the notifications and after the erase, until
    // the caller drops the returned pointer.
    boost::intrusive_ptr<UI_Node> child = children_[index];
    // Sent while the child is still linked, so its subtree can still reach the recipient it is
    // about to lose.
    if (IsAttachedOrRecipient()) {
        child->NotifySubtreeDetaching();
    }
    // A notification may have changed the list; find the child again.
    const std::size_t at = ChildIndex(child.get());
    // When a hook has already removed the child, nothing is erased and no second removal is
    // announced.
    if (at < children_.size()) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
        child->parent_ = nullptr;
        child->UI_NodeChanged(kNodeChange_RemovedFromParent);
    }
    return child;
}

UI_Node* UI_Node::UI_GetRoot() {
    UI_Node* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return node;
}

bool UI_Node::UI_IsDescendantOf(const UI_Node* ancestor) const {
    for (const UI_Node* node = this; node != nullptr; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Searches depth first, this node before its children and earlier siblings with their whole
// subtrees before later ones. With duplicate names the first in that order wins.
UI_Node* UI_Node::UI_FindNodeByName(const std::string& name) {
    if (UI_GetNodeName() == name) {
        return this;
    }
    for (const auto& child : children_) {
        if (UI_Node* found = child->UI_FindNodeByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void UI_Node::UI_SetEventRecipient(bool recipient) {
    if (recipient == eventRecipient_) {
        return;
    }
    // The children's view changes only when no recipient above this node already attaches them.
    const bool aboveAttached = UI_GetParentEventRecipientNode() != nullptr;
    // The flag is set before the children are told they are attached and cleared only after they
    // are told they are detaching. During both notifications they can therefore find this node as
    // their recipient.
    if (recipient) {
        eventRecipient_ = true;
        if (!aboveAttached) {
            const auto children = children_;
            for (const auto& child : children) {
                child->NotifySubtreeAttached();
            }
        }
    } else {
        if (!aboveAttached) {
            const auto children = children_;
            for (const auto& child : children) {
                child->NotifySubtreeDetaching();
            }
        }
        eventRecipient_ = false;
    }
}

UI_Node* UI_Node::UI_GetParentEventRecipientNode() const {
    for (UI_Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node->eventRecipient_) {
            return node;
        }
    }
    return nullptr;
}

bool UI_Node::IsAttachedOrRecipient() const {
    return eventRecipient_ || UI_GetParentEventRecipientNode() != nullptr;
}

void UI_Node::NotifySubtreeAttached() {
    UI_NodeChanged(kNodeChange_AttachedToEventRecipient);
    if (eventRecipient_) {
        return; // the nodes beneath a recipient were attached already, and stay so
    }
    const auto children = children_;
    for (const auto& child : children) {
        // An earlier sibling's hook may have moved this child elsewhere; the copied list would
        // still name it, so its parent is checked.
        if (child->parent_ == this) {
            child->NotifySubtreeAttached();
        }
    }
}

void UI_Node::NotifySubtreeDetaching() {
    if (eventRecipient_) {
        UI_NodeChanged(kNodeChange_DetachingFromEventRecipient);
        return; // the nodes beneath a recipient keep it
    }
    // The reverse of attaching: descendants are told before this node, and the last child before
    // the first.
    const auto children = children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->parent_ == this) {
            (*it)->NotifySubtreeDetaching();
        }
    }
    UI_NodeChanged(kNodeChange_DetachingFromEventRecipient);
}

// ---- Rectangles -----------------------------------------------------------------------------

void UI_Node::UI_SetLocalRectF(const RectF& rect) {
    const RectF old = rect_;
    if (old == rect) {
        return;
    }
    rect_ = rect;
    // A pure move does not count as a size change. The new rectangle is already stored when the
    // hook runs, so the hook reads the new size, and setting the same rectangle again from there
    // returns at once.
    if (old.width != rect.width || old.height != rect.height) {
        UI_SizeChanged(rect);
    }
    UI_Invalidate();
}

UI_Node::RectF UI_Node::UI_GetLocalRectF(bool inParent) const {
    return inParent ? rect_ : RectF(0.0f, 0.0f, rect_.width, rect_.height);
}

UI_Node::RectF UI_Node::UI_GetGlobalRectF() const {
    // Each rectangle is relative to its parent, so the offsets of all ancestors are added, the
    // root's own included. A node at (10, 5) in a root at (100, 50) lies at (110, 55).
    RectF r = rect_;
    for (const UI_Node* node = parent_; node != nullptr; node = node->parent_) {
        r = r.Offset(node->rect_.left, node->rect_.top);
    }
    return r;
}

UI_Node::PointF UI_Node::UI_GlobalToLocal(const PointF& p) const {
    const RectF g = UI_GetGlobalRectF();
    return PointF(p.x - g.left, p.y - g.top);
}

// ---- Show and hide --------------------------------------------------------------------------

void UI_Node::UI_Show(bool show) {
    if (show == visible_) {
        return;
    }
    visible_ = show;
    UI_NodeChanged(kNodeChange_VisibilityChanged);
    // The parent is invalidated because it has to redraw the area that the node uncovers or
    // covers.
    if (parent_ != nullptr) {
        parent_->UI_Invalidate();
    } else {
        UI_Invalidate();
    }
}

bool UI_Node::UI_IsVisibleInTree() const {
    for (const UI_Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_) {
            return false;
        }
    }
    return true;
}

void UI_Node::UI_Enable(bool enable) {
    if (enable == enabled_) {
        return;
    }
    enabled_ = enable;
    UI_NodeChanged(kNodeChange_EnabledChanged);
    UI_Invalidate();
}

// ---- Drawing --------------------------------------------------------------------------------

const pintel::SupplierInterface* UI_Node::UI_GetDrawSupplier() const {
    // The nearest supplier wins: this node's own, then that of the closest ancestor with one, then
    // the manager's default.
    if (supplier_ != nullptr) {
        return supplier_;
    }
    if (parent_ != nullptr) {
        return parent_->UI_GetDrawSupplier();
    }
    return UI_NodeManager::Get(false)->GetDefaultDrawSupplier();
}

void UI_Node::UI_Draw(pintel::Pintel* /*context*/) const {}

void UI_Node::UI_DrawTree(pintel::Pintel* context) const {
    pintel::SurfaceInterface* surface = context != nullptr ? context->GetSurfacePtr() : nullptr;
    if (surface == nullptr || !visible_) {
        return;
    }
    // Save and Restore keep clips and translations made by UI_Draw from reaching the children,
    // which are drawn afterwards and so appear on top.
    surface->Save();
    UI_Draw(context);
    surface->Restore();
    for (const auto& child : children_) {
        if (!child->visible_) {
            continue;
        }
        surface->Save();
        // The translation must come before the clip, since UI_ClipToSelf uses a rectangle that
        // starts at (0, 0) in the child's own coordinates. The node the walk starts with is not
        // clipped here; that is left to the caller.
        surface->Translate(child->rect_.left, child->rect_.top);
        child->UI_ClipToSelf(context);
        child->UI_DrawTree(context);
        surface->Restore();
    }
}

void UI_Node::UI_ClipToSelf(pintel::Pintel* context) const {
    if (context != nullptr && context->GetSurfacePtr() != nullptr) {
        context->GetSurfacePtr()->ClipRect(UI_GetLocalRectF(false));
    }
}

void UI_Node::UI_Invalidate(const RectF* /*rect*/, int /*flags*/) { ++invalidateCount_; }

// ---- Hooks ----------------------------------------------------------------------------------

void UI_Node::UI_SizeChanged(const RectF& /*rect*/) {}

void UI_Node::UI_NodeChanged(NodeChange /*change*/) {}

// Returning false declines the event, and DispatchToTopmost then offers it to nodes further down
// and finally to the parent.
bool UI_Node::UI_DoMouseEvent(const UI_MouseEvent& /*event*/) { return false; }

UI_Node* UI_Node::UI_DispatchMouseEvent(const UI_MouseEvent& event) {
    UI_NodeManager* manager = UI_NodeManager::Get(false);
    using Type = UI_MouseEvent::Type;
    // An event in this node's coordinates, moved into `node`'s (a node of this subtree).
    const auto into = [&](UI_Node* node, Type type) {
        // Converts by way of global coordinates. With this node at x 100 and the target at x 130,
        // an event at x 40 arrives at x 10; an event at x 20 arrives at x -10, as a drag outside
        // the capturing node may.
        const RectF mine = UI_GetGlobalRectF();
        const RectF theirs = node->UI_GetGlobalRectF();
        UI_MouseEvent inner = event;
        inner.type = type;
        inner.position = PointF(event.position.x + mine.left - theirs.left,
                                event.position.y + mine.top - theirs.top);
        inner.target = node;
        return inner;
    };
    if (event.type == Type::kDrag || event.type == Type::kUp) {
        // Drags and the release go to the node that took the mouse-down, wherever they happen.
        UI_Node* capture = manager->GetMouseCapture();
        if (capture != nullptr && capture->UI_IsDescendantOf(this)) {
            const UI_MouseEvent inner = into(capture, event.type);
            // Capture ends before the handler runs, so a capture that the handler sets itself is
            // not cleared afterwards.
            if (event.type == Type::kUp) {
                manager->SetMouseCapture(nullptr);
            }
            capture->UI_DoMouseEvent(inner);
            // The capturing node is reported as the handler whatever its UI_DoMouseEvent answered.
            return capture;
        }
    }
    UI_Node* hit = HitTest(event.position);
    if (event.type == Type::kMove) {
        UI_Node* hover = manager->GetMouseHover();
        // The old node gets its leave event before the new hover node is recorded and before the
        // move itself is delivered. A hover node outside this subtree gets none from here.
        if (hover != hit && hover != nullptr && hover->UI_IsDescendantOf(this)) {
            hover->UI_DoMouseEvent(into(hover, Type::kLeave));
        }
        manager->SetMouseHover(hit);
    }
    UI_MouseEvent aimed = event;
    aimed.target = hit;
    UI_Node* handled = DispatchToTopmost(aimed);
    if (event.type == Type::kDown) {
        // A mouse-down that nobody handled stores null, which drops any earlier capture.
        manager->SetMouseCapture(handled);
    }
    return handled;
}

UI_Node* UI_Node::HitTest(const PointF& p) {
    if (!visible_ || !enabled_ || !UI_GetLocalRectF(false).Contains(p)) {
        return nullptr;
    }
    // Later children are drawn on top, so they are tested first. A hidden or disabled child yields
    // null, and the point then falls to a sibling beneath it or to this node.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const RectF frame = (*it)->rect_;
        if (UI_Node* found = (*it)->HitTest(PointF(p.x - frame.left, p.y - frame.top))) {
            return found;
        }
    }
    return this;
}

UI_Node* UI_Node::DispatchToTopmost(const UI_MouseEvent& event) {
    if (!visible_ || !enabled_) {
        return nullptr;
    }
    // The copy holds references, so the children stay alive even if a handler removes them from
    // the tree.
    const auto children = children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const RectF frame = (*it)->rect_;
        if (!frame.Contains(event.position)) {
            continue;
        }
        UI_MouseEvent inner = event;
        inner.position = PointF(event.position.x - frame.left, event.position.y - frame.top);
        if (UI_Node* handled = (*it)->DispatchToTopmost(inner)) {
            return handled;
        }
    }
    // Children come first, and this node is asked only when all of those under the pointer
    // declined. Its own bounds are not tested here, so the node where dispatch starts can receive
    // an event outside its rectangle.
    return UI_DoMouseEvent(event) ? this : nullptr;
}

// ---- Timers ---------------------------------------------------------------------------------

void UI_Node::UI_InstallTimer(float interval, long id) {
    UI_NodeManager::Get(false)->InstallTimer(this, id, static_cast<double>(interval));
}

bool UI_Node::UI_RemoveTimer(long id, bool orderly) {
    return UI_NodeManager::Get(false)->RemoveTimer(this, id, orderly);
}

bool UI_Node::UI_DoTimerNotify(long /*id*/) { return false; }

// ---- Themes ---------------------------------------------------------------------------------

void UI_Node::UI_SetTheme(const boost::intrusive_ptr<Theme>& theme) {
    SetOwnTheme(theme);
    NotifyThemeChanged();
}

void UI_Node::NotifyThemeChanged() {
    UI_NodeChanged(kNodeChange_ThemeChanged);
    UI_ThemeChanged();
    UI_Invalidate();
    const auto children = children_;
    for (const auto& child : children) {
        // The whole subtree of such a child is skipped, because the theme lookup of its
        // descendants stops at that child or below it.
        if (!child->GetOwnTheme()) { // a node with its own theme keeps it
            child->NotifyThemeChanged();
        }
    }
}

Theme* UI_Node::UI_GetTheme() const {
    // The nearest theme applies, this node's own first. Null means that no node up to the root has
    // one, and UI_GetThemeColor then reads the default table.
    for (const UI_Node* node = this; node != nullptr; node = node->parent_) {
        if (node->GetOwnTheme()) {
            return node->GetOwnTheme().get();
        }
    }
    return nullptr;
}

pintel::ColorRGBA UI_Node::UI_GetThemeColor(int id) const {
    const Theme* theme = UI_GetTheme();
    return theme != nullptr ? theme->GetColor(id) : GetColor(id);
}

} // namespace kvoui::ui
