/*
 * Turns script text into a ControlScript: the first line gives the component and its options, and
 * each later line becomes one step or is dropped. Parse picks the kind of step from the line's
 * prefix and separators, and passes mouse lines to ParseMouse, which resolves the event word
 * through MouseType. Malformed lines are skipped without any report.
 */
#include "ControlScript.hpp"

#include <cmath>
#include <sstream>

namespace oxcuifuzz {

namespace {

// Leaves type untouched when the word is unknown.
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

// May leave step partly filled on failure, so the caller must discard it. Words after the last one
// needed are ignored.
bool ParseMouse(const std::string& words, ControlScript::Step& step) {
    std::istringstream in(words);
    std::string kind;
    if (!(in >> kind >> step.x >> step.y) || !MouseType(kind, step.type) ||
        !std::isfinite(step.x) || !std::isfinite(step.y)) {
        return false;
    }
    if (step.type == kvoui::ui::UI_MouseEvent::Type::kWheel &&
        (!(in >> step.wheel) || !std::isfinite(step.wheel))) {
        return false;
    }
    return true;
}

} // namespace

ControlScript ControlScript::Parse(const std::string& text, std::size_t maxSteps) {
    ControlScript script;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    std::istringstream head(line);
    head >> script.component;
    for (std::string word; head >> word;) {
        if (word.rfind("channels=", 0) == 0) {
            script.channels = word.substr(9);
        } else if (word.rfind("rate=", 0) == 0) {
            script.sampleRate = word.substr(5);
        } else if (word == "suspended") {
            script.suspended = true;
        }
    }
    // Only kept steps count towards maxSteps; skipped lines do not.
    while (script.steps.size() < maxSteps && std::getline(in, line)) {
        Step step;
        const std::size_t eq = line.find('=');
        const std::size_t tilde = line.find('~');
        // Tested first, or "param 3=0.5" would become an input to a target named "param 3". Here
        // it gives target "3" and value "0.5".
        if (line.rfind("param ", 0) == 0 && eq != std::string::npos) {
            step.kind = Step::Kind::kParam;
            step.target = line.substr(6, eq - 6);
            step.value = line.substr(eq + 1);
        } else if (eq != std::string::npos && eq > 0 &&
                   (tilde == std::string::npos || eq < tilde)) {
            // The earlier separator decides: "a=b~c" sets a to "b~c".
            step.target = line.substr(0, eq);
            step.value = line.substr(eq + 1);
        } else if (tilde != std::string::npos && tilde > 0) {
            step.kind = Step::Kind::kMouse;
            step.target = line.substr(0, tilde);
            if (!ParseMouse(line.substr(tilde + 1), step)) {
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
