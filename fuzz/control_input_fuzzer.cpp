// libFuzzer harness for the controls' user-input paths: an input is a script of what a user does
// to one editor (see ControlScript.hpp): value texts given to controls through their input entry
// (click, choose an item, type or drag a number, the curve editors' commands) and mouse events
// dispatched through the window. The editor is opened on a stand-in filter as the host program
// opens it, polled after every step and drawn at the end. A control refuses what does not fit
// it by returning false; an exception, a crash, a sanitizer report, or a value written to the
// filter that is not a finite number is a finding.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ControlScript.hpp"
#include "EditorSession.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "oxc/ComponentTable.hpp"

namespace {

constexpr std::size_t kMaxSteps = 64;

boost::intrusive_ptr<kvoui::controls::UI_ControlView> Find(oxcuifuzz::EditorSession& session,
                                                           const std::string& target) {
    if (target.size() > 1 && target[0] == '#') {
        const auto controls = session.Controls();
        std::size_t index = 0;
        for (std::size_t i = 1; i < target.size(); ++i) {
            if (target[i] < '0' || target[i] > '9' || index > controls.size()) {
                return {};
            }
            index = index * 10 + static_cast<std::size_t>(target[i] - '0');
        }
        return index < controls.size() ? controls[index] : nullptr;
    }
    return boost::intrusive_ptr<kvoui::controls::UI_ControlView>(
        dynamic_cast<kvoui::controls::UI_ControlView*>(
            session.GetView().UI_FindNodeByName(target)));
}

void Apply(oxcuifuzz::EditorSession& session, const oxcuifuzz::ControlScript::Step& step) {
    const auto control = Find(session, step.target);
    if (!control) {
        return;
    }
    if (!step.mouse) {
        std::string error;
        control->UI_UserInput(step.value, error);
        return;
    }
    const auto rect = control->UI_GetGlobalRectF();
    kvoui::ui::UI_MouseEvent event;
    event.type = step.type;
    event.position = {rect.left + step.x, rect.top + step.y};
    event.wheelDelta = step.wheel;
    session.GetWindow().UI_DispatchMouseEvent(event);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto script = oxcuifuzz::ControlScript::Parse(
        std::string(reinterpret_cast<const char*>(data), size), kMaxSteps);
    static const auto registered = oxcuifuzz::EditorSession::RegisteredComponents();
    const oxc::ComponentDescription* component = oxc::FindComponent(script.component);
    if (component == nullptr ||
        std::find(registered.begin(), registered.end(), component) == registered.end()) {
        return 0;
    }
    oxcuifuzz::EditorSession session(*component);
    session.Poll(1);
    for (const auto& step : script.steps) {
        Apply(session, step);
        session.Poll(1);
    }
    session.Draw();
    for (const oxc::FilterCall& call : session.GetFilter().GetCalls()) {
        if (call.kind == oxc::FilterCall::Kind::Write && !std::isfinite(call.value)) {
            __builtin_trap(); // the user's input reached the filter as no number
        }
    }
    return 0;
}
