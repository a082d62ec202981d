#pragma once

// The names of the graphics manager's colour-conversion options, held as string atoms of the
// binder: built when the binder client starts, given back when it terminates, and forgotten
// without calling the binder when the library unloads.

#include <cstddef>

#include "graphics_binding/XUB/AtomString.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

class HOV_CCO_keys : private LazyTerminate {
public:
    static constexpr std::size_t kCount = 28;

    HOV_CCO_keys() noexcept;
    /// Empties the entries without releasing them, then unlinks from the terminate list.
    ~HOV_CCO_keys() override;

    /// Builds all keys (promotion keys first, then the default profiles, then the rest); a
    /// binder without atoms throws `std::bad_alloc` ("bad allocation"), the keys built before
    /// keeping their atoms.
    bool Initialize() override;
    /// Releases every atom and empties the entries.
    void Terminate() override;
    /// Empties the entries without calling the binder.
    void Reset() override;

    /// The key of one option (an empty holder while the client is not started).
    const AtomString& Key(std::size_t index) const noexcept { return keys[index]; }
    /// The text each option's key is built from.
    static const char* KeyText(std::size_t index) noexcept;
    /// The object as a member of the terminate list.
    LazyTerminate& AsMember() noexcept { return *this; }

    /// The library's single instance.
    static HOV_CCO_keys& Instance() noexcept;

private:
    /// An entry: an empty holder at construction.
    struct Entry : AtomString {
        Entry() noexcept : AtomString(static_cast<xub::XUBStringAtom>(nullptr), true) {}
        using AtomString::operator=;
    };

    void Forget() noexcept;

    Entry keys[kCount];
};

} // namespace XUB_T_MT
