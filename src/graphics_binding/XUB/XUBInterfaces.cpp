/*
 * Resolves the binder's own interfaces by name into static procedure tables and makes typed calls
 * through them. A macro ties each interface struct to a name list, a table and a count; Get and
 * Check revalidate that table, while the functions in namespace binder read its entries as they
 * stand and treat a null entry as no answer. The tables are shared, so a reload or a call to
 * PointReleaseProcsAtNothing is seen by the calls that follow. Once the binder is released,
 * PointReleaseProcsAtNothing must run before leftover holders are destroyed, or their release
 * calls would enter a binder that is gone.
 */
#include "graphics_binding/XUB/XUBInterfaces.hpp"

#include "graphics_binding/XUB/XUBClient.hpp"

namespace XUB_T_MT {
namespace {

// Release-type procedures that do nothing, one of each entry's own type: in place before the
// first start and after release, so that holders destroyed at unload never call into the binder.
template <class R, class... A>
R Nothing(A...) {
    // A value-initialized result is null for a handle, 0 for a number and nothing for void, so one
    // body serves both the Release and the AddRef signatures.
    return R();
}

// Splits a function pointer type into its result and argument types, so that the do-nothing
// procedure gets exactly the signature its caller will use. The general template stays undefined,
// so a type that is not a function pointer fails to compile.
template <class Sig>
struct NothingOf;
template <class R, class... A>
struct NothingOf<R (*)(A...)> {
    // The cast only gives the pointer the tables' common type. It has to be cast back to the same
    // signature before it is called, because calling through a different function type is
    // undefined.
    static XUBProc Get() { return reinterpret_cast<XUBProc>(&Nothing<R, A...>); }
};

// Short form that takes the whole pointer type: Nothing<xub::XUBMemFreeProc>() yields a table
// entry, whereas the overload above is the procedure itself, used here only by address.
template <class Sig>
XUBProc Nothing() {
    return NothingOf<Sig>::Get();
}

// The position in this list is the slot in the table, so it must agree with cache_procs:
// "MarkNoPurge" is the eighth name and slot 7, "AddClientPurge" the seventeenth and slot 16. A
// name inserted in the middle shifts the later slots, and the size check will not notice once
// kCount is raised with it. The empty pair closes the list and is not part of kCount.
constexpr NamePair kCachePairs[] = {
    {"NewCacheID", "XUBCacheNewCacheIDProc"},
    {"AddRef", "XUBCacheAddRefProc"},
    {"Release", "XUBCacheReleaseProc"},
    {"Attach", "XUBCacheAttachProcV2"},
    {"Add", "XUBCacheAddProc"},
    {"UpdateCost", "XUBCacheUpdateCostProc"},
    {"ReturnCost", "XUBCacheReturnCostProc"},
    {"MarkNoPurge", "XUBCacheMarkNoPurgeProcV2"},
    {"MarkPurge", "XUBCacheMarkPurgeProc"},
    {"GetCacheTime", "XUBCacheGetCacheTimeProc"},
    {"CurrentCacheSize", "XUBCurrentCacheSizeProc"},
    {"NewCachePurge", "XUBCacheNewCachePurgeProc"},
    {"PurgeNextBlock", "XUBCachePurgeNextBlockProc"},
    {"DeleteCachePurge", "XUBCacheDeleteCachePurgeProc"},
    {"PurgeAll", "XUBCachePurgeAllProc"},
    {"PurgeAllStaticCaches", "XUBCachePurgeAllStaticCachesProc"},
    {"AddClientPurge", "XUBCacheAddRemoveClientPurgeProcV2"},
    {"RemoveClientPurge", "XUBCacheAddRemoveClientPurgeProcV2"},
    {"NewCacheSet", "XUBCacheNewCacheSetProc"},
    {"AddRefCacheSet", "XUBCacheAddRefCacheSetProc"},
    {"DeleteCacheSet", "XUBCacheDeleteCacheSetProc"},
    {"SearchForID", "XUBCacheSearchForIDProc"},
    {"RemoveID", "XUBCacheRemoveIDProc"},
    {"RemoveIDs", "XUBCacheRemoveIDsProc"},
    {"", ""},
};

// AddRef and Release are slots 2 and 3 here. The initial value of gErrorProcs repeats those
// positions by hand, so moving them means changing both.
constexpr NamePair kErrorPairs[] = {
    {"NewError", "XUBNewErrorProc"},
    {"GetCoreError", "XUBGetCoreErrorProc"},
    {"AddRef", "XUBErrorAddRefProcV2"},
    {"Release", "XUBErrorReleaseProc"},
    {"GetErrorMessage", "XUBErrorGetMessageProc"},
    {"GetComponent", "XUBErrorGetComponentProc"},
    {"GetID", "XUBErrorGetIDProc"},
    {"GetErrorInfo", "XUBGetErrorInfoProc"},
    {"", ""},
};

// Four names and the closing pair make five entries, which the size check compares with kCount +
// 1, here 4 + 1.
constexpr NamePair kMemoryPairs[] = {
    {"Alloc", "XUBMemAllocProc"},
    {"Realloc", "XUBMemReallocProc"},
    {"Free", "XUBMemFreeProc"},
    {"GetBlockSize", "XUBMemGetBlockSizeProc"},
    {"", ""},
};

// Release is the fifth name, slot 4, which is also where the initial value of gContainerProcs puts
// its do-nothing procedure.
constexpr NamePair kContainerPairs[] = {
    {"NewFullContainer", "XUBNewFullContainerV5Proc"},
    {"NewContainer", "XUBNewContainerV2Proc"},
    {"CloneContainer", "XUBCloneContainerProc"},
    {"AddRef", "XUBAddRefContainerV2Proc"},
    {"Release", "XUBReleaseContainerProc"},
    {"DecrementWithoutDelete", "XUBDecrementWithoutDeleteProc"},
    {"DeleteUnownedContainer", "XUBDeleteUnownedContainerProc"},
    {"RegisterInterface", "XUBRegisterInterfaceV2Proc"},
    {"RegisterInstance", "XUBRegisterInstanceV2Proc"},
    {"GetMethod", "XUBGetMethodV3Proc"},
    {"GetParentMethod", "XUBGetParentMethodV2Proc"},
    {"GetInstance", "XUBGetInstanceProc"},
    {"NGetInstance", "XUBNGetInstanceProc"},
    {"GetSignature", "XUBGetSignatureProc"},
    {"DebugGetRefCountAddr", "XUBGetRefCountAddrProc"},
    {"GetOffsetToPrimaryInstance", "XUBGetOffsetToPrimaryInstProc"},
    {"", ""},
};

// Slots differ between interfaces: Release is 3 here, 4 for containers and 2 for cache IDs, so an
// index from one namespace must not be used with another table.
constexpr NamePair kSharedBuffPairs[] = {
    {"NewBuffer", "XUBSharedBuffNewBufferV3Proc"},
    {"DeleteUnowned", "XUBSharedBuffDelUnownedProc"},
    {"AddRef", "XUBSharedBuffAddRefProc"},
    {"Release", "XUBSharedBuffReleaseProc"},
    {"GetBuffer", "XUBSharedBuffGetBufferProc"},
    {"GetSize", "XUBSharedBuffGetSizeProc"},
    {"", ""},
};

// DeleteStringAtom gives an atom back, so its slot, 1, is the one redirected after the binder is
// released.
constexpr NamePair kStringPairs[] = {
    {"NewStringAtom", "XUBNewStringAtomProc"},
    {"DeleteStringAtom", "XUBDeleteStringAtomProc"},
    {"GetCString", "XUBGetCStringProc"},
    {"AddRef", "XUBAddRefStringAtomProc"},
    {"", ""},
};

// These entries only create streams, so none of them is redirected when the binder is released.
constexpr NamePair kStreamFactoryPairs[] = {
    {"NewPositionableMemoryStream", "XUBNewPositionableMemoryStreamProc"},
    {"NewPositionableBufferStream", "XUBNewPositionableBufferStreamProc"},
    {"NewPositionableFileStream", "XUBNewPositionableFileStreamProc"},
    {"NewClientSimpleStream", "XUBNewClientSimpleStreamProc"},
    {"NewClientRewindableStream", "XUBNewClientRewindableStreamProc"},
    {"NewClientPositionableStream", "XUBNewClientPositionableStreamProc"},
    {"", ""},
};

// filter_procs names the slots up to PeekTarget, 12. The last four names, slots 13 to 16, have no
// index there, but they are resolved with the rest and so must be found for the load to succeed.
constexpr NamePair kFilterPairs[] = {
    {"NewNullDataSink", "XUBFilterNewNullDataSinkV2Proc"},
    {"NewClientDataSink", "XUBFilterNewClientDataSinkV2Proc"},
    {"NewIdentityFilter", "XUBFilterNewIdentityFilterV2Proc"},
    {"NewClientFilter", "XUBFilterNewClientFilterV2Proc"},
    {"NewFilterJPEG", "XUBFilterNewFilterJPEGV2Proc"},
    {"AddRef", "XUBFilterAddRefV2Proc"},
    {"Release", "XUBFilterReleaseProc"},
    {"Write", "XUBFilterWriteV2Proc"},
    {"IsFilter", "XUBFilterIsFilterProc"},
    {"Close", "XUBFilterCloseProc"},
    {"GetPostScriptFilter", "XUBFilterGetPostScriptFilterProc"},
    {"SetDataSink", "XUBFilterSetDataSinkV2Proc"},
    {"PeekTarget", "XUBFilterPeekTargetProc"},
    {"SetImageParameters", "XUBFilterJPEGSetImageParametersProc"},
    {"SetCompressionParameters", "XUBFilterJPEGSetCompressionParametersProc"},
    {"GetChainState", "XUBFilterGetChainStateV2Proc"},
    {"ResetChainState", "XUBFilterResetChainStateProc"},
    {"", ""},
};

constexpr NamePair kProgressPairs[] = {
    {"NewNullProgress", "XUBProgressNewNullProgressProc"},
    {"NewClientProgress", "XUBProgressNewClientProgressProc"},
    {"AddRef", "XUBProgressAddRefProc"},
    {"Release", "XUBProgressReleaseProc"},
    {"Update", "XUBProgressUpdateProc"},
    {"", ""},
};

// The tables. At load the error interface's "AddRef" and "Release" and the container's
// "Release" point at do-nothing procedures; everything else is null.
GlobalProcTable<24> gCacheProcs{};
// The two leading nulls stand for NewError and GetCoreError, which puts the do-nothing procedures
// on slots 2 and 3.
GlobalProcTable<8> gErrorProcs{
    {nullptr, nullptr, Nothing<xub::XUBErrorAddRefProc>(), Nothing<xub::XUBErrorReleaseProc>()}, 0};
GlobalProcTable<4> gMemoryProcs{};
// Four nulls come first so that the do-nothing Release lands on slot 4; the other eleven entries
// are left null by the initialization.
GlobalProcTable<16> gContainerProcs{
    {nullptr, nullptr, nullptr, nullptr, Nothing<xub::XUBReleaseContainerProc>()}, 0};
GlobalProcTable<6> gSharedBuffProcs{};
GlobalProcTable<4> gStringProcs{};
GlobalProcTable<6> gStreamFactoryProcs{};
GlobalProcTable<17> gFilterProcs{};
GlobalProcTable<5> gProgressProcs{};

} // namespace

// The size check catches a name added or dropped without a matching kCount, but not two names
// swapped. Load fills whichever table it is given, while Get works on the client's own table and
// passes Load along as the loader. #Type makes the struct's name the interface name asked of the
// binder, so renaming a struct changes what is looked up.
#define XUB_T_MT_DEFINE_BINDER_INTERFACE(Type, table, pairs, clearFirst)                           \
    static_assert(sizeof(pairs) / sizeof(NamePair) == Type::kCount + 1);                           \
    const char* Type::Name() {                                                                     \
        return #Type;                                                                              \
    }                                                                                              \
    xub::XUBBool Type::Load(XUBProc* t) {                                                          \
        return ResolveProcTable(pairs, Type::kCount, #Type, t) ? 1 : 0;                            \
    }                                                                                              \
    XUBProc* Type::Table() {                                                                       \
        return table.procs;                                                                        \
    }                                                                                              \
    GlobalProcTable<Type::kCount>& Type::Global() {                                                \
        return table;                                                                              \
    }                                                                                              \
    XUBProc* Type::Get() {                                                                         \
        return RevalidateProcTable(table, &Type::Load, clearFirst);                                \
    }

// Kept apart from the macro above because only the interfaces declared with XUB_T_MT_CHECK have a
// Check; defining one for the others would not compile.
#define XUB_T_MT_DEFINE_CHECK(Type, table)                                                         \
    void Type::Check() {                                                                           \
        CheckProcTable(table, &Type::Load);                                                        \
    }

// The last argument reaches RevalidateProcTable as clearFirst: false for the six interfaces from
// cache to string, true for stream factory, filter and progress.
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBCacheInterface, gCacheProcs, kCachePairs, false)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBErrorInterface, gErrorProcs, kErrorPairs, false)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBMemoryInterface, gMemoryProcs, kMemoryPairs, false)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBContainerInterface, gContainerProcs, kContainerPairs, false)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBSharedBuffInterface, gSharedBuffProcs, kSharedBuffPairs, false)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBStringInterface, gStringProcs, kStringPairs, false)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBStreamFactoryInterface, gStreamFactoryProcs,
                                 kStreamFactoryPairs, true)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBFilterInterface, gFilterProcs, kFilterPairs, true)
XUB_T_MT_DEFINE_BINDER_INTERFACE(XUBProgressInterface, gProgressProcs, kProgressPairs, true)

XUB_T_MT_DEFINE_CHECK(XUBCacheInterface, gCacheProcs)
XUB_T_MT_DEFINE_CHECK(XUBMemoryInterface, gMemoryProcs)
XUB_T_MT_DEFINE_CHECK(XUBContainerInterface, gContainerProcs)
XUB_T_MT_DEFINE_CHECK(XUBSharedBuffInterface, gSharedBuffProcs)

#undef XUB_T_MT_DEFINE_BINDER_INTERFACE
#undef XUB_T_MT_DEFINE_CHECK

void PointReleaseProcsAtNothing() {
    // Only the slots written here change; the other entries keep what they held. A new holder that
    // gives something back in its destructor needs its release slot added here.
    gContainerProcs.procs[container_procs::Release] = Nothing<xub::XUBReleaseContainerProc>();
    // AddRef is no release, but holders may still take another reference to an error at unload;
    // from here on that yields null.
    gErrorProcs.procs[error_procs::AddRef] = Nothing<xub::XUBErrorAddRefProc>();
    gErrorProcs.procs[error_procs::Release] = Nothing<xub::XUBErrorReleaseProc>();
    // This slot, like the shared buffer Release and memory Free below, is null until its interface
    // is loaded, so it gets a callable procedure here even if the load never happened.
    gStringProcs.procs[string_procs::DeleteStringAtom] = Nothing<xub::XUBDeleteStringAtomProc>();
    gSharedBuffProcs.procs[sharedbuff_procs::Release] = Nothing<xub::XUBSharedBuffReleaseProc>();
    gMemoryProcs.procs[memory_procs::Free] = Nothing<xub::XUBMemFreeProc>();
    // The filter, progress and cache-ID holders give their references back through these
    // entries whenever they hold one; once the binder is released its objects went with it.
    gFilterProcs.procs[filter_procs::Release] = Nothing<xub::XUBFilterReleaseProc>();
    gProgressProcs.procs[progress_procs::Release] = Nothing<xub::XUBProgressReleaseProc>();
    // The destructor of CXUBCacheID reads this slot directly, without the Check that the other
    // cache calls make first.
    gCacheProcs.procs[cache_procs::Release] = Nothing<xub::XUBCacheReleaseProc>();
}

// The address is that of a static table, so it stays the same across reloads while the entries
// behind it change. Nothing is loaded here, and entries may still be null.
XUBProc* XUBGetMemoryProcs() {
    return gMemoryProcs.procs;
}
XUBProc* XUBGetStringProcs() {
    return gStringProcs.procs;
}
// Before the first load only slots 2 and 3 of this table can be called.
XUBProc* XUBGetErrorProcs() {
    return gErrorProcs.procs;
}
XUBProc* XUBGetSharedBuffProcs() {
    return gSharedBuffProcs.procs;
}
// Before the first load only slot 4, Release, can be called.
XUBProc* XUBGetContainerProcs() {
    return gContainerProcs.procs;
}

namespace binder {

// Null comes back when the error interface was never loaded, so callers must be ready for an error
// that could not be created. word1 and word2 are passed on untouched.
xub::XUBError NewError(const char* message, const char* component, std::uint32_t id,
                       std::uintptr_t word1, std::uintptr_t word2) {
    auto f = ProcAs<xub::XUBNewErrorProc>(gErrorProcs.procs, error_procs::NewError);
    return f != nullptr ? f(message, component, id, word1, word2) : nullptr;
}

xub::XUBError GetCoreError(std::uint32_t number) {
    auto f = ProcAs<xub::XUBGetCoreErrorProc>(gErrorProcs.procs, error_procs::GetCoreError);
    return f != nullptr ? f(number) : nullptr;
}

// Keep the returned pointer rather than assuming it equals the argument: before the first load and
// after the binder is released it is null, even for a real error.
xub::XUBError ErrorAddRef(xub::XUBError error) {
    auto f = ProcAs<xub::XUBErrorAddRefProc>(gErrorProcs.procs, error_procs::AddRef);
    return f != nullptr ? f(error) : nullptr;
}

// Does nothing before the first load and after the binder is released, since the slot holds a
// do-nothing procedure at both times.
void ErrorRelease(xub::XUBError error) {
    if (auto f = ProcAs<xub::XUBErrorReleaseProc>(gErrorProcs.procs, error_procs::Release)) {
        f(error);
    }
}

xub::XUBStringAtom ErrorGetMessage(xub::XUBError error) {
    auto f = ProcAs<xub::XUBErrorGetMessageProc>(gErrorProcs.procs, error_procs::GetErrorMessage);
    return f != nullptr ? f(error) : nullptr;
}

xub::XUBStringAtom ErrorGetComponent(xub::XUBError error) {
    auto f = ProcAs<xub::XUBErrorGetComponentProc>(gErrorProcs.procs, error_procs::GetComponent);
    return f != nullptr ? f(error) : nullptr;
}

// 0 is also the answer when the entry is missing, so it does not prove that the error carries that
// ID.
std::uint32_t ErrorGetID(xub::XUBError error) {
    auto f = ProcAs<xub::XUBErrorGetIDProc>(gErrorProcs.procs, error_procs::GetID);
    return f != nullptr ? f(error) : 0;
}

xub::XUBStringAtom NewStringAtom(const char* text) {
    auto f = ProcAs<xub::XUBNewStringAtomProc>(gStringProcs.procs, string_procs::NewStringAtom);
    return f != nullptr ? f(text) : nullptr;
}

// The slot starts null and is redirected after release, so at either time the call leaves the atom
// alone.
void DeleteStringAtom(xub::XUBStringAtom atom) {
    if (auto f = ProcAs<xub::XUBDeleteStringAtomProc>(gStringProcs.procs,
                                                      string_procs::DeleteStringAtom)) {
        f(atom);
    }
}

// Null until the string interface is loaded, so test the result before using it as a C string.
const char* GetCString(xub::XUBStringAtom atom) {
    auto f = ProcAs<xub::XUBGetCStringProc>(gStringProcs.procs, string_procs::GetCString);
    return f != nullptr ? f(atom) : nullptr;
}

xub::XUBStringAtom StringAddRef(xub::XUBStringAtom atom) {
    auto f = ProcAs<xub::XUBAddRefStringAtomProc>(gStringProcs.procs, string_procs::AddRef);
    return f != nullptr ? f(atom) : nullptr;
}

// Null covers a missing entry as well as a null from the binder. The size is passed on unchanged,
// 0 included.
void* MemAlloc(std::uint64_t size) {
    auto f = ProcAs<xub::XUBMemAllocProc>(gMemoryProcs.procs, memory_procs::Alloc);
    return f != nullptr ? f(size) : nullptr;
}

// Goes through the same table as MemAlloc, so a block from new or malloc does not belong here.
void MemFree(void* block) {
    if (auto f = ProcAs<xub::XUBMemFreeProc>(gMemoryProcs.procs, memory_procs::Free)) {
        f(block);
    }
}

// 0 when the entry is missing: no reference was taken, and the caller owes no ContainerRelease.
xub::XUBBool ContainerAddRef(xub::XUBContainer container) {
    auto f = ProcAs<xub::XUBAddRefContainerProc>(gContainerProcs.procs, container_procs::AddRef);
    return f != nullptr ? f(container) : 0;
}

void ContainerRelease(xub::XUBContainer container) {
    if (auto f =
            ProcAs<xub::XUBReleaseContainerProc>(gContainerProcs.procs, container_procs::Release)) {
        f(container);
    }
}

// Unlike Release, this slot has no do-nothing procedure at load; it is null then, and the call is
// skipped.
void ContainerDecrementWithoutDelete(xub::XUBContainer container) {
    if (auto f = ProcAs<xub::XUBDecrementWithoutDeleteProc>(
            gContainerProcs.procs, container_procs::DecrementWithoutDelete)) {
        f(container);
    }
}

} // namespace binder
} // namespace XUB_T_MT
