// Solving panel-shaped layout forests of about 20, 300 and 3,000 placeables: a row of columns,
// each column a stack of framed groups, each group a stack of rows holding a labelled control
// (label guide and baseline), a unit text on the same baseline and a right-aligned button.
// The labels differ in width so that the guide alignment across rows has work to do.
// "per_placeable" is the time of one solve divided by the number of placeables.

#include "script/layout_solver_t.hpp"

#include "support/layout_builder.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using velmor::test::attrs;
using velmor::test::layout_builder;

constexpr int rows_per_group = 4;

std::unique_ptr<layout_builder> build_panel(int columns, int groups_per_column) {
    auto b = std::make_unique<layout_builder>();
    auto panel = b->container({}, "panel", velmor::place_row,
                              attrs().spacing({8}).margin(0, 10, 10).margin(1, 10, 10));
    int n = 0;
    for (int c = 0; c < columns; ++c) {
        std::string cn = "c" + std::to_string(c);
        auto column = b->container(panel, cn, velmor::place_column, attrs().spacing({0, 6}));
        for (int g = 0; g < groups_per_column; ++g) {
            std::string gn = cn + "g" + std::to_string(g);
            auto group = b->framed(column, gn, velmor::place_column, {4, 4}, {14, 4},
                                   attrs().spacing({4, 2}).margin(0, 6, 6).h(velmor::align_fill));
            for (int r = 0; r < rows_per_group; ++r, ++n) {
                std::string rn = gn + "r" + std::to_string(r);
                auto row = b->container(group, rn, velmor::place_row, attrs().spacing({0, 4}));
                b->labeled(row, rn + "edit", 30 + (n * 7) % 40, 60, 20, 14);
                b->box(row, rn + "unit", 24, 12).extents.vertical().guides = {9};
                b->box(row, rn + "button", 20, 20, attrs().h(velmor::align_right));
            }
        }
    }
    return b;
}

void BM_SolvePanel(benchmark::State& state) {
    auto b = build_panel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double placeables = static_cast<double>(b->solver.forest().count());
    for (auto _ : state) {
        auto size = b->solver.solve_layout(0, 0, 0);
        benchmark::DoNotOptimize(size);
    }
    state.counters["placeables"] = placeables;
    state.counters["per_placeable"] = benchmark::Counter(
        placeables, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// {columns, groups per column}: 19, 310 and 2,901 placeables.
BENCHMARK(BM_SolvePanel)->Args({1, 1})->Args({3, 6})->Args({10, 17})->Unit(benchmark::kMicrosecond);

} // namespace
