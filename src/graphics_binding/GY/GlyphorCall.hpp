#pragma once

// How the font engine's call wrappers reach a procedure: through their interface's table after
// revalidating it, or directly through the table as it was last loaded, and how an error result
// becomes an exception. Shared by the wrapper files of the font-engine binding only.

#include <cstddef>

#include "graphics_binding/XUB/ProcTable.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT::gy_call {

/// The procedure in `slot` as `Sig`. A table that could not be loaded, or a slot never filled,
/// would send the call to address zero: such a call raises "Missing Interface" instead.
template <class Sig>
Sig SlotOrThrow(const XUBProc* table, std::size_t slot) {
    if (table == nullptr || table[slot] == nullptr) {
        ThrowMissingInterface();
    }
    return ProcAs<Sig>(table, slot);
}

/// The procedure of a revalidating wrapper: the interface's getter runs first.
template <class Interface, class Sig>
Sig Revalidated(std::size_t slot) {
    return SlotOrThrow<Sig>(Interface::GetProcTable(), slot);
}

/// The procedure of a direct wrapper: the table as its first argument's holder left it loaded.
template <class Interface, class Sig>
Sig Direct(std::size_t slot) {
    return SlotOrThrow<Sig>(Interface::Cache().procs, slot);
}

/// Raises a non-null error result of an engine procedure.
inline void Check(xub::XUBError error) {
    if (error != nullptr) {
        ThrowXUBError(error);
    }
}

} // namespace XUB_T_MT::gy_call
