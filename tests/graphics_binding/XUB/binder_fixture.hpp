#pragma once

// A started binder client for the graphics binding tests: acquired with the binder's own memory
// (no callbacks) before each test and released after it, with the stand-in binder's logs
// cleared in between.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/ProcTable.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"

namespace gfx_test {

class StartedBinder : public ::testing::Test {
protected:
    void SetUp() override {
        engines::binder::SetAcquireRefused(false);
        lookup_ = XUB_T_MT::XUBAcquire(0, 0, nullptr);
        ASSERT_NE(lookup_, nullptr);
        engines::binder::ClearLookupLog();
        engines::binder::ClearGetMethodLog();
        engines::binder::ClearContainerCalls();
        engines::binder::ClearReportedErrors();
    }
    void TearDown() override {
        XUB_T_MT::XUBRelease();
        // Every engine procedure this test reached was called through its own type.
        EXPECT_EQ(engines::SignatureMismatches(), std::vector<std::string>{});
        engines::ClearSignatureMismatches();
    }

    xub::XUBLookupProc lookup_ = nullptr;
};

/// Procedures that only need distinct addresses (distinct bodies keep them from being folded).
inline volatile int gFakeSink = 0;
template <int I>
void FakeProc() {
    gFakeSink = I;
}

template <int I>
xub::XUBProc Fake() {
    return &FakeProc<I>;
}

/// A test procedure of any signature as a table entry.
template <class F>
xub::XUBProc P(F f) {
    return reinterpret_cast<xub::XUBProc>(f);
}

/// Registers every procedure of the cached interface `Interface` under its own names: the
/// procedures of `overrides` at their methods, `others` at every other one.
template <class Interface>
void Publish(const std::vector<std::pair<std::string, xub::XUBProc>>& overrides = {},
             xub::XUBProc others = Fake<0>()) {
    for (const XUB_T_MT::NamePair* p = Interface::Pairs(); p->method[0] != '\0'; ++p) {
        xub::XUBProc address = others;
        for (const auto& [method, proc] : overrides) {
            if (method == p->method) {
                address = proc;
            }
        }
        engines::binder::RegisterProcedure(Interface::Name(), p->method, p->procedure, address);
    }
}

} // namespace gfx_test
