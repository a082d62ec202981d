#pragma once

// Proxies of binder containers: a container with one reference owned by the proxy and the
// procedure table of the container's kind. A proxy comes to life empty, by wrapping a container
// that reaches this library (a reference taken, the table looked up), or in the client form of
// its class, where an engine's New procedure makes the container around a client object of this
// library.

#include <cstdint>
#include <utility>

#include "engines/XUB/XUBInterface.hpp"
#include "graphics_binding/XUB/ProcTable.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {

/// The two fields every proxy holds, whatever its kind.
class XUBContainerBaseGeneric {
public:
    xub::XUBContainer container = nullptr;
    const XUBProc* procedures = nullptr;
};

/// A proxy part of kind `X`. `X::FindTable(container)` gives the kind's table for a container
/// and throws "invalid container" when there is none.
template <class X>
class TXUBContainerBase : public XUBContainerBaseGeneric {
public:
    /// Empty: both fields null.
    TXUBContainerBase() noexcept = default;

    /// Wraps `raw`: a reference taken with `AddRef` (a refusal, null included, clears the field
    /// and throws "invalid container"), then the kind's table.
    explicit TXUBContainerBase(xub::XUBContainer raw) {
        container = raw;
        if (binder::ContainerAddRef(raw) == 0) {
            container = nullptr;
            ThrowInvalidContainer();
        }
        // The destructor does not run for a constructor that throws: give the reference back.
        try {
            procedures = X::FindTable(raw);
        } catch (...) {
            binder::ContainerRelease(raw);
            container = nullptr;
            throw;
        }
    }

    /// The adopting form: takes over the caller's reference of `raw` without `AddRef`, then the
    /// kind's table (a missing one gives the reference back and throws "invalid container").
    struct AdoptReference {};
    TXUBContainerBase(xub::XUBContainer raw, AdoptReference) {
        container = raw;
        try {
            procedures = X::FindTable(raw);
        } catch (...) {
            binder::ContainerRelease(raw);
            container = nullptr;
            throw;
        }
    }

    TXUBContainerBase(const TXUBContainerBase& other) : XUBContainerBaseGeneric() {
        container = CopyReference(other.container);
        procedures = other.procedures;
    }

    /// Copies the source's container with a reference of its own, then gives the previous one
    /// back; assigning a proxy to itself keeps its container.
    TXUBContainerBase& operator=(const TXUBContainerBase& other) {
        xub::XUBContainer copy = CopyReference(other.container);
        std::swap(container, copy);
        binder::ContainerRelease(copy);
        procedures = other.procedures;
        return *this;
    }

    /// Gives the reference back (the binder's `Release` accepts null).
    ~TXUBContainerBase() { binder::ContainerRelease(container); }

    /// The raw container, its count untouched.
    xub::XUBContainer Container() const noexcept { return container; }
    const XUBProc* Procedures() const noexcept { return procedures; }
    explicit operator bool() const noexcept { return container != nullptr; }

    /// Looks up the kind's table of the held container again ("invalid container" when there is
    /// none).
    void Bind() { procedures = X::FindTable(container); }

    /// Holds `raw` (a reference of its own) instead of the present container; the table stays.
    void AssignContainer(xub::XUBContainer raw) {
        xub::XUBContainer copy = CopyReference(raw);
        std::swap(container, copy);
        binder::ContainerRelease(copy);
    }

    /// Hands the container over, the way it leaves through an engine's out-parameter: the
    /// proxy's reference counted down without the container being deleted, both fields cleared.
    xub::XUBContainer Detach() noexcept {
        xub::XUBContainer raw = container;
        binder::ContainerAddRef(raw);
        container = nullptr;
        procedures = nullptr;
        binder::ContainerRelease(raw);
        binder::ContainerDecrementWithoutDelete(raw);
        return raw;
    }

protected:
    /// Adopts the container an engine's New procedure gave (handed over counted down, as
    /// containers cross the engine boundary): a reference of its own with `AddRef`, a refusal
    /// (null included) throwing "invalid container", then the kind's table.
    void Adopt(xub::XUBContainer raw) {
        if (binder::ContainerAddRef(raw) == 0) {
            ThrowInvalidContainer();
        }
        container = raw;
        procedures = X::FindTable(raw);
    }

    /// Entry `slot` of the table as a procedure of signature `Sig`; an empty proxy has none and
    /// throws "invalid container".
    template <class Sig>
    Sig Proc(std::size_t slot) const {
        if (procedures == nullptr || procedures[slot] == nullptr) {
            ThrowInvalidContainer();
        }
        return ProcAs<Sig>(procedures, slot);
    }

private:
    /// A reference of `raw` for the copy: null stays null, a refused non-null container throws.
    static xub::XUBContainer CopyReference(xub::XUBContainer raw) {
        if (raw != nullptr && binder::ContainerAddRef(raw) == 0) {
            ThrowInvalidContainer();
        }
        return raw;
    }
};

/// A record of two 32-bit values followed by a proxy: made empty, copied with a reference of the
/// proxy's own, destroyed with its release (the proxy's rules).
template <class Proxy>
struct TXUBProxyRecord {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    Proxy proxy;
};

/// Throws a non-null error result of a procedure.
inline void ThrowIfXUBError(xub::XUBError error) {
    if (error != nullptr) {
        ThrowXUBError(error);
    }
}

} // namespace XUB_T_MT
