/*
 * Holds the callables that expressions call by name and connects them to an evaluating machine.
 * Registration fills the tables. The two lookups installed by `install_into` search them again at
 * each call, while the binder hands out pointers into them along with the version counter, so a
 * holder can tell when its pointers are out of date. The installed lambdas capture this object's
 * address, so a pack must stay where it is once installed.
 */
#include "script/function_pack_t.hpp"

#include <stdexcept>
#include <string>

#include "script/virtual_machine_t.hpp"

namespace velmor {
inline namespace version_1 {

namespace implementation {

const any_regular_t& get_unnamed_argument(const array_t& arguments, std::size_t index) {
    if (index >= arguments.size())
        throw std::runtime_error("No value for unnamed argument " + std::to_string(index + 1));
    return arguments[index];
}

} // namespace implementation

namespace {

// Shared by both lookups; `operation` becomes the prefix of the error text. The result refers to
// the table's own entry, not to a copy.
template <typename Table>
const typename Table::mapped_type& find_function(const Table& table, name_t name,
                                                 const char* operation) {
    if (name.empty())
        throw std::runtime_error(std::string(operation) + ": no function name specified");
    const auto it = table.find(name);
    if (it == table.end())
        throw std::runtime_error(concatenate_strings(
            (std::string(operation) + ": function '").c_str(), name.c_str(), "' not found"));
    return it->second;
}

} // namespace

void function_pack_t::add_unnamed(name_t name, unnamed_function_t f) {
    unnamed_table_m.insert(pair<name_t, unnamed_function_t>(name, std::move(f)));
    // Drops the parameter names of an earlier registration; otherwise the binder would pair the
    // new function with the positional and number forms of the old one.
    const auto it = parameters_table_m.find(name);
    if (it != parameters_table_m.end())
        parameters_table_m.erase(it);
    ++version_m;
}

void function_pack_t::add_parameters(name_t name, unnamed_function_t f,
                                     positional_function_t positional, number_function_t numbers,
                                     std::shared_ptr<const vector<name_t>> names) {
    parameters_t entry;
    // The callables of this registration point into the list of names without owning it, so the
    // entry has to keep it alive.
    entry.names = std::move(names);
    entry.positional = std::move(positional);
    entry.numbers = std::move(numbers);
    parameters_table_m.insert(pair<name_t, parameters_t>(name, std::move(entry)));
    unnamed_table_m.insert(pair<name_t, unnamed_function_t>(name, std::move(f)));
    ++version_m;
}

void function_pack_t::add_named(name_t name, named_function_t f) {
    named_table_m.insert(pair<name_t, named_function_t>(name, std::move(f)));
}

const function_pack_t::unnamed_function_t& function_pack_t::find_unnamed(name_t name) const {
    return find_function(unnamed_table_m, name, "find_unnamed");
}

const function_pack_t::named_function_t& function_pack_t::find_named(name_t name) const {
    return find_function(named_table_m, name, "find_named");
}

void function_pack_t::install_into(virtual_machine_t& machine) {
    machine.install_unnamed_function_lookup(
        [this](name_t name, const array_t& arguments) { return find_unnamed(name)(arguments); });
    machine.install_named_function_lookup(
        [this](name_t name, const dictionary_t& arguments) { return find_named(name)(arguments); });
    // Compiled expressions call the functions they name directly, found once.
    machine.install_unnamed_function_binder([this](name_t name) {
        // An empty or unknown name yields this default binding, where the lookups would throw.
        unnamed_function_binding_t binding;
        if (name.empty())
            return binding;
        const auto it = unnamed_table_m.find(name);
        if (it == unnamed_table_m.end())
            return binding;
        binding.function = &it->second;
        binding.version = &version_m;
        // A binding made at version 5 stops matching as soon as another positional registration
        // raises `version_m` to 6.
        binding.expected = version_m;
        const auto parameters = parameters_table_m.find(name);
        if (parameters != parameters_table_m.end()) {
            binding.parameter_names = parameters->second.names.get();
            binding.positional = &parameters->second.positional;
            // Stays null unless parameters and result are all numbers; the entry's `holder` owns
            // the context.
            binding.numbers = parameters->second.numbers.call;
            binding.numbers_context = parameters->second.numbers.context;
        }
        return binding;
    });
}

} // namespace version_1
} // namespace velmor
