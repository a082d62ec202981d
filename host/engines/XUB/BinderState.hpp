#pragma once

// Inner state of the stand-in binder, shared by its source files (one per service: Binder.cpp for
// the registry, lookup and acquisition, then BinderErrors, BinderStrings, BinderMemory,
// BinderCache, BinderContainers and BinderStreams). Not for clients.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engines/XUB/Binder.hpp"

namespace engines::binder::detail {

using Lock = std::lock_guard<std::recursive_mutex>;

/// The primary instance of a container: its second word is the signature text.
struct PrimaryInstance {
    void* data;
    const char* signature;
};

/// One container implementation: its signature atom and its methods.
struct Implementation {
    xub::XUBStringAtom atom = nullptr;
    std::vector<MethodEntry> methods;
    std::map<std::string, std::string> failures;
};

/// Per-container state: references, the client object it serves and the kind-specific data of
/// the binder's own streams and filters.
struct ContainerState {
    int references = 1;
    bool rejected = false;
    std::shared_ptr<Implementation> impl;
    void* client = nullptr;
    xub::XUBDestroyCallback destroy = nullptr;
    std::function<void(ContainerState&)> onDestroy;
    // Streams: memory contents and position, or the client's callbacks.
    std::vector<std::uint8_t> bytes;
    std::uint64_t position = 0;
    xub::XUBStreamReadCallback read = nullptr;
    xub::XUBStreamWriteCallback write = nullptr;
    xub::XUBStreamCreateCallback createRewindable = nullptr;
    xub::XUBStreamRewindCallback rewind = nullptr;
    xub::XUBStreamCreateCallback createPositionable = nullptr;
    xub::XUBStreamMarkCallback mark = nullptr;
    xub::XUBStreamSeekCallback seek = nullptr;
    // Filters: the next sink and the client's callbacks.
    xub::XUBContainer next = nullptr;
    xub::XUBFilterWriteCallback filterWrite = nullptr;
    xub::XUBFilterNotifyCallback second = nullptr;
    xub::XUBFilterQueryCallback third = nullptr;
    xub::XUBFilterNotifyCallback fourth = nullptr;
    xub::XUBFilterNotifyCallback fifth = nullptr;
};

struct LookupLog {
    int count = 0;
    std::vector<std::string> names;
};

struct State {
    std::recursive_mutex mutex;
    std::map<std::string, std::vector<MethodEntry>> registry;
    volatile std::uint32_t unregisterCount = 1;
    std::map<std::string, LookupLog> lookups;

    bool acquireRefused = false;
    int held = 0;
    int releaseCalls = 0;
    std::uint32_t lastAcquisition = 0;
    xub::XUBAllocateProc allocate = nullptr;
    xub::XUBReallocateProc reallocate = nullptr;
    xub::XUBFreeProc free = nullptr;
    xub::XUBBlockSizeProc blockSize = nullptr;
    xub::XUBErrorCallback errorCallback = nullptr;
    std::vector<std::string> reported;
    int callsAfterRelease = 0;
    std::vector<std::string> events;

    std::set<xub::XUBError> errors;
    std::map<std::uint32_t, xub::XUBError> coreErrors;
    std::unordered_map<std::string, xub::XUBStringAtom> atoms;
    int failAtoms = 0;
    std::unordered_map<void*, std::uint64_t> blocks;
    int failAllocations = 0;
    std::set<xub::XUBSharedBuffer> buffers;

    std::map<std::string, std::shared_ptr<Implementation>> implementations;
    std::set<xub::XUBContainer> containers;
    int getMethodCalls = 0;
    std::vector<std::string> getMethodNames;
    ContainerCalls containerCalls;

    std::set<xub::XUBCacheID> cacheIDs;
    std::vector<xub::XUBCachePurgeProc> clientPurges;
    std::set<xub::XUBProgress> progress;
};

State& S();

/// The registration list of one service: (interface name, its procedures) pairs.
using InterfaceList = std::vector<std::pair<const char*, std::vector<MethodEntry>>>;

/// A procedure of any signature as a table entry.
template <class F>
xub::XUBProc P(F f) {
    return reinterpret_cast<xub::XUBProc>(f);
}
/// The procedure behind the methods the stand-in does not implement: answers 0.
std::uintptr_t UnsupportedProc();

void RegisterLocked(const std::string& iface, const std::string& method,
                    const std::string& procedure, xub::XUBProc address);
bool UnregisterLocked(const std::string& iface);
xub::XUBError NewErrorLocked(const char* message, const char* component, std::uint32_t id,
                             std::uintptr_t w1, std::uintptr_t w2);
xub::XUBError CoreErrorLocked(std::uint32_t number);

/// An atom of `text` (null for a null text) with one reference for the caller; with `mayFail`
/// it honours `FailNextAtoms`. The lock is held by the caller.
xub::XUBStringAtom NewStringAtomLocked(const char* text, bool mayFail = true);

/// Atoms and errors for the other binder files (each takes the lock itself).
xub::XUBStringAtom NewAtom(const char* text);
void DeleteAtom(xub::XUBStringAtom atom);
const char* AtomText(xub::XUBStringAtom atom);
xub::XUBError NewError(const char* message, const char* component);

/// Containers: made with one reference; the state of a live one, null otherwise.
xub::XUBContainer MakeContainerLocked(const char* signature, void* client,
                                      xub::XUBDestroyCallback destroy);
bool IsLiveContainerLocked(xub::XUBContainer c);
ContainerState* StateOf(xub::XUBContainer c);
void DestroyContainerLocked(xub::XUBContainer c);

/// Registration lists of the services, each in its own file: the cache, error, memory and
/// shared-buffer, string and container interfaces, and the stream, filter and progress ones.
InterfaceList CacheInterfaceEntries();
InterfaceList ErrorInterfaceEntries();
InterfaceList MemoryInterfaceEntries();
InterfaceList StringInterfaceEntries();
InterfaceList ContainerInterfaceEntries();
InterfaceList StreamInterfaceEntries();

} // namespace engines::binder::detail

// Binder objects. The handle types are declared opaque in XUBInterface.hpp; their layout is the
// binder's own business (each service file defines the objects only it uses), except for
// containers, whose primary instance (found through "GetOffsetToPrimaryInstance") holds the
// implementation's signature text in its second word.

/// A string atom: its text and the references held on it.
struct xub::XUBStringAtomObject {
    int references = 1;
    std::string text;
};

/// A container: its state, then its primary instance.
struct xub::XUBContainerObject {
    std::uint64_t magic;
    engines::binder::detail::ContainerState* state;
    engines::binder::detail::PrimaryInstance primary;
};
