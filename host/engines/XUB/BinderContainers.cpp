// The stand-in binder's container interface: containers of the implementations defined by
// signature, their references and their methods by "GetMethod", and the controls that define
// implementations and observe the calls.

#include <cstddef>
#include <memory>

#include "engines/XUB/BinderState.hpp"

namespace engines::binder {
namespace detail {

namespace {
constexpr std::uint64_t kContainerMagic = 0x58554243'4f4e5431ULL; // "XUBCONT1"
} // namespace

xub::XUBContainer MakeContainerLocked(const char* signature, void* client,
                                      xub::XUBDestroyCallback destroy) {
    auto* state = new ContainerState();
    state->client = client;
    state->destroy = destroy;
    auto* c = new xub::XUBContainerObject{kContainerMagic, state, PrimaryInstance{state, nullptr}};
    if (signature != nullptr) {
        auto it = S().implementations.find(signature);
        if (it == S().implementations.end()) {
            auto impl = std::make_shared<Implementation>();
            impl->atom = NewStringAtomLocked(signature, false);
            it = S().implementations.emplace(signature, std::move(impl)).first;
        }
        state->impl = it->second;
        c->primary.signature = AtomText(it->second->atom);
    }
    S().containers.insert(c);
    return c;
}

bool IsLiveContainerLocked(xub::XUBContainer c) {
    return c != nullptr && S().containers.count(c) != 0 && c->magic == kContainerMagic;
}

ContainerState* StateOf(xub::XUBContainer c) {
    Lock lock(S().mutex);
    return IsLiveContainerLocked(c) ? c->state : nullptr;
}

void DestroyContainerLocked(xub::XUBContainer c) {
    S().containers.erase(c);
    ContainerState* state = c->state;
    c->magic = 0;
    delete c;
    if (state->destroy != nullptr) {
        state->destroy(state->client);
    }
    if (state->onDestroy) {
        state->onDestroy(*state);
    }
    delete state;
}

namespace {

xub::XUBContainer NewContainerProc(const char* signature, void* client,
                                   xub::XUBDestroyCallback destroy) {
    Lock lock(S().mutex);
    return MakeContainerLocked(signature, client, destroy);
}

xub::XUBBool AddRefContainerProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    ++S().containerCalls.addRef;
    if (!IsLiveContainerLocked(c) || c->state->rejected) {
        return 0;
    }
    ++c->state->references;
    return 1;
}

void ReleaseContainerProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    ++S().containerCalls.release;
    S().containerCalls.lastRelease = c;
    if (!IsLiveContainerLocked(c)) {
        return;
    }
    if (--c->state->references <= 0) {
        DestroyContainerLocked(c);
    }
}

void DecrementWithoutDeleteProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    ++S().containerCalls.decrementWithoutDelete;
    if (IsLiveContainerLocked(c) && c->state->references > 0) {
        --c->state->references;
    }
}

xub::XUBError GetMethodProc(xub::XUBProc* result, xub::XUBContainer c, xub::XUBStringAtom method,
                            xub::XUBStringAtom procedure, xub::XUBBool) {
    Lock lock(S().mutex);
    ++S().getMethodCalls;
    if (result != nullptr) {
        *result = nullptr;
    }
    if (!IsLiveContainerLocked(c) || method == nullptr || procedure == nullptr) {
        return NewErrorLocked("invalid container", "XUB", 0, 0, 0);
    }
    S().getMethodNames.push_back(method->text);
    const auto& impl = c->state->impl;
    if (!impl) {
        return 0;
    }
    auto f = impl->failures.find(method->text);
    if (f != impl->failures.end()) {
        return NewErrorLocked(f->second.c_str(), "XUB", 0, 0, 0);
    }
    for (const auto& e : impl->methods) {
        if (e.method == method->text && e.procedure == procedure->text) {
            if (result != nullptr) {
                *result = e.address;
            }
            break;
        }
    }
    return 0;
}

const char* GetSignatureProc(xub::XUBContainer c) {
    Lock lock(S().mutex);
    return IsLiveContainerLocked(c) ? c->primary.signature : nullptr;
}

std::int32_t GetOffsetToPrimaryInstProc() {
    return static_cast<std::int32_t>(offsetof(xub::XUBContainerObject, primary));
}

} // namespace

InterfaceList ContainerInterfaceEntries() {
    const xub::XUBProc none = P(&UnsupportedProc);
    return {{"XUBContainerInterface",
             {{"NewFullContainer", "XUBNewFullContainerV5Proc", none},
              {"NewContainer", "XUBNewContainerV2Proc", P(&NewContainerProc)},
              {"CloneContainer", "XUBCloneContainerProc", none},
              {"AddRef", "XUBAddRefContainerV2Proc", P(&AddRefContainerProc)},
              {"Release", "XUBReleaseContainerProc", P(&ReleaseContainerProc)},
              {"DecrementWithoutDelete", "XUBDecrementWithoutDeleteProc",
               P(&DecrementWithoutDeleteProc)},
              {"DeleteUnownedContainer", "XUBDeleteUnownedContainerProc", P(&ReleaseContainerProc)},
              {"RegisterInterface", "XUBRegisterInterfaceV2Proc", none},
              {"RegisterInstance", "XUBRegisterInstanceV2Proc", none},
              {"GetMethod", "XUBGetMethodV3Proc", P(&GetMethodProc)},
              {"GetParentMethod", "XUBGetParentMethodV2Proc", none},
              {"GetInstance", "XUBGetInstanceProc", none},
              {"NGetInstance", "XUBNGetInstanceProc", none},
              {"GetSignature", "XUBGetSignatureProc", P(&GetSignatureProc)},
              {"DebugGetRefCountAddr", "XUBGetRefCountAddrProc", none},
              {"GetOffsetToPrimaryInstance", "XUBGetOffsetToPrimaryInstProc",
               P(&GetOffsetToPrimaryInstProc)}}}};
}

} // namespace detail

using detail::Lock;
using detail::S;

void DefineImplementation(const std::string& signature, std::vector<MethodEntry> methods) {
    Lock lock(S().mutex);
    auto& impl = S().implementations[signature];
    if (!impl) {
        impl = std::make_shared<detail::Implementation>();
        impl->atom = detail::NewStringAtomLocked(signature.c_str(), false);
    }
    impl->methods = std::move(methods);
    impl->failures.clear();
}

xub::XUBContainer NewContainer(const std::string& signature) {
    Lock lock(S().mutex);
    return detail::MakeContainerLocked(signature.c_str(), nullptr, nullptr);
}

xub::XUBContainer NewUnsignedContainer() {
    Lock lock(S().mutex);
    return detail::MakeContainerLocked(nullptr, nullptr, nullptr);
}

const char* SignatureOf(xub::XUBContainer container) {
    Lock lock(S().mutex);
    return detail::IsLiveContainerLocked(container) ? container->primary.signature : nullptr;
}

int ContainerReferences(xub::XUBContainer container) {
    Lock lock(S().mutex);
    return detail::IsLiveContainerLocked(container) ? container->state->references : -1;
}

void AddRefContainer(xub::XUBContainer container) {
    Lock lock(S().mutex);
    if (detail::IsLiveContainerLocked(container)) {
        ++container->state->references;
    }
}

void ReleaseContainer(xub::XUBContainer container) {
    Lock lock(S().mutex);
    if (detail::IsLiveContainerLocked(container) && --container->state->references <= 0) {
        detail::DestroyContainerLocked(container);
    }
}

int LiveContainers() {
    Lock lock(S().mutex);
    return static_cast<int>(S().containers.size());
}

void RejectContainer(xub::XUBContainer container, bool rejected) {
    Lock lock(S().mutex);
    if (detail::IsLiveContainerLocked(container)) {
        container->state->rejected = rejected;
    }
}

void FailGetMethod(const std::string& signature, const std::string& method,
                   const std::string& message) {
    Lock lock(S().mutex);
    auto it = S().implementations.find(signature);
    if (it != S().implementations.end()) {
        it->second->failures[method] = message;
    }
}

int GetMethodCalls() {
    Lock lock(S().mutex);
    return S().getMethodCalls;
}

std::vector<std::string> GetMethodNames() {
    Lock lock(S().mutex);
    return S().getMethodNames;
}

void ClearGetMethodLog() {
    Lock lock(S().mutex);
    S().getMethodCalls = 0;
    S().getMethodNames.clear();
}

ContainerCalls GetContainerCalls() {
    Lock lock(S().mutex);
    return S().containerCalls;
}

void ClearContainerCalls() {
    Lock lock(S().mutex);
    S().containerCalls = {};
}

} // namespace engines::binder
