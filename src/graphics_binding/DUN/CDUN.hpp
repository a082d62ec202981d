#pragma once

// The colour engine's procedure table: the 145 procedures of "DUNInterface2", loaded by name
// through the binder and revalidated against its unregister count.

#include <cstddef>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

class CDUN {
public:
    static constexpr std::size_t kCount = 145;

    /// Fills `table` with the interface's procedures, in method order.
    static xub::XUBBool Load(XUBProc* table);
    /// The revalidated table; null (with entry 0 set to null) when it cannot be loaded.
    static XUBProc* GetProcTable();
    /// The first successful call remembers the table and answers true from then on without
    /// revalidating; a failure throws `TMLException` "couldn't init CDUN" and is tried again
    /// by the next call.
    static bool Init();
    /// The remembered table (null until `Init` succeeded).
    static XUBProc* Procs() noexcept;
    /// The method names in table order.
    static const NamePair* Pairs() noexcept;

    /// Indices of a few entries, for callers.
    enum : std::size_t {
        DefaultCallbacks = 0,
        Initialize = 1,
        Terminate = 3,
        MakeCalRGB = 72,
        GetDUNGlobals = 105,
        RegisterApplication = 120,
        MakeDeviceLinkFromLUTBuffer = 144
    };
};

} // namespace XUB_T_MT
