// The stand-in binder's error interface: error objects made by "NewError", the core errors it
// keeps one of per number, and the controls that count them.

#include "engines/XUB/BinderState.hpp"

// Makes, shares and frees the binder's error objects, with all counts and tables guarded by the
// one lock in S(). Ordinary errors are entered in S().errors and deleted, along with their two
// atoms, when the last reference is released. Core errors sit in S().coreErrors, one per number,
// and stay there whatever is released. The message and component getters add a reference to the
// atom they return, so the caller owns what it receives.
struct xub::XUBErrorObject {
    int references = 1;
    bool core = false;
    // Held as atoms so that the text of a message stays valid as long as the error lives.
    xub::XUBStringAtom message = nullptr;
    xub::XUBStringAtom component = nullptr;
    std::uint32_t id = 0;
    std::uintptr_t word1 = 0;
    std::uintptr_t word2 = 0;
};

namespace engines::binder {
namespace detail {

// The caller holds the lock; NewAtom can take it again because the mutex is recursive. The single
// initial reference belongs to whoever asked for the error.
xub::XUBError NewErrorLocked(const char* message, const char* component, std::uint32_t id,
                             std::uintptr_t w1, std::uintptr_t w2) {
    auto* e = new xub::XUBErrorObject();
    e->message = NewAtom(message != nullptr ? message : "");
    e->component = NewAtom(component != nullptr ? component : "");
    e->id = id;
    e->word1 = w1;
    e->word2 = w2;
    // LiveErrors counts just this set, and CoreErrorLocked does not add to it.
    S().errors.insert(e);
    return e;
}

xub::XUBError CoreErrorLocked(std::uint32_t number) {
    // Indexing adds a null slot for a number seen for the first time, and the reference lets the
    // new object be stored straight into the map.
    auto& slot = S().coreErrors[number];
    if (slot == nullptr) {
        slot = new xub::XUBErrorObject();
        slot->core = true;
        slot->component = NewAtom("TML");
        slot->id = number;
        slot->message = NewAtom(number == 1 ? "out of memory" : "unknown error");
    }
    return slot;
}

namespace {

xub::XUBError NewErrorProc(const char* message, const char* component, std::uint32_t id,
                           std::uintptr_t w1, std::uintptr_t w2) {
    Lock lock(S().mutex);
    return NewErrorLocked(message, component, id, w1, w2);
}

// The map itself accounts for the initial reference, so the first request for a number returns an
// error whose count is 2.
xub::XUBError GetCoreErrorProc(std::uint32_t number) {
    Lock lock(S().mutex);
    xub::XUBError e = CoreErrorLocked(number);
    ++e->references;
    return e;
}

xub::XUBError ErrorAddRefProc(xub::XUBError e) {
    if (e != nullptr) {
        Lock lock(S().mutex);
        ++e->references;
    }
    return e;
}

void ErrorReleaseProc(xub::XUBError e) {
    if (e == nullptr) {
        return;
    }
    Lock lock(S().mutex);
    // The decrement comes before the core test, so a core error's count falls like any other while
    // the object stays for the next request.
    if (--e->references == 0 && !e->core) {
        S().errors.erase(e);
        DeleteAtom(e->message);
        DeleteAtom(e->component);
        delete e;
    }
}

xub::XUBStringAtom ErrorGetMessageProc(xub::XUBError e) {
    Lock lock(S().mutex);
    if (e == nullptr) {
        return NewStringAtomLocked("");
    }
    ++e->message->references;
    return e->message;
}

xub::XUBStringAtom ErrorGetComponentProc(xub::XUBError e) {
    Lock lock(S().mutex);
    if (e == nullptr) {
        return NewStringAtomLocked("");
    }
    ++e->component->references;
    return e->component;
}

// Errors made through NewError also carry 0, so a 0 does not prove that the handle was null.
std::uint32_t ErrorGetIDProc(xub::XUBError e) {
    return e != nullptr ? e->id : 0;
}

xub::XUBBool GetErrorInfoProc(xub::XUBError e, std::uintptr_t* w1, std::uintptr_t* w2) {
    if (e == nullptr) {
        return 0;
    }
    if (w1 != nullptr) {
        *w1 = e->word1;
    }
    if (w2 != nullptr) {
        *w2 = e->word2;
    }
    return 1;
}

} // namespace

// Code that already holds the lock may call this, as NewFilterContainer does, because the mutex is
// recursive.
xub::XUBError NewError(const char* message, const char* component) {
    return NewErrorProc(message, component, 0, 0, 0);
}

InterfaceList ErrorInterfaceEntries() {
    return {{"XUBErrorInterface",
             {{"NewError", "XUBNewErrorProc", P(&NewErrorProc)},
              {"GetCoreError", "XUBGetCoreErrorProc", P(&GetCoreErrorProc)},
              {"AddRef", "XUBErrorAddRefProcV2", P(&ErrorAddRefProc)},
              {"Release", "XUBErrorReleaseProc", P(&ErrorReleaseProc)},
              {"GetErrorMessage", "XUBErrorGetMessageProc", P(&ErrorGetMessageProc)},
              {"GetComponent", "XUBErrorGetComponentProc", P(&ErrorGetComponentProc)},
              {"GetID", "XUBErrorGetIDProc", P(&ErrorGetIDProc)},
              {"GetErrorInfo", "XUBGetErrorInfoProc", P(&GetErrorInfoProc)}}}};
}

} // namespace detail

using detail::Lock;
using detail::S;

int LiveErrors() {
    Lock lock(S().mutex);
    return static_cast<int>(S().errors.size());
}

int ErrorReferences(xub::XUBError error) {
    Lock lock(S().mutex);
    return error != nullptr ? error->references : 0;
}

// Adds no reference, so looking leaves the count as it was. A number not asked for before still
// gets its error created, with a count of 1.
xub::XUBError PeekCoreError(std::uint32_t number) {
    Lock lock(S().mutex);
    return detail::CoreErrorLocked(number);
}

} // namespace engines::binder
