// Set + update of panel-shaped sheets against hand-written C++ computing the same outputs.
//
// - "small": a panel of five parameters (22 cell records): each stored parameter shown as a
//   display value (an interface cell initialised from its input) and written back by an
//   output cell; one switch and one choice.
// - "mixer": the channel-mixer shape: 65 inputs, 64 gains each with a shown magnitude, an
//   invert flag and a relate clause that derives the flag from the stored value, 64 outputs.
//
// One iteration pushes every parameter (alternating between two sets of values, so that every
// output changes), re-runs the interface initializers and updates the sheet, as the
// script-driven view's synchronisation does. The floor is a plain function computing the same
// outputs; it is timed in the same run and "ratio" is sheet time over floor time.

#include "script/sheet_t.hpp"

#include "script/sheet_fixture.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace sheet_fixture;

std::string cell(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

/// Stored parameter values of one push: set `phase` 0 or 1.
double stored(int n, int phase) {
    const double a = 0.05 + 0.9 * ((n * 37) % 64) / 63.0;
    return phase ? 1.0 - a : a;
}

// ---------------------------------------------------------------------------------------------
// Small panel.

constexpr int small_parameters = 5;
const double small_range[small_parameters] = {2000, 100, 100, 1, 3};

void build_small(test_sheet& s) {
    for (int n = 0; n < small_parameters; ++n)
        s.input(cell("in", n).c_str(), 0.5);
    s.constant("ms_range", 2000.0);
    s.constant("percent", 100.0);
    s.interface("delay_ms", var("in0") * var("ms_range"));
    s.interface("feedback", var("in1") * var("percent"));
    s.interface("mix", var("in2") * var("percent"));
    s.interface("enabled", var("in3") > 0.5);
    s.interface("mode", var("in4") * 3);
    s.output("out0", var("delay_ms") / var("ms_range"));
    s.output("out1", var("feedback") / var("percent"));
    s.output("out2", var("mix") / var("percent"));
    s.output("out3", if_else(var("enabled"), 1.0, 0.0));
    s.output("out4", var("mode") / 3);
}

struct small_floor {
    double out[small_parameters];

    void compute(const double* in) {
        const double delay_ms = in[0] * small_range[0];
        const double feedback = in[1] * small_range[1];
        const double mix = in[2] * small_range[2];
        const bool enabled = in[3] > 0.5;
        const double mode = in[4] * 3;
        out[0] = delay_ms / small_range[0];
        out[1] = feedback / small_range[1];
        out[2] = mix / small_range[2];
        out[3] = enabled ? 1.0 : 0.0;
        out[4] = mode / 3;
    }
};

// ---------------------------------------------------------------------------------------------
// Channel mixer.

constexpr int mixer_gains = 64;

void build_mixer(test_sheet& s) {
    s.input("in0", 0.25);
    for (int n = 0; n < mixer_gains; ++n)
        s.input(cell("in", n + 1).c_str(), 0.5);
    s.constant("gain_range", 200.0);
    s.constant("gain_max", 100.0);
    s.constant("channel_max", 8.0);
    for (int n = 0; n < mixer_gains; ++n) {
        const std::string in = cell("in", n + 1);
        const ex stored_gain = var(in.c_str());
        s.interface(cell("gain", n).c_str(), (stored_gain * var("gain_range") - var("gain_max")) *
                                                 if_else(stored_gain < 0.5, -1.0, 1.0));
        s.interface(cell("invert", n).c_str(), false);
        s.logic(cell("visible", n).c_str(), var("in0") * var("channel_max") > (n % 8));
    }
    // Declared after the flags: the dummy cell is the most recent, so each clause derives
    // its flag from the stored value.
    s.interface("null", 0.0);
    for (int n = 0; n < mixer_gains; ++n) {
        const std::string in = cell("in", n + 1);
        const std::string invert = cell("invert", n);
        const std::string gain = cell("gain", n);
        s.relate(var(in.c_str()) != 0.5, {term({invert.c_str()}, var(in.c_str()) < 0.5),
                                          term({"null"}, var(gain.c_str()))});
    }
    for (int n = 0; n < mixer_gains; ++n) {
        const std::string gain = cell("gain", n);
        const std::string invert = cell("invert", n);
        s.output(cell("out", n + 1).c_str(),
                 (var(gain.c_str()) * if_else(var(invert.c_str()), -1.0, 1.0) + var("gain_max")) /
                     var("gain_range"));
    }
}

struct mixer_floor {
    bool invert[mixer_gains] = {};
    double out[mixer_gains + 1] = {};

    void compute(const double* in) {
        for (int n = 0; n < mixer_gains; ++n) {
            const double stored_gain = in[n + 1];
            const double gain = (stored_gain * 200 - 100) * (stored_gain < 0.5 ? -1.0 : 1.0);
            if (stored_gain != 0.5)
                invert[n] = stored_gain < 0.5;
            out[n + 1] = (gain * (invert[n] ? -1.0 : 1.0) + 100) / 200;
        }
    }
};

// ---------------------------------------------------------------------------------------------

struct panel_t {
    void (*build)(test_sheet&);
    int inputs;
    int first_output;
    int outputs;
};

const panel_t small_panel{build_small, small_parameters, 0, small_parameters};
const panel_t mixer_panel{build_mixer, mixer_gains + 1, 1, mixer_gains};

/// The input values of both phases, and their cell names.
struct pushes_t {
    std::vector<name_t> names;
    std::vector<any_regular_t> values[2];
    std::vector<double> numbers[2];

    explicit pushes_t(const panel_t& panel) {
        for (int n = 0; n < panel.inputs; ++n) {
            names.push_back(name_t(cell("in", n).c_str()));
            for (int phase = 0; phase < 2; ++phase) {
                numbers[phase].push_back(stored(n, phase));
                values[phase].push_back(any_regular_t(stored(n, phase)));
            }
        }
    }
};

void push(sheet_t& sheet, const pushes_t& pushes, int phase) {
    for (std::size_t n = 0; n < pushes.names.size(); ++n)
        sheet.set(pushes.names[n], pushes.values[phase][n]);
    sheet.reinitialize_interface_cells();
    sheet.update();
}

template <class Floor>
double floor_seconds_per_call(const pushes_t& pushes) {
    Floor floor;
    const auto start = std::chrono::steady_clock::now();
    constexpr int calls = 200000;
    for (int i = 0; i < calls; ++i) {
        floor.compute(pushes.numbers[i & 1].data());
        benchmark::DoNotOptimize(floor.out);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}

template <class Floor>
void sheet_set_update(benchmark::State& state, const panel_t& panel) {
    test_sheet s;
    panel.build(s);
    const pushes_t pushes(panel);
    std::vector<name_t> outputs;
    for (int n = 0; n < panel.outputs; ++n)
        outputs.push_back(name_t(cell("out", panel.first_output + n).c_str()));

    // Both phases: the sheet and the floor agree on every output.
    Floor floor;
    for (int phase : {0, 1, 0}) {
        push(s.sheet, pushes, phase);
        floor.compute(pushes.numbers[phase].data());
        for (int n = 0; n < panel.outputs; ++n) {
            const double sheet_value = s.sheet.get(outputs[n]).checked_value<double>();
            if (std::abs(sheet_value - floor.out[panel.first_output + n]) > 1e-12) {
                state.SkipWithError("the sheet and the floor disagree");
                return;
            }
        }
    }

    int phase = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        push(s.sheet, pushes, phase);
        phase ^= 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double sheet_seconds = elapsed.count() / static_cast<double>(state.iterations());
    const double floor_seconds = floor_seconds_per_call<Floor>(pushes);
    state.counters["floor_ns"] = floor_seconds * 1e9;
    state.counters["ratio"] = sheet_seconds / floor_seconds;
    state.counters["inputs"] = static_cast<double>(panel.inputs);
}

template <class Floor>
void floor_set_update(benchmark::State& state, const panel_t& panel) {
    const pushes_t pushes(panel);
    Floor floor;
    int phase = 0;
    for (auto _ : state) {
        floor.compute(pushes.numbers[phase].data());
        benchmark::DoNotOptimize(floor.out);
        benchmark::ClobberMemory();
        phase ^= 1;
    }
}

void BM_SheetSmall(benchmark::State& state) {
    sheet_set_update<small_floor>(state, small_panel);
}
void BM_FloorSmall(benchmark::State& state) {
    floor_set_update<small_floor>(state, small_panel);
}
void BM_SheetMixer(benchmark::State& state) {
    sheet_set_update<mixer_floor>(state, mixer_panel);
}
void BM_FloorMixer(benchmark::State& state) {
    floor_set_update<mixer_floor>(state, mixer_panel);
}

BENCHMARK(BM_SheetSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorSmall)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SheetMixer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorMixer)->Unit(benchmark::kNanosecond);

} // namespace
