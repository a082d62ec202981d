#pragma once

// A started binder client with the stand-in graphics manager up, for the tests of the wrappers
// of its objects and services: one engine procedure can be replaced by a test's own (the tables
// are fetched again on their next use), an interface can be taken away, and the test procedures
// record their arguments in `gCall`.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "engines/Engines.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace gfx_test {

/// What the last test procedure received: integer-like arguments in `words` (containers,
/// pointers and 32-bit values widened), floating-point ones in `reals`.
struct RecordedCall {
    std::string name;
    std::vector<std::uint64_t> words;
    std::vector<double> reals;
};
inline RecordedCall gCall;
inline int gCallCount = 0;

template <class T>
std::uint64_t Word(T value) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<std::uintptr_t>(value);
    } else {
        return static_cast<std::uint64_t>(value);
    }
}

/// Records a call of `name` with its arguments.
template <class... A>
void Record(const char* name, A... args) {
    ++gCallCount;
    gCall = RecordedCall{name, {}, {}};
    (
        [&](auto v) {
            if constexpr (std::is_floating_point_v<decltype(v)>) {
                gCall.reals.push_back(static_cast<double>(v));
            } else {
                gCall.words.push_back(Word(v));
            }
        }(args),
        ...);
}

/// An error of the binder with one reference, as an engine procedure returns it.
inline xub::XUBError EngineError(const char* text) {
    return XUB_T_MT::binder::NewError(text, "HOVTest", 7, 0, 0);
}

class HOVStarted : public StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        ASSERT_NE(engines::HOVOrdinal3(lookup_, 0x41A11, 1, 0), 0);
        engines::ClearEngineCalls();
        gCall = RecordedCall{};
        gCallCount = 0;
    }
    void TearDown() override {
        XUB_T_MT::XUBClient().missingProcedureMode = true;
        engines::HOVOrdinal4();
        StartedBinder::TearDown();
    }

    /// Moves the binder's unregister count, so every cached table is fetched again.
    static void MoveUnregisterCount() {
        engines::binder::RegisterProcedure("HOVTestOther", "M", "P", Fake<1>());
        engines::binder::UnregisterInterface("HOVTestOther");
    }

    /// Replaces the engine's procedure of (interface, method) by `proc`.
    template <class P>
    static void Replace(const char* interfaceName, const char* method, P proc) {
        for (const auto& p : engines::PublishedProcedures(engines::Engine::HOV)) {
            if (std::string(p.interfaceName) == interfaceName && std::string(p.method) == method) {
                engines::binder::RegisterProcedure(interfaceName, method, p.procedure,
                                                   reinterpret_cast<xub::XUBProc>(proc));
                MoveUnregisterCount();
                return;
            }
        }
        ADD_FAILURE() << "no procedure " << interfaceName << "." << method;
    }

    /// Takes an interface away: its next fetch fails without an error.
    static void MakeUnavailable(const char* interfaceName) {
        XUB_T_MT::XUBClient().missingProcedureMode = false;
        engines::binder::UnregisterInterface(interfaceName);
    }
};

} // namespace gfx_test
