#pragma once

// Cached interfaces of the engines: for each one its (method, procedure) pairs in table order, its
// loader by name and its cached procedure table, fetched on first use and again whenever the
// binder's unregister count has moved since the last successful fetch. No lock guards these
// tables; two threads that both see a stale count both load and write the same procedures into
// the same slots.
//
// A header declares an interface with `XUB_T_MT_CACHED_INTERFACE` (or puts
// `XUB_T_MT_CACHED_INTERFACE_MEMBERS` in a struct of its own); the table file that holds its pairs
// defines the members with one of the `XUB_T_MT_DEFINE_...` macros below.

#include <cstddef>
#include <cstdint>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

/// The revalidating fetch of a cached table: valid while its stored count equals the binder's
/// count; otherwise loaded again, the count read before the load stored on success and entry 0
/// set to null on failure (the stored count then stays, so the next call tries again).
XUBProc* FetchProcTable(XUBProc* table, std::uint32_t& storedCount, InterfaceLoader loader);
/// The same for an interface with one procedure, whose pair is resolved in place.
XUBProc* FetchSingleProcedure(XUBProc* table, std::uint32_t& storedCount, const char* interfaceName,
                              const NamePair& pair);

/// The one-time fetch of a holder of a table: the first table `getTable` answers is kept in
/// `table` for good (no revalidation afterwards, even when the count moves); a null answer throws
/// `TMLException` with `failure`, and the next call tries again. Answers true.
bool FetchOnce(XUBProc*& table, XUBProc* (*getTable)(), const char* failure);

} // namespace XUB_T_MT

/// The members of one cached interface: `kCount`, its name, its pairs, its loader, its getter
/// and its table.
#define XUB_T_MT_CACHED_INTERFACE_MEMBERS(Count)                                                   \
    static constexpr std::size_t kCount = Count;                                                   \
    static const char* Name() noexcept;                                                            \
    /** The (method, procedure) pairs, closed by two empty strings. */                             \
    static const NamePair* Pairs() noexcept;                                                       \
    /** Fills `table` by name; non-zero when every procedure was found. */                         \
    static xub::XUBBool Load(XUBProc* table);                                                      \
    /** The table after revalidation, or null when it cannot be fetched. */                        \
    static XUBProc* GetProcTable();                                                                \
    /** The table's storage (its address never changes) and its stored count. */                   \
    static GlobalProcTable<Count>& Cache() noexcept;

/// One cached interface with nothing but those members and `EXTRA`.
#define XUB_T_MT_CACHED_INTERFACE(Type, Count, EXTRA)                                              \
    struct Type {                                                                                  \
        XUB_T_MT_CACHED_INTERFACE_MEMBERS(Count)                                                   \
        EXTRA                                                                                      \
    }

/// Availability check of the classes built on an interface: revalidates, records the result in
/// `sProcs` and answers whether it is not null.
#define XUB_T_MT_WITH_INIT_PROCS                                                                   \
    static bool InitProcs();                                                                       \
    static XUBProc* sProcs;
/// Getter that throws `TMLException` instead of answering null.
#define XUB_T_MT_WITH_THROWING_GETTER static XUBProc* GetProcTableOrThrow();
#define XUB_T_MT_PLAIN

/// The members common to both definitions: the table `g<Type>`, the name, the pairs (checked
/// against `kCount`), the loader and the table's storage.
#define XUB_T_MT_DEFINE_INTERFACE_COMMON_(Type, pairs)                                             \
    static_assert(sizeof(pairs) / sizeof(NamePair) == Type::kCount + 1);                           \
    namespace {                                                                                    \
    GlobalProcTable<Type::kCount> g##Type{};                                                       \
    }                                                                                              \
    const char* Type::Name() noexcept {                                                            \
        return #Type;                                                                              \
    }                                                                                              \
    const NamePair* Type::Pairs() noexcept {                                                       \
        return pairs;                                                                              \
    }                                                                                              \
    xub::XUBBool Type::Load(XUBProc* table) {                                                      \
        return ResolveProcTable(pairs, kCount, #Type, table) ? 1 : 0;                              \
    }                                                                                              \
    GlobalProcTable<Type::kCount>& Type::Cache() noexcept {                                        \
        return g##Type;                                                                            \
    }

/// Defines the members of `Type`, whose getter revalidates the whole table through its loader.
#define XUB_T_MT_DEFINE_CACHED_INTERFACE(Type, pairs)                                              \
    XUB_T_MT_DEFINE_INTERFACE_COMMON_(Type, pairs)                                                 \
    XUBProc* Type::GetProcTable() {                                                                \
        return FetchProcTable(g##Type.procs, g##Type.validCount, &Type::Load);                     \
    }                                                                                              \
    static_assert(true)

/// Defines the members of `Type`, an interface of one procedure whose getter resolves that
/// pair in place (its loader is kept, and called by nothing).
#define XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(Type, pairs)                                    \
    XUB_T_MT_DEFINE_INTERFACE_COMMON_(Type, pairs)                                                 \
    static_assert(Type::kCount == 1);                                                              \
    XUBProc* Type::GetProcTable() {                                                                \
        return FetchSingleProcedure(g##Type.procs, g##Type.validCount, #Type, pairs[0]);           \
    }                                                                                              \
    static_assert(true)

/// Defines `sProcs` and `InitProcs` of an interface declared `XUB_T_MT_WITH_INIT_PROCS`.
#define XUB_T_MT_DEFINE_INIT_PROCS(Type)                                                           \
    XUBProc* Type::sProcs = nullptr;                                                               \
    bool Type::InitProcs() {                                                                       \
        sProcs = GetProcTable();                                                                   \
        return sProcs != nullptr;                                                                  \
    }                                                                                              \
    static_assert(true)
