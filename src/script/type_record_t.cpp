#include "script/type_record_t.hpp"

#include <ostream>
#include <sstream>

#include <boost/core/demangle.hpp>

namespace velmor {

namespace {

// Three-way comparison of NUL-terminated texts with bytes taken as signed 8-bit values, so the
// order does not depend on the signedness of plain char.
int compare_signed(const char* x, const char* y) {
    for (;; ++x, ++y) {
        const auto a = static_cast<signed char>(*x);
        const auto b = static_cast<signed char>(*y);
        if (a != b) {
            return a < b ? -1 : 1;
        }
        if (a == 0) {
            return 0;
        }
    }
}

} // namespace

const type_record_t type_record_of<double>::value = {nullptr, "double", {}};
const type_record_t type_record_of<bool>::value = {nullptr, "bool", {}};

bool operator==(const type_record_t& x, const type_record_t& y) {
    if (&x == &y) {
        return true;
    }
    if (x.type_info) {
        return y.type_info && *x.type_info == *y.type_info;
    }
    if (y.type_info) {
        return false;
    }
    if (compare_signed(x.name, y.name) != 0) {
        return false;
    }
    for (std::size_t i = 0; i != type_record_t::max_parameters; ++i) {
        const type_record_t* a = x.parameters[i];
        const type_record_t* b = y.parameters[i];
        if (!a || !b) {
            return !a && !b;
        }
        if (!(*a == *b)) {
            return false;
        }
    }
    return true;
}

bool before(const type_record_t& x, const type_record_t& y) {
    if (x.type_info) {
        return y.type_info && x.type_info->before(*y.type_info);
    }
    if (y.type_info) {
        return true;
    }
    if (const int c = compare_signed(x.name, y.name)) {
        return c < 0;
    }
    for (std::size_t i = 0; i != type_record_t::max_parameters; ++i) {
        const type_record_t* a = x.parameters[i];
        const type_record_t* b = y.parameters[i];
        if (!a || !b) {
            return !a && b;
        }
        if (before(*a, *b)) {
            return true;
        }
        if (before(*b, *a)) {
            return false;
        }
    }
    return false;
}

bool needs_type_info(const type_record_t& x) {
    if (x.type_info) {
        return true;
    }
    for (const type_record_t* p : x.parameters) {
        if (!p) {
            break;
        }
        if (needs_type_info(*p)) {
            return true;
        }
    }
    return false;
}

std::ostream& operator<<(std::ostream& out, const type_record_t& x) {
    if (x.type_info) {
        return out << boost::core::demangle(x.type_info->name());
    }
    out << x.name;
    if (x.parameters[0]) {
        out << '<' << *x.parameters[0];
        for (std::size_t i = 1; i != type_record_t::max_parameters && x.parameters[i]; ++i) {
            out << ',' << *x.parameters[i];
        }
        out << '>';
    }
    return out;
}

std::string to_string(const type_record_t& x) {
    std::ostringstream out;
    out << x;
    return std::move(out).str();
}

std::ostream& operator<<(std::ostream& out, type_id_t x) {
    return out << *x.record;
}

std::string to_string(type_id_t x) {
    return to_string(*x.record);
}

} // namespace velmor
