/*
 * Wraps the binder's streams, filters, progress objects and cache IDs in holders, and presents
 * client objects to the binder in the same roles. Outward calls go through procedure tables:
 * stream holders look theirs up from the stream itself, the rest use the global tables, and an
 * error handed back becomes an exception. Inward calls arrive at plain functions that cast the
 * client pointer back and report a failed method as an error or a fallback value. A filled holder
 * owns one reference; the destructors here return it through the release entry as it stands, since
 * they may run after the client has ended.
 */
#include "graphics_binding/XUB/XUBStreams.hpp"

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {
namespace {

// The resolved table is read through XUBSimpleStreamProcs, so the order of names must match the
// order of its fields. The same holds for the two lists below and their structs.
constexpr NamePair kSimplePairs[] = {
    {"Read", "XUBSimpleStreamReadProc"}, {"Write", "XUBSimpleStreamWriteProc"}, {"", ""}};
constexpr NamePair kRewindablePairs[] = {
    {"CreateIndependentlyRewindableStream",
     "XUBRewindableStreamCreateIndependentlyRewindableStreamProc"},
    {"Rewind", "XUBRewindableStreamRewindProc"},
    {"", ""}};
constexpr NamePair kPositionablePairs[] = {
    {"CreateIndependentlyPositionableStream",
     "XUBPositionableStreamCreateIndependentlyPositionableStreamProc"},
    {"Mark", "XUBPositionableStreamMarkProc"},
    {"Seek", "XUBPositionableStreamSeekProc"},
    {"", ""}};

// Null is the binder's way of saying success; anything else leaves as an exception, so code after
// this call runs only on success.
void ThrowIfError(xub::XUBError error) {
    if (error != nullptr) {
        ThrowXUBError(error);
    }
}

// For entries taken from a struct field; ProcAs does the same job for a table and a slot. Sig has
// to be the procedure's real type, since nothing checks the cast.
template <class Sig>
Sig Proc(XUBProc p) {
    return reinterpret_cast<Sig>(p);
}

// Valid because the creating functions take a CXUBStreamClient* and pass that very pointer as the
// client. Passing a pointer of a derived type as void* could give another address.
CXUBStreamClient* StreamClient(void* client) {
    return static_cast<CXUBStreamClient*>(client);
}
CXUBFilterClient* FilterClient(void* client) {
    return static_cast<CXUBFilterClient*>(client);
}

} // namespace

// The 2 is the number of names without the closing pair. No size check guards it, so adding a name
// means raising it by hand, here and in the two loaders below.
xub::XUBBool LoadSimpleStreamProcs(xub::XUBContainer s, std::int32_t required, XUBProc* table) {
    return ResolveContainerProcTable(kSimplePairs, 2, s, required, table) ? 1 : 0;
}
xub::XUBBool LoadRewindableStreamProcs(xub::XUBContainer s, std::int32_t required, XUBProc* table) {
    return ResolveContainerProcTable(kRewindablePairs, 2, s, required, table) ? 1 : 0;
}
xub::XUBBool LoadPositionableStreamProcs(xub::XUBContainer s, std::int32_t required,
                                         XUBProc* table) {
    return ResolveContainerProcTable(kPositionablePairs, 3, s, required, table) ? 1 : 0;
}

// --- stream holders ---------------------------------------------------------------------------

CXUBSimpleStream::CXUBSimpleStream(xub::XUBStream stream)
    : ref(stream),
      simple(reinterpret_cast<const XUBSimpleStreamProcs*>(ClassProcTableCacheFindOrThrow(
          CXUBSimpleStreamTerminate::List(), stream, &LoadSimpleStreamProcs))) {}

// Returns the number of bytes the binder reports, which callers should use instead of assuming
// that size bytes arrived.
std::uint64_t CXUBSimpleStream::Read(void* buffer, std::uint64_t size) const {
    std::uint64_t count = 0;
    ThrowIfError(Proc<xub::XUBSimpleStreamReadProc>(simple->Read)(ref.get(), buffer, size, &count));
    return count;
}

void CXUBSimpleStream::Write(const void* buffer, std::uint64_t size) const {
    ThrowIfError(Proc<xub::XUBSimpleStreamWriteProc>(simple->Write)(ref.get(), buffer, size));
}

// The base constructor runs first, so the stream must offer the simple procedures as well as the
// rewindable ones; if the second lookup throws, the base is destroyed and its reference goes with
// it.
CXUBRewindableStream::CXUBRewindableStream(xub::XUBStream stream)
    : CXUBSimpleStream(stream),
      rewindable(reinterpret_cast<const XUBRewindableStreamProcs*>(ClassProcTableCacheFindOrThrow(
          CXUBRewindableStreamTerminate::List(), stream, &LoadRewindableStreamProcs))) {}

void CXUBRewindableStream::Rewind() const {
    ThrowIfError(Proc<xub::XUBRewindableStreamRewindProc>(rewindable->Rewind)(ref.get()));
}

// The pointer is returned as the binder gave it: no reference is added or released here, and no
// holder is wrapped round it.
xub::XUBStream CXUBRewindableStream::CreateIndependentlyRewindableStream() const {
    xub::XUBStream result = nullptr;
    ThrowIfError(Proc<xub::XUBStreamCreateStreamProc>(
        rewindable->CreateIndependentlyRewindableStream)(ref.get(), &result));
    return result;
}

// Three lookups in turn, simple, rewindable and positionable, each with its own list and loader.
// One that fails makes the whole construction fail.
CXUBPositionableStream::CXUBPositionableStream(xub::XUBStream stream)
    : CXUBRewindableStream(stream),
      positionable(
          reinterpret_cast<const XUBPositionableStreamProcs*>(ClassProcTableCacheFindOrThrow(
              CXUBPositionableStreamTerminate::List(), stream, &LoadPositionableStreamProcs))) {}

namespace {

/// The new memory stream, taken with the factory's reference (the holder adopts it).
xub::XUBStream AdoptedMemoryStream() {
    xub::XUBStream stream = CXUBPositionableStream::NewPositionableMemoryStream();
    // Null means that the stream factory could not be loaded. It is turned into an exception here,
    // before the delegated constructor would look up procedures on a null stream.
    if (stream == nullptr) {
        ThrowInvalidContainer();
    }
    return stream;
}

} // namespace

// Counting from a factory result with one reference: 1 on entry, 2 after the delegated
// constructor, 1 after the release. Releasing first would drop it to 0 and leave the holder with a
// dead stream.
CXUBPositionableStream::CXUBPositionableStream() : CXUBPositionableStream(AdoptedMemoryStream()) {
    // The new stream is adopted, as every factory result is: the delegated constructor added a
    // reference of its own, and the factory's is given back so that the holder owns exactly
    // one (keeping both would keep the stream alive after the holder is gone).
    binder::ContainerRelease(ref.get());
}

std::uint64_t CXUBPositionableStream::Mark() const {
    std::uint64_t position = 0;
    ThrowIfError(
        Proc<xub::XUBPositionableStreamMarkProc>(positionable->Mark)(ref.get(), &position));
    return position;
}

void CXUBPositionableStream::Seek(std::uint64_t position) const {
    ThrowIfError(Proc<xub::XUBPositionableStreamSeekProc>(positionable->Seek)(ref.get(), position));
}

xub::XUBStream CXUBPositionableStream::CreateIndependentlyPositionableStream() const {
    xub::XUBStream result = nullptr;
    ThrowIfError(Proc<xub::XUBStreamCreateStreamProc>(
        positionable->CreateIndependentlyPositionableStream)(ref.get(), &result));
    return result;
}

// Fails in two ways: null when the factory interface cannot be loaded, an exception when the
// factory itself reports an error. On success the caller owns the factory's reference.
xub::XUBStream CXUBPositionableStream::NewPositionableMemoryStream() {
    XUBProc* factory = XUBStreamFactoryInterface::Get();
    if (factory == nullptr) {
        return nullptr;
    }
    xub::XUBStream result = nullptr;
    ThrowIfError(ProcAs<xub::XUBNewPositionableMemoryStreamProc>(
        factory, streamfactory_procs::NewPositionableMemoryStream)(&result));
    return result;
}

// --- callbacks --------------------------------------------------------------------------------

namespace stream_callbacks {

// The count is zeroed before the client runs, so a Read that throws leaves 0 there and not a stale
// number. The exception goes back to the binder as an error, since it must not unwind through the
// binder's frames.
xub::XUBError Read(void* client, void* buffer, std::uint64_t size, std::uint64_t* count) {
    *count = 0;
    return CallReturningError([&] { *count = StreamClient(client)->Read(buffer, size); });
}

xub::XUBError Write(void* client, const void* buffer, std::uint64_t size) {
    return CallReturningError([&] { StreamClient(client)->Write(buffer, size); });
}

xub::XUBError CreateRewindable(void* client, xub::XUBStream* result) {
    return CallReturningError(
        [&] { *result = StreamClient(client)->CreateIndependentlyRewindableStream(); });
}

xub::XUBError Rewind(void* client) {
    return CallReturningError([&] { StreamClient(client)->Rewind(); });
}

xub::XUBError CreatePositionable(void* client, xub::XUBStream* result) {
    return CallReturningError(
        [&] { *result = StreamClient(client)->CreateIndependentlyPositionableStream(); });
}

// As with Read, the output is set before the call, so a failing Mark leaves position 0.
xub::XUBError Mark(void* client, std::uint64_t* position) {
    *position = 0;
    return CallReturningError([&] { *position = StreamClient(client)->Mark(); });
}

xub::XUBError Seek(void* client, std::uint64_t position) {
    return CallReturningError([&] { StreamClient(client)->Seek(position); });
}

// The binder calls this when it is done with the client, so the client must have been made with
// new and must not be deleted elsewhere.
void Destroy(void* client) {
    delete StreamClient(client);
}

} // namespace stream_callbacks

namespace filter_callbacks {

xub::XUBError Write(void* client, const void* buffer, std::uint64_t size) {
    return CallReturningError([&] { FilterClient(client)->Write(buffer, size); });
}
// The binder's signature has no room for an error here, so an exception from the client is
// dropped. Fourth and Fifth work the same way.
void Second(void* client) {
    CallSwallowing([&] { FilterClient(client)->SecondOperation(); });
}
// An exception turns into the fallback value 0, which the binder cannot tell from a 0 the client
// returned.
std::uintptr_t Third(void* client) {
    return CallSwallowing([&] { return FilterClient(client)->ThirdOperation(); },
                          std::uintptr_t{0});
}
void Fourth(void* client) {
    CallSwallowing([&] { FilterClient(client)->FourthOperation(); });
}
void Fifth(void* client) {
    CallSwallowing([&] { FilterClient(client)->FifthOperation(); });
}
void Destroy(void* client) {
    delete FilterClient(client);
}

} // namespace filter_callbacks

namespace progress_callbacks {

// A client whose Update throws counts as having returned false, so the binder gets 0.
xub::XUBBool Update(void* client) {
    return CallSwallowing([&] { return static_cast<CXUBProgressClient*>(client)->Update(); }, false)
               ? 1
               : 0;
}
void Destroy(void* client) {
    CallSwallowing([&] { delete static_cast<CXUBProgressClient*>(client); });
}

} // namespace progress_callbacks

// --- client streams ---------------------------------------------------------------------------

namespace {

// Shared path of the three client stream makers. The client is taken over in each outcome: deleted
// here when there is no factory, otherwise left to the binder. The caller must not use or delete
// it afterwards, even when null comes back or an exception is thrown.
template <class F>
xub::XUBStream NewClientStream(CXUBStreamClient* client, F&& call) {
    XUBProc* factory = XUBStreamFactoryInterface::Get();
    if (factory == nullptr) {
        delete client;
        return nullptr;
    }
    // From here on the client belongs to the binder.
    xub::XUBStream result = nullptr;
    // The client is not deleted when this throws, because it already belongs to the binder, whose
    // Destroy callback would then free it a second time.
    ThrowIfError(call(factory, &result));
    return result;
}

} // namespace

// Only Read, Write and Destroy are handed over, so the client's rewinding and positioning methods
// are not reached through this stream.
xub::XUBStream NewClientSimpleStream(CXUBStreamClient* client) {
    return NewClientStream(client, [client](XUBProc* f, xub::XUBStream* result) {
        return ProcAs<xub::XUBNewClientSimpleStreamProc>(
            f, streamfactory_procs::NewClientSimpleStream)(result, client, &stream_callbacks::Read,
                                                           &stream_callbacks::Write,
                                                           &stream_callbacks::Destroy);
    });
}

xub::XUBStream NewClientRewindableStream(CXUBStreamClient* client) {
    return NewClientStream(client, [client](XUBProc* f, xub::XUBStream* result) {
        return ProcAs<xub::XUBNewClientRewindableStreamProc>(
            f, streamfactory_procs::NewClientRewindableStream)(
            result, client, &stream_callbacks::Read, &stream_callbacks::Write,
            &stream_callbacks::CreateRewindable, &stream_callbacks::Rewind,
            &stream_callbacks::Destroy);
    });
}

// Eight callbacks, passed by position. Their order has to follow the binder's procedure type, and
// swapping two of the same type, such as the two Create functions, would still compile.
xub::XUBStream NewClientPositionableStream(CXUBStreamClient* client) {
    return NewClientStream(client, [client](XUBProc* f, xub::XUBStream* result) {
        return ProcAs<xub::XUBNewClientPositionableStreamProc>(
            f, streamfactory_procs::NewClientPositionableStream)(
            result, client, &stream_callbacks::Read, &stream_callbacks::Write,
            &stream_callbacks::CreateRewindable, &stream_callbacks::Rewind,
            &stream_callbacks::CreatePositionable, &stream_callbacks::Mark, &stream_callbacks::Seek,
            &stream_callbacks::Destroy);
    });
}

// --- data sinks and filters -------------------------------------------------------------------

xub::XUBFilter NewClientDataSink(CXUBFilterClient* client) {
    // A data sink gets only Write and Destroy; the client's second to fifth operations are not
    // called through it.
    XUBProc* filters = XUBFilterInterface::Get();
    if (filters == nullptr) {
        return nullptr;
    }
    xub::XUBFilter result = nullptr;
    ThrowIfError(
        ProcAs<xub::XUBFilterNewClientDataSinkProc>(filters, filter_procs::NewClientDataSink)(
            &result, client, &filter_callbacks::Write, &filter_callbacks::Destroy));
    return result;
}

// next is passed on without adding or releasing a reference. When the filter interface cannot be
// loaded the client is deleted, so the caller gives it up in that case too.
xub::XUBFilter NewClientFilter(xub::XUBFilter next, CXUBFilterClient* client) {
    XUBProc* filters = XUBFilterInterface::Get();
    if (filters == nullptr) {
        delete client;
        return nullptr;
    }
    xub::XUBFilter result = nullptr;
    ThrowIfError(ProcAs<xub::XUBFilterNewClientFilterProc>(filters, filter_procs::NewClientFilter)(
        &result, next, client, &filter_callbacks::Write, &filter_callbacks::Second,
        &filter_callbacks::Third, &filter_callbacks::Destroy));
    return result;
}

xub::XUBFilter NewFilterJPEG(xub::XUBFilter next, CXUBFilterClient* client) {
    XUBProc* filters = XUBFilterInterface::Get();
    if (filters == nullptr) {
        delete client;
        return nullptr;
    }
    xub::XUBFilter result = nullptr;
    // Destroy comes before Fourth and Fifth in this argument list, unlike their order above. The
    // three share one type, so a mix-up would compile.
    ThrowIfError(ProcAs<xub::XUBFilterNewFilterJPEGProc>(filters, filter_procs::NewFilterJPEG)(
        &result, next, client, &filter_callbacks::Write, &filter_callbacks::Second,
        &filter_callbacks::Third, &filter_callbacks::Destroy, &filter_callbacks::Fourth,
        &filter_callbacks::Fifth));
    return result;
}

// A null handle makes an empty holder that its destructor skips. If AddRef reports an error the
// constructor throws, the destructor does not run, and no reference is given back that was never
// taken.
CXUBFilter::CXUBFilter(xub::XUBFilter handle) : filter(handle) {
    if (handle == nullptr) {
        return;
    }
    if (XUBProc* filters = XUBFilterInterface::Get()) {
        ThrowIfError(ProcAs<xub::XUBFilterAddRefProc>(filters, filter_procs::AddRef)(handle));
    }
}

namespace {

/// Gives a holder's reference back through the release entry of a binder table, whenever the
/// holder has one: also after the client was terminated, since the binder that made the object
/// takes calls until it is released. The entry is used as it stands, without revalidation (at
/// unload the binder's count may be gone); after the binder was released it does nothing, as
/// the object went with the binder.
template <class Sig, class Handle>
void ReleaseThrough(XUBProc* table, std::size_t slot, Handle handle) {
    // Two cases are skipped: an empty holder, and a slot that is still null because the interface
    // was never loaded.
    if (handle != nullptr && table[slot] != nullptr) {
        ProcAs<Sig>(table, slot)(handle);
    }
}

} // namespace

// Goes to Table() and not Get(), so destroying a holder never triggers a reload.
CXUBFilter::~CXUBFilter() {
    ReleaseThrough<xub::XUBFilterReleaseProc>(XUBFilterInterface::Table(), filter_procs::Release,
                                              filter);
}

// The peeked target is wrapped in a holder that takes its own reference, so it can outlive this
// one. Without an interface, a filter or a target, the result is an empty holder.
CXUBFilter CXUBFilter::Target() const {
    XUBProc* filters = XUBFilterInterface::Get();
    if (filters == nullptr || filter == nullptr) {
        return CXUBFilter();
    }
    return CXUBFilter(
        ProcAs<xub::XUBFilterPeekTargetProc>(filters, filter_procs::PeekTarget)(filter));
}

// Two shared holders, created on the first call and destroyed at unload, which is when the
// do-nothing release entry matters. 0 selects the first; any other value, such as 2 or -1, selects
// the second.
CXUBFilter& XUBStaticFilter(int which) {
    static CXUBFilter filters[2];
    return filters[which != 0 ? 1 : 0];
}

// --- progress ---------------------------------------------------------------------------------

xub::XUBProgress NewClientProgress(CXUBProgressClient* client) {
    // Reports failure as null and not as an exception; handing that null to CXUBProgress makes its
    // constructor throw.
    XUBProc* progress = XUBProgressInterface::Get();
    if (progress == nullptr) {
        return nullptr;
    }
    return ProcAs<xub::XUBProgressNewClientProgressProc>(
        progress, progress_procs::NewClientProgress)(client, &progress_callbacks::Update,
                                                     &progress_callbacks::Destroy);
}

// With adopt the caller's reference becomes the holder's; without it the holder adds its own and
// the caller keeps theirs. Either way the destructor gives back one.
CXUBProgress::CXUBProgress(xub::XUBProgress handle, bool adopt) : progress(handle) {
    XUBProc* procs = XUBProgressInterface::Get();
    if (procs == nullptr) {
        // Clearing the handle sends a missing interface through the same null test as a null
        // argument, so both end in the same exception.
        progress = nullptr;
    } else if (progress != nullptr && !adopt) {
        ProcAs<xub::XUBProgressAddRefProc>(procs, progress_procs::AddRef)(progress);
    }
    if (progress == nullptr) {
        ThrowCouldntConstructProgress();
    }
}

CXUBProgress::~CXUBProgress() {
    ReleaseThrough<xub::XUBProgressReleaseProc>(XUBProgressInterface::Table(),
                                                progress_procs::Release, progress);
}

// No null tests are needed for the handle or the load: the constructor throws unless the table was
// loaded and the handle is not null.
bool CXUBProgress::Update() const {
    return ProcAs<xub::XUBProgressUpdateProc>(XUBProgressInterface::Table(),
                                              progress_procs::Update)(progress) != 0;
}

// --- cache IDs --------------------------------------------------------------------------------

namespace {

// Check throws when the interface cannot be loaded, so the callers below index the table without
// testing it.
XUBProc* CacheProcs() {
    XUBCacheInterface::Check();
    return XUBCacheInterface::Table();
}

} // namespace

xub::XUBCacheID NewCacheID() {
    xub::XUBCacheID id =
        ProcAs<xub::XUBCacheNewCacheIDProc>(CacheProcs(), cache_procs::NewCacheID)(0);
    // The binder signals failure with a null result here, not with an error object, so it is
    // turned into an exception by hand.
    if (id == nullptr) {
        ThrowCouldntCreateCacheID();
    }
    return id;
}

void CacheIDAddRef(xub::XUBCacheID id) {
    ProcAs<xub::XUBCacheAddRefProc>(CacheProcs(), cache_procs::AddRef)(id);
}

void CacheIDMarkNoPurge(xub::XUBCacheID id, std::uintptr_t result, xub::XUBBool flag) {
    ProcAs<xub::XUBCacheMarkNoPurgeProc>(CacheProcs(), cache_procs::MarkNoPurge)(id, result, flag);
}

void AddClientPurge(xub::XUBCachePurgeProc purge) {
    ProcAs<xub::XUBCacheAddRemoveClientPurgeProc>(CacheProcs(), cache_procs::AddClientPurge)(purge,
                                                                                             1);
}

// Uses the same procedure type as AddClientPurge; only the slot, 17 instead of 16, tells removing
// from adding.
void RemoveClientPurge(xub::XUBCachePurgeProc purge) {
    ProcAs<xub::XUBCacheAddRemoveClientPurgeProc>(CacheProcs(),
                                                  cache_procs::RemoveClientPurge)(purge, 1);
}

// The reference is taken before the optional mark, so the holder has its own hold on the ID by
// then. If taking it throws, the destructor does not run and nothing is released. word is handed
// to the binder only when noPurge is set.
CXUBCacheID::CXUBCacheID(xub::XUBCacheID i, std::uintptr_t w, bool noPurge) : id(i), word(w) {
    CacheIDAddRef(id);
    if (noPurge) {
        CacheIDMarkNoPurge(id, word, 1);
    }
}

// Avoids CacheProcs, whose Check can throw: an exception leaving a destructor would end the
// program.
CXUBCacheID::~CXUBCacheID() {
    ReleaseThrough<xub::XUBCacheReleaseProc>(XUBCacheInterface::Table(), cache_procs::Release, id);
}

} // namespace XUB_T_MT
