#pragma once

// The records and the implementation object of `sheet_t`. Internal to the sheet engine: only
// the sheet's sources and its tests include this header.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "script/compiled_expression_t.hpp"
#include "script/record_store_t.hpp"
#include "script/sheet_cell_index.hpp"
#include "script/sheet_slots.hpp"
#include "script/sheet_t.hpp"

namespace velmor {

/// Signals of a sheet: called synchronously on the sheet's one thread, so no locking.
using value_signal_t = sheet_slots_t<void(const any_regular_t&)>;
using bool_signal_t = sheet_slots_t<void(bool)>;
using cell_set_signal_t = sheet_slots_t<void(const cell_set_t&)>;
using enabled_signal_t = sheet_slots_t<void(const cell_set_t&, const cell_set_t&)>;

struct relation_record_t;
struct relation_term_record_t;
struct cell_record_t;

/// A run of records in one of the sheet's flat stores (see `dependency_reads`).
struct cell_span_t {
    cell_record_t** first = nullptr;
    cell_record_t** last = nullptr;
    cell_record_t** begin() const noexcept { return first; }
    cell_record_t** end() const noexcept { return last; }
    bool empty() const noexcept { return first == last; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(last - first); }
    cell_record_t* operator[](std::size_t i) const noexcept { return first[i]; }
};

/// What computes a record's value.
enum class calculator_t : std::uint8_t {
    none,       ///< nothing: input and constant cells, input halves without initializer
    expression, ///< the record's `expression`, evaluated at its `position`
    get_self    ///< `get` of the record's own name: an output half without expression
};

/// What a record with an expression computes: the expression and where it stands. Kept out of
/// the record, for the records that have one (`calculator_t::expression`).
struct cell_formula_t {
    compiled_expression_t expression;
    line_position_t position;
};

/// What few records have: the relate clauses that name the cell and what the conditions read
/// through it. Kept out of the record, for the records that have any (see `links_of`).
struct cell_links_t {
    /// The relate clauses that name the cell, in the order they were added.
    std::vector<relation_record_t*> relation_refs;
    /// The relate clauses whose conditions read the cell, when they read only what the
    /// dependencies tell (their conditions need evaluating again when the cell changes).
    std::vector<relation_record_t*> condition_dependents;
    /// The cells that a condition may read that this cell's last computation after the
    /// conditions read.
    std::vector<cell_record_t*> condition_reads;
};

/// The monitors of a record besides its value monitors (see `cell_record_t::monitors`).
struct cell_monitors_t {
    cell_set_signal_t contributing;
    bool_signal_t invariant;
    /// A contributing-input monitor was connected: the record is in the sheet's
    /// `contributing_monitored`.
    bool contributing_listed = false;
};

/// One cell record. Records live in the sheet's cell store and never move; indexes, relation
/// records and other records refer to them by address.
///
/// A sheet writes every record when it is built, so the record keeps inline only what most
/// cells use: the expression, the cell sets and the links live in stores of the sheet (which
/// never move their entries either), and a record points at the ones it has.
struct cell_record_t {
    cell_kind_t kind = input_cell;
    calculator_t calculator = calculator_t::none;
    /// Input halves: the input half takes the output half's value after each update.
    bool linked = false;
    bool invariant_satisfied = false;
    /// The value is a source for the relation resolution of the current update.
    bool resolved = false;
    /// The value has been computed in the current update.
    bool evaluated = false;
    /// The last computation produced a value different from the previous one.
    bool changed = false;
    /// A change that no notification has reported yet: a pass that fails after computing
    /// the cell leaves it set, so the next pass reports the change even when it computes the
    /// same value again.
    bool unreported = false;

    // Incremental recalculation (see `update`).
    /// The value was computed in the last completed update (or stands as it was then), from
    /// the values its dependencies had then.
    bool valid = false;
    /// Its value depends on nothing but the cells in `dependencies` (and its own input half
    /// and relate terms): the same inputs give the same value.
    bool pure = false;
    /// The value of an input record was written since the last update.
    bool written = false;
    /// Recomputed in the current update (reached from a written or re-derived cell).
    bool dirty = false;
    /// Its last computation read its own input value (an interface output half).
    bool read_own_input = false;
    /// Its contributing set goes into the active set (an output cell, or an interface cell
    /// of a sheet without output cells).
    bool counted = false;
    /// Computed while the conditions were evaluated in the last update; its contributing set
    /// is then what it read (`own_contributing`), plus the condition inputs when a cell
    /// computed after the conditions read it (`post_readers` counts those).
    bool condition_computed = false;
    /// A condition may read it (directly or through computed cells).
    bool condition_may_read = false;

    /// Change stamp: higher means more recently set; derived stamps are negative.
    std::int32_t stamp = 0;
    /// The count of cell records in the sheet when the record was created (below the
    /// cell-set width, which declarations never exceed).
    std::uint32_t number = 0;
    /// Relate clauses of the cell not yet settled in the current update.
    std::uint32_t open_relations = 0;
    /// Number of relate clauses that name the cell.
    std::uint32_t relation_count = 0;
    /// Monitorable cells: the position in `output_index`, which orders computation and
    /// notification.
    std::uint32_t index_position = 0;
    std::uint32_t post_readers = 0;
    /// Set by the relation resolution of an update when a relate term assigns the cell: the
    /// element of the term's result (`whole_term` when the term names one cell), and the same
    /// of the last update.
    std::uint32_t relation_element = 0;
    std::uint32_t previous_element = 0;

    name_t name;
    any_regular_t value;
    /// The initializer of an input half; the expression of every computed cell; null for a
    /// record whose calculator is not `calculator_t::expression`.
    cell_formula_t* formula = nullptr;
    /// Computed cells (never null for them): input halves whose input values the current value
    /// was computed from. An input half's own set is its number alone and an input or
    /// constant cell's is empty, so they have none.
    cell_set_t* contributing = nullptr;
    /// Interface input halves: settable cells that the cell's initializer read; null while
    /// that is none. An input cell's is its own number alone and a constant cell's is empty,
    /// so they have none.
    cell_set_t* initializer_inputs = nullptr;
    /// Computed cells: what the last computation while the conditions were evaluated read;
    /// null (empty) until there was one.
    cell_set_t* own_contributing = nullptr;
    /// Set by the relation resolution of an update when a relate term assigns the cell.
    const relation_term_record_t* relation_term = nullptr;
    /// The relate term that derived it in the last update.
    const relation_term_record_t* previous_term = nullptr;
    /// The computed records whose values may read this record's value, in record order: the
    /// run [dependents_first, dependents_last) of the sheet's `dependency_dependents` (see
    /// `dependents_of`).
    std::uint32_t dependents_first = 0;
    std::uint32_t dependents_last = 0;
    /// The records this computed record's value may read (the reverse of the dependents): the
    /// run [reads_first, reads_last) of `dependency_reads` (see `reads_of`).
    std::uint32_t reads_first = 0;
    std::uint32_t reads_last = 0;
    /// Output halves only: their input half.
    cell_record_t* input_half = nullptr;
    /// Null while the record has no relate clause, condition dependent or condition read.
    cell_links_t* links = nullptr;
    /// The value monitors (most monitorable cells have one).
    value_signal_t value_signal;
    /// The contributing-input and invariant monitors, which few cells have: made when the
    /// first of them connects; null means no slot of either was ever connected.
    std::unique_ptr<cell_monitors_t> monitors;

    static constexpr std::uint32_t whole_term = static_cast<std::uint32_t>(-1);
};

inline const name_t& cell_name_of(const cell_record_t& cell) noexcept {
    return cell.name;
}

/// One term of a relate clause as the clause keeps it: where it stands, its expression and the
/// records it concerns, resolved from its names when the clause is added (runs of the clause's
/// `term_record_cells`). Its names are not kept.
struct relation_term_record_t {
    line_position_t position;
    compiled_expression_t expression;
    /// The records of the term's names, in the order of the names.
    cell_span_t assigned;
    /// The records named by the clause's other terms, in name order, each once.
    cell_span_t others;
};

/// One relate clause.
struct relation_record_t {
    /// Settled for the current update (disabled by its condition, or one of its terms applied).
    bool done = false;
    line_position_t position;
    /// Empty means always active.
    compiled_expression_t condition;
    std::vector<relation_term_record_t> terms;
    /// The interface output halves named by the terms, each once, in name order: the first
    /// run of `term_record_cells`.
    cell_span_t term_cells;
    /// `term_cells`, then the records of every term's runs, one term after the other (one
    /// store for the clause rather than vectors per term); never resized once the clause is
    /// added.
    std::vector<cell_record_t*> term_record_cells;

    // Incremental recalculation.
    /// The clause's index in the sheet.
    std::uint32_t index = 0;
    /// The condition reads only cells whose changes the dependencies tell, none of them
    /// attached to a relate clause: the same cells give the same result.
    bool stable = false;
    /// The condition needs evaluating in the current update.
    bool condition_dirty = false;
    /// The condition's result in the last update (true for a clause without condition) and
    /// the inputs it read.
    bool condition_value = true;
    cell_set_t condition_contributing;
};

struct sheet_t::implementation_t : variable_slots_t {
    explicit implementation_t(virtual_machine_t& machine);

    /// A compiled expression's read of cell `slot` (the cell's number): `get` of its name,
    /// without looking the name up.
    any_regular_t read_slot(std::size_t slot) override;
    variable_binding_t bind_variable(name_t name);

    // Construction.
    void add_input(name_t name, const line_position_t& position,
                   const compiled_expression_t& initializer);
    void add_constant(name_t name, const line_position_t& position,
                      const compiled_expression_t& initializer);
    void add_constant(name_t name, const any_regular_t& value);
    void add_interface(name_t name, const any_regular_t& value);
    void add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                       const compiled_expression_t& initializer,
                       const line_position_t& expression_position,
                       const compiled_expression_t& expression);
    void add_computed(cell_kind_t kind, name_t name, const line_position_t& position,
                      const compiled_expression_t& expression);
    /// `term_expressions`, when not null, holds the terms' expressions compiled.
    void add_relation(const line_position_t& position, const compiled_expression_t& condition,
                      const relation_term_t* first, const relation_term_t* last,
                      const compiled_expression_t* term_expressions);

    void reserve(const declaration_counts_t& counts);

    // Access.
    void set(name_t name, const any_regular_t& value);
    void set(const dictionary_t& values);
    void touch(const name_t* first, const name_t* last);
    any_regular_t get(name_t name);
    void reinitialize_interface_cells();

    // Update.
    void update();
    void resolve_relations(cell_set_t& related);
    /// After a resolution: whether it assigned every cell the term of the one before, in the
    /// same order (a resolution from the stamps it leaves then gives the same again).
    bool resolution_repeats();

    // Monitors and queries.
    connection_t monitor_value(name_t name, const value_callback_t& callback);
    /// The same, keeping `callback` itself (moved) as the slot rather than a copy.
    connection_t monitor_value(name_t name, value_callback_t&& callback);
    template <class Callback>
    connection_t connect_value(name_t name, Callback&& callback);
    connection_t monitor_invariant_satisfied(name_t name, const bool_callback_t& callback);
    connection_t monitor_contributing_inputs(name_t name, const dictionary_t& mark,
                                             const dictionary_callback_t& callback);
    connection_t monitor_enabled(name_t name, const name_t* first, const name_t* last,
                                 const bool_callback_t& callback);
    dictionary_t contributing_inputs(const dictionary_t& mark) const;
    dictionary_t contributing_inputs_to_cell(name_t name) const;
    dictionary_t collect_contributing(const dictionary_t& mark, const cell_set_t& set) const;
    bool enabled_state(const cell_set_t& related, const cell_set_t& active, const cell_set_t& mask,
                       std::uint64_t number) const;

    // Internal operations.
    any_regular_t evaluate_at(const line_position_t& position,
                              const compiled_expression_t& expression);
    any_regular_t evaluate_element_at(const line_position_t& position,
                                      const compiled_expression_t& expression, std::size_t index);
    /// `get` once the record is known.
    any_regular_t read_cell(cell_record_t& cell, name_t name);
    /// Builds the records' dependencies and purity after a complete update, once per shape of
    /// the sheet.
    void build_dependencies();
    /// Marks `cell` and everything that depends on it for recomputation.
    void mark_dirty(cell_record_t& cell);
    void evaluate_initializer(cell_record_t& cell);
    any_regular_t calculate(cell_record_t& cell);
    any_regular_t relation_value(const cell_record_t& cell);
    void compute_cell(cell_record_t& cell);
    /// Computes a monitorable cell not yet evaluated in this update, keeping what it read (and
    /// what the conditions read) as its contributing set, and hands the value to a linked input
    /// half.
    void compute_monitorable(cell_record_t& cell);
    /// Tells a monitorable cell's monitors what this update gives: its invariant state when it
    /// moved (with `failed` the cells failed invariants read), its value when not yet
    /// reported, its contributing inputs always.
    void notify_monitors(cell_record_t& cell, const cell_set_t& failed);
    any_regular_t get_initializing(name_t name);
    /// `get_initializing` of a record that a compiled expression reads through its slot.
    any_regular_t read_initializing(cell_record_t& record);
    /// The value of the settable or constant record `cell` found for `name` (an error when
    /// null), adding its initializer inputs to those accumulated.
    any_regular_t initializing_value(cell_record_t* cell, name_t name);
    /// Refuses a declaration that would take cell numbers beyond the cell-set width.
    void check_room(std::size_t records) const;
    /// Throws the duplicate-name error when `name` is already readable by name; returns the
    /// name's hash (`hash_name`) for the indexes.
    std::uint64_t check_unique(name_t name, const line_position_t* position) const;
    /// Appends a record, with its contributing set when it is a computed cell.
    cell_record_t& append_cell(cell_kind_t kind, name_t name);
    /// Gives `cell` the expression `expression` at `position`.
    void set_formula(cell_record_t& cell, const compiled_expression_t& expression,
                     const line_position_t& position);

    /// The records readable by name: input and constant cells, the output halves of interface
    /// cells, logic, output and invariant cells.
    cell_index_t name_index;
    /// The monitorable records (output halves, output and invariant cells).
    monitorable_index_t output_index;
    /// The settable record named `name` (an input cell or an interface cell's input half), or
    /// null.
    cell_record_t* find_input(name_t name) const noexcept {
        cell_record_t* cell = name_index.find(name);
        if (!cell || cell->kind == input_cell)
            return cell;
        return cell->kind == interface_output_cell ? cell->input_half : nullptr;
    }
    /// The monitorable record named `name`, or null.
    cell_record_t* find_monitorable(name_t name) const noexcept {
        cell_record_t* cell = name_index.find(name);
        if (cell && (cell->kind == interface_output_cell || cell->kind == output_cell ||
                     cell->kind == invariant_cell))
            return cell;
        return nullptr;
    }
    std::vector<cell_record_t*> invariant_cells;
    std::int32_t next_stamp = 0;
    std::int32_t next_derived_stamp = 0;
    cell_set_t condition_inputs;
    virtual_machine_t& machine;
    std::vector<std::pair<name_t, bool>> evaluation_stack;
    std::uint64_t get_depth = 0;
    cell_set_t touched_inputs;
    cell_set_t related_cells;
    cell_set_t self_read_inputs;
    cell_set_t active_cells;
    enabled_signal_t enabled_signal;
    cell_set_t accumulated_inputs;
    bool has_output_cells = false;
    bool initializing = false;
    /// The input half whose initializer is being evaluated while its interface cell is added;
    /// it is readable under its name before it enters `name_index`.
    cell_record_t* pending_input = nullptr;
    /// The memory of every slot connected to the sheet's monitors.
    slot_pool_holder_t slot_pool;
    record_store_t<cell_record_t> cells;
    /// The records' expressions and cell sets (see `cell_record_t`).
    record_store_t<cell_formula_t> formulas;
    record_store_t<cell_set_t> cell_sets;
    record_store_t<cell_links_t> cell_links;
    record_store_t<relation_record_t> relations;
    /// Reused by `resolve_relations`.
    std::vector<cell_record_t*> work_list;
    /// Reused by `add_relation`.
    std::vector<name_t> relation_names;
    std::vector<name_t> relation_others;
    std::vector<cell_record_t*> relation_cells;
    std::vector<std::size_t> relation_runs;
    /// The cells the last resolution assigned, in the order it assigned them, and the same
    /// of the one before.
    std::vector<cell_record_t*> derived_sequence;
    std::vector<cell_record_t*> previous_derived_sequence;

    // Incremental recalculation.
    /// The dependency graph matches the cells and relations (no add since it was built).
    bool dependencies_built = false;
    /// The records' `reads` and `dependents`, each record's run after the one before: one
    /// store for the graph rather than two vectors per record.
    std::vector<cell_record_t*> dependency_reads;
    std::vector<cell_record_t*> dependency_dependents;
    cell_span_t reads_of(const cell_record_t& cell) noexcept {
        cell_record_t** const base = dependency_reads.data();
        return cell_span_t{base + cell.reads_first, base + cell.reads_last};
    }
    cell_span_t dependents_of(const cell_record_t& cell) noexcept {
        cell_record_t** const base = dependency_dependents.data();
        return cell_span_t{base + cell.dependents_first, base + cell.dependents_last};
    }
    /// Scratch of `build_dependencies`: per record, where its `reads` begin and how many
    /// records read it.
    std::vector<std::size_t> read_offsets;
    std::vector<std::size_t> dependent_offsets;
    std::uint64_t dependencies_epoch = 0;
    /// The last update ran to its end.
    bool last_pass_complete = false;
    /// An update is running.
    bool updating = false;
    cell_set_t previous_condition_inputs;
    std::vector<cell_record_t*> dirty_work;

    // Recalculation of what changed (see `update_changes`).
    /// Input records whose `written` is set.
    std::vector<cell_record_t*> written_cells;
    /// Computed records that the last update left without a valid value, or that were
    /// computed between updates.
    std::vector<cell_record_t*> invalid_cells;
    /// Computed records whose values may change without any cell changing.
    std::vector<cell_record_t*> impure_cells;
    /// Pure computed records that localise texts: they change with the localisation
    /// routine, and while one is registered they count as impure.
    std::vector<cell_record_t*> localized_cells;
    /// The localisation version the last update computed under.
    std::uint64_t localization_version = 0;
    /// Whether the records of `localized_cells` need recomputing in the update now running
    /// (the routine changed or one is registered); sets `localization_version`.
    bool localization_changed();
    /// Computed records attached to a relate clause that the last resolution left open.
    std::vector<cell_record_t*> open_cells;
    /// The records of cells that relate clauses assign (their output halves).
    std::vector<cell_record_t*> term_cells;
    /// Records that had a contributing-input monitor connected.
    std::vector<cell_record_t*> contributing_monitored;
    /// Marked for recomputation in the current update, in marking order.
    std::vector<cell_record_t*> dirty_cells;
    std::vector<relation_record_t*> dirty_conditions;
    /// The cells computed while the conditions were evaluated in the last update.
    std::vector<cell_record_t*> condition_cells;
    /// The conditions are being evaluated.
    bool in_conditions = false;
    /// The record whose value is being computed (null between computations).
    cell_record_t* computing = nullptr;
    /// Every condition is stable and no logic cell reads a cell that a condition may read:
    /// every cell that reads one after the conditions is computed in every update, so
    /// `post_readers` tells what recomputing everything would.
    bool condition_reads_tracked = false;
    /// `post_readers` and `condition_reads` hold what the last update read (false after a
    /// failed update, or when what the conditions may read changed).
    bool condition_counts_valid = false;
    /// The links of `cell`, made when it has none yet.
    cell_links_t& links_of(cell_record_t& cell) {
        if (!cell.links)
            cell.links = &cell_links.emplace_back();
        return *cell.links;
    }
    /// Forgets what `cell`'s last computation after the conditions read of them.
    void drop_condition_reads(cell_record_t& cell) {
        if (!cell.links)
            return;
        for (cell_record_t* read : cell.links->condition_reads)
            --read->post_readers;
        cell.links->condition_reads.clear();
    }

    /// Scratch of `update_changes`: the contributing sets of marked counted records before
    /// the update (their words in use, kept one after the other in `counted_words`), the
    /// monitorable records to compute and to tell, numbers whose active count crossed zero.
    struct counted_before_t {
        cell_record_t* cell;
        std::uint32_t first;
        std::uint32_t words;
    };
    std::vector<counted_before_t> counted_before;
    /// Only grows: `counted_word_count` of its words are in use.
    std::vector<std::uint64_t> counted_words;
    std::size_t counted_word_count = 0;
    std::vector<cell_record_t*> compute_order;
    std::vector<cell_record_t*> notify_order;
    std::vector<std::uint32_t> active_changes;
    /// A cell that a relate clause assigns was set or touched since the last resolution.
    bool term_stamps_changed = true;
    /// Every condition is stable (see `relation_record_t::stable`).
    bool conditions_stable = false;
    /// Per cell number: how many counted records hold it in their contributing sets.
    std::vector<std::uint32_t> active_counts;
    bool active_counts_valid = false;
    /// The failed set of the last update (the contributing sets of false invariants).
    cell_set_t failed_cells;

    /// Records that `written` is now set on `cell`.
    void note_written(cell_record_t& cell) {
        if (!cell.written)
            written_cells.push_back(&cell);
        cell.written = true;
    }
    /// Records that the stamp of input record `cell` changed.
    void note_stamp(const cell_record_t& cell) {
        if (cell.kind == interface_input_cell && cell.number + 1 < cells.size() &&
            cells[cell.number + 1].relation_count != 0)
            term_stamps_changed = true;
    }
    /// True when the last update can be followed by one over what changed since.
    bool can_update_changes() const;
    /// The update over what changed since the last one; false (having changed nothing that
    /// the full update does not set again) when it finds that it cannot follow the last.
    bool update_changes();
    /// Marks `cell`, what depends on it and the stable conditions that read it.
    void mark_changed(cell_record_t& cell);
    /// Recounts the active counts from every counted record.
    void count_active();
    /// Keeps the present contributing set of counted record `cell` for `update_changes`.
    void note_counted(cell_record_t& cell) {
        const cell_set_t& set = *cell.contributing;
        const std::size_t words = set.word_count();
        if (counted_words.size() < counted_word_count + words)
            counted_words.resize(2 * (counted_word_count + words));
        counted_before.push_back({&cell, static_cast<std::uint32_t>(counted_word_count),
                                  static_cast<std::uint32_t>(words)});
        std::uint64_t* const to = counted_words.data() + counted_word_count;
        for (std::size_t w = 0; w != words; ++w)
            to[w] = set.words()[w];
        counted_word_count += words;
    }
    /// Evaluates relation `r`'s condition, keeping its result and what it read.
    bool evaluate_condition(relation_record_t& r);
};

/// Sets a flag for the life of the guard and restores its previous value on every exit.
class flag_guard_t {
public:
    explicit flag_guard_t(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~flag_guard_t() { flag_ = saved_; }
    flag_guard_t(const flag_guard_t&) = delete;
    flag_guard_t& operator=(const flag_guard_t&) = delete;

private:
    bool& flag_;
    bool saved_;
};

} // namespace velmor
