#pragma once

// Static objects that hold binder resources across client start and terminate. Each links
// itself into one global terminate list when it is constructed; the client start initialises
// every member, the client terminate terminates every member, and unload only unlinks them.

#include <cstddef>
#include <cstdint>

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

class LazyTerminate;
struct XUBDLLEParent {};

/// The terminate list: head and count, zero at load.
struct LazyTerminateList : no_construct_double_linked_list<LazyTerminate> {};
LazyTerminateList& TerminateList() noexcept;

/// Base of the terminate-list members. Construction links at the head.
class LazyTerminate : public double_linked_list_element<LazyTerminate, XUBDLLEParent> {
public:
    LazyTerminate() noexcept;
    LazyTerminate(const LazyTerminate&) = delete;
    LazyTerminate& operator=(const LazyTerminate&) = delete;
    /// Unlinks from the list.
    virtual ~LazyTerminate();

    /// The client starts; false (or an exception) stops the start.
    virtual bool Initialize() { return true; }
    /// The client terminates: give back what is held.
    virtual void Terminate() {}
    /// The client forgets its binder objects without calling the binder.
    virtual void Reset() {}

    LazyTerminateList* list;
};

/// A terminate-list member that owns a cache list and its loader.
class DelVTabListGeneric : public LazyTerminate, public XUBVTabListGeneric {
public:
    DelVTabListGeneric(std::uint64_t procedureCount, ContainerLoader loader) noexcept;
    ~DelVTabListGeneric() override = default;

    /// Deletes every node of the embedded list.
    void Terminate() override;
    /// Forgets the nodes without touching them.
    void Reset() override;

    /// The object's table; throws `CXUBError` "invalid container" when it cannot be had.
    XUBProc* Find(xub::XUBContainer object);

    ContainerLoader loader;
};

/// A `DelVTabListGeneric` for one procedure-table type.
template <class ProcTable>
class TDelVTabList : public DelVTabListGeneric {
public:
    static constexpr std::uint64_t kProcedureCount = sizeof(ProcTable) / sizeof(XUBProc);

    explicit TDelVTabList(ContainerLoader loader) noexcept
        : DelVTabListGeneric(kProcedureCount, loader) {}
    ~TDelVTabList() override = default;

    /// The object's table as `ProcTable`.
    const ProcTable* FindTable(xub::XUBContainer object) {
        return reinterpret_cast<const ProcTable*>(Find(object));
    }
};

/// A terminate-list member that empties the cache list of one wrapper class.
class CacheListTerminate : public LazyTerminate {
public:
    explicit CacheListTerminate(XUBVTabListGeneric& cacheList) noexcept : cacheList_(cacheList) {}
    void Terminate() override { DeleteAllNodes(cacheList_); }
    void Reset() override { cacheList_.head = nullptr; }
    XUBVTabListGeneric& CacheList() const noexcept { return cacheList_; }

private:
    XUBVTabListGeneric& cacheList_;
};

#define XUB_T_MT_CACHE_TERMINATE(Name)                                                             \
    class Name : public CacheListTerminate {                                                       \
    public:                                                                                        \
        Name() noexcept;                                                                           \
        /** The cache list this object empties. */                                                 \
        static XUBVTabListGeneric& List() noexcept;                                                \
        static Name& Instance() noexcept;                                                          \
    }

XUB_T_MT_CACHE_TERMINATE(CHOVGStatePortTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVGraphixPortTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVVirtualImageProducerTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVVirtualImageIteratorTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVVirtualImageTileTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVPortTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVEPSClientTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVPrintDeviceControllerTerminate);
XUB_T_MT_CACHE_TERMINATE(CHOVPrintPSResInfoClientTerminate);
XUB_T_MT_CACHE_TERMINATE(KQLineSegmentTerminate);
XUB_T_MT_CACHE_TERMINATE(KQColorConvSegmentTerminate);
XUB_T_MT_CACHE_TERMINATE(CXUBSimpleStreamTerminate);
XUB_T_MT_CACHE_TERMINATE(CXUBRewindableStreamTerminate);
XUB_T_MT_CACHE_TERMINATE(CXUBPositionableStreamTerminate);

#undef XUB_T_MT_CACHE_TERMINATE

/// The object-model caches keep the base `Reset`, which does nothing.
class CVDRObjectTerminate : public LazyTerminate {
public:
    CVDRObjectTerminate() noexcept;
    void Terminate() override { DeleteAllNodes(List()); }
    static XUBVTabListGeneric& List() noexcept;
    static CVDRObjectTerminate& Instance() noexcept;
};
class CVDRValidatorTerminate : public LazyTerminate {
public:
    CVDRValidatorTerminate() noexcept;
    void Terminate() override { DeleteAllNodes(List()); }
    static XUBVTabListGeneric& List() noexcept;
    static CVDRValidatorTerminate& Instance() noexcept;
};

/// Procedure-table types of the per-class lists held in `TDelVTabList` objects.
struct const_ZELDictionaryTraits {
    struct proctable_type {
        XUBProc Clone, CopyEntries, Get;
    };
};
struct ZELDictionaryTraits {
    struct proctable_type {
        XUBProc Set;
    };
};
struct _t_GYTextInterface {
    XUBProc procs[22];
};
struct _t_GYTextListInterface {
    XUBProc procs[5];
};
struct _t_GYTextWithCTMListInterface {
    XUBProc procs[3];
};
struct _t_GYPSEmitterInterface {
    XUBProc procs[8];
};
struct XUBDataStoreTraits {
    struct proctable_type {
        XUBProc GetBlock;
    };
};
struct XUBSizedDataStoreTraits {
    struct proctable_type {
        XUBProc GetSize;
    };
};
struct XUBDataBlockStreamTraits {
    struct proctable_type {
        XUBProc GetNextBlock, Rewind;
    };
};

/// The static `TDelVTabList` objects.
TDelVTabList<const_ZELDictionaryTraits::proctable_type>& ConstZELDictionaryTables() noexcept;
TDelVTabList<ZELDictionaryTraits::proctable_type>& ZELDictionaryTables() noexcept;
TDelVTabList<_t_GYTextInterface>& GYTextTables() noexcept;
TDelVTabList<_t_GYTextListInterface>& GYTextListTables() noexcept;
TDelVTabList<_t_GYTextWithCTMListInterface>& GYTextWithCTMListTables() noexcept;
TDelVTabList<_t_GYPSEmitterInterface>& GYPSEmitterTables() noexcept;
TDelVTabList<XUBDataStoreTraits::proctable_type>& XUBDataStoreTables() noexcept;
TDelVTabList<XUBSizedDataStoreTraits::proctable_type>& XUBSizedDataStoreTables() noexcept;
TDelVTabList<XUBDataBlockStreamTraits::proctable_type>& XUBDataBlockStreamTables() noexcept;

/// Calls `Initialize` on every member from the head; at the first false (or exception) calls
/// `Terminate` on every member before it, from the head, and returns false.
bool LazyTerminateInitializeAll();
/// Calls `Terminate` on every member from the head.
void LazyTerminateTerminateAll();
/// The forget operation: the cache clients' forget notification, `Reset` on every member, and
/// the release-type procedures pointed at do-nothing procedures. Calls nothing of the binder.
void LazyTerminateForgetAll();

} // namespace XUB_T_MT
