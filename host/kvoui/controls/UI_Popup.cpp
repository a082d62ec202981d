#include "kvoui/controls/UI_Popup.hpp"

#include <charconv>
#include <cmath>

#include "kvoui/controls/ControlDrawing.hpp"

namespace kvoui::controls {

namespace {

// The item a value selects, or -1 when it selects none (NaN, negative, past the items); never
// converts a value that does not fit the integer type.
long long ItemOf(double value, std::size_t count) {
    if (!(value >= 0.0) || value >= static_cast<double>(count)) {
        return -1;
    }
    return static_cast<long long>(value);
}

// True when two texts are the same but for the letter case of ASCII letters.
bool SameTextIgnoringCase(const UTF16String& a, const UTF16String& b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

void UI_Popup::DeleteAllItems() {
    items_.clear();
    UI_Invalidate();
}

void UI_Popup::AddItem(const UTF16String& text) {
    items_.push_back(text);
    UI_Invalidate();
}

void UI_Popup::SetItems(std::vector<UTF16String> items) {
    items_ = std::move(items);
    UI_Invalidate();
}

UTF16String UI_Popup::GetItemText(long long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
        return {};
    }
    return items_[static_cast<std::size_t>(index)];
}

void UI_Popup::SetValue(double index) {
    valueString_.clear();
    UI_ControlView::SetValue(index); // a popup is not pressed by its value
}

void UI_Popup::SetValueString(const UTF16String& text, bool /*exact*/) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == text) {
            SetValue(static_cast<double>(i));
            return;
        }
    }
    UI_ControlView::SetValue(-1.0);
    valueString_ = text;
}

UTF16String UI_Popup::GetShownText() const {
    if (!valueString_.empty()) {
        return valueString_;
    }
    return GetItemText(ItemOf(GetValue(), items_.size()));
}

bool UI_Popup::UI_UserChoose(long long index) {
    std::string error;
    if (!CheckUserInputAllowed(error) || index < 0 ||
        static_cast<std::size_t>(index) >= items_.size()) {
        return false;
    }
    bool changed = GetValue() != static_cast<double>(index) || !valueString_.empty();
    SetValue(static_cast<double>(index));
    if (changed || alwaysNotify_) {
        NotifyChanged();
    }
    return true;
}

bool UI_Popup::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    // An item's text comes first, so that an item whose text is a number ("32768") is chosen
    // by that text and never mistaken for an index; "#N" names the item at index N.
    const UTF16String wanted = kvocore::utility::UTF8to16(text);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == wanted) {
            return UI_UserChoose(static_cast<long long>(i));
        }
    }
    long long found = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (SameTextIgnoringCase(items_[i], wanted)) {
            if (found >= 0) {
                found = -2; // two items differ only in letter case: take neither
                break;
            }
            found = static_cast<long long>(i);
        }
    }
    if (found >= 0) {
        return UI_UserChoose(found);
    }
    if (text.size() > 1 && text[0] == '#') {
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
        if (ec != std::errc() || end != text.data() + text.size() || index >= items_.size()) {
            error = "no item " + text + " (the popup has " + std::to_string(items_.size()) +
                    " items, #0 to #" + std::to_string(items_.empty() ? 0 : items_.size() - 1) +
                    ")";
            return false;
        }
        return UI_UserChoose(static_cast<long long>(index));
    }
    if (items_.empty()) {
        error = "no item \"" + text + "\": the popup has no items";
        return false;
    }
    error = "no item \"" + text + "\"; the items are";
    for (std::size_t i = 0; i < items_.size(); ++i) {
        error += (i == 0 ? " \"" : ", \"") + kvocore::utility::UTF16to8(items_[i]) + "\"";
    }
    return false;
}

bool UI_Popup::UI_DoMouseEvent(const ui::UI_MouseEvent& event) {
    // Without a menu window, a click steps to the next item, wrapping round.
    if (!UI_IsEnabled() || items_.empty()) {
        return false;
    }
    if (event.type == ui::UI_MouseEvent::Type::kUp) {
        long long next = ItemOf(GetValue(), items_.size()) + 1;
        UI_UserChoose(next % static_cast<long long>(items_.size()));
    }
    return true;
}

void UI_Popup::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    drawing::Fill(context, r, drawing::FieldColor());
    drawing::Frame(context, r, drawing::FrameColor(enabled));
    drawing::Text(context, GetShownText(), RectF(4, 0, r.width - 18, r.height), 0, fontSize_,
                  drawing::TextColor(enabled));
    float x = r.width - 12;
    float y = r.height / 2;
    drawing::Line(context, x, y - 2, x + 4, y + 2, drawing::TextColor(enabled));
    drawing::Line(context, x + 4, y + 2, x + 8, y - 2, drawing::TextColor(enabled));
}

} // namespace kvoui::controls
