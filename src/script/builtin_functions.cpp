/*
 * Implements functions that take an argument array or dictionary, compute on numbers or strings
 * and return the result as a dynamically typed value. The array functions check the argument count
 * before reading an element, then read operands through checked_value, which throws when the held
 * type differs. Type names come from a table built once, on the first lookup.
 */
#include "script/builtin_functions.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include <boost/thread/once.hpp>

#include "script/localization.hpp"
#include "script/static_table.hpp"
#include "script/xml_entities.hpp"

namespace velmor {
inline namespace version_1 {
namespace builtin {
namespace {

[[noreturn]] void parameter_error(const char* function) {
    throw std::runtime_error(std::string(function) + ": parameter error");
}

/// Orders the type-name table by record, as the value library orders types everywhere.
struct type_record_key_traits {
    static bool less(const type_record_t* x, const type_record_t* y) { return before(*x, *y); }
    static bool equal(const type_record_t* x, const type_record_t* y) { return *x == *y; }
};

using type_name_table_t =
    static_table<const type_record_t*, const char*, 7, type_record_key_traits>;

const type_name_table_t* type_name_table_g = nullptr;
boost::once_flag type_name_table_once_g = BOOST_ONCE_INIT;

void init_type_name_table() {
    static type_name_table_t table;
    table.entries = {{
        {type_id<double>().record, "number"},
        {type_id<bool>().record, "boolean"},
        {type_id<empty_t>().record, "empty"},
        {type_id<string_t>().record, "string"},
        {type_id<array_t>().record, "array"},
        {type_id<dictionary_t>().record, "dictionary"},
        {type_id<name_t>().record, "name"},
    }};
    // Sorted by record before the pointer is published, so no lookup meets the entries in their
    // written order. The table is a function-local static, so the pointer stays valid after this
    // returns.
    table.sort();
    type_name_table_g = &table;
}

/// The shared walk of `min` and `max`: `replaces(candidate, argument)` says when a later
/// argument takes the candidate's place.
template <typename Replaces>
any_regular_t extreme(const array_t& arguments, const char* function, Replaces replaces) {
    if (arguments.empty())
        parameter_error(function);
    const any_regular_t* candidate = &arguments[0];
    // Starting at 1 leaves a lone argument unchecked. For max of 2, 5, 5 the candidate moves to
    // index 1 and stays there, since 5 > 5 is false.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // Read before the candidate, so if both hold wrong types the error names this argument's
        // type.
        const double value = arguments[i].checked_value<double>();
        if (replaces(candidate->checked_value<double>(), value))
            candidate = &arguments[i];
    }
    return *candidate;
}

// The result refers into `arguments` and lives no longer than that element. A non-string raises
// the parameter error here, not a cast error.
const string_t& single_string(const array_t& arguments, const char* function) {
    if (arguments.size() != 1 || !arguments[0].is_type<string_t>())
        parameter_error(function);
    return arguments[0].checked_value<string_t>();
}

} // namespace

name_t type_name(type_id_t type) {
    // Concurrent first callers wait here until the table is complete; the pointer is null before
    // that.
    boost::call_once(type_name_table_once_g, init_type_name_table);
    if (const char* const* name = type_name_table_g->find(type.record))
        return name_t(*name, false);
    return name_t("unknown", false);
}

any_regular_t typeof_(const array_t& arguments) {
    if (arguments.empty())
        parameter_error("typeof");
    return any_regular_t(type_name(arguments[0].type()));
}

any_regular_t min(const array_t& arguments) {
    return extreme(arguments, "min", [](double c, double a) { return c > a; });
}

any_regular_t max(const array_t& arguments) {
    return extreme(arguments, "max", [](double c, double a) { return a > c; });
}

any_regular_t round(const array_t& arguments) {
    if (arguments.empty())
        parameter_error("round");
    const double x = arguments[0].checked_value<double>();
    // Shifts by half away from zero, then cuts back toward zero: 2.5 becomes 3.0 and floors to 3,
    // -2.5 becomes -3.0 and ceils to -3.
    const double y = x < 0 ? x - 0.5 : x + 0.5;
    return any_regular_t(y < 0 ? std::ceil(y) : std::floor(y));
}

any_regular_t localize(const array_t& arguments) {
    if (arguments.size() != 1)
        parameter_error("localize");
    // Unlike the XML functions, a non-string argument raises the cast error here.
    const string_t& text = arguments[0].checked_value<string_t>();
    if (!HasLocalizationRoutine())
        return any_regular_t(text);
    return any_regular_t(string_t(CallLocalizationRoutine(text.str())));
}

any_regular_t xml_escape(const array_t& arguments) {
    return any_regular_t(XmlEscapeText(single_string(arguments, "xml_escape")));
}

any_regular_t xml_unescape(const array_t& arguments) {
    return any_regular_t(XmlUnescapeText(single_string(arguments, "xml_unescape")));
}

any_regular_t scale(const dictionary_t& arguments) {
    // The type test comes before the read, so a wrongly typed entry yields the fallback instead of
    // throwing. With m = 2, x = 3 and no b the result is 6.
    auto number = [&arguments](const char* key, double fallback) {
        auto it = arguments.find(name_t(key, false));
        if (it == arguments.end() || !it->second.is_type<double>())
            return fallback;
        return it->second.checked_value<double>();
    };
    const double m = number("m", 1.0);
    const double x = number("x", 0.0);
    const double b = number("b", 0.0);
    return any_regular_t(x * m + b);
}

} // namespace builtin
} // namespace version_1
} // namespace velmor
