#pragma once

// The binder's own interfaces (cache, error, memory, container, shared buffer, string, stream
// factory, filter, progress): their global procedure tables, loaders by name, revalidating
// getters and checks, and typed calls through the tables.
//
// The typed calls go straight through the table entries without revalidation: the client start
// loads the tables they use, and after the client is released the release-type entries point at
// procedures that do nothing, so holders destroyed at unload never reach a binder that is gone.
// An entry that was never loaded is treated as a binder that answers nothing.

#include <cstdint>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

/// One binder interface: table layout, name, loader, getter and (where it has one) check.
#define XUB_T_MT_DECLARE_BINDER_INTERFACE(Type, Count, CHECK_DECL)                                 \
    struct Type {                                                                                  \
        static constexpr std::size_t kCount = Count;                                               \
        /** The interface name the binder publishes it under. */                                   \
        static const char* Name();                                                                 \
        /** Fills `table` by name; non-zero when every procedure was found. */                     \
        static xub::XUBBool Load(XUBProc* table);                                                  \
        /** The client's table itself, without revalidation. */                                    \
        static XUBProc* Table();                                                                   \
        static GlobalProcTable<Count>& Global();                                                   \
        /** The revalidated table, or null when it cannot be loaded. */                            \
        static XUBProc* Get();                                                                     \
        CHECK_DECL                                                                                 \
    }

/** Revalidates; throws "Missing Interface" when that fails. */
#define XUB_T_MT_CHECK static void Check();
#define XUB_T_MT_NO_CHECK

XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBCacheInterface, 24, XUB_T_MT_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBErrorInterface, 8, XUB_T_MT_NO_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBMemoryInterface, 4, XUB_T_MT_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBContainerInterface, 16, XUB_T_MT_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBSharedBuffInterface, 6, XUB_T_MT_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBStringInterface, 4, XUB_T_MT_NO_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBStreamFactoryInterface, 6, XUB_T_MT_NO_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBFilterInterface, 17, XUB_T_MT_NO_CHECK);
XUB_T_MT_DECLARE_BINDER_INTERFACE(XUBProgressInterface, 5, XUB_T_MT_NO_CHECK);

#undef XUB_T_MT_DECLARE_BINDER_INTERFACE
#undef XUB_T_MT_CHECK
#undef XUB_T_MT_NO_CHECK

/// Entry indices of the tables, in the order of their name lists.
namespace cache_procs {
enum : std::size_t {
    NewCacheID = 0,
    AddRef,
    Release,
    MarkNoPurge = 7,
    MarkPurge,
    AddClientPurge = 16,
    RemoveClientPurge
};
}
namespace error_procs {
enum : std::size_t {
    NewError = 0,
    GetCoreError,
    AddRef,
    Release,
    GetErrorMessage,
    GetComponent,
    GetID,
    GetErrorInfo
};
}
namespace memory_procs {
enum : std::size_t { Alloc = 0, Realloc, Free, GetBlockSize };
}
namespace container_procs {
enum : std::size_t {
    NewFullContainer = 0,
    NewContainer,
    CloneContainer,
    AddRef,
    Release,
    DecrementWithoutDelete,
    DeleteUnownedContainer,
    RegisterInterface,
    RegisterInstance,
    GetMethod,
    GetParentMethod,
    GetInstance,
    NGetInstance,
    GetSignature,
    DebugGetRefCountAddr,
    GetOffsetToPrimaryInstance
};
}
namespace sharedbuff_procs {
enum : std::size_t { NewBuffer = 0, DeleteUnowned, AddRef, Release, GetBuffer, GetSize };
}
namespace string_procs {
enum : std::size_t { NewStringAtom = 0, DeleteStringAtom, GetCString, AddRef };
}
namespace streamfactory_procs {
enum : std::size_t {
    NewPositionableMemoryStream = 0,
    NewPositionableBufferStream,
    NewPositionableFileStream,
    NewClientSimpleStream,
    NewClientRewindableStream,
    NewClientPositionableStream
};
}
namespace filter_procs {
enum : std::size_t {
    NewNullDataSink = 0,
    NewClientDataSink,
    NewIdentityFilter,
    NewClientFilter,
    NewFilterJPEG,
    AddRef,
    Release,
    Write,
    IsFilter,
    Close,
    GetPostScriptFilter,
    SetDataSink,
    PeekTarget
};
}
namespace progress_procs {
enum : std::size_t { NewNullProgress = 0, NewClientProgress, AddRef, Release, Update };
}

/// Points the release-type entries (container "Release", error "AddRef" and "Release", string
/// "DeleteStringAtom", shared buffer "Release", memory "Free", and the "Release" of filters,
/// progress objects and cache IDs) at procedures that do nothing.
void PointReleaseProcsAtNothing();

/// Accessors of the binder client's tables (addresses only, nothing revalidated).
XUBProc* XUBGetMemoryProcs();
XUBProc* XUBGetStringProcs();
XUBProc* XUBGetErrorProcs();
XUBProc* XUBGetSharedBuffProcs();
XUBProc* XUBGetContainerProcs();

// Typed calls through the tables.
namespace binder {

xub::XUBError NewError(const char* message, const char* component, std::uint32_t id,
                       std::uintptr_t word1, std::uintptr_t word2);
xub::XUBError GetCoreError(std::uint32_t number);
xub::XUBError ErrorAddRef(xub::XUBError error);
void ErrorRelease(xub::XUBError error);
xub::XUBStringAtom ErrorGetMessage(xub::XUBError error);
xub::XUBStringAtom ErrorGetComponent(xub::XUBError error);
std::uint32_t ErrorGetID(xub::XUBError error);

xub::XUBStringAtom NewStringAtom(const char* text);
void DeleteStringAtom(xub::XUBStringAtom atom);
const char* GetCString(xub::XUBStringAtom atom);
xub::XUBStringAtom StringAddRef(xub::XUBStringAtom atom);

void* MemAlloc(std::uint64_t size);
void MemFree(void* block);

xub::XUBBool ContainerAddRef(xub::XUBContainer container);
void ContainerRelease(xub::XUBContainer container);
void ContainerDecrementWithoutDelete(xub::XUBContainer container);

} // namespace binder
} // namespace XUB_T_MT
