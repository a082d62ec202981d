#pragma once

#include <string>
#include <vector>

#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/ui/MessageT.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace kvoui::controls {

/// What a control shows, for the host program's tree and drive commands: a number for value
/// controls, a text for text controls, nothing for pure containers.
struct ShownValue {
    enum class Kind { kNone, kNumber, kText };
    Kind kind = Kind::kNone;
    double number = 0.0;
    std::string text; // UTF-8

    static ShownValue Number(double value) { return {Kind::kNumber, value, {}}; }
    static ShownValue Text(std::string value) { return {Kind::kText, 0.0, std::move(value)}; }
    friend bool operator==(const ShownValue& a, const ShownValue& b) {
        return a.kind == b.kind &&
               (a.number == b.number || (a.number != a.number && b.number != b.number)) &&
               a.text == b.text;
    }
};

/// The base of the host's controls: a sub-view with a value, a range, enabled and visible state
/// and change notification. Setting the value from code (`SetValue`) notifies nobody; input
/// that comes from the user (mouse events, or the `UI_User...` calls by which a test or the host
/// program acts as the user) changes the value and then notifies the handlers, in the order they
/// were registered.
class UI_ControlView : public ui::UI_SubView {
public:
    UI_ControlView() = default;
    ~UI_ControlView() override = default;

    /// The value. Setting it redraws the control and notifies nobody.
    virtual void SetValue(double value);
    virtual double GetValue() const { return value_; }
    /// The range; controls that check user input against it do so only when min <= max.
    virtual void SetMinValue(double min) {
        min_ = min;
        UI_Invalidate();
    }
    virtual void SetMaxValue(double max) {
        max_ = max;
        UI_Invalidate();
    }
    double GetMinValue() const { return min_; }
    double GetMaxValue() const { return max_; }

    /// Disables (true) or enables (false) the control; a disabled control takes no user input.
    void SetDisabled(bool disabled) { UI_Enable(!disabled); }
    bool IsDisabled() const { return UI_IsDisabled(); }

    /// The pressed look of the control ("downState" of the archives).
    void SetDownState(bool down) {
        down_ = down;
        UI_Invalidate();
    }
    bool GetDownState() const { return down_; }
    void SetSuppressFocusDrawing(bool on) { suppressFocusDrawing_ = on; }
    bool GetSuppressFocusDrawing() const { return suppressFocusDrawing_; }

    /// Registers a change handler; the control keeps it for its life.
    void NotifyWhenChanged(ui::MessageHandler handler);
    /// Sends a change message to every change handler.
    void NotifyChanged();
    std::size_t GetChangeHandlerCount() const { return changeHandlers_.size(); }

    /// Acts as the user giving the control `text` (a number, an item, "click"...), through the
    /// same path as real input. False, with `error` set and nothing notified, when the control
    /// takes no input, is disabled or hidden, or the text does not fit it.
    virtual bool UI_UserInput(const std::string& text, std::string& error);
    /// What the control shows now.
    virtual ShownValue GetShownValue() const { return ShownValue::Number(value_); }
    /// The short class name shown by the host program ("UI_Checkbox").
    virtual const char* GetControlClassName() const { return "UI_ControlView"; }

    void UI_Draw(pintel::Pintel* context) const override;

    /// True when the control may take user input now; sets `error` otherwise.
    bool CheckUserInputAllowed(std::string& error) const;

private:
    double value_ = 0.0;
    double min_ = 0.0;
    double max_ = 1.0;
    bool down_ = false;
    bool suppressFocusDrawing_ = false;
    std::vector<ui::MessageHandler> changeHandlers_;
};

/// A control that also reports the course of an edit (a drag, typing) through interactive
/// change messages carrying a change kind.
class UI_InteractiveControlView : public UI_ControlView {
public:
    /// Registers an interactive-change handler; the control keeps it for its life.
    void NotifyWhenChangedInteractively(ui::MessageHandler handler);
    /// Sends an interactive change of `kind` to every interactive-change handler.
    void NotifyChangedInteractively(int kind);
    std::size_t GetInteractiveHandlerCount() const { return interactiveHandlers_.size(); }
    const char* GetControlClassName() const override { return "UI_InteractiveControlView"; }

private:
    std::vector<ui::MessageHandler> interactiveHandlers_;
};

/// Parses a number for user input: the whole text must be a finite decimal number within the
/// range of a float (the type of a filter's parameters).
bool ParseUserNumber(const std::string& text, double& value);

/// Resolves a text of a node archive: a localisation key in parentheses ("($$$/A/B=Text)") is
/// passed to the host's localiser; any other text is kept as it stands.
UTF16String ResolveArchiveText(const UTF16String& text);

} // namespace kvoui::controls
