// Compiled expressions' bindings and calls: names resolved for a machine, the argument blocks
// of the number stream's calls, and calls bound to functions with parameter names.

#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "script/compiled_program.hpp"

namespace velmor {
inline namespace version_1 {

using namespace compiled_detail;

void compiled_expression_t::access::bind(const impl_t& m, const compiled_expression_t& expression) {
    const program_t& p = *expression.program_;
    bindings_t*& own = expression.bindings_;
    const std::size_t variable_count = p.variables.size();
    const std::size_t function_count = p.functions.size();
    const bool with_calls = p.numbers && p.numbers->has_calls;
    if (own == &unbound || own->variable_count != variable_count ||
        own->function_count != function_count || (with_calls && !own->has_calls())) {
        // The first binding of the copy (or the first since it took a program of another
        // shape while running): a block with room for the program's names, and for its
        // calls' lists when its number stream makes calls.
        bindings_t* const made = bindings_t::make(variable_count, function_count, with_calls);
        if (own != &unbound) {
            made->set_running(own->running);
            bindings_t::destroy(own);
        }
        own = made;
    }
    bindings_t& b = *own;
    b.unmake();
    // Each binding is made in place from the binder's answer: no default filled in first. A
    // binder that fails leaves the rest as lookups by name (and the expression unbound).
    unnamed_function_binding_t* const functions = b.functions();
    std::uninitialized_value_construct_n(functions, function_count);
    variable_binding_t* const variables = b.variables();
    std::size_t i = 0;
    if (m.variable_binder && !m.variable_lookup.empty()) {
        try {
            for (; i < variable_count; ++i)
                new (variables + i) variable_binding_t(m.variable_binder(p.variables[i]));
        } catch (...) {
            std::uninitialized_value_construct_n(variables + i, variable_count - i);
            b.made = true;
            throw;
        }
    }
    std::uninitialized_value_construct_n(variables + i, variable_count - i);
    b.made = true;
    if (m.unnamed_function_binder && !m.unnamed_function_lookup.empty())
        for (std::size_t k = 0; k < function_count; ++k)
            functions[k] = m.unnamed_function_binder(p.functions[k]);
    bind_parameters(p, b);
    b.set_epoch(m.epoch);
}

void compiled_expression_t::access::bind_parameters(const program_t& p, bindings_t& b) {
    if (!p.numbers || !p.numbers->has_calls) {
        if (b.has_calls())
            b.calls().parameter_calls.clear();
        return;
    }
    std::vector<parameter_call_t>& parameter_calls = b.calls().parameter_calls;
    parameter_calls.clear();
    const block_span_t<call_site_t>& calls = p.numbers->calls;
    parameter_calls.resize(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const call_site_t& c = calls[i];
        const unnamed_function_binding_t& bound = b.functions()[c.function];
        if (c.form != call_site_t::form_t::positional_dictionary || c.unnamed_builtin ||
            !bound.current() || !bound.positional)
            continue;
        // Each parameter takes the last argument under its name (the dictionary keeps the
        // last value of a repeated key); without one the dictionary form raises the error.
        parameter_call_t call;
        bool complete = true;
        for (const name_t& name : *bound.parameter_names) {
            std::size_t from = c.keys.size();
            for (std::size_t k = 0; k < c.keys.size(); ++k)
                if (c.keys[k] == name)
                    from = k;
            complete = complete && from < c.keys.size();
            call.from.push_back(static_cast<std::uint32_t>(from));
        }
        if (!complete)
            continue;
        for (std::uint32_t from : call.from) {
            const stack_entry_t& a = c.arguments[from];
            call.values.push_back(argument_value(p, a, nullptr));
        }
        call.active = true;
        call.version = bound.version;
        call.expected = bound.expected;
        call.number_function = bound.numbers;
        call.number_context = bound.numbers_context;
        // All numbers, for a function that takes and gives numbers: no values at all.
        call.numbers = bound.numbers != nullptr && call.from.size() <= max_number_parameters;
        for (std::size_t k = 0; call.numbers && k < call.from.size(); ++k) {
            const stack_entry_t& a = c.arguments[call.from[k]];
            const bool constant = !in_slot(a);
            if (constant ? !argument_value(p, a, nullptr).is_type<double>()
                         : a.source != stack_entry_t::source_t::number)
                call.numbers = false;
            else if (constant)
                call.number_constants[k] = argument_value(p, a, nullptr).checked_value<double>();
            call.number_from[k] = constant ? -1 : static_cast<std::int8_t>(a.index);
        }
        call.number_count = static_cast<std::uint8_t>(call.from.size());
        parameter_calls[i] = std::move(call);
    }
}

void compiled_expression_t::access::build_blocks(const program_t& p, bindings_t& b) {
    const number_program_t& n = *p.numbers;
    std::vector<any_regular_t> blocks;
    std::vector<any_regular_t*> positions(n.positions, nullptr);
    blocks.reserve(n.calls.size());
    for (const call_site_t& c : n.calls) {
        array_t values;
        values.reserve(c.arguments.size());
        for (const stack_entry_t& a : c.arguments) {
            values.push_back(argument_value(p, a, nullptr));
        }
        if (c.form == call_site_t::form_t::positional) {
            blocks.emplace_back(std::move(values));
            array_t& block = blocks.back().checked_value<array_t>();
            for (std::size_t i = 0; i < block.size(); ++i)
                positions[c.positions_begin + i] = &block[i];
            continue;
        }
        // The dictionary the value stream would build: the pairs inserted in order, a repeated
        // key keeping its last value (an earlier argument under the key is never stored).
        dictionary_t pairs;
        for (std::size_t i = 0; i < values.size(); ++i)
            pairs.insert(pair<name_t, any_regular_t>(c.keys[i], values[i]));
        if (c.form == call_site_t::form_t::positional_dictionary) {
            array_t wrapped;
            wrapped.push_back(any_regular_t(std::move(pairs)));
            blocks.emplace_back(std::move(wrapped));
        } else {
            blocks.emplace_back(std::move(pairs));
        }
        any_regular_t& holder = c.form == call_site_t::form_t::named
                                    ? blocks.back()
                                    : blocks.back().checked_value<array_t>()[0];
        dictionary_t& dictionary = holder.checked_value<dictionary_t>();
        for (std::size_t i = 0; i < values.size(); ++i) {
            bool repeated = false;
            for (std::size_t j = i + 1; j < values.size(); ++j)
                repeated = repeated || c.keys[j] == c.keys[i];
            if (!repeated)
                positions[c.positions_begin + i] = &dictionary.find(c.keys[i])->second;
        }
    }
    b.calls().call_blocks = std::move(blocks);
    b.calls().call_positions = std::move(positions);
}

any_regular_t compiled_expression_t::access::call(impl_t& m, const compiled_expression_t& e,
                                                  std::uint32_t site, const double* s) {
    const program_t& p = *e.program_;
    const call_site_t& c = p.numbers->calls[site];
    // The copy's argument values are in use until the callee returns: an evaluation of this
    // copy nested in the call takes the value stream.
    running_guard_t running(e);
    bindings_t& b = *e.bindings_;
    bindings_t::calls_t& kept = b.calls();
    if (!kept.parameter_calls.empty() && kept.parameter_calls[site].active &&
        !m.unnamed_function_lookup.empty()) {
        const unnamed_function_binding_t& bound = b.functions()[c.function];
        if (bound.current()) {
            // The parameters take the values straight from the arguments.
            parameter_call_t& call = kept.parameter_calls[site];
            for (std::size_t k = 0; k < call.from.size(); ++k) {
                const stack_entry_t& a = c.arguments[call.from[k]];
                if (in_slot(a))
                    store(call.values[k], a.source, s[a.index]);
            }
            return (*bound.positional)(call.values.data());
        }
    }
    if (kept.call_blocks.empty())
        build_blocks(p, b);
    any_regular_t* const* positions = kept.call_positions.data() + c.positions_begin;
    for (std::size_t i = 0; i < c.arguments.size(); ++i) {
        const stack_entry_t& a = c.arguments[i];
        if (in_slot(a) && positions[i])
            store(*positions[i], a.source, s[a.index]);
    }
    const any_regular_t& block = kept.call_blocks[site];
    if (c.form == call_site_t::form_t::named) {
        const dictionary_t& arguments = block.checked_value<dictionary_t>();
        if (c.named_builtin)
            return c.named_builtin(arguments);
        if (m.named_function_lookup.empty())
            throw std::logic_error(
                concatenate_strings("Function '", c.name.c_str(), "' not defined."));
        return m.named_function_lookup(c.name, arguments);
    }
    const array_t& arguments = block.checked_value<array_t>();
    if (c.unnamed_builtin)
        return c.unnamed_builtin(arguments);
    if (m.unnamed_function_lookup.empty())
        throw std::logic_error(concatenate_strings("Function '", c.name.c_str(), "' not defined."));
    const unnamed_function_binding_t& bound = b.functions()[c.function];
    if (bound.current())
        return (*bound.function)(arguments);
    return m.unnamed_function_lookup(c.name, arguments);
}

} // namespace version_1
} // namespace velmor
