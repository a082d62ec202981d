#pragma once

// A started binder client with the stand-in graphics manager and font engine up, for the tests
// of the font-engine wrappers against the engine's live objects: a few objects of each kind to
// pass, the engine's call log cleared, and at the end every container and atom the test made
// or was handed given back.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/Engines.hpp"
#include "engines/GY/GlyphorObjectKinds.hpp"
#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/GY/GlyphorObjects.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace gfx_test {

using W = std::vector<std::uint64_t>;
using R = std::vector<double>;

class GlyphorStarted : public StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        ASSERT_NE(engines::HOVOrdinal3(lookup_, 0x41A11, 1, 0), 0);
        ASSERT_NE(engines::GlyphorOrdinal1(lookup_, 10, 0, 0), 0);
        // The direct wrappers rely on the tables their first arguments' holders load.
        ASSERT_NE(XUB_T_MT::GYFontDictInterface::GetProcTable(), nullptr);
        ASSERT_NE(XUB_T_MT::GYFontSetInterface::GetProcTable(), nullptr);
        ASSERT_NE(XUB_T_MT::GYEncodingInterface::GetProcTable(), nullptr);
        ASSERT_NE(XUB_T_MT::GYBaseInterface::GetProcTable(), nullptr);
        // A stream is any container; its implementation is defined before the count is taken.
        engines::binder::DefineImplementation("GYTestStream", {});
        containers_ = engines::binder::LiveContainers();
        atoms_ = engines::binder::LiveAtoms();
        namespace d = engines::detail;
        font_ = Make(d::kGYFontDictObject);
        fontSet_ = Make(d::kGYFontSetObject);
        cmap_ = Make(d::kGYCMapObject);
        encoding_ = Make(d::kGYEncodingObject);
        other_ = Make(d::kGYObject);
        stream_ = engines::binder::NewContainer("GYTestStream");
        displayList_ = engines::NewObject(d::kHOVObject);
        engines::ClearEngineCallLog();
    }
    void TearDown() override {
        for (gy::GYObject object : {font_, fontSet_, cmap_, encoding_, other_}) {
            engines::binder::ReleaseContainer(engines::detail::ContainerOf(object));
        }
        engines::binder::ReleaseContainer(stream_);
        engines::binder::ReleaseContainer(displayList_);
        // Every object and atom the engine handed out has been given back.
        EXPECT_EQ(engines::binder::LiveContainers(), containers_);
        EXPECT_EQ(engines::binder::LiveAtoms(), atoms_);
        XUB_T_MT::GYTextTables().Terminate();
        XUB_T_MT::GYTextTables().Reset();
        XUB_T_MT::GYTextListTables().Terminate();
        XUB_T_MT::GYTextListTables().Reset();
        XUB_T_MT::GYTextWithCTMListTables().Terminate();
        XUB_T_MT::GYTextWithCTMListTables().Reset();
        XUB_T_MT::GYPSEmitterTables().Terminate();
        XUB_T_MT::GYPSEmitterTables().Reset();
        XUB_T_MT::XUBClient().missingProcedureMode = true;
        engines::GlyphorOrdinal3();
        engines::HOVOrdinal4();
        StartedBinder::TearDown();
    }

    /// A new object of `kind` with one reference for the test.
    static gy::GYObject Make(const engines::ObjectKind& kind) {
        return engines::detail::GYObjectOf(engines::NewObject(kind));
    }
    static int Refs(gy::GYObject object) {
        return engines::binder::ContainerReferences(engines::detail::ContainerOf(object));
    }
    static std::string KindOf(gy::GYObject object) {
        const char* signature = engines::binder::SignatureOf(engines::detail::ContainerOf(object));
        return signature != nullptr ? signature : "";
    }
    template <class T>
    static std::uint64_t Word(T value) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<std::uintptr_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

    /// The engine's calls since the log was cleared, by name.
    static std::vector<std::string> Calls() { return engines::EngineCalls(); }

    /// Expects exactly one call of `name` with these inputs (and no other engine call, the base
    /// interface's reference counting included).
    static void ExpectOnlyCall(const std::string& name, const W& words, const R& reals = {}) {
        const auto log = engines::EngineCallLog();
        ASSERT_EQ(log.size(), 1u) << "calls: " << testing::PrintToString(Calls());
        EXPECT_EQ(log[0].name, name);
        EXPECT_EQ(log[0].words, words);
        EXPECT_EQ(log[0].reals, reals);
    }

    /// Takes the interface away: its next fetch fails quietly, so a revalidating wrapper has
    /// no table.
    static void MakeUnavailable(const std::string& interfaceName) {
        XUB_T_MT::XUBClient().missingProcedureMode = false;
        engines::binder::UnregisterInterface(interfaceName);
    }

    /// Expects `call` to raise "Missing Interface" without reaching the engine.
    template <class F>
    static void ExpectMissingInterface(F call) {
        engines::ClearEngineCallLog();
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const XUB_T_MT::CXUBError& e) {
            EXPECT_STREQ(e.what(), "Missing Interface");
        }
        EXPECT_EQ(Calls(), std::vector<std::string>{});
    }

    gy::GYObject font_ = nullptr;
    gy::GYObject fontSet_ = nullptr;
    gy::GYObject cmap_ = nullptr;
    gy::GYObject encoding_ = nullptr;
    gy::GYObject other_ = nullptr;
    xub::XUBStream stream_ = nullptr;
    xub::XUBContainer displayList_ = nullptr;

private:
    int containers_ = 0;
    int atoms_ = 0;
};

/// While alive, the cached table of `Interface` looks never loaded (all null), as for a direct
/// wrapper whose first argument was not made through its interface; the table comes back after.
template <class Interface>
class UnloadedTable {
public:
    UnloadedTable() : saved_(Interface::Cache()) {
        std::fill(std::begin(Interface::Cache().procs), std::end(Interface::Cache().procs),
                  nullptr);
    }
    ~UnloadedTable() { Interface::Cache() = saved_; }
    UnloadedTable(const UnloadedTable&) = delete;
    UnloadedTable& operator=(const UnloadedTable&) = delete;

private:
    XUB_T_MT::GlobalProcTable<Interface::kCount> saved_;
};

} // namespace gfx_test
