#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "script/any_regular_t.hpp"
#include "script/extents_t.hpp"
#include "script/item_attributes_t.hpp"
#include "script/layout_forest_t.hpp"
#include "script/line_position_t.hpp"
#include "script/name_t.hpp"
#include "script/place_data_t.hpp"
#include "script/vector.hpp"

namespace velmor {
class sheet_t;
}

namespace kvobraskflen {

class UI_FlenViewHolder;
class UI_KVOClientWidgetFlenAdapter;

/// Bytes of a file that a layout script names (an image), or an empty block.
using ResourceBytes = velmor::vector<unsigned char>;
/// Answers a file name with its bytes (empty when there is no such file).
using ResourceProvider = boost::function<ResourceBytes(velmor::name_t)>;

/// Where a new widget goes: its parent widget (null for the top view) and the script position
/// of its declaration, for error messages.
struct WidgetNode {
    /// The widget that holds the new one; null for the layout's top view.
    UI_KVOClientWidgetFlenAdapter* parent = nullptr;
    /// Where the widget's declaration stands in the layout script.
    velmor::line_position_t position;
};

/// What a widget adapter may use while it is created and for as long as it lives: the view
/// holder (cell binding, deferred calls, image files), the drawing supplier. Valid for the
/// life of the layout root.
struct FactoryToken {
    UI_FlenViewHolder* holder = nullptr;
    const kvoui::pintel::SupplierInterface* supplier = nullptr;
};

/// Makes the adapter of one widget: the widget kind (`oxd_edit_number`), its evaluated
/// parameters, its place and the factory token. Returns null for a kind it does not know (the
/// parser then reports "unknown widget kind" at the declaration); throws for a parameter it
/// cannot use. The adapter it makes may take the parameters over.
using ClientWidgetAdapterFactory = boost::function<std::unique_ptr<UI_KVOClientWidgetFlenAdapter>(
    velmor::name_t kind, velmor::dictionary_t&& parameters, const WidgetNode& where,
    const FactoryToken& token)>;

/// A cell a widget is bound to, with the widget parameter that names it ("bind",
/// "bind_output", "min_max_filter", ...).
struct WidgetCell {
    std::string parameter;
    velmor::name_t cell;
};

/// One value the user can write into a cell through a widget: the control to act on, the
/// input that does it as the control's user input takes it ("1" for a check box ticked, an
/// item's text for a popup or a tab group), and the value it writes.
struct WidgetChoice {
    boost::intrusive_ptr<kvoui::ui::UI_Node> control;
    std::string input; // UTF-8
    velmor::name_t cell;
    velmor::any_regular_t value;
};

/// The binding of one layout-script widget to the host: it owns a reference to the widget's
/// UI node, measures and places it for the layout solver, and keeps the control and its sheet
/// cells in step. The layout root owns every adapter; adapters are destroyed before the
/// view holder.
///
/// The parser builds one layout item per adapter, from `GetLayoutAttributes`, with the adapter
/// as placeable; the children of a container become layout children of its item and UI
/// children of `GetChildParentNode`.
class UI_KVOClientWidgetFlenAdapter {
public:
    virtual ~UI_KVOClientWidgetFlenAdapter();

    /// The widget's own node (added to the parent widget's child node by the parser).
    virtual boost::intrusive_ptr<kvoui::ui::UI_Node> GetNode() const = 0;
    /// The node that the widget's "identifier" names (`UI_FlenViewHolder::GetControl`): the
    /// control itself where the widget's node wraps it with a label.
    virtual boost::intrusive_ptr<kvoui::ui::UI_Node> GetIdentifiedNode() const { return GetNode(); }
    /// The node that the children of a container go into; null for a widget without children.
    virtual kvoui::ui::UI_Node* GetChildParentNode() const { return nullptr; }
    /// True for widgets that may have a block of children.
    bool IsContainer() const { return GetChildParentNode() != nullptr; }

    /// The layout attributes the parser gives the widget's item, before it applies the layout
    /// parameters of the script (alignment, spacing, margins, indent, guides, placement).
    virtual velmor::item_attributes_t GetLayoutAttributes() const;

    /// Natural size of the widget (the solver's measure pass).
    virtual void measure(velmor::extents_t& result) = 0;
    /// Final placement: the default gives the node the placed rectangle (positions are relative
    /// to the parent widget, every container being an origin for its children).
    virtual void place(const velmor::place_data_t& place);

    /// Called after the whole layout is parsed and every adapter exists, in declaration order:
    /// connects the monitors of the cells the widget shows. The default does nothing.
    virtual void Connect() {}
    /// Called once a child adapter has been created under this container.
    virtual void ChildAdded(UI_KVOClientWidgetFlenAdapter& /*child*/) {}

    /// The widget's layout item (its leading visit in the holder's forest), set by the parser.
    void SetLayoutVisit(velmor::layout_forest_t::visit_t visit) { visit_ = visit; }
    velmor::layout_forest_t::visit_t GetLayoutVisit() const { return visit_; }

    /// Shows or hides the widget in the layout (its node and its layout item); the next
    /// layout recalculation takes it into account.
    void SetLayoutVisible(bool visible);

    // ---- What the widget is, for the host program and tests ---------------------------------

    /// The widget kind of the layout script ("checkbox"), set by the parser.
    const std::string& GetKind() const { return kind_; }
    void SetKind(std::string kind) { kind_ = std::move(kind); }
    /// The cells the widget's parameters name, "bind" first. The default has none.
    virtual std::vector<WidgetCell> GetBoundCells() const { return {}; }
    /// The values the user can write through the widget (the items of a popup, the tabs of a
    /// tab group, the two states of a check box...). The default offers none.
    virtual std::vector<WidgetChoice> GetChoices() const { return {}; }
    /// For a widget shown only while a cell holds a value (optional, panel): true, with that
    /// cell and value. The default is always shown.
    virtual bool GetShowCondition(velmor::name_t& /*cell*/,
                                  velmor::any_regular_t& /*value*/) const {
        return false;
    }
    /// The title a container shows over its children (a group's name or header text); empty
    /// by default.
    virtual UTF16String GetCaption() const { return {}; }

private:
    velmor::layout_forest_t::visit_t visit_; // into the holder's forest, which outlives us
    std::string kind_;
};

} // namespace kvobraskflen
