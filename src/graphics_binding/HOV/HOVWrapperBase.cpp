#include "graphics_binding/HOV/HOVWrapperBase.hpp"

#include <cstring>

namespace XUB_T_MT {

std::size_t SlotOf(const NamePair* pairs, const char* method) {
    for (std::size_t i = 0; pairs[i].method[0] != '\0'; ++i) {
        if (std::strcmp(pairs[i].method, method) == 0) {
            return i;
        }
    }
    // Only reached through a misspelt method name in this library's own wrappers.
    ThrowMissingProcedure();
}

} // namespace XUB_T_MT
