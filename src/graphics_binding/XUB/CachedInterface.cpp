#include "graphics_binding/XUB/CachedInterface.hpp"

#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

XUBProc* FetchProcTable(XUBProc* table, std::uint32_t& storedCount, InterfaceLoader loader) {
    return RevalidateProcTable(table, storedCount, loader, true);
}

XUBProc* FetchSingleProcedure(XUBProc* table, std::uint32_t& storedCount, const char* interfaceName,
                              const NamePair& pair) {
    const std::uint32_t current = CurrentUnregisterCount();
    if (current != 0 && current == storedCount) {
        return table;
    }
    table[0] = LookupProcedure(interfaceName, pair.method, pair.procedure);
    if (table[0] == nullptr) {
        return nullptr;
    }
    storedCount = current;
    return table;
}

bool FetchOnce(XUBProc*& table, XUBProc* (*getTable)(), const char* failure) {
    if (table != nullptr) {
        return true;
    }
    table = getTable();
    if (table == nullptr) {
        throw TMLException(failure);
    }
    return true;
}

} // namespace XUB_T_MT
