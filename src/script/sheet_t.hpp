#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <boost/function.hpp>
#include <boost/signals2/connection.hpp>

#include "script/any_regular_t.hpp"
#include "script/cell_set_t.hpp"
#include "script/closed_hash_map.hpp"
#include "script/line_position_t.hpp"
#include "script/name_t.hpp"
#include "script/vector.hpp"
#include "script/virtual_machine_t.hpp"

namespace velmor {

/// The kind of a cell record. The values are fixed: the engine compares them.
enum cell_kind_t : std::int32_t {
    input_cell = 0,
    interface_input_cell = 1,
    interface_output_cell = 2,
    output_cell = 3,
    logic_cell = 4,
    constant_cell = 5,
    invariant_cell = 6
};

/// One term of a relate clause: the cells it assigns (possibly none) and the compiled
/// expression that gives their values. A term naming more than one cell yields an array with
/// one element per named cell, in the order of `names`.
struct relation_term_t {
    vector<name_t> names;
    line_position_t position;
    vector<any_regular_t> expression;
};

/// The property-model sheet behind a script-driven panel: named cells whose values are given
/// (inputs, constants), computed from compiled expressions (logic, output and invariant cells)
/// or both (interface cells), plus relate clauses that derive one of several interface cells
/// from the others.
///
/// A sheet is built once through the add operations (the sheet-language parser calls them),
/// then the owner sets cells, calls `update` and watches cells through monitors. Before any
/// expression is evaluated the owner installs into `machine` its function lookups and a
/// variable lookup that resolves every cell name through `get`; the sheet installs none.
///
/// Misuse is reported with `std::logic_error`; everything tied to a script position with
/// `stream_error_t`, and every failure raised while an expression is evaluated reaches the
/// caller as `stream_error_t` with one position per nested expression. A declaration that
/// fails leaves the sheet as it was before it. Not thread-safe: one thread at a time.
class sheet_t {
public:
    using array_t = vector<any_regular_t>;
    using connection_t = boost::signals2::connection;
    using value_callback_t = boost::function<void(const any_regular_t&)>;
    using bool_callback_t = boost::function<void(bool)>;
    using dictionary_callback_t = boost::function<void(const dictionary_t&)>;

    struct implementation_t;

    /// The sheet's own expression machine; every expression of the sheet is evaluated on it.
    virtual_machine_t machine;

    /// An empty sheet.
    sheet_t();
    ~sheet_t();
    sheet_t(const sheet_t&) = delete;
    sheet_t& operator=(const sheet_t&) = delete;

    // Construction. Initializers are evaluated while their cell is added, so they can read
    // only settable cells and constants added before; they see nothing else.

    /// An input cell holding its initializer's value (the empty value when the initializer
    /// is empty).
    void add_input(name_t name, const line_position_t& position, const array_t& initializer);
    /// A constant cell holding its initializer's value.
    void add_constant(name_t name, const line_position_t& position, const array_t& initializer);
    /// A constant cell holding `value`; a duplicate name is a `std::logic_error`.
    void add_constant(name_t name, const any_regular_t& value);
    /// A linked interface cell holding `value` as if it had been set; no expression.
    void add_interface(name_t name, const any_regular_t& value);
    /// An interface cell: a settable input half, initialised from `initializer` when it is
    /// not empty, and an output half computed by `expression` (or reading the input value when
    /// it is empty). A linked cell takes its output value as input value after each update.
    void add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                       const array_t& initializer, const line_position_t& expression_position,
                       const array_t& expression);
    /// An output cell: monitorable, computed by `expression`.
    void add_output(name_t name, const line_position_t& position, const array_t& expression);
    /// A logic cell: readable by name, computed by `expression` on demand.
    void add_logic(name_t name, const line_position_t& position, const array_t& expression);
    /// An invariant cell: a monitorable bool; when false, every monitorable cell that shares
    /// a contributing input with it reports its invariant as not satisfied.
    void add_invariant(name_t name, const line_position_t& position, const array_t& expression);
    /// A relate clause over interface cells, active while `condition` (empty: always) holds.
    /// Every name of the terms must be an interface cell.
    void add_relation(const line_position_t& position, const array_t& condition,
                      const relation_term_t* first, const relation_term_t* last);

    /// How many declarations of each kind are about to be added (see `reserve`).
    struct declaration_counts_t {
        std::size_t given = 0;       ///< input and constant cells
        std::size_t interfaces = 0;  ///< interface cells
        std::size_t computed = 0;    ///< logic, output and invariant cells
        std::size_t monitorable = 0; ///< output and invariant cells (counted in `computed` too)
        std::size_t relations = 0;   ///< relate clauses
    };
    /// Makes room, before the first declaration, for the declarations `counts` tells of, so
    /// that adding them grows no store of the sheet step by step. Only room: adding more or
    /// fewer declarations works all the same; once a cell was added it does nothing.
    void reserve(const declaration_counts_t& counts);

    // The same declarations with their expressions compiled already, as a script parsed once
    // gives them to every sheet made from it (each sheet keeps copies of its own).

    void add_input(name_t name, const line_position_t& position,
                   const compiled_expression_t& initializer);
    void add_constant(name_t name, const line_position_t& position,
                      const compiled_expression_t& initializer);
    void add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                       const compiled_expression_t& initializer,
                       const line_position_t& expression_position,
                       const compiled_expression_t& expression);
    /// An output, logic or invariant cell (`kind`); other kinds are a `std::logic_error`.
    void add_computed(cell_kind_t kind, name_t name, const line_position_t& position,
                      const compiled_expression_t& expression);
    /// `term_expressions` holds the compiled expression of each term, in the terms' order.
    void add_relation(const line_position_t& position, const compiled_expression_t& condition,
                      const relation_term_t* first, const relation_term_t* last,
                      const compiled_expression_t* term_expressions);

    // Access.

    /// Writes a settable cell (input or interface). Nothing is computed until `update`.
    void set(name_t name, const any_regular_t& value);
    /// `set` for every element of `values`, in the dictionary's order.
    void set(const dictionary_t& values);
    /// Makes the named settable cells the most recently set ones, keeping their order among
    /// themselves; unknown names are skipped.
    void touch(const name_t* first, const name_t* last);
    /// True when `name` is a settable cell (input or interface).
    bool has_input(name_t name) const;
    /// True when `name` is a monitorable cell (interface, output or invariant).
    bool has_interface(name_t name) const;
    /// How compiled expressions of this sheet's machine read `name` when the owner's variable
    /// lookup resolves it through `get`: a slot of this sheet for a cell name `get` finds,
    /// otherwise through the lookup. Owners install a binder that answers with this.
    variable_binding_t bind_variable(name_t name);
    /// The value of a cell, computed on demand when the last update did not compute it. The
    /// variable lookup of `machine` calls this for every cell name an expression reads.
    any_regular_t get(name_t name);
    /// Resets every interface cell whose initializer read an input cell set since the last
    /// call to its initializer's new value.
    void reinitialize_interface_cells();

    /// Recalculates the sheet: resolves the relate clauses, recomputes every monitorable cell
    /// and tells the monitors what changed.
    void update();

    // Monitors. Each callback is called once at once with the present state, then from every
    // update that changes it. Disconnecting the returned connection, or destroying the sheet,
    // ends the monitoring.

    /// Watches the value of a monitorable cell.
    connection_t monitor_value(name_t name, const value_callback_t& callback);
    /// The same, keeping `callback` itself rather than a copy of it.
    connection_t monitor_value(name_t name, value_callback_t&& callback);
    /// Watches whether a monitorable cell is free of failed invariants.
    connection_t monitor_invariant_satisfied(name_t name, const bool_callback_t& callback);
    /// Watches the inputs that contributed to a monitorable cell, reported relative to `mark`
    /// (see `contributing_inputs`); called on every update.
    connection_t monitor_contributing_inputs(name_t name, const dictionary_t& mark,
                                             const dictionary_callback_t& callback);
    /// Watches whether a settable cell currently has an effect; `first`..`last` name the
    /// settable cells that the caller touches together with it.
    connection_t monitor_enabled(name_t name, const name_t* first, const name_t* last,
                                 const bool_callback_t& callback);

    /// The interface cells that contribute to the outputs (to the interface cells when the
    /// sheet has no output cells) whose values differ from `mark`; when some contributing cell
    /// is absent from `mark`, also those of active relate clauses that equal it.
    dictionary_t contributing_inputs(const dictionary_t& mark) const;
    /// Every interface cell that contributes to the outputs, with its value.
    dictionary_t contributing_inputs() const;
    /// Every interface cell that contributes to the monitorable cell `name`, with its value.
    dictionary_t contributing_inputs_to_cell(name_t name) const;

private:
    std::unique_ptr<implementation_t> object_;
};

} // namespace velmor
