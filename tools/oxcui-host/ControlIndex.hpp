#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace kvobraskflen {
class UI_FlenViewHolder;
}

namespace oxcuihost {

/// What `drive` and `tree` report when a target names nothing, names several controls, or a
/// value does not fit: one line for a person, naming the candidates where there are some.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The kinds of control a person acts on, by what they take.
enum class ControlKind {
    kCheckbox,   ///< 0, 1 or click
    kRadio,      ///< 1 or click
    kToggle,     ///< 0, 1 or click
    kButton,     ///< click
    kDisclosure, ///< 0, 1 or click
    kPopup,      ///< an item's text, or #N
    kNumber,     ///< a number in the units it shows
    kTabGroup,   ///< a tab's text
    kOther,      ///< a control with an input language of its own (graphs, curve editors)
};

/// The word `tree` prints for a kind ("checkbox", "popup", "tab group", ...).
const char* ControlKindName(ControlKind kind);

/// One control of a view as a person meets it.
struct ControlEntry {
    kvoui::ui::UI_Node* node = nullptr;                 ///< the control, or the tab group's node
    kvoui::controls::UI_ControlView* control = nullptr; ///< null for a tab group
    ControlKind kind = ControlKind::kOther;
    std::string label;      ///< UTF-8 as shown; empty when the control shows none
    std::string identifier; ///< the node name or layout identifier; empty when it has none
    /// The captions of the groups, tabs and disclosures that hold it, outermost first.
    std::vector<std::string> context;
    std::vector<kvobraskflen::WidgetCell> cells; ///< script-driven views: the bound cells
    std::vector<std::string> items;              ///< a popup's items or a tab group's tabs
    /// Script-driven views: the widget that made the control; null on coded views.
    const kvobraskflen::UI_KVOClientWidgetFlenAdapter* widget = nullptr;
    bool shown = true;
    bool enabled = true;
    std::string target; ///< the shortest text that names this control and no other

    /// The name the control answers to by label: its label; else, for a tab group or a control
    /// without an identifier, its kind's name ("tabs", "number").
    std::string AddressName() const;
};

/// The controls of a view in tree order (depth first, parents first), with their labels,
/// identifiers, bound cells, items and the context that tells repeated labels apart.
///
/// A target names a control by, in this order: its identifier (node name or layout
/// identifier) as given; its label as given; "CONTEXT > LABEL" where each CONTEXT is the
/// caption of an enclosing group, tab or disclosure (outermost first; any of them may be left
/// out); letter case, surrounding spaces and a trailing colon do not count. "[N]" after a
/// target takes the N-th of the controls it names (1-based, in tree order). When a target
/// names several controls and exactly one of them is shown, it means that one.
///
/// The index holds raw pointers into the view: rebuild it after anything that may change the
/// tree (every drive step).
class ControlIndex {
public:
    /// Indexes the controls of `root`; `holder` (may be null) is the script-driven view's
    /// layout, whose widgets give the cells, tabs and conditions.
    ControlIndex(kvoui::ui::UI_Node& root, const kvobraskflen::UI_FlenViewHolder* holder);

    const std::vector<ControlEntry>& GetEntries() const { return entries_; }
    const kvobraskflen::UI_FlenViewHolder* GetHolder() const { return holder_; }

    /// The control `target` names; null when it names none. Raises `DriveError` when it names
    /// several (listing them) or asks for an occurrence past those it names.
    const ControlEntry* Find(const std::string& target) const;
    /// The entry of `node`, or null.
    const ControlEntry* FindByNode(const kvoui::ui::UI_Node* node) const;
    /// Up to `count` targets close to `target`, for an error about a name nothing answers to.
    std::vector<std::string> Suggest(const std::string& target, std::size_t count = 8) const;

    /// For a hidden control: what shows it, as a person would do it ("it is on the tab
    /// "Settings"", "open the disclosure "Advanced""); empty when nothing tells.
    std::string HowToShow(const ControlEntry& entry) const;

    /// The name `drive` gives a node in its control events: a control's identifier when that
    /// names it alone, else its target; for a text or picture, its node name, else "@" and the
    /// cell it shows; empty when it has none.
    std::string EventName(const kvoui::ui::UI_Node& node) const;

    /// The controls bound through "bind" to `cell` that take input (script-driven views).
    std::vector<const ControlEntry*> FindByCell(const std::string& cell) const;

    /// The caption a node gives the controls inside it (a group's title, a tab's or a
    /// disclosure's text for the page it shows), or empty.
    std::string CaptionOf(const kvoui::ui::UI_Node& ancestor) const;

private:
    struct Query {
        std::vector<std::string> context;
        std::string name;
        int occurrence = 0; // 0: none given
    };
    static Query ParseQuery(const std::string& target);
    std::vector<const ControlEntry*> Match(const Query& query, bool exactName) const;
    const ControlEntry* Select(const std::vector<const ControlEntry*>& candidates,
                               const std::string& target, int occurrence) const;
    std::string MakeTarget(const ControlEntry& entry) const;
    void Collect(kvoui::ui::UI_Node& node);
    std::string LabelOf(const kvoui::ui::UI_Node& node,
                        const kvoui::controls::UI_ControlView* control, ControlKind kind) const;
    std::vector<std::string> ContextOf(const kvoui::ui::UI_Node& node) const;
    /// The choice of another widget that shows `condition`'s widget, or null.
    const kvobraskflen::WidgetChoice*
    ChoiceShowing(const kvobraskflen::UI_KVOClientWidgetFlenAdapter& conditional) const;
    /// ", which follows "X"" for a computed cell that settable cells bound to controls feed.
    std::string FollowedControls(velmor::name_t cell) const;
    /// On coded views: the disclosure triangle just before `section`, or null.
    const kvoui::ui::UI_Node* DisclosureBefore(const kvoui::ui::UI_Node& section) const;

    kvoui::ui::UI_Node& root_;
    const kvobraskflen::UI_FlenViewHolder* holder_;
    std::map<const kvoui::ui::UI_Node*, const kvobraskflen::UI_KVOClientWidgetFlenAdapter*>
        widgets_;
    std::map<const kvoui::ui::UI_Node*, std::string> identifiers_;
    std::vector<kvobraskflen::WidgetChoice> choices_;
    std::vector<const kvobraskflen::UI_KVOClientWidgetFlenAdapter*> choiceOwners_;
    std::vector<ControlEntry> entries_;
};

/// The text as `Find` compares it: trimmed, ASCII letters in lower case, inner runs of spaces
/// as one, a trailing colon (or ellipsis) removed.
std::string LooseText(const std::string& text);

} // namespace oxcuihost
