#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/function.hpp>

#include "script/any_regular_t.hpp"

namespace velmor {
inline namespace version_1 {

class virtual_machine_t;

/// A source of variables that compiled expressions read by slot number instead of by name
/// (the sheet's cells).
class variable_slots_t {
public:
    /// The value of the variable in `slot`: the same value, and the same failure, that the
    /// machine's variable lookup gives for the name bound to the slot.
    virtual any_regular_t read_slot(std::size_t slot) = 0;

protected:
    ~variable_slots_t() = default;
};

/// How a compiled expression reads one variable name.
struct variable_binding_t {
    enum class kind_t {
        lookup,   ///< through the machine's variable lookup, by name (always correct)
        constant, ///< the lookup always answers `value` for the name
        slot,     ///< the lookup answers what `source` holds in `slot`
        /// The lookup answers the value at `value_address`, which the owner keeps there for as
        /// long as the binding is installed; reading it has no other effect. With a `source`,
        /// it is what `source` holds in `slot`.
        value_at,
        /// The lookup answers the number at `number_address`, kept like `value_at`'s value.
        number_at
    };
    kind_t kind = kind_t::lookup;
    any_regular_t value;
    variable_slots_t* source = nullptr;
    std::size_t slot = 0;
    const any_regular_t* value_address = nullptr;
    const double* number_address = nullptr;
};

/// Tells, for a variable name, how the installed variable lookup resolves it. Its answers must
/// agree with the lookup for as long as both stay installed.
using variable_binder_t = boost::function<variable_binding_t(name_t)>;

/// A function on numbers: its context, then one number per parameter.
using number_function_call_t = double (*)(const void* context, const double* values);

/// A function that the unnamed-function lookup calls for a name, found ahead of the calls. It
/// holds while the version it was found under is the owner's current one.
struct unnamed_function_binding_t {
    const boost::function<any_regular_t(const array_t&)>* function = nullptr;
    const std::uint64_t* version = nullptr;
    std::uint64_t expected = 0;
    /// A function whose one argument is a dictionary naming its parameters: the names, and
    /// the function called with one value per name, in that order.
    const vector<name_t>* parameter_names = nullptr;
    const boost::function<any_regular_t(const any_regular_t*)>* positional = nullptr;
    /// When, besides, its parameters and its result are numbers: the function on numbers,
    /// called with `numbers_context` and one number per name.
    number_function_call_t numbers = nullptr;
    const void* numbers_context = nullptr;

    bool current() const noexcept { return function && version && *version == expected; }
};

/// Finds, for a function name, what the installed unnamed-function lookup would call (no
/// function: the lookup is asked by name at each call).
using unnamed_function_binder_t = boost::function<unnamed_function_binding_t(name_t)>;

/// A token stream of `virtual_machine_t` translated once into an instruction stream: operators
/// as opcodes, the lazy operators as jumps, literal counts folded into `.array` and
/// `.dictionary`, numeric literals unboxed into the arithmetic that takes them, and plain
/// variable names and called function names resolved once per machine through the binders the
/// owner installed (`virtual_machine_t::install_variable_binder`). Where the types of all its
/// values follow from their use, it also runs on a native stack of unboxed numbers and
/// booleans, with each call's arguments bound to positions of an argument block that the copy
/// keeps and refills (`unboxed`).
///
/// Evaluating it (`virtual_machine_t::evaluate_compiled`) gives the value, and raises the error
/// with its text, that evaluating the token stream and reading its one result would: the
/// nesting bound, type errors, lookups' errors and malformed-stream errors included. Streams
/// whose shape the translation does not cover (unknown operators, counts computed at run
/// time, operators short of operands, ...) are kept and run through the token interpreter.
///
/// The translated code is shared by copies; each copy resolves its names itself. One copy is
/// used by one thread at a time.
class compiled_expression_t {
public:
    struct program_t;
    struct access;

    /// The empty expression.
    compiled_expression_t() noexcept;
    /// Translates `tokens`.
    explicit compiled_expression_t(const array_t& tokens);
    /// Translates `tokens`, keeping them rather than a copy.
    explicit compiled_expression_t(array_t&& tokens);
    compiled_expression_t(const compiled_expression_t& x);
    compiled_expression_t& operator=(const compiled_expression_t& x);
    compiled_expression_t(compiled_expression_t&&) noexcept;
    compiled_expression_t& operator=(compiled_expression_t&&) noexcept;
    ~compiled_expression_t();

    /// The token stream it was made from.
    const array_t& tokens() const noexcept;
    bool empty() const noexcept { return tokens().empty(); }
    /// False when the stream runs through the interpreter.
    bool translated() const noexcept;
    /// True when it also runs on unboxed numbers and booleans: every value it makes has a
    /// type known from its use, and values read at run time are guarded to that type (a
    /// value of another type continues the evaluation on dynamic values).
    bool unboxed() const noexcept;

private:
    friend class virtual_machine_t;
    friend struct access;

    /// What a copy resolves and keeps for its evaluations (`compiled_program.hpp`).
    struct bindings_t;

    std::shared_ptr<const program_t> program_;
    /// This copy's bindings, made at its first binding; until then a shared block that binds
    /// nothing (most copies are never evaluated, and so stay this small).
    mutable bindings_t* bindings_;
};

} // namespace version_1
} // namespace velmor
