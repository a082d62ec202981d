#include "graphics_binding/XUB/XUBClient.hpp"

#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/ProcTable.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {
namespace {

constinit XUBClientState gClient{};

constexpr const char* kBootstrapNames[5] = {"XUBRegisterProcAddress", "XUBReportError",
                                            "XUBUnregisterInterface", "XUBGetUnregisterCountAddr",
                                            "XUBIsMultiThreaded"};

void PurgeCacheClients() {
    for (XUBCacheClient* c = gClient.cacheClients; c != nullptr; c = c->next) {
        c->Purge();
    }
}

/// The purge procedure registered with the binder's cache.
void CachePurgeProcedure() {
    PurgeCacheClients();
}

xub::XUBCacheAddRemoveClientPurgeProc CacheProc(std::size_t index) {
    return ProcAs<xub::XUBCacheAddRemoveClientPurgeProc>(XUBCacheInterface::Table(), index);
}

/// The steps of a start after the lookup procedure was recorded; false or an exception fails it.
bool StartSteps() {
    // The bootstrap phase runs with missing-procedure mode off from its first lookup on, also
    // when an earlier start left it on: a missing bootstrap procedure fails the start quietly.
    gClient.missingProcedureMode = false;
    for (int i = 0; i < 5; ++i) {
        gClient.bootstrap[i] = LookupProcedure("XUB", kBootstrapNames[i], kBootstrapNames[i]);
        if (gClient.bootstrap[i] == nullptr) {
            return false;
        }
    }
    gClient.unregisterCountAddr =
        reinterpret_cast<xub::XUBGetUnregisterCountAddrProc>(gClient.bootstrap[3])();

    // The error and string interfaces are fetched ahead of the container check so that a
    // "Missing Interface" raised by that check can be made, and read, on a first start; whether
    // they are usable is decided below, in their own steps.
    XUBErrorInterface::Get();
    XUBStringInterface::Get();
    XUBContainerInterface::Check();
    gClient.primaryInstanceOffset = ProcAs<xub::XUBGetOffsetToPrimaryInstProc>(
        XUBContainerInterface::Table(), container_procs::GetOffsetToPrimaryInstance)();

    if (XUBErrorInterface::Get() == nullptr) {
        return false;
    }
    CatchAllError() = CXUBError(binder::GetCoreError(0));
    OutOfMemoryError() = CXUBError(binder::GetCoreError(1));
    if (CatchAllError().error == nullptr) {
        return false;
    }

    if (XUBStringInterface::Get() == nullptr) {
        return false;
    }
    XUBMemoryInterface::Check();
    gClient.missingProcedureMode = true;

    if (!LazyTerminateInitializeAll()) {
        return false;
    }

    if (gClient.cacheClients != nullptr) {
        XUBCacheInterface::Check();
        CacheProc(cache_procs::AddClientPurge)(&CachePurgeProcedure, 1);
    }
    gClient.cacheRegistered = true;
    return true;
}

} // namespace

XUBClientState& XUBClient() {
    return gClient;
}

bool XUBClientStart(xub::XUBLookupProc lookup) {
    if (gClient.lookup != nullptr) {
        return true;
    }
    if (lookup == nullptr) {
        return false;
    }
    gClient.lookup = lookup;
    // A failed start leaves the client not started, and so without global errors.
    auto fail = [] {
        gClient.lookup = nullptr;
        CatchAllError() = CXUBError();
        OutOfMemoryError() = CXUBError();
    };
    try {
        if (StartSteps()) {
            return true;
        }
    } catch (...) {
        fail();
        throw;
    }
    fail();
    return false;
}

void XUBClientTerminate() {
    if (gClient.lookup == nullptr) {
        return;
    }
    gClient.cacheRegistered = false;
    if (gClient.cacheClients != nullptr) {
        XUBCacheInterface::Check();
        CacheProc(cache_procs::RemoveClientPurge)(&CachePurgeProcedure, 1);
    }
    PurgeCacheClients();
    LazyTerminateTerminateAll();
    CatchAllError() = CXUBError();
    OutOfMemoryError() = CXUBError();
    gClient.lookup = nullptr;
}

xub::XUBLookupProc XUBAcquire(std::uintptr_t word1, std::uintptr_t word2,
                              xub::XUBAllocateProc allocate, xub::XUBReallocateProc reallocate,
                              xub::XUBFreeProc free, xub::XUBBlockSizeProc blockSize,
                              xub::XUBErrorCallback error) {
    ++gClient.acquisitionNumber;
    xub::XUBLookupProc lookup = engines::XUBOrdinal11(word1, word2, allocate, reallocate, free,
                                                      blockSize, error, gClient.acquisitionNumber);
    return XUBClientStart(lookup) ? lookup : nullptr;
}

xub::XUBLookupProc XUBAcquire(xub::XUBAllocateProc allocate, xub::XUBReallocateProc reallocate,
                              xub::XUBFreeProc free, xub::XUBBlockSizeProc blockSize,
                              xub::XUBErrorCallback error) {
    return XUBAcquire(0, 0, allocate, reallocate, free, blockSize, error);
}

xub::XUBLookupProc XUBAcquire(std::uintptr_t word1, std::uintptr_t word2,
                              xub::XUBErrorCallback error) {
    return XUBAcquire(word1, word2, nullptr, nullptr, nullptr, nullptr, error);
}

void XUBRelease() {
    XUBClientTerminate();
    PointReleaseProcsAtNothing();
    // The bootstrap procedures and the counter belong to the binder being released: forgotten,
    // a late report or registration does nothing and the tables reload on their next use.
    for (xub::XUBProc& p : gClient.bootstrap) {
        p = nullptr;
    }
    gClient.unregisterCountAddr = nullptr;
    gClient.acquisitionNumber = engines::XUBOrdinal4();
}

bool XUBRegisterProcs(const XUBProcEntry* entries, std::size_t count, const char* suite) {
    auto registerProc = reinterpret_cast<xub::XUBRegisterProcAddressProc>(gClient.bootstrap[0]);
    for (std::size_t i = 0; i < count; ++i) {
        if (registerProc == nullptr ||
            registerProc(suite, entries[i].method, entries[i].procedure, entries[i].address) == 0) {
            return false;
        }
    }
    return true;
}

void XUBAddCacheClient(XUBCacheClient* client) {
    client->next = gClient.cacheClients;
    gClient.cacheClients = client;
}

void XUBRemoveCacheClient(XUBCacheClient* client) {
    for (XUBCacheClient** link = &gClient.cacheClients; *link != nullptr; link = &(*link)->next) {
        if (*link == client) {
            *link = client->next;
            client->next = nullptr;
            return;
        }
    }
}

} // namespace XUB_T_MT
