/*
 * Builds each cast error's message in full at construction, so that what() only hands out a
 * pointer into the stored string.
 */
#include "script/bad_cast.hpp"

#include <boost/core/demangle.hpp>

namespace velmor {

bad_cast::bad_cast() : message_("bad_cast") {}

bad_cast::bad_cast(const bad_cast& other) : std::bad_cast(other), message_(other.message_) {}

bad_cast& bad_cast::operator=(const bad_cast& other) {
    message_ = other.message_;
    return *this;
}

bad_cast::bad_cast(const std::type_info& from, const std::type_info& to)
    : message_("bad_cast: " + boost::core::demangle(from.name()) + " -> " +
               boost::core::demangle(to.name())) {}

bad_cast::bad_cast(type_id_t from, type_id_t to)
    : message_("bad_cast: " + to_string(from) + " -> " + to_string(to)) {}

bad_cast::~bad_cast() = default;

// The pointer stays valid until this object is assigned to or destroyed.
const char* bad_cast::what() const noexcept {
    return message_.c_str();
}

} // namespace velmor
