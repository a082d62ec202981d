/*
 * Turns mouse events and text commands into value changes for the button-like controls, and draws
 * those controls. Mouse and text input meet in one click or toggle method, which checks that input
 * is allowed, changes the state and then notifies. A text command naming a state is compared with
 * the current value first where the control can be switched both ways, so asking for the state
 * already held changes nothing. Drawing only reads state and goes mostly through the shared
 * drawing helpers.
 */
#include "kvoui/controls/UI_Button.hpp"

#include "kvoui/controls/ControlDrawing.hpp"

namespace kvoui::controls {

namespace {

// Matches these exact lower-case words only. A text may be neither on nor off, so callers test
// both before taking `IsOn` as the wanted state.
bool IsOn(const std::string& t) {
    return t == "1" || t == "on" || t == "true" || t == "open";
}
bool IsOff(const std::string& t) {
    return t == "0" || t == "off" || t == "false" || t == "closed";
}

} // namespace

// Keeps the down state in step with the value, any non-zero value being down; `UI_Draw` picks its
// fill from the down state.
void UI_Button::SetValue(double value) {
    UI_ControlView::SetValue(value);
    SetDownState(value != 0.0);
}

bool UI_Button::UI_UserClick() {
    std::string error;
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    // The click is applied before the notification, so that listeners are told once the change is
    // made.
    ApplyClick();
    NotifyChanged();
    return true;
}

bool UI_Button::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    // Tested before the toggle check, because push buttons take this word too.
    if (text == "click") {
        return UI_UserClick();
    }
    if (!IsToggle()) {
        error = "a push button takes \"click\"";
        return false;
    }
    if (!IsOn(text) && !IsOff(text)) {
        error = "a toggle button takes 0, 1 or \"click\"";
        return false;
    }
    // A state is reached by clicking, and only when it differs: "on" at value 0 clicks, "on" at
    // value 1 succeeds without a notification.
    if (IsOn(text) != (GetValue() != 0.0)) {
        return UI_UserClick();
    }
    return true;
}

bool UI_Button::UI_DoMouseEvent(const ui::UI_MouseEvent& event) {
    if (!UI_IsEnabled()) {
        return false;
    }
    switch (event.type) {
    case ui::UI_MouseEvent::Type::kDown:
        pressed_ = true;
        if (appearance_.notificationOnMouseDown) {
            // The press is used up here, so the release that follows does not click a second time.
            pressed_ = false;
            UI_UserClick();
        }
        return true;
    case ui::UI_MouseEvent::Type::kUp:
        // A click needs a press that began on this button and a release inside it; dragging out
        // before letting go cancels it.
        if (pressed_ && UI_GetLocalRectF(false).Contains(event.position)) {
            // Cleared before the click, so that mouse events arriving while listeners run find no
            // press pending.
            pressed_ = false;
            UI_UserClick();
        }
        pressed_ = false;
        return true;
    default:
        // Other events, such as moves, are claimed only while a press is under way.
        return pressed_;
    }
}

void UI_Button::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    drawing::Fill(context, r,
                  GetDownState() ? drawing::AccentColor(enabled) : drawing::FieldColor());
    drawing::Frame(context, r, drawing::FrameColor(enabled));
    drawing::Text(context, GetDrawnText(), r, 1, 11.0f, drawing::TextColor(enabled));
}

bool UI_Checkbox::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    if (text == "click") {
        return UI_UserClick();
    }
    if (!IsOn(text) && !IsOff(text)) {
        error = "a check box takes 0, 1 or \"click\"";
        return false;
    }
    if (IsOn(text) != IsChecked()) {
        UI_UserClick();
    }
    return true;
}

void UI_Checkbox::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    // A size that is not positive falls back to 14, and the row height caps the result: 20 in a
    // row of 16 gives 16.
    float size = std::min(checkSize_ > 0 ? checkSize_ : 14.0f, r.height);
    RectF box(0.0f, (r.height - size) / 2.0f, size, size);
    drawing::Fill(context, box, drawing::FieldColor());
    drawing::Frame(context, box, drawing::FrameColor(enabled));
    if (IsChecked()) {
        // The tick is two strokes that share their lowest point. For a 14 box in a row of 20,
        // whose top is at 3, it runs (3, 10), (5.6, 14), (11, 6).
        drawing::Line(context, box.left + 3, box.top + size / 2, box.left + size / 2.5f,
                      box.Bottom() - 3, drawing::AccentColor(enabled), 2.0f);
        drawing::Line(context, box.left + size / 2.5f, box.Bottom() - 3, box.Right() - 3,
                      box.top + 3, drawing::AccentColor(enabled), 2.0f);
    }
    drawing::Text(context, text_, RectF(size + 4, 0, r.width - size - 4, r.height), 0, fontSize_,
                  drawing::TextColor(enabled));
}

bool UI_RadioButton::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    // Unlike the check box, an "on" text clicks even when the button is already selected.
    if (text == "click" || IsOn(text)) {
        return UI_UserClick();
    }
    // Both cases are refused; only the message tells a request to clear from an unknown text.
    error = IsOff(text) ? "a radio button cannot be cleared; select another one"
                        : "a radio button takes 1 or \"click\"";
    return false;
}

void UI_RadioButton::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    if (buttonStyle_) {
        const bool selected = GetValue() != 0.0;
        drawing::Fill(context, r, selected ? drawing::AccentColor(enabled) : drawing::FieldColor());
        // Inset by half a pixel, so that a stroke one wide, centred on its path, stays within the
        // control's bounds.
        drawing::Frame(context, RectF(0.5f, 0.5f, r.width - 1, r.height - 1),
                       drawing::FrameColor(enabled));
        drawing::Text(context, text_, r, 1, fontSize_,
                      selected ? pintel::ColorRGBA(1.0f, 1.0f) : drawing::TextColor(enabled));
        return;
    }
    float size = std::min(14.0f, r.height);
    RectF circle(0.0f, (r.height - size) / 2.0f, size, size);
    // Ellipses have no shared helper, so the context, supplier and surface are checked here.
    if (context && context->GetSupplier() && context->GetSurfacePtr()) {
        auto pen = context->GetSupplier()->CreatePen(drawing::FrameColor(enabled), 1.0f);
        auto field = context->GetSupplier()->CreateBrush(drawing::FieldColor());
        if (field) {
            context->GetSurfacePtr()->FillEllipse(circle, *field);
        }
        if (pen) {
            context->GetSurfacePtr()->StrokeEllipse(circle, *pen);
        }
        // The dot is inset by 4 on each side: a circle of 14 holds a dot of 6.
        if (GetValue() != 0.0) {
            auto dot = context->GetSupplier()->CreateBrush(drawing::AccentColor(enabled));
            if (dot) {
                context->GetSurfacePtr()->FillEllipse(
                    RectF(circle.left + 4, circle.top + 4, size - 8, size - 8), *dot);
            }
        }
    }
    // The label follows the circle after a gap of 3, as the panels lay radio buttons out.
    drawing::Text(context, text_, RectF(size + 3, 0, r.width - size - 3, r.height), 0, fontSize_,
                  drawing::TextColor(enabled));
}

// Sends a message naming the picture through the supply callback and reads the image back from
// that message. The pointer and the callback behind it are tested separately, as either may be
// unset. Null makes `UI_Draw` write the picture's name instead.
boost::intrusive_ptr<pintel::ImageInterface> UI_PictureButton::RequestImage() const {
    if (!supply_ || !*supply_ || imageName_.empty()) {
        return {};
    }
    // The picture follows the theme in force for this button.
    UI_PictureSupplyMessage message(this, imageName_, ui::IsDarkTheme(UI_GetTheme()));
    (*supply_)(&message);
    return message.GetImage();
}

void UI_PictureButton::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    if (GetDownState()) {
        drawing::Fill(context, r, drawing::AccentColor(enabled));
    }
    // Requested anew at each drawing, so a change of theme or name shows at the next one.
    auto image = RequestImage();
    if (image && context && context->GetSurfacePtr()) {
        context->GetSurfacePtr()->DrawImage(*image, r, enabled ? 1.0f : 0.5f);
    } else {
        drawing::Text(context, kvocore::utility::UTF8to16(imageName_), r, 1, 9.0f,
                      drawing::TextColor(enabled));
    }
    if (!borderNever_) {
        drawing::Frame(context, r, drawing::FrameColor(enabled));
    }
}

// Reports the toggle as a complete interactive change. The value is set between the start and
// continue messages, and the ordinary notification goes out before the end message, so listeners
// on either channel hear of the new value before the change closes.
bool UI_DisclosureTriangleButton::UI_UserToggle() {
    std::string error;
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeStarted);
    SetValue(GetValue() != 0.0 ? 0.0 : 1.0);
    NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeContinues);
    NotifyChanged();
    NotifyChangedInteractively(UI_InteractiveControlChangedMessage::kChangeEnded);
    return true;
}

bool UI_DisclosureTriangleButton::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    if (text == "click") {
        return UI_UserToggle();
    }
    if (!IsOn(text) && !IsOff(text)) {
        error = "a disclosure triangle takes 0, 1 or \"click\"";
        return false;
    }
    // Toggling flips the value, so it must run only when the wanted state differs; otherwise "on"
    // would close an open triangle.
    if (IsOn(text) != (GetValue() != 0.0)) {
        UI_UserToggle();
    }
    return true;
}

bool UI_DisclosureTriangleButton::UI_DoMouseEvent(const ui::UI_MouseEvent& event) {
    if (!UI_IsEnabled()) {
        return false;
    }
    if (event.type == ui::UI_MouseEvent::Type::kUp &&
        UI_GetLocalRectF(false).Contains(event.position)) {
        UI_UserToggle();
    }
    // The press is claimed though it does nothing by itself; the toggle happens on a release
    // inside the bounds.
    return event.type == ui::UI_MouseEvent::Type::kDown ||
           event.type == ui::UI_MouseEvent::Type::kUp;
}

void UI_DisclosureTriangleButton::UI_Draw(pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    bool enabled = UI_IsEnabled();
    float s = std::min(10.0f, r.height);
    float y = (r.height - s) / 2.0f;
    if (context && context->GetSupplier() && context->GetSurfacePtr()) {
        auto path = context->GetSupplier()->CreatePath();
        auto brush = context->GetSupplier()->CreateBrush(drawing::TextColor(enabled));
        if (path && brush) {
            // With a row of 20, `s` is 10 and `y` is 5: open gives (1, 7), (9, 7), (5, 14), closed
            // gives (2, 6), (9, 10), (2, 14).
            if (GetValue() != 0.0) { // open: pointing down
                path->MoveTo({1, y + 2});
                path->LineTo({s - 1, y + 2});
                path->LineTo({s / 2, y + s - 1});
            } else { // closed: pointing right
                path->MoveTo({2, y + 1});
                path->LineTo({s - 1, y + s / 2});
                path->LineTo({2, y + s - 1});
            }
            path->Close();
            context->GetSurfacePtr()->FillPath(*path, *brush,
                                               pintel::SurfaceInterface::kFillNonZero);
        }
    }
    // Stands outside the checks above because the helper makes its own, and the label is drawn
    // even when no path or brush could be made.
    drawing::Text(context, GetDrawnText(), RectF(s + 4, 0, r.width - s - 4, r.height), 0, 11.0f,
                  drawing::TextColor(enabled));
}

} // namespace kvoui::controls
