#pragma once

// This library's side of the interface binder: acquiring the binder, starting and terminating
// the client (bootstrap procedures, unregister counter, the binder's own interfaces, the global
// errors, the lazy terminators) and releasing it so that every holder of binder objects is safe
// to destroy afterwards. Acquire, start, terminate and release run on one thread, before and
// after all other use of the engines; the state is not guarded.

#include <cstdint>

#include "engines/XUB/XUBInterface.hpp"

namespace XUB_T_MT {

/// An object that wants to hear when the binder purges caches or when the client forgets its
/// binder objects. Members are linked through `next`; no class of this library joins the list.
class XUBCacheClient {
public:
    virtual ~XUBCacheClient() = default;
    /// The binder purges its caches, or the client terminates.
    virtual void Purge() {}
    /// The client forgets every binder object without calling the binder.
    virtual void Forget() {}

    XUBCacheClient* next = nullptr;
};

/// Process-wide client state (zero at load).
struct XUBClientState {
    std::uint32_t acquisitionNumber;
    xub::XUBLookupProc lookup;
    /// `XUBRegisterProcAddress`, `XUBReportError`, `XUBUnregisterInterface`,
    /// `XUBGetUnregisterCountAddr`, `XUBIsMultiThreaded`, in that order.
    xub::XUBProc bootstrap[5];
    const volatile std::uint32_t* unregisterCountAddr;
    bool missingProcedureMode;
    std::int32_t primaryInstanceOffset;
    bool cacheRegistered;
    XUBCacheClient* cacheClients;
};

/// The client state. Read by the resolvers, the revalidation and the per-class caches.
XUBClientState& XUBClient();

/// Acquires the binder with this library's memory and error callbacks and starts the client;
/// returns the lookup procedure, or null when the binder refused or the start failed.
xub::XUBLookupProc XUBAcquire(xub::XUBAllocateProc allocate, xub::XUBReallocateProc reallocate,
                              xub::XUBFreeProc free, xub::XUBBlockSizeProc blockSize,
                              xub::XUBErrorCallback error);
/// The form with two opaque words before the callbacks.
xub::XUBLookupProc XUBAcquire(std::uintptr_t word1, std::uintptr_t word2,
                              xub::XUBAllocateProc allocate, xub::XUBReallocateProc reallocate,
                              xub::XUBFreeProc free, xub::XUBBlockSizeProc blockSize,
                              xub::XUBErrorCallback error);
/// The form without memory callbacks.
xub::XUBLookupProc XUBAcquire(std::uintptr_t word1, std::uintptr_t word2,
                              xub::XUBErrorCallback error);

/// Terminates the client, points the release-type procedures at do-nothing procedures, forgets
/// the bootstrap procedures and the counter address (a later `ReportXUBError` or
/// `XUBRegisterProcs` does nothing) and releases the binder.
void XUBRelease();

/// Starts the client over a lookup procedure; true when started (or already started).
bool XUBClientStart(xub::XUBLookupProc lookup);
/// Purges the cache clients, runs every lazy terminator and drops the global errors.
void XUBClientTerminate();

/// One procedure to register: method name, procedure name and address.
struct XUBProcEntry {
    const char* method;
    const char* procedure;
    xub::XUBProc address;
};
/// Registers `count` procedures under `suite`; false at the first refusal.
bool XUBRegisterProcs(const XUBProcEntry* entries, std::size_t count, const char* suite);

/// Links a cache client at the head of the list (the client must outlive its membership).
void XUBAddCacheClient(XUBCacheClient* client);
/// Unlinks a cache client.
void XUBRemoveCacheClient(XUBCacheClient* client);

} // namespace XUB_T_MT
