/*
 * Finds the procedure table for a container by walking a list of nodes under the list's spin lock
 * and comparing signature pointers. A hit whose unregister count is current is returned at once, a
 * stale hit is reloaded in place, and a miss creates a node and loads it. Nodes link themselves in
 * when created and unlink in their destructor, so deleting a node is enough to remove it.
 */
#include "graphics_binding/XUB/ClassProcTableCache.hpp"

#include <new>
#include <thread>

#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace XUB_T_MT {

void* CXUBClientBase::operator new(std::size_t size) {
    void* block = binder::MemAlloc(size);
    if (block == nullptr) {
        ThrowBadAlloc();
    }
    return block;
}

void CXUBClientBase::operator delete(void* block) noexcept {
    binder::MemFree(block);
}

XUBVTabGeneric::XUBVTabGeneric(XUBVTabListGeneric& owner) noexcept : list(&owner) {}

XUBVTabGeneric* XUBVTabGeneric::Create(XUBVTabListGeneric& owner) {
    std::uint64_t tableBytes = 0;
    std::uint64_t total = 0;
    // Node and table share one block: a class with 22 procedures needs 176 bytes on top of the
    // node itself. Both steps are checked because a wrapped total would give a block too small for
    // the loop that clears the table.
    if (!CheckedMultiply(8, owner.procedureCount, tableBytes) ||
        !CheckedAdd(tableBytes, sizeof(XUBVTabGeneric), total)) {
        ThrowMathOverflow();
    }
    void* block = binder::MemAlloc(total);
    if (block == nullptr) {
        ThrowBadAlloc();
    }
    // The class's own operator new hides the placement form, so the global one is named
    // explicitly.
    auto* node = ::new (block) XUBVTabGeneric(owner);
    XUBProc* table = node->Table();
    for (std::uint64_t i = 0; i < owner.procedureCount; ++i) {
        table[i] = nullptr;
    }
    node->next = owner.head;
    if (owner.head != nullptr) {
        owner.head->previous = node;
    }
    owner.head = node;
    ++owner.count;
    return node;
}

XUBVTabGeneric::~XUBVTabGeneric() {
    if (atom != nullptr) {
        binder::DeleteStringAtom(atom);
    }
    if (next != nullptr) {
        next->previous = previous;
    }
    if (previous != nullptr) {
        // The head moves only if it still points at this node; a head that was reset to null
        // meanwhile stays null.
        previous->next = next;
    } else if (list != nullptr && list->head == this) {
        list->head = next;
    }
    if (list != nullptr) {
        --list->count;
    }
}

void XUBVTabGeneric::operator delete(void* block) noexcept {
    binder::MemFree(block);
}

const char* ContainerSignature(xub::XUBContainer container) noexcept {
    if (container == nullptr) {
        return nullptr;
    }
    const auto* primary =
        reinterpret_cast<const char*>(container) + XUBClient().primaryInstanceOffset;
    // The signature is the second pointer-sized word of the primary instance, which lies at an
    // offset the client state supplies.
    return reinterpret_cast<const char* const*>(primary)[1];
}

void CacheNodeLoad(XUBVTabGeneric& node, xub::XUBContainer object, ContainerLoader loader) {
    // Read before the loader runs: if the count moves during the load, the stored value is already
    // old and the next lookup loads again.
    node.loadedCount = CurrentUnregisterCount();
    const char* signature = ContainerSignature(object);
    if (signature == nullptr) {
        ThrowCouldntGetSignature();
    }
    // The new atom is made before the old one is deleted, so a failed allocation leaves the node
    // with its previous atom.
    xub::XUBStringAtom fresh = binder::NewStringAtom(signature);
    if (fresh == nullptr) {
        ThrowBadAlloc();
    }
    if (node.atom != nullptr) {
        binder::DeleteStringAtom(node.atom);
    }
    node.atom = fresh;
    node.signature = binder::GetCString(fresh);
    // Until the loader has finished the table is not handed out; a load that throws is tried
    // again by the next lookup instead of leaving a half-filled table marked valid.
    node.valid = 0;
    try {
        // A loader that answers zero is remembered: valid stays 0 under the current count, so
        // later lookups return null without calling it again until the count moves.
        node.valid = loader(object, 1, node.Table()) != 0 ? 1 : 0;
    } catch (...) {
        node.loadedCount = 0;
        throw;
    }
}

XUBProc* ClassProcTableCacheFind(XUBVTabListGeneric& list, xub::XUBContainer object,
                                 ContainerLoader loader) {
    const char* signature = ContainerSignature(object);
    if (signature == nullptr) {
        ThrowCouldntGetSignature();
    }
    // Held across the load as well, so two threads meeting a new implementation cannot both create
    // a node for it. The lock is not recursive: a loader must not look up the same list.
    SpinLockGuard guard(list.lock);
    XUBVTabGeneric* node = list.head;
    // Compares addresses, not text, so a hit needs the container to present the very pointer that
    // the node's atom gave.
    while (node != nullptr && node->signature != signature) {
        node = node->next;
    }
    if (node != nullptr) {
        if (node->loadedCount != CurrentUnregisterCount()) {
            CacheNodeLoad(*node, object, loader);
        }
    } else {
        node = XUBVTabGeneric::Create(list);
        try {
            CacheNodeLoad(*node, object, loader);
        } catch (...) {
            // Also unlinks the new node. A node whose reload throws is kept instead, and is
            // retried later.
            delete node;
            throw;
        }
    }
    return node->valid != 0 ? node->Table() : nullptr;
}

XUBProc* ClassProcTableCacheFindOrThrow(XUBVTabListGeneric& list, xub::XUBContainer object,
                                        ContainerLoader loader) {
    XUBProc* table = ClassProcTableCacheFind(list, object, loader);
    if (table == nullptr) {
        ThrowInvalidContainer();
    }
    return table;
}

// Takes no lock itself, so the caller must keep lookups on this list out while it runs.
void DeleteAllNodes(XUBVTabListGeneric& list) {
    // Each node unlinks itself, so the head is read again every time.
    while (list.head != nullptr) {
        delete list.head;
    }
}

namespace {

inline void CpuPause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

void DefaultPause(void*) {
    CpuPause();
}
void DefaultYield(void*) {
    std::this_thread::yield();
}

constexpr SpinLockHooks kDefaultHooks{&DefaultPause, &DefaultYield, nullptr};

} // namespace

void SpinLockAcquire(std::atomic_flag& lock, const SpinLockHooks& hooks) noexcept {
    if (!lock.test_and_set(std::memory_order_acquire)) {
        return;
    }
    for (;;) {
        std::uint32_t k = 1;
        // Waiting only reads the flag; the exchange, which writes, is tried again once the flag
        // looks clear. Losing that race starts a new pass with k back at 1.
        while (lock.test(std::memory_order_relaxed)) {
            hooks.pause(hooks.context);
            if (k > 32) {
                hooks.yield(hooks.context);
            }
            ++k;
        }
        if (!lock.test_and_set(std::memory_order_acquire)) {
            return;
        }
    }
}

void SpinLockAcquire(std::atomic_flag& lock) noexcept {
    SpinLockAcquire(lock, kDefaultHooks);
}

void SpinLockRelease(std::atomic_flag& lock) noexcept {
    lock.clear(std::memory_order_seq_cst);
}

} // namespace XUB_T_MT
