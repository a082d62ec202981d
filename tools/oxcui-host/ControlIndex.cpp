/*
 * Lists the controls in a view's node tree and maps between them and the texts that name them. The
 * constructor gathers widgets, choices and identifiers from the holder, Collect then walks the
 * tree into entries_, and MakeTarget last seeks a text for each entry that Find leads back to it.
 * choices_ and choiceOwners_ run in parallel: ChoiceShowing returns a pointer into the first, and
 * callers turn it into an index for the second. Entries record what was shown and enabled at that
 * time, so a changed view needs a new index. Without a holder, captions and hints come from
 * outline boxes and disclosure buttons.
 */
#include "ControlIndex.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "EditDistance.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "script/sheet_t.hpp"
#include "uit/controls/UI_EditNumber.hpp"
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"
#include "uit/flen/FlenAdapter.hpp"

namespace oxcuihost {

namespace {

using kvoui::ui::UI_Node;
namespace kc = kvoui::controls;

std::string Utf8(const UTF16String& text) {
    return kvocore::utility::UTF16to8(text);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

/// Nodes that show or decorate but take no input: they are labels, not controls.
bool IsDecoration(const UI_Node& node) {
    return dynamic_cast<const kc::UI_StaticText*>(&node) != nullptr ||
           dynamic_cast<const kc::UI_StaticImage*>(&node) != nullptr ||
           dynamic_cast<const kc::UI_Divider*>(&node) != nullptr ||
           dynamic_cast<const kc::UI_OutlineBox*>(&node) != nullptr ||
           dynamic_cast<const uit::controls::ColorField*>(&node) != nullptr;
}

// The order decides for a control that passes several casts: the specific types are tested before
// UI_Button, which only then is split into toggle and plain button.
ControlKind KindOf(const kc::UI_ControlView& control) {
    if (dynamic_cast<const kc::UI_Checkbox*>(&control))
        return ControlKind::kCheckbox;
    if (dynamic_cast<const kc::UI_RadioButton*>(&control))
        return ControlKind::kRadio;
    if (dynamic_cast<const kc::UI_DisclosureTriangleButton*>(&control))
        return ControlKind::kDisclosure;
    if (dynamic_cast<const kc::UI_Popup*>(&control))
        return ControlKind::kPopup;
    if (const auto* button = dynamic_cast<const kc::UI_Button*>(&control))
        return button->IsToggle() ? ControlKind::kToggle : ControlKind::kButton;
    if (dynamic_cast<const kc::UI_HotTextNumber*>(&control) ||
        dynamic_cast<const uit::controls::UI_EditNumber*>(&control))
        return ControlKind::kNumber;
    return ControlKind::kOther;
}

/// The text a control shows as its own label; empty when it shows none.
std::string OwnLabel(const kc::UI_ControlView& control) {
    if (const auto* c = dynamic_cast<const kc::UI_Checkbox*>(&control))
        return Utf8(c->GetText());
    if (const auto* r = dynamic_cast<const kc::UI_RadioButton*>(&control))
        return Utf8(r->GetText());
    if (const auto* t = dynamic_cast<const kc::UI_TextButton*>(&control))
        return Utf8(t->GetText());
    if (const auto* p = dynamic_cast<const kc::UI_PictureTextButton*>(&control))
        return Utf8(p->GetText());
    // A picture button shows no text, so its tooltip serves as the label.
    if (dynamic_cast<const kc::UI_PictureButton*>(&control))
        return Utf8(control.UI_GetTooltip());
    if (const auto* e = dynamic_cast<const uit::controls::UI_EditNumber*>(&control))
        return Utf8(e->GetLabel());
    return {};
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    // The cast matters because std::isspace is undefined for negative values, which the bytes of
    // UTF-8 text can be where char is signed. A text of spaces only gives an empty result.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool Overlaps(float aTop, float aBottom, float bTop, float bBottom) {
    // Edges that only touch do not overlap: rows from 0 to 20 and from 20 to 40 count as separate
    // lines.
    return aTop < bBottom && bTop < aBottom;
}

} // namespace

// AddressName uses these words for controls without a label, so changing one changes the targets
// people type, such as "popup" or "tabs".
const char* ControlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::kCheckbox:
        return "checkbox";
    case ControlKind::kRadio:
        return "radio";
    case ControlKind::kToggle:
        return "toggle";
    case ControlKind::kButton:
        return "button";
    case ControlKind::kDisclosure:
        return "disclosure";
    case ControlKind::kPopup:
        return "popup";
    case ControlKind::kNumber:
        return "number";
    case ControlKind::kTabGroup:
        return "tabs";
    case ControlKind::kOther:
        break;
    }
    return "control";
}

std::string ControlEntry::AddressName() const {
    if (!label.empty())
        return label;
    // The kind's name stands in when nothing else names the control. A tab group gets it even with
    // an identifier; other unlabelled controls with an identifier return an empty text and are
    // found by the identifier.
    if (identifier.empty() || kind == ControlKind::kTabGroup)
        return ControlKindName(kind);
    return {};
}

std::string LooseText(const std::string& text) {
    std::string out;
    bool space = false;
    for (unsigned char c : Trim(text)) {
        if (std::isspace(c)) {
            space = true;
            continue;
        }
        // A run of spaces is written as one space, and only once another character follows it.
        // With the tails removed below, "Attack   Time:" becomes "attack time".
        if (space && !out.empty())
            out += ' ';
        space = false;
        out += static_cast<char>(std::tolower(c));
    }
    // The tails are tried once each in this order, so "Mode:..." loses both and becomes "mode".
    // The size test keeps a text that consists of nothing but a tail, such as ":".
    for (const char* tail : {"...", "\xE2\x80\xA6", ":"}) {
        const std::string t(tail);
        if (out.size() > t.size() && out.compare(out.size() - t.size(), t.size(), t) == 0) {
            out.erase(out.size() - t.size());
            out = Trim(out);
        }
    }
    return out;
}

ControlIndex::ControlIndex(UI_Node& root, const kvobraskflen::UI_FlenViewHolder* holder)
    : root_(root), holder_(holder) {
    if (holder_) {
        for (const kvobraskflen::UI_KVOClientWidgetFlenAdapter* widget : holder_->GetWidgets()) {
            // A widget is entered under its own node and under its identified node, so that a
            // lookup from either one finds it.
            if (widget->GetNode())
                widgets_.emplace(widget->GetNode().get(), widget);
            if (widget->GetIdentifiedNode())
                widgets_.emplace(widget->GetIdentifiedNode().get(), widget);
            for (kvobraskflen::WidgetChoice& choice : widget->GetChoices()) {
                // The two lists must grow together, as a choice's position is also its owner's.
                // They must be complete before Collect runs, because captions are looked up
                // through them.
                choices_.push_back(std::move(choice));
                choiceOwners_.push_back(widget);
            }
        }
        for (const auto& [identifier, node] : holder_->GetControls())
            identifiers_.emplace(node.get(), identifier);
    }
    // Collect visits a parent before its children. That order is the one in which "[N]" counts,
    // and FindByCell and Suggest start from it too.
    Collect(root_);
    // This needs a second pass: a name is unique only with respect to all entries, and MakeTarget
    // compares entry addresses, which must no longer move as the list grows.
    for (ControlEntry& entry : entries_)
        entry.target = MakeTarget(entry);
}

void ControlIndex::Collect(UI_Node& node) {
    auto widget = widgets_.find(&node);
    // A widget can be found under two nodes. The last test accepts only its own node, so that the
    // identified node does not become a second tab group.
    const bool tabGroup = widget != widgets_.end() && widget->second->GetKind() == "tab_group" &&
                          widget->second->GetNode().get() == &node;
    auto* control = dynamic_cast<kc::UI_ControlView*>(&node);
    if (tabGroup || (control && !IsDecoration(node))) {
        ControlEntry entry;
        entry.node = &node;
        // A tab group has no control of its own to take input; ControlDriver sends the input to
        // one of its radio buttons instead.
        entry.control = tabGroup ? nullptr : control;
        entry.kind = tabGroup ? ControlKind::kTabGroup : KindOf(*control);
        entry.widget = widget != widgets_.end() ? widget->second : nullptr;
        // An identifier from the holder goes first. Otherwise the node's name is used, unless it
        // merely repeats the control's class name, which would tell nothing apart.
        if (auto id = identifiers_.find(&node); id != identifiers_.end()) {
            entry.identifier = id->second;
        } else if (control && !node.UI_GetNodeName().empty() &&
                   node.UI_GetNodeName() != control->GetControlClassName()) {
            entry.identifier = node.UI_GetNodeName();
        }
        entry.label = LabelOf(node, control, entry.kind);
        entry.context = ContextOf(node);
        if (entry.widget)
            entry.cells = entry.widget->GetBoundCells();
        // For a node that is no control the pointer is null, and the cast then gives null too.
        if (const auto* popup = dynamic_cast<const kc::UI_Popup*>(control)) {
            for (const UTF16String& item : popup->GetItems())
                entry.items.push_back(Utf8(item));
        }
        entry.shown = node.UI_IsVisibleInTree();
        entry.enabled = node.UI_IsEnabled();
        if (tabGroup) {
            for (std::size_t i = 0; i < node.ChildCount(); ++i) {
                if (const auto* tab = dynamic_cast<const kc::UI_RadioButton*>(node.ChildAt(i))) {
                    entry.items.push_back(Utf8(tab->GetText()));
                    // One disabled tab is enough to mark the whole group as disabled.
                    entry.enabled = entry.enabled && tab->UI_IsEnabled();
                }
            }
        }
        entries_.push_back(std::move(entry));
    }
    // The walk goes on below controls as well, so the tabs of a group also get entries of their
    // own as radio buttons.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Collect(*node.ChildAt(i));
}

std::string ControlIndex::LabelOf(const UI_Node& node, const kc::UI_ControlView* control,
                                  ControlKind kind) const {
    if (!control)
        return {};
    std::string own = Trim(OwnLabel(*control));
    // Only popups and number fields go on to look for a text beside them; other kinds keep an
    // empty label.
    if (!own.empty() || (kind != ControlKind::kPopup && kind != ControlKind::kNumber))
        return own;
    // A popup or a number field is labelled by the text a person reads beside it: the static
    // text just before it among its siblings, when that text stands to its left or above it...
    const UI_Node* parent = node.UI_GetParent();
    const auto frame = node.UI_GetGlobalRectF();
    const bool placed = frame.width > 0 && frame.height > 0;
    if (parent) {
        const std::size_t at = parent->ChildIndex(&node);
        // The bounds keep ChildAt(at - 1) valid: the first child has nothing before it, and an
        // index at or past the count is not used.
        if (at > 0 && at < parent->ChildCount()) {
            const auto* text = dynamic_cast<const kc::UI_StaticText*>(parent->ChildAt(at - 1));
            if (text && !Trim(Utf8(text->GetText())).empty()) {
                const auto r = text->UI_GetGlobalRectF();
                // Before layout there are no rectangles to compare, so the preceding text is
                // accepted unseen. Otherwise one unit of overlap is allowed: a text from 10 to 76
                // still counts as left of a field at 75. A text below or to the right is rejected.
                if (!placed || r.left + r.width <= frame.left + 1 ||
                    r.top + r.height <= frame.top + 1)
                    return Trim(Utf8(text->GetText()));
            }
        }
    }
    // The search below compares positions on screen, which mean nothing for a field that has no
    // size or is not visible.
    if (!placed || !node.UI_IsVisibleInTree())
        return {};
    // ...else the nearest thing shown to its left on the same line, when that is a text.
    const UI_Node* nearest = nullptr;
    float nearestRight = -std::numeric_limits<float>::infinity();
    std::vector<const UI_Node*> stack{&root_};
    while (!stack.empty()) {
        const UI_Node* n = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            stack.push_back(n->ChildAt(i));
        // Dividers and boxes are passed over, as they would otherwise hide the text behind them.
        // Static texts and other controls both stay in the running. Children are pushed before
        // this test, so a skipped node's children are still visited.
        if (n == &node || !dynamic_cast<const kc::UI_ControlView*>(n) ||
            dynamic_cast<const kc::UI_Divider*>(n) || dynamic_cast<const kc::UI_OutlineBox*>(n) ||
            !n->UI_IsVisibleInTree())
            continue;
        const auto r = n->UI_GetGlobalRectF();
        const float right = r.left + r.width;
        // The neighbour must end no more than 1 unit past the field's left edge and no more than
        // 150 before it. For a field at 200, right edges from 50 to 201 qualify.
        if (r.width <= 0 || right > frame.left + 1 || frame.left - right > 150 ||
            !Overlaps(r.top, r.top + r.height, frame.top, frame.top + frame.height))
            continue;
        if (right > nearestRight) {
            nearestRight = right;
            nearest = n;
        }
    }
    // If another control stands between the text and this field, that control is the nearest thing
    // and the cast fails. The field then stays unlabelled instead of taking a label that belongs
    // to its neighbour.
    if (const auto* text = dynamic_cast<const kc::UI_StaticText*>(nearest))
        return Trim(Utf8(text->GetText()));
    return {};
}

std::vector<std::string> ControlIndex::ContextOf(const UI_Node& node) const {
    std::vector<std::string> context;
    // The walk includes the root and stops at the root's parent, so captions outside the indexed
    // tree are never used.
    for (const UI_Node* a = node.UI_GetParent(); a != nullptr && a != root_.UI_GetParent();
         a = a->UI_GetParent()) {
        std::string caption = CaptionOf(*a);
        if (!caption.empty())
            context.insert(context.begin(), caption);
    }
    return context;
}

std::string ControlIndex::CaptionOf(const UI_Node& ancestor) const {
    if (auto widget = widgets_.find(&ancestor); widget != widgets_.end()) {
        const auto* w = widget->second;
        if (std::string caption = Trim(Utf8(w->GetCaption())); !caption.empty())
            return caption;
        // A page shown by a tab or a disclosure takes the tab's or the disclosure's text.
        if (const kvobraskflen::WidgetChoice* choice = ChoiceShowing(*w)) {
            // The choice points into choices_, so the subtraction gives its index, which is also
            // its owner's.
            const auto owner = choiceOwners_[static_cast<std::size_t>(choice - choices_.data())];
            if (owner->GetKind() == "tab_group" || owner->GetKind() == "reveal") {
                if (const auto* c = dynamic_cast<const kc::UI_ControlView*>(choice->control.get()))
                    return Trim(OwnLabel(*c));
            }
        }
        // A widget's node ends here without trying the boxes and disclosures below, which are
        // meant for nodes that no widget stands for.
        return {};
    }
    if (const auto* box = dynamic_cast<const uit::controls::UI_OutlineBoxWithLabel*>(&ancestor))
        return Trim(Utf8(box->GetLabel()));
    if (const auto* disclosure =
            dynamic_cast<const kc::UI_DisclosureTriangleButton*>(DisclosureBefore(ancestor)))
        return Trim(Utf8(disclosure->GetText()));
    return {};
}

const kvobraskflen::WidgetChoice*
ControlIndex::ChoiceShowing(const kvobraskflen::UI_KVOClientWidgetFlenAdapter& conditional) const {
    velmor::name_t cell;
    velmor::any_regular_t value;
    // A widget without a show condition has no choice that shows it.
    if (!conditional.GetShowCondition(cell, value))
        return nullptr;
    // Tabs and disclosures are what people use to show a page, so they come first.
    const kvobraskflen::WidgetChoice* found = nullptr;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const kvobraskflen::WidgetChoice& choice = choices_[i];
        if (choice.cell != cell || !uit::flen::SameValue(choice.value, value))
            continue;
        const std::string& kind = choiceOwners_[i]->GetKind();
        // A tab or disclosure ends the search at once. Another kind is only remembered, the first
        // one found, and returned if no tab or disclosure follows.
        if (kind == "tab_group" || kind == "reveal")
            return &choice;
        if (!found)
            found = &choice;
    }
    // The result must point into choices_ itself, not to a copy, because callers subtract
    // choices_.data() from it.
    return found;
}

const UI_Node* ControlIndex::DisclosureBefore(const UI_Node& section) const {
    if (holder_)
        return nullptr; // script-driven views say what shows a page through their cells
    const UI_Node* parent = section.UI_GetParent();
    if (!parent)
        return nullptr;
    // Only the sibling directly before the section counts. A section that is the first child has
    // none.
    const std::size_t at = parent->ChildIndex(&section);
    if (at == 0 || at >= parent->ChildCount())
        return nullptr;
    // The button may sit deeper inside that sibling, for instance in a row, so its whole subtree
    // is searched.
    std::vector<const UI_Node*> stack{parent->ChildAt(at - 1)};
    while (!stack.empty()) {
        const UI_Node* n = stack.back();
        stack.pop_back();
        if (dynamic_cast<const kc::UI_DisclosureTriangleButton*>(n))
            return n;
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            stack.push_back(n->ChildAt(i));
    }
    return nullptr;
}

ControlIndex::Query ControlIndex::ParseQuery(const std::string& target) {
    Query query;
    std::string rest = target;
    // "[N]" at the end picks an occurrence.
    if (!rest.empty() && rest.back() == ']') {
        const std::size_t open = rest.rfind('[');
        int n = 0;
        if (open != std::string::npos && open + 2 < rest.size() + 1) {
            const char* first = rest.data() + open + 1;
            const char* last = rest.data() + rest.size() - 1;
            auto [end, ec] = std::from_chars(first, last, n);
            // Anything but a positive whole number leaves the brackets in the name: "Mode[0]" and
            // "Mode[x]" are looked up as written.
            if (ec == std::errc() && end == last && n > 0 && first != last) {
                query.occurrence = n;
                rest = rest.substr(0, open);
            }
        }
    }
    std::size_t start = 0;
    // Each part before a ">" is a context and the rest is the name. "Filter > Mode[2]" gives the
    // context "Filter", the name "Mode" and the occurrence 2.
    for (std::size_t gt = rest.find('>'); gt != std::string::npos; gt = rest.find('>', start)) {
        query.context.push_back(Trim(rest.substr(start, gt - start)));
        start = gt + 1;
    }
    query.name = Trim(rest.substr(start));
    return query;
}

std::vector<const ControlEntry*> ControlIndex::Match(const Query& query, bool exactName) const {
    std::vector<const ControlEntry*> found;
    const std::string loose = LooseText(query.name);
    for (const ControlEntry& entry : entries_) {
        const std::string name = entry.AddressName();
        // Identifiers count only in the exact pass; the loose pass compares address names alone.
        const bool named = exactName ? (name == query.name || entry.identifier == query.name)
                                     : (!name.empty() && LooseText(name) == loose);
        if (!named)
            continue;
        // Each context given must be one of the entry's, in the same order.
        bool all = true;
        std::size_t at = 0;
        for (const std::string& part : query.context) {
            const std::string want = LooseText(part);
            // Contexts may be skipped but not reordered, and they are compared loosely in both
            // passes. For an entry inside Main, Filter, Env the query "Main > Env > name" matches
            // and "Env > Main > name" does not.
            while (at < entry.context.size() && LooseText(entry.context[at]) != want)
                ++at;
            if (at == entry.context.size()) {
                all = false;
                break;
            }
            ++at;
        }
        if (all)
            found.push_back(&entry);
    }
    return found;
}

const ControlEntry* ControlIndex::Select(const std::vector<const ControlEntry*>& candidates,
                                         const std::string& target, int occurrence) const {
    // Occurrences count from 1 and include hidden controls, so a number keeps its control when a
    // page is shown or hidden. Callers pass at least one candidate.
    if (occurrence > 0) {
        if (static_cast<std::size_t>(occurrence) > candidates.size())
            throw DriveError(Quoted(target) + ": only " + std::to_string(candidates.size()) +
                             (candidates.size() == 1 ? " control answers" : " controls answer") +
                             " to that name");
        return candidates[static_cast<std::size_t>(occurrence) - 1];
    }
    if (candidates.size() == 1)
        return candidates.front();
    const ControlEntry* shown = nullptr;
    std::size_t shownCount = 0;
    for (const ControlEntry* c : candidates) {
        if (c->shown) {
            shown = c;
            ++shownCount;
        }
    }
    // Hidden namesakes do not make a name ambiguous as long as exactly one candidate is shown.
    if (shownCount == 1)
        return shown;
    std::string message = Quoted(target) + " names " + std::to_string(candidates.size()) +
                          " controls; name one of them:";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const ControlEntry* c = candidates[i];
        // Targets are still empty while the constructor makes them, and the label fills in.
        // MakeTarget catches that error, so the text matters only later.
        message += (i == 0 ? " " : ", ") + Quoted(c->target.empty() ? c->label : c->target);
        if (!c->shown)
            message += " (hidden)";
    }
    throw DriveError(message);
}

const ControlEntry* ControlIndex::Find(const std::string& target) const {
    std::vector<const ControlEntry*> candidates;
    // The whole text is compared before it is parsed, so a label that itself contains ">" or ends
    // in "[2]" can be reached. Identifiers go before address names.
    for (const ControlEntry& entry : entries_) {
        if (!entry.identifier.empty() && entry.identifier == target)
            candidates.push_back(&entry);
    }
    if (candidates.empty()) {
        for (const ControlEntry& entry : entries_) {
            if (!entry.AddressName().empty() && entry.AddressName() == target)
                candidates.push_back(&entry);
        }
    }
    if (!candidates.empty())
        return Select(candidates, target, 0);
    const Query query = ParseQuery(target);
    if (query.name.empty())
        return nullptr;
    // The loose pass runs only when the exact one finds nothing, so a control named "mode" does
    // not compete with an exact "Mode".
    for (bool exact : {true, false}) {
        candidates = Match(query, exact);
        if (!candidates.empty())
            return Select(candidates, target, query.occurrence);
    }
    return nullptr;
}

const ControlEntry* ControlIndex::FindByNode(const UI_Node* node) const {
    for (const ControlEntry& entry : entries_) {
        if (entry.node == node)
            return &entry;
    }
    return nullptr;
}

std::string ControlIndex::MakeTarget(const ControlEntry& entry) const {
    const auto names = [&](const std::string& t) {
        try {
            // An ambiguous text makes Find raise, which here just means that the text does not
            // name this entry.
            return Find(t) == &entry;
        } catch (const DriveError&) {
            return false;
        }
    };
    const std::string name = entry.AddressName();
    if (!name.empty()) {
        if (names(name))
            return name;
        // The innermost context first, then more of them.
        std::string qualified = name;
        // Contexts are added from the inside out until the text is unique. With one "Mode" in
        // Filter and one in Osc, both shown, the first becomes "Filter > Mode". If only one is
        // shown, that one keeps the plain "Mode".
        for (auto c = entry.context.rbegin(); c != entry.context.rend(); ++c) {
            qualified = *c + " > " + qualified;
            if (names(qualified))
                return qualified;
        }
    }
    if (!entry.identifier.empty() && names(entry.identifier))
        return entry.identifier;
    std::string base = name.empty() ? entry.identifier : name;
    if (base.empty())
        return {};
    // Reached when no shorter text was unique. All contexts go into the base; an identifier used
    // alone gets none.
    for (auto c = entry.context.rbegin(); !name.empty() && c != entry.context.rend(); ++c)
        base = *c + " > " + base;
    Query query = ParseQuery(base);
    // The list has the order and the exact matching that Find uses for a parsed target, so the
    // number leads back to this entry. The third candidate is at offset 2 and gets "[3]".
    const auto candidates = Match(query, true);
    const auto at = std::find(candidates.begin(), candidates.end(), &entry);
    // The entry is missing when its label does not survive parsing, for example because it
    // contains ">". It then has no target, and callers fall back to the label.
    if (at == candidates.end())
        return {};
    return base + "[" + std::to_string(at - candidates.begin() + 1) + "]";
}

std::vector<std::string> ControlIndex::Suggest(const std::string& target, std::size_t count) const {
    // Only the name is compared; a context or an occurrence in the target plays no part.
    const std::string want = LooseText(ParseQuery(target).name);
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (const ControlEntry& entry : entries_) {
        // An entry without a target offers nothing a person could type.
        if (entry.target.empty())
            continue;
        // An entry with no usable name keeps this maximum and so fails the limit below.
        std::size_t best = std::numeric_limits<std::size_t>::max();
        for (const std::string& name : {entry.AddressName(), entry.identifier}) {
            const std::string have = LooseText(name);
            if (have.empty())
                continue;
            const bool contains = have.find(want) != std::string::npos ||
                                  (!have.empty() && want.find(have) != std::string::npos);
            // One text containing the other counts as distance 0, so "cut" puts "Cutoff" at the
            // top.
            best = std::min(best, contains ? 0 : EditDistance(want, have));
        }
        // The limit grows with the length of the text: 2 edits up to 8 bytes, 4 edits for 12.
        if (best <= std::max<std::size_t>(2, want.size() / 3))
            scored.emplace_back(best, entry.target);
    }
    // A stable sort keeps entries of equal distance in tree order.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& s : scored) {
        if (out.size() == count)
            break;
        if (std::find(out.begin(), out.end(), s.second) == out.end())
            out.push_back(s.second);
    }
    return out;
}

std::string ControlIndex::EventName(const UI_Node& node) const {
    if (const ControlEntry* entry = FindByNode(&node)) {
        try {
            // The identifier is preferred, but only if it leads back to this entry. If it is
            // shared, Find may raise or return another entry, and the target is used.
            if (!entry->identifier.empty() && Find(entry->identifier) == entry)
                return entry->identifier;
        } catch (const DriveError&) {
        }
        return entry->target;
    }
    // Nodes without an entry, such as decorations, go by their node name or, failing that, by the
    // cell they are bound to, written as "@cell".
    const auto* control = dynamic_cast<const kc::UI_ControlView*>(&node);
    if (control && !node.UI_GetNodeName().empty() &&
        node.UI_GetNodeName() != control->GetControlClassName())
        return node.UI_GetNodeName();
    if (auto widget = widgets_.find(&node); widget != widgets_.end()) {
        for (const kvobraskflen::WidgetCell& cell : widget->second->GetBoundCells()) {
            if (cell.parameter == "bind")
                return std::string("@") + cell.cell.c_str();
        }
    }
    return {};
}

std::vector<const ControlEntry*> ControlIndex::FindByCell(const std::string& cell) const {
    std::vector<const ControlEntry*> found;
    for (const ControlEntry& entry : entries_) {
        // Buttons and controls of kind kOther are left out, so a cell bound only to those is
        // written directly by ControlDriver.
        if (entry.kind == ControlKind::kOther || entry.kind == ControlKind::kButton)
            continue;
        for (const kvobraskflen::WidgetCell& bound : entry.cells) {
            if (bound.parameter == "bind" && cell == bound.cell.c_str()) {
                found.push_back(&entry);
                // An entry is listed once even if it binds the cell more than once; a repeat would
                // look like a second control.
                break;
            }
        }
    }
    return found;
}

std::string ControlIndex::FollowedControls(velmor::name_t cell) const {
    // A computed cell follows the settable cells it reads; the controls bound to those are
    // what a person changes.
    velmor::sheet_t* sheet = holder_ ? holder_->FindSheetOf(cell) : nullptr;
    // A cell that is an input itself needs no explanation, and neither does one that no sheet
    // holds as an interface cell.
    if (!sheet || !sheet->has_interface(cell) || sheet->has_input(cell))
        return {};
    std::vector<std::string> names;
    try {
        for (const auto& input : sheet->contributing_inputs_to_cell(cell)) {
            for (const ControlEntry* e : FindByCell(input.first.c_str()))
                names.push_back(Quoted(e->target.empty() ? e->label : e->target));
        }
    } catch (const std::exception&) {
        // The hint is only an addition to a message, so a failure here drops it and does not
        // replace the error being built.
        return {};
    }
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? ", which follows " : " and ") + name;
    return text;
}

std::string ControlIndex::HowToShow(const ControlEntry& entry) const {
    std::vector<const UI_Node*> hidden;
    // Gathers the entry's node and each ancestor that is itself not shown, outermost first,
    // because an outer page has to open before an inner step can be carried out.
    for (const UI_Node* n = entry.node; n != nullptr; n = n->UI_GetParent()) {
        if (!n->UI_IsShown())
            hidden.insert(hidden.begin(), n);
    }
    const auto targetOf = [&](const UI_Node* node) {
        const ControlEntry* e = FindByNode(node);
        return e ? (e->target.empty() ? e->label : e->target) : std::string("?");
    };
    const auto nameOf = [&](const UI_Node* node) { return Quoted(targetOf(node)); };
    std::vector<std::string> steps;
    for (const UI_Node* h : hidden) {
        if (auto widget = widgets_.find(h); widget != widgets_.end()) {
            const kvobraskflen::WidgetChoice* choice = ChoiceShowing(*widget->second);
            // No control's choice leads to this value, so the condition itself is described, with
            // the controls its cell follows. Without a condition there is no step to give.
            if (!choice) {
                velmor::name_t cell;
                velmor::any_regular_t value;
                if (widget->second->GetShowCondition(cell, value))
                    steps.push_back(std::string("it shows while the cell ") + cell.c_str() +
                                    " is " + Utf8(uit::flen::ValueText(value)) +
                                    FollowedControls(cell));
                continue;
            }
            const auto& kind =
                choiceOwners_[static_cast<std::size_t>(choice - choices_.data())]->GetKind();
            const auto* control = dynamic_cast<const kc::UI_ControlView*>(choice->control.get());
            const std::string own = control ? Quoted(Trim(OwnLabel(*control))) : "?";
            if (kind == "tab_group") {
                const ControlEntry* group = nullptr;
                // The last match is kept. Parents come before children in entries_, so among
                // nested tab groups this is the innermost one around the tab.
                for (const ControlEntry& e : entries_) {
                    if (e.kind == ControlKind::kTabGroup &&
                        choice->control->UI_IsDescendantOf(e.node))
                        group = &e;
                }
                steps.push_back("it is on the tab " + own + " (--set " +
                                Quoted((group ? group->target : std::string("tabs")) + "=" +
                                       Trim(OwnLabel(*control))) +
                                ")");
            } else if (kind == "reveal") {
                // The text in parentheses can be typed as it stands: an entry whose target is
                // "Advanced" gives --set "Advanced=1".
                steps.push_back("open " + own + " (--set " +
                                Quoted(targetOf(choice->control.get()) + "=1") + ")");
            } else if (kind == "popup") {
                steps.push_back("choose " + Quoted(choice->input) + " in " +
                                nameOf(choice->control.get()));
            } else if (kind == "checkbox") {
                steps.push_back((choice->input == "1" ? "tick " : "clear ") + own);
            } else if (kind == "radio_button") {
                steps.push_back("select " + own);
            } else {
                steps.push_back("turn " + nameOf(choice->control.get()) +
                                (choice->input == "1" ? " on" : " off"));
            }
            continue;
        }
        // A hidden node that belongs to no widget is explained by the disclosure button before it;
        // without one it adds no step.
        if (const UI_Node* disclosure = DisclosureBefore(*h)) {
            steps.push_back("open the disclosure " + nameOf(disclosure) + " (--set " +
                            Quoted(targetOf(disclosure) + "=1") + ")");
        }
    }
    // The steps are joined in opening order. An empty result means nothing is known, and the
    // caller then only reports that the control is hidden.
    std::string text;
    for (const std::string& step : steps)
        text += (text.empty() ? "" : "; then ") + step;
    return text;
}

} // namespace oxcuihost
