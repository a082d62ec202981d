#pragma once

// Handles of binder containers: a one-field object that owns one reference of a container and
// gives it back when it dies, and the scoped owner of client objects that the creation
// functions of client containers hold until an engine has taken the object over.

#include <utility>

#include "engines/XUB/XUBInterface.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"

namespace XUB_T_MT {

/// Owns one reference of a binder container of kind `Kind` (a tag type; every kind behaves
/// alike), or nothing.
template <class Kind>
class TXUBContainerRef {
public:
    /// An empty handle.
    TXUBContainerRef() noexcept : container(nullptr) {}

    /// Takes a reference of `raw` with the binder's `AddRef`; a refusal leaves the handle empty
    /// and throws "invalid container". Null is passed on like any other container.
    explicit TXUBContainerRef(xub::XUBContainer raw) : container(raw) {
        if (binder::ContainerAddRef(raw) == 0) {
            container = nullptr;
            ThrowInvalidContainer();
        }
    }

    /// Takes over the caller's reference when `adopt`; otherwise adds one for a non-null
    /// container, a refusal throwing "invalid container".
    TXUBContainerRef(xub::XUBContainer raw, bool adopt) : container(raw) {
        if (!adopt && raw != nullptr && binder::ContainerAddRef(raw) == 0) {
            container = nullptr;
            ThrowInvalidContainer();
        }
    }

    /// One more reference of the source's container; copying an empty handle gives an empty
    /// handle.
    TXUBContainerRef(const TXUBContainerRef& other) : container(other.container) {
        if (binder::ContainerAddRef(container) == 0) {
            container = nullptr;
            if (other.container != nullptr) {
                ThrowInvalidContainer();
            }
        }
    }

    /// Copies the source first, so that assigning a handle to itself keeps its container.
    TXUBContainerRef& operator=(const TXUBContainerRef& other) {
        TXUBContainerRef temporary(other);
        swap(temporary);
        return *this;
    }

    ~TXUBContainerRef() { binder::ContainerRelease(container); }

    xub::XUBContainer get() const noexcept { return container; }
    explicit operator bool() const noexcept { return container != nullptr; }

    /// Hands the container over without the handle's reference (counted down, not destroyed),
    /// the way a container goes to an engine through an out-parameter.
    xub::XUBContainer detach() noexcept {
        xub::XUBContainer raw = container;
        binder::ContainerDecrementWithoutDelete(raw);
        container = nullptr;
        return raw;
    }

    /// Holds `raw` instead: a reference of the new one first, then the old one given back.
    void reset(xub::XUBContainer raw) noexcept {
        binder::ContainerAddRef(raw);
        binder::ContainerRelease(container);
        container = raw;
    }

    /// Gives the reference back and empties the handle.
    void release() noexcept {
        binder::ContainerRelease(container);
        container = nullptr;
    }

    void swap(TXUBContainerRef& other) noexcept { std::swap(container, other.container); }

    /// Whether the binder accepts a reference of `raw`.
    static bool AddRef(xub::XUBContainer raw) noexcept { return binder::ContainerAddRef(raw) != 0; }

    xub::XUBContainer container;
};

/// Base of the library's client objects: objects handed to an engine that destroys them with
/// their virtual deleting destructor.
class CXUBClientObject {
public:
    virtual ~CXUBClientObject() = default;
};

/// Owns a client object until it is released to the engine.
template <class T = CXUBClientObject>
class ClientObjectOwner {
public:
    explicit ClientObjectOwner(T* object) noexcept : object_(object) {}
    ClientObjectOwner(const ClientObjectOwner&) = delete;
    ClientObjectOwner& operator=(const ClientObjectOwner&) = delete;
    ~ClientObjectOwner() { delete object_; }

    T* get() const noexcept { return object_; }
    /// Gives up ownership; the destructor then does nothing.
    T* release() noexcept { return std::exchange(object_, nullptr); }

private:
    T* object_;
};

} // namespace XUB_T_MT
