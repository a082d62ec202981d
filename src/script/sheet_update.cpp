// The recalculation pass of a sheet: reset, relate-clause conditions, relation resolution,
// computation of the monitorable cells, invariants, and notification of the monitors.

#include <algorithm>

#include "script/sheet_implementation.hpp"

namespace velmor {

void sheet_t::implementation_t::update() {
    // Reset the state of the previous pass.
    condition_inputs.reset();
    self_read_inputs.reset();
    for (cell_record_t& cell : cells) {
        cell.open_relations = cell.relation_count;
        cell.changed = false;
        cell.relation_term = nullptr;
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
