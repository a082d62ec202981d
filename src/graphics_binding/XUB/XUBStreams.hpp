#pragma once

// Binder streams, data sinks and filters, progress objects and cache IDs: holders of the ones
// the binder makes, and client objects of this library served to the binder through callback
// procedures that keep every exception out of it.

#include <cstdint>

#include "engines/XUB/XUBInterface.hpp"
#include "graphics_binding/XUB/TXUBContainerRef.hpp"

namespace XUB_T_MT {

// --- stream holders ---------------------------------------------------------------------------

struct XUBSimpleStreamKind {};

/// Procedure tables of the three stream levels (per implementation, from the per-class caches).
struct XUBSimpleStreamProcs {
    XUBProc Read, Write;
};
struct XUBRewindableStreamProcs {
    XUBProc CreateIndependentlyRewindableStream, Rewind;
};
struct XUBPositionableStreamProcs {
    XUBProc CreateIndependentlyPositionableStream, Mark, Seek;
};

/// The container loaders of the three stream levels.
xub::XUBBool LoadSimpleStreamProcs(xub::XUBContainer stream, std::int32_t required, XUBProc* table);
xub::XUBBool LoadRewindableStreamProcs(xub::XUBContainer stream, std::int32_t required,
                                       XUBProc* table);
xub::XUBBool LoadPositionableStreamProcs(xub::XUBContainer stream, std::int32_t required,
                                         XUBProc* table);

/// A stream with its simple-stream table.
class CXUBSimpleStream {
public:
    CXUBSimpleStream() noexcept : simple(nullptr) {}
    /// Takes a reference of `stream` and its table; "invalid container" when either is refused.
    explicit CXUBSimpleStream(xub::XUBStream stream);
    CXUBSimpleStream(const CXUBSimpleStream&) = default;

    /// Reads up to `size` bytes; returns the count read. Errors of the binder are thrown.
    std::uint64_t Read(void* buffer, std::uint64_t size) const;
    void Write(const void* buffer, std::uint64_t size) const;
    xub::XUBStream get() const noexcept { return ref.get(); }

    TXUBContainerRef<XUBSimpleStreamKind> ref;
    const XUBSimpleStreamProcs* simple;
};

/// A stream with its simple and rewindable tables.
class CXUBRewindableStream : public CXUBSimpleStream {
public:
    CXUBRewindableStream() noexcept : rewindable(nullptr) {}
    explicit CXUBRewindableStream(xub::XUBStream stream);
    CXUBRewindableStream(const CXUBRewindableStream&) = default;

    void Rewind() const;
    /// A new stream over the same data, rewindable on its own (a reference for the caller).
    xub::XUBStream CreateIndependentlyRewindableStream() const;

    const XUBRewindableStreamProcs* rewindable;
};

/// A stream with its simple, rewindable and positionable tables.
class CXUBPositionableStream : public CXUBRewindableStream {
public:
    /// A new positionable memory stream of the binder's stream factory, holding the reference
    /// the factory gave; "invalid container" when the factory is not available.
    CXUBPositionableStream();
    explicit CXUBPositionableStream(xub::XUBStream stream);
    CXUBPositionableStream(const CXUBPositionableStream&) = default;

    std::uint64_t Mark() const;
    void Seek(std::uint64_t position) const;
    xub::XUBStream CreateIndependentlyPositionableStream() const;

    /// A new positionable memory stream (one reference for the caller), or null when the
    /// stream factory is not available.
    static xub::XUBStream NewPositionableMemoryStream();

    const XUBPositionableStreamProcs* positionable;
};

// --- client objects ---------------------------------------------------------------------------

/// A stream implemented by this library. The binder owns it once handed over and destroys it
/// with its deleting destructor.
class CXUBStreamClient : public CXUBClientObject {
public:
    virtual std::uint64_t Read(void* buffer, std::uint64_t size) = 0;
    virtual void Write(const void* buffer, std::uint64_t size) = 0;
    virtual xub::XUBStream CreateIndependentlyRewindableStream() { return nullptr; }
    virtual void Rewind() {}
    virtual xub::XUBStream CreateIndependentlyPositionableStream() { return nullptr; }
    virtual void Seek(std::uint64_t position) {}
    virtual std::uint64_t Mark() { return 0; }
};

/// Hand a client stream to the binder as a container (one reference for the caller). When the
/// stream factory is missing the client is deleted and null returned; from the factory call on
/// the client belongs to the binder. An error of the binder is thrown.
xub::XUBStream NewClientSimpleStream(CXUBStreamClient* client);
xub::XUBStream NewClientRewindableStream(CXUBStreamClient* client);
xub::XUBStream NewClientPositionableStream(CXUBStreamClient* client);

/// A data sink or filter implemented by this library: `Write` and four further operations
/// that the binder calls while it drives the filter chain.
class CXUBFilterClient : public CXUBClientObject {
public:
    virtual void Write(const void* buffer, std::uint64_t size) = 0;
    virtual void SecondOperation() {}
    virtual std::uintptr_t ThirdOperation() { return 0; }
    virtual void FourthOperation() {}
    virtual void FifthOperation() {}
};

/// A data sink over a client (null when the filter interface is missing; the client then stays
/// the caller's).
xub::XUBFilter NewClientDataSink(CXUBFilterClient* client);
/// A filter in front of `next` (null when the filter interface is missing; the client is then
/// deleted).
xub::XUBFilter NewClientFilter(xub::XUBFilter next, CXUBFilterClient* client);
xub::XUBFilter NewFilterJPEG(xub::XUBFilter next, CXUBFilterClient* client);

/// Holds one reference of a filter.
class CXUBFilter {
public:
    CXUBFilter() noexcept : filter(nullptr) {}
    /// Adds a reference when the filter interface is available; an error of it is thrown.
    explicit CXUBFilter(xub::XUBFilter handle);
    CXUBFilter(const CXUBFilter& other) : CXUBFilter(other.filter) {}
    CXUBFilter& operator=(const CXUBFilter&) = delete;
    ~CXUBFilter();

    /// A holder of the filter's target.
    CXUBFilter Target() const;

    xub::XUBFilter filter;
};

/// The two static filter holders (0 and 1), empty at load and released at unload.
CXUBFilter& XUBStaticFilter(int which);

/// A progress implemented by this library.
class CXUBProgressClient : public CXUBClientObject {
public:
    /// false asks the work to stop.
    virtual bool Update() = 0;
};

/// A progress over a client when the progress interface is available, else null (the client
/// then stays the caller's).
xub::XUBProgress NewClientProgress(CXUBProgressClient* client);

/// Holds one reference of a progress object.
class CXUBProgress {
public:
    /// Adds a reference unless `adopt`; a null handle or a missing progress interface throws
    /// `CXUBError` "couldn't construct CXUBProgress".
    CXUBProgress(xub::XUBProgress handle, bool adopt);
    CXUBProgress(const CXUBProgress&) = delete;
    CXUBProgress& operator=(const CXUBProgress&) = delete;
    ~CXUBProgress();

    bool Update() const;

    xub::XUBProgress progress;
};

// --- cache IDs --------------------------------------------------------------------------------

/// A new cache ID (one reference for the caller); "couldn't create cacheID" when the binder
/// gives none.
xub::XUBCacheID NewCacheID();
void CacheIDAddRef(xub::XUBCacheID id);
void CacheIDMarkNoPurge(xub::XUBCacheID id, std::uintptr_t result, xub::XUBBool flag);
void AddClientPurge(xub::XUBCachePurgeProc purge);
void RemoveClientPurge(xub::XUBCachePurgeProc purge);

/// Holds a cache ID and a word given with it.
class CXUBCacheID {
public:
    /// Adds a reference of `id`; with `noPurge` also marks it not purgeable for `word`.
    CXUBCacheID(xub::XUBCacheID id, std::uintptr_t word, bool noPurge = false);
    CXUBCacheID(const CXUBCacheID&) = delete;
    CXUBCacheID& operator=(const CXUBCacheID&) = delete;
    /// Gives the reference back.
    ~CXUBCacheID();

    xub::XUBCacheID id;
    std::uintptr_t word;
};

// The callback procedures handed to the binder (each receives the client object first).
namespace stream_callbacks {
xub::XUBError Read(void* client, void* buffer, std::uint64_t size, std::uint64_t* count);
xub::XUBError Write(void* client, const void* buffer, std::uint64_t size);
xub::XUBError CreateRewindable(void* client, xub::XUBStream* result);
xub::XUBError Rewind(void* client);
xub::XUBError CreatePositionable(void* client, xub::XUBStream* result);
xub::XUBError Mark(void* client, std::uint64_t* position);
xub::XUBError Seek(void* client, std::uint64_t position);
void Destroy(void* client);
} // namespace stream_callbacks

namespace filter_callbacks {
xub::XUBError Write(void* client, const void* buffer, std::uint64_t size);
void Second(void* client);
std::uintptr_t Third(void* client);
void Fourth(void* client);
void Fifth(void* client);
void Destroy(void* client);
} // namespace filter_callbacks

namespace progress_callbacks {
xub::XUBBool Update(void* client);
void Destroy(void* client);
} // namespace progress_callbacks

} // namespace XUB_T_MT
