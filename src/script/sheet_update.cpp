// The recalculation pass of a sheet: reset, relate-clause conditions, relation resolution,
// computation of the monitorable cells, invariants, and notification of the monitors.

#include <algorithm>

#include "script/sheet_implementation.hpp"

namespace velmor {

namespace {

/// Kinds whose value `compute_cell` computes from an expression or from `get`.
bool is_computed(const cell_record_t& cell) {
    return cell.kind == interface_output_cell || cell.kind == output_cell ||
           cell.kind == logic_cell || cell.kind == invariant_cell;
}

} // namespace

// Incremental recalculation. After one complete update the sheet knows, for every computed
// cell, which cells its expressions (and, for an interface cell, its input half and the terms
// of its relate clauses) can read, and whether it reads anything else (a variable the owner
// answers itself, a function other than a built-in, an index lookup): a pure cell. An update
// then recomputes only the cells reached, through what may read them, from the input records
// written with another value since the last update, from the cells whose relate term changed
// or whose clause stays open, and from every impure cell; every other cell keeps the value and
// the contributing inputs the last update gave it, which recomputing would give again. Each
// pass still runs every step in order: the conditions and the relation resolution in full, the
// computation and the notification over `output_index` in its order, so values, errors and
// the order of monitor calls are those of recomputing everything.

void sheet_t::implementation_t::build_dependencies() {
    for (cell_record_t& cell : cells)
        cell.dependents.clear();
    std::vector<std::size_t> slots;
    for (cell_record_t& cell : cells) {
        if (!is_computed(cell))
            continue;
        slots.clear();
        bool pure = true;
        if (cell.calculator == calculator_t::expression)
            pure = machine.reads_only(cell.expression, this, slots);
        if (cell.input_half) {
            cell.input_half->dependents.push_back(&cell);
            for (const relation_record_t* relation : cell.relation_refs)
                for (const compiled_expression_t& term : relation->term_expressions)
                    pure = machine.reads_only(term, this, slots) && pure;
        }
        cell.pure = pure;
        for (std::size_t slot : slots)
            if (slot < cells.size())
                cells[slot].dependents.push_back(&cell);
    }
    dependencies_built = true;
    dependencies_epoch = machine.binding_epoch();
}

void sheet_t::implementation_t::mark_dirty(cell_record_t& first) {
    dirty_work.clear();
    dirty_work.push_back(&first);
    while (!dirty_work.empty()) {
        cell_record_t* cell = dirty_work.back();
        dirty_work.pop_back();
        if (cell->dirty)
            continue;
        cell->dirty = true;
        dirty_work.insert(dirty_work.end(), cell->dependents.begin(), cell->dependents.end());
    }
}

void sheet_t::implementation_t::update() {
    flag_guard_t running(updating);
    const bool incremental =
        dependencies_built && last_pass_complete && dependencies_epoch == machine.binding_epoch();
    last_pass_complete = false;

    // Reset the state of the previous pass.
    condition_inputs.reset();
    self_read_inputs.reset();
    for (cell_record_t& cell : cells) {
        cell.open_relations = cell.relation_count;
        cell.changed = false;
        cell.previous_term = cell.relation_term;
        cell.previous_element = cell.relation_element;
        cell.relation_term = nullptr;
        cell.relation_expression = nullptr;
        cell.dirty = false;
        const bool given = cell.kind == input_cell || cell.kind == constant_cell;
        cell.resolved = given;
        cell.evaluated = given;
    }
    for (relation_record_t& relation : relations)
        relation.done = false;
    accumulated_inputs.reset();

    // A clause whose condition is false takes no part in this pass.
    for (relation_record_t& relation : relations) {
        if (relation.condition.empty())
            continue;
        if (!evaluate_at(relation.position, relation.condition).checked_value<bool>()) {
            for (cell_record_t* cell : relation.term_cells)
                --cell->open_relations;
            relation.done = true;
        }
    }
    condition_inputs = accumulated_inputs;

    cell_set_t related;
    resolve_relations(related);

    if (incremental && condition_inputs == previous_condition_inputs) {
        for (cell_record_t& cell : cells) {
            const bool computed = is_computed(cell);
            if (cell.written || (computed && (!cell.valid || !cell.pure)) ||
                cell.relation_term != cell.previous_term ||
                (cell.relation_term && cell.relation_element != cell.previous_element) ||
                (computed && cell.open_relations != 0))
                mark_dirty(cell);
        }
        // What nothing written reaches stands as the last update left it.
        for (cell_record_t& cell : cells) {
            if (!is_computed(cell) || cell.dirty || cell.evaluated)
                continue;
            cell.evaluated = true;
            if (cell.read_own_input)
                self_read_inputs.set(cell.input_half->number);
        }
    }
    for (cell_record_t& cell : cells)
        cell.written = false;

    // Compute every monitorable cell; what they read is computed on the way through `get`.
    for (cell_record_t* cell : output_index) {
        if (!cell->evaluated) {
            accumulated_inputs.reset();
            const bool output_half = cell->kind == interface_output_cell;
            if (output_half)
                evaluation_stack.emplace_back(cell->name, false);
            try {
                compute_cell(*cell);
            } catch (...) {
                if (output_half && !evaluation_stack.empty())
                    evaluation_stack.pop_back();
                throw;
            }
            if (output_half && !evaluation_stack.empty())
                evaluation_stack.pop_back();
            cell->contributing = accumulated_inputs | condition_inputs;
        }
        if (cell->input_half && cell->input_half->linked)
            cell->input_half->value = cell->value;
    }

    cell_set_t failed;
    for (cell_record_t* invariant : invariant_cells)
        if (!invariant->value.checked_value<bool>())
            failed |= invariant->contributing;

    // Notify: per monitorable cell its invariant state, its value, its contributing inputs;
    // then the enabled monitors.
    cell_set_t active = related;
    for (cell_record_t* cell : output_index) {
        const bool satisfied = (failed & cell->contributing).none();
        if (satisfied != cell->invariant_satisfied) {
            if (cell->invariant_signal)
                (*cell->invariant_signal)(satisfied);
            cell->invariant_satisfied = satisfied;
        }
        if (cell->unreported) {
            cell->unreported = false;
            if (cell->value_signal)
                (*cell->value_signal)(cell->value);
        }
        if (cell->contributing_signal && !cell->contributing_signal->empty())
            (*cell->contributing_signal)(cell->contributing);
        if (cell->kind == output_cell || (!has_output_cells && cell->kind == interface_output_cell))
            active |= cell->contributing;
    }
    for (cell_record_t& cell : cells)
        cell.valid = is_computed(cell) && cell.evaluated;
    previous_condition_inputs = condition_inputs;
    last_pass_complete = true;
    if (!dependencies_built || dependencies_epoch != machine.binding_epoch())
        build_dependencies();

    enabled_signal(related, active);
    related_cells = related;
    active_cells = active;
}

void sheet_t::implementation_t::resolve_relations(cell_set_t& related) {
    // The work list: the cells of every active clause, each once, the most recently set last.
    std::vector<cell_record_t*>& work = work_list;
    work.clear();
    for (relation_record_t& relation : relations)
        if (!relation.done)
            work.insert(work.end(), relation.term_cells.begin(), relation.term_cells.end());
    std::sort(work.begin(), work.end());
    work.erase(std::unique(work.begin(), work.end()), work.end());
    std::stable_sort(work.begin(), work.end(), [](const cell_record_t* x, const cell_record_t* y) {
        if (x->input_half->stamp != y->input_half->stamp)
            return x->input_half->stamp < y->input_half->stamp;
        return x->number < y->number;
    });
    for (cell_record_t* cell : work)
        related.set(cell->input_half->number);

    while (!work.empty()) {
        cell_record_t* source = work.back();
        work.pop_back();
        if (source->open_relations == 0)
            continue;
        source->resolved = true;

        for (relation_record_t* relation : source->relation_refs) {
            if (relation->done)
                continue;
            --source->open_relations;

            // The clause applies in the one direction that assigns only cells not yet fixed.
            std::size_t eligible = 0;
            std::size_t chosen = 0;
            for (std::size_t t = 0; t != relation->terms.size(); ++t) {
                const auto& assigned = relation->term_records[t].assigned;
                if (std::none_of(assigned.begin(), assigned.end(),
                                 [](const cell_record_t* cell) { return cell->resolved; })) {
                    ++eligible;
                    chosen = t;
                }
            }
            if (eligible != 1)
                continue;

            relation->done = true;
            const relation_term_t& term = relation->terms[chosen];
            const relation_term_cells_t& records = relation->term_records[chosen];
            const bool single = records.assigned.size() == 1;
            for (std::size_t i = 0; i != records.assigned.size(); ++i) {
                cell_record_t* cell = records.assigned[i];
                cell->relation_term = &term;
                cell->relation_expression = &relation->term_expressions[chosen];
                cell->relation_element = single ? cell_record_t::whole_term : i;
                --cell->open_relations;
                if (cell->input_half->linked)
                    cell->input_half->stamp = --next_derived_stamp;
                if (cell->open_relations != 0)
                    work.push_back(cell);
                else
                    cell->resolved = true;
            }
            for (cell_record_t* cell : records.others)
                if (!cell->resolved)
                    --cell->open_relations;
        }
    }
}

} // namespace velmor
