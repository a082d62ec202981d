#pragma once

#include <string>
#include <typeinfo>

#include "script/type_record_t.hpp"

namespace velmor {

/// Raised when a value is asked for a type it does not hold. The message names the held type
/// first and the requested type second: "bad_cast: double -> bool".
class bad_cast : public std::bad_cast {
public:
    /// Message "bad_cast".
    bad_cast();
    bad_cast(const bad_cast& other);
    bad_cast& operator=(const bad_cast& other);
    /// Message "bad_cast: " + readable name of `from` + " -> " + readable name of `to`.
    bad_cast(const std::type_info& from, const std::type_info& to);
    /// Message "bad_cast: " + text form of `from` + " -> " + text form of `to`.
    bad_cast(type_id_t from, type_id_t to);
    ~bad_cast() override;

    const char* what() const noexcept override;

private:
    std::string message_;
};

} // namespace velmor
