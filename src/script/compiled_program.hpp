#pragma once

// The instruction streams of `compiled_expression_t`. Internal to the expression machine: only
// its sources include this header.
//
// A translated expression has one or two streams. The *value stream* (`program_t::code`) runs
// on the machine's stack of dynamic values with the interpreter's checks; every translated
// expression has one. The *number stream* (`program_t::numbers`) runs on a native stack of
// unboxed numbers and booleans, for expressions whose values the translation can type: numbers
// and booleans from literals and operators, variables and call results guarded to the type
// their use expects, calls whose arguments are bound to positions of an argument block kept
// with the expression. When a guard fails the evaluation boxes what the number stack holds
// onto the machine's stack and goes on in the value stream right after the instruction that
// read the value, so every value, error and call is the value stream's.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "script/compiled_expression_t.hpp"
#include "script/virtual_machine_implementation.hpp"

namespace velmor {
inline namespace version_1 {
namespace compiled_detail {

/// `x.is_type<T>()`, answered from the value's table when it is one of the library's own (as
/// the tokens of compiled expressions are) without comparing type records.
template <class T>
[[gnu::always_inline]] inline bool holds(const any_regular_t& x) noexcept {
    if (x.holds_exactly<T>())
        return true;
    if (x.holds_exactly<double>() || x.holds_exactly<name_t>() || x.holds_exactly<string_t>() ||
        x.holds_exactly<array_t>() || x.holds_exactly<bool>() || x.holds_exactly<empty_t>() ||
        x.holds_exactly<dictionary_t>())
        return false; // a table of another type
    return x.is_type<T>();
}

/// A run of `T`s in the one block of memory a translated program keeps all its instructions and
/// lists in (empty: none), read as a constant vector is read.
template <class T>
struct block_span_t {
    const T* data() const noexcept { return first; }
    std::size_t size() const noexcept { return count; }
    bool empty() const noexcept { return count == 0; }
    const T& operator[](std::size_t i) const noexcept { return first[i]; }
    const T& front() const noexcept { return first[0]; }
    const T& back() const noexcept { return first[count - 1]; }
    const T* begin() const noexcept { return first; }
    const T* end() const noexcept { return first + count; }

    const T* first = nullptr;
    std::size_t count = 0;
};

/// The constants of a value stream: tokens of its program's stream (at any depth), read in
/// place.
struct constant_span_t {
    const any_regular_t& operator[](std::size_t i) const noexcept { return *first[i]; }
    std::size_t size() const noexcept { return count; }
    bool empty() const noexcept { return count == 0; }

    const any_regular_t* const* first = nullptr;
    std::size_t count = 0;
};

enum class opcode_t : std::uint8_t {
    end,
    push,        ///< a copy of constant `a`
    push_number, ///< the number `number`
    variable,    ///< the value of variable `a`
    not_,
    negate,
    add,
    subtract,
    multiply,
    divide,
    modulus,
    less,
    greater,
    less_equal,
    greater_equal,
    equal,
    not_equal,
    and_,         ///< top boolean false: keep it and jump to `a`; else pop it
    or_,          ///< top boolean true: keep it and jump to `a`; else pop it
    branch_false, ///< pop the top boolean; false: jump to `a`
    jump,         ///< to `a`
    enter,        ///< a lazy sub-expression begins (one nesting level deeper)
    leave,        ///< it ends, having left exactly one value
    lazy_boolean, ///< the right-hand side of `.and` / `.or` must be a boolean
    array,        ///< gather `a` values
    dictionary,   ///< gather `a` pairs
    index,
    function ///< call function `a`
};

inline bool is_binary_numeric(opcode_t op) {
    return op >= opcode_t::add && op <= opcode_t::greater_equal;
}

/// One instruction of the value stream. Every byte of it is a field, set when it is made, so
/// that streams are hashed and compared as their bytes.
struct instruction_t {
    opcode_t op = opcode_t::end;
    bool constant_operand = false; ///< binary numeric operators: b is `number`
    std::uint16_t unused = 0;
    std::uint32_t a = 0;
    double number = 0;
};
static_assert(sizeof(instruction_t) == 16, "the fields fill the instruction: it has no padding");

// ---- the number stream -------------------------------------------------------------------

/// The type a number-stream value has, or is guarded to have.
enum class value_kind_t : std::uint8_t { number, boolean };

enum class number_op_t : std::uint8_t {
    none,     ///< no operation (an empty post-operation)
    end,      ///< the result is slot 0
    number,   ///< slot `d` = `number`
    boolean,  ///< slot `d` = `a` (0 or 1)
    variable, ///< slot `d` = variable `a`, guarded to `kind` (bail-out `b`)
    call,     ///< slot `d` = the result of call site `a`, guarded to `kind` (bail-out `b`)
    not_,
    negate,
    add, ///< slot `d` = slot `d` op slot `d + 1` (op: add ... greater_equal)
    subtract,
    multiply,
    divide,
    modulus,
    less,
    greater,
    less_equal,
    greater_equal,
    add_k, ///< slot `d` = slot `d` op `number` (op: add_k ... greater_equal_k)
    subtract_k,
    multiply_k,
    divide_k,
    modulus_k,
    less_k,
    greater_k,
    less_equal_k,
    greater_equal_k,
    equal_k,           ///< slot `d` = slot `d` == `number`
    not_equal_k,       ///< slot `d` = slot `d` != `number`
    equal_number,      ///< slot `d` = slot `d` == slot `d + 1`, both numbers
    not_equal_number,  ///< slot `d` = slot `d` != slot `d + 1`, both numbers
    equal_boolean,     ///< both booleans
    not_equal_boolean, ///< both booleans
    and_,              ///< slot `d` false: jump to `a`
    or_,               ///< slot `d` true: jump to `a`
    branch_false,      ///< slot `d` false: jump to `a`
    jump               ///< to `a`
};

/// True for the operations with a constant operand, which may follow another operation on the
/// same slot within one instruction (its post-operations).
inline bool takes_constant(number_op_t op) {
    return op >= number_op_t::add_k && op <= number_op_t::not_equal_k;
}

/// One instruction of the number stream. Lazy sub-expressions need no instructions of their
/// own: the instructions that call out (variables, calls) carry the nesting `level` they run
/// at, which is all the machine's nesting count is needed for.
struct number_instruction_t {
    number_op_t op = number_op_t::end;
    value_kind_t kind = value_kind_t::number;
    /// Up to two operations with constant operands (`k1`, `k2`) applied to slot `d` after `op`.
    number_op_t post1 = number_op_t::none;
    number_op_t post2 = number_op_t::none;
    std::uint16_t d = 0;
    std::uint16_t level = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    double number = 0;
    double k1 = 0;
    double k2 = 0;
};

/// What one value-stack entry holds at a bail-out point: a number-stack slot of a kind, or a
/// constant of the value stream.
struct stack_entry_t {
    enum class source_t : std::uint8_t {
        number,        ///< a number in slot `index`
        boolean,       ///< a boolean in slot `index`
        constant,      ///< the value stream's constant `index`
        number_literal ///< the number `number`
    };
    source_t source = source_t::number;
    std::uint32_t index = 0;
    double number = 0;
};

/// Where a failed guard goes on in the value stream, and what the value stack holds there
/// below the value that failed it.
struct bail_out_t {
    std::uint32_t resume = 0;        ///< value-stream instruction after the failed read
    std::uint32_t entries_begin = 0; ///< into `number_program_t::entries`
    std::uint32_t entries_count = 0;
    std::uint32_t levels_begin = 0; ///< into `number_program_t::level_bases`
    std::uint32_t levels_count = 0; ///< open lazy sub-expressions
};

/// One call of the number stream. Its arguments are gathered into an argument block (an
/// array, a dictionary, or an array holding one dictionary) that each copy of the expression
/// builds once and then refills in place: the positions of its values are bound when it is
/// built, and the keys and constant arguments never change.
struct call_site_t {
    enum class form_t : std::uint8_t {
        positional,           ///< `n .array f .function`
        named,                ///< `n .dictionary f .function`
        positional_dictionary ///< `n .dictionary 1 .array f .function`
    };
    form_t form = form_t::positional;
    name_t name;
    std::uint32_t function = 0; ///< the value stream's function index (its binding)
    machine_detail::unnamed_builtin_t unnamed_builtin = nullptr;
    machine_detail::named_builtin_t named_builtin = nullptr;
    /// The argument values in order (keys excluded); for the dictionary forms `keys` holds
    /// the key of each.
    block_span_t<stack_entry_t> arguments;
    block_span_t<name_t> keys;
    std::uint32_t positions_begin = 0; ///< the first of its positions in a copy's block list
};

/// A number stream, kept in its program's block.
struct number_program_t {
    block_span_t<number_instruction_t> code;
    block_span_t<stack_entry_t> entries;
    block_span_t<std::uint32_t> level_bases; ///< value-stack heights (above the start) per level
    block_span_t<bail_out_t> bail_outs;
    block_span_t<call_site_t> calls;
    std::uint32_t positions = 0; ///< argument positions of all calls
    bool has_calls = false;
    /// The program is one variable read as a number, then up to two additions, subtractions
    /// or multiplications by constants: (x * scale[0] + scale[1]) * scale[2] + scale[3], each
    /// operation rounded as its own (x + k is x * 1 + k, x - k is x * 1 + -k, x * k is
    /// x * k + -0, which gives every x back, -0 included).
    bool scaled_number_variable = false;
    double scale[4] = {1, -0.0, 1, -0.0};
    /// The number stack is this small; deeper expressions keep to the value stream.
    static constexpr std::size_t max_slots = 32;
};

/// A value stream as the translation makes it, before it is laid out in its program's block.
struct value_draft_t {
    std::vector<instruction_t> code;
    std::vector<const any_regular_t*> constants;
    std::vector<name_t> variables;
    std::vector<name_t> functions;
};

/// A number stream as the translation makes it: its lists, and those of its calls end to end
/// (a call's `arguments` and `keys` count its own, from `argument_begins` and `key_begins`).
struct number_draft_t {
    std::vector<number_instruction_t> code;
    std::vector<stack_entry_t> entries;
    std::vector<std::uint32_t> level_bases;
    std::vector<bail_out_t> bail_outs;
    std::vector<call_site_t> calls;
    std::vector<stack_entry_t> arguments;
    std::vector<std::uint32_t> argument_begins;
    std::vector<name_t> keys;
    std::vector<std::uint32_t> key_begins;
    /// The fields besides the lists.
    number_program_t program;
};

/// Translates the value stream `v` into a number stream when every value it makes can be
/// typed: the calling thread's draft of it, which the next translation on the thread reuses;
/// null otherwise.
const number_draft_t* translate_numbers(const value_draft_t& v);

// Everything a program's block holds is copied in and never destroyed one by one.
static_assert(std::is_trivially_copyable_v<instruction_t> &&
              std::is_trivially_destructible_v<instruction_t>);
static_assert(std::is_trivially_copyable_v<name_t> && std::is_trivially_destructible_v<name_t>);
static_assert(std::is_trivially_copyable_v<number_instruction_t> &&
              std::is_trivially_copyable_v<stack_entry_t> &&
              std::is_trivially_copyable_v<bail_out_t> &&
              std::is_trivially_copyable_v<call_site_t>);
static_assert(std::is_trivially_destructible_v<number_program_t>);

} // namespace compiled_detail

/// A translated stream. The instructions, the names, the constants (as places in `tokens`) and
/// the number stream are laid out in one block that follows the program in its allocation.
///
/// Streams that differ only in the variables they read (`a * 2` and `b * 2`) translate to the
/// same instructions: a program translated after another of the same instructions keeps only
/// its constants and variable names in its block, and reads the instructions, the function
/// names and the number stream from the block of the other, which it keeps (`streams`).
struct compiled_expression_t::program_t {
    array_t tokens;
    bool translated = false;
    /// The translated streams read variables or call functions by name: each copy binds them
    /// for its machine. Without names there is nothing to bind, on any machine.
    bool names = false;
    compiled_detail::block_span_t<compiled_detail::instruction_t> code;
    compiled_detail::constant_span_t constants;
    compiled_detail::block_span_t<name_t> variables;
    compiled_detail::block_span_t<name_t> functions;
    /// The deepest nesting of lazy sub-expressions.
    std::size_t levels = 0;
    /// In `block`, when the stream also runs on numbers.
    const compiled_detail::number_program_t* numbers = nullptr;
    /// The program whose block holds `code`, `functions` and `numbers`, when it is not this one.
    std::shared_ptr<const program_t> streams;
};

namespace compiled_detail {

/// For a call bound to a function with parameter names: the argument that gives each
/// parameter and the parameters' values (made when the names are bound).
struct parameter_call_t {
    bool active = false;
    std::vector<std::uint32_t> from;
    std::vector<any_regular_t> values;
    /// All arguments numbers and the function one of numbers: each parameter's slot of the
    /// number stack (or -1 for the constant in `number_constants`).
    bool numbers = false;
    std::uint8_t number_count = 0;
    number_function_call_t number_function = nullptr;
    const void* number_context = nullptr;
    const std::uint64_t* version = nullptr;
    std::uint64_t expected = 0;
    std::int8_t number_from[8] = {};
    double number_constants[8] = {};
};

} // namespace compiled_detail

/// A copy's bindings: kept apart from the copy, in one block made when the copy is first bound,
/// so that copies that are never evaluated hold no more than their program. The header is
/// followed in the same allocation by the bindings of the program's variable names (next to
/// the words every evaluation reads), then those of its function names, then (for a program
/// whose number stream makes calls, the only one that uses them) the calls' lists.
struct compiled_expression_t::bindings_t {
    /// The number stream's calls: what they keep from one evaluation to the next.
    struct calls_t {
        /// The argument blocks of the calls and the positions of their values, made at the
        /// first evaluation of this copy.
        std::vector<any_regular_t> call_blocks;
        std::vector<any_regular_t*> call_positions;
        /// Per call (made when the names are bound).
        std::vector<compiled_detail::parameter_call_t> parameter_calls;
    };

    /// Names resolved for the machine epoch `epoch` (0: none yet).
    std::uint64_t epoch = 0;
    /// `epoch` while `running` is false, else 0: the one word that tells an evaluation that
    /// the number stream may run now (machine epochs are never 0).
    std::uint64_t ready = 0;
    /// A number-stream evaluation of this copy is using its argument blocks.
    bool running = false;
    /// The bindings after the header are made (every binding, once the copy is first bound).
    bool made = false;
    /// The program's names the block has room for.
    std::uint32_t variable_count = 0;
    std::uint32_t function_count = 0;
    /// Where the calls' lists start, from the start of the block; 0 when it has none.
    std::uint32_t calls_at = 0;

    void set_epoch(std::uint64_t e) noexcept {
        epoch = e;
        ready = running ? 0 : e;
    }
    void set_running(bool r) noexcept {
        running = r;
        ready = r ? 0 : epoch;
    }

    variable_binding_t* variables() noexcept {
        return reinterpret_cast<variable_binding_t*>(this + 1);
    }
    const variable_binding_t* variables() const noexcept {
        return reinterpret_cast<const variable_binding_t*>(this + 1);
    }
    unnamed_function_binding_t* functions() noexcept {
        return reinterpret_cast<unnamed_function_binding_t*>(variables() + variable_count);
    }
    const unnamed_function_binding_t* functions() const noexcept {
        return reinterpret_cast<const unnamed_function_binding_t*>(variables() + variable_count);
    }
    calls_t& calls() noexcept {
        return *reinterpret_cast<calls_t*>(reinterpret_cast<unsigned char*>(this) + calls_at);
    }
    const calls_t& calls() const noexcept {
        return *reinterpret_cast<const calls_t*>(reinterpret_cast<const unsigned char*>(this) +
                                                 calls_at);
    }

    /// True when the block holds the calls' lists (`calls` may be used).
    bool has_calls() const noexcept { return calls_at != 0; }

    /// A block with room for `variables` and `functions` bindings, none made yet, and the
    /// calls' lists when `with_calls`.
    static bindings_t* make(std::size_t variables, std::size_t functions, bool with_calls) {
        static_assert(sizeof(bindings_t) % alignof(variable_binding_t) == 0 &&
                      sizeof(variable_binding_t) % alignof(unnamed_function_binding_t) == 0 &&
                      sizeof(unnamed_function_binding_t) % alignof(calls_t) == 0 &&
                      sizeof(variable_binding_t) % alignof(calls_t) == 0);
        const std::size_t calls_at = sizeof(bindings_t) + variables * sizeof(variable_binding_t) +
                                     functions * sizeof(unnamed_function_binding_t);
        auto* const raw = static_cast<unsigned char*>(
            ::operator new(calls_at + (with_calls ? sizeof(calls_t) : 0)));
        auto* const b = new (raw) bindings_t;
        b->variable_count = static_cast<std::uint32_t>(variables);
        b->function_count = static_cast<std::uint32_t>(functions);
        if (with_calls) {
            b->calls_at = static_cast<std::uint32_t>(calls_at);
            new (raw + calls_at) calls_t;
        }
        return b;
    }
    /// Destroys the bindings after the header (when made); the block stays.
    void unmake() noexcept {
        if (!made)
            return;
        made = false;
        std::destroy_n(variables(), variable_count);
        std::destroy_n(functions(), function_count);
    }
    /// Destroys a block made by `make`.
    static void destroy(bindings_t* b) noexcept {
        b->unmake();
        if (b->has_calls())
            b->calls().~calls_t();
        b->~bindings_t();
        ::operator delete(b);
    }
};

namespace compiled_detail {

/// A boolean as a number-stack slot holds it.
inline double truth(bool x) {
    return x ? 1.0 : 0.0;
}

inline any_regular_t box(stack_entry_t::source_t source, double slot) {
    if (source == stack_entry_t::source_t::boolean)
        return any_regular_t(slot != 0);
    return any_regular_t(slot);
}

/// True for an entry of the number stack (false for constants and literals).
inline bool in_slot(const stack_entry_t& entry) {
    return entry.source == stack_entry_t::source_t::number ||
           entry.source == stack_entry_t::source_t::boolean;
}

/// The value an entry stands for: its slot of `s` boxed (placeholders without `s`), the
/// literal, or the constant.
inline any_regular_t argument_value(const compiled_expression_t::program_t& p,
                                    const stack_entry_t& entry, const double* s) {
    switch (entry.source) {
    case stack_entry_t::source_t::constant:
        return p.constants[entry.index];
    case stack_entry_t::source_t::number_literal:
        return any_regular_t(entry.number);
    default:
        return box(entry.source, s ? s[entry.index] : 0);
    }
}

/// Stores a number or boolean into an argument block's value; a value holding the same type
/// is overwritten in place.
inline void store(any_regular_t& into, stack_entry_t::source_t source, double slot) {
    if (source == stack_entry_t::source_t::number && into.is_type<double>())
        into.checked_value<double>() = slot;
    else if (source == stack_entry_t::source_t::boolean && into.is_type<bool>())
        into.checked_value<bool>() = slot != 0;
    else
        into = box(source, slot);
}

} // namespace compiled_detail

/// The evaluation of compiled expressions, with access to a copy's bindings and blocks.
struct [[gnu::visibility("hidden")]] compiled_expression_t::access {
    using impl_t = virtual_machine_t::implementation_t;

    /// The bindings of every copy not bound yet: epoch 0 matches no machine, so each use
    /// binds first, which gives the copy its own block. Never written.
    static bindings_t unbound;

    /// Marks a copy's argument values as in use for the life of the guard (cleared on the
    /// bindings the copy has at its end).
    class running_guard_t {
    public:
        explicit running_guard_t(const compiled_expression_t& e) : e_(e) {
            e_.bindings_->set_running(true);
        }
        ~running_guard_t() {
            if (e_.bindings_ != &unbound)
                e_.bindings_->set_running(false);
        }
        running_guard_t(const running_guard_t&) = delete;
        running_guard_t& operator=(const running_guard_t&) = delete;

    private:
        const compiled_expression_t& e_;
    };

    /// Resolves the names of `expression` for the machine's present epoch.
    static void bind(const impl_t& m, const compiled_expression_t& expression);

    /// Runs the value stream from instruction `pc` with `level` lazy sub-expressions open
    /// (`saved` holds their outer bases; room for `program_t::levels`); the evaluation started
    /// at stack height `height`.
    static any_regular_t run_values(impl_t & m, const compiled_expression_t& expression,
                                    std::size_t pc, std::size_t level, std::size_t* saved,
                                    std::size_t height);

    /// `virtual_machine_t::evaluate_compiled` but for the number stream with its names bound.
    [[gnu::noinline]] static any_regular_t evaluate_slowly(impl_t & m,
                                                           const compiled_expression_t& expression);

    /// Runs the number stream: the machine's nesting must leave room for every sub-expression
    /// of the program, its names must be bound and its blocks free.
    static any_regular_t run_numbers(impl_t & m, const compiled_expression_t& expression);

    /// Runs the number stream from `ip` up to the first instruction it cannot run without
    /// calling out (the end, a variable the owner answers or one whose value fails its guard,
    /// a call; with `Calls`, calls of number functions run here) and returns that instruction.
    /// Without `Calls` it calls nothing and so keeps its state in registers.
    template <bool Calls>
    static const compiled_detail::number_instruction_t* run_inline(
        const compiled_detail::number_instruction_t* ip, const compiled_expression_t& expression,
        impl_t& m, double* s, std::size_t depth);
    /// Runs call `in` through its function on numbers when it is bound to one; false when not.
    /// `depth` is the nesting of the evaluation's caller, who restores it.
    static bool call_numbers(impl_t & m, const bindings_t& bindings,
                             const compiled_detail::number_instruction_t& in, double* s,
                             std::size_t depth);
    static constexpr std::size_t max_number_parameters = 8;

    /// Goes on with the number stream at `in`, an instruction that calls out (or the end),
    /// with the number stack `s`.
    [[gnu::noinline]] static any_regular_t finish_numbers(
        impl_t & m, const compiled_expression_t& expression,
        const compiled_detail::number_instruction_t* in, double* s, std::size_t depth);

    /// Boxes the number stack `s` onto the value stack as the bail-out of instruction `at`
    /// describes it, with `value` (which failed its guard) on top, and runs the rest of the
    /// value stream; `depth` is the nesting of the evaluation's caller.
    [[gnu::noinline]] static any_regular_t continue_values(
        impl_t & m, const compiled_expression_t& expression,
        const compiled_detail::number_instruction_t& at, const double* s, any_regular_t&& value,
        std::size_t depth);
    /// The value of variable `index` through its binding.
    static any_regular_t read_variable(impl_t & m, const compiled_expression_t& expression,
                                       std::uint32_t index);
    /// Binds the calls of functions with parameter names of `p` to their parameters.
    static void bind_parameters(const program_t& p, bindings_t& bindings);
    /// Makes a copy's argument blocks for `p` and binds their positions.
    static void build_blocks(const program_t& p, bindings_t& bindings);
    /// Fills the argument block of call site `site` from the number stack `s` and calls.
    static any_regular_t call(impl_t & m, const compiled_expression_t& expression,
                              std::uint32_t site, const double* s);
};

} // namespace version_1
} // namespace velmor
