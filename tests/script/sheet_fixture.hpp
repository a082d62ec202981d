#pragma once

// Small sheets built in code: an expression builder that writes the machine's token streams,
// and a sheet whose machine reads cells through `get` and records its monitor calls.

#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"

namespace sheet_fixture {

using velmor::any_regular_t;
using velmor::array_t;
using velmor::dictionary_t;
using velmor::line_position_t;
using velmor::name_t;
using velmor::relation_term_t;
using velmor::sheet_t;

inline any_regular_t token(const char* name) {
    return any_regular_t(name_t(name));
}

/// An expression under construction: its postfix token stream.
struct ex {
    array_t tokens;

    ex() = default;
    ex(double v) { tokens.push_back(any_regular_t(v)); }
    ex(int v) : ex(static_cast<double>(v)) {}
    ex(bool v) { tokens.push_back(any_regular_t(v)); }

    /// A literal value.
    static ex literal(const any_regular_t& v) {
        ex e;
        e.tokens.push_back(v);
        return e;
    }
    ex& then(const ex& next) {
        tokens.insert(tokens.end(), next.tokens.begin(), next.tokens.end());
        return *this;
    }
    ex& op(const char* name) {
        tokens.push_back(token(name));
        return *this;
    }
};

/// The value of cell (or reflected variable) `name`.
inline ex var(const char* name) {
    ex e;
    e.tokens.push_back(token(name));
    return e.op(".variable");
}

inline ex binary(ex a, const ex& b, const char* op) {
    return a.then(b).op(op);
}
inline ex operator+(const ex& a, const ex& b) {
    return binary(a, b, ".add");
}
inline ex operator-(const ex& a, const ex& b) {
    return binary(a, b, ".subtract");
}
inline ex operator*(const ex& a, const ex& b) {
    return binary(a, b, ".multiply");
}
inline ex operator/(const ex& a, const ex& b) {
    return binary(a, b, ".divide");
}
inline ex operator<(const ex& a, const ex& b) {
    return binary(a, b, ".less");
}
inline ex operator>(const ex& a, const ex& b) {
    return binary(a, b, ".greater");
}
inline ex operator==(const ex& a, const ex& b) {
    return binary(a, b, ".equal");
}
inline ex operator!=(const ex& a, const ex& b) {
    return binary(a, b, ".not_equal");
}
inline ex operator!(ex a) {
    return a.op(".not");
}

/// c ? t : e, with lazily evaluated branches.
inline ex if_else(ex c, const ex& t, const ex& e) {
    c.tokens.push_back(any_regular_t(t.tokens));
    c.tokens.push_back(any_regular_t(e.tokens));
    return c.op(".ifelse");
}

/// [x1, ..., xn]
inline ex array_of(std::initializer_list<ex> elements) {
    ex e;
    for (const ex& x : elements)
        e.then(x);
    e.tokens.push_back(any_regular_t(static_cast<double>(elements.size())));
    return e.op(".array");
}

/// f(x1, ..., xn), positional arguments.
inline ex call(const char* function, std::initializer_list<ex> arguments) {
    ex e = array_of(arguments);
    e.tokens.push_back(token(function));
    return e.op(".function");
}

/// A position that tests can recognise by its line.
inline line_position_t at(int line) {
    line_position_t p;
    p.line_number = line;
    return p;
}

inline relation_term_t term(std::initializer_list<const char*> names, const ex& e, int line = 0) {
    relation_term_t t;
    for (const char* n : names)
        t.names.push_back(name_t(n));
    t.position = at(line);
    t.expression = e.tokens;
    return t;
}

/// A short text for a value: numbers in %g, bools, "empty", or the type's name.
inline std::string describe(const any_regular_t& v) {
    if (v.type() == velmor::type_id<double>()) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v.checked_value<double>());
        return text;
    }
    if (v.type() == velmor::type_id<bool>())
        return v.checked_value<bool>() ? "true" : "false";
    if (v == any_regular_t())
        return "empty";
    return velmor::to_string(v.type());
}

/// The names of a dictionary in its iteration order, with their values: "a=1 b=true".
inline std::string describe(const dictionary_t& d) {
    std::string text;
    for (const auto& element : d) {
        if (!text.empty())
            text += ' ';
        text += std::string(element.first.c_str()) + "=" + describe(element.second);
    }
    return text;
}

/// A sheet whose machine resolves plain names through `get`, and a log of monitor calls.
/// The unnamed function "count" returns its argument and counts its calls.
struct test_sheet {
    sheet_t sheet;
    std::vector<std::string> log;
    int count_calls = 0;

    /// `incremental` false: the sheet recomputes everything on every update (names are read
    /// through the lookup only, so no expression counts as depending on cells alone).
    explicit test_sheet(bool incremental = true) {
        sheet.machine.install_variable_lookup([this](name_t name) { return sheet.get(name); });
        // Compiled expressions read cells by slot; with this the sheet recalculates only what
        // a change reaches, so every sheet test also judges the incremental update.
        if (incremental)
            sheet.machine.install_variable_binder(
                [this](name_t name) { return sheet.bind_variable(name); });
        sheet.machine.install_unnamed_function_lookup(
            [this](name_t function, const array_t& arguments) -> any_regular_t {
                if (std::string(function.c_str()) != "count")
                    throw std::logic_error("no function " + std::string(function.c_str()));
                ++count_calls;
                return arguments[0];
            });
    }

    void input(const char* name, const ex& init = ex(), int line = 0) {
        sheet.add_input(name_t(name), at(line), init.tokens);
    }
    void constant(const char* name, const ex& init, int line = 0) {
        sheet.add_constant(name_t(name), at(line), init.tokens);
    }
    /// An interface cell with an initializer and/or an expression.
    void interface(const char* name, const ex& init, const ex& expression = ex(),
                   bool linked = true, int line = 0) {
        sheet.add_interface(name_t(name), linked, at(line), init.tokens, at(line),
                            expression.tokens);
    }
    void output(const char* name, const ex& e, int line = 0) {
        sheet.add_output(name_t(name), at(line), e.tokens);
    }
    void logic(const char* name, const ex& e, int line = 0) {
        sheet.add_logic(name_t(name), at(line), e.tokens);
    }
    void invariant(const char* name, const ex& e, int line = 0) {
        sheet.add_invariant(name_t(name), at(line), e.tokens);
    }
    void relate(const ex& condition, std::initializer_list<relation_term_t> terms, int line = 0) {
        std::vector<relation_term_t> list(terms);
        sheet.add_relation(at(line), condition.tokens, list.data(), list.data() + list.size());
    }

    void set(const char* name, const any_regular_t& v) { sheet.set(name_t(name), v); }
    void set(const char* name, double v) { set(name, any_regular_t(v)); }
    void set(const char* name, bool v) { set(name, any_regular_t(v)); }
    any_regular_t get(const char* name) { return sheet.get(name_t(name)); }
    double number(const char* name) { return get(name).checked_value<double>(); }
    std::string text(const char* name) { return describe(get(name)); }

    /// Logs "name=value" for every value the monitor of `name` reports.
    void watch_value(const char* name) {
        const std::string n = name;
        sheet.monitor_value(name_t(name), [this, n](const any_regular_t& v) {
            log.push_back(n + "=" + describe(v));
        });
    }
    /// Logs "name:ok" / "name:failed" for the invariant state of `name`.
    void watch_invariant(const char* name) {
        const std::string n = name;
        sheet.monitor_invariant_satisfied(
            name_t(name), [this, n](bool ok) { log.push_back(n + (ok ? ":ok" : ":failed")); });
    }
    /// Logs "name:on" / "name:off" for the enabled state of `name`.
    void watch_enabled(const char* name, std::initializer_list<const char*> touch = {}) {
        const std::string n = name;
        std::vector<name_t> names;
        for (const char* t : touch)
            names.push_back(name_t(t));
        sheet.monitor_enabled(name_t(name), names.data(), names.data() + names.size(),
                              [this, n](bool on) { log.push_back(n + (on ? ":on" : ":off")); });
    }
    /// The log since the last call, space separated, and clears it.
    std::string take_log() {
        std::string text;
        for (const std::string& entry : log) {
            if (!text.empty())
                text += ' ';
            text += entry;
        }
        log.clear();
        return text;
    }
};

} // namespace sheet_fixture
