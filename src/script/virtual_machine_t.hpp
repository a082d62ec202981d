#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/function.hpp>

#include "script/any_regular_t.hpp"
#include "script/compiled_expression_t.hpp"
#include "script/line_position_t.hpp"

namespace velmor {
inline namespace version_1 {

/// The machine that evaluates compiled expressions of the sheet and layout scripts.
///
/// # Token format
///
/// A compiled expression is an array of values (`array_t`) in postfix order, read from first
/// to last. Each element is either
///
/// - an *operator*: a name value whose text begins with "." (`.add`); it runs at once, taking
///   its operands from the top of the value stack and leaving its result there; or
/// - a *literal*: any other value (number, boolean, string, empty, array, dictionary, or a
///   name whose text does not begin with "."); a copy of it is pushed.
///
/// Sub-expressions evaluated only on demand (the right-hand side of `.and` and `.or`, both
/// branches of `.ifelse`) are arrays in the same format, pushed as literals. Array elements,
/// dictionary entries and positional call arguments are pushed one by one and gathered by a
/// trailing count. In the examples below `@x` is the name value x, `"s"` a string value,
/// numbers are number values and `[ ... ]` a nested array value; stack layouts list the bottom
/// first and b is the top.
///
/// | construct                  | source                | tokens |
/// |----------------------------|-----------------------|--------------------------------------------------|
/// | literal                    | `1.5`, `"s"`, `@n`    | `1.5` / `"s"` / `@n` (pushed as they are)
/// | | variable                   | `x`                   | `@x .variable` | | unary (`!a`, `-a`)
/// | `-x`                  | `@x .variable .unary_negate`                     | | not | `!done` |
/// `@done .variable .not`                           | | arithmetic                 | `in3 * 40 -
/// 20`       | `@in3 .variable 40 .multiply 20 .subtract`       | | (`.add .subtract .multiply
/// .divide .modulus`)                                                  | | comparison | `a < 2` |
/// `@a .variable 2 .less`                           | | (`.less .greater .less_equal .greater_equal
/// .equal .not_equal`)                                | | and / or (lazy right side) | `a && b` |
/// `@a .variable [ @b .variable ] .and`             | |                            | `a \|\| b` |
/// `@a .variable [ @b .variable ] .or`              | | conditional                | `c ? 1 : 2` |
/// `@c .variable [ 1 ] [ 2 ] .ifelse`               | | array                      | `[1, 2]` | `1
/// 2 2 .array` (elements, then the count)        | | dictionary                 | `{a: 1, b: "x"}`
/// | `@a 1 @b "x" 2 .dictionary` (key, value pairs, count) | | index by name              | `d.k`
/// | `@d .variable @k .index`                         | | index by number            | `v[2]` | `@v
/// .variable 2 .index`                          | | call, positional arguments | `max(1, 2)` | `1 2
/// 2 .array @max .function`                    | | call, named arguments      | `scale(m: 2, x: 3)`
/// | `@m 2 @x 3 2 .dictionary @scale .function`       |
///
/// Operand layouts (bottom first → result):
///
/// - `.not`: boolean → boolean; `.unary_negate`: number → number.
/// - `.add .subtract .multiply .divide .modulus`: number a, number b → a op b. `.modulus`
///   truncates both to 32-bit integers and gives the remainder with the sign of a; when the
///   divisor truncates to 0, or an operand is NaN or outside the 32-bit range, it gives NaN.
/// - `.less .greater .less_equal .greater_equal`: number a, number b → boolean.
/// - `.equal .not_equal`: any a, any b → boolean (values of different types are unequal).
/// - `.and .or`: boolean a, array r → boolean; r runs only when a does not decide.
/// - `.ifelse`: boolean c, array t, array e → the result of t or e.
/// - `.array`: x1 … xn, n → array; `.dictionary`: k1, y1 … kn, yn, n → dictionary (keys are
///   names; a repeated key keeps the last value).
/// - `.index`: container, key → element (a name key indexes a dictionary, a number key an
///   array, truncated toward zero).
/// - `.variable`: name → value from the variable lookup.
/// - `.function`: arguments (array or dictionary), name → result. Built-in functions (`typeof`,
///   `min`, `max`, `round`, `localize`, `xml_escape`, `xml_unescape` with an array; `scale`
///   with a dictionary) take precedence over the installed function lookups.
///
/// # Errors
///
/// An unknown operator raises `std::logic_error` "static_table key not found"; operands of the
/// wrong type raise `velmor::bad_cast`; a missing lookup raises `std::logic_error` ("No variable
/// lookup installed.", "Function 'f' not defined."). A malformed stream (an operator that finds
/// fewer operands than it needs above the values the evaluation started with, a bad count, a
/// lazy sub-expression that does not leave exactly one value) raises `std::runtime_error`
/// "Invalid expression token stream". Nesting of `evaluate` on one machine (through the lazy
/// operators, and through lookups that evaluate further expressions on the same machine) is
/// bounded by `max_nesting_depth`; going deeper raises `std::runtime_error` "Expression nesting
/// too deep." instead of exhausting the native stack. A failed evaluation leaves the stack as
/// it was at the moment of failure.
///
/// # Use
///
/// The owner installs its lookups, calls `evaluate`, reads the result with `back()` and removes
/// it with `pop_back()`; `velmor::evaluate_at` does all three and attaches a script position
/// to failures. The stack is not cleared between evaluations. One machine is used by one thread
/// at a time; the operator and built-in tables are shared, built once, read-only.
class virtual_machine_t {
public:
    /// Resolves a plain variable name (`.variable`).
    using variable_lookup_t = boost::function<any_regular_t(name_t)>;
    /// Calls a function that is not built in, with positional arguments.
    using unnamed_function_lookup_t = boost::function<any_regular_t(name_t, const array_t&)>;
    /// Calls a function that is not built in, with named arguments.
    using named_function_lookup_t = boost::function<any_regular_t(name_t, const dictionary_t&)>;
    /// Custom indexing by name (`.index` with a name key).
    using name_index_lookup_t = boost::function<any_regular_t(const any_regular_t&, name_t)>;
    /// Custom indexing by number (`.index` with a number key).
    using number_index_lookup_t = boost::function<any_regular_t(const any_regular_t&, std::size_t)>;

    /// The deepest nesting of `evaluate` calls on one machine.
    static constexpr std::size_t max_nesting_depth = 256;

    /// An empty stack and no lookups; builds the shared operator and function tables once.
    virtual_machine_t();
    /// Copies the lookups and the value stack.
    virtual_machine_t(const virtual_machine_t& x);
    virtual_machine_t& operator=(const virtual_machine_t& x);
    ~virtual_machine_t();

    void install_variable_lookup(variable_lookup_t lookup);
    void install_unnamed_function_lookup(unnamed_function_lookup_t lookup);
    void install_named_function_lookup(named_function_lookup_t lookup);
    /// The system installs neither index lookup, so indexing normally takes the built-in paths.
    void install_name_index_lookup(name_index_lookup_t lookup);
    void install_number_index_lookup(number_index_lookup_t lookup);
    /// How the variable lookup resolves names, for compiled expressions; installing a variable
    /// lookup drops the binder, so install it after the lookup it describes.
    void install_variable_binder(variable_binder_t binder);
    /// What the unnamed-function lookup calls, for compiled expressions; installing an
    /// unnamed-function lookup drops the binder.
    void install_unnamed_function_binder(unnamed_function_binder_t binder);

    /// Runs `expression` (see the token format above); its result stays on the stack. An
    /// empty expression leaves the stack unchanged. Re-entrant.
    void evaluate(const array_t& expression);

    /// Evaluates a compiled expression and returns its one result. The result and any error are
    /// those of `evaluate` on its token stream followed by reading and popping the one value it
    /// must leave ("Invalid expression token stream" otherwise); on failure the stack is trimmed
    /// back to its height before the call. Lookups must leave the stack as they found it.
    any_regular_t evaluate_compiled(const compiled_expression_t& expression);

    /// True when everything `expression` reads on this machine comes
    /// from `source` or is constant (each variable bound to a constant or to a slot of
    /// `source`, every call to a built-in function other than `localize`, no index lookup
    /// installed), so that it gives the same value as long as those slots keep theirs. The
    /// slots it may read are appended to `slots`. With `localizes`, calls of `localize` count
    /// as reading nothing and set `*localizes` (they give the same while the localisation
    /// routine stays as it is, see `LocalizationVersion`).
    bool reads_only(const compiled_expression_t& expression, const variable_slots_t* source,
                    std::vector<std::size_t>& slots, bool* localizes = nullptr);
    /// Changes whenever a lookup or a binder is installed.
    std::uint64_t binding_epoch() const noexcept;

    /// The top of the value stack, which must not be empty.
    any_regular_t& back();
    const any_regular_t& back() const;
    /// Removes the top of the value stack, which must not be empty.
    void pop_back();
    /// Number of values on the stack.
    std::size_t size() const noexcept;

    class implementation_t;

private:
    std::unique_ptr<implementation_t> object_m;
};

/// Evaluates `expression` on `machine` and returns its result, removing it from the stack.
/// Any failure derived from `std::exception` is raised as `stream_error_t` at `position` (an
/// inner `stream_error_t` keeps its positions and gains this one); the stack is first trimmed
/// back to its height before the call. Other exceptions pass unchanged.
any_regular_t evaluate_at(virtual_machine_t& machine, const line_position_t& position,
                          const array_t& expression);

/// `evaluate_at` for a compiled expression: the same result and the same errors.
any_regular_t evaluate_at(virtual_machine_t& machine, const line_position_t& position,
                          const compiled_expression_t& expression);

} // namespace version_1
} // namespace velmor
