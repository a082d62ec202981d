#include "engines/TypedProcedure.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engines/XUB/Binder.hpp"
#include "engines/XUB/BinderState.hpp"

thread_local const std::type_info* xub::tAnnouncedCallType = nullptr;

namespace engines {
namespace {

struct Child {
    xub::XUBProc key;
    xub::XUBContainer object;
};

struct State {
    std::recursive_mutex mutex;
    std::map<xub::XUBProc, std::string> names;
    std::vector<EngineCall> calls;
    std::vector<std::string> mismatches;
    std::map<xub::XUBContainer, std::vector<Child>> children;
};

State& S() {
    // Never destroyed: objects may still be released while the process exits.
    static State* state = new State();
    return *state;
}

using Lock = std::lock_guard<std::recursive_mutex>;

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && text != nullptr ? text : type.name();
    std::free(text);
    return result;
}

std::string NameOf(xub::XUBProc self) {
    Lock lock(S().mutex);
    auto it = S().names.find(self);
    return it != S().names.end() ? it->second : "unnamed procedure";
}

/// Gives back the children a destroyed parent owned (outside the engines' lock).
void ReleaseChildren(xub::XUBContainer parent) {
    std::vector<Child> children;
    {
        Lock lock(S().mutex);
        auto it = S().children.find(parent);
        if (it == S().children.end()) {
            return;
        }
        children = std::move(it->second);
        S().children.erase(it);
    }
    for (const Child& c : children) {
        binder::ReleaseContainer(c.object);
    }
}

} // namespace

namespace detail {

void NameProcedure(xub::XUBProc address, std::string name) {
    Lock lock(S().mutex);
    S().names[address] = std::move(name);
}

bool CheckCallType(xub::XUBProc self, const std::type_info& own) {
    const std::type_info* announced = xub::tAnnouncedCallType;
    xub::tAnnouncedCallType = nullptr;
    if (announced != nullptr && *announced == own) {
        return true;
    }
    const std::string how =
        announced != nullptr ? "called as " + Demangled(*announced) : "called without a type";
    Lock lock(S().mutex);
    S().mismatches.push_back(NameOf(self) + " " + how + ", defined as " + Demangled(own));
    return false;
}

void LogCall(xub::XUBProc self, std::vector<std::uint64_t> words, std::vector<double> reals) {
    EngineCall call{NameOf(self), std::move(words), std::move(reals)};
    Lock lock(S().mutex);
    S().calls.push_back(std::move(call));
}

xub::XUBContainer ObjectFor(const ObjectKind& kind, bool lends, xub::XUBContainer self,
                            xub::XUBProc key) {
    if (!lends) {
        return NewObject(kind);
    }
    if (self == nullptr || binder::ContainerReferences(self) <= 0) {
        return nullptr;
    }
    return LentObject(self, reinterpret_cast<const char*>(key), kind);
}

bool IsOfKind(xub::XUBContainer object, const ObjectKind& kind) {
    const char* signature = binder::SignatureOf(object);
    return signature != nullptr && std::strcmp(signature, kind.signature) == 0;
}

} // namespace detail

std::vector<EngineCall> EngineCallLog() {
    Lock lock(S().mutex);
    return S().calls;
}

EngineCall LastEngineCall(const std::string& name) {
    Lock lock(S().mutex);
    for (auto it = S().calls.rbegin(); it != S().calls.rend(); ++it) {
        if (it->name == name) {
            return *it;
        }
    }
    return {};
}

void ClearEngineCallLog() {
    Lock lock(S().mutex);
    S().calls.clear();
}

std::vector<std::string> SignatureMismatches() {
    Lock lock(S().mutex);
    return S().mismatches;
}

void ClearSignatureMismatches() {
    Lock lock(S().mutex);
    S().mismatches.clear();
}

void DefineObjectKind(const ObjectKind& kind, const std::vector<ObjectMethod>& methods) {
    std::vector<binder::MethodEntry> entries;
    for (const ObjectMethod& m : methods) {
        entries.push_back({m.method, m.procedure, m.address});
    }
    binder::DefineImplementation(kind.signature, std::move(entries));
}

xub::XUBContainer NewObject(const ObjectKind& kind) {
    return binder::NewContainer(kind.signature);
}

xub::XUBContainer LentObject(xub::XUBContainer parent, const char* key, const ObjectKind& kind) {
    const auto k = reinterpret_cast<xub::XUBProc>(const_cast<char*>(key));
    {
        Lock lock(S().mutex);
        auto it = S().children.find(parent);
        if (it != S().children.end()) {
            for (const Child& c : it->second) {
                if (c.key == k) {
                    return c.object;
                }
            }
        }
    }
    xub::XUBContainer child = NewObject(kind);
    bool first = false;
    {
        Lock lock(S().mutex);
        auto& list = S().children[parent];
        first = list.empty();
        list.push_back({k, child});
    }
    if (first) {
        binder::detail::Lock lock(binder::detail::S().mutex);
        if (binder::detail::ContainerState* state = binder::detail::StateOf(parent)) {
            auto previous = std::move(state->onDestroy);
            state->onDestroy = [previous, parent](binder::detail::ContainerState& s) {
                if (previous) {
                    previous(s);
                }
                ReleaseChildren(parent);
            };
        }
    }
    return child;
}

} // namespace engines
