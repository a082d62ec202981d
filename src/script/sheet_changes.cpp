// What a sheet update has to recompute: the dependency graph of the cells and conditions, and
// the update that visits only what changed since the last one.
//
// After one complete update the sheet knows, for every computed cell, which cells its
// expressions (and, for an interface cell, its input half and the terms of its relate
// clauses) can read, and whether it reads anything else (a variable the owner answers itself,
// a function other than a built-in, an index lookup): a pure cell. A cell whose value and
// contributing inputs recomputing would give again need not be recomputed: one that nothing
// written, no changed relate term and no impure cell reaches.
//
// The full update (sheet_update.cpp) still runs every step over every cell and clause in
// order. When the last update completed, every condition is stable and the conditions read no
// interface cell, `update_changes` runs the same steps over what changed alone: it marks what
// the written records, the impure and the invalid cells reach, evaluates again the conditions
// among them, resolves the relate clauses again only when a condition changed its result or a
// cell they assign was set (or the last resolution may not yet repeat itself), computes the
// marked monitorable cells in `output_index` order, and tells the monitors of those cells
// alone, in the same order. The values, the errors, the contributing sets and the monitor
// calls are those of the full update.

#include <algorithm>

#include "script/localization.hpp"
#include "script/sheet_implementation.hpp"

namespace velmor {

namespace {

bool is_computed(const cell_record_t& cell) {
    return cell.kind == interface_output_cell || cell.kind == output_cell ||
           cell.kind == logic_cell || cell.kind == invariant_cell;
}

bool is_monitorable(const cell_record_t& cell) {
    return cell.kind == interface_output_cell || cell.kind == output_cell ||
           cell.kind == invariant_cell;
}

bool by_position(const cell_record_t* x, const cell_record_t* y) {
    return x->index_position < y->index_position;
}

} // namespace

void sheet_t::implementation_t::build_dependencies() {
    for (cell_record_t& cell : cells) {
        cell.dependents_first = cell.dependents_last = 0;
        cell.reads_first = cell.reads_last = 0;
        if (cell.links)
            cell.links->condition_dependents.clear();
    }
    impure_cells.clear();
    localized_cells.clear();
    term_cells.clear();
    for (cell_record_t& cell : cells)
        cell.condition_may_read = false;
    // First each computed record's reads, one record after the other; the dependents follow
    // from them by counting (stable: a record's dependents keep the order of the records).
    dependency_reads.clear();
    read_offsets.assign(cells.size() + 1, 0);
    dependent_offsets.assign(cells.size() + 1, 0);
    std::vector<std::size_t> slots;
    for (cell_record_t& cell : cells) {
        read_offsets[cell.number] = dependency_reads.size();
        cell.counted =
            cell.kind == output_cell || (!has_output_cells && cell.kind == interface_output_cell);
        if (cell.relation_count != 0)
            term_cells.push_back(&cell);
        if (!is_computed(cell))
            continue;
        slots.clear();
        bool pure = true;
        bool localizes = false;
        if (cell.calculator == calculator_t::expression)
            pure = machine.reads_only(cell.formula->expression, this, slots, &localizes);
        if (cell.input_half) {
            dependency_reads.push_back(cell.input_half);
            if (cell.links)
                for (const relation_record_t* relation : cell.links->relation_refs)
                    for (const relation_term_record_t& term : relation->terms)
                        pure = machine.reads_only(term.expression, this, slots, &localizes) && pure;
        }
        cell.pure = pure;
        if (!pure)
            impure_cells.push_back(&cell);
        else if (localizes)
            localized_cells.push_back(&cell);
        for (std::size_t slot : slots)
            if (slot < cells.size())
                dependency_reads.push_back(&cells[slot]);
    }
    read_offsets[cells.size()] = dependency_reads.size();
    for (cell_record_t* read : dependency_reads)
        ++dependent_offsets[read->number + 1];
    for (std::size_t i = 0; i != cells.size(); ++i)
        dependent_offsets[i + 1] += dependent_offsets[i];
    dependency_dependents.resize(dependency_reads.size());
    for (cell_record_t& cell : cells) {
        const std::size_t number = cell.number;
        cell.reads_first = static_cast<std::uint32_t>(read_offsets[number]);
        cell.reads_last = static_cast<std::uint32_t>(read_offsets[number + 1]);
        cell.dependents_first = cell.dependents_last =
            static_cast<std::uint32_t>(dependent_offsets[number]);
    }
    for (cell_record_t& cell : cells)
        for (cell_record_t* read : reads_of(cell))
            dependency_dependents[read->dependents_last++] = &cell;
    std::uint32_t position = 0;
    for (cell_record_t* cell : output_index)
        cell->index_position = position++;

    // A condition is stable when it is pure and what it reads, through every computed cell,
    // is neither attached to a relate clause nor impure.
    conditions_stable = true;
    std::uint32_t index = 0;
    std::vector<cell_record_t*> closure;
    for (relation_record_t& relation : relations) {
        relation.index = index++;
        relation.stable = true;
        if (relation.condition.empty())
            continue;
        slots.clear();
        bool stable = machine.reads_only(relation.condition, this, slots);
        closure.clear();
        for (std::size_t slot : slots)
            if (slot < cells.size())
                closure.push_back(&cells[slot]);
        for (std::size_t i = 0; stable && i < closure.size(); ++i) {
            const cell_record_t& cell = *closure[i];
            if (cell.relation_count != 0 || (is_computed(cell) && !cell.pure)) {
                stable = false;
                break;
            }
            for (cell_record_t* read : reads_of(cell))
                if (std::find(closure.begin(), closure.end(), read) == closure.end())
                    closure.push_back(read);
        }
        relation.stable = stable;
        conditions_stable = conditions_stable && stable;
        if (stable) {
            for (std::size_t slot : slots)
                if (slot < cells.size())
                    links_of(cells[slot]).condition_dependents.push_back(&relation);
            for (cell_record_t* cell : closure)
                cell->condition_may_read = true;
        }
    }
    condition_reads_tracked = conditions_stable;
    for (const cell_record_t& cell : cells)
        if (cell.condition_may_read)
            for (const cell_record_t* reader : dependents_of(cell))
                if (reader->kind == logic_cell)
                    condition_reads_tracked = false;
    condition_counts_valid = false;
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
        const cell_span_t dependents = dependents_of(*cell);
        dirty_work.insert(dirty_work.end(), dependents.begin(), dependents.end());
    }
}

void sheet_t::implementation_t::mark_changed(cell_record_t& first) {
    dirty_work.clear();
    dirty_work.push_back(&first);
    while (!dirty_work.empty()) {
        cell_record_t* cell = dirty_work.back();
        dirty_work.pop_back();
        if (cell->dirty)
            continue;
        cell->dirty = true;
        dirty_cells.push_back(cell);
        const cell_span_t dependents = dependents_of(*cell);
        dirty_work.insert(dirty_work.end(), dependents.begin(), dependents.end());
        if (!cell->links)
            continue;
        for (relation_record_t* relation : cell->links->condition_dependents) {
            if (!relation->condition_dirty) {
                relation->condition_dirty = true;
                dirty_conditions.push_back(relation);
            }
        }
    }
}

bool sheet_t::implementation_t::localization_changed() {
    const std::uint64_t version = LocalizationVersion();
    const bool changed = version != localization_version || HasLocalizationRoutine();
    localization_version = version;
    return changed;
}

void sheet_t::implementation_t::count_active() {
    active_counts.assign(cells.size(), 0);
    for (const cell_record_t* cell : output_index)
        if (cell->counted)
            cell->contributing->for_each([this](std::size_t n) { ++active_counts[n]; });
    active_counts_valid = true;
}

bool sheet_t::implementation_t::evaluate_condition(relation_record_t& relation) {
    flag_guard_t conditions(in_conditions);
    accumulated_inputs.reset();
    const bool value = evaluate_at(relation.position, relation.condition).checked_value<bool>();
    relation.condition_value = value;
    relation.condition_contributing = accumulated_inputs;
    return value;
}

bool sheet_t::implementation_t::can_update_changes() const {
    return dependencies_built && last_pass_complete &&
           dependencies_epoch == machine.binding_epoch() && conditions_stable &&
           active_counts_valid &&
           (condition_inputs.none() || (condition_reads_tracked && condition_counts_valid));
}

bool sheet_t::implementation_t::update_changes() {
    last_pass_complete = false;
    dirty_cells.clear();
    dirty_conditions.clear();
    counted_before.clear();
    counted_word_count = 0;
    for (cell_record_t* cell : written_cells)
        mark_changed(*cell);
    for (cell_record_t* cell : impure_cells)
        mark_changed(*cell);
    for (cell_record_t* cell : invalid_cells)
        mark_changed(*cell);
    invalid_cells.clear();
    if (localization_changed())
        for (cell_record_t* cell : localized_cells)
            mark_changed(*cell);

    // What the full update resets for every record, for the marked ones; the others keep
    // what the last update left, which it would give them again.
    std::size_t reset = 0;
    auto reset_marked = [ this, &reset ]() __attribute__((always_inline)) {
        for (; reset < dirty_cells.size(); ++reset) {
            cell_record_t& cell = *dirty_cells[reset];
            cell.changed = false;
            if (!is_computed(cell))
                continue;
            cell.evaluated = false;
            drop_condition_reads(cell);
            if (cell.input_half)
                self_read_inputs.reset(cell.input_half->number);
            if (cell.counted)
                note_counted(cell);
        }
    };
    reset_marked();

    // With condition inputs, the cells the conditions computed keep them only while no
    // condition needs evaluating again (the full update takes over then); their contributing
    // sets follow the reads after the conditions.
    const bool settle = condition_inputs.any();
    if (settle) {
        if (!dirty_conditions.empty()) {
            condition_counts_valid = false;
            return false;
        }
        for (cell_record_t* cell : condition_cells)
            if (cell->counted && !cell->dirty)
                note_counted(*cell);
    }

    // The conditions that read what changed, in clause order. A condition that read an
    // interface cell would change the condition inputs: the full update takes over.
    std::sort(
        dirty_conditions.begin(), dirty_conditions.end(),
        [](const relation_record_t* x, const relation_record_t* y) { return x->index < y->index; });
    bool flipped = false;
    try {
        for (relation_record_t* relation : dirty_conditions) {
            const bool before = relation->condition_value;
            const bool value = evaluate_condition(*relation);
            if (relation->condition_contributing.any()) {
                condition_counts_valid = false;
                return false;
            }
            flipped = flipped || value != before;
        }
    } catch (...) {
        // The full update clears these before it evaluates the conditions.
        self_read_inputs.reset();
        throw;
    }
    accumulated_inputs.reset();

    // The relate clauses, resolved again only when what decides them changed.
    cell_set_t related = related_cells;
    if (flipped || term_stamps_changed) {
        for (cell_record_t* cell : term_cells) {
            cell->open_relations = cell->relation_count;
            cell->previous_term = cell->relation_term;
            cell->previous_element = cell->relation_element;
            cell->relation_term = nullptr;
            cell->resolved = false;
        }
        for (relation_record_t& relation : relations) {
            relation.done = false;
            if (relation.condition.empty() || relation.condition_value)
                continue;
            for (cell_record_t* cell : relation.term_cells)
                --cell->open_relations;
            relation.done = true;
        }
        related.reset();
        resolve_relations(related);
        term_stamps_changed = !resolution_repeats();
        open_cells.clear();
        for (cell_record_t* cell : term_cells) {
            if (cell->relation_term != cell->previous_term ||
                (cell->relation_term && cell->relation_element != cell->previous_element))
                mark_changed(*cell);
            if (is_computed(*cell) && cell->open_relations != 0)
                open_cells.push_back(cell);
        }
    }
    for (cell_record_t* cell : open_cells)
        mark_changed(*cell);
    reset_marked();

    for (cell_record_t* cell : written_cells)
        cell->written = false;
    written_cells.clear();

    // Compute the marked monitorable cells in index order; what they read is computed on
    // the way through `get`.
    compute_order.clear();
    bool invariants_changed = false;
    for (cell_record_t* cell : dirty_cells) {
        if (is_monitorable(*cell))
            compute_order.push_back(cell);
        invariants_changed = invariants_changed || cell->kind == invariant_cell;
    }
    std::sort(compute_order.begin(), compute_order.end(), by_position);
    for (cell_record_t* cell : compute_order) {
        compute_monitorable(*cell);
    }

    notify_order.clear();
    if (settle) {
        for (cell_record_t* cell : condition_cells) {
            cell_set_t& contributing = *cell->contributing;
            const cell_set_t before = contributing;
            if (cell->own_contributing)
                contributing = *cell->own_contributing;
            else
                contributing.reset();
            if (cell->post_readers != 0)
                contributing |= condition_inputs;
            if (before != contributing) {
                notify_order.push_back(cell);
                invariants_changed = invariants_changed || cell->kind == invariant_cell;
            }
        }
    }

    cell_set_t failed = failed_cells;
    if (invariants_changed) {
        failed.reset();
        for (cell_record_t* invariant : invariant_cells)
            if (!invariant->value.checked_value<bool>())
                failed |= *invariant->contributing;
    }

    // Notify, in index order, the cells whose state may have changed: the computed ones,
    // all of them when the failed set changed, and those with contributing monitors.
    notify_order.insert(notify_order.end(), compute_order.begin(), compute_order.end());
    if (failed != failed_cells)
        notify_order.assign(output_index.begin(), output_index.end());
    for (cell_record_t* cell : contributing_monitored)
        if (cell->monitors && !cell->monitors->contributing.empty())
            notify_order.push_back(cell);
    std::sort(notify_order.begin(), notify_order.end(), by_position);
    notify_order.erase(std::unique(notify_order.begin(), notify_order.end()), notify_order.end());
    for (cell_record_t* cell : notify_order) {
        notify_monitors(*cell, failed);
    }
    failed_cells = failed;

    // The active set moves where a counted contributing set gained or lost a number.
    active_changes.clear();
    for (const counted_before_t& counted : counted_before) {
        const cell_set_t& contributing = *counted.cell->contributing;
        const std::uint64_t* const before = counted_words.data() + counted.first;
        const std::size_t words = std::max<std::size_t>(counted.words, contributing.word_count());
        for (std::size_t w = 0; w != words; ++w) {
            const std::uint64_t was = w < counted.words ? before[w] : 0;
            const std::uint64_t is = contributing.word(w);
            if (was == is)
                continue;
            for (std::uint64_t lost = was & ~is; lost != 0; lost &= lost - 1) {
                const std::size_t n = w * 64 + static_cast<std::size_t>(__builtin_ctzll(lost));
                if (--active_counts[n] == 0)
                    active_changes.push_back(static_cast<std::uint32_t>(n));
            }
            for (std::uint64_t gained = is & ~was; gained != 0; gained &= gained - 1) {
                const std::size_t n = w * 64 + static_cast<std::size_t>(__builtin_ctzll(gained));
                if (active_counts[n]++ == 0)
                    active_changes.push_back(static_cast<std::uint32_t>(n));
            }
        }
    }
    if (related != related_cells) {
        related.for_each([&](std::size_t n) { active_changes.push_back(n); });
        related_cells.for_each([&](std::size_t n) { active_changes.push_back(n); });
    }

    for (cell_record_t* cell : dirty_cells) {
        if (is_computed(*cell)) {
            cell->valid = cell->evaluated;
            if (!cell->valid)
                invalid_cells.push_back(cell);
        }
        cell->dirty = false;
    }
    for (relation_record_t* relation : dirty_conditions)
        relation->condition_dirty = false;
    previous_condition_inputs = condition_inputs;
    last_pass_complete = true;

    cell_set_t active = active_cells;
    for (std::uint32_t n : active_changes) {
        if (related.test(n) || active_counts[n] != 0)
            active.set(n);
        else
            active.reset(n);
    }
    enabled_signal(related, active);
    related_cells = related;
    active_cells = active;
    return true;
}

} // namespace velmor
