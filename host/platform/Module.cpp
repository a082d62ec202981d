/*
 * Maps an address to the base of the loaded module containing it, through dladdr.
 */
#include "platform/Module.hpp"

#include <dlfcn.h>

namespace platform {

HINSTANCE GetModuleHandleFromAddress(const void* address) {
    Dl_info info{};
    if (address == nullptr || ::dladdr(address, &info) == 0) {
        return nullptr;
    }
    return info.dli_fbase;
}

} // namespace platform
