// The operators of the expression machine and its process-wide tables.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <boost/thread/once.hpp>

#include "script/builtin_functions.hpp"
#include "script/virtual_machine_implementation.hpp"

namespace velmor {
inline namespace version_1 {
namespace machine_detail {

void invalid_stream() {
    throw std::runtime_error("Invalid expression token stream");
}

void init_tables();

namespace {

const machine_tables_t* tables_g = nullptr;
boost::once_flag tables_once_g = BOOST_ONCE_INIT;

/// `.index` with a number key: truncation toward zero taken as unsigned; -1 and below, NaN
/// and numbers beyond the 64-bit range give an index past any array.
std::size_t read_index(double key) {
    if (!(key > -1.0) || key >= 18446744073709551615.0)
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(key);
}

/// Truncates a `.modulus` operand to a 32-bit integer; false when it has no such value.
bool to_int32(double x, std::int32_t& out) {
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return false;
    out = static_cast<std::int32_t>(x);
    return true;
}

} // namespace

const machine_tables_t& tables() {
    boost::call_once(tables_once_g, init_tables);
    return *tables_g;
}

std::size_t read_count(const any_regular_t& token) {
    const double n = token.checked_value<double>();
    if (!(n > -1.0) || n >= 9.2e18)
        invalid_stream();
    return static_cast<std::size_t>(static_cast<std::int64_t>(n));
}

using impl_t = virtual_machine_t::implementation_t;

void op_not(impl_t& m) {
    m.require(1);
    bool& x = m.top().checked_value<bool>();
    x = !x;
}

void op_unary_negate(impl_t& m) {
    m.require(1);
    double& x = m.top().checked_value<double>();
    x = -x;
}

/// Runs a two-number operator: b (the top) is checked before a; the result replaces a.
template <typename Op>
void numeric_binary(impl_t& m, Op op) {
    m.require(2);
    const double b = m.top().checked_value<double>();
    any_regular_t& slot = m.top(1);
    const double a = slot.checked_value<double>();
    if constexpr (std::is_same_v<decltype(op(a, b)), bool>) {
        slot = any_regular_t(op(a, b));
    } else {
        slot.checked_value<double>() = op(a, b);
    }
    m.value_stack.pop_back();
}

void op_add(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a + b; });
}
void op_subtract(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a - b; });
}
void op_multiply(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a * b; });
}
void op_divide(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a / b; });
}

void op_modulus(impl_t& m) {
    numeric_binary(m, [](double a, double b) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        // No integer remainder exists for these; NaN, like the division by zero of .divide.
        if (!to_int32(a, x) || !to_int32(b, y) || y == 0)
            return std::numeric_limits<double>::quiet_NaN();
        if (y == -1)
            return 0.0; // also INT32_MIN % -1, which the processor cannot divide
        return static_cast<double>(x % y);
    });
}

void op_less(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a < b; });
}
void op_greater(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a > b; });
}
void op_less_equal(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a <= b; });
}
void op_greater_equal(impl_t& m) {
    numeric_binary(m, [](double a, double b) { return a >= b; });
}

void op_equal(impl_t& m) {
    m.require(2);
    const bool result = m.top(1) == m.top();
    m.top(1) = any_regular_t(result);
    m.value_stack.pop_back();
}

void op_not_equal(impl_t& m) {
    m.require(2);
    const bool result = !(m.top(1) == m.top());
    m.top(1) = any_regular_t(result);
    m.value_stack.pop_back();
}

/// `.and` (decides on false) and `.or` (decides on true): the right-hand side runs only when
/// the left does not decide, and then must leave a boolean.
template <bool Decides>
void short_circuit(impl_t& m) {
    m.require(2);
    const array_t right = m.pop_array();
    if (m.top().checked_value<bool>() == Decides)
        return;
    m.value_stack.pop_back();
    m.evaluate_operand(right);
    if (!m.top().is_type<bool>())
        throw lazy_operand_bad_cast();
}

void op_and(impl_t& m) {
    short_circuit<false>(m);
}
void op_or(impl_t& m) {
    short_circuit<true>(m);
}

void op_ifelse(impl_t& m) {
    m.require(3);
    const array_t otherwise = m.pop_array();
    const array_t then = m.pop_array();
    const bool condition = m.top().checked_value<bool>();
    m.value_stack.pop_back();
    m.evaluate_operand(condition ? then : otherwise);
}

void op_array(impl_t& m) {
    m.require(1);
    const std::size_t count = read_count(m.top());
    m.value_stack.pop_back();
    build_array(m, count);
}

void build_array(impl_t& m, std::size_t count) {
    m.require(count);
    array_t result;
    result.reserve(count);
    const std::size_t first = m.value_stack.size() - count;
    for (std::size_t i = first; i < m.value_stack.size(); ++i)
        result.push_back(std::move(m.value_stack[i]));
    m.value_stack.resize(first);
    m.value_stack.push_back(any_regular_t(std::move(result)));
}

void op_dictionary(impl_t& m) {
    m.require(1);
    const std::size_t count = read_count(m.top());
    m.value_stack.pop_back();
    build_dictionary(m, count);
}

void build_dictionary(impl_t& m, std::size_t count) {
    if (count > m.available() / 2)
        invalid_stream();
    dictionary_t result;
    const std::size_t first = m.value_stack.size() - 2 * count;
    for (std::size_t i = first; i < m.value_stack.size(); i += 2) {
        const name_t key = m.value_stack[i].checked_value<name_t>();
        result.insert(pair<name_t, any_regular_t>(key, std::move(m.value_stack[i + 1])));
    }
    m.value_stack.resize(first);
    m.value_stack.push_back(any_regular_t(std::move(result)));
}

void op_variable(impl_t& m) {
    m.require(1);
    const name_t name = m.top().checked_value<name_t>();
    m.value_stack.pop_back();
    if (m.variable_lookup.empty())
        throw std::logic_error("No variable lookup installed.");
    // The lookup may evaluate further expressions on this machine, so nothing of the stack is
    // held across the call.
    any_regular_t result = m.variable_lookup(name);
    m.value_stack.push_back(std::move(result));
}

/// Calls `callee` with `operand`, moved out of the stack slot `slot` first (the callee may
/// evaluate on this machine, which may move the stack's storage); on failure the operand goes
/// back, so the stack stays as it was when the call failed.
template <typename Callee>
any_regular_t call_outside(impl_t& m, std::size_t slot, Callee callee) {
    any_regular_t operand(std::move(m.value_stack[slot]));
    try {
        return callee(static_cast<const any_regular_t&>(operand));
    } catch (...) {
        if (slot < m.value_stack.size())
            m.value_stack[slot] = std::move(operand);
        throw;
    }
}

/// Puts `result` where the operands of a call started; the callee may have evaluated on this
/// machine meanwhile, but a well-behaved one leaves the stack as it found it.
void replace_at(impl_t& m, std::size_t slot, any_regular_t&& result) {
    if (slot >= m.value_stack.size())
        invalid_stream();
    m.value_stack[slot] = std::move(result);
}

void op_function(impl_t& m) {
    m.require(2);
    const name_t name = m.top().checked_value<name_t>();
    m.value_stack.pop_back();
    call_function(m, name, nullptr);
}

void call_function(impl_t& m, name_t name, const unnamed_function_binding_t* bound) {
    m.require(1);
    const std::size_t slot = m.value_stack.size() - 1;
    any_regular_t& arguments = m.top();

    if (arguments.is_type<array_t>()) {
        if (const unnamed_builtin_t* builtin = m.tables_m->unnamed.find(name.c_str())) {
            any_regular_t result = (*builtin)(arguments.checked_value<array_t>());
            replace_at(m, slot, std::move(result));
            return;
        }
        if (m.unnamed_function_lookup.empty())
            throw std::logic_error(
                concatenate_strings("Function '", name.c_str(), "' not defined."));
        any_regular_t result = call_outside(m, slot, [&m, name, bound](const any_regular_t& held) {
            if (bound && bound->current())
                return (*bound->function)(held.checked_value<array_t>());
            return m.unnamed_function_lookup(name, held.checked_value<array_t>());
        });
        replace_at(m, slot, std::move(result));
        return;
    }

    const dictionary_t& named = arguments.checked_value<dictionary_t>();
    if (const named_builtin_t* builtin = m.tables_m->named.find(name.c_str())) {
        any_regular_t result = (*builtin)(named);
        replace_at(m, slot, std::move(result));
        return;
    }
    if (m.named_function_lookup.empty())
        throw std::logic_error(concatenate_strings("Function '", name.c_str(), "' not defined."));
    any_regular_t result = call_outside(m, slot, [&m, name](const any_regular_t& held) {
        return m.named_function_lookup(name, held.checked_value<dictionary_t>());
    });
    replace_at(m, slot, std::move(result));
}

/// Pops the key of `.index` after a lookup ran; the lookup may have evaluated on this machine,
/// and one that left the stack otherwise than it found it makes the stream invalid.
void pop_key_after_call(impl_t& m, std::size_t slot) {
    if (m.value_stack.size() != slot + 2)
        invalid_stream();
    m.value_stack.pop_back();
}

void op_index(impl_t& m) {
    m.require(2);
    const std::size_t slot = m.value_stack.size() - 2;
    const any_regular_t& key = m.top();
    any_regular_t& container = m.top(1);
    any_regular_t result;

    if (key.is_type<name_t>()) {
        const name_t name = key.checked_value<name_t>();
        if (!m.name_index_lookup.empty()) {
            result = call_outside(m, slot, [&m, name](const any_regular_t& held) {
                return m.name_index_lookup(held, name);
            });
            pop_key_after_call(m, slot);
        } else {
            result = dictionary_lookup(container.checked_value<dictionary_t>(), name);
            m.value_stack.pop_back();
        }
    } else {
        const std::size_t index = read_index(key.checked_value<double>());
        if (!m.number_index_lookup.empty()) {
            result = call_outside(m, slot, [&m, index](const any_regular_t& held) {
                return m.number_index_lookup(held, index);
            });
            pop_key_after_call(m, slot);
        } else {
            const array_t& array = container.checked_value<array_t>();
            if (index >= array.size())
                throw std::runtime_error("index: array index out of range");
            result = array[index];
            m.value_stack.pop_back();
        }
    }
    replace_at(m, slot, std::move(result));
}

void init_tables() {
    static machine_tables_t tables;
    tables.operators.entries = {{
        {".not", op_not},
        {".unary_negate", op_unary_negate},
        {".add", op_add},
        {".subtract", op_subtract},
        {".multiply", op_multiply},
        {".modulus", op_modulus},
        {".divide", op_divide},
        {".less", op_less},
        {".greater", op_greater},
        {".less_equal", op_less_equal},
        {".greater_equal", op_greater_equal},
        {".equal", op_equal},
        {".not_equal", op_not_equal},
        {".ifelse", op_ifelse},
        {".index", op_index},
        {".function", op_function},
        {".array", op_array},
        {".dictionary", op_dictionary},
        {".variable", op_variable},
        {".and", op_and},
        {".or", op_or},
    }};
    tables.unnamed.entries = {{
        {"typeof", builtin::typeof_},
        {"min", builtin::min},
        {"max", builtin::max},
        {"round", builtin::round},
        {"localize", builtin::localize},
        {"xml_escape", builtin::xml_escape},
        {"xml_unescape", builtin::xml_unescape},
    }};
    tables.named.entries = {{{"scale", builtin::scale}}};
    tables.operators.sort();
    tables.unnamed.sort();
    tables.named.sort();
    tables_g = &tables;
}

} // namespace machine_detail
} // namespace version_1
} // namespace velmor
