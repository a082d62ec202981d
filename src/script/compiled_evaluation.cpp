// Evaluation of compiled expressions: the value stream on the machine's stack of dynamic
// values, the number stream on a native stack of unboxed numbers and booleans, and the
// hand-over from the second to the first when a guard fails.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "script/compiled_program.hpp"

namespace velmor {
// Runs a compiled expression in one of two ways and returns its result as a dynamic value.
// `evaluate_compiled` picks the number stream when its bindings are ready, and otherwise
// `evaluate_slowly` binds the names, or runs the raw tokens or the value stream. `run_inline`
// works on a local array of doubles and stops at an instruction it can't finish; `finish_numbers`
// completes that one through general reads and calls and resumes after it. When a value has
// another kind than the stream was made for, `continue_values` rebuilds the machine's stack,
// nesting and base, and `run_values` goes on from there. The nesting depth, base and stack belong
// to the machine and are shared with nested evaluations, so each path has to put them back, also
// on exceptions.
inline namespace version_1 {

using namespace compiled_detail;

// ---------------------------------------------------------------------------------------------
// Evaluation.

namespace {

using impl_t = virtual_machine_t::implementation_t;
using machine_detail::invalid_stream;

// Does the arithmetic of the value stream. The `default` branch takes every opcode that isn't one
// of the four named ones, so callers must pass only arithmetic opcodes. The number stream has its
// own copy of the remainder rule in `modulus`; the two must agree, or a result would depend on
// which stream ran.
double apply(opcode_t op, double a, double b) {
    switch (op) {
    case opcode_t::add:
        return a + b;
    case opcode_t::subtract:
        return a - b;
    case opcode_t::multiply:
        return a * b;
    case opcode_t::divide:
        return a / b;
    default: {
        // .modulus, as the operator table defines it.
        if (!(a > -2147483649.0 && a < 2147483648.0) || !(b > -2147483649.0 && b < 2147483648.0))
            return std::numeric_limits<double>::quiet_NaN();
        // The range test above makes this conversion defined: the bounds are open because the
        // fraction is dropped, so -2147483648.5 still becomes -2147483648. NaN fails the
        // comparisons and has already returned.
        const auto x = static_cast<std::int32_t>(a);
        const auto y = static_cast<std::int32_t>(b);
        // The test is on the truncated divisor, so 0.5 counts as zero here as well and gives NaN.
        if (y == 0)
            return std::numeric_limits<double>::quiet_NaN();
        // -2147483648 % -1 overflows in 32 bits, which is undefined behaviour; the remainder by -1
        // is 0 for every dividend.
        if (y == -1)
            return 0.0;
        // The remainder takes the sign of the dividend: -7.9 and 3.2 become -7 and 3 and give -1.
        return static_cast<double>(x % y);
    }
    }
}

// With a NaN operand all four comparisons are false, so `less` and `greater_equal` are not
// opposites and one can't be replaced by negating the other.
bool compare(opcode_t op, double a, double b) {
    switch (op) {
    case opcode_t::less:
        return a < b;
    case opcode_t::greater:
        return a > b;
    case opcode_t::less_equal:
        return a <= b;
    default:
        return a >= b;
    }
}

/// Restores the machine's nesting and base, and trims the stack back to the height of the
/// evaluation's start, on every exit of a compiled evaluation.
struct compiled_frame_t {
    impl_t& m;
    std::size_t depth;
    std::size_t base;
    std::size_t height;

    // Also runs while an exception unwinds, when operands may still lie above `height`. A stack
    // that is already at or below that height is left as it is, since resizing upwards would add
    // values.
    ~compiled_frame_t() {
        m.depth = depth;
        m.base = base;
        if (m.value_stack.size() > height)
            m.value_stack.resize(height);
    }
};

// Same rule as the `default` branch of `apply`, for the number stream: operands outside the 32-bit
// range, NaN and divisors that truncate to zero give NaN.
double modulus(double a, double b) {
    if (!(a > -2147483649.0 && a < 2147483648.0) || !(b > -2147483649.0 && b < 2147483648.0))
        return std::numeric_limits<double>::quiet_NaN();
    const auto x = static_cast<std::int32_t>(a);
    const auto y = static_cast<std::int32_t>(b);
    if (y == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // Keeps the most negative dividend from overflowing in the division below.
    if (y == -1)
        return 0.0;
    return static_cast<double>(x % y);
}

/// Takes `value` into a slot when it has the kind the slot is guarded to.
[[gnu::always_inline]] inline bool take(const any_regular_t& value, value_kind_t kind,
                                        double& slot) {
    // `slot` is written only on success, so after a false return the caller still holds the value
    // unchanged and can hand it to the value stream.
    if (kind == value_kind_t::number) {
        if (!value.is_type<double>())
            return false;
        slot = value.checked_value<double>();
        return true;
    }
    if (!value.is_type<bool>())
        return false;
    // Booleans share the array of doubles with numbers; `s[0] != 0` turns them back at the end of
    // the stream.
    slot = truth(value.checked_value<bool>());
    return true;
}

/// `take` for the library's own numbers and booleans only (the caller tries `take` on
/// anything else).
[[gnu::always_inline]] inline bool take_plain(const any_regular_t& value, value_kind_t kind,
                                              double& slot) {
    // A false return is not yet a failed guard: `run_inline` stops at the instruction, and
    // `finish_numbers` reads the variable again and tries `take`.
    if (kind == value_kind_t::number) {
        if (!value.holds_exactly<double>())
            return false;
        slot = value.unchecked_value<double>();
        return true;
    }
    if (!value.holds_exactly<bool>())
        return false;
    slot = truth(value.unchecked_value<bool>());
    return true;
}

/// An operation with a constant operand.
[[gnu::always_inline]] inline double apply_constant(number_op_t op, double x, double k) {
    // The slot is the left operand and the constant the right one, which matters for subtraction,
    // division, remainder and the orderings.
    switch (op) {
    case number_op_t::add_k:
        return x + k;
    case number_op_t::subtract_k:
        return x - k;
    case number_op_t::multiply_k:
        return x * k;
    case number_op_t::divide_k:
        return x / k;
    case number_op_t::modulus_k:
        return modulus(x, k);
    case number_op_t::less_k:
        return truth(x < k);
    case number_op_t::greater_k:
        return truth(x > k);
    case number_op_t::less_equal_k:
        return truth(x <= k);
    case number_op_t::greater_equal_k:
        return truth(x >= k);
    case number_op_t::equal_k:
        return truth(x == k);
    default: // not_equal_k
        // Written as a negated equality, so a NaN operand compares as not equal.
        return truth(!(x == k));
    }
}

/// Applies the post-operations of `in` to its slot.
[[gnu::always_inline]] inline void apply_posts(const number_instruction_t& in, double* s) {
    // `post2` is looked at only when `post1` is set, so a single post-operation has to be in
    // `post1`. With `multiply_k` by 100 and then `add_k` of 5, a slot holding 3 becomes 300 and
    // then 305.
    if (in.post1 != number_op_t::none) {
        s[in.d] = apply_constant(in.post1, s[in.d], in.k1);
        if (in.post2 != number_op_t::none)
            s[in.d] = apply_constant(in.post2, s[in.d], in.k2);
    }
}

} // namespace

// Tries the direct call of a function on unboxed numbers. False means that nothing was changed,
// neither slot nor nesting, so the same instruction can still be carried out by the general call
// in `finish_numbers`.
inline bool compiled_expression_t::access::call_numbers(impl_t& m, const bindings_t& bindings,
                                                        const number_instruction_t& in, double* s,
                                                        std::size_t depth) {
    // Bound names: every call has its entry.
    const parameter_call_t& call = bindings.calls().parameter_calls[in.a];
    // Bound to a function of numbers, which is still the pack's.
    if (!call.numbers || *call.version != call.expected)
        return false;
    // The arguments are gathered first because the result slot may be one of the slots they come
    // from. A negative `number_from` picks the constant at the same position instead of a slot;
    // `number_count` must not exceed the array's size.
    double values[max_number_parameters];
    for (std::size_t k = 0; k < call.number_count; ++k)
        values[k] = call.number_from[k] < 0 ? call.number_constants[k] : s[call.number_from[k]];
    // The caller of the evaluation restores the nesting.
    m.depth = depth + 1 + in.level;
    // If the function throws, the slot keeps its old value and the raised nesting is put back by
    // the handler in `run_numbers` or `finish_numbers`.
    s[in.d] = call.number_function(call.number_context, values);
    return true;
}

// Runs until the end or the first instruction it can't complete, and returns that instruction with
// its slot and post-operations still undone. The caller does them and starts again at the one
// after it. `Calls` is false for streams without calls, which leaves out the direct call and with
// it any change of the machine's nesting.
template <bool Calls>
const number_instruction_t*
compiled_expression_t::access::run_inline(const number_instruction_t* ip,
                                          const compiled_expression_t& e, impl_t& m, double* s,
                                          [[maybe_unused]] std::size_t depth) {
    // Jump targets are indices from the start of the stream, not distances from `ip`.
    const number_instruction_t* const code = e.program_->numbers->code.data();
    // The copy's block stays in place while it is evaluated (a nested evaluation that binds
    // again binds in it).
    const bindings_t& bindings = *e.bindings_;
    const variable_binding_t* const variables = bindings.variables();
    for (;;) {
        // `ip` is already one past `in` while the instruction runs, so a jump simply overwrites
        // it.
        const number_instruction_t& in = *ip++;
        switch (in.op) {
        default:
            __builtin_unreachable(); // the translation makes no other operations
        case number_op_t::end:
            return &in;
        case number_op_t::call:
            if constexpr (Calls) {
                // Only calls guarded to a number are tried directly; a call expected to give a
                // boolean always goes back to the caller.
                if (in.kind == value_kind_t::number && call_numbers(m, bindings, in, s, depth))
                    break;
            }
            return &in;
        case number_op_t::number:
            s[in.d] = in.number;
            break;
        case number_op_t::boolean:
            s[in.d] = in.a;
            // `continue` skips the post-operations, while `break` leads to them at the foot of the
            // loop. A new instruction that may carry post-operations has to leave by `break`.
            continue;
        case number_op_t::variable: {
            const variable_binding_t& b = variables[in.a];
            // An owner's number is read straight from its address. The other kinds of binding, and
            // a number where a boolean is expected, fall through to the second test and stop the
            // run there, except a plain value of the right kind.
            if (b.kind == variable_binding_t::kind_t::number_at && in.kind == value_kind_t::number)
                s[in.d] = *b.number_address;
            else if (b.kind != variable_binding_t::kind_t::value_at ||
                     !take_plain(*b.value_address, in.kind, s[in.d]))
                return &in;
            break;
        }
        case number_op_t::not_:
            s[in.d] = truth(s[in.d] == 0);
            break;
        case number_op_t::negate:
            s[in.d] = -s[in.d];
            break;
        // Binary operations find the left operand in slot `d` and the right one in `d + 1`, and
        // leave the result in `d`, as a stack would after popping one value.
        case number_op_t::add:
            s[in.d] = s[in.d] + s[in.d + 1];
            break;
        case number_op_t::subtract:
            s[in.d] = s[in.d] - s[in.d + 1];
            break;
        case number_op_t::multiply:
            s[in.d] = s[in.d] * s[in.d + 1];
            break;
        case number_op_t::divide:
            s[in.d] = s[in.d] / s[in.d + 1];
            break;
        case number_op_t::modulus:
            s[in.d] = modulus(s[in.d], s[in.d + 1]);
            break;
        case number_op_t::less:
            s[in.d] = truth(s[in.d] < s[in.d + 1]);
            break;
        case number_op_t::greater:
            s[in.d] = truth(s[in.d] > s[in.d + 1]);
            break;
        case number_op_t::less_equal:
            s[in.d] = truth(s[in.d] <= s[in.d + 1]);
            break;
        case number_op_t::greater_equal:
            s[in.d] = truth(s[in.d] >= s[in.d + 1]);
            break;
        case number_op_t::add_k:
        case number_op_t::subtract_k:
        case number_op_t::multiply_k:
        case number_op_t::divide_k:
        case number_op_t::modulus_k:
        case number_op_t::less_k:
        case number_op_t::greater_k:
        case number_op_t::less_equal_k:
        case number_op_t::greater_equal_k:
        case number_op_t::equal_k:
        case number_op_t::not_equal_k:
            s[in.d] = apply_constant(in.op, s[in.d], in.number);
            break;
        case number_op_t::equal_number:
        case number_op_t::equal_boolean:
            s[in.d] = truth(s[in.d] == s[in.d + 1]);
            break;
        case number_op_t::not_equal_number:
        case number_op_t::not_equal_boolean:
            // Negated equality again, so NaN is unequal to itself here and in `not_equal_k` alike.
            s[in.d] = truth(!(s[in.d] == s[in.d + 1]));
            break;
        case number_op_t::and_:
            // A false left operand is the result: the jump leaves its 0 in the slot. `or_` does
            // the same with a nonzero slot.
            if (s[in.d] == 0)
                ip = code + in.a;
            continue;
        case number_op_t::or_:
            if (s[in.d] != 0)
                ip = code + in.a;
            continue;
        case number_op_t::branch_false:
            if (s[in.d] == 0)
                ip = code + in.a;
            continue;
        case number_op_t::jump:
            ip = code + in.a;
            continue;
        }
        apply_posts(in, s);
    }
}

any_regular_t virtual_machine_t::evaluate_compiled(const compiled_expression_t& expression) {
    implementation_t& m = *object_m;
    const compiled_expression_t::program_t& p = *expression.program_;
    const compiled_expression_t::bindings_t& bound = *expression.bindings_;
    // The number stream, when its names are bound for this machine (or it has none), its blocks
    // are free and no sub-expression can reach the nesting bound (the value stream raises that
    // one). Its instructions that need nothing but the stack and the values the owner keeps run
    // here.
    if (p.numbers && (bound.ready == m.epoch || !p.names) &&
        m.depth + p.levels < max_nesting_depth) {
        const number_instruction_t& first = p.numbers->code.front();
        // With the factors 2, 1, 10 and 5, a variable of 3 gives (3 * 2 + 1) * 10 + 5 = 75. A
        // variable bound in any other way takes the ordinary run below, which can stop and read it
        // in general.
        if (p.numbers->scaled_number_variable) {
            // A number the owner keeps, scaled and offset: x * m + a, twice.
            const variable_binding_t& b = bound.variables()[first.a];
            if (b.kind == variable_binding_t::kind_t::number_at) {
                const double* k = p.numbers->scale;
                return any_regular_t((*b.number_address * k[0] + k[1]) * k[2] + k[3]);
            }
        }
        return compiled_expression_t::access::run_numbers(m, expression);
    }
    return compiled_expression_t::access::evaluate_slowly(m, expression);
}

// Handles what the quick test in `evaluate_compiled` turned away: streams that were not
// translated, names not yet bound for the current epoch, bindings in use and nesting near the
// bound.
any_regular_t
compiled_expression_t::access::evaluate_slowly(impl_t& m, const compiled_expression_t& expression) {
    constexpr std::size_t max_nesting_depth = virtual_machine_t::max_nesting_depth;
    const program_t& p = *expression.program_;
    // Values below this height belong to evaluations further out and must be left alone.
    const std::size_t height = m.value_stack.size();
    if (!p.translated) {
        try {
            m.evaluate(p.tokens);
            if (m.value_stack.size() != height + 1)
                machine_detail::invalid_stream();
        } catch (...) {
            // The minimum keeps `resize` from adding values when the failed evaluation left fewer
            // than it found.
            m.value_stack.resize(std::min(m.value_stack.size(), height));
            throw;
        }
        any_regular_t result(std::move(m.value_stack.back()));
        m.value_stack.pop_back();
        return result;
    }

    // Binding has to come first, since both streams read variables and functions through the
    // bindings.
    if (p.names && expression.bindings_->epoch != m.epoch)
        bind(m, expression);
    // While the bindings are marked as running, a nested evaluation of the same expression takes
    // the value stream. The depth test matches that stream's own checks: the deepest `enter` tests
    // `m.depth` when it equals the present depth plus `levels`, so below the bound none of them
    // would throw.
    if (p.numbers && !expression.bindings_->running && m.depth + p.levels < max_nesting_depth)
        return run_numbers(m, expression);

    if (m.depth >= max_nesting_depth)
        throw std::runtime_error("Expression nesting too deep.");

    // Must be made before the nesting and base change below, because it keeps the caller's values
    // to restore.
    compiled_frame_t frame{m, m.depth, m.base, height};
    ++m.depth;

    // The base marks where the values of the current level begin; `enter` moves it up and `leave`
    // measures from it.
    m.base = height;
    // The bases of the lazy sub-expressions now running, innermost last.
    std::size_t saved_small[8];
    std::vector<std::size_t> saved_large;
    std::size_t* saved = saved_small;
    // `levels` is the deepest nesting of lazy sub-expressions, so one entry per level is enough
    // for every `enter`. Up to eight need no allocation.
    if (p.levels > 8) {
        saved_large.resize(p.levels);
        saved = saved_large.data();
    }
    return run_values(m, expression, 0, 0, saved, height);
}

// Can start at the beginning or in the middle of the code. The caller must have set the nesting
// and base to match `pc`, filled the first `level` entries of `saved`, and keep a
// `compiled_frame_t` alive, because an exception leaves this loop without any clean-up of its own.
any_regular_t compiled_expression_t::access::run_values(impl_t& m,
                                                        const compiled_expression_t& expression,
                                                        std::size_t pc, std::size_t level,
                                                        std::size_t* saved, std::size_t height) {
    const program_t& p = *expression.program_;
    array_t& stack = m.value_stack;
    const instruction_t* code = p.code.data();
    for (;;) {
        const instruction_t& in = code[pc++];
        switch (in.op) {
        case opcode_t::end: {
            // Exactly one value may be left above the starting height; neither an empty stack nor
            // a surplus passes as a result.
            if (stack.size() != height + 1)
                invalid_stream();
            any_regular_t result(std::move(stack.back()));
            stack.pop_back();
            return result;
        }
        case opcode_t::push:
            // Pushes a copy: the constant stays in the program, which other expressions may share
            // and run again.
            stack.push_back(p.constants[in.a]);
            break;
        case opcode_t::push_number:
            stack.push_back(any_regular_t(in.number));
            break;
        case opcode_t::variable: {
            any_regular_t value = read_variable(m, expression, in.a);
            stack.push_back(std::move(value));
            break;
        }
        case opcode_t::not_:
            machine_detail::op_not(m);
            break;
        case opcode_t::negate:
            machine_detail::op_unary_negate(m);
            break;
        case opcode_t::add:
        case opcode_t::subtract:
        case opcode_t::multiply:
        case opcode_t::divide:
        case opcode_t::modulus:
        case opcode_t::less:
        case opcode_t::greater:
        case opcode_t::less_equal:
        case opcode_t::greater_equal: {
            // A literal right operand is folded into the instruction: `x 100 .multiply` pushes
            // only `x` and carries 100 in `number`, so one stack value is needed instead of two.
            double b = in.number;
            if (!in.constant_operand) {
                m.require(2);
                b = stack.back().checked_value<double>();
                stack.pop_back();
            } else {
                m.require(1);
            }
            any_regular_t& slot = stack.back();
            if (!in.constant_operand) {
                // b was checked before a, as the operator does; a stays until it is checked.
                const double a = slot.checked_value<double>();
                // Relies on the order of the opcodes: the comparisons must be numbered from `less`
                // upwards and the arithmetic below it.
                if (in.op >= opcode_t::less)
                    slot = any_regular_t(compare(in.op, a, b));
                else
                    slot.checked_value<double>() = apply(in.op, a, b);
                break;
            }
            double& a = slot.checked_value<double>();
            // `a` refers into `slot`, which the assignment replaces. That works because `compare`
            // takes its operands by value and has finished before the assignment.
            if (in.op >= opcode_t::less)
                slot = any_regular_t(compare(in.op, a, b));
            else
                a = apply(in.op, a, b);
            break;
        }
        case opcode_t::equal:
            machine_detail::op_equal(m);
            break;
        case opcode_t::not_equal:
            machine_detail::op_not_equal(m);
            break;
        case opcode_t::and_:
        case opcode_t::or_: {
            m.require(1);
            // The left operand that settles the result is true for `or_` and false for `and_`. For
            // false `.and` the value stays on the stack as the result and the jump passes the
            // right operand and its `lazy_boolean` check; for true `.and` it is popped and the
            // right operand's value takes its place.
            const bool decides = in.op == opcode_t::or_;
            if (stack.back().checked_value<bool>() == decides) {
                pc = in.a;
                break;
            }
            stack.pop_back();
            break;
        }
        case opcode_t::branch_false: {
            m.require(1);
            const bool condition = stack.back().checked_value<bool>();
            // The condition is popped before either branch starts, so both leave their value at
            // the same height.
            stack.pop_back();
            if (!condition)
                pc = in.a;
            break;
        }
        case opcode_t::jump:
            pc = in.a;
            break;
        case opcode_t::enter:
            // Tested before anything changes, so `m.depth` never goes above the bound here.
            if (m.depth >= virtual_machine_t::max_nesting_depth)
                throw std::runtime_error("Expression nesting too deep.");
            ++m.depth;
            saved[level++] = m.base;
            m.base = stack.size();
            break;
        case opcode_t::leave:
            // The sub-expression's single value stays where it is and becomes an operand of the
            // outer level once the base is put back.
            if (stack.size() != m.base + 1)
                invalid_stream();
            m.base = saved[--level];
            --m.depth;
            break;
        case opcode_t::lazy_boolean:
            // Reached only when the right operand of `.and` or `.or` was evaluated. `leave` has
            // just made sure that there is a value to look at.
            if (!stack.back().is_type<bool>())
                throw machine_detail::lazy_operand_bad_cast();
            break;
        case opcode_t::array:
            machine_detail::build_array(m, in.a);
            break;
        case opcode_t::dictionary:
            machine_detail::build_dictionary(m, in.a);
            break;
        case opcode_t::index:
            machine_detail::op_index(m);
            break;
        case opcode_t::function: {
            // The same index finds the function's name in the program and its binding in this
            // expression's bindings.
            const unnamed_function_binding_t& bound = expression.bindings_->functions()[in.a];
            machine_detail::call_function(m, p.functions[in.a], &bound);
            break;
        }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Evaluation.

any_regular_t compiled_expression_t::access::run_numbers(impl_t& m,
                                                         const compiled_expression_t& e) {
    const number_program_t& n = *e.program_->numbers;
    // Every slot is written before it is read (the translation assigns them in stack order).
    double s[number_program_t::max_slots];
    const number_instruction_t* const code = n.code.data();
    const number_instruction_t* in = nullptr;
    const std::size_t depth = m.depth;
    // Without calls the inline run neither throws nor touches the nesting, so it needs no handler
    // and no restoring.
    if (!n.has_calls) {
        in = run_inline<false>(code, e, m, s, depth);
    } else {
        // A call of a function on numbers calls out, and may fail.
        try {
            in = run_inline<true>(code, e, m, s, depth);
        } catch (...) {
            m.depth = depth;
            throw;
        }
        // A direct call leaves the nesting raised when it returns, so it is put back here before
        // the result is made or `finish_numbers` takes over.
        m.depth = depth;
    }
    if (in->op != number_op_t::end)
        return finish_numbers(m, e, in, s, depth);
    // The result is in slot 0, and the kind of the `end` instruction tells whether it is a boolean
    // or a number.
    if (in->kind == value_kind_t::boolean)
        return any_regular_t(s[0] != 0);
    return any_regular_t(s[0]);
}

// Starts at the instruction where `run_inline` stopped, finishes it by the general route and goes
// back to the inline run, as often as the stream stops before its end.
any_regular_t compiled_expression_t::access::finish_numbers(impl_t& m,
                                                            const compiled_expression_t& e,
                                                            const number_instruction_t* in,
                                                            double* s, std::size_t depth) {
    // Calls out (variables the owner answers, functions) run one nesting level deeper than
    // the caller (whose nesting is `depth`), plus the lazy sub-expressions open around them.
    try {
        for (;;) {
            if (in->op == number_op_t::end) {
                m.depth = depth;
                if (in->kind == value_kind_t::boolean)
                    return any_regular_t(s[0] != 0);
                return any_regular_t(s[0]);
            }
            // Set again on each turn, because the open levels differ from one instruction to the
            // next and a direct call may have changed the nesting since.
            m.depth = depth + 1 + in->level;
            any_regular_t value =
                in->op == number_op_t::call ? call(m, e, in->a, s) : read_variable(m, e, in->a);
            // The value already obtained is handed over rather than read again: a second look-up
            // or call could have effects of its own or give another answer.
            if (!take(value, in->kind, s[in->d]))
                return continue_values(m, e, *in, s, std::move(value), depth);
            // The inline run returned before these were applied. They are left out when the guard
            // fails, since the value stream has its own instructions for them.
            apply_posts(*in, s);
            in = e.program_->numbers->has_calls ? run_inline<true>(in + 1, e, m, s, depth)
                                                : run_inline<false>(in + 1, e, m, s, depth);
        }
    } catch (...) {
        m.depth = depth;
        throw;
    }
}

// Moves an evaluation from the number stream to the value stream in the middle, with `value` as
// the outcome of the instruction `at`.
any_regular_t compiled_expression_t::access::continue_values(impl_t& m,
                                                             const compiled_expression_t& e,
                                                             const number_instruction_t& at,
                                                             const double* s, any_regular_t&& value,
                                                             std::size_t depth) {
    const program_t& p = *e.program_;
    const number_program_t& n = *p.numbers;
    const bail_out_t& b = n.bail_outs[at.b];
    // The value stream's state at the read: the stack, the nesting and the bases of the open
    // sub-expressions.
    array_t& stack = m.value_stack;
    const std::size_t height = stack.size();
    // Takes `depth` from the caller of the evaluation because `m.depth` has already been raised
    // for the read. The base is still the caller's, as the number stream doesn't move it.
    compiled_frame_t frame{m, depth, m.base, height};
    // Puts the operands that were waiting in slots or as constants on the stack in their order, so
    // that `value` comes to lie on top of them.
    for (std::uint32_t i = 0; i < b.entries_count; ++i) {
        const stack_entry_t& entry = n.entries[b.entries_begin + i];
        stack.push_back(argument_value(p, entry, s));
    }
    stack.push_back(std::move(value));
    std::size_t saved_small[8];
    std::vector<std::size_t> saved_large;
    std::size_t* saved = saved_small;
    if (p.levels > 8) {
        saved_large.resize(p.levels);
        saved = saved_large.data();
    }
    // One level for the evaluation and one for each open sub-expression, the same count that
    // `evaluate_slowly` and the `enter` instructions would have reached.
    m.depth = depth + 1 + b.levels_count;
    m.base = height;
    // Replays the effect of the open `enter` instructions. With a height of 4 and level bases 1
    // and 3, `saved` becomes 4, 5 and the base 7; the two `leave` instructions then bring back 5
    // and 4.
    for (std::uint32_t level = 0; level < b.levels_count; ++level) {
        saved[level] = m.base;
        m.base = height + n.level_bases[b.levels_begin + level];
    }
    // `resume` has to lie past the read or call itself, whose value is already on the stack.
    return run_values(m, e, b.resume, b.levels_count, saved, height);
}

// Returns a value of its own for every kind of binding, so the caller may move from it without
// touching the owner's variable or the bound constant.
any_regular_t compiled_expression_t::access::read_variable(impl_t& m,
                                                           const compiled_expression_t& e,
                                                           std::uint32_t index) {
    const variable_binding_t& b = e.bindings_->variables()[index];
    switch (b.kind) {
    case variable_binding_t::kind_t::slot:
        return b.source->read_slot(b.slot);
    case variable_binding_t::kind_t::constant:
        return b.value;
    case variable_binding_t::kind_t::value_at:
        return *b.value_address;
    case variable_binding_t::kind_t::number_at:
        return any_regular_t(*b.number_address);
    case variable_binding_t::kind_t::lookup:
        break;
    }
    // Only names left to the look-up get here, so a machine without one can still evaluate
    // expressions whose variables are all bound in other ways.
    if (m.variable_lookup.empty())
        throw std::logic_error("No variable lookup installed.");
    return m.variable_lookup(e.program_->variables[index]);
}

} // namespace version_1
} // namespace velmor
