#pragma once

// The implementation object of `virtual_machine_t` and the operators it runs. Internal to the
// expression machine: only its sources include this header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

#include "script/compiled_expression_t.hpp"
#include "script/dictionary_t.hpp"
#include "script/static_table.hpp"
#include "script/virtual_machine_t.hpp"

namespace velmor {
inline namespace version_1 {

namespace machine_detail {

/// `std::bad_cast` with the text the lazy operators report for a right-hand side that is not a
/// boolean ("bad cast"; the standard library here words its own differently).
class lazy_operand_bad_cast : public std::bad_cast {
public:
    const char* what() const noexcept override { return "bad cast"; }
};

[[noreturn]] void invalid_stream();

using operator_t = void (*)(virtual_machine_t::implementation_t&);
using unnamed_builtin_t = any_regular_t (*)(const array_t&);
using named_builtin_t = any_regular_t (*)(const dictionary_t&);

/// The process-wide tables of the machine, built once and read-only afterwards.
struct machine_tables_t {
    static_table<const char*, operator_t, 21> operators;
    static_table<const char*, unnamed_builtin_t, 7> unnamed;
    static_table<const char*, named_builtin_t, 1> named;
};

/// The tables, built on first use.
const machine_tables_t& tables();

/// Reads a `.array` or `.dictionary` count: a number truncated toward zero. Negative counts,
/// NaN and counts beyond any stack are malformed streams.
std::size_t read_count(const any_regular_t& token);

// The operators. Each takes its operands from the top of the stack and leaves its result there.
void op_not(virtual_machine_t::implementation_t& m);
void op_unary_negate(virtual_machine_t::implementation_t& m);
void op_equal(virtual_machine_t::implementation_t& m);
void op_not_equal(virtual_machine_t::implementation_t& m);
void op_index(virtual_machine_t::implementation_t& m);
/// `.array` and `.dictionary` once their count has been read and popped.
void build_array(virtual_machine_t::implementation_t& m, std::size_t count);
void build_dictionary(virtual_machine_t::implementation_t& m, std::size_t count);
/// `.function` once its name has been taken and popped: the arguments are the top. `bound`,
/// when not null, is the function the unnamed-function lookup would call for `name`.
void call_function(virtual_machine_t::implementation_t& m, name_t name,
                   const unnamed_function_binding_t* bound);

} // namespace machine_detail

class virtual_machine_t::implementation_t {
public:
    variable_lookup_t variable_lookup;
    unnamed_function_lookup_t unnamed_function_lookup;
    named_function_lookup_t named_function_lookup;
    name_index_lookup_t name_index_lookup;
    number_index_lookup_t number_index_lookup;
    array_t value_stack;

    /// Nesting of `evaluate` calls now running on this machine.
    std::size_t depth = 0;
    /// Height of the stack when the innermost running evaluation started: its operators may
    /// not take values below it.
    std::size_t base = 0;

    const machine_detail::machine_tables_t* tables_m = &machine_detail::tables();

    /// Changes whenever a lookup or binder is installed: bindings made under another epoch
    /// are made again before they are used.
    std::uint64_t epoch = next_epoch();
    variable_binder_t variable_binder;
    unnamed_function_binder_t unnamed_function_binder;

    static std::uint64_t next_epoch();

    /// Operators resolved before, by the address of their text. A name's text never moves
    /// or changes (pooled texts live until exit, literal ones for the whole run), so an
    /// address once resolved stays resolved; streams from the parsers use pooled names, so
    /// the same few addresses recur and the bisection of the table runs once for each.
    struct cached_operator_t {
        const char* text = nullptr;
        machine_detail::operator_t handler = nullptr;
    };
    std::array<cached_operator_t, 64> operator_cache{};

    machine_detail::operator_t find_operator(const char* text) {
        cached_operator_t& slot =
            operator_cache[(reinterpret_cast<std::uintptr_t>(text) >> 3) % operator_cache.size()];
        if (slot.text != text) {
            slot.handler = tables_m->operators(text); // throws for an unknown operator
            slot.text = text;
        }
        return slot.handler;
    }

    void evaluate(const array_t& expression);

    /// Runs `.and`, `.or` or `.ifelse` straight from the token array when their lazy operands
    /// stand there as literals, which spares copying the sub-expressions onto the stack; the
    /// checks, results and the stack after a failure are those of the operators themselves.
    /// Returns how many tokens after `i` it consumed (0 when the pattern does not apply).
    std::size_t run_lazy_operator(const array_t& expression, std::size_t i);

    /// Evaluates a lazy sub-expression, which must leave exactly one value.
    void evaluate_operand(const array_t& expression) {
        const std::size_t height = value_stack.size();
        evaluate(expression);
        if (value_stack.size() != height + 1)
            machine_detail::invalid_stream();
    }

    /// Number of values the running evaluation has put on the stack and not yet consumed.
    std::size_t available() const {
        const std::size_t size = value_stack.size();
        return size > base ? size - base : 0;
    }

    /// Makes sure the running evaluation has `n` operands of its own on the stack.
    void require(std::size_t n) const {
        if (available() < n)
            machine_detail::invalid_stream();
    }

    any_regular_t& top(std::size_t from_top = 0) {
        return value_stack[value_stack.size() - 1 - from_top];
    }

    /// Pops the top, which must hold an array, and hands its array over.
    array_t pop_array() {
        array_t result(std::move(top().checked_value<array_t>()));
        value_stack.pop_back();
        return result;
    }
};

} // namespace version_1
} // namespace velmor
