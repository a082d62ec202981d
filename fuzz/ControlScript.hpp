#pragma once

#include <string>
#include <vector>

#include "kvoui/ui/UI_MouseEvent.hpp"

namespace oxcuifuzz {

/// The input of the control-input fuzzer, a small script of what a user does to one editor:
///
///     COMPONENT [channels=N] [rate=HZ] [suspended]   the editor and its filter's state
///     TARGET=VALUE              what `oxcui-host drive --set TARGET=VALUE` does: VALUE given to a
///                               control (named as the host program names it) or a sheet cell
///     #N=VALUE                  the same for the N-th control of the editor (parents first)
///     param INDEX=VALUE         what `--param INDEX=VALUE` does: a change made elsewhere
///     TARGET~KIND X Y [STEPS]   a mouse event at X, Y of the control (KIND: down, drag, up,
///                               move, wheel; STEPS for wheel)
///
/// Lines that fit none of these are skipped, so that every input means something.
struct ControlScript {
    struct Step {
        enum class Kind { kInput, kParam, kMouse } kind = Kind::kInput;
        std::string target; ///< control, cell, "#N" or the parameter's index
        std::string value;
        kvoui::ui::UI_MouseEvent::Type type{};
        float x = 0.0f;
        float y = 0.0f;
        float wheel = 0.0f;
    };

    std::string component;
    std::string channels;   ///< as written; empty when not given
    std::string sampleRate; ///< likewise
    bool suspended = false;
    std::vector<Step> steps;

    /// Reads `text`; at most `maxSteps` steps are kept.
    static ControlScript Parse(const std::string& text, std::size_t maxSteps);
};

} // namespace oxcuifuzz
