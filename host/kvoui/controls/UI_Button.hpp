#pragma once

#include <string>

#include "kvoui/controls/UI_ControlView.hpp"

namespace kvoui::controls {

/// A push button: a click (mouse down and up inside, or `UI_UserClick`) notifies the change
/// handlers. The value of a button is its down state: `SetValue(1)` shows it pressed.
class UI_Button : public UI_InteractiveControlView {
public:
    void SetValue(double value) override;

    /// Acts as the user clicking the control; false when it is disabled or hidden.
    bool UI_UserClick();
    /// "click" clicks. A toggle also takes the state to reach: "1" (on) or "0" (off), by a
    /// click when it is not already so (no click, no message otherwise).
    bool UI_UserInput(const std::string& text, std::string& error) override;

    /// Makes the button a toggle: it holds a state, on while its value is non-zero, that each
    /// click turns over (the click's handlers do, or the button itself when it latches).
    void SetToggle(bool on) { toggle_ = on; }
    /// True for a button that holds an on or off state.
    virtual bool IsToggle() const { return toggle_; }
    bool UI_DoMouseEvent(const ui::UI_MouseEvent& event) override;
    const char* GetControlClassName() const override { return "UI_Button"; }
    void UI_Draw(pintel::Pintel* context) const override;

    /// The archive's button properties.
    struct Appearance {
        bool changeFocusOnClick = false;
        bool defaultAppearance = false;
        bool notificationOnMouseDown = false;
        bool springLoaded = false;
        float contentOffsetX = 0, contentOffsetY = 0, cornerRadius = 0;
        float downOffsetX = 0, downOffsetY = 0, strokeSize1 = 0, strokeSize2 = 0;
    };
    Appearance& GetAppearance() { return appearance_; }
    const Appearance& GetAppearance() const { return appearance_; }

protected:
    /// What a click does to the value before the handlers hear of it; a plain button keeps it.
    virtual void ApplyClick() {}
    /// The label drawn on the button.
    virtual UTF16String GetDrawnText() const { return {}; }

private:
    Appearance appearance_;
    bool pressed_ = false;
    bool toggle_ = false;
};

/// A check box: a click toggles it between 0 (clear) and 1 (ticked).
class UI_Checkbox : public UI_Button {
public:
    bool IsChecked() const { return GetValue() != 0.0; }
    void SetChecked(bool checked) { SetValue(checked ? 1.0 : 0.0); }
    void SetText(const UTF16String& text) {
        text_ = text;
        UI_Invalidate();
    }
    const UTF16String& GetText() const { return text_; }
    void SetCheckSize(float size) { checkSize_ = size; }
    float GetCheckSize() const { return checkSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    float GetFontSize() const { return fontSize_; }

    /// "1", "on", "true" tick it and "0", "off", "false" clear it, each by a click when it is
    /// not already so (no click, no message otherwise); "click" toggles.
    bool UI_UserInput(const std::string& text, std::string& error) override;
    const char* GetControlClassName() const override { return "UI_Checkbox"; }
    void UI_Draw(pintel::Pintel* context) const override;

protected:
    void ApplyClick() override { SetChecked(!IsChecked()); }

private:
    UTF16String text_;
    float checkSize_ = 14.0f;
    float fontSize_ = 11.0f;
};

/// A radio button: a click selects it (value 1) and notifies, even when it was selected;
/// clearing the other buttons of its group is the view's business.
class UI_RadioButton : public UI_Button {
public:
    void SetText(const UTF16String& text) {
        text_ = text;
        UI_Invalidate();
    }
    const UTF16String& GetText() const { return text_; }
    void SetFontSize(float size) { fontSize_ = size; }
    float GetFontSize() const { return fontSize_; }
    /// Draws the radio button as a push button showing its text, pressed while selected, in
    /// place of a circle and a label; buttons of one group set side by side form one strip.
    void SetButtonStyle(bool on) {
        buttonStyle_ = on;
        UI_Invalidate();
    }
    bool GetButtonStyle() const { return buttonStyle_; }

    /// "1" or "click" selects; a radio button cannot be cleared by the user.
    bool UI_UserInput(const std::string& text, std::string& error) override;
    const char* GetControlClassName() const override { return "UI_RadioButton"; }
    void UI_Draw(pintel::Pintel* context) const override;

protected:
    void ApplyClick() override { SetValue(1.0); }

private:
    UTF16String text_;
    float fontSize_ = 11.0f;
    bool buttonStyle_ = false;
};

/// A button with a text label.
class UI_TextButton : public UI_Button {
public:
    void SetText(const UTF16String& text) {
        text_ = text;
        UI_Invalidate();
    }
    const UTF16String& GetText() const { return text_; }
    void SetTextAlignment(int alignment) { alignment_ = alignment; }
    int GetTextAlignment() const { return alignment_; }
    void SetTextIndent(float indent) { indent_ = indent; }
    float GetTextIndent() const { return indent_; }
    const char* GetControlClassName() const override { return "UI_TextButton"; }
    /// A text button that is not spring-loaded latches, so it is a toggle.
    bool IsToggle() const override {
        return UI_Button::IsToggle() || !GetAppearance().springLoaded;
    }

protected:
    /// A button that is not spring-loaded latches: each click turns it on or off.
    void ApplyClick() override {
        if (!GetAppearance().springLoaded) {
            SetValue(GetValue() == 1.0 ? 0.0 : 1.0);
        }
    }
    UTF16String GetDrawnText() const override { return text_; }

private:
    UTF16String text_;
    int alignment_ = 1;
    float indent_ = 0.0f;
};

/// A button showing a picture, which it asks for by image name through its image supply
/// function (a picture-supply message) each time it draws.
class UI_PictureButton : public UI_Button {
public:
    void SetImageName(const std::string& name) {
        imageName_ = name;
        UI_Invalidate();
    }
    const std::string& GetImageName() const { return imageName_; }
    void SetImageSupplyFunction(ui::ConstMessageHandler handler) { supply_ = std::move(handler); }
    const ui::ConstMessageHandler& GetImageSupplyFunction() const { return supply_; }
    void SetDisplayBorderAlways(bool on) { borderAlways_ = on; }
    void SetDisplayBorderNever(bool on) { borderNever_ = on; }
    bool GetDisplayBorderAlways() const { return borderAlways_; }
    bool GetDisplayBorderNever() const { return borderNever_; }

    /// Asks the supply function for the picture; null without one or when it gives none.
    boost::intrusive_ptr<pintel::ImageInterface> RequestImage() const;
    const char* GetControlClassName() const override { return "UI_PictureButton"; }
    void UI_Draw(pintel::Pintel* context) const override;

private:
    std::string imageName_;
    ui::ConstMessageHandler supply_;
    bool borderAlways_ = false;
    bool borderNever_ = false;
};

/// A button with a picture and a text beside it.
class UI_PictureTextButton : public UI_Button {
public:
    void SetText(const UTF16String& text) {
        text_ = text;
        UI_Invalidate();
    }
    const UTF16String& GetText() const { return text_; }
    void SetImageName(const std::string& name) { imageName_ = name; }
    const std::string& GetImageName() const { return imageName_; }

    struct Layout {
        float pictureScaleX = 1, pictureScaleY = 1, pictureVerticalOffset = 0, spacing = 0;
        float textIndent = 0;
        int relationship = 0;
    };
    Layout& GetLayout() { return layout_; }
    const char* GetControlClassName() const override { return "UI_PictureTextButton"; }

protected:
    UTF16String GetDrawnText() const override { return text_; }

private:
    UTF16String text_;
    std::string imageName_;
    Layout layout_;
};

/// A disclosure triangle: a click opens or closes it (value and down state 1 when open) and
/// reports the click as an interactive change (kind 0 on press, 1 when it toggles, 2 on
/// release) as well as a change.
class UI_DisclosureTriangleButton : public UI_PictureTextButton {
public:
    /// "1"/"open" opens, "0"/"closed" closes (by a click when not already so), "click" toggles.
    bool UI_UserInput(const std::string& text, std::string& error) override;
    bool UI_DoMouseEvent(const ui::UI_MouseEvent& event) override;
    const char* GetControlClassName() const override { return "UI_DisclosureTriangleButton"; }
    void UI_Draw(pintel::Pintel* context) const override;

    /// Acts as the user clicking the triangle.
    bool UI_UserToggle();
};

} // namespace kvoui::controls
