/*
 * Turns texts for a target and a value into input on a view's controls, sheet cells or filter
 * parameters, and reports refusals as DriveError. DriveTarget builds a ControlIndex, tries the
 * target as a control, then as a cell that the scripts declare, and else raises an error with
 * close names. A cell with bound controls goes back through DriveControl, so that the control's
 * own checks apply; a cell without them is written to the holder after IsSettable and
 * CheckFiniteValue. Entries point into the index, so it must outlive their use.
 * SetParameterFromText passes by the view and writes to the filter.
 */
#include "ControlDriver.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "controls/BraskFlenAudioComponentEditorView.hpp"
#include "kvobraskflen/SheetParser.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvobraskflen/ValueHelpers.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "script/dictionary_t.hpp"
#include "script/name_t.hpp"
#include "script/string_t.hpp"
#include "uit/flen/FlenAdapter.hpp"

namespace oxcuihost {

namespace {

namespace kc = kvoui::controls;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// An entry has no target when no text was found that picks it out; its label then has to do.
std::string NameOf(const ControlEntry& entry) {
    return Quoted(entry.target.empty() ? entry.label : entry.target);
}

std::string ListOf(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& t : texts)
        list += (list.empty() ? "" : ", ") + Quoted(t);
    return list;
}

/// Raises the error for input a control refused: a hidden control's says what shows it.
[[noreturn]] void Refused(const ControlIndex& index, const ControlEntry& entry,
                          const std::string& why) {
    // Being hidden takes precedence over the control's own reason, because nothing else can be put
    // right before the control shows. The hint is left out when HowToShow finds none.
    if (!entry.node->UI_IsVisibleInTree()) {
        const std::string how = index.HowToShow(entry);
        throw DriveError(NameOf(entry) + " is hidden" + (how.empty() ? "" : ": " + how));
    }
    throw DriveError(NameOf(entry) + ": " + why);
}

/// Runs a control's input; anything the view raises while it reacts becomes a DriveError.
void Input(const ControlIndex& index, const ControlEntry& entry, kc::UI_ControlView& control,
           const std::string& value) {
    std::string why;
    bool ok = false;
    try {
        ok = control.UI_UserInput(value, why);
    } catch (const DriveError&) {
        // A DriveError is already a finished message, so it passes unchanged instead of getting
        // the control's name put in front of it.
        throw;
    } catch (const std::exception& e) {
        throw DriveError(NameOf(entry) + ": " + e.what());
    }
    if (!ok)
        Refused(index, entry, why.empty() ? "the control refused \"" + value + "\"" : why);
}

/// The index of `text` among `items`: exactly, else by loose comparison when that picks one,
/// else "#N"; -1 when none.
long long ItemIndex(const std::vector<std::string>& items, const std::string& text) {
    // The exact pass comes first so that items which differ only in case can still be told apart,
    // such as "LP" and "lp".
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text)
            return static_cast<long long>(i);
    }
    long long found = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (LooseText(items[i]) == LooseText(text)) {
            // A second loose match makes the text ambiguous. The result is then -1, and the "#N"
            // form is not tried.
            if (found >= 0)
                return -1;
            found = static_cast<long long>(i);
        }
    }
    if (found >= 0 || text.size() < 2 || text[0] != '#')
        return found;
    std::size_t n = 0;
    // N counts from 0: with three items "#2" is the last one and "#3" gives -1. The digits must
    // reach the end of the text, so "#2x" gives -1 as well.
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n >= items.size())
        return -1;
    return static_cast<long long>(n);
}

void DriveTabGroup(const ControlIndex& index, const ControlEntry& entry, const std::string& value) {
    // The position counts among entry.items, which ControlIndex::Collect fills from the radio
    // buttons among this node's children, in child order. The loop below must count the same
    // children.
    const long long at = ItemIndex(entry.items, value);
    if (at < 0)
        throw DriveError(NameOf(entry) + ": no tab " + Quoted(value) + "; the tabs are " +
                         ListOf(entry.items));
    long long tab = 0;
    for (std::size_t i = 0; i < entry.node->ChildCount(); ++i) {
        auto* radio = dynamic_cast<kc::UI_RadioButton*>(entry.node->ChildAt(i));
        // The count advances only on radio buttons, since && stops at a failed cast. With the
        // children radio, divider, radio, position 1 is the third child.
        if (radio && tab++ == at) {
            Input(index, entry, *radio, "1");
            return;
        }
    }
    throw DriveError(NameOf(entry) + ": no tab " + Quoted(value));
}

/// A value of the panel scripts, checked to be finite; `what` names it in errors.
velmor::any_regular_t ParseCellValue(const std::string& text, const std::string& what) {
    velmor::any_regular_t parsed;
    try {
        parsed = kvobraskflen::evaluate_serialization(velmor::string_t(text));
    } catch (const std::exception& e) {
        throw DriveError(what + ": " + Quoted(text) + " is not a value (" + e.what() + ")");
    }
    // Checking here covers the values that DriveCell writes and those that DriveBoundCell
    // compares. A text such as 1e39 fits a double but raises, as a float ends near 3.4e38.
    CheckFiniteValue(parsed, what);
    return parsed;
}

// Tells DriveBoundCell that a text means the state of a two-state control and not a value of its
// cell. The comparison is exact, so "On" is not a state word.
bool IsStateWord(const std::string& t) {
    for (const char* word : {"0", "1", "click", "on", "off", "true", "false", "open", "closed"}) {
        if (t == word)
            return true;
    }
    return false;
}

/// Writes `cell` through the control bound to it: the value is what that control takes, or a
/// value of the cell that one of its choices writes.
void DriveBoundCell(const ControlIndex& index, const std::vector<const ControlEntry*>& bound,
                    const std::string& cell, const std::string& value) {
    const std::string what = "the cell " + cell;
    // Radio buttons over one cell: the one whose label or value is given.
    bool radios = true;
    // The list must not be empty: the flag would stay true, and front() further down needs an
    // element. DriveCell checks this before the call.
    for (const ControlEntry* e : bound)
        radios = radios && e->kind == ControlKind::kRadio;
    if (radios) {
        for (const ControlEntry* e : bound) {
            // Labels are tried on all buttons before any value is read. If one button is labelled
            // 2 and another writes the value 2, the text 2 selects the labelled one.
            if (!e->label.empty() && LooseText(e->label) == LooseText(value)) {
                DriveControl(index, *e, "1");
                return;
            }
        }
        const velmor::any_regular_t wanted = ParseCellValue(value, what);
        std::vector<std::string> values;
        for (const ControlEntry* e : bound) {
            for (const kvobraskflen::WidgetChoice& choice : e->widget->GetChoices()) {
                // The comparison is between parsed values, not texts, so 0.50 finds the button
                // that writes 0.5.
                if (uit::flen::SameValue(choice.value, wanted)) {
                    DriveControl(index, *e, "1");
                    return;
                }
                // Values that did not match are kept for the error message, which lists what the
                // buttons can write.
                values.push_back(kvocore::utility::UTF16to8(uit::flen::ValueText(choice.value)));
            }
        }
        throw DriveError(what + " is set by radio buttons that write " + ListOf(values) + ", not " +
                         Quoted(value));
    }
    const ControlEntry* entry = bound.front();
    if (bound.size() > 1) {
        entry = nullptr;
        for (const ControlEntry* e : bound) {
            if (e->shown)
                entry = entry ? nullptr : e;
        }
        if (!entry) {
            std::vector<std::string> names;
            for (const ControlEntry* e : bound)
                names.push_back(e->target);
            throw DriveError(what + " is bound to " + std::to_string(bound.size()) +
                             " controls; name one of them: " + ListOf(names));
        }
    }
    switch (entry->kind) {
    case ControlKind::kPopup:
    case ControlKind::kTabGroup:
        // An item's text wins over a reading as a cell value. Only a text that ItemIndex cannot
        // place goes on to the search through the choices below.
        if (ItemIndex(entry->items, value) >= 0) {
            DriveControl(index, *entry, value);
            return;
        }
        break;
    case ControlKind::kCheckbox:
    case ControlKind::kToggle:
    case ControlKind::kDisclosure:
    case ControlKind::kRadio:
        // A state word goes to the control as it stands. For a check box that writes 5 when
        // ticked, "1" ticks it, while "5" is looked up among its choices below.
        if (IsStateWord(value)) {
            DriveControl(index, *entry, value);
            return;
        }
        break;
    // FindByCell leaves out buttons and controls of kind kOther, so this branch serves number
    // fields, which read the text themselves.
    default:
        DriveControl(index, *entry, value);
        return;
    }
    // Not what the control takes: a value of the cell that one of its choices writes. A text
    // that is no value at all gets the control's own answer.
    velmor::any_regular_t wanted;
    try {
        wanted = ParseCellValue(value, what);
    } catch (const DriveError&) {
        DriveControl(index, *entry, value);
        throw DriveError(what + ": " + Quoted(value) + " is not a value");
    }
    // The wanted value is translated back into the input that produces it, so the cell changes
    // through its control and not behind it.
    for (const kvobraskflen::WidgetChoice& choice : entry->widget->GetChoices()) {
        if (!uit::flen::SameValue(choice.value, wanted))
            continue;
        // DriveTabGroup looks tabs up by their text, so a tab's choice is passed on as its label
        // and not as its input.
        if (entry->kind == ControlKind::kTabGroup) {
            const auto* tab = dynamic_cast<const kc::UI_RadioButton*>(choice.control.get());
            DriveControl(index, *entry, tab ? kvocore::utility::UTF16to8(tab->GetText()) : "");
        } else {
            DriveControl(index, *entry, choice.input);
        }
        return;
    }
    throw DriveError(what + " is set by " + NameOf(*entry) + ", which takes " +
                     (entry->items.empty() ? std::string("0, 1 or \"click\"")
                                           : "one of " + ListOf(entry->items)) +
                     ", not " + Quoted(value));
}

void DriveCell(const ControlIndex& index, kvobraskflen::UI_FlenViewHolder& holder,
               const std::string& cell, const std::string& value) {
    // Bound controls go first even when the cell is settable, because a direct write would skip
    // their range, hidden and disabled checks.
    const std::vector<const ControlEntry*> bound = index.FindByCell(cell);
    if (!bound.empty()) {
        DriveBoundCell(index, bound, cell, value);
        return;
    }
    const velmor::name_t name(cell.c_str());
    if (!holder.IsSettable(name))
        throw DriveError("the cell " + cell + " is computed by the sheet and cannot be set");
    const velmor::any_regular_t parsed = ParseCellValue(value, "the cell " + cell);
    try {
        holder.SetCell(name, parsed);
    } catch (const std::exception& e) {
        throw DriveError("the cell " + cell + ": " + e.what());
    }
}

// Cell names must match exactly; the loose comparison used for labels does not apply to them.
bool IsCellName(const std::vector<CellInfo>& cells, const std::string& name) {
    for (const CellInfo& cell : cells) {
        if (cell.name == name)
            return true;
    }
    return false;
}

} // namespace

kvobraskflen::UI_FlenViewHolder*
ScriptViewHolder(oxcui::controls::AudioComponentEditorViewBase& view) {
    // The result is null both for a view of another type and for a script view that has no holder
    // yet, so callers test one pointer for both.
    auto* script = dynamic_cast<oxcui::controls::BraskFlenAudioComponentEditorView*>(&view);
    return script ? script->GetViewHolder() : nullptr;
}

void DriveControl(const ControlIndex& index, const ControlEntry& entry, const std::string& value) {
    // This branch must come first: the index stores a null control for a tab group, and the line
    // below dereferences it.
    if (entry.kind == ControlKind::kTabGroup) {
        DriveTabGroup(index, entry, value);
        return;
    }
    Input(index, entry, *entry.control, value);
}

void DriveTarget(oxcui::controls::AudioComponentEditorViewBase& view, const std::string& target,
                 const std::string& value) {
    kvobraskflen::UI_FlenViewHolder* holder = ScriptViewHolder(view);
    // The index is a snapshot of the tree, so it is built anew for each call; earlier input may
    // have shown or hidden controls.
    const ControlIndex index(view, holder);
    // Find raises when several controls share the name, so an ambiguous control name never falls
    // through to a cell of that name.
    if (const ControlEntry* entry = index.Find(target)) {
        DriveControl(index, *entry, value);
        return;
    }
    // Only names the scripts declare are made into cell names.
    if (holder && IsCellName(ListCells(view), target)) {
        DriveCell(index, *holder, target, value);
        return;
    }
    std::string message = "no control " + Quoted(target) + (holder ? " and no such cell" : "");
    const std::vector<std::string> close = index.Suggest(target);
    message += close.empty() ? "; 'oxcui-host tree' lists the controls"
                             : "; did you mean " + ListOf(close) + "?";
    throw DriveError(message);
}

void CheckFiniteValue(const velmor::any_regular_t& value, const std::string& what) {
    if (value.is_type<double>()) {
        const double v = value.cast<double>();
        // The bound is a float's, not a double's: 1e39 is finite here but would not survive the
        // conversion to float.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
            char buffer[64];
            // The sign of a NaN is dropped, so the message reads the same for either sign.
            std::snprintf(buffer, sizeof buffer, "%g", std::isnan(v) ? std::fabs(v) : v);
            throw DriveError(what + ": " + buffer +
                             " is not a finite number within a float's range");
        }
    } else if (value.is_type<velmor::array_t>()) {
        // Containers are searched to any depth, and one bad number inside refuses the whole value.
        // Types other than numbers, arrays and dictionaries pass unchecked.
        for (const velmor::any_regular_t& element : value.cast<velmor::array_t>())
            CheckFiniteValue(element, what);
    } else if (value.is_type<velmor::dictionary_t>()) {
        for (const auto& element : value.cast<velmor::dictionary_t>())
            CheckFiniteValue(element.second, what);
    }
}

void SetParameterFromText(oxc::StandInFilter& filter, const std::string& indexText,
                          const std::string& valueText) {
    const int count = filter.GetParameterCount();
    int index = -1;
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The whole text must be digits of an index in range: "3x", an empty text and a number too
    // large for an int are all refused here.
    if (ec != std::errc() || end != indexText.data() + indexText.size() || index < 0 ||
        index >= count)
        throw DriveError("no parameter " + Quoted(indexText) + " (the component has " +
                         std::to_string(count) + ", 0 to " + std::to_string(count - 1) + ")");
    double value = 0.0;
    const char* first = valueText.data();
    const char* last = first + valueText.size();
    // std::from_chars takes no leading plus sign, so "+3" is read from the 3 on.
    if (first != last && *first == '+')
        ++first;
    auto [stop, error] = std::from_chars(first, last, value);
    // An out-of-range result is let through here, so that 1e999 gets the range message below and
    // not "is not a number".
    if (first == last || stop != last ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        throw DriveError("parameter " + indexText + ": " + Quoted(valueText) + " is not a number");
    // The texts "inf" and "nan" parse as numbers and are stopped here. The test must precede the
    // cast at the end, because converting a double beyond a float's range is undefined.
    if (error == std::errc::result_out_of_range || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        throw DriveError("parameter " + indexText + ": " + valueText +
                         " is not a finite number within a float's range");
    filter.SetValue(index, static_cast<float>(value));
}

std::vector<CellInfo> ListCells(oxcui::controls::AudioComponentEditorViewBase& view) {
    auto* script = dynamic_cast<oxcui::controls::BraskFlenAudioComponentEditorView*>(&view);
    std::vector<CellInfo> cells;
    if (!script)
        return cells;
    kvobraskflen::UI_FlenViewHolder* holder = script->GetViewHolder();
    const auto read = [&](const std::string& name, CellInfo& info) {
        // Without a holder the cells are still listed from the script, unsettable and with empty
        // values.
        if (!holder)
            return;
        const velmor::name_t cell(name.c_str());
        info.settable = holder->IsSettable(cell);
        try {
            info.value = holder->ReadCell(cell);
        } catch (const std::exception&) {
            // A cell that cannot be computed keeps an empty value, so it does not end the listing
            // of the others.
            info.value = velmor::any_regular_t();
        }
    };
    std::string sheetText, layoutText;
    // When the scripts do not load, the view sheet's cells are missing, but the layout's cells
    // below are still listed.
    if (oxcui::controls::BraskFlenAudioComponentEditorView::LoadBraskFlenScripts(
            script->GetScriptModuleInstance(), script->GetResourceBaseName(), sheetText,
            layoutText)) {
        for (const kvobraskflen::SheetCellDeclaration& d :
             kvobraskflen::ListSheetCells(sheetText)) {
            CellInfo info{d.name, d.kind, "view", false, {}};
            read(d.name, info);
            cells.push_back(std::move(info));
        }
    }
    if (holder) {
        for (velmor::name_t cell : holder->GetLayoutCells()) {
            CellInfo info{cell.c_str(), "interface", "layout", false, {}};
            read(info.name, info);
            cells.push_back(std::move(info));
        }
    }
    return cells;
}

} // namespace oxcuihost
