#include "kvoui/controls/UI_ControlView.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "kvocore/Localizer.hpp"
#include "kvoui/controls/ControlDrawing.hpp"

namespace kvoui::controls {

UI_ControlChangedMessage::UI_ControlChangedMessage(UI_ControlView* control)
    : MessageT(control), control_(control) {}

void UI_ControlView::SetValue(double value) {
    value_ = value;
    UI_Invalidate();
}

void UI_ControlView::NotifyWhenChanged(ui::MessageHandler handler) {
    if (handler) {
        changeHandlers_.push_back(std::move(handler));
    }
}

void UI_ControlView::NotifyChanged() {
    // A copy of the list: a handler may register another handler while it runs.
    std::vector<ui::MessageHandler> handlers = changeHandlers_;
    UI_ControlChangedMessage message(this);
    for (const ui::MessageHandler& handler : handlers) {
        (*handler)(&message);
    }
}

bool UI_ControlView::UI_UserInput(const std::string& /*text*/, std::string& error) {
    error = std::string(GetControlClassName()) + " takes no input";
    return false;
}

bool UI_ControlView::CheckUserInputAllowed(std::string& error) const {
    if (!UI_IsEnabled()) {
        error = "the control is disabled";
        return false;
    }
    if (!UI_IsVisibleInTree()) {
        error = "the control is hidden";
        return false;
    }
    return true;
}

void UI_ControlView::UI_Draw(pintel::Pintel* context) const {
    UI_SubView::UI_Draw(context);
}

void UI_InteractiveControlView::NotifyWhenChangedInteractively(ui::MessageHandler handler) {
    if (handler) {
        interactiveHandlers_.push_back(std::move(handler));
    }
}

void UI_InteractiveControlView::NotifyChangedInteractively(int kind) {
    std::vector<ui::MessageHandler> handlers = interactiveHandlers_;
    UI_InteractiveControlChangedMessage message(this, kind);
    for (const ui::MessageHandler& handler : handlers) {
        (*handler)(&message);
    }
}

bool ParseUserNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // A value beyond a float's range would reach a parameter as an infinity.
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(v) ||
        std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    value = v;
    return true;
}

UTF16String ResolveArchiveText(const UTF16String& text) {
    if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
        UTF16String inner = text.substr(1, text.size() - 2);
        if (kvocore::config::Localizer::IsKey(inner)) {
            return kvocore::config::Localizer::Get()->Localize(inner);
        }
    }
    return text;
}

} // namespace kvoui::controls
