#include "kvoui/controls/UI_HotTextNumber.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "kvoui/controls/ControlDrawing.hpp"

namespace kvoui::controls {

void RunUserDrag(UI_InteractiveControlView& control, double target, int steps) {
    steps = std::max(steps, 1);
    double start = control.GetValue();
    control.NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeStarted);
    for (int i = 1; i < steps; ++i) {
        control.SetValue(start + (target - start) * i / steps);
        control.NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeContinues);
    }
    control.SetValue(target);
    control.NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeEnded);
}

bool CheckValueRange(const UI_ControlView& control, double value, std::string& error) {
    if (!std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "value %g is not a number a parameter can hold",
                      value);
        error = buffer;
        return false;
    }
    const double lo = control.GetMinValue();
    const double hi = control.GetMaxValue();
    if (lo < hi && (value < lo || value > hi)) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, "value %g is outside the range %g to %g", value, lo,
                      hi);
        error = buffer;
        return false;
    }
    return true;
}

bool RunUserType(UI_InteractiveControlView& control, double value) {
    std::string error;
    if (!control.CheckUserInputAllowed(error) || !CheckValueRange(control, value, error)) {
        return false;
    }
    control.NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeStarted);
    control.SetValue(value);
    control.NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeEnded);
    return true;
}

bool RunCheckedUserDrag(UI_InteractiveControlView& control, double value, int steps) {
    std::string error;
    if (!control.CheckUserInputAllowed(error) || !CheckValueRange(control, value, error)) {
        return false;
    }
    RunUserDrag(control, value, steps);
    return true;
}

UTF16String UI_HotTextNumber::GetValueText() const {
    UTF16String text = drawing::FormatNumber(GetValue(), decimalPlaces_);
    if ((formatFlags_ & kFormatAlwaysSign) && GetValue() > 0) {
        text.insert(text.begin(), u'+');
    }
    if (!unit_.empty()) {
        text += u' ';
        text += unit_;
    }
    return text;
}

bool UI_HotTextNumber::CheckRange(double value, std::string& error) const {
    return CheckValueRange(*this, value, error);
}

bool UI_HotTextNumber::UI_UserType(double value) { return RunUserType(*this, value); }

bool UI_HotTextNumber::UI_UserDrag(double value, int steps) {
    return RunCheckedUserDrag(*this, value, steps);
}

bool UI_HotTextNumber::UI_UserInput(const std::string& text, std::string& error) {
    double value = 0.0;
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    if (!ParseUserNumber(text, value)) {
        error = "\"" + text + "\" is not a number a parameter can hold";
        return false;
    }
    if (!CheckRange(value, error)) {
        return false;
    }
    return UI_UserType(value);
}

bool UI_HotTextNumber::UI_DoMouseEvent(const ui::UI_MouseEvent& event) {
    // Dragging upwards raises the value by one increment per pixel (shift: the shift increment).
    if (!UI_IsEnabled()) {
        return false;
    }
    using Type = ui::UI_MouseEvent::Type;
    double step = (event.modifiers & ui::UI_MouseEvent::kShift) ? shiftIncrement_ : increment_;
    double lo = GetMinValue();
    double hi = GetMaxValue();
    auto clamp = [&](double v) { return lo < hi ? std::clamp(v, lo, hi) : v; };
    switch (event.type) {
    case Type::kDown:
        dragging_ = true;
        dragStartY_ = event.position.y;
        dragStartValue_ = GetValue();
        NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeStarted);
        return true;
    case Type::kDrag:
        if (dragging_) {
            SetValue(clamp(dragStartValue_ + (dragStartY_ - event.position.y) * step));
            NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeContinues);
        }
        return dragging_;
    case Type::kUp:
        if (dragging_) {
            dragging_ = false;
            NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeEnded);
        }
        return true;
    default:
        return false;
    }
}

void UI_HotTextNumber::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    // The text label is the number's unit ("Hz", "%"), shown after it.
    UTF16String text = GetValueText();
    if (!GetTextLabel().empty()) {
        text += u" " + GetTextLabel();
    }
    drawing::Text(context, text, r, GetAlignment(), GetFontSize(), drawing::AccentColor(enabled));
    float y = r.height - 2.0f;
    drawing::Line(context, 1, y, r.width - 1, y, drawing::AccentColor(enabled));
}

} // namespace kvoui::controls
