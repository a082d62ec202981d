#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include <boost/function.hpp>

#include "script/any_regular_t.hpp"
#include "script/closed_hash_map.hpp"

namespace velmor {
inline namespace version_1 {

class virtual_machine_t;

/// A function on numbers: its context, then one number per parameter.
using number_function_call_t = double (*)(const void* context, const double* values);

namespace implementation {

/// Argument `index` (0-based) of a positional call; throws `std::runtime_error` "No value for
/// unnamed argument " + (index + 1) when the call has fewer arguments.
const any_regular_t& get_unnamed_argument(const array_t& arguments, std::size_t index);

/// Takes a call argument as parameter type `T`: a checked read (`velmor::bad_cast` naming the
/// held and the wanted type); a value parameter takes the argument whatever it holds. The
/// result refers to the argument itself: a parameter taken by value copies it, a parameter
/// taken by constant reference reads it in place (the argument array outlives the call and
/// cannot be changed through it, so a copy would make no difference but its cost).
template <typename T>
const std::decay_t<T>& take_argument(const any_regular_t& argument) {
    using type = std::decay_t<T>;
    if constexpr (std::is_same_v<type, any_regular_t>) {
        return argument;
    } else {
        return argument.checked_value<type>();
    }
}

/// Turns a wrapped function's result into a value.
template <typename R>
any_regular_t make_result(R&& result) {
    if constexpr (std::is_same_v<std::decay_t<R>, any_regular_t>) {
        return any_regular_t(std::forward<R>(result));
    } else {
        return any_regular_t(std::decay_t<R>(std::forward<R>(result)));
    }
}

/// The adapter inside a typed registration: takes the function's parameters out of the
/// argument array by position, first to last, checks their types, calls the function and
/// turns its result into a value. Arguments beyond the function's arity are ignored; a
/// function without parameters does not look at the array.
template <typename Signature, typename F>
struct function_pack_helper;

template <typename R, typename... Args, typename F>
struct function_pack_helper<R(Args...), F> {
    static constexpr std::size_t arity = sizeof...(Args);

    F function;

    any_regular_t operator()(const array_t& arguments) const {
        return call(arguments, std::index_sequence_for<Args...>());
    }

private:
    template <std::size_t... I>
    any_regular_t call(const array_t& arguments, std::index_sequence<I...>) const {
        // Braced initialisation takes the arguments strictly in order, first to last.
        std::tuple<Args...> taken{take_argument<Args>(get_unnamed_argument(arguments, I))...};
        if constexpr (std::is_void_v<R>) {
            std::apply(function, std::move(taken));
            return any_regular_t();
        } else {
            return make_result(std::apply(function, std::move(taken)));
        }
    }
};

/// The adapters of a registration with parameter names: parameter k is the entry under
/// `names[k]` of the one dictionary argument, or value k of an array of values in name order.
template <typename Signature, typename F>
struct named_parameters_helper;

template <typename R, typename... Args, typename F>
struct named_parameters_helper<R(Args...), F> {
    static constexpr std::size_t arity = sizeof...(Args);

    F function;
    const name_t* names;

    /// Called with the argument array of a positional call.
    any_regular_t operator()(const array_t& arguments) const {
        const dictionary_t& entries =
            take_argument<const dictionary_t&>(get_unnamed_argument(arguments, 0));
        return call_from(entries, std::index_sequence_for<Args...>());
    }
    /// Called with the values of the parameters.
    any_regular_t operator()(const any_regular_t* values) const {
        return call_with(values, std::index_sequence_for<Args...>());
    }
    /// True when the parameters and the result are all numbers.
    static constexpr bool on_numbers =
        std::is_same_v<R, double> && (std::is_same_v<std::decay_t<Args>, double> && ...);
    /// Called with numbers for the parameters (`on_numbers` only).
    double operator()(const double* values) const {
        return call_numbers(values, std::index_sequence_for<Args...>());
    }

private:
    template <std::size_t... I>
    any_regular_t call_from(const dictionary_t& entries, std::index_sequence<I...>) const {
        std::tuple<Args...> taken{take_argument<Args>(entries.at(names[I]))...};
        return finish(std::move(taken));
    }
    template <std::size_t... I>
    double call_numbers([[maybe_unused]] const double* values, std::index_sequence<I...>) const {
        if constexpr (on_numbers)
            return function(values[I]...);
        else
            return 0;
    }
    template <std::size_t... I>
    any_regular_t call_with(const any_regular_t* values, std::index_sequence<I...>) const {
        std::tuple<Args...> taken{take_argument<Args>(values[I])...};
        return finish(std::move(taken));
    }
    any_regular_t finish(std::tuple<Args...>&& taken) const {
        if constexpr (std::is_void_v<R>) {
            std::apply(function, std::move(taken));
            return any_regular_t();
        } else {
            return make_result(std::apply(function, std::move(taken)));
        }
    }
};

} // namespace implementation

/// The table of functions that scripts call by name. The expression machine knows only its
/// built-ins; a pack answers the machine's two function lookups from two tables of callables,
/// one for calls with named arguments (a dictionary) and one for positional calls (an array).
/// Typed functions registered with `add_unnamed<Signature>` are wrapped so that argument k of
/// a call becomes the function's k-th parameter, type-checked.
///
/// The script-driven view fills one pack while it is constructed and installs it into its
/// sheet's machine and its layout engine's machine; the pack must outlive every evaluation on
/// those machines. Used on the thread that evaluates them.
class function_pack_t {
public:
    /// A function called with the whole positional argument array.
    using unnamed_function_t = boost::function<any_regular_t(const array_t&)>;
    /// A function called with the dictionary of named arguments.
    using named_function_t = boost::function<any_regular_t(const dictionary_t&)>;

    /// Registers `f`, which receives the whole argument array. A name registered twice keeps
    /// the later function.
    void add_unnamed(name_t name, unnamed_function_t f);

    /// Registers `f`, a function pointer or callable of `Signature` (e.g.
    /// `string_t(const any_regular_t&)`), wrapped so that argument k becomes parameter k.
    /// Parameters may be numbers, booleans, names, strings, arrays, dictionaries or values
    /// (constant references or by value); missing arguments raise "No value for unnamed
    /// argument " + (k + 1), arguments of another type `velmor::bad_cast`.
    template <typename Signature, typename F>
    void add_unnamed(name_t name, F f) {
        add_unnamed(name, unnamed_function_t(
                              implementation::function_pack_helper<Signature, F>{std::move(f)}));
    }

    /// Registers `f`, a callable of `Signature`, for positional calls whose one argument is a
    /// dictionary naming its parameters (a script writes `f({size: 3, index: 0})`): parameter
    /// k is the entry under `names[k]`, taken as `add_unnamed` takes arguments; a missing
    /// entry raises `std::out_of_range` "closed_hash_map: key not found". Compiled calls
    /// whose keys are literals and name every parameter pass the values straight to the
    /// parameters, without making the dictionary. `names` needs one name per parameter.
    template <typename Signature, typename F>
    void add_unnamed_with_parameters(name_t name, std::initializer_list<name_t> names, F f) {
        auto stored = std::make_shared<const vector<name_t>>(names.begin(), names.end());
        using helper_t = implementation::named_parameters_helper<Signature, F>;
        if (stored->size() != helper_t::arity)
            throw std::logic_error("add_unnamed_with_parameters: one name per parameter");
        const helper_t helper{std::move(f), stored->data()};
        number_function_t numbers;
        if constexpr (helper_t::on_numbers) {
            auto context = std::make_shared<const helper_t>(helper);
            numbers.call = [](const void* c, const double* values) {
                return (*static_cast<const helper_t*>(c))(values);
            };
            numbers.context = context.get();
            numbers.holder = std::move(context);
        }
        add_parameters(name, unnamed_function_t(helper), positional_function_t(helper),
                       std::move(numbers), std::move(stored));
    }

    /// Registers `f` for calls with named arguments.
    void add_named(name_t name, named_function_t f);

    /// The function registered for positional calls under `name`. Throws `std::runtime_error`
    /// "find_unnamed: no function name specified" for the empty name and "find_unnamed:
    /// function 'name' not found" when nothing is registered under it.
    const unnamed_function_t& find_unnamed(name_t name) const;

    /// As `find_unnamed`, for calls with named arguments ("find_named: ...").
    const named_function_t& find_named(name_t name) const;

    /// Installs this pack into `machine` as its unnamed and named function lookups (bound to
    /// this object by reference).
    void install_into(virtual_machine_t& machine);

    /// Number of functions registered for positional calls.
    std::size_t unnamed_size() const noexcept { return unnamed_table_m.size(); }

private:
    /// A function with parameter names, called with one value per name in order.
    using positional_function_t = boost::function<any_regular_t(const any_regular_t*)>;
    /// The same on numbers, for functions of numbers only (no `call` for others).
    struct number_function_t {
        number_function_call_t call = nullptr;
        const void* context = nullptr;
        std::shared_ptr<const void> holder;
    };
    struct parameters_t {
        std::shared_ptr<const vector<name_t>> names;
        positional_function_t positional;
        number_function_t numbers;
    };

    void add_parameters(name_t name, unnamed_function_t f, positional_function_t positional,
                        number_function_t numbers, std::shared_ptr<const vector<name_t>> names);

    closed_hash_map<name_t, named_function_t> named_table_m;
    closed_hash_map<name_t, unnamed_function_t> unnamed_table_m;
    /// The positional forms of the unnamed functions registered with parameter names.
    closed_hash_map<name_t, parameters_t> parameters_table_m;
    /// Grows with every registration, so that functions found ahead of calls
    /// (`install_into`'s binder) are found again after the table changed.
    std::uint64_t version_m = 0;
};

} // namespace version_1
} // namespace velmor
