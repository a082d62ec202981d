// The benchmark program's entry: runs every benchmark (by default three repetitions, reporting
// medians), measures the first opens of the editors in fresh processes, and ends with one table
// of the figures the project holds itself to: figure, goal, measured, met or not. The goals live
// here and nowhere else.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor_bench.hpp"
#include "oxc/ComponentTable.hpp"

namespace {

/// The medians (or single runs) of every benchmark, by name.
struct collected_t {
    std::map<std::string, benchmark::BenchmarkReporter::Run> runs;

    const benchmark::BenchmarkReporter::Run* find(const std::string& name) const {
        auto it = runs.find(name);
        return it == runs.end() ? nullptr : &it->second;
    }
    /// A counter of a benchmark, or a negative value when there is none.
    double counter(const std::string& name, const char* counter) const {
        const benchmark::BenchmarkReporter::Run* run = find(name);
        if (run == nullptr || run->error_occurred)
            return -1;
        auto it = run->counters.find(counter);
        return it == run->counters.end() ? -1 : static_cast<double>(it->second);
    }
};

class collecting_reporter : public benchmark::ConsoleReporter {
public:
    explicit collecting_reporter(collected_t& into) : into_(into) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            if (!aggregate && medians_.count(name))
                continue;
            if (aggregate)
                medians_.insert(name);
            into_.runs.insert_or_assign(name, run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    collected_t& into_;
    std::set<std::string> medians_;
};

/// One line of the goal table.
struct row_t {
    std::string figure;
    std::string goal;
    double measured; ///< negative: not measured
    std::string unit;
    bool met;
};

void print_table(const std::vector<row_t>& rows) {
    std::size_t width = 6;
    for (const row_t& r : rows)
        width = std::max(width, r.figure.size());
    std::printf("\n%-*s  %-12s  %-14s  %s\n", static_cast<int>(width), "figure", "goal", "measured",
                "met");
    int met = 0, measured = 0;
    for (const row_t& r : rows) {
        char value[64];
        if (r.measured < 0)
            std::snprintf(value, sizeof value, "-");
        else
            std::snprintf(value, sizeof value, "%.3g%s", r.measured, r.unit.c_str());
        std::printf("%-*s  %-12s  %-14s  %s\n", static_cast<int>(width), r.figure.c_str(),
                    r.goal.c_str(), value,
                    r.measured < 0 ? "not measured" : (r.met ? "met" : "NOT MET"));
        measured += r.measured >= 0;
        met += r.measured >= 0 && r.met;
    }
    std::printf("\n%d of %d goals met (%zu figures).\n", met, measured, rows.size());
}

std::string format_goal(const char* op, double limit, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %g%s", op, limit, unit);
    return text;
}

void add_at_most(std::vector<row_t>& rows, const std::string& figure, double measured, double limit,
                 const char* unit) {
    rows.push_back({figure, format_goal("<=", limit, unit), measured, unit,
                    measured >= 0 && measured <= limit});
}

bool is_script_driven(const std::string& editor) {
    static const char* const coded[] = {
        "PitchShift",       "GraphicPhaseShifter", "Doppler", "StereoExpander", "Notch",
        "ScientificFilter", "PitchCorrect",        "Amplify", "FFTFilter"};
    for (const char* c : coded)
        if (editor == c)
            return false;
    return true;
}

std::vector<row_t> goal_rows(const collected_t& c, const oxcui_bench::first_opens_t* first) {
    std::vector<row_t> rows;

    // The expression machine against muparser evaluating the same arithmetic.
    for (const char* e : {"Arithmetic", "Conditional", "ComparisonChain", "CallWithDictionary"}) {
        const std::string name = std::string("BM_Expression_") + e;
        add_at_most(rows, "machine vs muparser: " + std::string(e),
                    c.counter(name, "ratio_vs_muparser"), 1.5, "x");
    }

    // One drag step on every script-driven panel and on the coded views' sliders.
    double smallest = -1, largest = -1;
    for (const oxc::ComponentDescription& d : oxc::GetComponentTable()) {
        const double us = c.counter("drag/" + d.shortName, "step_us");
        const bool script = is_script_driven(d.shortName);
        if (!script && us < 0)
            continue; // a coded view without a slider that writes while it is dragged
        const std::string kind = script ? "" : " (coded)";
        add_at_most(rows, "drag step: " + d.shortName + kind, us, 5, "us");
        if (d.shortName == "HardLimiter")
            smallest = us;
        if (d.shortName == "ChannelMixer")
            largest = us;
    }
    add_at_most(rows, "drag step growth: ChannelMixer / HardLimiter",
                smallest > 0 && largest >= 0 ? largest / smallest : -1, 2, "x");

    // Opening the editors: first opens in fresh processes, later opens in this one.
    if (first != nullptr) {
        for (std::size_t i = 0; i < first->editors.size(); ++i)
            add_at_most(rows, "first open: " + first->editors[i], first->milliseconds[i], 2, "ms");
        add_at_most(rows, "first open: all 28 one after the other", first->milliseconds.back(), 15,
                    "ms");
    }
    for (const oxc::ComponentDescription& d : oxc::GetComponentTable())
        add_at_most(rows, "later open: " + d.shortName, c.counter("open/" + d.shortName, "open_ms"),
                    1, "ms");

    // The archive reader against pugixml on the same bytes.
    for (const char* a :
         {"StereoExpander", "Amplify", "PitchShift", "Doppler", "NotchFilter", "AutoPitchCorrect",
          "GraphicPhaseShifter", "FFTFilter", "ScientificFilter"})
        add_at_most(rows, "archive vs pugixml: " + std::string(a),
                    c.counter(std::string("archive/") + a, "ratio_vs_pugixml"), 2, "x");

    // Interning a name that exists against an unordered_set find.
    add_at_most(rows, "name intern hit vs unordered_set",
                c.counter("name_intern/hit", "ratio_vs_unordered_set"), 2, "x");

    // Layout solve per placeable.
    const double at310 = c.counter("BM_SolvePanel/3/6", "per_placeable");
    const double at2901 = c.counter("BM_SolvePanel/10/17", "per_placeable");
    add_at_most(rows, "layout solve per placeable: 2,901 vs 310",
                at310 > 0 && at2901 >= 0 ? at2901 / at310 : -1, 1.2, "x");
    add_at_most(rows, "layout solve per placeable at 2,901", at2901 >= 0 ? at2901 * 1e6 : -1, 0.5,
                "us");

    // The idle poll against the bare reads.
    for (const oxc::ComponentDescription& d : oxc::GetComponentTable())
        add_at_most(rows, "idle poll vs bare reads: " + d.shortName,
                    c.counter("idle_poll/" + d.shortName, "ratio_vs_bare"), 3, "x");
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--first-opens") == 0)
        return oxcui_bench::first_opens_child();

    // Without arguments: three repetitions, medians reported, short runs per repetition.
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=3";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char min_time[] = "--benchmark_min_time=0.1";
    if (argc == 1) {
        args.push_back(repetitions);
        args.push_back(aggregates);
        args.push_back(min_time);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    collected_t collected;
    collecting_reporter reporter(collected);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    oxcui_bench::first_opens_t first;
    bool have_first = false;
    try {
        first = oxcui_bench::measure_first_opens(argv[0], 5);
        have_first = true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "first opens: %s\n", e.what());
    }
    print_table(goal_rows(collected, have_first ? &first : nullptr));
    return 0;
}
