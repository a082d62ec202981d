// Monitors of a sheet's cells and the contributing-input queries.

#include <stdexcept>
#include <utility>

#include "script/sheet_implementation.hpp"

namespace velmor {

namespace {

[[noreturn]] void throw_not_monitorable(name_t name) {
    throw std::logic_error(
        concatenate_strings("Attempt to monitor nonexistent cell: ", name.c_str(), ""));
}

// Creates the monitor block the first time it is asked for, so a cell without such monitors
// carries only a null pointer.
cell_monitors_t& monitors_of(cell_record_t& cell) {
    if (!cell.monitors)
        cell.monitors = std::make_unique<cell_monitors_t>();
    return *cell.monitors;
}

} // namespace

// Reports the current value at once and then connects, so the caller needs no separate read for
// its initial state. An lvalue callback is copied into the slot, an rvalue is moved.
template <class Callback>
sheet_t::connection_t sheet_t::implementation_t::connect_value(name_t name, Callback&& callback) {
    cell_record_t* cell = find_monitorable(name);
    if (!cell)
        throw_not_monitorable(name);
    // Must come before the forward below, which may leave the callback empty. If this call throws,
    // nothing has been connected.
    callback(cell->value);
    return cell->value_signal.connect(*slot_pool, std::forward<Callback>(callback));
}

sheet_t::connection_t sheet_t::implementation_t::monitor_value(name_t name,
                                                               const value_callback_t& callback) {
    return connect_value(name, callback);
}

sheet_t::connection_t sheet_t::implementation_t::monitor_value(name_t name,
                                                               value_callback_t&& callback) {
    return connect_value(name, std::move(callback));
}

sheet_t::connection_t
sheet_t::implementation_t::monitor_invariant_satisfied(name_t name,
                                                       const bool_callback_t& callback) {
    cell_record_t* cell = find_monitorable(name);
    if (!cell)
        throw_not_monitorable(name);
    callback(cell->invariant_satisfied);
    return monitors_of(*cell).invariant.connect(*slot_pool, callback);
}

sheet_t::connection_t
sheet_t::implementation_t::monitor_contributing_inputs(name_t name, const dictionary_t& mark,
                                                       const dictionary_callback_t& callback) {
    cell_record_t* cell = find_monitorable(name);
    if (!cell)
        throw_not_monitorable(name);
    callback(collect_contributing(mark, *cell->contributing));
    cell_monitors_t& monitors = monitors_of(*cell);
    // The flag lets this cell enter `contributing_monitored` once, however many monitors of its
    // contributing inputs are connected.
    if (!monitors.contributing_listed) {
        monitors.contributing_listed = true;
        contributing_monitored.push_back(cell);
    }
    // The slot owns copies of `mark` and `callback`. The mark stays as given at connection, so
    // each report is a difference from that fixed mark and not from the previous report.
    return monitors.contributing.connect(*slot_pool,
                                         [this, mark, callback](const cell_set_t& contributing) {
                                             callback(collect_contributing(mark, contributing));
                                         });
}

sheet_t::connection_t sheet_t::implementation_t::monitor_enabled(name_t name, const name_t* first,
                                                                 const name_t* last,
                                                                 const bool_callback_t& callback) {
    cell_record_t* cell = find_input(name);
    if (!cell)
        throw_not_monitorable(name);
    // One bit per touched input, so a repeated name changes nothing. An unknown name throws before
    // the callback has run or a slot exists. An empty range leaves the mask empty, and then only
    // the active set can enable the cell.
    cell_set_t mask;
    for (; first != last; ++first) {
        cell_record_t* touched = find_input(*first);
        if (!touched)
            throw_not_monitorable(*first);
        mask.set(touched->number);
    }
    const std::uint64_t number = cell->number;
    callback(enabled_state(related_cells, active_cells, mask, number));
    return enabled_signal.connect(
        *slot_pool,
        [this, mask, number, callback](const cell_set_t& related, const cell_set_t& active) {
            // Slots run before the update stores its sets, so the fields still hold the
            // previous pass: only a change of what decides the state is reported.
            const bool touch_changed = (related & mask) != (related_cells & mask);
            // What is compared is the deciding bits, not the resulting state. With mask {2, 5} and
            // the related set going from {2} to {5}, `touch_changed` is true and a self-reading
            // inactive input is reported as enabled a second time.
            const bool active_changed = active.test(number) != active_cells.test(number);
            if (touch_changed || active_changed)
                callback(enabled_state(related, active, mask, number));
        });
}

// An active input is enabled. An inactive one is enabled only when it is among `self_read_inputs`
// and at least one touched cell is related.
bool sheet_t::implementation_t::enabled_state(const cell_set_t& related, const cell_set_t& active,
                                              const cell_set_t& mask, std::uint64_t number) const {
    if (active.test(number))
        return true;
    if (self_read_inputs.test(number))
        return related.intersects(mask);
    return false;
}

dictionary_t sheet_t::implementation_t::contributing_inputs(const dictionary_t& mark) const {
    cell_set_t contributing;
    // Interface cells count only while the sheet has no output cell. Invariant cells are in this
    // index too and are skipped by the kind test.
    for (const cell_record_t* cell : output_index)
        if (cell->kind == output_cell || (!has_output_cells && cell->kind == interface_output_cell))
            contributing |= *cell->contributing;
    return collect_contributing(mark, contributing);
}

dictionary_t sheet_t::implementation_t::contributing_inputs_to_cell(name_t name) const {
    const cell_record_t* cell = find_monitorable(name);
    if (!cell)
        throw std::logic_error(concatenate_strings("No monitorable cell: ", name.c_str(), ""));
    // With an empty mark no name is found, so each contributing input is returned with its value.
    return collect_contributing(dictionary_t(), *cell->contributing);
}

// Returns the inputs of `set` that are absent from `mark` or differ from it. Take mark {a: 1, b:
// 2} and current values a = 1, b = 3, c = 4: b differs and c is absent, so both are returned, and
// because c is absent a is added as well if it is related.
dictionary_t sheet_t::implementation_t::collect_contributing(const dictionary_t& mark,
                                                             const cell_set_t& set) const {
    dictionary_t result;
    dictionary_t side;
    bool missing = false;
    // Every record has a number below the set's width: declarations beyond it are refused.
    for (std::size_t i = 0; i != cells.size(); ++i) {
        if (!set.test(i))
            continue;
        // An output half is replaced by its input half, so the value and the related bit below are
        // those of the input.
        const cell_record_t* cell = &cells[i];
        if (cell->input_half)
            cell = cell->input_half;
        const bool related = related_cells.test(cell->number);
        const auto found = mark.find(cell->name);
        if (found == mark.end()) {
            missing = true;
            result.insert(pair<name_t, any_regular_t>(cell->name, cell->value));
        } else if (found->second == cell->value) {
            if (related)
                side.insert(pair<name_t, any_regular_t>(cell->name, cell->value));
        } else {
            result.insert(pair<name_t, any_regular_t>(cell->name, cell->value));
        }
    }
    // Done after the walk because an absent name may turn up at any number, after equal ones have
    // already been passed.
    if (missing)
        for (const auto& element : side)
            result.insert(element);
    return result;
}

} // namespace velmor
