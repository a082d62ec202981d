#pragma once

#include <cstddef>
#include <vector>

#include <boost/core/noncopyable.hpp>
#include <boost/intrusive_ptr.hpp>

#include "kvocore/RefCountedObject.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvocore/geom/RectT.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/Theme.hpp"
#include "kvoui/ui/UI_Container.hpp"
#include "kvoui/ui/UI_MouseEvent.hpp"
#include "kvoui/ui/UI_NodeBase.hpp"

namespace kvoui::ui {

/// A node of the host's UI tree. A node has a frame in its parent's coordinates, an ordered list
/// of children (each held by one counted reference; the child's link to its parent is a plain
/// pointer, valid while it is a child), visibility and enabled state, and hooks for drawing,
/// size changes, mouse events, timers and changes of its place in the tree.
///
/// Event recipients are the roots that take events from the window system (a window's content
/// node, or a test's stand-in). A node is "attached" while an event recipient is among its
/// ancestors; only then does it receive timer notifications in the host program's sense, and
/// views start their polling then.
class UI_Node : public UI_NodeBase,
                public kvocore::utility::RefCountedObject,
                public UI_Container,
                private boost::noncopyable,
                public ThemeOwner,
                public ThemeClient,
                public UI_DragDropHandler {
public:
    /// What changed about a node; delivered through `UI_NodeChanged`.
    ///
    /// When a subtree is connected to an event recipient (its root added to an attached parent,
    /// or one of its ancestors made an event recipient), every node of the subtree receives
    /// kNodeChange_AttachedToEventRecipient, parents before children, after the link is made.
    /// Before it is disconnected, every node receives kNodeChange_DetachingFromEventRecipient,
    /// children before parents, while the event recipient is still reachable.
    enum NodeChange {
        kNodeChange_AttachedToEventRecipient = 0,
        kNodeChange_AddedToParent = 1,
        kNodeChange_RemovedFromParent = 2,
        kNodeChange_VisibilityChanged = 3,
        kNodeChange_DetachingFromEventRecipient = 4,
        kNodeChange_EnabledChanged = 5,
        kNodeChange_ThemeChanged = 6,
    };

    using RectF = kvocore::geom::RectT<float>;
    using PointF = kvocore::geom::PointT<float>;

    UI_Node();
    /// Removes the node's timers from the node manager and releases its children (which are
    /// told they are detached and removed first).
    ~UI_Node() override;

    // ---- Tree -------------------------------------------------------------------------------

    bool ChildPushBack(const boost::intrusive_ptr<UI_Node>& child) override;
    bool ChildInsert(const boost::intrusive_ptr<UI_Node>& child, const UI_Node* before) override;
    bool ChildRemove(UI_Node* child) override;
    void ChildRemoveAll() override;
    std::size_t ChildCount() const override { return children_.size(); }
    UI_Node* ChildAt(std::size_t index) const override;
    std::size_t ChildIndex(const UI_Node* child) const override;

    /// The parent, or null for a root.
    UI_Node* UI_GetParent() const { return parent_; }
    /// The topmost ancestor (the node itself for a root).
    UI_Node* UI_GetRoot();
    /// True when `ancestor` is this node or above it.
    bool UI_IsDescendantOf(const UI_Node* ancestor) const;
    /// Finds a node of the subtree (this node included) by name, depth first; null when none.
    UI_Node* UI_FindNodeByName(const std::string& name);

    /// Makes this node an event recipient (or not). Its descendants are told they are attached
    /// (or detaching) when this changes the state they see.
    void UI_SetEventRecipient(bool recipient);
    bool UI_IsEventRecipient() const { return eventRecipient_; }
    /// The nearest event recipient above this node (the node itself excluded), or null.
    UI_Node* UI_GetParentEventRecipientNode() const;

    // ---- Rectangles -------------------------------------------------------------------------

    /// Sets the frame in the parent's coordinates. When the width or height changes,
    /// `UI_SizeChanged` runs with the new frame; any change invalidates the node.
    void UI_SetLocalRectF(const RectF& rect);
    /// The frame in the parent's coordinates (`inParent` true) or the node's own bounds, at
    /// origin 0 with the frame's size (`inParent` false), the rectangle a node draws into.
    RectF UI_GetLocalRectF(bool inParent = true) const;
    /// The frame in the coordinates of the root.
    RectF UI_GetGlobalRectF() const;
    /// Converts a point of the root's coordinates into this node's own.
    PointF UI_GlobalToLocal(const PointF& p) const;

    // ---- Show and hide, enable ----------------------------------------------------------------

    /// Shows or hides the node (nodes start shown). A change is reported as
    /// kNodeChange_VisibilityChanged and invalidates the parent.
    void UI_Show(bool show);
    /// Hides (`hide` true) or shows the node: the counterpart of `UI_Show`.
    void UI_Hide(bool hide = true) { UI_Show(!hide); }
    bool UI_IsVisible() const { return visible_; }
    /// The node's own shown state (its ancestors not considered), as `UI_IsVisible`.
    bool UI_IsShown() const { return visible_; }
    /// True when this node and all its ancestors are shown.
    bool UI_IsVisibleInTree() const;
    void UI_Enable(bool enable);
    bool UI_IsEnabled() const { return enabled_; }
    bool UI_IsDisabled() const { return !enabled_; }
    /// The node-level form of disabling (true) and enabling (false); controls also have
    /// `SetDisabled`. Both set the one enabled state of this host.
    void UI_SetDisabled(bool disabled) { UI_Enable(!disabled); }
    void SetWantsKeyboardFocus(bool wants) { wantsKeyboardFocus_ = wants; }
    bool WantsKeyboardFocus() const { return wantsKeyboardFocus_; }
    void UI_SetTooltip(const UTF16String& text) { tooltip_ = text; }
    const UTF16String& UI_GetTooltip() const { return tooltip_; }

    // ---- State flags --------------------------------------------------------------------------

    /// The node's state flags: bits that the host and the nodes' owners set and read; the node
    /// itself gives them no meaning. A new node has none.
    unsigned long UI_GetStateFlags() const { return stateFlags_; }
    /// Sets the bits of `flags`, leaving the others as they are.
    void UI_SetStateFlags(unsigned long flags) { stateFlags_ |= flags; }
    /// Clears the bits of `flags`, leaving the others as they are.
    void UI_ClearStateFlags(unsigned long flags) { stateFlags_ &= ~flags; }
    /// True when every bit of `flags` is set.
    bool UI_HasStateFlags(unsigned long flags) const { return (stateFlags_ & flags) == flags; }

    // ---- Drawing ------------------------------------------------------------------------------

    /// The supplier that makes this node's drawing objects: its own when set, else its parent's,
    /// else the node manager's default (null when none is set anywhere).
    virtual const pintel::SupplierInterface* UI_GetDrawSupplier() const;
    void UI_SetDrawSupplier(const pintel::SupplierInterface* supplier) { supplier_ = supplier; }

    /// Draws the node itself (not its children) into its own bounds; the surface's origin is the
    /// node's top left. The base draws nothing.
    virtual void UI_Draw(pintel::Pintel* context) const;
    /// Draws the node and its shown children, each translated to its frame and clipped to it.
    void UI_DrawTree(pintel::Pintel* context) const;
    /// Narrows the context's clip to the node's own bounds.
    void UI_ClipToSelf(pintel::Pintel* context) const;
    /// Marks the node (or the part `rect` of it) as needing a redraw. The host program redraws
    /// the whole tree; the count lets tests see that a redraw was asked for.
    void UI_Invalidate(const RectF* rect = nullptr, int flags = 0);
    unsigned long UI_GetInvalidateCount() const { return invalidateCount_; }

    // ---- Hooks --------------------------------------------------------------------------------

    /// Called by `UI_SetLocalRectF` when the size changed, with the new frame.
    virtual void UI_SizeChanged(const RectF& rect);
    /// Called when something about the node changed (see NodeChange). The base does nothing.
    virtual void UI_NodeChanged(NodeChange change);
    /// A mouse event at a point of the node's own coordinates; true when handled.
    virtual bool UI_DoMouseEvent(const UI_MouseEvent& event);
    /// Delivers `event` (position in this node's own coordinates) to the topmost shown, enabled
    /// node under the point, children before their parent; the first that handles it ends the
    /// search. The node that handles a mouse-down captures the mouse: the following drags and
    /// the release go to it directly. A move that leaves the node the pointer was over sends
    /// that node kLeave first. Every delivery carries the aimed-at node in `event.target`.
    /// Returns the node that handled the event, or null.
    UI_Node* UI_DispatchMouseEvent(const UI_MouseEvent& event);

    // ---- Timers -------------------------------------------------------------------------------

    /// Installs a repeating timer of `interval` seconds under `id` (from the node manager's
    /// `GetUniqueTimerID`). Installing an id again restarts it with the new interval.
    void UI_InstallTimer(float interval, long id);
    /// Removes this node's timer `id`; true when one was installed. `orderly` tells the manager
    /// whether the node stops it while still in service (true) or while going away (false); the
    /// manager keeps it with the last removal.
    bool UI_RemoveTimer(long id, bool orderly);
    /// A timer of this node fired; true when handled. The base handles nothing.
    virtual bool UI_DoTimerNotify(long id);

    // ---- Themes -------------------------------------------------------------------------------

    /// Gives this node (and the nodes beneath it that have none of their own) a theme; each of
    /// them is told through kNodeChange_ThemeChanged and `UI_ThemeChanged`.
    void UI_SetTheme(const boost::intrusive_ptr<Theme>& theme);
    /// The theme in force: this node's own, else the nearest ancestor's, else null.
    Theme* UI_GetTheme() const;
    /// The colour `id` of the theme in force (the default table without one).
    pintel::ColorRGBA UI_GetThemeColor(int id) const;

private:
    UI_Node* DispatchToTopmost(const UI_MouseEvent& event);
    /// The deepest shown, enabled node of the subtree under `p` (own coordinates), or null.
    UI_Node* HitTest(const PointF& p);
    void NotifyThemeChanged();
    bool CanAdopt(const UI_Node* child) const;
    void Adopt(const boost::intrusive_ptr<UI_Node>& child, std::size_t index);
    boost::intrusive_ptr<UI_Node> Detach(std::size_t index);
    /// Whether this node sees an event recipient at or above itself.
    bool IsAttachedOrRecipient() const;
    void NotifySubtreeAttached();
    void NotifySubtreeDetaching();

    UI_Node* parent_ = nullptr; // valid while this node is in parent_->children_
    std::vector<boost::intrusive_ptr<UI_Node>> children_;
    RectF rect_;
    bool visible_ = true;
    bool enabled_ = true;
    bool eventRecipient_ = false;
    bool wantsKeyboardFocus_ = false;
    UTF16String tooltip_;
    const pintel::SupplierInterface* supplier_ = nullptr; // not owned; outlives the node
    unsigned long invalidateCount_ = 0;
    unsigned long stateFlags_ = 0;
};

} // namespace kvoui::ui
