#pragma once

// Builds compiled expressions (the token arrays of velmor::virtual_machine_t) from a short
// text, so that tests can list expressions as readable strings:
//
//   "@x .variable 1 .add"            name x, operator .variable, number 1, operator .add
//   "\"a b\" true false empty nan"   a string, booleans, the empty value, NaN (also inf, -inf)
//   "[ 1 @x ]"                       a nested array value (a lazy sub-expression, or data)
//   "{ @a 1 @b \"x\" }"              a dictionary value: key names and values in turn
//
// Tokens are separated by blanks. Anything else that parses as a number is a number.

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "script/any_regular_t.hpp"

namespace velmor::test {

namespace detail {

inline void skip_blanks(const char*& p) {
    while (*p == ' ' || *p == '\n' || *p == '\t')
        ++p;
}

inline std::string next_word(const char*& p) {
    const char* start = p;
    while (*p && *p != ' ' && *p != '\n' && *p != '\t')
        ++p;
    return std::string(start, p);
}

inline any_regular_t parse_value(const char*& p);

/// Parses values up to `close` (or the end of the text when `close` is 0).
inline array_t parse_sequence(const char*& p, char close) {
    array_t result;
    for (;;) {
        skip_blanks(p);
        if (*p == '\0') {
            if (close)
                throw std::invalid_argument("token text: missing closing bracket");
            return result;
        }
        if (close && *p == close && (p[1] == '\0' || p[1] == ' ' || p[1] == '\n')) {
            ++p;
            return result;
        }
        result.push_back(parse_value(p));
    }
}

inline any_regular_t parse_value(const char*& p) {
    if (*p == '"') {
        const char* start = ++p;
        while (*p && *p != '"')
            ++p;
        if (*p != '"')
            throw std::invalid_argument("token text: unterminated string");
        string_t text(start, static_cast<std::size_t>(p - start));
        ++p;
        return any_regular_t(std::move(text));
    }
    if (*p == '[' && (p[1] == ' ' || p[1] == ']')) {
        ++p;
        return any_regular_t(parse_sequence(p, ']'));
    }
    if (*p == '{' && (p[1] == ' ' || p[1] == '}')) {
        ++p;
        array_t items = parse_sequence(p, '}');
        if (items.size() % 2 != 0)
            throw std::invalid_argument("token text: dictionary needs key and value pairs");
        dictionary_t dictionary;
        for (std::size_t i = 0; i < items.size(); i += 2)
            dictionary.insert(pair<name_t, any_regular_t>(items[i].checked_value<name_t>(),
                                                          any_regular_t(items[i + 1])));
        return any_regular_t(std::move(dictionary));
    }
    const std::string word = next_word(p);
    if (word[0] == '@')
        return any_regular_t(name_t(word.c_str() + 1));
    if (word[0] == '.')
        return any_regular_t(name_t(word.c_str()));
    if (word == "true")
        return any_regular_t(true);
    if (word == "false")
        return any_regular_t(false);
    if (word == "empty")
        return any_regular_t();
    if (word == "nan")
        return any_regular_t(std::numeric_limits<double>::quiet_NaN());
    if (word == "inf")
        return any_regular_t(std::numeric_limits<double>::infinity());
    if (word == "-inf")
        return any_regular_t(-std::numeric_limits<double>::infinity());
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0')
        throw std::invalid_argument("token text: cannot read '" + word + "'");
    return any_regular_t(number);
}

} // namespace detail

/// The token array written in `text` (see the top of this file).
inline array_t tokens(const char* text) {
    const char* p = text;
    return detail::parse_sequence(p, 0);
}

/// The single value written in `text`.
inline any_regular_t value(const char* text) {
    array_t all = tokens(text);
    if (all.size() != 1)
        throw std::invalid_argument(std::string("token text: not one value: ") + text);
    return any_regular_t(all[0]);
}

/// Value equality that also takes NaN as equal to NaN, for result tables.
inline bool same_value(const any_regular_t& x, const any_regular_t& y) {
    if (x.is_type<double>() && y.is_type<double>() && std::isnan(x.checked_value<double>()))
        return std::isnan(y.checked_value<double>());
    return x == y;
}

} // namespace velmor::test
