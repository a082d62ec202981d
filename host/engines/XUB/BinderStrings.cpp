// The stand-in binder's string interface: string atoms, one per text, counted by reference, and
// the controls that count them or make the next ones fail.

#include "engines/XUB/BinderState.hpp"

namespace engines::binder {
namespace detail {

xub::XUBStringAtom NewStringAtomLocked(const char* text, bool mayFail) {
    if (text == nullptr) {
        return nullptr;
    }
    if (mayFail && S().failAtoms > 0) {
        --S().failAtoms;
        return nullptr;
    }
    auto it = S().atoms.find(text);
    if (it != S().atoms.end()) {
        ++it->second->references;
        return it->second;
    }
    auto* a = new xub::XUBStringAtomObject();
    a->text = text;
    S().atoms.emplace(a->text, a);
    return a;
}

namespace {

void DeleteStringAtomLocked(xub::XUBStringAtom a) {
    if (a == nullptr) {
        return;
    }
    if (--a->references == 0) {
        S().atoms.erase(a->text);
        delete a;
    }
}

xub::XUBStringAtom NewStringAtomProc(const char* text) {
    Lock lock(S().mutex);
    return NewStringAtomLocked(text);
}

void DeleteStringAtomProc(xub::XUBStringAtom a) {
    Lock lock(S().mutex);
    DeleteStringAtomLocked(a);
}

const char* GetCStringProc(xub::XUBStringAtom a) {
    return a != nullptr ? a->text.c_str() : nullptr;
}

xub::XUBStringAtom AddRefStringAtomProc(xub::XUBStringAtom a) {
    if (a != nullptr) {
        Lock lock(S().mutex);
        ++a->references;
    }
    return a;
}

} // namespace

xub::XUBStringAtom NewAtom(const char* text) {
    Lock lock(S().mutex);
    return NewStringAtomLocked(text, false);
}

void DeleteAtom(xub::XUBStringAtom atom) {
    Lock lock(S().mutex);
    DeleteStringAtomLocked(atom);
}

const char* AtomText(xub::XUBStringAtom atom) {
    return GetCStringProc(atom);
}

InterfaceList StringInterfaceEntries() {
    return {{"XUBStringInterface",
             {{"NewStringAtom", "XUBNewStringAtomProc", P(&NewStringAtomProc)},
              {"DeleteStringAtom", "XUBDeleteStringAtomProc", P(&DeleteStringAtomProc)},
              {"GetCString", "XUBGetCStringProc", P(&GetCStringProc)},
              {"AddRef", "XUBAddRefStringAtomProc", P(&AddRefStringAtomProc)}}}};
}

} // namespace detail

using detail::Lock;
using detail::S;

int LiveAtoms() {
    Lock lock(S().mutex);
    return static_cast<int>(S().atoms.size());
}

int AtomReferences(xub::XUBStringAtom atom) {
    Lock lock(S().mutex);
    return atom != nullptr ? atom->references : 0;
}

void FailNextAtoms(int count) {
    Lock lock(S().mutex);
    S().failAtoms = count;
}

} // namespace engines::binder
