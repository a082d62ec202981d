// The stand-in binder's core: its state, the registry of procedures by (interface, method,
// procedure) name and its lookup, the bootstrap interface "XUB", the list of the binder's own
// interfaces registered while a client holds it, the numbered entry points that acquire and
// release it, and the controls of the registry, the acquisitions and the event log. The other
// services are in BinderErrors, BinderStrings, BinderMemory, BinderCache, BinderContainers and
// BinderStreams (.cpp).

#include "engines/XUB/Binder.hpp"

#include <algorithm>
#include <utility>

#include "engines/XUB/BinderState.hpp"

namespace engines::binder {
namespace detail {

State& S() {
    // Never destroyed: clients may still release objects while the process exits.
    static State* state = new State();
    return *state;
}

// --- registry -------------------------------------------------------------------------------

void RegisterLocked(const std::string& iface, const std::string& method,
                    const std::string& procedure, xub::XUBProc address) {
    auto& procs = S().registry[iface];
    for (auto& e : procs) {
        if (e.method == method && e.procedure == procedure) {
            e.address = address;
            return;
        }
    }
    procs.push_back(MethodEntry{method, procedure, address});
}

bool UnregisterLocked(const std::string& iface) {
    const bool had = S().registry.erase(iface) > 0;
    S().unregisterCount = S().unregisterCount + 1;
    return had;
}

xub::XUBProc Lookup(const char* iface, const char* method, const char* procedure) {
    if (iface == nullptr || method == nullptr || procedure == nullptr) {
        return nullptr;
    }
    Lock lock(S().mutex);
    auto& log = S().lookups[iface];
    ++log.count;
    if (log.names.size() < 4096) {
        log.names.emplace_back(procedure);
    }
    auto it = S().registry.find(iface);
    if (it == S().registry.end()) {
        return nullptr;
    }
    for (const auto& e : it->second) {
        if (e.method == method && e.procedure == procedure) {
            return e.address;
        }
    }
    return nullptr;
}

std::uintptr_t UnsupportedProc() {
    return 0;
}

namespace {

// --- bootstrap ------------------------------------------------------------------------------

xub::XUBBool RegisterProcAddressProc(const char* suite, const char* method, const char* procedure,
                                     xub::XUBProc address) {
    if (suite == nullptr || method == nullptr || procedure == nullptr || address == nullptr) {
        return 0;
    }
    Lock lock(S().mutex);
    if (S().held == 0) {
        ++S().callsAfterRelease;
        return 0;
    }
    RegisterLocked(suite, method, procedure, address);
    return 1;
}

void ReportErrorProc(const char* text) {
    Lock lock(S().mutex);
    if (S().held == 0) {
        ++S().callsAfterRelease;
        return;
    }
    S().reported.emplace_back(text != nullptr ? text : "");
}

xub::XUBBool UnregisterInterfaceProc(const char* suite) {
    if (suite == nullptr) {
        return 0;
    }
    Lock lock(S().mutex);
    return UnregisterLocked(suite) ? 1 : 0;
}

const volatile std::uint32_t* GetUnregisterCountAddrProc() {
    return &S().unregisterCount;
}

xub::XUBBool IsMultiThreadedProc() {
    return 1;
}

template <int I>
xub::XUBProc LookupN(const char* iface, const char* method, const char* procedure) {
    return Lookup(iface, method, procedure);
}

constexpr xub::XUBLookupProc kLookups[4] = {&LookupN<0>, &LookupN<1>, &LookupN<2>, &LookupN<3>};

/// Every interface of the binder's own, the bootstrap interface first.
InterfaceList OwnInterfaces() {
    InterfaceList list;
    list.push_back(
        {"XUB",
         {{"XUBRegisterProcAddress", "XUBRegisterProcAddress", P(&RegisterProcAddressProc)},
          {"XUBReportError", "XUBReportError", P(&ReportErrorProc)},
          {"XUBUnregisterInterface", "XUBUnregisterInterface", P(&UnregisterInterfaceProc)},
          {"XUBGetUnregisterCountAddr", "XUBGetUnregisterCountAddr",
           P(&GetUnregisterCountAddrProc)},
          {"XUBIsMultiThreaded", "XUBIsMultiThreaded", P(&IsMultiThreadedProc)}}});
    for (InterfaceList (*service)() :
         {&CacheInterfaceEntries, &ErrorInterfaceEntries, &MemoryInterfaceEntries,
          &StringInterfaceEntries, &ContainerInterfaceEntries, &StreamInterfaceEntries}) {
        for (auto& i : service()) {
            list.push_back(std::move(i));
        }
    }
    return list;
}

void RegisterOwnInterfacesLocked() {
    for (auto& i : OwnInterfaces()) {
        for (auto& e : i.second) {
            RegisterLocked(i.first, e.method, e.procedure, e.address);
        }
    }
}

void UnregisterOwnInterfacesLocked() {
    for (auto& i : OwnInterfaces()) {
        UnregisterLocked(i.first);
    }
}

} // namespace
} // namespace detail

using detail::Lock;
using detail::S;

// --- registry controls ------------------------------------------------------------------------

void RegisterProcedure(const std::string& iface, const std::string& method,
                       const std::string& procedure, xub::XUBProc address) {
    Lock lock(S().mutex);
    detail::RegisterLocked(iface, method, procedure, address);
}

void RemoveProcedure(const std::string& iface, const std::string& method) {
    Lock lock(S().mutex);
    auto it = S().registry.find(iface);
    if (it == S().registry.end()) {
        return;
    }
    auto& v = it->second;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const MethodEntry& e) { return e.method == method; }),
            v.end());
}

bool UnregisterInterface(const std::string& iface) {
    Lock lock(S().mutex);
    return detail::UnregisterLocked(iface);
}

bool IsRegistered(const std::string& iface) {
    Lock lock(S().mutex);
    auto it = S().registry.find(iface);
    return it != S().registry.end() && !it->second.empty();
}

std::uint32_t UnregisterCount() {
    return S().unregisterCount;
}

int LookupCount(const std::string& iface) {
    Lock lock(S().mutex);
    auto it = S().lookups.find(iface);
    return it != S().lookups.end() ? it->second.count : 0;
}

std::vector<std::string> LookedUp(const std::string& iface) {
    Lock lock(S().mutex);
    auto it = S().lookups.find(iface);
    return it != S().lookups.end() ? it->second.names : std::vector<std::string>{};
}

void ClearLookupLog() {
    Lock lock(S().mutex);
    S().lookups.clear();
}

// --- acquisition ------------------------------------------------------------------------------

void SetAcquireRefused(bool refused) {
    Lock lock(S().mutex);
    S().acquireRefused = refused;
}

int HeldAcquisitions() {
    Lock lock(S().mutex);
    return S().held;
}

std::uint32_t LastAcquisitionNumber() {
    Lock lock(S().mutex);
    return S().lastAcquisition;
}

int ReleaseCalls() {
    Lock lock(S().mutex);
    return S().releaseCalls;
}

std::vector<std::string> ReportedErrors() {
    Lock lock(S().mutex);
    return S().reported;
}

void ClearReportedErrors() {
    Lock lock(S().mutex);
    S().reported.clear();
}

int CallsAfterRelease() {
    Lock lock(S().mutex);
    return S().callsAfterRelease;
}

void RaiseFatalError(const char* text) {
    xub::XUBErrorCallback callback;
    {
        Lock lock(S().mutex);
        callback = S().errorCallback;
    }
    if (callback != nullptr) {
        callback(text);
    }
}

void LogEvent(const std::string& event) {
    Lock lock(S().mutex);
    S().events.push_back(event);
}

std::vector<std::string> Events() {
    Lock lock(S().mutex);
    return S().events;
}

void ClearEvents() {
    Lock lock(S().mutex);
    S().events.clear();
}

} // namespace engines::binder

// --- numbered entry points --------------------------------------------------------------------

namespace engines {

using binder::detail::Lock;
using binder::detail::S;

xub::XUBLookupProc XUBOrdinal11(std::uintptr_t, std::uintptr_t, xub::XUBAllocateProc allocate,
                                xub::XUBReallocateProc reallocate, xub::XUBFreeProc free,
                                xub::XUBBlockSizeProc blockSize, xub::XUBErrorCallback error,
                                std::uint32_t acquisition) {
    Lock lock(S().mutex);
    S().lastAcquisition = acquisition;
    if (S().acquireRefused) {
        return nullptr;
    }
    if (S().held == 0) {
        // The memory interface hands out the first client's memory; blocks still live from an
        // earlier acquisition keep the procedures that made them only while no new client
        // replaces them, so a client releases everything before it acquires again.
        S().allocate = allocate;
        S().reallocate = reallocate;
        S().free = free;
        S().blockSize = blockSize;
        S().errorCallback = error;
        binder::detail::RegisterOwnInterfacesLocked();
    }
    ++S().held;
    binder::LogEvent("XUB acquire");
    return binder::detail::kLookups[acquisition % 4];
}

std::uint32_t XUBOrdinal4() {
    Lock lock(S().mutex);
    ++S().releaseCalls;
    binder::LogEvent("XUB release");
    if (S().held > 0 && --S().held == 0) {
        binder::detail::UnregisterOwnInterfacesLocked();
        S().errorCallback = nullptr;
    }
    return S().lastAcquisition;
}

} // namespace engines
