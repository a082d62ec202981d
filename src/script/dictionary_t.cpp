#include "script/dictionary_t.hpp"

#include <stdexcept>

namespace velmor {
inline namespace version_1 {

namespace {

[[noreturn]] void throw_key_not_found(name_t name) {
    throw std::out_of_range(
        concatenate_strings("dictionary_t: key '", name.c_str(), "' not found"));
}

} // namespace

const any_regular_t& dictionary_lookup(const dictionary_t& dictionary, name_t name) {
    const auto i = dictionary.find(name);
    if (i == dictionary.end()) {
        throw_key_not_found(name);
    }
    return i->second;
}

any_regular_t& dictionary_lookup(dictionary_t& dictionary, name_t name) {
    const auto i = dictionary.find(name);
    if (i == dictionary.end()) {
        throw_key_not_found(name);
    }
    return i->second;
}

bool dictionary_try_get_integer(const dictionary_t& dictionary, name_t name, std::int32_t& out) {
    const auto i = dictionary.find(name);
    if (i == dictionary.end() || !i->second.is_type<double>()) {
        return false;
    }
    out = i->second.checked_integer();
    return true;
}

} // namespace version_1
} // namespace velmor
