// oxcui-soak: long runs of the editors, to show that memory stays flat and that editors kept
// open follow their filters to the end.
//
//   oxcui-soak cycles [N]      opens, polls and closes every editor N times (default 1000), as
//                              the host program does (module initialised for each editor);
//                              prints the resident memory after cycles 1, 10, 100, 1000 (and
//                              N) and the mean open+close time of each editor
//   oxcui-soak together [T]    opens all editors at once and, for T ticks (default 10000), lets
//                              each stand-in filter change every parameter before each poll
//                              (the last tick's values arrive as a preset, as a host sends a
//                              whole set); then checks that each editor shows what a fresh
//                              editor shows after that one preset; prints the resident memory
//
// Exits 1 when an editor cannot be opened or ends showing something else; 2 on a usage error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <unistd.h>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/GenericParameterInfo.hpp"
#include "oxc/ScientificFilter.hpp"
#include "oxc/StandInFilter.hpp"

namespace {

using Clock = std::chrono::steady_clock;

/// One editor attached to a window, so that its poll runs as time advances.
struct OpenEditor {
    const oxc::ComponentDescription* component = nullptr;
    boost::intrusive_ptr<oxc::StandInFilter> filter;
    boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase> view;
    boost::intrusive_ptr<kvoui::ui::UI_Node> window;

    OpenEditor(const oxc::ComponentDescription& which,
               boost::intrusive_ptr<oxc::StandInFilter> withFilter)
        : component(&which), filter(std::move(withFilter)), window(new kvoui::ui::UI_Node) {
        view = oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(filter);
        if (!view) {
            throw std::runtime_error("the factory gave no view for " + which.shortName);
        }
        window->UI_SetEventRecipient(true);
        window->ChildPushBack(view);
    }
    ~OpenEditor() {
        window->ChildRemoveAll();
        view.reset();
        filter.reset();
    }
    OpenEditor(const OpenEditor&) = delete;
    OpenEditor& operator=(const OpenEditor&) = delete;
};

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

void Poll(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        kvoui::ui::UI_NodeManager::Get()->AdvanceTime(0.01);
    }
}

std::vector<const oxc::ComponentDescription*> Editors() {
    std::vector<const oxc::ComponentDescription*> out;
    for (const oxc::ComponentDescription& component : oxc::GetComponentTable()) {
        if (oxcui::module::ComponentUIFactory::GetInstance().IsRegistered(component.id)) {
            out.push_back(&component);
        }
    }
    return out;
}

/// What every control of the editor shows, parents first, with the controls' node names.
struct ShownControl {
    std::string name;
    kvoui::controls::ShownValue value;
    bool operator==(const ShownControl& other) const {
        return name == other.name && value == other.value;
    }
};
std::vector<ShownControl> Shown(kvoui::ui::UI_Node& root) {
    std::vector<ShownControl> out;
    std::function<void(kvoui::ui::UI_Node&)> walk = [&](kvoui::ui::UI_Node& node) {
        if (auto* control = dynamic_cast<kvoui::controls::UI_ControlView*>(&node)) {
            out.push_back({node.UI_GetNodeName(), control->GetShownValue()});
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            walk(*node.ChildAt(i));
        }
    };
    walk(root);
    return out;
}

std::string Describe(const ShownControl& control) {
    std::string name = control.name.empty() ? "" : " " + control.name;
    switch (control.value.kind) {
    case kvoui::controls::ShownValue::Kind::kNumber:
        return std::to_string(control.value.number) + name;
    case kvoui::controls::ShownValue::Kind::kText:
        return "\"" + control.value.text + "\"" + name;
    case kvoui::controls::ShownValue::Kind::kNone:
        break;
    }
    return "nothing" + name;
}

/// The value of parameter `index` at `tick`: it moves on every tick and stays within the
/// parameter's stored range (0 to 1 when the filter gives none).
float ValueAt(const oxc::StandInFilter& filter, int index, int tick) {
    float lo = 0.0f;
    float hi = 1.0f;
    auto info = filter.GetParameterInfo(index);
    if (auto* generic = dynamic_cast<const oxc::components::GenericParameterInfo*>(info.get())) {
        lo = generic->GetLoBound();
        hi = generic->GetHiBound();
    }
    const int step = (tick * 37 + index * 11) % 1000;
    return lo + (hi - lo) * static_cast<float>(step) / 999.0f;
}

/// Gives the filter a whole new set of values as the host applies a preset: stored together, the
/// dirty count moved, the preset-changed signal fired (the scientific filter with its updating
/// flag up, since its editor takes band edges changed elsewhere only then).
void ApplyPreset(oxc::StandInFilter& filter, const std::vector<float>& values) {
    if (auto* scientific = dynamic_cast<oxc::components::ScientificFilter*>(&filter)) {
        scientific->ApplyPreset(values);
    } else {
        filter.LoadValues(values);
        filter.FirePresetChanged();
    }
}

int RunCycles(int cycles) {
    kvoui::pintel::RecordingSupplier supplier;
    const std::vector<const oxc::ComponentDescription*> editors = Editors();
    std::vector<double> milliseconds(editors.size(), 0.0);
    std::printf("%zu editors, %d cycles of open, poll, close\n", editors.size(), cycles);
    std::printf("%8s %14s\n", "cycle", "resident (MB)");
    std::printf("%8d %14.2f\n", 0, ResidentMegabytes());
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (std::size_t e = 0; e < editors.size(); ++e) {
            const auto start = Clock::now();
            oxcui::module::Initialize(&supplier);
            {
                OpenEditor editor(*editors[e], oxc::CreateStandInFilter(*editors[e]));
                const auto opened = Clock::now();
                Poll(1);
                const auto polled = Clock::now();
                editor.filter->ClearCalls();
                // Only opening and closing count, not the poll between them.
                milliseconds[e] -=
                    std::chrono::duration<double, std::milli>(polled - opened).count();
            }
            oxcui::module::Terminate();
            milliseconds[e] +=
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (cycle == 1 || cycle == 10 || cycle == 100 || cycle == 1000 || cycle == cycles) {
            std::printf("%8d %14.2f\n", cycle, ResidentMegabytes());
            std::fflush(stdout);
        }
    }
    std::printf("\n%-24s %22s\n", "editor", "open+close (ms, mean)");
    for (std::size_t e = 0; e < editors.size(); ++e) {
        std::printf("%-24s %22.3f\n", editors[e]->shortName.c_str(), milliseconds[e] / cycles);
    }
    return 0;
}

int RunTogether(int ticks) {
    kvoui::pintel::RecordingSupplier supplier;
    oxcui::module::Initialize(&supplier);
    int failures = 0;
    {
        std::vector<std::unique_ptr<OpenEditor>> open;
        for (const oxc::ComponentDescription* component : Editors()) {
            open.push_back(
                std::make_unique<OpenEditor>(*component, oxc::CreateStandInFilter(*component)));
        }
        Poll(1);
        std::printf("%zu editors open together, %d ticks with every parameter changing\n",
                    open.size(), ticks);
        std::printf("%8s %14s\n", "tick", "resident (MB)");
        std::printf("%8d %14.2f\n", 0, ResidentMegabytes());
        for (int tick = 1; tick <= ticks; ++tick) {
            for (const auto& editor : open) {
                std::vector<float> values(editor->filter->GetParameterCount());
                for (int i = 0; i < editor->filter->GetParameterCount(); ++i) {
                    values[i] = ValueAt(*editor->filter, i, tick);
                }
                if (tick == ticks) {
                    ApplyPreset(*editor->filter, values);
                    continue;
                }
                for (int i = 0; i < editor->filter->GetParameterCount(); ++i) {
                    editor->filter->SetValue(i, values[i]);
                }
                // Script-driven editors take values in when the dirty count moves.
                editor->filter->IncrementParameterDirtyCount();
            }
            Poll(1);
            for (const auto& editor : open) {
                editor->filter->ClearCalls(); // the stand-in's recording, not the editor's
            }
            if (tick == 10 || tick == 100 || tick == 1000 || tick == 10000 || tick == ticks) {
                std::printf("%8d %14.2f\n", tick, ResidentMegabytes());
                std::fflush(stdout);
            }
        }

        // Each editor against a fresh one that got the last values in one preset: what an editor
        // reads only when it opens (Amplify's channel count) is then the same for both.
        for (const auto& editor : open) {
            OpenEditor fresh(*editor->component, oxc::CreateStandInFilter(*editor->component));
            Poll(1);
            ApplyPreset(*fresh.filter, editor->filter->GetValues());
            Poll(1);
            const auto want = Shown(*fresh.view);
            const auto got = Shown(*editor->view);
            // The first control that differs, or where the shorter list ends.
            const std::size_t differ = static_cast<std::size_t>(
                std::mismatch(want.begin(), want.end(), got.begin(), got.end()).first -
                want.begin());
            if (differ != want.size() || want.size() != got.size()) {
                ++failures;
                std::printf("%s: does not show the last values (control %zu shows %s, a fresh "
                            "editor %s)\n",
                            editor->component->shortName.c_str(), differ,
                            differ < got.size() ? Describe(got[differ]).c_str() : "nothing",
                            differ < want.size() ? Describe(want[differ]).c_str() : "nothing");
            }
        }
        std::printf("%zu of %zu editors show the last values\n", open.size() - failures,
                    open.size());
    }
    oxcui::module::Terminate();
    return failures == 0 ? 0 : 1;
}

bool ReadCount(const char* text, int& count) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 100000000) {
        return false;
    }
    count = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 2 ? argv[1] : "";
    int count = mode == "together" ? 10000 : 1000;
    if ((mode != "cycles" && mode != "together") || argc > 3 ||
        (argc == 3 && !ReadCount(argv[2], count))) {
        std::cerr << "usage: oxcui-soak cycles [N] | together [TICKS]\n";
        return 2;
    }
    try {
        return mode == "cycles" ? RunCycles(count) : RunTogether(count);
    } catch (const std::exception& error) {
        std::cerr << "oxcui-soak: " << error.what() << '\n';
        return 1;
    }
}
