#pragma once

// Per-class procedure-table caches. A wrapper class keeps one cache list holding one procedure
// table per implementation of the containers it wraps, found by the implementation's signature
// pointer, resolved once through the container and revalidated against the binder's unregister
// count. Each list is guarded by its own spin lock.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

/// An element of an intrusive doubly linked list: `next` towards the tail, `previous` towards
/// the head (null for the head).
template <class T, class Parent>
struct double_linked_list_element {
    T* next = nullptr;
    T* previous = nullptr;
};

/// The head of an intrusive list that is never constructed or destroyed as an object: all
/// zero at load.
template <class T>
struct no_construct_double_linked_list {
    T* head;
    std::uint64_t count;
};

/// Objects whose storage comes from the binder's memory interface.
class CXUBClientBase {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
};
class CXUBClientBasePMT : public CXUBClientBase {};

class XUBVTabGeneric;

/// A cache list of one class: nodes, count, the spin-lock word and the number of procedures of
/// one table of the class.
struct XUBVTabListGeneric : no_construct_double_linked_list<XUBVTabGeneric> {
    std::atomic_flag lock;
    std::uint64_t procedureCount;
};

/// A cache list with its procedure count, zero-initialised at load.
constexpr XUBVTabListGeneric MakeVTabList(std::uint64_t procedureCount) {
    return XUBVTabListGeneric{{nullptr, 0}, {}, procedureCount};
}

/// One implementation's table in a cache list. Lives in binder memory: the fixed fields are
/// followed by one procedure address per procedure of the list's class.
class XUBVTabGeneric : public double_linked_list_element<XUBVTabGeneric, CXUBClientBasePMT>,
                       public CXUBClientBase {
public:
    /// Allocates a node for `list` and links it at the head (null atom and signature, never
    /// loaded). Throws `TMLException` "Math overflow exception" when the size overflows and
    /// `std::bad_alloc` when memory is short; the list is unchanged then.
    static XUBVTabGeneric* Create(XUBVTabListGeneric& list);

    /// Releases the atom and unlinks the node (count - 1); `delete` then frees it.
    virtual ~XUBVTabGeneric();

    static void operator delete(void* block) noexcept;

    XUBProc* Table() noexcept { return reinterpret_cast<XUBProc*>(this + 1); }

    XUBVTabListGeneric* list = nullptr;
    xub::XUBStringAtom atom = nullptr;
    const char* signature = nullptr;
    std::uint32_t loadedCount = 0;
    std::uint8_t valid = 0;

private:
    explicit XUBVTabGeneric(XUBVTabListGeneric& owner) noexcept;
};

/// The signature pointer in a container's primary instance, or null (for a null container too).
const char* ContainerSignature(xub::XUBContainer container) noexcept;

/// The object's table in `list`, loaded with `loader` on first sight of its implementation and
/// reloaded when the unregister count moved; null when the table failed to load. Throws
/// `CXUBError` "couldn't get signature" for a null object or signature.
XUBProc* ClassProcTableCacheFind(XUBVTabListGeneric& list, xub::XUBContainer object,
                                 ContainerLoader loader);
/// The same, throwing `CXUBError` "invalid container" instead of returning null.
XUBProc* ClassProcTableCacheFindOrThrow(XUBVTabListGeneric& list, xub::XUBContainer object,
                                        ContainerLoader loader);
/// (Re)loads one node from `object`.
void CacheNodeLoad(XUBVTabGeneric& node, xub::XUBContainer object, ContainerLoader loader);

/// Deletes every node of a list (each unlinks itself).
void DeleteAllNodes(XUBVTabListGeneric& list);

/// Spin lock over a lock word: spins with pause instructions and, from the 33rd spin of a pass
/// on, yields the processor on every spin.
void SpinLockAcquire(std::atomic_flag& lock) noexcept;
void SpinLockRelease(std::atomic_flag& lock) noexcept;

/// Hooks for observing the spin (tests): called on every spin and on every yield.
struct SpinLockHooks {
    void (*pause)(void* context);
    void (*yield)(void* context);
    void* context;
};
void SpinLockAcquire(std::atomic_flag& lock, const SpinLockHooks& hooks) noexcept;

/// Holds a spin lock for a scope, releasing it on every exit.
class SpinLockGuard {
public:
    explicit SpinLockGuard(std::atomic_flag& lock) noexcept : lock_(lock) {
        SpinLockAcquire(lock_);
    }
    SpinLockGuard(const SpinLockGuard&) = delete;
    SpinLockGuard& operator=(const SpinLockGuard&) = delete;
    ~SpinLockGuard() { SpinLockRelease(lock_); }

private:
    std::atomic_flag& lock_;
};

} // namespace XUB_T_MT
