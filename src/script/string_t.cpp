#include "script/string_t.hpp"

#include <ostream>

namespace velmor {

const type_record_t type_record_of<string_t>::value = {nullptr, "string_t:version_1:velmor", {}};

inline namespace version_1 {

std::ostream& operator<<(std::ostream& out, const string_t& s) {
    return out.write(s.begin(), static_cast<std::streamsize>(s.size()));
}

} // namespace version_1
} // namespace velmor
