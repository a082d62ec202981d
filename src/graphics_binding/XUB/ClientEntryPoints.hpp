#pragma once

// Entry points that an engine calls with a client object of this library as first argument and
// whose only work is to run one virtual operation of that object. They come in three families:
//
//  - guarded trampolines, which never let an exception reach the engine: what the operation
//    throws is reported through the binder ("unknown XUB error" for anything that is not a
//    `std::exception`) and the kind's failure result is given back;
//  - unguarded destroy entry points, which run the client's deleting destructor;
//  - unguarded forwarders, which pass every parameter and the result through unchanged.
//
// Flags cross the engine boundary as 32-bit integers: a `bool` parameter of the client
// operation is received from the engine as `std::int32_t`, any non-zero value meaning true.
// A flag an entry point hands back through an out-parameter is a 32-bit 0 or 1, a status is a
// 32-bit 0, and a boolean result is one byte. A guarded trampoline called without a client
// object calls nothing and gives back the kind's failure result.

#include <cstdint>
#include <exception>
#include <type_traits>

#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

/// The type in which the engine passes a parameter of type `T`.
template <class T>
using EngineParam = std::conditional_t<std::is_same_v<T, bool>, std::int32_t, T>;

namespace detail {

template <class T>
decltype(auto) FromEngine(EngineParam<T> value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else {
        return static_cast<T>(value);
    }
}

template <auto Method>
struct MethodTraits;

template <class C, class R, class... Args, R (C::*Method)(Args...)>
struct MethodTraits<Method> {
    using Client = C;
    using Result = R;
    /// Runs the operation with the engine's parameters converted.
    static R Call(C* client, EngineParam<Args>... args) {
        return (client->*Method)(FromEngine<Args>(args)...);
    }
};

inline void ReportCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        ReportXUBError(e.what());
    } catch (...) {
        ReportXUBError("unknown XUB error");
    }
}

} // namespace detail

/// Guarded trampoline that gives back nothing.
template <auto Method>
struct NoResultEntry;
template <class C, class R, class... Args, R (C::*Method)(Args...)>
struct NoResultEntry<Method> {
    static void Call(C* client, EngineParam<Args>... args) noexcept {
        if (client == nullptr) {
            return;
        }
        try {
            detail::MethodTraits<Method>::Call(client, args...);
        } catch (...) {
            detail::ReportCurrentException();
        }
    }
};

/// Guarded trampoline that gives back status 0, whatever the operation did.
template <auto Method>
struct StatusEntry;
template <class C, class R, class... Args, R (C::*Method)(Args...)>
struct StatusEntry<Method> {
    static std::int32_t Call(C* client, EngineParam<Args>... args) noexcept {
        if (client == nullptr) {
            return 0;
        }
        try {
            detail::MethodTraits<Method>::Call(client, args...);
        } catch (...) {
            detail::ReportCurrentException();
        }
        return 0;
    }
};

/// Guarded trampoline that gives back the operation's boolean as one byte; false on a failure.
template <auto Method>
struct BooleanEntry;
template <class C, class... Args, bool (C::*Method)(Args...)>
struct BooleanEntry<Method> {
    static std::uint8_t Call(C* client, EngineParam<Args>... args) noexcept {
        if (client == nullptr) {
            return 0;
        }
        try {
            return detail::MethodTraits<Method>::Call(client, args...) ? 1 : 0;
        } catch (...) {
            detail::ReportCurrentException();
            return 0;
        }
    }
};

/// Guarded trampoline that stores the operation's boolean in the engine's 32-bit flag as 0 or 1
/// and gives back 0; the flag is left as it was when the operation throws.
template <auto Method>
struct FlagOutEntry;
template <class C, class... Args, bool (C::*Method)(Args...)>
struct FlagOutEntry<Method> {
    static std::int32_t Call(C* client, EngineParam<Args>... args, std::int32_t* flag) noexcept {
        if (client == nullptr) {
            return 0;
        }
        try {
            const bool value = detail::MethodTraits<Method>::Call(client, args...);
            *flag = value ? 1 : 0;
        } catch (...) {
            detail::ReportCurrentException();
        }
        return 0;
    }
};

/// Unguarded forwarder: every parameter and the result pass through unchanged.
template <auto Method>
struct ForwardEntry;
template <class C, class R, class... Args, R (C::*Method)(Args...)>
struct ForwardEntry<Method> {
    static R Call(C* client, Args... args) { return (client->*Method)(args...); }
};

/// Forwarder of an operation that reports four one-byte flags: it hands the client four local
/// flags and stores each into the engine's flag of the same position as 1 or 0.
template <auto Method>
struct FourFlagsEntry;
template <class C, class R,
          R (C::*Method)(std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint8_t*)>
struct FourFlagsEntry<Method> {
    static void Call(C* client, std::uint8_t* a, std::uint8_t* b, std::uint8_t* c,
                     std::uint8_t* d) {
        std::uint8_t local[4] = {0, 0, 0, 0};
        (client->*Method)(&local[0], &local[1], &local[2], &local[3]);
        std::uint8_t* out[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            *out[i] = local[i] != 0 ? 1 : 0;
        }
    }
};

/// The engine's view of an entry point: the same signature with the client object as `void*`.
template <class F>
struct EngineSignature;
template <class R, class C, class... A>
struct EngineSignature<R (*)(C*, A...)> {
    using type = R (*)(void*, A...);
};
template <class R, class C, class... A>
struct EngineSignature<R (*)(C*, A...) noexcept> {
    using type = R (*)(void*, A...);
};

/// `entry` as an entry of an engine's record whose signature is `Sig`; an entry point of
/// another shape does not compile.
template <class Sig, class F>
xub::XUBProc EntryAs(F entry) noexcept {
    static_assert(std::is_same_v<typename EngineSignature<F>::type, Sig>,
                  "the entry point does not have the record's signature");
    return reinterpret_cast<xub::XUBProc>(entry);
}

/// Guarded destroy: runs the client's deleting destructor inside the catch; null does nothing.
template <class C>
void GuardedDestroy(C* client) noexcept {
    if (client == nullptr) {
        return;
    }
    try {
        delete client;
    } catch (...) {
        detail::ReportCurrentException();
    }
}

/// Unguarded destroy: runs the deleting destructor when the client is not null.
template <class C>
void UnguardedDestroy(C* client) {
    if (client != nullptr) {
        delete client;
    }
}

/// The same through the address of a client pointer (not handed to engines).
template <class C>
void UnguardedDestroyAt(C** client) {
    if (client != nullptr) {
        UnguardedDestroy(*client);
    }
}

} // namespace XUB_T_MT
