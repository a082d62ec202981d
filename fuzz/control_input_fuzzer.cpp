// libFuzzer harness for the controls' user-input paths, through the entry the host program uses:
// an input is a script of what a user does to one editor (see ControlScript.hpp). The editor is
// opened by the host program's ViewSession on a stand-in filter in the state the script asks
// for; each step goes where `oxcui-host drive` sends it (DriveTarget and DriveControl for
// values given to controls and cells, SetParameterFromText for changes made elsewhere) or is a
// mouse event dispatched through the window; the editor is polled after every step and drawn at
// the end. A step that does not fit raises DriveError, as it does for the program; any other
// exception, a crash, a sanitizer report, or a value written to the filter that is not a finite
// number is a finding.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ComponentLookup.hpp"
#include "ControlDriver.hpp"
#include "ControlIndex.hpp"
#include "ControlScript.hpp"
#include "ViewSession.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace {

constexpr std::size_t kMaxSteps = 64;

bool ReadState(const oxcuifuzz::ControlScript& script, oxc::StandInFilterState& state) {
    state.suspended = script.suspended;
    if (!script.channels.empty()) {
        const char* end = script.channels.data() + script.channels.size();
        auto [stop, ec] = std::from_chars(script.channels.data(), end, state.channels);
        if (ec != std::errc() || stop != end) {
            return false;
        }
    }
    if (!script.sampleRate.empty()) {
        const char* end = script.sampleRate.data() + script.sampleRate.size();
        auto [stop, ec] = std::from_chars(script.sampleRate.data(), end, state.sampleRate);
        if (ec != std::errc() || stop != end) {
            return false;
        }
    }
    return true;
}

// The control a step names: "#N", the N-th of the index, or what the index finds by name.
const oxcuihost::ControlEntry* Find(const oxcuihost::ControlIndex& index,
                                    const std::string& target) {
    if (target.size() > 1 && target[0] == '#') {
        std::size_t n = 0;
        const char* end = target.data() + target.size();
        auto [stop, ec] = std::from_chars(target.data() + 1, end, n);
        if (ec != std::errc() || stop != end || n >= index.GetEntries().size()) {
            return nullptr;
        }
        return &index.GetEntries()[n];
    }
    return index.Find(target);
}

void Apply(oxcuihost::ViewSession& session, kvoui::ui::UI_Node& window,
           const oxcuifuzz::ControlScript::Step& step) {
    using Kind = oxcuifuzz::ControlScript::Step::Kind;
    if (step.kind == Kind::kParam) {
        oxcuihost::SetParameterFromText(session.GetFilter(), step.target, step.value);
        session.GetFilter().IncrementParameterDirtyCount();
        return;
    }
    auto& view = session.GetView();
    if (step.kind == Kind::kInput && (step.target.empty() || step.target[0] != '#')) {
        oxcuihost::DriveTarget(view, step.target, step.value);
        return;
    }
    const oxcuihost::ControlIndex index(view, oxcuihost::ScriptViewHolder(view));
    const oxcuihost::ControlEntry* entry = Find(index, step.target);
    if (entry == nullptr) {
        return;
    }
    if (step.kind == Kind::kInput) {
        oxcuihost::DriveControl(index, *entry, step.value);
        return;
    }
    const auto rect = entry->node->UI_GetGlobalRectF();
    kvoui::ui::UI_MouseEvent event;
    event.type = step.type;
    event.position = {rect.left + step.x, rect.top + step.y};
    event.wheelDelta = step.wheel;
    window.UI_DispatchMouseEvent(event);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kvoui::pintel::RecordingSupplier supplier;
    const auto script = oxcuifuzz::ControlScript::Parse(
        std::string(reinterpret_cast<const char*>(data), size), kMaxSteps);
    oxcuihost::ResolvedComponent component;
    oxc::StandInFilterState state;
    std::string error;
    if (!oxcuihost::ResolveComponent(script.component, component, error) ||
        component.registration == nullptr || !ReadState(script, state)) {
        return 0;
    }
    try {
        oxc::CheckFilterState(state);
    } catch (const std::invalid_argument&) {
        return 0; // the program refuses such a state before it opens anything
    }
    oxcuihost::ViewSession session(component, supplier, state);
    kvoui::ui::UI_Node& window = *session.GetView().UI_GetParent();
    session.Poll(1);
    for (const auto& step : script.steps) {
        try {
            Apply(session, window, step);
        } catch (const oxcuihost::DriveError&) {
            // Refused, with the one line the program would print.
        }
        session.Poll(1);
    }
    auto surface = supplier.CreateSurface(64, 64);
    kvoui::pintel::Pintel context(&supplier, surface.get());
    window.UI_DrawTree(&context);
    for (const oxc::FilterCall& call : session.GetFilter().GetCalls()) {
        if (call.kind == oxc::FilterCall::Kind::Write && !std::isfinite(call.value)) {
            __builtin_trap(); // the user's input reached the filter as no number
        }
    }
    return 0;
}
