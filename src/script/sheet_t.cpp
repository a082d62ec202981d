/*
 * Passes the public sheet calls on to one implementation object and defines how that object takes
 * in declarations and evaluates expressions. A declaration appends records to the cell, formula,
 * set and relation stores and enters the name in the indexes last, which is what makes the cell
 * visible to lookups. Records point at one another, so the code relies on them keeping their
 * addresses while the stores grow. Adding a cell or a relation clears `dependencies_built`.
 * Initializers run with `initializing` guarded and leave the inputs they read in the shared
 * `accumulated_inputs`.
 */
#include "script/sheet_t.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "script/sheet_implementation.hpp"
#include "script/stream_error_t.hpp"

namespace velmor {

namespace {

std::string duplicate_message(name_t name) {
    return concatenate_strings("cell named '", name.c_str(), "'already exists.");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The handle: every operation forwards to the implementation object.

sheet_t::sheet_t() : object_(std::make_unique<implementation_t>(machine)) {}

// Defaulted here, where the implementation type is complete, because destroying the object that
// `object_` owns needs its destructor.
sheet_t::~sheet_t() = default;

// The overloads taking an array build the compiled expression before the implementation is
// entered, so a failure there leaves the sheet untouched.
void sheet_t::add_input(name_t name, const line_position_t& position, const array_t& initializer) {
    object_->add_input(name, position, compiled_expression_t(initializer));
}

void sheet_t::add_input(name_t name, const line_position_t& position,
                        const compiled_expression_t& initializer) {
    object_->add_input(name, position, initializer);
}

void sheet_t::add_constant(name_t name, const line_position_t& position,
                           const array_t& initializer) {
    object_->add_constant(name, position, compiled_expression_t(initializer));
}

void sheet_t::add_constant(name_t name, const line_position_t& position,
                           const compiled_expression_t& initializer) {
    object_->add_constant(name, position, initializer);
}

void sheet_t::add_constant(name_t name, const any_regular_t& value) {
    object_->add_constant(name, value);
}

void sheet_t::add_interface(name_t name, const any_regular_t& value) {
    object_->add_interface(name, value);
}

void sheet_t::add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                            const array_t& initializer, const line_position_t& expression_position,
                            const array_t& expression) {
    object_->add_interface(name, linked, initializer_position, compiled_expression_t(initializer),
                           expression_position, compiled_expression_t(expression));
}

void sheet_t::add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                            const compiled_expression_t& initializer,
                            const line_position_t& expression_position,
                            const compiled_expression_t& expression) {
    object_->add_interface(name, linked, initializer_position, initializer, expression_position,
                           expression);
}

void sheet_t::add_output(name_t name, const line_position_t& position, const array_t& expression) {
    object_->add_computed(output_cell, name, position, compiled_expression_t(expression));
}

void sheet_t::add_logic(name_t name, const line_position_t& position, const array_t& expression) {
    object_->add_computed(logic_cell, name, position, compiled_expression_t(expression));
}

void sheet_t::add_invariant(name_t name, const line_position_t& position,
                            const array_t& expression) {
    object_->add_computed(invariant_cell, name, position, compiled_expression_t(expression));
}

void sheet_t::add_computed(cell_kind_t kind, name_t name, const line_position_t& position,
                           const compiled_expression_t& expression) {
    // The other kinds need a set-up that the computed path does not give them: an interface output
    // would lack its input half, and an input would get a formula in place of a value.
    if (kind != output_cell && kind != logic_cell && kind != invariant_cell)
        throw std::logic_error("add_computed: not a computed cell kind");
    object_->add_computed(kind, name, position, expression);
}

void sheet_t::add_relation(const line_position_t& position, const array_t& condition,
                           const relation_term_t* first, const relation_term_t* last) {
    // The null pointer tells the implementation to compile the expression held in each term.
    object_->add_relation(position, compiled_expression_t(condition), first, last, nullptr);
}

void sheet_t::add_relation(const line_position_t& position, const compiled_expression_t& condition,
                           const relation_term_t* first, const relation_term_t* last,
                           const compiled_expression_t* term_expressions) {
    // `term_expressions` runs parallel to the terms: entry i replaces the expression of
    // `first[i]`, so it must have at least as many entries as there are terms.
    object_->add_relation(position, condition, first, last, term_expressions);
}

void sheet_t::reserve(const declaration_counts_t& counts) {
    object_->reserve(counts);
}

void sheet_t::set(name_t name, const any_regular_t& value) {
    object_->set(name, value);
}

void sheet_t::set(const dictionary_t& values) {
    object_->set(values);
}

void sheet_t::touch(const name_t* first, const name_t* last) {
    object_->touch(first, last);
}

bool sheet_t::has_input(name_t name) const {
    return object_->find_input(name) != nullptr;
}

bool sheet_t::has_interface(name_t name) const {
    // Uses the same lookup as `monitor_value`, so a true answer means that call will find the
    // cell.
    return object_->find_monitorable(name) != nullptr;
}

variable_binding_t sheet_t::bind_variable(name_t name) {
    return object_->bind_variable(name);
}

any_regular_t sheet_t::get(name_t name) {
    return object_->get(name);
}

void sheet_t::reinitialize_interface_cells() {
    object_->reinitialize_interface_cells();
}

void sheet_t::update() {
    object_->update();
}

sheet_t::connection_t sheet_t::monitor_value(name_t name, const value_callback_t& callback) {
    return object_->monitor_value(name, callback);
}

sheet_t::connection_t sheet_t::monitor_value(name_t name, value_callback_t&& callback) {
    return object_->monitor_value(name, std::move(callback));
}

sheet_t::connection_t sheet_t::monitor_invariant_satisfied(name_t name,
                                                           const bool_callback_t& callback) {
    return object_->monitor_invariant_satisfied(name, callback);
}

sheet_t::connection_t sheet_t::monitor_contributing_inputs(name_t name, const dictionary_t& mark,
                                                           const dictionary_callback_t& callback) {
    return object_->monitor_contributing_inputs(name, mark, callback);
}

sheet_t::connection_t sheet_t::monitor_enabled(name_t name, const name_t* first, const name_t* last,
                                               const bool_callback_t& callback) {
    return object_->monitor_enabled(name, first, last, callback);
}

dictionary_t sheet_t::contributing_inputs(const dictionary_t& mark) const {
    return object_->contributing_inputs(mark);
}

dictionary_t sheet_t::contributing_inputs() const {
    // An empty mark matches no name, so the full list of contributing inputs comes back.
    return object_->contributing_inputs(dictionary_t());
}

dictionary_t sheet_t::contributing_inputs_to_cell(name_t name) const {
    return object_->contributing_inputs_to_cell(name);
}

// ---------------------------------------------------------------------------------------------
// Construction of cells and relate clauses.
//
// Every declaration checks everything that can fail before it registers anything: a failed
// declaration leaves no record in the stores, no entry in the indexes, no reference from a
// relate clause and no consumed cell number or stamp, so later sets and updates never meet a
// half-registered cell.

sheet_t::implementation_t::implementation_t(virtual_machine_t& vm) : machine(vm) {}

void sheet_t::implementation_t::reserve(const declaration_counts_t& counts) {
    // Has an effect only on a sheet without cells, so it belongs before the first declaration.
    if (!cells.empty())
        return;
    // An interface has one name but two records. With 3 given, 2 interface and 4 computed cells
    // this makes 9 names and 11 records, and room for 2 * 2 + 4 = 8 formulas and as many cell
    // sets.
    const std::size_t names = counts.given + counts.interfaces + counts.computed;
    cells.reserve(names + counts.interfaces);
    name_index.reserve(names);
    output_index.reserve(counts.interfaces + counts.monitorable);
    // An interface cell may have an initializer and an expression; its output half and every
    // computed cell have a contributing set, an input half with an initializer that reads
    // settable cells its initializer inputs.
    formulas.reserve(2 * counts.interfaces + counts.computed);
    cell_sets.reserve(2 * counts.interfaces + counts.computed);
    relations.reserve(counts.relations);
}

// `records` is how many cells the declaration is about to append. A total equal to the width
// passes, since the highest number is one less: with a width of 8 and 6 cells present, an
// interface takes numbers 6 and 7, and the next declaration is refused.
void sheet_t::implementation_t::check_room(std::size_t records) const {
    // Every cell number must fit the cell sets: collecting contributing inputs walks all
    // numbers, so a record beyond the width would fail later in the middle of an update.
    if (cells.size() + records > cell_set_t().size())
        throw std::out_of_range("invalid bitset<N> position");
}

// Returns the name's hash so that the index insertions that follow need not compute it again. A
// duplicate is reported with its position when there is one, and as a `logic_error` when
// `position` is null.
std::uint64_t sheet_t::implementation_t::check_unique(name_t name,
                                                      const line_position_t* position) const {
    const std::uint64_t hash = hash_name(name);
    if (name_index.find(name, hash) == nullptr)
        return hash;
    if (position)
        throw stream_error_t(duplicate_message(name), *position);
    throw std::logic_error(duplicate_message(name));
}

// Appends the bare record and enters it in no index; the caller does that once the cell is filled
// in.
cell_record_t& sheet_t::implementation_t::append_cell(cell_kind_t kind, name_t name) {
    // A new record makes dependencies built earlier out of date.
    dependencies_built = false;
    cell_record_t& cell = cells.emplace_back();
    cell.kind = kind;
    cell.name = name;
    // The number is the record's place in the store. Code that walks the cell sets uses bit i for
    // `cells[i]`, so a record may be taken off the end but never out of the middle.
    cell.number = static_cast<std::uint32_t>(cells.size() - 1);
    // Input, constant and interface input cells get no contributing set, so the pointer must not
    // be followed for those kinds.
    if (kind == interface_output_cell || kind == output_cell || kind == logic_cell ||
        kind == invariant_cell)
        cell.contributing = &cell_sets.emplace_back();
    return cell;
}

// Sets the calculator and the formula pointer together, because `calculate` follows the pointer
// without a test when the calculator is `expression`. The formula is the last one in its store,
// which the rollback in `add_interface` relies on.
void sheet_t::implementation_t::set_formula(cell_record_t& cell,
                                            const compiled_expression_t& expression,
                                            const line_position_t& position) {
    cell_formula_t& formula = formulas.emplace_back();
    formula.expression = expression;
    formula.position = position;
    cell.calculator = calculator_t::expression;
    cell.formula = &formula;
}

void sheet_t::implementation_t::add_input(name_t name, const line_position_t& position,
                                          const compiled_expression_t& initializer) {
    // The value stays in a local until the room and the name have been checked, so a throw from
    // any of these steps leaves no record behind.
    any_regular_t value;
    {
        // The inner block ends the guard as soon as the evaluation is over.
        flag_guard_t guard(initializing);
        if (!initializer.empty())
            value = evaluate_at(position, compiled_expression_t(initializer));
    }
    check_room(1);
    const std::uint64_t hash = check_unique(name, &position);

    cell_record_t& cell = append_cell(input_cell, name);
    cell.value = std::move(value);
    // No calculator is set here: the value just stored is the cell's result, and the two flags
    // mark it as already worked out.
    cell.resolved = true;
    cell.evaluated = true;
    name_index.insert(cell, hash);
}

// The expression is evaluated here once and not kept, so the cell stays at this value whatever the
// cells it read do later. An empty initializer gives a default value, through `evaluate_at`.
void sheet_t::implementation_t::add_constant(name_t name, const line_position_t& position,
                                             const compiled_expression_t& initializer) {
    any_regular_t value;
    {
        flag_guard_t guard(initializing);
        value = evaluate_at(position, compiled_expression_t(initializer));
    }
    check_room(1);
    const std::uint64_t hash = check_unique(name, &position);

    cell_record_t& cell = append_cell(constant_cell, name);
    cell.value = std::move(value);
    cell.resolved = true;
    cell.evaluated = true;
    name_index.insert(cell, hash);
}

void sheet_t::implementation_t::add_constant(name_t name, const any_regular_t& value) {
    check_room(1);
    // There is no source position to report, so a duplicate ends in a `logic_error`.
    const std::uint64_t hash = check_unique(name, nullptr);

    cell_record_t& cell = append_cell(constant_cell, name);
    cell.value = value;
    cell.resolved = true;
    cell.evaluated = true;
    name_index.insert(cell, hash);
}

// Builds both halves of an interface cell from a ready value: the input half holds it and is
// linked, and the output half has no expression of its own.
void sheet_t::implementation_t::add_interface(name_t name, const any_regular_t& value) {
    check_room(2);
    const std::uint64_t hash = check_unique(name, nullptr);

    cell_record_t& input = append_cell(interface_input_cell, name);
    input.linked = true;
    input.resolved = true;
    input.evaluated = true;
    input.value = value;
    // Stamps rise with each interface value set here, so a later declaration carries a higher
    // stamp than an earlier one.
    input.stamp = ++next_stamp;

    cell_record_t& output = append_cell(interface_output_cell, name);
    output.calculator = calculator_t::get_self;
    output.input_half = &input;

    // Both indexes receive the output half only. The input half is reached through `input_half`.
    output_index.insert(output, hash);
    name_index.insert(output, hash);
}

void sheet_t::implementation_t::add_interface(name_t name, bool linked,
                                              const line_position_t& initializer_position,
                                              const compiled_expression_t& initializer,
                                              const line_position_t& expression_position,
                                              const compiled_expression_t& expression) {
    // Unlike in `add_input`, the guard lasts to the end of the method. Room for both halves is
    // checked up front, so the output half cannot run out of numbers after the input half has been
    // stored.
    flag_guard_t guard(initializing);
    check_room(2);

    // The input half goes into the store first so that its initializer sees it under its
    // own name, but into no index until the whole declaration has succeeded.
    cell_record_t& input = append_cell(interface_input_cell, name);
    input.linked = linked;
    input.resolved = true;
    input.evaluated = true;
    // Taken before the initializer advances the stamp, so that a failed declaration can put it
    // back.
    const std::int32_t saved_stamp = next_stamp;
    std::uint64_t hash = 0;
    try {
        if (!initializer.empty()) {
            // The initializer is kept as the input half's formula, whereas `add_input` drops it
            // after use.
            set_formula(input, initializer, initializer_position);
            // While the initializer runs, the record is in no index and this pointer is the only
            // way to find it. It is cleared on both paths, since after a failure it would point at
            // a record that has been removed.
            pending_input = &input;
            evaluate_initializer(input);
            pending_input = nullptr;
        }
        // Checked inside the try block so that a duplicate name undoes the input half too. The
        // check follows the evaluation, so if the initializer fails as well, its error is the one
        // reported.
        hash = check_unique(name, &expression_position);
    } catch (...) {
        pending_input = nullptr;
        next_stamp = saved_stamp;
        // What the input half took from the stores is the last of each.
        if (input.initializer_inputs)
            cell_sets.pop_back();
        // These tests read the record itself, so the cell must be the last thing removed.
        if (input.formula)
            formulas.pop_back();
        cells.pop_back();
        throw;
    }

    cell_record_t& output = append_cell(interface_output_cell, name);
    output.input_half = &input;
    // Without an expression the output half uses `get_self` and takes no formula from the store.
    if (expression.empty()) {
        output.calculator = calculator_t::get_self;
    } else {
        set_formula(output, expression, expression_position);
    }

    output_index.insert(output, hash);
    name_index.insert(output, hash);
}

void sheet_t::implementation_t::add_computed(cell_kind_t kind, name_t name,
                                             const line_position_t& position,
                                             const compiled_expression_t& expression) {
    check_room(1);
    const std::uint64_t hash = check_unique(name, &position);

    cell_record_t& cell = append_cell(kind, name);
    set_formula(cell, expression, position);
    // Logic cells can be found by name but stay out of `output_index`, so a walk over that index,
    // such as the one in `contributing_inputs`, does not meet them.
    if (kind != logic_cell)
        output_index.insert(cell, hash);
    name_index.insert(cell, hash);
    // From the first output cell on, `contributing_inputs` no longer counts interface cells.
    if (kind == output_cell)
        has_output_cells = true;
    if (kind == invariant_cell)
        invariant_cells.push_back(&cell);
}

// Gathers the clause's names, resolves them to records, lays all records out in one array, points
// each term at its runs in that array, and only then stores the clause and links its cells to it.
void sheet_t::implementation_t::add_relation(const line_position_t& position,
                                             const compiled_expression_t& condition,
                                             const relation_term_t* first,
                                             const relation_term_t* last,
                                             const compiled_expression_t* term_expressions) {
    const auto by_characters = [](const name_t& x, const name_t& y) { return x < y; };
    // `std::unique` removes only neighbouring duplicates, so the sort has to come first.
    const auto sorted_unique = [&](std::vector<name_t>& names) {
        std::sort(names.begin(), names.end(), by_characters);
        names.erase(std::unique(names.begin(), names.end()), names.end());
    };
    const auto interface_cell = [&](name_t name) {
        cell_record_t* cell = find_monitorable(name);
        // Only the output half of an interface cell has an `input_half`, so another kind of cell
        // is refused like an unknown name, at the clause's position.
        if (!cell || !cell->input_half)
            throw stream_error_t(
                concatenate_strings("interface cell ", name.c_str(), " does not exist."), position);
        return cell;
    };

    // Every container is sized once: a panel adds a few hundred relations as it opens.
    const std::size_t term_count = static_cast<std::size_t>(last - first);
    std::size_t name_count = 0;
    for (const relation_term_t* term = first; term != last; ++term)
        name_count += term->names.size();
    // The sorted names of the clause and of its other terms: scratch of the sheet.
    std::vector<name_t>& names = relation_names;
    // The scratch vectors still hold the previous clause, or part of one that failed. Clearing
    // them keeps their capacity.
    names.clear();
    names.reserve(name_count);
    for (const relation_term_t* term = first; term != last; ++term)
        names.insert(names.end(), term->names.begin(), term->names.end());
    sorted_unique(names);

    // Resolve every name before anything is registered: the clause's cells first, then per
    // term the records of its names and those of the other terms' names, one run after the
    // other in scratch; `relation_runs` holds where each run ends.
    std::vector<cell_record_t*>& cells_of_terms = relation_cells;
    std::vector<std::size_t>& runs = relation_runs;
    cells_of_terms.clear();
    runs.clear();
    // This pass checks every name of the clause and throws on the first that is no interface cell.
    for (name_t name : names)
        cells_of_terms.push_back(interface_cell(name));
    const std::size_t cell_count = cells_of_terms.size();
    std::vector<name_t>& others = relation_others;
    others.reserve(name_count);
    for (const relation_term_t* term = first; term != last; ++term) {
        // Needs no null test, because each term's names are among those resolved above. They keep
        // their declared order and any repeats, unlike the sorted names of the other terms.
        for (name_t name : term->names)
            cells_of_terms.push_back(find_monitorable(name));
        runs.push_back(cells_of_terms.size());
        others.clear();
        // Leaves out the term itself, not its names: a name used in two terms appears in both runs
        // of each.
        for (const relation_term_t* other = first; other != last; ++other)
            if (other != term)
                others.insert(others.end(), other->names.begin(), other->names.end());
        sorted_unique(others);
        for (name_t name : others)
            cells_of_terms.push_back(find_monitorable(name));
        runs.push_back(cells_of_terms.size());
    }
    // A copy owned by the clause, because the spans must not point into scratch that the next
    // clause overwrites.
    std::vector<cell_record_t*> term_record_cells(cells_of_terms.begin(), cells_of_terms.end());
    cell_record_t** const base = term_record_cells.data();
    // A stored term keeps its position (the cells it derives stand for it by its address) and
    // its expression; its names live on in its runs, so they are not copied.
    std::vector<relation_term_record_t> terms(term_count);
    // For terms naming [a] and [b, c], the clause's cells take places 0 to 2 and `runs` is 4, 6,
    // 8, 9. The first term then gets a at [3, 4) and its others b, c at [4, 6); the second gets b,
    // c at [6, 8) and its other a at [8, 9).
    for (std::size_t t = 0, at = cell_count; t != term_count; ++t) {
        relation_term_record_t& term = terms[t];
        term.position = first[t].position;
        // Compiling a term may fail, which is why it is done before the clause enters the store
        // below.
        term.expression =
            term_expressions ? term_expressions[t] : compiled_expression_t(first[t].expression);
        term.assigned = cell_span_t{base + at, base + runs[2 * t]};
        term.others = cell_span_t{base + runs[2 * t], base + runs[2 * t + 1]};
        at = runs[2 * t + 1];
    }

    relation_record_t& relation = relations.emplace_back();
    relation.position = position;
    relation.condition = condition;
    relation.terms = std::move(terms);
    dependencies_built = false;
    relation.term_cells = cell_span_t{base, base + cell_count};
    // The spans stay valid: moving a vector keeps its elements where they are.
    relation.term_record_cells = std::move(term_record_cells);
    // `term_cells` holds each cell once, so a cell named in several terms still gets one reference
    // and one count for this clause.
    for (cell_record_t* cell : relation.term_cells) {
        links_of(*cell).relation_refs.push_back(&relation);
        ++cell->relation_count;
    }
}

// ---------------------------------------------------------------------------------------------
// Evaluation. Every expression runs through the machine's `evaluate_at`, which raises each
// failure as `stream_error_t` at the expression's position.

any_regular_t sheet_t::implementation_t::evaluate_at(const line_position_t& position,
                                                     const compiled_expression_t& expression) {
    // An empty expression pushes nothing: reading the machine's top would read a value that
    // belongs to someone else, or nothing at all.
    if (expression.empty())
        return any_regular_t();
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return velmor::evaluate_at(machine, position, expression);
}

// Evaluates the whole term expression and picks one value from the array it yields, so asking for
// each of three elements runs the expression three times.
any_regular_t sheet_t::implementation_t::evaluate_element_at(
    const line_position_t& position, const compiled_expression_t& expression, std::size_t index) {
    // Held in a local because `elements` may refer into it until the chosen element has been
    // copied out.
    const any_regular_t result = evaluate_at(position, expression);
    const array_t& elements = result.checked_value<array_t>();
    // Indexes start at 0: with two values, index 2 is an error. Surplus values raise none.
    if (index >= elements.size())
        throw stream_error_t(concatenate_strings("relate term yields too few values: no element ",
                                                 std::to_string(index).c_str(), "."),
                             position);
    return elements[index];
}

void sheet_t::implementation_t::evaluate_initializer(cell_record_t& cell) {
    // The set is shared by evaluations, so without the reset the inputs read by an earlier one
    // would be counted as this cell's.
    accumulated_inputs.reset();
    // If the calculation throws, the assignment does not happen, and the cell keeps its value and
    // its stamp.
    cell.value = calculate(cell);
    cell.stamp = ++next_stamp;
    if (accumulated_inputs.any()) {
        // The set is taken from the store only when the initializer read some input, so a null
        // pointer means none was recorded. Later evaluations add to it: {1} followed by {3} gives
        // {1, 3}.
        if (!cell.initializer_inputs)
            cell.initializer_inputs = &cell_sets.emplace_back();
        *cell.initializer_inputs |= accumulated_inputs;
    }
}

// Returns the result without storing it; `evaluate_initializer` assigns it to the cell itself.
any_regular_t sheet_t::implementation_t::calculate(cell_record_t& cell) {
    switch (cell.calculator) {
    case calculator_t::expression:
        return evaluate_at(cell.formula->position, cell.formula->expression);
    case calculator_t::get_self:
        // `get` of the record's own name, which finds the record itself.
        return read_slot(cell.number);
    // A cell without a calculator falls through to the throw, which uses the exception that
    // calling an empty `boost::function` raises.
    case calculator_t::none:
        break;
    }
    throw boost::bad_function_call();
}

// The cell must already have its `relation_term`, which is followed without a test. A cell marked
// `whole_term` takes the expression's value as it is; any other takes the element at
// `relation_element`, so element 1 of a term yielding [10, 20] is 20.
any_regular_t sheet_t::implementation_t::relation_value(const cell_record_t& cell) {
    const relation_term_record_t& term = *cell.relation_term;
    if (cell.relation_element == cell_record_t::whole_term)
        return evaluate_at(term.position, term.expression);
    return evaluate_element_at(term.position, term.expression, cell.relation_element);
}

} // namespace velmor
