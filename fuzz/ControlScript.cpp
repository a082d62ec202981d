#include "ControlScript.hpp"

#include <cmath>
#include <sstream>

namespace oxcuifuzz {

namespace {

bool MouseType(const std::string& word, kvoui::ui::UI_MouseEvent::Type& type) {
    using Type = kvoui::ui::UI_MouseEvent::Type;
    static const struct {
        const char* word;
        Type type;
    } kTypes[] = {{"down", Type::kDown},
                  {"drag", Type::kDrag},
                  {"up", Type::kUp},
                  {"move", Type::kMove},
                  {"wheel", Type::kWheel}};
    for (const auto& entry : kTypes) {
        if (word == entry.word) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

} // namespace

ControlScript ControlScript::Parse(const std::string& text, std::size_t maxSteps) {
    ControlScript script;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    script.component = line;
    while (script.steps.size() < maxSteps && std::getline(in, line)) {
        const std::size_t eq = line.find('=');
        const std::size_t tilde = line.find('~');
        Step step;
        if (eq != std::string::npos && eq > 0 && (tilde == std::string::npos || eq < tilde)) {
            step.target = line.substr(0, eq);
            step.value = line.substr(eq + 1);
        } else if (tilde != std::string::npos && tilde > 0) {
            step.target = line.substr(0, tilde);
            step.mouse = true;
            std::istringstream words(line.substr(tilde + 1));
            std::string kind;
            if (!(words >> kind >> step.x >> step.y) || !MouseType(kind, step.type) ||
                !std::isfinite(step.x) || !std::isfinite(step.y)) {
                continue;
            }
            if (step.type == kvoui::ui::UI_MouseEvent::Type::kWheel &&
                (!(words >> step.wheel) || !std::isfinite(step.wheel))) {
                continue;
            }
        } else {
            continue;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

} // namespace oxcuifuzz
