#include "script/virtual_machine_t.hpp"

#include <atomic>
#include <utility>

#include "script/stream_error_t.hpp"
#include "script/virtual_machine_implementation.hpp"

namespace velmor {
inline namespace version_1 {

using machine_detail::invalid_stream;

namespace {

enum class token_kind { name, array, other };

/// What a token holds, as far as evaluation cares. The library's records are unique static
/// objects, so pointer comparisons decide at once for every value the library makes; content
/// comparison (records are equal by content) is the fallback for any other record.
token_kind kind_of(const any_regular_t& token) {
    const type_record_t* record = token.type().record;
    if (record == &type_record_of<name_t>::value)
        return token_kind::name;
    if (record == &type_record_of<double>::value || record == &type_record_of<bool>::value ||
        record == &type_record_of<string_t>::value)
        return token_kind::other;
    if (record == &type_record_of<array_t>::value)
        return token_kind::array;
    if (*record == type_record_of<name_t>::value)
        return token_kind::name;
    if (*record == type_record_of<array_t>::value)
        return token_kind::array;
    return token_kind::other;
}

} // namespace

std::uint64_t virtual_machine_t::implementation_t::next_epoch() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void virtual_machine_t::implementation_t::evaluate(const array_t& expression) {
    if (depth >= max_nesting_depth)
        throw std::runtime_error("Expression nesting too deep.");

    struct frame_t {
        implementation_t& self;
        std::size_t saved_base;
        ~frame_t() {
            --self.depth;
            self.base = saved_base;
        }
    } frame{*this, base};
    ++depth;
    base = value_stack.size();

    for (std::size_t i = 0; i < expression.size(); ++i) {
        const any_regular_t& token = expression[i];
        const token_kind kind = kind_of(token);
        if (kind == token_kind::name) {
            const char* text = token.checked_value<name_t>().c_str();
            if (text[0] == '.') {
                find_operator(text)(*this);
                continue;
            }
        } else if (kind == token_kind::array) {
            if (const std::size_t taken = run_lazy_operator(expression, i)) {
                i += taken;
                continue;
            }
        }
        value_stack.push_back(token);
    }
}

std::size_t virtual_machine_t::implementation_t::run_lazy_operator(const array_t& expression,
                                                                   std::size_t i) {
    const std::size_t n = expression.size();
    auto is_operator = [&expression, n](std::size_t at, const char* name) {
        return at < n && expression[at].is_type<name_t>() &&
               static_text_key_traits::equal(expression[at].checked_value<name_t>().c_str(), name);
    };
    if (is_operator(i + 1, ".and") || is_operator(i + 1, ".or")) {
        const bool decides = is_operator(i + 1, ".or");
        require(1);
        if (top().checked_value<bool>() == decides)
            return 1;
        value_stack.pop_back();
        evaluate_operand(expression[i].checked_value<array_t>());
        if (!top().is_type<bool>())
            throw machine_detail::lazy_operand_bad_cast();
        return 1;
    }
    if (i + 1 < n && expression[i + 1].is_type<array_t>() && is_operator(i + 2, ".ifelse")) {
        require(1);
        const bool condition = top().checked_value<bool>();
        value_stack.pop_back();
        evaluate_operand(expression[condition ? i : i + 1].checked_value<array_t>());
        return 2;
    }
    return 0;
}

virtual_machine_t::virtual_machine_t() : object_m(std::make_unique<implementation_t>()) {}

virtual_machine_t::virtual_machine_t(const virtual_machine_t& x)
    : object_m(std::make_unique<implementation_t>()) {
    object_m->variable_lookup = x.object_m->variable_lookup;
    object_m->unnamed_function_lookup = x.object_m->unnamed_function_lookup;
    object_m->named_function_lookup = x.object_m->named_function_lookup;
    object_m->name_index_lookup = x.object_m->name_index_lookup;
    object_m->number_index_lookup = x.object_m->number_index_lookup;
    object_m->value_stack = x.object_m->value_stack;
    object_m->variable_binder = x.object_m->variable_binder;
    object_m->unnamed_function_binder = x.object_m->unnamed_function_binder;
}

virtual_machine_t& virtual_machine_t::operator=(const virtual_machine_t& x) {
    if (this != &x) {
        virtual_machine_t copy(x);
        std::swap(object_m, copy.object_m);
    }
    return *this;
}

virtual_machine_t::~virtual_machine_t() = default;

void virtual_machine_t::install_variable_lookup(variable_lookup_t lookup) {
    object_m->variable_lookup = std::move(lookup);
    object_m->variable_binder.clear();
    object_m->epoch = implementation_t::next_epoch();
}
void virtual_machine_t::install_unnamed_function_lookup(unnamed_function_lookup_t lookup) {
    object_m->unnamed_function_lookup = std::move(lookup);
    object_m->unnamed_function_binder.clear();
    object_m->epoch = implementation_t::next_epoch();
}
void virtual_machine_t::install_variable_binder(variable_binder_t binder) {
    object_m->variable_binder = std::move(binder);
    object_m->epoch = implementation_t::next_epoch();
}
void virtual_machine_t::install_unnamed_function_binder(unnamed_function_binder_t binder) {
    object_m->unnamed_function_binder = std::move(binder);
    object_m->epoch = implementation_t::next_epoch();
}
void virtual_machine_t::install_named_function_lookup(named_function_lookup_t lookup) {
    object_m->named_function_lookup = std::move(lookup);
}
void virtual_machine_t::install_name_index_lookup(name_index_lookup_t lookup) {
    object_m->name_index_lookup = std::move(lookup);
}
void virtual_machine_t::install_number_index_lookup(number_index_lookup_t lookup) {
    object_m->number_index_lookup = std::move(lookup);
}

void virtual_machine_t::evaluate(const array_t& expression) {
    object_m->evaluate(expression);
}

any_regular_t& virtual_machine_t::back() {
    return object_m->value_stack.back();
}
const any_regular_t& virtual_machine_t::back() const {
    return object_m->value_stack.back();
}
void virtual_machine_t::pop_back() {
    object_m->value_stack.pop_back();
}
std::size_t virtual_machine_t::size() const noexcept {
    return object_m->value_stack.size();
}

any_regular_t evaluate_at(virtual_machine_t& machine, const line_position_t& position,
                          const array_t& expression) {
    const std::size_t height = machine.size();
    try {
        machine.evaluate(expression);
        if (machine.size() != height + 1)
            invalid_stream();
        any_regular_t result(std::move(machine.back()));
        machine.pop_back();
        return result;
    } catch (const std::exception& error) {
        while (machine.size() > height)
            machine.pop_back();
        throw stream_error_t(error, position);
    }
}

} // namespace version_1
} // namespace velmor
