// Translation of token streams into instruction streams, and their evaluation on a machine.
//
// The translation follows the stream as the interpreter reads it, keeping count of the values
// the evaluation has on the stack, and gives up (leaving the stream to the interpreter) on
// anything whose outcome it cannot reproduce instruction by instruction: an unknown operator,
// an operator short of operands, a count or a variable or function name that is not a literal
// standing right before its operator, a lazy operand that is not a literal array, or a lazy
// sub-expression that does not leave exactly one value. Everything it does translate runs on
// the machine's own stack with the interpreter's checks, in the interpreter's order.

#include "script/compiled_expression_t.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "script/compiled_program.hpp"
#include "script/stream_error_t.hpp"

namespace velmor {
inline namespace version_1 {

namespace {

using namespace compiled_detail;

struct operator_name_t {
    const char* text;
    opcode_t op;
};

const operator_name_t operator_names[] = {
    {".not", opcode_t::not_},
    {".unary_negate", opcode_t::negate},
    {".add", opcode_t::add},
    {".subtract", opcode_t::subtract},
    {".multiply", opcode_t::multiply},
    {".modulus", opcode_t::modulus},
    {".divide", opcode_t::divide},
    {".less", opcode_t::less},
    {".greater", opcode_t::greater},
    {".less_equal", opcode_t::less_equal},
    {".greater_equal", opcode_t::greater_equal},
    {".equal", opcode_t::equal},
    {".not_equal", opcode_t::not_equal},
    {".ifelse", opcode_t::branch_false},
    {".index", opcode_t::index},
    {".function", opcode_t::function},
    {".array", opcode_t::array},
    {".dictionary", opcode_t::dictionary},
    {".variable", opcode_t::variable},
    {".and", opcode_t::and_},
    {".or", opcode_t::or_},
};

/// The pooled texts of the operator names, in an open-addressed table keyed by their pointers.
struct pooled_operators_t {
    static constexpr std::size_t size = 64; // a power of two, well above the operators
    const char* texts[size] = {};
    opcode_t ops[size] = {};
    static std::size_t slot(const char* t) {
        return static_cast<std::size_t>(
            (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t)) *
             0x9E3779B97F4A7C15ull) >>
            58);
    }
    pooled_operators_t() {
        for (const operator_name_t& o : operator_names) {
            const char* t = name_t(o.text).c_str();
            std::size_t i = slot(t);
            while (texts[i])
                i = (i + 1) & (size - 1);
            texts[i] = t;
            ops[i] = o.op;
        }
    }
};

/// The operator a token names, `end` when it is no operator token, or false for a name that
/// begins with "." but is no operator.
[[gnu::always_inline]] inline bool operator_of(const any_regular_t& token, opcode_t& op) {
    op = opcode_t::end;
    const char* text = nullptr;
    if (token.holds_exactly<name_t>()) {
        text = token.unchecked_value<name_t>().c_str();
    } else if (token.holds_exactly<double>() || token.holds_exactly<array_t>() ||
               token.holds_exactly<string_t>() || !token.is_type<name_t>()) {
        return true; // the usual values, seen by their tables without comparing type records
    } else {
        text = token.checked_value<name_t>().c_str();
    }
    if (text[0] != '.')
        return true;
    // Operator names are pooled: a small open-addressed table of their pointers finds them; a
    // name made past the pool is compared by its characters.
    static const pooled_operators_t pooled;
    for (std::size_t i = pooled_operators_t::slot(text); pooled.texts[i];
         i = (i + 1) & (pooled_operators_t::size - 1)) {
        if (pooled.texts[i] == text) {
            op = pooled.ops[i];
            return true;
        }
    }
    for (const operator_name_t& o : operator_names) {
        if (std::strcmp(o.text, text) == 0) {
            op = o.op;
            return true;
        }
    }
    return false;
}

/// True when the token at `at` of the `n` at `tokens` is the operator `wanted`.
bool is_operator(const any_regular_t* tokens, std::size_t n, std::size_t at, opcode_t wanted) {
    opcode_t op = opcode_t::end;
    return at < n && operator_of(tokens[at], op) && op == wanted;
}

} // namespace

namespace {

class translator_t {
public:
    translator_t(value_draft_t& v, std::size_t& levels) : v_(v), levels_(levels) {}

    /// Translates one evaluation level; false when the stream is left to the interpreter.
    bool sequence(const array_t& tokens, std::size_t level) {
        if (level > levels_)
            levels_ = level;
        std::size_t height = 0; // values of this level on the stack
        // Where the instruction of the previous token starts, when it pushed a literal.
        std::size_t literal_at = npos;
        // The stream stays as it is while it is translated: its tokens are read in place, their
        // count once.
        const any_regular_t* const all = tokens.begin();
        const std::size_t n = tokens.size();
        for (std::size_t i = 0; i < n; ++i) {
            const any_regular_t& token = all[i];
            opcode_t op = opcode_t::end;
            if (!operator_of(token, op))
                return false; // unknown operator: the interpreter names it
            const std::size_t previous_literal = literal_at;
            literal_at = npos;
            if (op == opcode_t::end) {
                if (holds<array_t>(token)) {
                    if (is_operator(all, n, i + 1, opcode_t::and_) ||
                        is_operator(all, n, i + 1, opcode_t::or_)) {
                        if (height < 1 ||
                            !lazy_and_or(token.checked_value<array_t>(),
                                         is_operator(all, n, i + 1, opcode_t::or_), level))
                            return false;
                        ++i;
                        continue;
                    }
                    if (i + 1 < n && holds<array_t>(all[i + 1]) &&
                        is_operator(all, n, i + 2, opcode_t::branch_false)) {
                        if (height < 1 || !lazy_ifelse(token.checked_value<array_t>(),
                                                       all[i + 1].checked_value<array_t>(), level))
                            return false;
                        i += 2;
                        continue;
                    }
                }
                literal_at = v_.code.size();
                if (holds<double>(token)) {
                    instruction_t in;
                    in.op = opcode_t::push_number;
                    in.number = token.checked_value<double>();
                    v_.code.push_back(in);
                } else {
                    // The token stays in the program's stream, where the constant reads it.
                    emit(opcode_t::push, static_cast<std::uint32_t>(v_.constants.size()));
                    v_.constants.push_back(&token);
                }
                ++height;
                continue;
            }

            switch (op) {
            case opcode_t::not_:
            case opcode_t::negate:
                if (height < 1)
                    return false;
                emit(op);
                break;
            case opcode_t::equal:
            case opcode_t::not_equal:
            case opcode_t::index:
                if (height < 2)
                    return false;
                emit(op);
                --height;
                break;
            case opcode_t::array:
            case opcode_t::dictionary: {
                if (!last_is(previous_literal) || v_.code.back().op != opcode_t::push_number)
                    return false;
                const double n = v_.code.back().number;
                if (!(n > -1.0) || n >= 9.2e18)
                    return false;
                const auto count = static_cast<std::size_t>(static_cast<std::int64_t>(n));
                v_.code.pop_back();
                --height;
                const std::size_t taken = op == opcode_t::array ? count : 2 * count;
                if (count > height || taken > height)
                    return false;
                emit(op, static_cast<std::uint32_t>(count));
                height = height - taken + 1;
                break;
            }
            case opcode_t::variable:
            case opcode_t::function: {
                // The name must be the literal pushed just before.
                if (!last_is(previous_literal) || v_.code.back().op != opcode_t::push ||
                    !holds<name_t>(*v_.constants[v_.code.back().a]))
                    return false;
                const name_t name = v_.constants[v_.code.back().a]->checked_value<name_t>();
                if (op == opcode_t::function && height < 2)
                    return false;
                // The name is no constant of the stream: its push and its constant (the last
                // one, pushed by that push) go.
                v_.code.pop_back();
                v_.constants.pop_back();
                std::vector<name_t>& names = op == opcode_t::variable ? v_.variables : v_.functions;
                emit(op, static_cast<std::uint32_t>(names.size()));
                names.push_back(name);
                if (op == opcode_t::function)
                    --height;
                break;
            }
            default:
                if (!is_binary_numeric(op))
                    return false; // .and, .or, .ifelse without literal operands
                if (height < 2)
                    return false;
                if (last_is(previous_literal) && v_.code.back().op == opcode_t::push_number) {
                    instruction_t& in = v_.code.back();
                    in.op = op;
                    in.constant_operand = true;
                } else {
                    emit(op);
                }
                --height;
                break;
            }
        }
        // A sub-expression that leaves other than one value fails where the interpreter's
        // does, at its end (`leave`).
        return true;
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    void emit(opcode_t op, std::uint32_t a = 0) {
        instruction_t in;
        in.op = op;
        in.a = a;
        v_.code.push_back(in);
    }

    /// True when the instruction at `at` (a literal push) is the last one emitted.
    bool last_is(std::size_t at) const { return at != npos && at + 1 == v_.code.size(); }

    std::uint32_t here() const { return static_cast<std::uint32_t>(v_.code.size()); }

    bool sub_expression(const array_t& tokens, std::size_t level) {
        emit(opcode_t::enter);
        if (!sequence(tokens, level + 1))
            return false;
        emit(opcode_t::leave);
        return true;
    }

    bool lazy_and_or(const array_t& right, bool is_or, std::size_t level) {
        const std::size_t test = v_.code.size();
        emit(is_or ? opcode_t::or_ : opcode_t::and_);
        if (!sub_expression(right, level))
            return false;
        emit(opcode_t::lazy_boolean);
        v_.code[test].a = here();
        return true;
    }

    bool lazy_ifelse(const array_t& then, const array_t& otherwise, std::size_t level) {
        const std::size_t branch = v_.code.size();
        emit(opcode_t::branch_false);
        if (!sub_expression(then, level))
            return false;
        const std::size_t skip = v_.code.size();
        emit(opcode_t::jump);
        v_.code[branch].a = here();
        if (!sub_expression(otherwise, level))
            return false;
        v_.code[skip].a = here();
        return true;
    }

    value_draft_t& v_;
    std::size_t& levels_;
};

using program_t = compiled_expression_t::program_t;

/// The sizes and places of what a program's block holds, section by section.
class block_layout_t {
public:
    /// Room for `n` values of `T`; their place in the block.
    template <class T>
    std::size_t place(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::uint64_t));
        bytes_ = (bytes_ + alignof(T) - 1) & ~(alignof(T) - 1);
        const std::size_t at = bytes_;
        bytes_ += n * sizeof(T);
        return at;
    }
    std::size_t bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

/// The places of a program's lists in its block: its constants and variable names, then (unless
/// it reads them from another program's block) its instructions, function names and number
/// stream.
struct block_places_t {
    block_layout_t layout;
    std::size_t code = 0, constants = 0, variables = 0, functions = 0;
    std::size_t numbers = 0, number_code = 0, entries = 0, level_bases = 0, bail_outs = 0,
                calls = 0, arguments = 0, keys = 0;

    block_places_t(const value_draft_t& v, bool own_streams, const number_draft_t* n) {
        constants = layout.place<const any_regular_t*>(v.constants.size());
        variables = layout.place<name_t>(v.variables.size());
        if (!own_streams)
            return;
        code = layout.place<instruction_t>(v.code.size());
        functions = layout.place<name_t>(v.functions.size());
        if (!n)
            return;
        numbers = layout.place<number_program_t>(1);
        number_code = layout.place<number_instruction_t>(n->code.size());
        entries = layout.place<stack_entry_t>(n->entries.size());
        level_bases = layout.place<std::uint32_t>(n->level_bases.size());
        bail_outs = layout.place<bail_out_t>(n->bail_outs.size());
        calls = layout.place<call_site_t>(n->calls.size());
        arguments = layout.place<stack_entry_t>(n->arguments.size());
        keys = layout.place<name_t>(n->keys.size());
    }
};

/// Copies the `n` values at `from` to `at` in the block at `base`.
template <class T>
block_span_t<T> copy_into(unsigned char* base, std::size_t at, const T* from, std::size_t n) {
    block_span_t<T> span;
    if (n == 0)
        return span;
    T* to = reinterpret_cast<T*>(base + at);
    std::uninitialized_copy_n(from, n, to);
    span.first = to;
    span.count = n;
    return span;
}

/// Lays the constants and variable names of the value stream `v` out in the block `base` of
/// `program`, at `at`.
void lay_out_names(program_t& program, unsigned char* base, const block_places_t& at,
                   const value_draft_t& v) {
    const block_span_t<const any_regular_t*> constants =
        copy_into(base, at.constants, v.constants.data(), v.constants.size());
    program.constants.first = constants.data();
    program.constants.count = constants.size();
    program.variables = copy_into(base, at.variables, v.variables.data(), v.variables.size());
}

/// Lays the instructions and function names of the value stream `v` and the number stream
/// `numbers` (if any) out in the block `base` of `program`, at `at`.
void lay_out_streams(program_t& program, unsigned char* base, const block_places_t& at,
                     const value_draft_t& v, const number_draft_t* numbers) {
    program.code = copy_into(base, at.code, v.code.data(), v.code.size());
    program.functions = copy_into(base, at.functions, v.functions.data(), v.functions.size());
    if (!numbers)
        return;
    auto* const n = new (base + at.numbers) number_program_t(numbers->program);
    n->code = copy_into(base, at.number_code, numbers->code.data(), numbers->code.size());
    n->entries = copy_into(base, at.entries, numbers->entries.data(), numbers->entries.size());
    n->level_bases =
        copy_into(base, at.level_bases, numbers->level_bases.data(), numbers->level_bases.size());
    n->bail_outs =
        copy_into(base, at.bail_outs, numbers->bail_outs.data(), numbers->bail_outs.size());
    n->calls = copy_into(base, at.calls, numbers->calls.data(), numbers->calls.size());
    const block_span_t<stack_entry_t> arguments =
        copy_into(base, at.arguments, numbers->arguments.data(), numbers->arguments.size());
    const block_span_t<name_t> keys =
        copy_into(base, at.keys, numbers->keys.data(), numbers->keys.size());
    // Each call's lists, made end to end with those of the others, are spans of the block's.
    auto* const calls = reinterpret_cast<call_site_t*>(base + at.calls);
    for (std::size_t i = 0; i < numbers->calls.size(); ++i) {
        if (calls[i].arguments.count != 0)
            calls[i].arguments.first = arguments.data() + numbers->argument_begins[i];
        if (calls[i].keys.count != 0)
            calls[i].keys.first = keys.data() + numbers->key_begins[i];
    }
    program.numbers = n;
}

/// Allocates a shared program with `extra` bytes after it for its block, whose address it
/// stores in `*block`: the program, its counts and its block are one allocation.
template <class T>
struct with_block_allocator_t {
    using value_type = T;

    with_block_allocator_t(std::size_t extra_bytes, unsigned char** block_address) noexcept
        : extra(extra_bytes), block(block_address) {}
    template <class U>
    with_block_allocator_t(const with_block_allocator_t<U>& x) noexcept
        : extra(x.extra), block(x.block) {}

    T* allocate(std::size_t n) {
        const std::size_t object =
            (n * sizeof(T) + alignof(std::uint64_t) - 1) & ~(alignof(std::uint64_t) - 1);
        auto* const p = static_cast<unsigned char*>(::operator new(object + extra));
        *block = p + object;
        return reinterpret_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p); }

    template <class U>
    bool operator==(const with_block_allocator_t<U>& x) const noexcept {
        return extra == x.extra && block == x.block;
    }
    template <class U>
    bool operator!=(const with_block_allocator_t<U>& x) const noexcept {
        return !(*this == x);
    }

    std::size_t extra;
    unsigned char** block;
};

void mix(std::uint64_t& hash, std::uint64_t x) noexcept {
    hash = (hash ^ x) * 0x100000001B3ull;
    hash ^= hash >> 29;
}

// Programs of the same instructions share them. The number stream is made from the value
// stream's instructions, its function names (calls of builtins are found by them) and, of its
// constants, from what the pushes of booleans and of dictionary keys read: their values. So
// value streams alike in these translate alike, whatever variables they read; a thread keeps
// the programs it translated last by a hash of these, weakly, as it keeps them by their tokens.

/// What the translation of the number stream reads of a constant: a boolean's value, a name
/// (which may be a key), or nothing.
std::uint64_t constant_shape(const any_regular_t& constant) noexcept {
    if (holds<bool>(constant))
        return constant.unchecked_value<bool>() ? 3 : 2;
    if (holds<name_t>(constant))
        return reinterpret_cast<std::uintptr_t>(constant.unchecked_value<name_t>().c_str());
    return 1;
}

/// A hash of what the number stream of `v` is made from, for `same_streams`: the instructions'
/// bytes, the shapes of the constants pushed, the function names.
std::uint64_t streams_hash(const value_draft_t& v) noexcept {
    constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = v.code.size();
    for (const instruction_t& in : v.code) {
        std::uint64_t words[2];
        std::memcpy(words, &in, sizeof words);
        hash = (hash ^ words[0]) * k;
        hash = (hash ^ words[1]) * k;
        if (in.op == opcode_t::push)
            hash = (hash ^ constant_shape(*v.constants[in.a])) * k;
    }
    for (const name_t& f : v.functions)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(f.c_str())) * k;
    // The table's slot is taken from the low bits, which the products above leave to the
    // inputs' low bits alone.
    hash ^= hash >> 32;
    hash *= k;
    return hash ^ (hash >> 29);
}

/// True when `p` was translated from a value stream alike `v` in all that its number stream is
/// made from: the same instructions (numbers of the same bits), function names and constants'
/// shapes.
bool same_streams(const program_t& p, const value_draft_t& v) noexcept {
    static_assert(sizeof(instruction_t) == 2 * sizeof(std::uint64_t));
    if (p.code.size() != v.code.size() || p.functions.size() != v.functions.size() ||
        p.constants.size() != v.constants.size() ||
        std::memcmp(p.code.data(), v.code.data(), v.code.size() * sizeof(instruction_t)) != 0)
        return false;
    for (const instruction_t& in : v.code)
        if (in.op == opcode_t::push &&
            constant_shape(p.constants[in.a]) != constant_shape(*v.constants[in.a]))
            return false;
    for (std::size_t i = 0; i < v.functions.size(); ++i)
        if (p.functions[i].c_str() != v.functions[i].c_str())
            return false;
    return true;
}

/// A thread's table of the programs it translated last, held weakly, by a hash: a slot keeps
/// the newest program of its hash bits, and a program found there is returned only when it is
/// still in use and `same` holds for it.
template <std::size_t Size>
class recent_table_t {
    static_assert((Size & (Size - 1)) == 0, "a power of two");

public:
    template <class Same>
    std::shared_ptr<const program_t> find(std::uint64_t hash, Same same) {
        entry_t& e = entries_[hash & (Size - 1)];
        if (e.hash != hash)
            return nullptr;
        std::shared_ptr<const program_t> program = e.program.lock();
        if (!program) {
            e.program.reset(); // its storage goes now rather than when the slot is next used
            return nullptr;
        }
        if (same(*program))
            return program;
        return nullptr;
    }

    /// Keeps `program`, of `hash`, in place of the one in its slot.
    void keep(std::uint64_t hash, const std::shared_ptr<const program_t>& program) {
        entry_t& e = entries_[hash & (Size - 1)];
        e.hash = hash;
        e.program = program;
    }

private:
    struct entry_t {
        std::uint64_t hash = 0;
        std::weak_ptr<const program_t> program;
    };
    entry_t entries_[Size];
};

/// Programs by a hash of their streams (`streams_hash`).
using recent_streams_t = recent_table_t<256>;
/// Programs by a hash of their tokens (`stream_hash`).
using recent_programs_t = recent_table_t<512>;

/// Translates a non-empty stream, with the calling thread's draft of the value stream `v`
/// (reused from one translation to the next) and its table of programs by their streams.
std::shared_ptr<const program_t> translate(array_t&& moved, value_draft_t& v,
                                           recent_streams_t& streams) {
    // The program keeps the stream: room beyond its tokens would be kept for nothing. It is
    // made to their size before the constants take their places in it.
    if (moved.capacity() != moved.size())
        moved.reallocate(moved.size());
    // The stream is translated where it is, before the program is made with room for what the
    // translation gives. Moving it into the program then keeps its tokens where they are (an
    // array's move takes over its storage), so that the constants' places stay right.
    v.code.clear();
    v.constants.clear();
    v.variables.clear();
    v.functions.clear();
    std::size_t levels = 0;
    translator_t translator(v, levels);
    const bool translated = translator.sequence(moved, 0);
    const number_draft_t* numbers = nullptr;
    std::shared_ptr<const program_t> same;
    std::uint64_t hash = 0;
    if (translated) {
        v.code.push_back(instruction_t());
        hash = streams_hash(v);
        same = streams.find(hash, [&](const program_t& p) { return same_streams(p, v); });
        if (!same)
            numbers = translate_numbers(v);
    }
    const block_places_t at(v, !same, numbers);
    const std::size_t extra = translated ? at.layout.bytes() : 0;
    unsigned char* block = nullptr;
    auto program =
        std::allocate_shared<program_t>(with_block_allocator_t<program_t>(extra, &block));
    program->tokens = std::move(moved);
    if (!translated)
        return program;
    program->translated = true;
    program->names = !v.variables.empty() || !v.functions.empty();
    program->levels = levels;
    lay_out_names(*program, block, at, v);
    if (same) {
        program->code = same->code;
        program->functions = same->functions;
        program->numbers = same->numbers;
        program->streams = std::move(same);
        return program;
    }
    lay_out_streams(*program, block, at, v, numbers);
    streams.keep(hash, program);
    return program;
}

// Scripts repeat many of their expressions ("0", "x * 100", "localize(...)" of one text), and
// a stream translates to the same program whenever it holds the same tokens. A thread keeps
// the programs it translated last by a hash of their streams, so that a stream met again
// shares the program as copies of one expression do. The table holds them weakly: a program
// is destroyed with the last expression that uses it, and its storage (made in one allocation
// with its counts) is given back when its slot is found expired or takes another program.

/// A hash of `tokens` for `same_stream`; false when a token is of a type whose identity is
/// not checked here (the table then leaves the stream alone).
bool stream_hash(const array_t& tokens, std::uint64_t& hash) noexcept {
    mix(hash, tokens.size());
    for (const any_regular_t& token : tokens) {
        if (token.holds_exactly<double>()) {
            std::uint64_t bits;
            const double number = token.unchecked_value<double>();
            std::memcpy(&bits, &number, sizeof bits);
            mix(hash, bits);
        } else if (token.holds_exactly<name_t>()) {
            mix(hash, reinterpret_cast<std::uintptr_t>(token.unchecked_value<name_t>().c_str()));
        } else if (token.holds_exactly<string_t>()) {
            // Eight characters at a time, the last ones padded with zeros.
            const string_t& text = token.unchecked_value<string_t>();
            const std::size_t n = text.size();
            mix(hash, n);
            for (std::size_t i = 0; i < n; i += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, text.c_str() + i, n - i < 8 ? n - i : 8);
                mix(hash, word);
            }
        } else if (token.holds_exactly<bool>()) {
            mix(hash, 2 + token.unchecked_value<bool>());
        } else if (token.holds_exactly<empty_t>()) {
            mix(hash, 4);
        } else if (token.holds_exactly<array_t>()) {
            mix(hash, 5);
            if (!stream_hash(token.unchecked_value<array_t>(), hash))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

/// True when the streams hold the same tokens: of the same types, numbers with the same bits,
/// the same pooled names, strings with the same characters, arrays of the same tokens. (Only
/// streams that `stream_hash` takes are compared.)
bool same_stream(const array_t& x, const array_t& y) noexcept {
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const any_regular_t& a = x[i];
        const any_regular_t& b = y[i];
        if (a.holds_exactly<double>()) {
            if (!b.holds_exactly<double>())
                return false;
            const double u = a.unchecked_value<double>();
            const double v = b.unchecked_value<double>();
            if (std::memcmp(&u, &v, sizeof u) != 0)
                return false;
        } else if (a.holds_exactly<name_t>()) {
            if (!b.holds_exactly<name_t>() ||
                a.unchecked_value<name_t>().c_str() != b.unchecked_value<name_t>().c_str())
                return false;
        } else if (a.holds_exactly<string_t>()) {
            if (!b.holds_exactly<string_t>())
                return false;
            const string_t& u = a.unchecked_value<string_t>();
            const string_t& v = b.unchecked_value<string_t>();
            if (u.size() != v.size() || std::memcmp(u.c_str(), v.c_str(), u.size()) != 0)
                return false;
        } else if (a.holds_exactly<bool>()) {
            if (!b.holds_exactly<bool>() || a.unchecked_value<bool>() != b.unchecked_value<bool>())
                return false;
        } else if (a.holds_exactly<empty_t>()) {
            if (!b.holds_exactly<empty_t>())
                return false;
        } else if (a.holds_exactly<array_t>()) {
            if (!b.holds_exactly<array_t>() ||
                !same_stream(a.unchecked_value<array_t>(), b.unchecked_value<array_t>()))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

/// What a thread keeps from one translation to the next: its draft of the value stream and
/// its tables of programs, found in one look-up of the thread's storage.
struct thread_tables_t {
    value_draft_t draft;
    recent_streams_t streams;
    recent_programs_t programs;
};

/// The calling thread's tables.
[[gnu::noinline]] thread_tables_t& thread_tables() {
    thread_local thread_tables_t tables;
    return tables;
}

/// The program of every empty expression (most expressions a script declares are empty):
/// each one shares it, as a copy of this pointer.
[[gnu::always_inline]] inline const std::shared_ptr<const program_t>& empty_program() {
    static const std::shared_ptr<const program_t> empty = std::make_shared<const program_t>();
    return empty;
}

/// The program of non-empty `tokens`: one translated lately from the same tokens, or the
/// translation of the array `take` gives (a copy of `tokens`, or `tokens` themselves moved).
/// Out of line, so that the constructors give an empty expression its program with no more
/// than a test.
template <class Take>
[[gnu::noinline]] std::shared_ptr<const program_t> program_of(const array_t& tokens, Take take) {
    thread_tables_t& tables = thread_tables();
    recent_programs_t& recent = tables.programs;
    std::uint64_t hash = 0;
    const bool hashed = stream_hash(tokens, hash);
    if (hashed) {
        if (std::shared_ptr<const program_t> found = recent.find(
                hash, [&](const program_t& p) { return same_stream(p.tokens, tokens); }))
            return found;
    }
    std::shared_ptr<const program_t> program = translate(take(), tables.draft, tables.streams);
    if (hashed)
        recent.keep(hash, program);
    return program;
}

} // namespace

constinit compiled_expression_t::bindings_t compiled_expression_t::access::unbound;

compiled_expression_t::compiled_expression_t() noexcept
    : program_(empty_program()), bindings_(&access::unbound) {}

compiled_expression_t::compiled_expression_t(const array_t& tokens)
    : program_(tokens.empty() ? empty_program()
                              : program_of(tokens, [&tokens] { return array_t(tokens); })),
      bindings_(&access::unbound) {}

compiled_expression_t::compiled_expression_t(array_t&& moved)
    : program_(moved.empty() ? empty_program()
                             : program_of(moved, [&moved] { return std::move(moved); })),
      bindings_(&access::unbound) {}

compiled_expression_t::compiled_expression_t(const compiled_expression_t& x)
    : program_(x.program_), bindings_(&access::unbound) {}

compiled_expression_t& compiled_expression_t::operator=(const compiled_expression_t& x) {
    // The copy resolves its names again. A copy whose number stream is running keeps its block
    // (and its mark) for that evaluation; the next binding makes its bindings again, in a new
    // block when the program's names no longer fit.
    if (this != &x) {
        program_ = x.program_;
        if (bindings_ != &access::unbound) {
            if (!bindings_->running) {
                bindings_t::destroy(bindings_);
                bindings_ = &access::unbound;
            } else {
                bindings_->set_epoch(0);
                if (bindings_->has_calls()) {
                    bindings_->calls().call_blocks.clear();
                    bindings_->calls().call_positions.clear();
                }
            }
        }
    }
    return *this;
}

// A move takes the bindings along: the moved-from copy is left with none.
compiled_expression_t::compiled_expression_t(compiled_expression_t&& x) noexcept
    : program_(std::move(x.program_)), bindings_(x.bindings_) {
    x.bindings_ = &access::unbound;
}

compiled_expression_t& compiled_expression_t::operator=(compiled_expression_t&& x) noexcept {
    if (this != &x) {
        program_ = std::move(x.program_);
        if (bindings_ != &access::unbound)
            bindings_t::destroy(bindings_);
        bindings_ = x.bindings_;
        x.bindings_ = &access::unbound;
    }
    return *this;
}

compiled_expression_t::~compiled_expression_t() {
    if (bindings_ != &access::unbound)
        bindings_t::destroy(bindings_);
}

const array_t& compiled_expression_t::tokens() const noexcept {
    return program_->tokens;
}

bool compiled_expression_t::translated() const noexcept {
    return program_->translated;
}

bool compiled_expression_t::unboxed() const noexcept {
    return program_->numbers != nullptr;
}

std::uint64_t virtual_machine_t::binding_epoch() const noexcept {
    return object_m->epoch;
}

bool virtual_machine_t::reads_only(const compiled_expression_t& expression,
                                   const variable_slots_t* source, std::vector<std::size_t>& slots,
                                   bool* localizes) {
    const implementation_t& m = *object_m;
    const compiled_expression_t::program_t& p = *expression.program_;
    if (p.names && expression.bindings_->epoch != m.epoch)
        compiled_expression_t::access::bind(m, expression);
    if (!p.translated || !m.name_index_lookup.empty() || !m.number_index_lookup.empty())
        return false;
    const compiled_expression_t::bindings_t& bound = *expression.bindings_;
    for (const variable_binding_t& b :
         std::span<const variable_binding_t>(bound.variables(), bound.variable_count)) {
        using kind_t = variable_binding_t::kind_t;
        if (b.kind == kind_t::constant)
            continue;
        if ((b.kind != kind_t::slot && b.kind != kind_t::value_at) || b.source != source)
            return false;
        slots.push_back(b.slot);
    }
    for (const name_t& f : p.functions) {
        if (std::strcmp(f.c_str(), "localize") == 0) {
            if (!localizes)
                return false;
            *localizes = true;
        } else if (!m.tables_m->unnamed.find(f.c_str()) && !m.tables_m->named.find(f.c_str())) {
            return false;
        }
    }
    return true;
}

any_regular_t evaluate_at(virtual_machine_t& machine, const line_position_t& position,
                          const compiled_expression_t& expression) {
    try {
        return machine.evaluate_compiled(expression);
    } catch (const std::exception& error) {
        throw stream_error_t(error, position);
    }
}

} // namespace version_1
} // namespace velmor
