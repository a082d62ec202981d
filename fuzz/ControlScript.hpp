#pragma once

#include <string>
#include <vector>

#include "kvoui/ui/UI_MouseEvent.hpp"

namespace oxcuifuzz {

/// The input of the control-input fuzzer, a small script of what a user does to one editor:
///
///     COMPONENT                 first line: a component's short name or ID
///     TARGET=VALUE              gives the control VALUE as user input ("click", "0.5", an item)
///     TARGET~KIND X Y           a mouse event at X, Y of the control (KIND: down, drag, up, move,
///                               wheel); wheel takes a third number, the steps
///
/// TARGET is a control's node name or "#N", the N-th control of the editor (parents first).
/// Lines that fit neither form are skipped, so that every input means something.
struct ControlScript {
    struct Step {
        std::string target;
        bool mouse = false;
        std::string value;                     ///< user input
        kvoui::ui::UI_MouseEvent::Type type{}; ///< mouse
        float x = 0.0f;
        float y = 0.0f;
        float wheel = 0.0f;
    };

    std::string component;
    std::vector<Step> steps;

    /// Reads `text`; at most `maxSteps` steps are kept.
    static ControlScript Parse(const std::string& text, std::size_t maxSteps);
};

} // namespace oxcuifuzz
