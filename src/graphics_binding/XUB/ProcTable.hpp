#pragma once

// Procedure tables of the engines: filled by name through the binder's lookup procedure, or per
// implementation through a container's "GetMethod", and revalidated against the binder's
// unregister count before use.

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engines/XUB/XUBInterface.hpp"

namespace XUB_T_MT {

using xub::XUBProc;

/// One (method name, procedure name) pair of a loader's list. Lists are closed by a pair of two
/// empty strings, which the count handed to a resolver does not include.
struct NamePair {
    const char* method;
    const char* procedure;
};

/// Loader of an interface by name: fills `table`, non-zero when every procedure was found.
using InterfaceLoader = xub::XUBBool (*)(XUBProc* table);
/// Loader of a container's method table, as the per-class cache calls it.
using ContainerLoader = xub::XUBBool (*)(xub::XUBContainer container, std::int32_t required,
                                         XUBProc* table);

/// A static procedure table of one interface with its validity count: the binder's unregister
/// count at the last successful load. Both start at zero, and the binder's count is never 0,
/// so a table that was never loaded never passes for valid.
template <std::size_t N>
struct GlobalProcTable {
    XUBProc procs[N];
    std::uint32_t validCount;

    static constexpr std::size_t size() { return N; }
};

/// Fills `table` from `pairs` through the binder, from the last pair to the first. Without a
/// started client every entry resolves to null and the result is false; a procedure that is not
/// registered gives false in the bootstrap phase and throws `CXUBError` (empty message,
/// component "XUB") once missing-procedure mode is on, the failing entry left as it was.
bool ResolveProcTable(const NamePair* pairs, std::size_t count, const char* interfaceName,
                      XUBProc* table);

/// Fills `table` from `pairs` through `container`'s "GetMethod", first pair first. An error from
/// the binder is thrown; with `required` set a missing method returns false at once.
bool ResolveContainerProcTable(const NamePair* pairs, std::size_t count,
                               xub::XUBContainer container, std::int32_t required, XUBProc* table);

/// A container loader over a whole pair list: `ResolveContainerProcTable` of every pair but the
/// closing one, answering non-zero when all were found. Its address is what a per-class cache
/// is given.
template <const auto& Pairs>
xub::XUBBool LoadFromContainer(xub::XUBContainer container, std::int32_t required, XUBProc* table) {
    constexpr std::size_t count = sizeof(Pairs) / sizeof(NamePair) - 1;
    return ResolveContainerProcTable(Pairs, count, container, required, table) ? 1 : 0;
}

/// One step of `ResolveProcTable`: null when the client is not started; a null result throws in
/// missing-procedure mode.
XUBProc LookupProcedure(const char* interfaceName, const char* methodName,
                        const char* procedureName);

/// One-method form of the container resolver: the caller's two atoms, one "GetMethod" call, a
/// returned error thrown.
XUBProc GetContainerMethod(xub::XUBContainer container, xub::XUBStringAtom methodName,
                           xub::XUBStringAtom procedureName, std::int32_t required);

/// The binder's unregister count, read through the address the client start kept; 0 while the
/// client has never started (a count no loaded table carries).
std::uint32_t CurrentUnregisterCount();

/// Revalidates a global table: valid while its count equals the binder's; otherwise reloads and
/// stores the count read before the load. Returns the table, or null when the load failed
/// (first setting entry 0 to null when `clearFirstOnFailure`).
XUBProc* RevalidateProcTable(XUBProc* table, std::uint32_t& validCount, InterfaceLoader loader,
                             bool clearFirstOnFailure);

template <std::size_t N>
XUBProc* RevalidateProcTable(GlobalProcTable<N>& table, InterfaceLoader loader,
                             bool clearFirstOnFailure) {
    return RevalidateProcTable(table.procs, table.validCount, loader, clearFirstOnFailure);
}

/// The throwing form: `CXUBError` "Missing Interface" (component "XUB") when the reload fails.
void CheckProcTable(XUBProc* table, std::uint32_t& validCount, InterfaceLoader loader);

template <std::size_t N>
void CheckProcTable(GlobalProcTable<N>& table, InterfaceLoader loader) {
    CheckProcTable(table.procs, table.validCount, loader);
}

/// The entry of a table as a procedure of signature `Sig` (null stays null), for a call made
/// right away: the type is announced to the binder's side (`xub::AnnounceCallType`).
template <class Sig>
Sig ProcAs(const XUBProc* table, std::size_t index) {
    xub::AnnounceCallType(typeid(Sig));
    return reinterpret_cast<Sig>(table[index]);
}

/// A procedure address as signature `Sig`, announced the same way.
template <class Sig>
Sig ProcAs(XUBProc procedure) {
    xub::AnnounceCallType(typeid(Sig));
    return reinterpret_cast<Sig>(procedure);
}

} // namespace XUB_T_MT
