#pragma once

// The calling interface of the interface binder and of the engines that publish procedures
// through it: the opaque handle types, the procedure signatures of the binder's own interfaces
// and the numbered entry points of the binder and engine modules. Both the binder (host/engines)
// and its clients (the graphics binding layer) are written against this header.

#include <cstdint>
#include <typeinfo>

namespace xub {

/// A procedure handed out by the binder; callers cast it to the signature of its interface.
using XUBProc = void (*)();

/// The procedure type of the call about to be made through a procedure table, per thread. A
/// caller announces it right before each call it makes through a table entry, so that the
/// stand-in engines can refuse (and report) a call through a type that is not the procedure's.
extern thread_local const std::type_info* tAnnouncedCallType;
inline void AnnounceCallType(const std::type_info& type) noexcept {
    tAnnouncedCallType = &type;
}

/// Booleans cross the binder boundary as 32-bit 0 or 1.
using XUBBool = std::int32_t;

/// Opaque handles of binder objects. Every one is pointer-sized.
struct XUBErrorObject;
using XUBError = XUBErrorObject*;
struct XUBStringAtomObject;
using XUBStringAtom = XUBStringAtomObject*;
struct XUBContainerObject;
using XUBContainer = XUBContainerObject*;
struct XUBSharedBufferObject;
using XUBSharedBuffer = XUBSharedBufferObject*;
struct XUBCacheIDObject;
using XUBCacheID = XUBCacheIDObject*;
struct XUBProgressObject;
using XUBProgress = XUBProgressObject*;
/// Streams, data sinks and filters are containers.
using XUBStream = XUBContainer;
using XUBFilter = XUBContainer;

// Memory and error callbacks a client hands the binder when it acquires it.
using XUBAllocateProc = void* (*)(std::uint64_t size);
using XUBReallocateProc = void* (*)(void* block, std::uint64_t size);
using XUBFreeProc = void (*)(void* block);
using XUBBlockSizeProc = std::uint64_t (*)(void* block);
using XUBErrorCallback = void (*)(const char* text);

/// The binder's lookup procedure: (interface name, method name, procedure name) to the
/// procedure, null when the name is not registered.
using XUBLookupProc = XUBProc (*)(const char* interfaceName, const char* methodName,
                                  const char* procedureName);

// Bootstrap procedures, found with interface name "XUB" and method = procedure = their name.
/// Registers one procedure of `suite` under (method name, procedure name); non-zero on success.
using XUBRegisterProcAddressProc = XUBBool (*)(const char* suite, const char* methodName,
                                               const char* procedureName, XUBProc procedure);
using XUBReportErrorProc = void (*)(const char* text);
/// Removes every procedure of an interface and increases the unregister count.
using XUBUnregisterInterfaceProc = XUBBool (*)(const char* suite);
/// Address of a counter that grows whenever an interface is unregistered; never 0.
using XUBGetUnregisterCountAddrProc = const volatile std::uint32_t* (*)();
using XUBIsMultiThreadedProc = XUBBool (*)();

// "XUBErrorInterface".
using XUBNewErrorProc = XUBError (*)(const char* message, const char* component, std::uint32_t id,
                                     std::uintptr_t word1, std::uintptr_t word2);
using XUBGetCoreErrorProc = XUBError (*)(std::uint32_t number);
using XUBErrorAddRefProc = XUBError (*)(XUBError error);
using XUBErrorReleaseProc = void (*)(XUBError error);
using XUBErrorGetMessageProc = XUBStringAtom (*)(XUBError error);
using XUBErrorGetComponentProc = XUBStringAtom (*)(XUBError error);
using XUBErrorGetIDProc = std::uint32_t (*)(XUBError error);
using XUBGetErrorInfoProc = XUBBool (*)(XUBError error, std::uintptr_t* word1,
                                        std::uintptr_t* word2);

// "XUBStringInterface".
using XUBNewStringAtomProc = XUBStringAtom (*)(const char* text);
using XUBDeleteStringAtomProc = void (*)(XUBStringAtom atom);
using XUBGetCStringProc = const char* (*)(XUBStringAtom atom);
using XUBAddRefStringAtomProc = XUBStringAtom (*)(XUBStringAtom atom);

// "XUBMemoryInterface".
using XUBMemAllocProc = void* (*)(std::uint64_t size);
using XUBMemReallocProc = void* (*)(void* block, std::uint64_t size);
using XUBMemFreeProc = void (*)(void* block);
using XUBMemGetBlockSizeProc = std::uint64_t (*)(void* block);

// "XUBContainerInterface" (the ones the binding layer calls).
/// Creates a container whose primary instance carries `signature`, with one reference. The
/// client object is handed to `destroy` when the last reference goes.
using XUBNewContainerProc = XUBContainer (*)(const char* signature, void* clientObject,
                                             void (*destroy)(void* clientObject));
using XUBAddRefContainerProc = XUBBool (*)(XUBContainer container);
using XUBReleaseContainerProc = void (*)(XUBContainer container);
using XUBDecrementWithoutDeleteProc = void (*)(XUBContainer container);
/// Stores the method's procedure (or null) in `result`; returns 0 or an error.
using XUBGetMethodProc = XUBError (*)(XUBProc* result, XUBContainer container,
                                      XUBStringAtom methodName, XUBStringAtom procedureName,
                                      XUBBool optional);
using XUBGetSignatureProc = const char* (*)(XUBContainer container);
using XUBGetOffsetToPrimaryInstProc = std::int32_t (*)();

// "XUBSharedBuffInterface".
/// Reference procedure of client memory inside a shared buffer: adds a reference when `add` is
/// non-zero, drops one otherwise.
using XUBClientBufferRefProc = void (*)(void* record, XUBBool add);
/// (size, client record, its reference procedure, client data, client data size). A null record
/// makes the binder allocate `size` bytes itself.
using XUBSharedBuffNewBufferProc = XUBSharedBuffer (*)(std::uint64_t size, void* record,
                                                       XUBClientBufferRefProc reference, void* data,
                                                       std::uint64_t dataSize);
using XUBSharedBuffDelUnownedProc = void (*)(XUBSharedBuffer buffer);
using XUBSharedBuffAddRefProc = void (*)(XUBSharedBuffer buffer);
using XUBSharedBuffReleaseProc = void (*)(XUBSharedBuffer buffer);
using XUBSharedBuffGetBufferProc = void* (*)(XUBSharedBuffer buffer);
using XUBSharedBuffGetSizeProc = std::uint64_t (*)(XUBSharedBuffer buffer);

// "XUBCacheInterface" (the ones the binding layer calls).
using XUBCachePurgeProc = void (*)();
using XUBCacheNewCacheIDProc = XUBCacheID (*)(std::uintptr_t owner);
using XUBCacheAddRefProc = void (*)(XUBCacheID id);
using XUBCacheReleaseProc = void (*)(XUBCacheID id);
using XUBCacheMarkNoPurgeProc = void (*)(XUBCacheID id, std::uintptr_t result, XUBBool flag);
/// One procedure serves both "AddClientPurge" and "RemoveClientPurge": a purge procedure that
/// is not registered is added, a registered one is removed.
using XUBCacheAddRemoveClientPurgeProc = XUBBool (*)(XUBCachePurgeProc purge, XUBBool flag);
using XUBCachePurgeAllProc = void (*)();

// Client stream callbacks (each receives the client object first) and "XUBStreamFactoryInterface".
using XUBStreamReadCallback = XUBError (*)(void* client, void* buffer, std::uint64_t size,
                                           std::uint64_t* count);
using XUBStreamWriteCallback = XUBError (*)(void* client, const void* buffer, std::uint64_t size);
using XUBStreamCreateCallback = XUBError (*)(void* client, XUBStream* result);
using XUBStreamRewindCallback = XUBError (*)(void* client);
using XUBStreamMarkCallback = XUBError (*)(void* client, std::uint64_t* position);
using XUBStreamSeekCallback = XUBError (*)(void* client, std::uint64_t position);
using XUBDestroyCallback = void (*)(void* client);

using XUBNewPositionableMemoryStreamProc = XUBError (*)(XUBStream* result);
using XUBNewClientSimpleStreamProc = XUBError (*)(XUBStream* result, void* client,
                                                  XUBStreamReadCallback, XUBStreamWriteCallback,
                                                  XUBDestroyCallback);
using XUBNewClientRewindableStreamProc = XUBError (*)(XUBStream* result, void* client,
                                                      XUBStreamReadCallback, XUBStreamWriteCallback,
                                                      XUBStreamCreateCallback,
                                                      XUBStreamRewindCallback, XUBDestroyCallback);
using XUBNewClientPositionableStreamProc =
    XUBError (*)(XUBStream* result, void* client, XUBStreamReadCallback, XUBStreamWriteCallback,
                 XUBStreamCreateCallback, XUBStreamRewindCallback, XUBStreamCreateCallback,
                 XUBStreamMarkCallback, XUBStreamSeekCallback, XUBDestroyCallback);

// Methods of stream containers, resolved per implementation through "GetMethod".
using XUBSimpleStreamReadProc = XUBError (*)(XUBStream stream, void* buffer, std::uint64_t size,
                                             std::uint64_t* count);
using XUBSimpleStreamWriteProc = XUBError (*)(XUBStream stream, const void* buffer,
                                              std::uint64_t size);
using XUBStreamCreateStreamProc = XUBError (*)(XUBStream stream, XUBStream* result);
using XUBRewindableStreamRewindProc = XUBError (*)(XUBStream stream);
using XUBPositionableStreamMarkProc = XUBError (*)(XUBStream stream, std::uint64_t* position);
using XUBPositionableStreamSeekProc = XUBError (*)(XUBStream stream, std::uint64_t position);

// Client data sinks and filters, and "XUBFilterInterface".
using XUBFilterWriteCallback = XUBError (*)(void* client, const void* buffer, std::uint64_t size);
using XUBFilterNotifyCallback = void (*)(void* client);
using XUBFilterQueryCallback = std::uintptr_t (*)(void* client);
using XUBFilterNewClientDataSinkProc = XUBError (*)(XUBFilter* result, void* client,
                                                    XUBFilterWriteCallback, XUBDestroyCallback);
using XUBFilterNewClientFilterProc = XUBError (*)(XUBFilter* result, XUBFilter next, void* client,
                                                  XUBFilterWriteCallback, XUBFilterNotifyCallback,
                                                  XUBFilterQueryCallback, XUBDestroyCallback);
using XUBFilterNewFilterJPEGProc = XUBError (*)(XUBFilter* result, XUBFilter next, void* client,
                                                XUBFilterWriteCallback, XUBFilterNotifyCallback,
                                                XUBFilterQueryCallback, XUBDestroyCallback,
                                                XUBFilterNotifyCallback, XUBFilterNotifyCallback);
using XUBFilterAddRefProc = XUBError (*)(XUBFilter filter);
using XUBFilterReleaseProc = void (*)(XUBFilter filter);
using XUBFilterWriteProc = XUBError (*)(XUBFilter filter, const void* buffer, std::uint64_t size);
using XUBFilterPeekTargetProc = XUBFilter (*)(XUBFilter filter);

// Client progress and "XUBProgressInterface".
using XUBProgressUpdateCallback = XUBBool (*)(void* client);
using XUBProgressNewClientProgressProc = XUBProgress (*)(void* client, XUBProgressUpdateCallback,
                                                         XUBDestroyCallback);
using XUBProgressAddRefProc = void (*)(XUBProgress progress);
using XUBProgressReleaseProc = void (*)(XUBProgress progress);
using XUBProgressUpdateProc = XUBBool (*)(XUBProgress progress);

} // namespace xub

namespace engines {

// Numbered entry points of the binder and engine modules (their exports by ordinal).

/// Binder ordinal 11: acquires the binder; returns its lookup procedure or null.
xub::XUBLookupProc XUBOrdinal11(std::uintptr_t word1, std::uintptr_t word2,
                                xub::XUBAllocateProc allocate, xub::XUBReallocateProc reallocate,
                                xub::XUBFreeProc free, xub::XUBBlockSizeProc blockSize,
                                xub::XUBErrorCallback error, std::uint32_t acquisition);
/// Binder ordinal 4: releases one acquisition; returns the next acquisition number.
std::uint32_t XUBOrdinal4();

/// Colour engine start (ordinal 7) and terminate (ordinal 4).
std::int32_t DUNOrdinal7(xub::XUBLookupProc context, std::uint32_t flags, const void* startRecord);
void DUNOrdinal4();
/// Graphics manager start (ordinal 3) and terminate (ordinal 4).
std::int32_t HOVOrdinal3(xub::XUBLookupProc context, std::uint32_t version, std::int32_t mode,
                         std::int32_t reserved);
void HOVOrdinal4();
/// Font engine start (ordinal 1) and terminate (ordinal 3).
std::int32_t GlyphorOrdinal1(xub::XUBLookupProc context, std::int32_t version, std::uintptr_t word1,
                             std::uintptr_t word2);
void GlyphorOrdinal3();

} // namespace engines
