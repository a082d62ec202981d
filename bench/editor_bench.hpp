#pragma once

// Editor-view figures shared between the benchmarks and the summary table.

#include <string>
#include <vector>

namespace oxcui_bench {

/// One first open of every editor, in registration-table order, in a fresh process: the time
/// of each open in milliseconds, in the table's order.
struct first_opens_t {
    std::vector<std::string> editors;
    std::vector<double> milliseconds;
};

/// Runs `program --first-opens` `runs` times and gives, per editor, the median of its first
/// open, and the median over the runs of all 28 opens one after the other (last element).
first_opens_t measure_first_opens(const char* program, int runs);

/// The child side of `measure_first_opens`: opens each editor once, prints one line per
/// editor ("name milliseconds"), returns the process's exit code.
int first_opens_child();

} // namespace oxcui_bench
