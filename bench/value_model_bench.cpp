// The value model against standard-library baselines measured in the same run.
//
// Each benchmark times a batch of operations on the velmor type and then the same batch on
// each baseline, inside one iteration, so the figures share the machine's state. The reported
// time is the velmor batch (manual time); the counters give nanoseconds per operation for each
// side and the ratios velmor / baseline (below 1: velmor is faster).
//
// - Value copy / move per held type: any_regular_t against std::any holding the same type and
//   against the bare held type.
// - Name interning: hit (the text is pooled already) and miss (a new text), against
//   std::unordered_set<std::string> find and insert of the same texts.
// - Dictionary find and insert at 8, 64 and 1024 entries: dictionary_t against
//   std::unordered_map<std::string, any_regular_t> and std::map<std::string, any_regular_t>
//   with the same keys.

#include "script/any_regular_t.hpp"
#include "script/dictionary_t.hpp"
#include "script/name_t.hpp"

#include <benchmark/benchmark.h>

#include <any>
#include <chrono>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using velmor::any_regular_t;
using velmor::array_t;
using velmor::dictionary_t;
using velmor::name_t;
using velmor::string_t;
using clock_type = std::chrono::steady_clock;

// Both the loop bound of the fixed-size loops and the operation count handed to compare; the
// per-operation counters are right only while the two agree.
constexpr int batch = 1000;

// Converts to a floating-point count, so no fraction of a nanosecond is lost, whatever tick the
// clock uses.
double nanoseconds(clock_type::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

// Runs `prepare` (untimed), then `subject` and every baseline once per iteration, each doing
// `ops` operations, and reports per-operation times and ratios. `names` labels the baselines.
template <class Prepare, class Subject, class... Baselines>
void compare_prepared(benchmark::State& state, double ops,
                      const char* const (&names)[sizeof...(Baselines)], Prepare&& prepare,
                      Subject&& subject, Baselines&&... baselines) {
    // The label array must have exactly as many entries as there are baselines, so a missing or
    // extra label fails to compile. At least one baseline is needed, because n is also an array
    // size.
    constexpr std::size_t n = sizeof...(Baselines);
    double subject_ns = 0;
    double baseline_ns[n] = {};
    for (auto _ : state) {
        // Comes before the first clock read. What it changes is seen by the subject and by the
        // baselines alike, which is how BM_NameInternMiss gives both sides the same new texts.
        prepare();
        const auto t0 = clock_type::now();
        subject();
        const auto t1 = clock_type::now();
        // SetIterationTime expects seconds, hence the 1e-9. Only the subject's time is handed
        // over; the baselines lengthen the real run but reach the report solely through the
        // counters.
        state.SetIterationTime(nanoseconds(t1 - t0) * 1e-9);
        subject_ns += nanoseconds(t1 - t0);
        // Restarts in each iteration while baseline_ns keeps accumulating. The comma fold below
        // runs its operands left to right, so i++ pairs each baseline with the slot, and therefore
        // the label, at its own position.
        std::size_t i = 0;
        (
            [&] {
                const auto b0 = clock_type::now();
                baselines();
                baseline_ns[i++] += nanoseconds(clock_type::now() - b0);
            }(),
            ...);
    }
    // Operations over the whole run: 50 iterations of 1000 operations give 50,000, so a subject
    // sum of 1,000,000 ns is reported as 20 ns.
    const double total = static_cast<double>(state.iterations()) * ops;
    state.counters["velmor_ns"] = subject_ns / total;
    for (std::size_t i = 0; i != n; ++i) {
        state.counters[std::string(names[i]) + "_ns"] = baseline_ns[i] / total;
        // Divides the summed times instead of averaging one ratio per iteration, so long
        // iterations weigh more. The operation count cancels out, which requires both sides to do
        // the same number of operations.
        state.counters["ratio_vs_" + std::string(names[i])] = subject_ns / baseline_ns[i];
    }
}

// For benchmarks with nothing to set up. The callables are passed on as lvalues and run in place,
// so state they capture by reference carries over from one iteration to the next.
template <class Subject, class... Baselines>
void compare(benchmark::State& state, double ops, const char* const (&names)[sizeof...(Baselines)],
             Subject&& subject, Baselines&&... baselines) {
    compare_prepared(
        state, ops, names, [] {}, subject, baselines...);
}

// ---- values --------------------------------------------------------------------------------

template <class T>
T sample();
// The primary template has no body, so instantiating a benchmark for a type without a
// specialization fails at link time instead of measuring some default value.
template <>
velmor::empty_t sample() {
    return {};
}
template <>
double sample() {
    return 3.25;
}
template <>
bool sample() {
    return true;
}
template <>
name_t sample() {
    return name_t("frequency");
}
template <>
string_t sample() {
    return string_t("$$$/Panel/Gain=Gain (dB)");
}
// Eight numbers from 0 to 10.5 in steps of 1.5. The count is repeated in the registered name
// array8, so change both together.
template <>
array_t sample() {
    array_t a;
    for (int i = 0; i != 8; ++i) {
        a.push_back(any_regular_t(i * 1.5));
    }
    return a;
}
template <>
dictionary_t sample() {
    dictionary_t d;
    for (int i = 0; i != 8; ++i) {
        // The temporary std::string lives until the end of this statement, so the pointer from
        // c_str() stays valid while name_t reads it. The keys run from key_0 to key_7 and are
        // distinct, which gives the eight entries that dictionary8 refers to.
        d.insert({name_t(("key_" + std::to_string(i)).c_str()), any_regular_t(i * 1.5)});
    }
    return d;
}

template <class T>
void BM_ValueCopy(benchmark::State& state) {
    const any_regular_t value(sample<T>());
    const std::any boxed(sample<T>());
    const T bare(sample<T>());
    static const char* const names[] = {"std_any", "bare"};
    compare(
        state, batch, names,
        [&] {
            for (int i = 0; i != batch; ++i) {
                // The copy dies at the end of each pass, so one operation is a copy construction
                // plus a destruction, on this side and on both baselines. DoNotOptimize stops the
                // compiler from removing a copy that nobody reads.
                any_regular_t copy(value);
                benchmark::DoNotOptimize(copy);
            }
        },
        [&] {
            for (int i = 0; i != batch; ++i) {
                std::any copy(boxed);
                benchmark::DoNotOptimize(copy);
            }
        },
        [&] {
            for (int i = 0; i != batch; ++i) {
                T copy(bare);
                benchmark::DoNotOptimize(copy);
            }
        });
}

template <class T>
void BM_ValueMove(benchmark::State& state) {
    // Not const, unlike in BM_ValueCopy, because the loops move out of these objects.
    any_regular_t value(sample<T>());
    std::any boxed(sample<T>());
    T bare(sample<T>());
    static const char* const names[] = {"std_any", "bare"};
    compare(
        state, batch, names,
        [&] {
            for (int i = 0; i != batch; ++i) {
                // One operation is a round trip: a move construction, a move assignment back and
                // the destruction of the moved-from object. Moving back is essential, since
                // otherwise every pass after the first would move from an already emptied source.
                // Read the figure as two moves, not one.
                any_regular_t moved(std::move(value));
                value = std::move(moved);
                benchmark::DoNotOptimize(value);
            }
        },
        [&] {
            for (int i = 0; i != batch; ++i) {
                std::any moved(std::move(boxed));
                boxed = std::move(moved);
                benchmark::DoNotOptimize(boxed);
            }
        },
        [&] {
            for (int i = 0; i != batch; ++i) {
                T moved(std::move(bare));
                bare = std::move(moved);
                benchmark::DoNotOptimize(bare);
            }
        });
}

// UseManualTime makes the library report what SetIterationTime received; without it the reported
// time would include the baselines. That time is for a batch of 1000, while the counters are per
// operation.
BENCHMARK_TEMPLATE(BM_ValueCopy, velmor::empty_t)->Name("value_copy/empty")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueCopy, double)->Name("value_copy/number")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueCopy, bool)->Name("value_copy/boolean")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueCopy, name_t)->Name("value_copy/name")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueCopy, string_t)->Name("value_copy/string")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueCopy, array_t)->Name("value_copy/array8")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueCopy, dictionary_t)->Name("value_copy/dictionary8")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, velmor::empty_t)->Name("value_move/empty")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, double)->Name("value_move/number")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, bool)->Name("value_move/boolean")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, name_t)->Name("value_move/name")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, string_t)->Name("value_move/string")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, array_t)->Name("value_move/array8")->UseManualTime();
BENCHMARK_TEMPLATE(BM_ValueMove, dictionary_t)->Name("value_move/dictionary8")->UseManualTime();

// ---- names ---------------------------------------------------------------------------------

std::vector<std::string> texts(const std::string& prefix, int count) {
    std::vector<std::string> t;
    t.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i != count; ++i) {
        // The running number makes the texts distinct within one prefix: cell_name_0 to
        // cell_name_999 for a count of 1000.
        t.push_back(prefix + std::to_string(i));
    }
    return t;
}

void BM_NameInternHit(benchmark::State& state) {
    const auto words = texts("cell_name_", batch);
    std::unordered_set<std::string> set;
    // Puts every word into the pool and the set before timing starts, so the timed loops find each
    // text already present.
    for (const std::string& w : words) {
        (void)name_t(w.c_str());
        set.insert(w);
    }
    static const char* const names[] = {"unordered_set"};
    compare(
        state, batch, names,
        [&] {
            for (const std::string& w : words) {
                name_t n(w.c_str());
                benchmark::DoNotOptimize(n);
            }
        },
        [&] {
            for (const std::string& w : words) {
                auto it = set.find(w);
                benchmark::DoNotOptimize(it);
            }
        });
}
BENCHMARK(BM_NameInternHit)->Name("name_intern/hit")->UseManualTime();

void BM_NameInternMiss(benchmark::State& state) {
    // Every batch interns texts never seen before. The pool keeps them for the whole run, so
    // the iteration count is fixed to bound the memory.
    static int round = 0;
    // Lives outside the iterations, so it grows by one batch each time, as the pool does, and the
    // cost of its growth falls inside the timed insert.
    std::unordered_set<std::string> set;
    std::vector<std::string> words;
    static const char* const names[] = {"unordered_set"};
    // The underscore after the round number keeps rounds apart: without it, round 1 with item 11
    // and round 11 with item 1 would both give miss_111, and the second would be a hit.
    compare_prepared(
        state, batch, names, [&] { words = texts("miss_" + std::to_string(++round) + "_", batch); },
        [&] {
            for (const std::string& w : words) {
                name_t n(w.c_str());
                benchmark::DoNotOptimize(n);
            }
        },
        [&] {
            for (const std::string& w : words) {
                auto r = set.insert(w);
                benchmark::DoNotOptimize(r);
            }
        });
}
// 300 iterations of 1000 texts leave 300,000 names in the pool for each run of this benchmark.
BENCHMARK(BM_NameInternMiss)->Name("name_intern/miss")->UseManualTime()->Iterations(300);

// ---- dictionaries --------------------------------------------------------------------------

struct keys_t {
    // Parallel vectors: names[i] and strings[i] hold the same text, so each container is keyed
    // alike.
    std::vector<name_t> names;
    std::vector<std::string> strings;
};

// Interns the names here, ahead of any timing, so the dictionary benchmarks measure table work and
// not the making of names.
keys_t make_keys(int n) {
    keys_t k;
    for (const std::string& s : texts("param_", n)) {
        k.names.emplace_back(s.c_str());
        k.strings.push_back(s);
    }
    return k;
}

void BM_DictionaryFind(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const keys_t keys = make_keys(n);
    dictionary_t d;
    std::unordered_map<std::string, any_regular_t> u;
    std::map<std::string, any_regular_t> m;
    for (int i = 0; i != n; ++i) {
        d.insert({keys.names[i], any_regular_t(double(i))});
        u.emplace(keys.strings[i], any_regular_t(double(i)));
        m.emplace(keys.strings[i], any_regular_t(double(i)));
    }
    // Repeats small tables to get near 1000 lookups: n = 8 gives 125 rounds (1000 lookups), n = 64
    // gives 15 (960). For n = 1024 the division yields 0, and max raises it to one round of 1024.
    const int rounds = std::max(1, batch / n);
    static const char* const names[] = {"unordered_map", "map"};
    // Passes rounds * n instead of batch, because the rounding above makes the true lookup count
    // differ from 1000. Every key looked up is present, so only successful finds are measured.
    compare(
        state, double(rounds) * n, names,
        [&] {
            for (int r = 0; r != rounds; ++r) {
                for (const name_t& k : keys.names) {
                    auto it = d.find(k);
                    benchmark::DoNotOptimize(it);
                }
            }
        },
        [&] {
            for (int r = 0; r != rounds; ++r) {
                for (const std::string& k : keys.strings) {
                    auto it = u.find(k);
                    benchmark::DoNotOptimize(it);
                }
            }
        },
        [&] {
            for (int r = 0; r != rounds; ++r) {
                for (const std::string& k : keys.strings) {
                    auto it = m.find(k);
                    benchmark::DoNotOptimize(it);
                }
            }
        });
}
BENCHMARK(BM_DictionaryFind)->Name("dictionary_find")->Arg(8)->Arg(64)->Arg(1024)->UseManualTime();

void BM_DictionaryInsert(benchmark::State& state) {
    // Builds a table of n entries from empty and destroys it; per-insert time.
    const int n = static_cast<int>(state.range(0));
    const keys_t keys = make_keys(n);
    static const char* const names[] = {"unordered_map", "map"};
    compare(
        state, n, names,
        [&] {
            // Declared inside the timed callable, so each iteration starts from an empty table and
            // its destruction counts too; the baselines do the same.
            dictionary_t d;
            for (int i = 0; i != n; ++i) {
                d.insert({keys.names[i], any_regular_t(double(i))});
            }
            benchmark::DoNotOptimize(d);
        },
        [&] {
            std::unordered_map<std::string, any_regular_t> u;
            for (int i = 0; i != n; ++i) {
                // The keys are distinct and the table starts empty, so each call inserts and none
                // assigns. The key string is copied into the table as part of the timed work.
                u.insert_or_assign(keys.strings[i], any_regular_t(double(i)));
            }
            benchmark::DoNotOptimize(u);
        },
        [&] {
            std::map<std::string, any_regular_t> m;
            for (int i = 0; i != n; ++i) {
                m.insert_or_assign(keys.strings[i], any_regular_t(double(i)));
            }
            benchmark::DoNotOptimize(m);
        });
}
// Each Arg reaches the function as state.range(0) and makes a separate run; the batch here is n
// inserts, not 1000.
BENCHMARK(BM_DictionaryInsert)
    ->Name("dictionary_insert")
    ->Arg(8)
    ->Arg(64)
    ->Arg(1024)
    ->UseManualTime();

} // namespace
