#pragma once

// Virtual images of the graphics manager: the proxies of its tile iterators and tiles, and the
// client objects through which this library serves the manager as an iterator or a producer
// of virtual-image tiles, with their creation functions and entry points.

#include <cstdint>

#include "graphics_binding/XUB/TXUBContainerBase.hpp"
#include "graphics_binding/XUB/TXUBContainerRef.hpp"

namespace XUB_T_MT {

/// Container kinds: tiles and iterators (per-class caches) and images (the image interface's
/// table).
struct HOVVirtualImageTileContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};
struct HOVVirtualImageIteratorContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};
struct HOVVirtualImageImageContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};
/// Virtual images made by a producer: the tile class's table, kept in the producer's list.
struct HOVVirtualImageProducerContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};

using CHOVVirtualImageTile = TXUBContainerBase<HOVVirtualImageTileContainer>;
using CHOVVirtualImageImage = TXUBContainerBase<HOVVirtualImageImageContainer>;
/// A virtual image with its table from the producer list (`Bind` looks it up again).
using CHOVVirtualImageProducer = TXUBContainerBase<HOVVirtualImageProducerContainer>;
/// Any other container a producer hands out.
struct HOVVirtualImageObjectKind;
using CHOVVirtualImageObject = TXUBContainerRef<HOVVirtualImageObjectKind>;

class CHOVVirtualImageIterator : public TXUBContainerBase<HOVVirtualImageIteratorContainer> {
public:
    CHOVVirtualImageIterator() noexcept = default;
    CHOVVirtualImageIterator(const CHOVVirtualImageIterator&) = default;
    CHOVVirtualImageIterator& operator=(const CHOVVirtualImageIterator&) = default;
    virtual ~CHOVVirtualImageIterator();

    /// The current tile; empty when the engine answers null.
    virtual CHOVVirtualImageTile GetTile();
    /// The current tile's image; empty when the engine answers null.
    virtual CHOVVirtualImageImage GetTileImage();
};

/// The client object of a tile iterator.
class CHOVVirtualImageIteratorImpl {
public:
    virtual ~CHOVVirtualImageIteratorImpl();
    /// Sets `tile` (it starts empty) to the current tile.
    virtual CXUBError GetTile(CHOVVirtualImageTile& tile) = 0;
};

/// The client object of a tile producer; the meaning of its operations is the engine's.
class CHOVVirtualImageProducerImpl {
public:
    virtual ~CHOVVirtualImageProducerImpl();
    virtual CXUBError Operation1(CHOVVirtualImageImage& image, std::int32_t value, std::uint64_t a,
                                 std::uint64_t b, std::uint64_t c,
                                 CHOVVirtualImageIterator& iterator, std::uint64_t d,
                                 std::int32_t* flag) = 0;
    virtual CXUBError Operation2(CHOVVirtualImageObject& out) = 0;
    virtual CXUBError Operation3(bool& out) = 0;
    virtual CXUBError Operation4(CHOVVirtualImageObject& out) = 0;
};

/// A new iterator container around `client`, handed over as the engine's New procedure gives
/// it. The client object belongs to the container from the New call on; when the interface is
/// missing (or anything fails before the call) it is destroyed at once and null is returned.
xub::XUBContainer NewVirtualImageIterator(CHOVVirtualImageIteratorImpl* client);
/// The same for a producer.
xub::XUBContainer NewVirtualImageProducer(CHOVVirtualImageProducerImpl* client);

/// Entry points: the iterator's (GetTile, destroy) and the producer's in the order its New
/// procedure takes them (operation 1, 2, 4, destroy, operation 3).
const xub::XUBProc* VirtualImageIteratorEntryPoints() noexcept;
const xub::XUBProc* VirtualImageProducerEntryPoints() noexcept;

} // namespace XUB_T_MT
