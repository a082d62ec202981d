#pragma once

// Typed procedures of the engine stand-ins. Every procedure an engine publishes is a function of
// its own signature: a default that records the call, clears the caller's outputs and returns its
// kind's neutral result, or hands out live objects (binder containers with reference counts)
// where the procedure makes or lends one. Callers announce the procedure type they call through
// (`xub::AnnounceCallType`); a typed procedure called through any other type records a signature
// mismatch instead of running, so a wrong call type shows up in a test instead of being undefined
// behaviour that happens to work.
//
// Adding a typed procedure: one `ENGINE_TYPED(interface, method, Signature, Behaviour)` line in
// the engine's typed list (engines/HOV/HOVProcedures.cpp for the graphics manager). A behaviour is
// `Neutral`, `Creates<Kind>` (the first container out-parameter gets a new object, one reference
// for the caller) or `Lends<Kind>` (the object's own child, no reference for the caller), and may
// add a `Run` of its own (below). An engine whose objects have a handle type of their own marks
// it with `IsObjectHandle`.
// Adding a live object type: one `ObjectKind` with a signature text, and, when the binding looks
// its class tables up per container, the methods it implements (`DefineObjectKind`).

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engines/XUB/XUBInterface.hpp"

namespace engines {

/// One call of an engine procedure: its name ("HOVColorSpaceInterface.GetFamily", "DUN.MakeCalRGB")
/// and its input arguments, integer-like ones (containers and pointers as addresses) in `words`,
/// floating-point ones in `reals`; outputs are not recorded.
struct EngineCall {
    std::string name;
    std::vector<std::uint64_t> words;
    std::vector<double> reals;
};

/// Calls of typed engine procedures since the log was last cleared.
std::vector<EngineCall> EngineCallLog();
/// The last call of `name`; an empty record when there was none.
EngineCall LastEngineCall(const std::string& name);
void ClearEngineCallLog();

/// Calls through a procedure type that is not the procedure's own, as "name called as type";
/// the procedure did not run.
std::vector<std::string> SignatureMismatches();
void ClearSignatureMismatches();

/// A kind of live object the stand-ins hand out: binder containers whose primary instance
/// carries `signature`. `methods` are the class methods the container implements (method,
/// procedure); kinds whose wrappers use interface tables only need none.
struct ObjectKind {
    const char* signature;
};
/// Defines the kind's implementation in the binder; each method answers neutrally (0) unless
/// the entry names an address.
struct ObjectMethod {
    const char* method;
    const char* procedure;
    xub::XUBProc address = nullptr;
};
void DefineObjectKind(const ObjectKind& kind, const std::vector<ObjectMethod>& methods);
/// A new object of `kind` with one reference for the caller.
xub::XUBContainer NewObject(const ObjectKind& kind);
/// The child of `parent` under `key`, made of `kind` on first use and owned by the parent (given
/// back when the parent is destroyed); no reference for the caller.
xub::XUBContainer LentObject(xub::XUBContainer parent, const char* key, const ObjectKind& kind);

// --- behaviours
// -----------------------------------------------------------------------------------

/// Clears the outputs and returns the neutral result.
struct Neutral {
    static constexpr const ObjectKind* kind = nullptr;
    static constexpr bool lends = false;
    static constexpr const ObjectKind* answersFor = nullptr;
};
/// The first container out-parameter (or, without one, a container result) receives a new
/// object of `Kind` (a `const ObjectKind&`), with one reference for the caller.
template <const ObjectKind& Kind>
struct Creates : Neutral {
    static constexpr const ObjectKind* kind = &Kind;
};
/// The first container out-parameter receives the object's own child of `Kind` (lent: no
/// reference for the caller). The object is the first argument.
template <const ObjectKind& Kind>
struct Lends : Neutral {
    static constexpr const ObjectKind* kind = &Kind;
    static constexpr bool lends = true;
};
/// A type test: answers 1 (as the integer result, or through the first 32-bit out-parameter)
/// when the first argument is an object of `Kind`, otherwise 0.
template <const ObjectKind& Kind>
struct Answers : Neutral {
    static constexpr const ObjectKind* answersFor = &Kind;
};

/// Opaque object handles that are binder containers underneath: container out-parameters of
/// these types receive the objects of `Creates` and `Lends`, and a first argument of one is the
/// object that `Lends` and `Answers` look at. An engine whose objects have a handle type of their
/// own specialises this for it.
template <class T>
struct IsObjectHandle : std::is_same<T, xub::XUBContainer> {};

/// A behaviour may also define `Run(owner, args...)`: it runs last, after the outputs were
/// cleared and filled, with the first argument's container (or null) and the call's arguments;
/// a result it returns is the procedure's.

/// A published procedure: names, address and the signature it is defined with.
struct TypedProcedure {
    const char* interfaceName;
    const char* method;
    xub::XUBProc address;
    const std::type_info* signature;
};

namespace detail {

/// Names a published procedure for the call log ("Interface.Method" or "DUN.Method").
void NameProcedure(xub::XUBProc address, std::string name);
/// Whether the announced call type is `own`; a mismatch is recorded under `self`'s name.
bool CheckCallType(xub::XUBProc self, const std::type_info& own);
void LogCall(xub::XUBProc self, std::vector<std::uint64_t> words, std::vector<double> reals);
xub::XUBContainer ObjectFor(const ObjectKind& kind, bool lends, xub::XUBContainer self,
                            xub::XUBProc key);
bool IsOfKind(xub::XUBContainer object, const ObjectKind& kind);

/// An output is a pointer to a non-const scalar (a number, a flag, a handle). Handles themselves
/// point at opaque objects and are inputs.
template <class T>
constexpr bool IsOutput() {
    if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_pointer_t<T>;
        return std::is_scalar_v<Pointee> && !std::is_const_v<Pointee>;
    }
    return false;
}

/// Inputs go to the call log; outputs (addresses of the caller's locals) do not.
template <class T>
void Note(std::vector<std::uint64_t>& words, std::vector<double>& reals, T value) {
    if constexpr (IsOutput<T>()) {
        return;
    } else if constexpr (std::is_floating_point_v<T>) {
        reals.push_back(static_cast<double>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        words.push_back(reinterpret_cast<std::uintptr_t>(value));
    } else {
        words.push_back(static_cast<std::uint64_t>(value));
    }
}

/// Outputs are cleared.
template <class T>
void Clear(T value) {
    if constexpr (IsOutput<T>()) {
        if (value != nullptr) {
            *value = std::remove_pointer_t<T>{};
        }
    }
}

template <class T>
struct IsObjectOut : std::false_type {};
template <class T>
struct IsObjectOut<T*> : IsObjectHandle<T> {};
template <class T>
constexpr bool kIsContainerOut = IsObjectOut<T>::value;

template <class Tag, std::size_t I, class Sig, class Behaviour>
struct Typed;

template <class Tag, std::size_t I, class R, class... A, class Behaviour>
struct Typed<Tag, I, R (*)(A...), Behaviour> {
    static R Call(A... args) {
        const auto self = reinterpret_cast<xub::XUBProc>(&Call);
        if (!CheckCallType(self, typeid(R(*)(A...)))) {
            return R();
        }
        std::vector<std::uint64_t> words;
        std::vector<double> reals;
        (Note(words, reals, args), ...);
        LogCall(self, std::move(words), std::move(reals));
        (Clear(args), ...);
        xub::XUBContainer owner = nullptr;
        if constexpr (sizeof...(A) > 0) {
            using First = std::tuple_element_t<0, std::tuple<A...>>;
            if constexpr (IsObjectHandle<First>::value) {
                const First first = std::get<0>(std::tuple<A...>(args...));
                owner = reinterpret_cast<xub::XUBContainer>(first);
            }
        }
        if constexpr (Behaviour::answersFor != nullptr) {
            const std::int32_t answer = IsOfKind(owner, *Behaviour::answersFor) ? 1 : 0;
            bool stored = false;
            auto store = [&](auto value) {
                if constexpr (std::is_same_v<decltype(value), std::int32_t*>) {
                    if (!stored && value != nullptr) {
                        *value = answer;
                        stored = true;
                    }
                }
            };
            (store(args), ...);
            if constexpr (std::is_integral_v<R>) {
                return static_cast<R>(answer);
            }
        }
        if constexpr (Behaviour::kind != nullptr) {
            xub::XUBContainer object = nullptr;
            bool stored = false;
            auto store = [&](auto value) {
                if constexpr (kIsContainerOut<decltype(value)>) {
                    if (!stored && value != nullptr) {
                        object = ObjectFor(*Behaviour::kind, Behaviour::lends, owner, self);
                        *value = reinterpret_cast<std::remove_pointer_t<decltype(value)>>(object);
                        stored = true;
                    }
                }
            };
            (store(args), ...);
            if constexpr (IsObjectHandle<R>::value) {
                if (!stored) {
                    return reinterpret_cast<R>(
                        ObjectFor(*Behaviour::kind, Behaviour::lends, owner, self));
                }
            }
        }
        if constexpr (requires { Behaviour::Run(owner, args...); }) {
            if constexpr (std::is_void_v<decltype(Behaviour::Run(owner, args...))>) {
                Behaviour::Run(owner, args...);
            } else {
                return Behaviour::Run(owner, args...);
            }
        }
        if constexpr (!std::is_void_v<R>) {
            return R();
        }
    }
};

} // namespace detail

namespace detail {
template <auto F>
struct Checked;
template <class R, class... A, R (*F)(A...)>
struct Checked<F> {
    static R Call(A... args) {
        if (!CheckCallType(reinterpret_cast<xub::XUBProc>(&Call), typeid(R(*)(A...)))) {
            return R();
        }
        return F(args...);
    }
};
} // namespace detail

/// A stand-in's own procedure `F`, published so that a call through another type than its own
/// is refused and reported like a typed default's.
template <auto F>
xub::XUBProc Checked() {
    return reinterpret_cast<xub::XUBProc>(&detail::Checked<F>::Call);
}

/// The typed procedure of one published entry; `Tag` keeps entries of different files apart and
/// `I` entries of one file.
template <class Tag, std::size_t I, class Sig, class Behaviour>
TypedProcedure MakeTyped(const char* interfaceName, const char* method) {
    return {interfaceName, method,
            reinterpret_cast<xub::XUBProc>(&detail::Typed<Tag, I, Sig, Behaviour>::Call),
            &typeid(Sig)};
}

/// The signature every procedure without a typed entry is published with: an instance procedure
/// of the interface convention (the object's container in, an error reference out).
using ConventionSignature = xub::XUBError (*)(xub::XUBContainer);

} // namespace engines

/// One typed entry of an engine's list (needs `ENGINE_TYPED_FILE` once in the file).
#define ENGINE_TYPED(interfaceName, method, Signature, Behaviour)                                  \
    ::engines::MakeTyped<EngineTypedFileTag, __COUNTER__, Signature, Behaviour>(interfaceName,     \
                                                                                method)
#define ENGINE_TYPED_FILE                                                                          \
    namespace {                                                                                    \
    struct EngineTypedFileTag {};                                                                  \
    }
