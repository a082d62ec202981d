#include "engines/XUB/Binder.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engines/XUB/BinderState.hpp"

// Binder objects. The handle types are declared opaque in XUBInterface.hpp; their layout is the
// binder's own business, except for containers, whose primary instance (found through
// "GetOffsetToPrimaryInstance") holds the implementation's signature text in its second word.

struct xub::XUBErrorObject {
    int references = 1;
    bool core = false;
    // Held as atoms so that the text of a message stays valid as long as the error lives.
    xub::XUBStringAtom message = nullptr;
    xub::XUBStringAtom component = nullptr;
    std::uint32_t id = 0;
    std::uintptr_t word1 = 0;
    std::uintptr_t word2 = 0;
};

struct xub::XUBStringAtomObject {
    int references = 1;
    std::string text;
};

struct xub::XUBSharedBufferObject {
    int references = 1;
    std::uint64_t size = 0;
    void* data = nullptr;
    bool ownsData = false;
    void* record = nullptr;
    xub::XUBClientBufferRefProc reference = nullptr;
};

struct xub::XUBCacheIDObject {
    int references = 1;
    std::uintptr_t owner = 0;
    bool noPurge = false;
};

namespace engines::binder {
namespace detail {

namespace {
constexpr std::uint64_t kContainerMagic = 0x58554243'4f4e5431ULL; // "XUBCONT1"
} // namespace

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

// --- errors ---------------------------------------------------------------------------------

xub::XUBError NewErrorLocked(const char* message, const char* component, std::uint32_t id,
                             std::uintptr_t w1, std::uintptr_t w2) {
    auto* e = new xub::XUBErrorObject();
    e->message = NewAtom(message != nullptr ? message : "");
    e->component = NewAtom(component != nullptr ? component : "");
    e->id = id;
    e->word1 = w1;
    e->word2 = w2;
    S().errors.insert(e);
    return e;
}

xub::XUBError CoreErrorLocked(std::uint32_t number) {
    auto& slot = S().coreErrors[number];
    if (slot == nullptr) {
        slot = new xub::XUBErrorObject();
        slot->core = true;
        slot->component = NewAtom("TML");
        slot->id = number;
        slot->message = NewAtom(number == 1 ? "out of memory" : "unknown error");
    }
    return slot;
}

namespace {

xub::XUBError NewErrorProc(const char* message, const char* component, std::uint32_t id,
                           std::uintptr_t w1, std::uintptr_t w2) {
    Lock lock(S().mutex);
    return NewErrorLocked(message, component, id, w1, w2);
}

xub::XUBError GetCoreErrorProc(std::uint32_t number) {
    Lock lock(S().mutex);
    xub::XUBError e = CoreErrorLocked(number);
    ++e->references;
    return e;
}

xub::XUBError ErrorAddRefProc(xub::XUBError e) {
    if (e != nullptr) {
        Lock lock(S().mutex);
        ++e->references;
    }
    return e;
}

void ErrorReleaseProc(xub::XUBError e) {
    if (e == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    if (--e->references == 0 && !e->core) {
        S().errors.erase(e);
        DeleteAtom(e->message);
        DeleteAtom(e->component);
        delete e;
    }
}

xub::XUBStringAtom NewStringAtomLocked(const char* text, bool mayFail = true);

xub::XUBStringAtom ErrorGetMessageProc(xub::XUBError e) {
    Lock lock(S().mutex);
    if (e == nullptr) {
        return NewStringAtomLocked("");
    }
    ++e->message->references;
    return e->message;
}

xub::XUBStringAtom ErrorGetComponentProc(xub::XUBError e) {
    Lock lock(S().mutex);
    if (e == nullptr) {
        return NewStringAtomLocked("");
    }
    ++e->component->references;
    return e->component;
}

std::uint32_t ErrorGetIDProc(xub::XUBError e) {
    return e != nullptr ? e->id : 0;
}

xub::XUBBool GetErrorInfoProc(xub::XUBError e, std::uintptr_t* w1, std::uintptr_t* w2) {
    if (e == nullptr) {
        return 0;
    }
    if (w1 != nullptr) {
        *w1 = e->word1;
    }
    if (w2 != nullptr) {
        *w2 = e->word2;
    }
    return 1;
}

// --- string atoms ---------------------------------------------------------------------------

xub::XUBStringAtom NewStringAtomLocked(const char* text, bool mayFail) {
    if (text == nullptr) {
        return nullptr;
    }
    if (mayFail && S().failAtoms > 0) {
        --S().failAtoms;
        return nullptr;
    }
    auto it = S().atoms.find(text);
    if (it != S().atoms.end()) {
        ++it->second->references;
        return it->second;
    }
    auto* a = new xub::XUBStringAtomObject();
    a->text = text;
    S().atoms.emplace(a->text, a);
    return a;
}

void DeleteStringAtomLocked(xub::XUBStringAtom a) {
    if (a == nullptr) {
        return;
    }
    if (--a->references == 0) {
        S().atoms.erase(a->text);
        delete a;
    }
}

xub::XUBStringAtom NewStringAtomProc(const char* text) {
    Lock lock(S().mutex);
    return NewStringAtomLocked(text);
}

void DeleteStringAtomProc(xub::XUBStringAtom a) {
    Lock lock(S().mutex);
    DeleteStringAtomLocked(a);
}

const char* GetCStringProc(xub::XUBStringAtom a) {
    return a != nullptr ? a->text.c_str() : nullptr;
}

xub::XUBStringAtom AddRefStringAtomProc(xub::XUBStringAtom a) {
    if (a != nullptr) {
        Lock lock(S().mutex);
        ++a->references;
    }
    return a;
}

// --- memory ---------------------------------------------------------------------------------

void* MemAllocProc(std::uint64_t size) {
    Lock lock(S().mutex);
    if (S().failAllocations > 0) {
        --S().failAllocations;
        return nullptr;
    }
    void* block = S().allocate != nullptr ? S().allocate(size) : std::malloc(size != 0 ? size : 1);
    if (block != nullptr) {
        S().blocks[block] = size;
    }
    return block;
}

void MemFreeProc(void* block) {
    if (block == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    S().blocks.erase(block);
    if (S().free != nullptr) {
        S().free(block);
    } else {
        std::free(block);
    }
}

std::uint64_t MemGetBlockSizeProc(void* block) {
    Lock lock(S().mutex);
    if (block == nullptr) {
        return 0;
    }
    if (S().blockSize != nullptr) {
        return S().blockSize(block);
    }
    auto it = S().blocks.find(block);
    return it != S().blocks.end() ? it->second : 0;
}

void* MemReallocProc(void* block, std::uint64_t size) {
    Lock lock(S().mutex);
    if (S().reallocate != nullptr) {
        S().blocks.erase(block);
        void* moved = S().reallocate(block, size);
        if (moved != nullptr) {
            S().blocks[moved] = size;
        }
        return moved;
    }
    const std::uint64_t old = block != nullptr ? MemGetBlockSizeProc(block) : 0;
    void* moved = MemAllocProc(size);
    if (moved != nullptr && block != nullptr) {
        std::memcpy(moved, block, std::min(old, size));
        MemFreeProc(block);
    }
    return moved;
}

// --- shared buffers -------------------------------------------------------------------------

xub::XUBSharedBuffer SharedBuffNewBufferProc(std::uint64_t size, void* record,
                                             xub::XUBClientBufferRefProc reference, void* data,
                                             std::uint64_t dataSize) {
    Lock lock(S().mutex);
    if (S().failAllocations > 0) {
        --S().failAllocations;
        return nullptr;
    }
    auto* b = new xub::XUBSharedBufferObject();
    if (record != nullptr) {
        b->record = record;
        b->reference = reference;
        b->data = data;
        b->size = dataSize;
    } else {
        b->size = size;
        b->data = std::calloc(size != 0 ? size : 1, 1);
        b->ownsData = true;
    }
    S().buffers.insert(b);
    return b;
}

void SharedBuffReleaseProc(xub::XUBSharedBuffer b) {
    if (b == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    if (--b->references > 0) {
        return;
    }
    S().buffers.erase(b);
    if (b->ownsData) {
        std::free(b->data);
    } else if (b->reference != nullptr) {
        b->reference(b->record, 0);
    }
    delete b;
}

void SharedBuffDelUnownedProc(xub::XUBSharedBuffer b) {
    SharedBuffReleaseProc(b);
}

void SharedBuffAddRefProc(xub::XUBSharedBuffer b) {
    if (b != nullptr) {
        Lock lock(S().mutex);
        ++b->references;
    }
}

void* SharedBuffGetBufferProc(xub::XUBSharedBuffer b) {
    return b != nullptr ? b->data : nullptr;
}
std::uint64_t SharedBuffGetSizeProc(xub::XUBSharedBuffer b) {
    return b != nullptr ? b->size : 0;
}

// --- cache ----------------------------------------------------------------------------------

xub::XUBCacheID CacheNewCacheIDProc(std::uintptr_t owner) {
    Lock lock(S().mutex);
    if (S().failAllocations > 0) {
        --S().failAllocations;
        return nullptr;
    }
    auto* id = new xub::XUBCacheIDObject();
    id->owner = owner;
    S().cacheIDs.insert(id);
    return id;
}

void CacheAddRefProc(xub::XUBCacheID id) {
    if (id != nullptr) {
        Lock lock(S().mutex);
        ++id->references;
    }
}

void CacheReleaseProc(xub::XUBCacheID id) {
    if (id == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    if (--id->references == 0) {
        S().cacheIDs.erase(id);
        delete id;
    }
}

void CacheMarkNoPurgeProc(xub::XUBCacheID id, std::uintptr_t, xub::XUBBool flag) {
    if (id != nullptr) {
        Lock lock(S().mutex);
        id->noPurge = flag != 0;
    }
}

void CacheMarkPurgeProc(xub::XUBCacheID id) {
    if (id != nullptr) {
        Lock lock(S().mutex);
        id->noPurge = false;
    }
}

xub::XUBBool CacheAddRemoveClientPurgeProc(xub::XUBCachePurgeProc purge, xub::XUBBool) {
    if (purge == nullptr) {
        return 0;
    }
    Lock lock(S().mutex);
    auto& list = S().clientPurges;
    auto it = std::find(list.begin(), list.end(), purge);
    if (it == list.end()) {
        list.push_back(purge);
    } else {
        list.erase(it);
    }
    return 1;
}

void CachePurgeAllProc() {
    std::vector<xub::XUBCachePurgeProc> purges;
    {
        Lock lock(S().mutex);
        purges = S().clientPurges;
    }
    for (auto p : purges) {
        p();
    }
}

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

std::uintptr_t UnsupportedProc() {
    return 0;
}

template <class F>
xub::XUBProc P(F f) {
    return reinterpret_cast<xub::XUBProc>(f);
}

template <int I>
xub::XUBProc LookupN(const char* iface, const char* method, const char* procedure) {
    return Lookup(iface, method, procedure);
}

constexpr xub::XUBLookupProc kLookups[4] = {&LookupN<0>, &LookupN<1>, &LookupN<2>, &LookupN<3>};

struct InterfaceEntries {
    const char* name;
    std::vector<MethodEntry> entries;
};

std::vector<InterfaceEntries> OwnInterfaces() {
    const xub::XUBProc none = P(&UnsupportedProc);
    std::vector<InterfaceEntries> list;
    list.push_back(
        {"XUB",
         {{"XUBRegisterProcAddress", "XUBRegisterProcAddress", P(&RegisterProcAddressProc)},
          {"XUBReportError", "XUBReportError", P(&ReportErrorProc)},
          {"XUBUnregisterInterface", "XUBUnregisterInterface", P(&UnregisterInterfaceProc)},
          {"XUBGetUnregisterCountAddr", "XUBGetUnregisterCountAddr",
           P(&GetUnregisterCountAddrProc)},
          {"XUBIsMultiThreaded", "XUBIsMultiThreaded", P(&IsMultiThreadedProc)}}});
    list.push_back(
        {"XUBCacheInterface",
         {{"NewCacheID", "XUBCacheNewCacheIDProc", P(&CacheNewCacheIDProc)},
          {"AddRef", "XUBCacheAddRefProc", P(&CacheAddRefProc)},
          {"Release", "XUBCacheReleaseProc", P(&CacheReleaseProc)},
          {"Attach", "XUBCacheAttachProcV2", none},
          {"Add", "XUBCacheAddProc", none},
          {"UpdateCost", "XUBCacheUpdateCostProc", none},
          {"ReturnCost", "XUBCacheReturnCostProc", none},
          {"MarkNoPurge", "XUBCacheMarkNoPurgeProcV2", P(&CacheMarkNoPurgeProc)},
          {"MarkPurge", "XUBCacheMarkPurgeProc", P(&CacheMarkPurgeProc)},
          {"GetCacheTime", "XUBCacheGetCacheTimeProc", none},
          {"CurrentCacheSize", "XUBCurrentCacheSizeProc", none},
          {"NewCachePurge", "XUBCacheNewCachePurgeProc", none},
          {"PurgeNextBlock", "XUBCachePurgeNextBlockProc", none},
          {"DeleteCachePurge", "XUBCacheDeleteCachePurgeProc", none},
          {"PurgeAll", "XUBCachePurgeAllProc", P(&CachePurgeAllProc)},
          {"PurgeAllStaticCaches", "XUBCachePurgeAllStaticCachesProc", P(&CachePurgeAllProc)},
          {"AddClientPurge", "XUBCacheAddRemoveClientPurgeProcV2",
           P(&CacheAddRemoveClientPurgeProc)},
          {"RemoveClientPurge", "XUBCacheAddRemoveClientPurgeProcV2",
           P(&CacheAddRemoveClientPurgeProc)},
          {"NewCacheSet", "XUBCacheNewCacheSetProc", none},
          {"AddRefCacheSet", "XUBCacheAddRefCacheSetProc", none},
          {"DeleteCacheSet", "XUBCacheDeleteCacheSetProc", none},
          {"SearchForID", "XUBCacheSearchForIDProc", none},
          {"RemoveID", "XUBCacheRemoveIDProc", none},
          {"RemoveIDs", "XUBCacheRemoveIDsProc", none}}});
    list.push_back({"XUBErrorInterface",
                    {{"NewError", "XUBNewErrorProc", P(&NewErrorProc)},
                     {"GetCoreError", "XUBGetCoreErrorProc", P(&GetCoreErrorProc)},
                     {"AddRef", "XUBErrorAddRefProcV2", P(&ErrorAddRefProc)},
                     {"Release", "XUBErrorReleaseProc", P(&ErrorReleaseProc)},
                     {"GetErrorMessage", "XUBErrorGetMessageProc", P(&ErrorGetMessageProc)},
                     {"GetComponent", "XUBErrorGetComponentProc", P(&ErrorGetComponentProc)},
                     {"GetID", "XUBErrorGetIDProc", P(&ErrorGetIDProc)},
                     {"GetErrorInfo", "XUBGetErrorInfoProc", P(&GetErrorInfoProc)}}});
    list.push_back({"XUBMemoryInterface",
                    {{"Alloc", "XUBMemAllocProc", P(&MemAllocProc)},
                     {"Realloc", "XUBMemReallocProc", P(&MemReallocProc)},
                     {"Free", "XUBMemFreeProc", P(&MemFreeProc)},
                     {"GetBlockSize", "XUBMemGetBlockSizeProc", P(&MemGetBlockSizeProc)}}});
    list.push_back({"XUBSharedBuffInterface",
                    {{"NewBuffer", "XUBSharedBuffNewBufferV3Proc", P(&SharedBuffNewBufferProc)},
                     {"DeleteUnowned", "XUBSharedBuffDelUnownedProc", P(&SharedBuffDelUnownedProc)},
                     {"AddRef", "XUBSharedBuffAddRefProc", P(&SharedBuffAddRefProc)},
                     {"Release", "XUBSharedBuffReleaseProc", P(&SharedBuffReleaseProc)},
                     {"GetBuffer", "XUBSharedBuffGetBufferProc", P(&SharedBuffGetBufferProc)},
                     {"GetSize", "XUBSharedBuffGetSizeProc", P(&SharedBuffGetSizeProc)}}});
    list.push_back({"XUBStringInterface",
                    {{"NewStringAtom", "XUBNewStringAtomProc", P(&NewStringAtomProc)},
                     {"DeleteStringAtom", "XUBDeleteStringAtomProc", P(&DeleteStringAtomProc)},
                     {"GetCString", "XUBGetCStringProc", P(&GetCStringProc)},
                     {"AddRef", "XUBAddRefStringAtomProc", P(&AddRefStringAtomProc)}}});
    for (auto& i : ContainerInterfaceEntries()) {
        list.push_back({i.first, std::move(i.second)});
    }
    for (auto& i : StreamInterfaceEntries()) {
        list.push_back({i.first, std::move(i.second)});
    }
    return list;
}

void RegisterOwnInterfacesLocked() {
    for (auto& i : OwnInterfaces()) {
        for (auto& e : i.entries) {
            RegisterLocked(i.name, e.method, e.procedure, e.address);
        }
    }
}

void UnregisterOwnInterfacesLocked() {
    for (auto& i : OwnInterfaces()) {
        UnregisterLocked(i.name);
    }
}

} // namespace

xub::XUBStringAtom NewAtom(const char* text) {
    Lock lock(S().mutex);
    return NewStringAtomLocked(text, false);
}

void DeleteAtom(xub::XUBStringAtom atom) {
    Lock lock(S().mutex);
    DeleteStringAtomLocked(atom);
}

const char* AtomText(xub::XUBStringAtom atom) {
    return GetCStringProc(atom);
}

xub::XUBError NewError(const char* message, const char* component) {
    return NewErrorProc(message, component, 0, 0, 0);
}

// --- containers -----------------------------------------------------------------------------

xub::XUBContainer MakeContainerLocked(const char* signature, void* client,
                                      xub::XUBDestroyCallback destroy) {
    auto* state = new ContainerState();
    state->client = client;
    state->destroy = destroy;
    auto* c = new xub::XUBContainerObject{kContainerMagic, state, PrimaryInstance{state, nullptr}};
    if (signature != nullptr) {
        auto it = S().implementations.find(signature);
        if (it == S().implementations.end()) {
            auto impl = std::make_shared<Implementation>();
            impl->atom = NewStringAtomLocked(signature, false);
            it = S().implementations.emplace(signature, std::move(impl)).first;
        }
        state->impl = it->second;
        c->primary.signature = AtomText(it->second->atom);
    }
    S().containers.insert(c);
    return c;
}

bool IsLiveContainerLocked(xub::XUBContainer c) {
    return c != nullptr && S().containers.count(c) != 0 && c->magic == kContainerMagic;
}

ContainerState* StateOf(xub::XUBContainer c) {
    Lock lock(S().mutex);
    return IsLiveContainerLocked(c) ? c->state : nullptr;
}

void DestroyContainerLocked(xub::XUBContainer c) {
    S().containers.erase(c);
    ContainerState* state = c->state;
    c->magic = 0;
    delete c;
    if (state->destroy != nullptr) {
        state->destroy(state->client);
    }
    if (state->onDestroy) {
        state->onDestroy(*state);
    }
    delete state;
}

namespace {

xub::XUBContainer NewContainerProc(const char* signature, void* client,
                                   xub::XUBDestroyCallback destroy) {
    Lock lock(S().mutex);
    return MakeContainerLocked(signature, client, destroy);
}

xub::XUBBool AddRefContainerProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    ++S().containerCalls.addRef;
    if (!IsLiveContainerLocked(c) || c->state->rejected) {
        return 0;
    }
    ++c->state->references;
    return 1;
}

void ReleaseContainerProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    ++S().containerCalls.release;
    S().containerCalls.lastRelease = c;
    if (!IsLiveContainerLocked(c)) {
        return;
    }
    if (--c->state->references <= 0) {
        DestroyContainerLocked(c);
    }
}

void DecrementWithoutDeleteProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    ++S().containerCalls.decrementWithoutDelete;
    if (IsLiveContainerLocked(c) && c->state->references > 0) {
        --c->state->references;
    }
}

xub::XUBError GetMethodProc(xub::XUBProc* result, xub::XUBContainer c, xub::XUBStringAtom method,
                            xub::XUBStringAtom procedure, xub::XUBBool) {
    Lock lock(S().mutex);
    ++S().getMethodCalls;
    if (result != nullptr) {
        *result = nullptr;
    }
    if (!IsLiveContainerLocked(c) || method == nullptr || procedure == nullptr) {
        return NewErrorLocked("invalid container", "XUB", 0, 0, 0);
    }
    S().getMethodNames.push_back(method->text);
    const auto& impl = c->state->impl;
    if (!impl) {
        return 0;
    }
    auto f = impl->failures.find(method->text);
    if (f != impl->failures.end()) {
        return NewErrorLocked(f->second.c_str(), "XUB", 0, 0, 0);
    }
    for (const auto& e : impl->methods) {
        if (e.method == method->text && e.procedure == procedure->text) {
            if (result != nullptr) {
                *result = e.address;
            }
            break;
        }
    }
    return 0;
}

const char* GetSignatureProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    return IsLiveContainerLocked(c) ? c->primary.signature : nullptr;
}

std::int32_t GetOffsetToPrimaryInstProc() {
    return static_cast<std::int32_t>(offsetof(xub::XUBContainerObject, primary));
}

} // namespace

std::vector<std::pair<const char*, std::vector<MethodEntry>>> ContainerInterfaceEntries() {
    const xub::XUBProc none = P(&UnsupportedProc);
    return {{"XUBContainerInterface",
             {{"NewFullContainer", "XUBNewFullContainerV5Proc", none},
              {"NewContainer", "XUBNewContainerV2Proc", P(&NewContainerProc)},
              {"CloneContainer", "XUBCloneContainerProc", none},
              {"AddRef", "XUBAddRefContainerV2Proc", P(&AddRefContainerProc)},
              {"Release", "XUBReleaseContainerProc", P(&ReleaseContainerProc)},
              {"DecrementWithoutDelete", "XUBDecrementWithoutDeleteProc",
               P(&DecrementWithoutDeleteProc)},
              {"DeleteUnownedContainer", "XUBDeleteUnownedContainerProc", P(&ReleaseContainerProc)},
              {"RegisterInterface", "XUBRegisterInterfaceV2Proc", none},
              {"RegisterInstance", "XUBRegisterInstanceV2Proc", none},
              {"GetMethod", "XUBGetMethodV3Proc", P(&GetMethodProc)},
              {"GetParentMethod", "XUBGetParentMethodV2Proc", none},
              {"GetInstance", "XUBGetInstanceProc", none},
              {"NGetInstance", "XUBNGetInstanceProc", none},
              {"GetSignature", "XUBGetSignatureProc", P(&GetSignatureProc)},
              {"DebugGetRefCountAddr", "XUBGetRefCountAddrProc", none},
              {"GetOffsetToPrimaryInstance", "XUBGetOffsetToPrimaryInstProc",
               P(&GetOffsetToPrimaryInstProc)}}}};
}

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

// --- object controls --------------------------------------------------------------------------

int LiveErrors() {
    Lock lock(S().mutex);
    return static_cast<int>(S().errors.size());
}

int ErrorReferences(xub::XUBError error) {
    Lock lock(S().mutex);
    return error != nullptr ? error->references : 0;
}

xub::XUBError PeekCoreError(std::uint32_t number) {
    Lock lock(S().mutex);
    return detail::CoreErrorLocked(number);
}

int LiveAtoms() {
    Lock lock(S().mutex);
    return static_cast<int>(S().atoms.size());
}

int AtomReferences(xub::XUBStringAtom atom) {
    Lock lock(S().mutex);
    return atom != nullptr ? atom->references : 0;
}

void FailNextAtoms(int count) {
    Lock lock(S().mutex);
    S().failAtoms = count;
}

int LiveBlocks() {
    Lock lock(S().mutex);
    return static_cast<int>(S().blocks.size());
}

void FailNextAllocations(int count) {
    Lock lock(S().mutex);
    S().failAllocations = count;
}

int LiveSharedBuffers() {
    Lock lock(S().mutex);
    return static_cast<int>(S().buffers.size());
}

int SharedBufferReferences(xub::XUBSharedBuffer buffer) {
    Lock lock(S().mutex);
    return buffer != nullptr ? buffer->references : 0;
}

void DefineImplementation(const std::string& signature, std::vector<MethodEntry> methods) {
    Lock lock(S().mutex);
    auto& impl = S().implementations[signature];
    if (!impl) {
        impl = std::make_shared<detail::Implementation>();
        impl->atom = detail::NewStringAtomLocked(signature.c_str(), false);
    }
    impl->methods = std::move(methods);
    impl->failures.clear();
}

xub::XUBContainer NewContainer(const std::string& signature) {
    Lock lock(S().mutex);
    return detail::MakeContainerLocked(signature.c_str(), nullptr, nullptr);
}

xub::XUBContainer NewUnsignedContainer() {
    Lock lock(S().mutex);
    return detail::MakeContainerLocked(nullptr, nullptr, nullptr);
}

const char* SignatureOf(xub::XUBContainer container) {
    Lock lock(S().mutex);
    return detail::IsLiveContainerLocked(container) ? container->primary.signature : nullptr;
}

int ContainerReferences(xub::XUBContainer container) {
    Lock lock(S().mutex);
    return detail::IsLiveContainerLocked(container) ? container->state->references : -1;
}

void AddRefContainer(xub::XUBContainer container) {
    Lock lock(S().mutex);
    if (detail::IsLiveContainerLocked(container)) {
        ++container->state->references;
    }
}

void ReleaseContainer(xub::XUBContainer container) {
    Lock lock(S().mutex);
    if (detail::IsLiveContainerLocked(container) && --container->state->references <= 0) {
        detail::DestroyContainerLocked(container);
    }
}

int LiveContainers() {
    Lock lock(S().mutex);
    return static_cast<int>(S().containers.size());
}

void RejectContainer(xub::XUBContainer container, bool rejected) {
    Lock lock(S().mutex);
    if (detail::IsLiveContainerLocked(container)) {
        container->state->rejected = rejected;
    }
}

void FailGetMethod(const std::string& signature, const std::string& method,
                   const std::string& message) {
    Lock lock(S().mutex);
    auto it = S().implementations.find(signature);
    if (it != S().implementations.end()) {
        it->second->failures[method] = message;
    }
}

int GetMethodCalls() {
    Lock lock(S().mutex);
    return S().getMethodCalls;
}

std::vector<std::string> GetMethodNames() {
    Lock lock(S().mutex);
    return S().getMethodNames;
}

void ClearGetMethodLog() {
    Lock lock(S().mutex);
    S().getMethodCalls = 0;
    S().getMethodNames.clear();
}

ContainerCalls GetContainerCalls() {
    Lock lock(S().mutex);
    return S().containerCalls;
}

void ClearContainerCalls() {
    Lock lock(S().mutex);
    S().containerCalls = {};
}

int LiveCacheIDs() {
    Lock lock(S().mutex);
    return static_cast<int>(S().cacheIDs.size());
}

bool IsNoPurge(xub::XUBCacheID id) {
    Lock lock(S().mutex);
    return id != nullptr && id->noPurge;
}

int CacheIDReferences(xub::XUBCacheID id) {
    Lock lock(S().mutex);
    return id != nullptr ? id->references : 0;
}

int ClientPurgeCount() {
    Lock lock(S().mutex);
    return static_cast<int>(S().clientPurges.size());
}

void PurgeAll() {
    detail::CachePurgeAllProc();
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
