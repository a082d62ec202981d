/*
 * Carries virtual-image calls across the engine boundary in both directions. Proxy calls go out
 * through a table that FindTable picks for the container, and an error coming back is thrown.
 * Client objects are served the other way: the creation functions give the engine a raw client
 * pointer with plain function pointers, and the entries behind these wrap raw containers in
 * proxies, call the client's virtual method and hand back containers and an error. Ownership of a
 * client passes to the engine at the New call.
 */
#include "graphics_binding/HOV/CHOVVirtualImageIterator.hpp"

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/ClientEntryPoints.hpp"
#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

namespace {

using xub::XUBContainer;
using xub::XUBError;
using xub::XUBProc;

using NewIteratorProc = XUBContainer (*)(void* client, XUBProc getTile, XUBProc destroy);
using NewProducerProc = XUBContainer (*)(void* client, XUBProc op1, XUBProc op2, XUBProc op4,
                                         XUBProc destroy, XUBProc op3);
using GetContainerProc = XUBError (*)(XUBContainer, XUBContainer* out);

/// The client's error with one reference for the engine.
XUBError GiveBack(const CXUBError& error) noexcept {
    return detail::AddRefError(error.error);
}

// The engine reads the tile through a raw pointer, so it is nulled before the client runs and
// stays null if GetTile throws. A failure reported by CallReturningError takes precedence over the
// error the client returned.
XUBError IteratorGetTileEntry(CHOVVirtualImageIteratorImpl* client, XUBContainer* tile) noexcept {
    XUBError result = nullptr;
    XUBError failure = CallReturningError([&] {
        *tile = nullptr;
        CHOVVirtualImageTile proxy;
        const CXUBError error = client->GetTile(proxy);
        *tile = proxy.Detach();
        result = GiveBack(error);
    });
    return failure != nullptr ? failure : result;
}

XUBError ProducerOperation1Entry(CHOVVirtualImageProducerImpl* client, XUBContainer* image,
                                 std::int32_t value, std::uint64_t a, std::uint64_t b,
                                 std::uint64_t c, XUBContainer* iterator, std::uint64_t d,
                                 std::int32_t* flag) noexcept {
    XUBError result = nullptr;
    XUBError failure = CallReturningError([&] {
        // `*image` is both input and output: the proxy has to be built from it before the outputs
        // are cleared, or the client would see an empty image.
        CHOVVirtualImageImage imageProxy =
            *image == nullptr ? CHOVVirtualImageImage() : CHOVVirtualImageImage(*image);
        *flag = 0;
        *image = nullptr;
        *iterator = nullptr;
        CHOVVirtualImageIterator iteratorProxy;
        const CXUBError error =
            client->Operation1(imageProxy, value, a, b, c, iteratorProxy, d, flag);
        // A proxy the client left empty keeps the null stored above; otherwise Detach moves the
        // container out, so the proxy's destructor does not give back what the engine now holds.
        if (imageProxy.Container() != nullptr) {
            *image = imageProxy.Detach();
        }
        if (iteratorProxy.Container() != nullptr) {
            *iterator = iteratorProxy.Detach();
        }
        result = GiveBack(error);
    });
    return failure != nullptr ? failure : result;
}

// The member pointer is a template argument, so Operation2 and Operation4 get separate functions
// with plain addresses that fit the entry table.
template <CXUBError (CHOVVirtualImageProducerImpl::*Operation)(CHOVVirtualImageObject&)>
XUBError ProducerObjectEntry(CHOVVirtualImageProducerImpl* client, XUBContainer* out) noexcept {
    XUBError result = nullptr;
    XUBError failure = CallReturningError([&] {
        *out = nullptr;
        CHOVVirtualImageObject object;
        const CXUBError error = (client->*Operation)(object);
        if (object) {
            *out = object.detach();
        }
        result = GiveBack(error);
    });
    return failure != nullptr ? failure : result;
}

XUBError ProducerOperation3Entry(CHOVVirtualImageProducerImpl* client,
                                 std::int32_t* flag) noexcept {
    XUBError result = nullptr;
    XUBError failure = CallReturningError([&] {
        bool value = false;
        const CXUBError error = client->Operation3(value);
        *flag = value ? 1 : 0;
        result = GiveBack(error);
    });
    return failure != nullptr ? failure : result;
}

template <class C>
void DestroyEntry(C* client) noexcept {
    GuardedDestroy(client);
}

// Erases the signature for storage in a table. A call is defined only after a cast back to the
// original type, so the signature the engine calls with must match the entry's.
template <class F>
XUBProc AsProc(F f) noexcept {
    return reinterpret_cast<XUBProc>(f);
}

const XUBProc kIteratorEntries[2] = {AsProc(&IteratorGetTileEntry),
                                     AsProc(&DestroyEntry<CHOVVirtualImageIteratorImpl>)};
// The position decides the role: index 3 is destroy and index 4 is operation 3. Since the elements
// share one type, a swap would compile and call the wrong entry.
const XUBProc kProducerEntries[5] = {
    AsProc(&ProducerOperation1Entry),
    AsProc(&ProducerObjectEntry<&CHOVVirtualImageProducerImpl::Operation2>),
    AsProc(&ProducerObjectEntry<&CHOVVirtualImageProducerImpl::Operation4>),
    AsProc(&DestroyEntry<CHOVVirtualImageProducerImpl>),
    AsProc(&ProducerOperation3Entry),
};

} // namespace

const XUBProc* HOVVirtualImageTileContainer::FindTable(XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVVirtualImageTileTerminate::List(), container,
                                          &LoadCHOVVirtualImageTileProcs);
}
const XUBProc* HOVVirtualImageIteratorContainer::FindTable(XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVVirtualImageIteratorTerminate::List(), container,
                                          &LoadCHOVVirtualImageIteratorProcs);
}
const XUBProc* HOVVirtualImageProducerContainer::FindTable(XUBContainer container) {
    // The producer's list shares the tile class's loader.
    return ClassProcTableCacheFindOrThrow(CHOVVirtualImageProducerTerminate::List(), container,
                                          &LoadCHOVVirtualImageTileProcs);
}
// Images need no lookup by class: one interface table serves them whatever the container, which is
// why the argument is unnamed.
const XUBProc* HOVVirtualImageImageContainer::FindTable(XUBContainer) {
    return HOVImageInterface::GetProcTable();
}

CHOVVirtualImageIterator::~CHOVVirtualImageIterator() = default;

CHOVVirtualImageTile CHOVVirtualImageIterator::GetTile() {
    XUBContainer tile = nullptr;
    // Slot 0 is GetTile's place in kCHOVVirtualImageIteratorPairs, and GetTileImage below uses
    // slot 1; reordering those pairs would redirect both calls.
    ThrowIfXUBError(Proc<GetContainerProc>(0)(container, &tile));
    return tile == nullptr ? CHOVVirtualImageTile() : CHOVVirtualImageTile(tile);
}

CHOVVirtualImageImage CHOVVirtualImageIterator::GetTileImage() {
    XUBContainer image = nullptr;
    ThrowIfXUBError(Proc<GetContainerProc>(1)(container, &image));
    return image == nullptr ? CHOVVirtualImageImage() : CHOVVirtualImageImage(image);
}

// Both classes are abstract, yet the bodies are needed because a derived client's destructor calls
// them.
CHOVVirtualImageIteratorImpl::~CHOVVirtualImageIteratorImpl() = default;
CHOVVirtualImageProducerImpl::~CHOVVirtualImageProducerImpl() = default;

XUBContainer NewVirtualImageIterator(CHOVVirtualImageIteratorImpl* client) {
    // Takes the client before the table lookup, so that an early return or an exception still
    // destroys it.
    ClientObjectOwner<CHOVVirtualImageIteratorImpl> owner(client);
    HOVNewVirtualImageInterface::sProcs = HOVNewVirtualImageInterface::GetProcTable();
    XUBProc* table = HOVNewVirtualImageInterface::sProcs;
    if (table == nullptr) {
        return nullptr; // the owner destroys the client
    }
    // Since C++17 the callee is evaluated before the arguments, so the client is released just as
    // the call begins.
    return ProcAs<NewIteratorProc>(table, 0)(owner.release(), kIteratorEntries[0],
                                             kIteratorEntries[1]);
}

XUBContainer NewVirtualImageProducer(CHOVVirtualImageProducerImpl* client) {
    ClientObjectOwner<CHOVVirtualImageProducerImpl> owner(client);
    HOVNewVirtualImageInterface::sProcs = HOVNewVirtualImageInterface::GetProcTable();
    XUBProc* table = HOVNewVirtualImageInterface::sProcs;
    if (table == nullptr) {
        return nullptr;
    }
    const XUBProc* e = kProducerEntries;
    // Slot 2 holds the producer's New procedure; the iterator's is slot 0 of the same table.
    return ProcAs<NewProducerProc>(table, 2)(owner.release(), e[0], e[1], e[2], e[3], e[4]);
}

// The arrays have no terminator: a caller must know that there are 2 entries here and 5 for the
// producer.
const XUBProc* VirtualImageIteratorEntryPoints() noexcept {
    return kIteratorEntries;
}
const XUBProc* VirtualImageProducerEntryPoints() noexcept {
    return kProducerEntries;
}

} // namespace XUB_T_MT
