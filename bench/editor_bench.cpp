// Editor views as the host meets them, each of the 28 components:
//
// - open:      the factory's request for a view of a stand-in filter with its defaults (a later
//              open: the process has opened this editor before). First opens in a fresh process
//              are measured by `measure_first_opens` in child processes. Baseline: making the
//              stand-in filter the view is opened for.
// - idle_poll: one 0.01 s tick of the node manager's clock with nothing changed, the view
//              attached to a window; baseline: a bare loop reading every parameter of the
//              filter the way the poll reads the ones it watches (value, multichannel value,
//              comparison with the value seen last).
// - drag:      one step of a user's drag on the view's first slider (or other interactive
//              control) that writes a parameter: the control takes the value and reports the
//              step, the binding sets its cell, the sheet updates and the parameter reaches the
//              filter. A panel whose sliders write only once a check box is ticked has the user
//              tick its check boxes in turn until one does. Baseline: the bare parameter write
//              to the filter.

#include "editor_bench.hpp"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/pintel/CairoSupplier.hpp"
#include "kvoui/pintel/Handles.hpp"
#include "kvoui/ui/UI_Node.hpp"
#include "kvoui/ui/Theme.hpp"
#include "kvoui/ui/UI_NodeManager.hpp"
#include "oxc/ComponentTable.hpp"
#include "oxc/MultiChannelComponentBase.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxcui_bench {

namespace {

using clock_type = std::chrono::steady_clock;
using view_ptr = boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>;

double seconds(clock_type::duration d) {
    return std::chrono::duration<double>(d).count();
}

/// The module, initialised once for the whole run with the drawing supplier the host program
/// uses, and a window (an event recipient) that views are attached to.
struct host_t {
    kvoui::pintel::CairoSupplier supplier;
    boost::intrusive_ptr<kvoui::ui::UI_Node> window{new kvoui::ui::UI_Node};

    host_t() {
        oxcui::module::Initialize(&supplier);
        window->UI_SetEventRecipient(true);
        // The host has drawn its own text before it opens an editor: the font system's
        // one-time set-up (reading the font configuration) is not an editor's to pay.
        const kvoui::pintel::FontP font(&supplier, kvoui::ui::GetFontName(0), UTF16String(), 10.0f);
        if (font.Get() != nullptr)
            font.Get()->MeasureTextWidth(u"0");
    }

    static host_t& get() {
        static host_t host;
        return host;
    }
};

view_ptr open_view(const boost::intrusive_ptr<oxc::StandInFilter>& filter) {
    view_ptr view = oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(filter);
    if (!view)
        throw std::runtime_error("the factory gave no view");
    return view;
}

void BM_Open(benchmark::State& state, const oxc::ComponentDescription* component) {
    host_t::get();
    {
        // The first open of this editor in the process is not a later open.
        auto filter = oxc::CreateStandInFilter(*component);
        open_view(filter);
    }
    double open_s = 0, filter_s = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        auto filter = oxc::CreateStandInFilter(*component);
        const auto t1 = clock_type::now();
        view_ptr view = open_view(filter);
        const auto t2 = clock_type::now();
        state.SetIterationTime(seconds(t2 - t1));
        open_s += seconds(t2 - t1);
        filter_s += seconds(t1 - t0);
        view.reset();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open_s / n * 1e3;
    state.counters["ratio_vs_filter"] = open_s / filter_s;
}

/// What the poll reads for one watched parameter, without the poll.
struct bare_reads_t {
    oxc::StandInFilter* filter;
    oxc::components::MultiChannelComponentBase* multi;
    std::vector<float> last;

    explicit bare_reads_t(oxc::StandInFilter* f)
        : filter(f), multi(dynamic_cast<oxc::components::MultiChannelComponentBase*>(f)),
          last(static_cast<std::size_t>(f->GetParameterCount())) {
        for (std::size_t i = 0; i < last.size(); ++i)
            last[i] = filter->GetParameterValue(static_cast<int>(i));
    }

    int run() {
        int changed = 0;
        auto* base = static_cast<kvoaudiofilterhost::AudioFilter*>(filter);
        for (std::size_t i = 0; i < last.size(); ++i) {
            float value = base->GetParameterValue(static_cast<int>(i));
            float channel = 0.0f;
            if (multi != nullptr && multi->GetChannelParameterValue(static_cast<int>(i), channel))
                value = channel;
            changed += value != last[i];
        }
        return changed;
    }
};

void BM_IdlePoll(benchmark::State& state, const oxc::ComponentDescription* component) {
    host_t& host = host_t::get();
    auto filter = oxc::CreateStandInFilter(*component);
    view_ptr view = open_view(filter);
    host.window->ChildPushBack(view);
    kvoui::ui::UI_NodeManager* manager = kvoui::ui::UI_NodeManager::Get(true);
    manager->AdvanceTime(0.01); // the first tick after attaching may push the defaults
    bare_reads_t bare(filter.get());
    constexpr int batch = 100;
    double poll_s = 0, bare_s = 0;
    int sink = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (int i = 0; i < batch; ++i)
            manager->AdvanceTime(0.01);
        const auto t1 = clock_type::now();
        for (int i = 0; i < batch; ++i) {
            sink += bare.run();
            benchmark::ClobberMemory();
        }
        const auto t2 = clock_type::now();
        state.SetIterationTime(seconds(t1 - t0));
        poll_s += seconds(t1 - t0);
        bare_s += seconds(t2 - t1);
    }
    benchmark::DoNotOptimize(sink);
    host.window->ChildRemove(view.get());
    const double n = static_cast<double>(state.iterations()) * batch;
    state.counters["tick_ns"] = poll_s / n * 1e9;
    state.counters["bare_ns"] = bare_s / n * 1e9;
    state.counters["ratio_vs_bare"] = poll_s / bare_s;
    state.counters["reads"] = static_cast<double>(bare.last.size());
}

/// The interactive controls of a view's tree, in tree order.
void collect_controls(kvoui::ui::UI_Node& node,
                      std::vector<kvoui::controls::UI_InteractiveControlView*>& out) {
    if (auto* control = dynamic_cast<kvoui::controls::UI_InteractiveControlView*>(&node))
        out.push_back(control);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        collect_controls(*node.ChildAt(i), out);
}

std::vector<float> parameters_of(const oxc::StandInFilter& filter) {
    std::vector<float> values;
    for (int i = 0; i < filter.GetParameterCount(); ++i)
        values.push_back(filter.GetParameterValue(i));
    return values;
}

/// One drag step: the control takes `value` and reports that the change continues.
void drag_step(kvoui::controls::UI_InteractiveControlView& control, double value) {
    control.SetValue(value);
    control.NotifyChangedInteractively(
        kvoui::controls::UI_InteractiveControlChangedMessage::kChangeContinues);
}

/// The first enabled control of `controls` whose drag steps write a parameter of `filter`, with
/// the two values its steps alternate between; null when none does.
kvoui::controls::UI_InteractiveControlView*
find_writing_control(const std::vector<kvoui::controls::UI_InteractiveControlView*>& controls,
                     const oxc::StandInFilter& filter, double (&values)[2]) {
    for (auto* control : controls) {
        if (!control->UI_IsEnabled())
            continue;
        double lo = control->GetMinValue(), hi = control->GetMaxValue();
        if (!(lo < hi)) {
            lo = 0;
            hi = 1;
        }
        const double a = lo + 0.3 * (hi - lo), b = lo + 0.7 * (hi - lo);
        control->NotifyChangedInteractively(
            kvoui::controls::UI_InteractiveControlChangedMessage::kChangeStarted);
        drag_step(*control, a);
        const std::vector<float> before = parameters_of(filter);
        drag_step(*control, b);
        if (parameters_of(filter) != before) {
            values[0] = a;
            values[1] = b;
            return control;
        }
        control->NotifyChangedInteractively(
            kvoui::controls::UI_InteractiveControlChangedMessage::kChangeEnded);
    }
    return nullptr;
}

/// A view opened for a drag, attached to the window, with the control found to drag.
struct drag_setup_t {
    boost::intrusive_ptr<oxc::StandInFilter> filter;
    view_ptr view;
    kvoui::controls::UI_InteractiveControlView* slider = nullptr;
    double values[2] = {0, 0};
};

/// Opens a view of `component` on a fresh filter (suspended or not) and attaches it; when
/// `tick` is not negative the user first ticks the view's check box of that index (tree order,
/// enabled ones only; one ticked already is left as it is and not searched). False when there
/// is no such check box.
bool open_for_drag(const oxc::ComponentDescription& component, bool suspended, int tick,
                   drag_setup_t& out) {
    host_t& host = host_t::get();
    out.filter = oxc::CreateStandInFilter(component);
    out.filter->SetSuspended(suspended);
    out.view = open_view(out.filter);
    host.window->ChildPushBack(out.view);
    std::vector<kvoui::controls::UI_InteractiveControlView*> controls;
    collect_controls(*out.view, controls);
    if (tick >= 0) {
        int index = 0;
        kvoui::controls::UI_Checkbox* box = nullptr;
        for (auto* control : controls) {
            auto* b = dynamic_cast<kvoui::controls::UI_Checkbox*>(control);
            if (b != nullptr && b->UI_IsEnabled() && index++ == tick) {
                box = b;
                break;
            }
        }
        if (box == nullptr)
            return false;
        if (box->IsChecked() || !box->UI_UserClick())
            return true; // ticked already: nothing to search for
        controls.clear();
        collect_controls(*out.view, controls);
    }
    out.slider = find_writing_control(controls, *out.filter, out.values);
    return true;
}

void BM_Drag(benchmark::State& state, const oxc::ComponentDescription* component) {
    host_t& host = host_t::get();
    // The first enabled control whose steps write a parameter. Where a panel's sliders write
    // only in a state a check box sets (a shift applied only while its check box is ticked),
    // none writes as the panel opens: then the panel is opened again and the user ticks one
    // check box before the search, each check box in turn; and where a check box works only
    // while the filter is suspended, the same again on a suspended filter.
    drag_setup_t setup;
    open_for_drag(*component, false, -1, setup);
    for (const bool suspended : {false, true}) {
        for (int tick = suspended ? -1 : 0; setup.slider == nullptr; ++tick) {
            host.window->ChildRemove(setup.view.get());
            drag_setup_t again;
            const bool opened = open_for_drag(*component, suspended, tick, again);
            setup = std::move(again);
            if (!opened)
                break;
        }
    }
    if (setup.slider == nullptr) {
        host.window->ChildRemove(setup.view.get());
        state.SkipWithError("no control of the view writes a parameter");
        return;
    }
    const auto& filter = setup.filter;
    const auto& view = setup.view;
    kvoui::controls::UI_InteractiveControlView* slider = setup.slider;
    const double* values = setup.values;

    constexpr int batch = 20;
    double drag_s = 0, write_s = 0;
    int phase = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (int i = 0; i < batch; ++i, phase ^= 1)
            drag_step(*slider, values[phase]);
        const auto t1 = clock_type::now();
        for (int i = 0; i < batch; ++i, phase ^= 1)
            filter->SetParameterValue(0, static_cast<float>(values[phase]));
        const auto t2 = clock_type::now();
        state.SetIterationTime(seconds(t1 - t0));
        drag_s += seconds(t1 - t0);
        write_s += seconds(t2 - t1);
    }
    slider->NotifyChangedInteractively(
        kvoui::controls::UI_InteractiveControlChangedMessage::kChangeEnded);
    host.window->ChildRemove(view.get());
    const double n = static_cast<double>(state.iterations()) * batch;
    state.counters["step_us"] = drag_s / n * 1e6;
    state.counters["write_ns"] = write_s / n * 1e9;
    state.counters["ratio_vs_write"] = drag_s / write_s;
}

const bool registered = [] {
    for (const oxc::ComponentDescription& c : oxc::GetComponentTable()) {
        benchmark::RegisterBenchmark(("open/" + c.shortName).c_str(), BM_Open, &c)
            ->UseManualTime()
            ->MinTime(0.1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const oxc::ComponentDescription& c : oxc::GetComponentTable()) {
        benchmark::RegisterBenchmark(("idle_poll/" + c.shortName).c_str(), BM_IdlePoll, &c)
            ->UseManualTime()
            ->MinTime(0.05)
            ->Unit(benchmark::kNanosecond);
    }
    for (const oxc::ComponentDescription& c : oxc::GetComponentTable()) {
        benchmark::RegisterBenchmark(("drag/" + c.shortName).c_str(), BM_Drag, &c)
            ->UseManualTime()
            ->MinTime(0.05)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

int first_opens_child() {
    host_t::get();
    for (const oxc::ComponentDescription& c : oxc::GetComponentTable()) {
        auto filter = oxc::CreateStandInFilter(c);
        const auto t0 = clock_type::now();
        view_ptr view = open_view(filter);
        const auto t1 = clock_type::now();
        std::printf("%s %.6f\n", c.shortName.c_str(), seconds(t1 - t0) * 1e3);
    }
    std::fflush(stdout);
    return 0;
}

first_opens_t measure_first_opens(const char* program, int runs) {
    first_opens_t result;
    std::vector<std::vector<double>> samples;
    std::vector<double> totals;
    for (int run = 0; run < runs; ++run) {
        const std::string command = std::string("'") + program + "' --first-opens";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            throw std::runtime_error("cannot run " + command);
        char name[128];
        double ms = 0;
        std::vector<std::string> editors;
        std::vector<double> times;
        while (std::fscanf(pipe, "%127s %lf", name, &ms) == 2) {
            editors.push_back(name);
            times.push_back(ms);
        }
        if (pclose(pipe) != 0 || editors.empty())
            throw std::runtime_error("the first-open run failed");
        if (samples.empty()) {
            result.editors = editors;
            samples.resize(times.size());
        }
        double total = 0;
        for (std::size_t i = 0; i < times.size() && i < samples.size(); ++i) {
            samples[i].push_back(times[i]);
            total += times[i];
        }
        totals.push_back(total);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (const std::vector<double>& s : samples)
        result.milliseconds.push_back(median(s));
    result.milliseconds.push_back(median(totals));
    return result;
}

} // namespace oxcui_bench
