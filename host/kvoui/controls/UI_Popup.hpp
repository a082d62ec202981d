#pragma once

#include <string>
#include <vector>

#include "kvoui/controls/UI_Button.hpp"

namespace kvoui::controls {

/// A popup menu: a list of item texts and the index of the chosen item as its value. A user's
/// choice (`UI_UserChoose`) sets the value and notifies the change handlers when the choice
/// differs from the current item, or always when "alwaysNotify" is set.
class UI_Popup : public UI_Button {
public:
    void DeleteAllItems();
    void AddItem(const UTF16String& text);
    void SetItems(std::vector<UTF16String> items);
    std::size_t GetItemCount() const { return items_.size(); }
    const std::vector<UTF16String>& GetItems() const { return items_; }
    /// The text of item `index`, empty when out of range.
    UTF16String GetItemText(long long index) const;

    /// Selects the item at `index` (the value); an index outside the items shows no item.
    void SetValue(double index) override;
    /// Selects the item whose text is `text`; when no item has it, the popup shows the text
    /// itself and its value becomes -1. The flag is accepted for the callers that pass it.
    void SetValueString(const UTF16String& text, bool exact);
    /// The text the popup shows.
    UTF16String GetShownText() const;

    /// Acts as the user choosing item `index`; false when disabled, hidden or out of range.
    bool UI_UserChoose(long long index);
    /// An item's text as shown (UTF-8; letter case may differ when that picks one item), or
    /// "#N" for the item at index N. A bare number is an item text, never an index.
    bool UI_UserInput(const std::string& text, std::string& error) override;
    ShownValue GetShownValue() const override { return ShownValue::Number(GetValue()); }
    const char* GetControlClassName() const override { return "UI_Popup"; }
    void UI_Draw(pintel::Pintel* context) const override;
    bool UI_DoMouseEvent(const ui::UI_MouseEvent& event) override;

    void SetAlwaysNotify(bool on) { alwaysNotify_ = on; }
    bool GetAlwaysNotify() const { return alwaysNotify_; }
    void SetDrawDivider(bool on) { drawDivider_ = on; }
    void SetFontSize(float size) { fontSize_ = size; }
    float GetFontSize() const { return fontSize_; }
    void SetPopupType(int type) { popupType_ = type; }
    int GetPopupType() const { return popupType_; }
    void SetIconColumnWidth(float width) { iconColumnWidth_ = width; }
    void SetMaxPopupWidth(float width) { maxPopupWidth_ = width; }
    /// Whether the open menu marks the selected item with a check; kept as given.
    void SetItemCheckStyle(bool on) { itemCheckStyle_ = on; }
    bool GetItemCheckStyle() const { return itemCheckStyle_; }

private:
    std::vector<UTF16String> items_;
    UTF16String valueString_;
    bool alwaysNotify_ = false;
    bool drawDivider_ = false;
    float fontSize_ = 11.0f;
    int popupType_ = 0;
    float iconColumnWidth_ = 0.0f;
    float maxPopupWidth_ = 0.0f;
    bool itemCheckStyle_ = false;
};

} // namespace kvoui::controls
