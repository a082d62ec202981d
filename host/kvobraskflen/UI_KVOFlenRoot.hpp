#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include "kvobraskflen/DeferredCallQueue.hpp"
#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvoui/ui/UI_SubView.hpp"
#include "script/any_regular_t.hpp"
#include "script/layout_solver_t.hpp"
#include "script/name_t.hpp"
#include "script/poly_placeable_interface.hpp"

namespace velmor {
class sheet_t;
}

namespace kvobraskflen {

/// The top node of a parsed layout (the script's "view subview(...)").
class UI_FlenSubView : public kvoui::ui::UI_SubView {
public:
    /// True while the layout stands on its own, not yet inside an editor view; the view clears
    /// it when it adopts the layout.
    bool standAlone = true;
};

/// What a parsed layout keeps besides its nodes: the layout solver over the widgets, the
/// deferred-call queue, the controls by identifier, and the cells the widgets are bound to
/// (the view's sheet and the layout's own sheet for the script's "interface:" cells).
///
/// Deferred calls: the root queue runs, in this order, the first pending queue (widget
/// refreshes), the second pending queue (visibility changes), then the layout-recalculation
/// slot. The pending queues are emptied by each flush; the root queue and its slot stay. The
/// view flushes the update queue (the root queue) after each sheet update, and the binding
/// marks the holder dirty whenever a widget's visibility changed.
class UI_FlenViewHolder {
public:
    UI_FlenViewHolder(std::shared_ptr<velmor::sheet_t> sheet,
                      std::shared_ptr<velmor::sheet_t> layoutSheet);
    ~UI_FlenViewHolder();
    UI_FlenViewHolder(const UI_FlenViewHolder&) = delete;
    UI_FlenViewHolder& operator=(const UI_FlenViewHolder&) = delete;

    /// The node declared with `identifier` (the widget parameter "identifier"), or null.
    boost::intrusive_ptr<kvoui::ui::UI_Node> GetControl(const UTF16String& identifier) const;

    // ---- Layout and deferred calls (reached by the view) -----------------------------------

    /// The solver over the layout's widgets; solve with (0, 0, 0) for the natural size.
    velmor::layout_solver_t& GetLayoutSolver() { return solver_; }
    /// The root queue: first pending queue, second pending queue, recalculation slot.
    DeferredCallQueue& GetRootQueue() { return root_; }
    DeferredCallQueue& GetFirstPendingQueue() { return *firstPending_; }
    DeferredCallQueue& GetSecondPendingQueue() { return *secondPending_; }
    /// The slot the binding calls when the layout must be solved again; the view puts its
    /// recalculation into it. It holds a callable that does nothing until then, so that a
    /// flush before the view filled it (the first one, right after parsing) cannot fail.
    boost::function<void()>& GetRecalcLayoutSlot() { return *recalcSlot_; }
    /// The queue to flush after a sheet update (the root queue).
    DeferredCallQueue& GetUpdateQueue() { return root_; }
    bool IsDirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }

    // ---- Cells (used by the widget adapters) -----------------------------------------------

    /// The view's sheet and the layout's own sheet.
    const std::shared_ptr<velmor::sheet_t>& GetSheet() const { return sheet_; }
    const std::shared_ptr<velmor::sheet_t>& GetLayoutSheet() const { return layoutSheet_; }
    /// The sheet that holds `cell` (the layout's own first), or null.
    velmor::sheet_t* FindSheetOf(velmor::name_t cell) const;
    /// True when `cell` is a cell of either sheet.
    bool HasCell(velmor::name_t cell) const { return FindSheetOf(cell) != nullptr; }
    /// True when a widget can write `cell` (an input or interface cell).
    bool IsSettable(velmor::name_t cell) const;

    /// Watches `cell`: `callback` runs at once with its present value and then after each update
    /// that changes it. A monitorable cell is watched through the sheet's monitor; a cell that is
    /// only settable is read now and again after every write through `SetCell`.
    void MonitorCell(velmor::name_t cell,
                     boost::function<void(const velmor::any_regular_t&)> callback);
    /// Writes `cell` as a user's change: sets it, updates its sheet, then runs the pending
    /// deferred calls when the layout changed and the recalculation slot is filled.
    void SetCell(velmor::name_t cell, const velmor::any_regular_t& value);
    /// The present value of `cell` (empty when no sheet has it or it cannot be computed).
    velmor::any_regular_t ReadCell(velmor::name_t cell) const;

    /// Marks the layout as changed: its recalculation runs at the next flush.
    void LayoutChanged() { dirty_ = true; }

    // ---- Controls and files ----------------------------------------------------------------

    /// Records `node` under `identifier` for `GetControl`; a later one of the same identifier
    /// replaces it.
    void RegisterControl(const std::string& identifier,
                         boost::intrusive_ptr<kvoui::ui::UI_Node> node);
    void SetResourceProvider(ResourceProvider provider) { provider_ = std::move(provider); }
    /// The bytes of a file the script names; empty without a provider or such a file.
    ResourceBytes ReadResource(velmor::name_t file) const;

    /// Disconnects every monitor the widgets hold (the sheet may outlive the layout); from then
    /// on `SetCell` writes nothing.
    void DisconnectAll();

    // ---- What the layout holds, for the host program and tests -------------------------------

    /// Every widget of the layout in declaration order (the top view first). The layout root
    /// owns them and adds each as it takes it; they live as long as the root.
    const std::vector<UI_KVOClientWidgetFlenAdapter*>& GetWidgets() const { return widgets_; }
    void AddWidget(UI_KVOClientWidgetFlenAdapter* widget) { widgets_.push_back(widget); }
    /// The identifiers of the controls (`RegisterControl`), with their nodes.
    const std::map<std::string, boost::intrusive_ptr<kvoui::ui::UI_Node>>& GetControls() const {
        return controls_;
    }
    /// The cells the layout script declares for its own sheet ("interface:"), in script order.
    const std::vector<velmor::name_t>& GetLayoutCells() const { return layoutCells_; }
    void AddLayoutCell(velmor::name_t cell) { layoutCells_.push_back(cell); }

private:
    struct Watch {
        velmor::name_t cell;
        boost::function<void(const velmor::any_regular_t&)> callback;
    };

    velmor::layout_solver_t solver_;
    DeferredCallQueue root_;
    DeferredCallQueue* firstPending_ = nullptr;
    DeferredCallQueue* secondPending_ = nullptr;
    boost::function<void()>* recalcSlot_ = nullptr;
    bool dirty_ = false;
    bool released_ = false;
    std::shared_ptr<velmor::sheet_t> sheet_;
    std::shared_ptr<velmor::sheet_t> layoutSheet_;
    std::map<std::string, boost::intrusive_ptr<kvoui::ui::UI_Node>> controls_;
    std::vector<boost::signals2::connection> connections_;
    std::vector<Watch> settableWatches_;
    ResourceProvider provider_;
    std::vector<UI_KVOClientWidgetFlenAdapter*> widgets_; // owned by the layout root
    std::vector<velmor::name_t> layoutCells_;
};

/// Runs the holder's root queue when the holder is dirty or a pending queue holds work, and
/// clears the dirty flag in every case.
void FlushDeferredCallsIfPending(UI_FlenViewHolder& holder);

/// A parsed layout, owned by the caller of `UI_Flen::ParseFlenScript`: the top node, the view
/// holder and the widget adapters. Call `UI_Flen::Release` before deleting it.
class UI_KVOFlenRoot {
public:
    UI_KVOFlenRoot(std::shared_ptr<velmor::sheet_t> sheet,
                   std::shared_ptr<velmor::sheet_t> layoutSheet);
    virtual ~UI_KVOFlenRoot();
    UI_KVOFlenRoot(const UI_KVOFlenRoot&) = delete;
    UI_KVOFlenRoot& operator=(const UI_KVOFlenRoot&) = delete;

    /// The top node (a `UI_FlenSubView`); null before the top view was made.
    boost::intrusive_ptr<kvoui::ui::UI_Node> GetRootNode() const { return rootNode_; }
    UI_FlenViewHolder& GetViewHolder() { return *holder_; }
    const UI_FlenViewHolder& GetViewHolder() const { return *holder_; }

    /// The widget adapters in declaration order (the top view first).
    const std::vector<std::unique_ptr<UI_KVOClientWidgetFlenAdapter>>& GetAdapters() const {
        return adapters_;
    }

    // Used by the parser while it builds the layout.
    void SetRootNode(boost::intrusive_ptr<kvoui::ui::UI_Node> node) { rootNode_ = std::move(node); }
    /// Takes `adapter` and returns the placeable through which the layout solver reaches it.
    velmor::poly_copyable_interface*
    AddAdapter(std::unique_ptr<UI_KVOClientWidgetFlenAdapter> adapter);
    /// Disconnects the widgets from the cells; the nodes stay.
    void Release();

private:
    // Destroyed in reverse: adapters first (they refer to the holder), then the holder.
    std::unique_ptr<UI_FlenViewHolder> holder_;
    boost::intrusive_ptr<kvoui::ui::UI_Node> rootNode_;
    std::vector<std::unique_ptr<UI_KVOClientWidgetFlenAdapter>> adapters_;
    std::vector<std::unique_ptr<velmor::poly_copyable_interface>> placeables_;
};

} // namespace kvobraskflen
