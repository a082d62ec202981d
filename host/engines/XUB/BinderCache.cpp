// The stand-in binder's cache interface: cache IDs with their no-purge mark, the client purge
// procedures that "PurgeAll" calls, and the controls that observe them.

#include <algorithm>

#include "engines/XUB/BinderState.hpp"

struct xub::XUBCacheIDObject {
    int references = 1;
    std::uintptr_t owner = 0;
    bool noPurge = false;
};

namespace engines::binder {
namespace detail {
namespace {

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

} // namespace

InterfaceList CacheInterfaceEntries() {
    const xub::XUBProc none = P(&UnsupportedProc);
    return {{"XUBCacheInterface",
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
              {"RemoveIDs", "XUBCacheRemoveIDsProc", none}}}};
}

} // namespace detail

using detail::Lock;
using detail::S;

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
