/*
 * Fills procedure tables either by name through the client's lookup procedure or through a
 * container's own method query, and decides when a filled table may still be used. Validity rests
 * on one number, the unregister count: a table is reused while its stored count matches and
 * reloaded otherwise.
 */
#include "graphics_binding/XUB/ProcTable.hpp"

#include "graphics_binding/XUB/AtomString.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {

XUBProc LookupProcedure(const char* interfaceName, const char* methodName,
                        const char* procedureName) {
    const XUBClientState& client = XUBClient();
    // Comes before the missing-procedure check, so an unstarted client gives null and does not
    // throw, whatever the mode.
    if (client.lookup == nullptr) {
        return nullptr;
    }
    XUBProc result = client.lookup(interfaceName, methodName, procedureName);
    if (result == nullptr && client.missingProcedureMode) {
        ThrowMissingProcedure();
    }
    return result;
}

bool ResolveProcTable(const NamePair* pairs, std::size_t count, const char* interfaceName,
                      XUBProc* table) {
    // From the last pair down: a failure leaves the entries above it filled and the ones below
    // it as they were.
    for (std::size_t i = count; i-- > 0;) {
        // With three pairs and the middle one missing, entry 2 is filled, entry 1 becomes null and
        // entry 0 keeps its old value. If the lookup throws, entry 1 keeps its old value too.
        XUBProc result = LookupProcedure(interfaceName, pairs[i].method, pairs[i].procedure);
        table[i] = result;
        if (result == nullptr) {
            return false;
        }
    }
    return true;
}

XUBProc GetContainerMethod(xub::XUBContainer container, xub::XUBStringAtom methodName,
                           xub::XUBStringAtom procedureName, std::int32_t required) {
    auto getMethod =
        ProcAs<xub::XUBGetMethodProc>(XUBGetContainerProcs(), container_procs::GetMethod);
    if (getMethod == nullptr) {
        return nullptr;
    }
    XUBProc result = nullptr;
    // The last argument is the inverse of required: 1 is passed as 0, and 0 as 1.
    xub::XUBError error =
        getMethod(&result, container, methodName, procedureName, required == 0 ? 1 : 0);
    if (error != nullptr) {
        ThrowXUBError(error);
    }
    return result;
}

bool ResolveContainerProcTable(const NamePair* pairs, std::size_t count,
                               xub::XUBContainer container, std::int32_t required, XUBProc* table) {
    for (std::size_t i = 0; i < count; ++i) {
        // The holders give both atoms back, also when the binder reports an error.
        const AtomString procedure(pairs[i].procedure);
        const AtomString method(pairs[i].method);
        table[i] = GetContainerMethod(container, method.atom, procedure.atom, required);
        // Without required, a missing method is stored as null and the loop goes on, so true does
        // not promise a full table; callers must then check entries.
        if (required != 0 && table[i] == nullptr) {
            return false;
        }
    }
    return true;
}

std::uint32_t CurrentUnregisterCount() {
    // Volatile forces a fresh read on every call, since the value behind the address can change
    // between calls.
    const volatile std::uint32_t* address = XUBClient().unregisterCountAddr;
    return address != nullptr ? *address : 0;
}

XUBProc* RevalidateProcTable(XUBProc* table, std::uint32_t& validCount, InterfaceLoader loader,
                             bool clearFirstOnFailure) {
    const std::uint32_t current = CurrentUnregisterCount();
    // A count of 0 means the client never started: nothing is valid then.
    if (current != 0 && current == validCount) {
        return table;
    }
    if (loader(table) != 0) {
        // Stores the count taken before the load. If it goes from 5 to 6 while loading, 5 is kept
        // and the next call reloads. A failed load leaves validCount alone, so the next call tries
        // again.
        validCount = current;
        return table;
    }
    // Name lookup fills entry 0 last, so a failed reload can leave a stale pointer there; clearing
    // it serves callers that test the first entry.
    if (clearFirstOnFailure) {
        table[0] = nullptr;
    }
    return nullptr;
}

void CheckProcTable(XUBProc* table, std::uint32_t& validCount, InterfaceLoader loader) {
    if (RevalidateProcTable(table, validCount, loader, false) == nullptr) {
        ThrowMissingInterface();
    }
}

} // namespace XUB_T_MT
