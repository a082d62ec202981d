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

// The full update, and the resolution of the relate clauses. What it may leave out when little
// changed, and the update that leaves it out, are in sheet_changes.cpp.

void sheet_t::implementation_t::update() {
    flag_guard_t running(updating);
    if (can_update_changes() && update_changes())
        return;
    const bool incremental =
        dependencies_built && last_pass_complete && dependencies_epoch == machine.binding_epoch();
    last_pass_complete = false;
    condition_cells.clear();

    // Reset the state of the previous pass.
    condition_inputs.reset();
    self_read_inputs.reset();
    for (cell_record_t& cell : cells) {
        cell.condition_computed = false;
        cell.open_relations = cell.relation_count;
        cell.changed = false;
        cell.previous_term = cell.relation_term;
        cell.previous_element = cell.relation_element;
        cell.relation_term = nullptr;
        cell.dirty = false;
        const bool given = cell.kind == input_cell || cell.kind == constant_cell;
        cell.resolved = given;
        cell.evaluated = given;
    }
    for (relation_record_t& relation : relations) {
        relation.done = false;
        relation.condition_dirty = false;
    }
    accumulated_inputs.reset();

    // A clause whose condition is false takes no part in this pass. Each condition's inputs
    // are kept apart, for the updates that evaluate only some conditions again.
    for (relation_record_t& relation : relations) {
        if (relation.condition.empty())
            continue;
        const bool value = evaluate_condition(relation);
        condition_inputs |= relation.condition_contributing;
        if (!value) {
            for (cell_record_t* cell : relation.term_cells)
                --cell->open_relations;
            relation.done = true;
        }
    }
    accumulated_inputs = condition_inputs;
    for (cell_record_t& cell : cells)
        if (cell.condition_computed)
            condition_cells.push_back(&cell);

    cell_set_t related;
    resolve_relations(related);
    term_stamps_changed = !resolution_repeats();
    open_cells.clear();
    for (cell_record_t* cell : term_cells)
        if (is_computed(*cell) && cell->open_relations != 0)
            open_cells.push_back(cell);

    // With condition inputs, what the cells the conditions computed contribute depends on
    // which cells read them after the conditions: this update reads everything again (the
    // update over what changed counts those reads instead).
    const bool recompute_all =
        !incremental || condition_inputs.any() || condition_inputs != previous_condition_inputs;
    if (recompute_all) {
        localization_changed();
        for (cell_record_t& cell : cells) {
            cell.post_readers = 0;
            if (cell.links)
                cell.links->condition_reads.clear();
        }
    } else {
        if (localization_changed())
            for (cell_record_t* cell : localized_cells)
                mark_dirty(*cell);
        for (cell_record_t& cell : cells) {
            const bool computed = is_computed(cell);
            if (cell.written || (computed && (!cell.valid || !cell.pure)) ||
                cell.relation_term != cell.previous_term ||
                (cell.relation_term && cell.relation_element != cell.previous_element) ||
                (computed && cell.open_relations != 0))
                mark_dirty(cell);
        }
        for (cell_record_t& cell : cells)
            if (cell.dirty)
                drop_condition_reads(cell);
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
    written_cells.clear();

    // Compute every monitorable cell; what they read is computed on the way through `get`.
    for (cell_record_t* cell : output_index) {
        compute_monitorable(*cell);
    }
    if (recompute_all)
        condition_counts_valid = condition_reads_tracked;

    cell_set_t failed;
    for (cell_record_t* invariant : invariant_cells)
        if (!invariant->value.checked_value<bool>())
            failed |= *invariant->contributing;

    // Notify: per monitorable cell its invariant state, its value, its contributing inputs;
    // then the enabled monitors.
    cell_set_t active = related;
    for (cell_record_t* cell : output_index) {
        notify_monitors(*cell, failed);
        if (cell->kind == output_cell || (!has_output_cells && cell->kind == interface_output_cell))
            active |= *cell->contributing;
    }
    invalid_cells.clear();
    for (cell_record_t& cell : cells) {
        cell.valid = is_computed(cell) && cell.evaluated;
        if (is_computed(cell) && !cell.valid)
            invalid_cells.push_back(&cell);
    }
    previous_condition_inputs = condition_inputs;
    failed_cells = failed;
    last_pass_complete = true;
    if (!dependencies_built || dependencies_epoch != machine.binding_epoch()) {
        build_dependencies();
        // Cells added since the last full update changed what the resolution sees.
        term_stamps_changed = true;
    }
    count_active();

    enabled_signal(related, active);
    related_cells = related;
    active_cells = active;
}

void sheet_t::implementation_t::resolve_relations(cell_set_t& related) {
    // The work list: the cells of every active clause, each once, the most recently set last.
    std::vector<cell_record_t*>& work = work_list;
    work.clear();
    derived_sequence.clear();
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

        if (!source->links)
            continue;
        for (relation_record_t* relation : source->links->relation_refs) {
            if (relation->done)
                continue;
            --source->open_relations;

            // The clause applies in the one direction that assigns only cells not yet fixed.
            std::size_t eligible = 0;
            std::size_t chosen = 0;
            for (std::size_t t = 0; t != relation->terms.size(); ++t) {
                const auto& assigned = relation->terms[t].assigned;
                if (std::none_of(assigned.begin(), assigned.end(),
                                 [](const cell_record_t* cell) { return cell->resolved; })) {
                    ++eligible;
                    chosen = t;
                }
            }
            if (eligible != 1)
                continue;

            relation->done = true;
            const relation_term_record_t& term = relation->terms[chosen];
            const bool single = term.assigned.size() == 1;
            for (std::size_t i = 0; i != term.assigned.size(); ++i) {
                cell_record_t* cell = term.assigned[i];
                derived_sequence.push_back(cell);
                cell->relation_term = &term;
                cell->relation_element =
                    single ? cell_record_t::whole_term : static_cast<std::uint32_t>(i);
                --cell->open_relations;
                if (cell->input_half->linked)
                    cell->input_half->stamp = --next_derived_stamp;
                if (cell->open_relations != 0)
                    work.push_back(cell);
                else
                    cell->resolved = true;
            }
            for (cell_record_t* cell : term.others)
                if (!cell->resolved)
                    --cell->open_relations;
        }
    }
}

bool sheet_t::implementation_t::resolution_repeats() {
    bool repeats = derived_sequence == previous_derived_sequence;
    for (const cell_record_t* cell : term_cells)
        if (cell->relation_term != cell->previous_term ||
            (cell->relation_term && cell->relation_element != cell->previous_element))
            repeats = false;
    previous_derived_sequence.swap(derived_sequence);
    return repeats;
}

} // namespace velmor
