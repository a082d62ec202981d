// Access to a sheet's cells between updates: set, touch, get and the re-running of interface
// initializers.

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "script/sheet_implementation.hpp"

namespace velmor {

namespace {

/// Counts the nesting of `get` for the life of the guard.
class depth_guard_t {
public:
    explicit depth_guard_t(std::uint64_t& depth) : depth_(depth) { ++depth_; }
    ~depth_guard_t() { --depth_; }
    depth_guard_t(const depth_guard_t&) = delete;
    depth_guard_t& operator=(const depth_guard_t&) = delete;

private:
    std::uint64_t& depth_;
};

} // namespace

void sheet_t::implementation_t::set(name_t name, const any_regular_t& value) {
    cell_record_t* cell = find_input(name);
    if (!cell)
        throw std::logic_error(
            concatenate_strings("input cell ", name.c_str(), " does not exist."));
    // The same scalar again (bit for bit) changes no computation; anything else may.
    const bool same = same_scalar_bits(cell->value, value);
    cell->value = value;
    cell->stamp = ++next_stamp;
    note_stamp(*cell);
    if (!same)
        note_written(*cell);
    if (cell->kind == input_cell)
        touched_inputs.set(cell->number);
}

void sheet_t::implementation_t::set(const dictionary_t& values) {
    for (const auto& element : values)
        set(element.first, element.second);
}

void sheet_t::implementation_t::touch(const name_t* first, const name_t* last) {
    std::vector<cell_record_t*> found;
    for (; first != last; ++first)
        if (cell_record_t* cell = find_input(*first))
            found.push_back(cell);
    std::stable_sort(
        found.begin(), found.end(),
        [](const cell_record_t* x, const cell_record_t* y) { return x->stamp < y->stamp; });
    for (cell_record_t* cell : found) {
        cell->stamp = ++next_stamp;
        note_stamp(*cell);
    }
}

any_regular_t sheet_t::implementation_t::get_initializing(name_t name) {
    cell_record_t* cell = find_input(name);
    if (!cell && pending_input && pending_input->name == name)
        cell = pending_input;
    if (!cell) {
        cell = name_index.find(name);
        if (cell && cell->kind != constant_cell)
            cell = nullptr;
    }
    return initializing_value(cell, name);
}

any_regular_t sheet_t::implementation_t::initializing_value(cell_record_t* cell, name_t name) {
    if (!cell)
        throw std::logic_error(concatenate_strings("Variable ", name.c_str(), " not found."));
    // An input cell's initializer inputs are its own number.
    if (cell->kind == input_cell)
        accumulated_inputs.set(cell->number);
    else if (cell->initializer_inputs)
        accumulated_inputs |= *cell->initializer_inputs;
    return cell->value;
}

any_regular_t sheet_t::implementation_t::read_initializing(cell_record_t& record) {
    // `get_initializing` of the record's name without looking it up: a bound slot is a record
    // that `name_index` holds, so the settable record of the name is the record itself or its
    // input half.
    cell_record_t* cell = nullptr;
    if (record.kind == input_cell)
        cell = &record;
    else if (record.kind == interface_output_cell)
        cell = record.input_half;
    if (!cell && pending_input && pending_input->name == record.name)
        cell = pending_input;
    if (!cell && record.kind == constant_cell)
        cell = &record;
    return initializing_value(cell, record.name);
}

variable_binding_t sheet_t::implementation_t::bind_variable(name_t name) {
    variable_binding_t binding;
    if (cell_record_t* cell = name_index.find(name)) {
        binding.kind = variable_binding_t::kind_t::slot;
        binding.source = this;
        binding.slot = cell->number;
    }
    return binding;
}

any_regular_t sheet_t::implementation_t::read_slot(std::size_t slot) {
    cell_record_t& cell = cells[slot];
    if (initializing)
        return read_initializing(cell);
    depth_guard_t depth(get_depth);
    if (get_depth > cells.size())
        throw std::logic_error("cycle detected, consider using a relate { } clause.");
    return read_cell(cell, cell.name);
}

any_regular_t sheet_t::implementation_t::get(name_t name) {
    if (initializing)
        return get_initializing(name);

    depth_guard_t depth(get_depth);
    if (get_depth > cells.size())
        throw std::logic_error("cycle detected, consider using a relate { } clause.");

    cell_record_t* cell = name_index.find(name);
    if (!cell)
        throw std::logic_error(concatenate_strings("variable ", name.c_str(), " not found."));
    return read_cell(*cell, name);
}

any_regular_t sheet_t::implementation_t::read_cell(cell_record_t& record, name_t name) {
    cell_record_t* cell = &record;

    // An interface cell reading its own name while it is being computed: the first reading
    // in one computation takes the relate term's value when the resolution assigned one,
    // every other reading the input value.
    if (!evaluation_stack.empty() && evaluation_stack.back().first == name && cell->input_half) {
        auto& top = evaluation_stack.back();
        if (!top.second && cell->relation_term) {
            top.second = true;
            return relation_value(*cell);
        }
        const cell_record_t& input = *cell->input_half;
        self_read_inputs.set(input.number);
        cell->read_own_input = true;
        // An input half's contributing set is its own number.
        accumulated_inputs.set(input.number);
        return input.value;
    }

    const bool output_half = cell->kind == interface_output_cell;
    if (output_half)
        evaluation_stack.emplace_back(name, false);
    try {
        if (cell->evaluated) {
            // Input and constant cells (always evaluated) contribute nothing.
            if (cell->contributing)
                accumulated_inputs |= *cell->contributing;
        } else {
            // Only computed cells are ever left unevaluated.
            const cell_set_t saved = accumulated_inputs;
            accumulated_inputs.reset();
            compute_cell(*cell);
            *cell->contributing = accumulated_inputs;
            if (in_conditions) {
                if (!cell->own_contributing)
                    cell->own_contributing = &cell_sets.emplace_back();
                *cell->own_contributing = accumulated_inputs;
            }
            accumulated_inputs |= saved;
        }
        // A cell the conditions may read, read by a computation after them.
        if (cell->condition_may_read && updating && !in_conditions && computing) {
            std::vector<cell_record_t*>& reads = links_of(*computing).condition_reads;
            if (std::find(reads.begin(), reads.end(), cell) == reads.end()) {
                reads.push_back(cell);
                ++cell->post_readers;
            }
        }
    } catch (...) {
        if (output_half && !evaluation_stack.empty())
            evaluation_stack.pop_back();
        throw;
    }
    if (cell->kind != input_cell && cell->kind != constant_cell)
        *cell->contributing |= condition_inputs;
    if (output_half && !evaluation_stack.empty())
        evaluation_stack.pop_back();
    return cell->value;
}

void sheet_t::implementation_t::compute_cell(cell_record_t& cell) {
    if (cell.evaluated)
        return;
    if (cell.open_relations != 0)
        throw std::logic_error(concatenate_strings("cell ", cell.name.c_str(),
                                                   " is attached to an unresolved relate clause."));
    cell.read_own_input = false;
    if (updating) {
        drop_condition_reads(cell);
        cell.condition_computed = in_conditions;
    }
    cell_record_t* const outer = computing;
    computing = &cell;
    any_regular_t value;
    try {
        value = calculate(cell);
    } catch (...) {
        computing = outer;
        throw;
    }
    computing = outer;
    // Computed outside an update, from values set since: not a value of the last update.
    if (cell.valid && !updating)
        invalid_cells.push_back(&cell);
    cell.valid = cell.valid && updating;
    cell.changed = !(value == cell.value);
    cell.unreported = cell.unreported || cell.changed;
    cell.value = std::move(value);
    cell.evaluated = true;
}

void sheet_t::implementation_t::notify_monitors(cell_record_t& cell, const cell_set_t& failed) {
    const bool satisfied = !failed.intersects(*cell.contributing);
    if (satisfied != cell.invariant_satisfied) {
        if (cell.monitors)
            cell.monitors->invariant(satisfied);
        cell.invariant_satisfied = satisfied;
    }
    if (cell.unreported) {
        cell.unreported = false;
        cell.value_signal(cell.value);
    }
    if (cell.monitors && !cell.monitors->contributing.empty())
        cell.monitors->contributing(*cell.contributing);
}

void sheet_t::implementation_t::compute_monitorable(cell_record_t& cell) {
    if (!cell.evaluated) {
        accumulated_inputs.reset();
        // An output half on the stack reads its own input half rather than itself.
        const bool output_half = cell.kind == interface_output_cell;
        if (output_half)
            evaluation_stack.emplace_back(cell.name, false);
        try {
            compute_cell(cell);
        } catch (...) {
            if (output_half && !evaluation_stack.empty())
                evaluation_stack.pop_back();
            throw;
        }
        if (output_half && !evaluation_stack.empty())
            evaluation_stack.pop_back();
        *cell.contributing = accumulated_inputs | condition_inputs;
    }
    if (cell.input_half && cell.input_half->linked)
        cell.input_half->value = cell.value;
}

void sheet_t::implementation_t::reinitialize_interface_cells() {
    flag_guard_t guard(initializing);
    for (cell_record_t* cell : output_index) {
        cell_record_t* input = cell->input_half;
        if (input && input->initializer_inputs &&
            touched_inputs.intersects(*input->initializer_inputs)) {
            evaluate_initializer(*input);
            note_stamp(*input);
            note_written(*input);
        }
    }
    touched_inputs.reset();
}

} // namespace velmor
