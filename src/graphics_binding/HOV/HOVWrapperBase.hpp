#pragma once

// What every wrapper of a graphics-manager object shares: the handle type that owns one
// reference of the object's container, the procedure convention (an error reference returned,
// null for success) and the helpers that call a procedure of a table and throw its error.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/TXUBContainerRef.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

/// Kind tag of the graphics manager's containers.
struct HOVObjectKind;
using CHOVHandle = TXUBContainerRef<HOVObjectKind>;

/// Booleans cross the engine boundary as 32-bit 0 or 1.
constexpr xub::XUBBool ToXUBBool(bool value) noexcept {
    return value ? 1 : 0;
}

/// Throws a non-null error reference returned by a procedure.
inline void ThrowIfError(xub::XUBError error) {
    if (error != nullptr) {
        ThrowXUBError(error);
    }
}

/// Calls entry `slot` of `table` as a procedure of signature `Sig`, the arguments converted
/// to its parameter types.
template <class Sig, class... A>
auto CallProc(const XUBProc* table, std::size_t slot, A&&... args) {
    return ProcAs<Sig>(table, slot)(std::forward<A>(args)...);
}

/// The same for a procedure that returns an error reference: a non-null one is thrown.
template <class Sig, class... A>
void CallChecked(const XUBProc* table, std::size_t slot, A&&... args) {
    ThrowIfError(ProcAs<Sig>(table, slot)(std::forward<A>(args)...));
}

/// Slot of `method` in an interface's (method, procedure) pairs.
std::size_t SlotOf(const NamePair* pairs, const char* method);

/// The slot of a method of interface `Iface`, looked up once per call site.
#define XUB_T_MT_SLOT(Iface, method)                                                               \
    ([]() -> std::size_t {                                                                         \
        static const std::size_t slot = ::XUB_T_MT::SlotOf(Iface::Pairs(), method);                \
        return slot;                                                                               \
    }())

/// The table of factory interface `Iface` after revalidation, recorded as its current table.
template <class Iface>
XUBProc* RecordedFactoryTable() {
    Iface::sProcs = Iface::GetProcTable();
    return Iface::sProcs;
}

/// The steps every factory function shares: revalidate and record the table; when it is
/// unavailable return null without calling anything; otherwise call the slot's procedure with
/// (out-parameter, arguments...), throw a non-null error and return the new container, which
/// carries one reference for the caller.
template <class Iface, class... P, class... A>
xub::XUBContainer CallFactory(std::size_t slot, A&&... args) {
    XUBProc* table = RecordedFactoryTable<Iface>();
    if (table == nullptr) {
        return nullptr;
    }
    xub::XUBContainer out = nullptr;
    CallChecked<xub::XUBError (*)(xub::XUBContainer*, P...)>(table, slot, &out,
                                                             std::forward<A>(args)...);
    return out;
}

/// An instance wrapper: a handle followed by the table of instance interface `Iface`, taken
/// by the revalidating getter when the wrapper is built (null when it was unavailable).
template <class Iface>
class THOVWrapper : public CHOVHandle {
public:
    THOVWrapper() noexcept : procs(nullptr) {}
    /// Adopts `raw` when `adopt`, otherwise takes a reference of it when it is not null.
    THOVWrapper(xub::XUBContainer raw, bool adopt)
        : CHOVHandle(raw, adopt), procs(Iface::GetProcTable()) {}
    THOVWrapper(const THOVWrapper&) = default;
    THOVWrapper& operator=(const THOVWrapper& other) {
        CHOVHandle::operator=(other);
        procs = other.procs;
        return *this;
    }
    ~THOVWrapper() = default;

    XUBProc* procs;

protected:
    /// A wrapper whose table is given (or left null) by the derived class.
    struct NoTable {};
    THOVWrapper(xub::XUBContainer raw, bool adopt, NoTable)
        : CHOVHandle(raw, adopt), procs(nullptr) {}
    /// Strict form: `AddRef` of `raw`, null included.
    THOVWrapper(xub::XUBContainer raw, XUBProc* table) : CHOVHandle(raw), procs(table) {}
};

/// Flags word from bools: `bits[i]` is the bit that `values[i]` sets.
template <std::size_t N>
constexpr std::uint32_t PackFlags(const bool (&values)[N], const unsigned (&bits)[N]) noexcept {
    std::uint32_t flags = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i]) {
            flags |= 1u << bits[i];
        }
    }
    return flags;
}

} // namespace XUB_T_MT
