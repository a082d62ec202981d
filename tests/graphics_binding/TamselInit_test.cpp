#include "graphics_binding/TamselInit.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "engines/Engines.hpp"
#include "engines/TypedProcedure.hpp"
#include "graphics_binding/DUN/CDUN.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "kvocore/Error.hpp"
#include "kvocore/SmallBlockAllocator.hpp"

namespace {

using engines::Engine;
using kvocore::config::HostError;
using Events = std::vector<std::string>;
namespace binder = engines::binder;

void ExpectHostError(const HostError& e, const char* key, int number, int code) {
    EXPECT_EQ(e.GetKey(), key);
    EXPECT_EQ(e.GetLevel(), 0);
    EXPECT_EQ(e.GetFacility(), number);
    EXPECT_EQ(e.GetCode(), code);
    EXPECT_TRUE(e.GetReport());
    for (const auto& r : e.GetReplacements()) {
        EXPECT_TRUE(r.IsEmpty());
    }
}

// Runs before any create in this program: the error numbers are still those of the load.
TEST(TamselInitGet, WithoutAnInstanceRaisesTheTamselKey) {
    try {
        opo::test::TamselInitGet();
        FAIL() << "no error raised";
    } catch (const HostError& e) {
        ExpectHostError(e, opo::test::kTamselInitErrorKey, 0, 0);
    }
}

class TamselInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        binder::ClearEvents();
        engines::ClearEngineCalls();
    }
    void TearDown() override {
        opo::test::TamselInitDestroy();
        binder::SetAcquireRefused(false);
        for (Engine e : {Engine::DUN, Engine::HOV, Engine::Glyphor}) {
            engines::SetStartRefused(e, false);
        }
    }
};

TEST_F(TamselInitTest, StartsAndStopsTheStackInOrder) {
    opo::test::TamselInitCreate(7, -3);
    opo::test::TamselInit* instance = opo::test::TamselInitGet();
    EXPECT_EQ(instance->stage, 3);
    EXPECT_EQ(instance->context, XUB_T_MT::XUBClient().lookup);
    EXPECT_EQ(binder::Events(), (Events{"XUB acquire", "DUN start", "HOV start", "Glyphor start"}));

    const std::vector<std::uint8_t> record = engines::LastDUNStartRecord();
    ASSERT_EQ(record.size(), 84u);
    std::uint32_t head[3];
    std::memcpy(head, record.data(), sizeof(head));
    EXPECT_EQ(head[0], 1u);
    EXPECT_EQ(head[1], 0x6D546872u);
    EXPECT_EQ(head[2], 1u);
    for (std::size_t i = 12; i < 84; ++i) {
        EXPECT_EQ(record[i], 0) << i;
    }
    EXPECT_EQ(engines::LastDUNStartFlags(), 0u);
    EXPECT_EQ(engines::LastHOVStart().version, 0x41A11u);
    EXPECT_EQ(engines::LastHOVStart().mode, 1);
    EXPECT_EQ(engines::LastGlyphorStart().version, 10u);

    // The colour engine's table reaches its procedures by name.
    XUB_T_MT::XUBProc* dun = XUB_T_MT::CDUN::GetProcTable();
    ASSERT_NE(dun, nullptr);
    // Procedures nobody in the library calls yet are published with the convention signature.
    XUB_T_MT::ProcAs<engines::ConventionSignature>(dun, XUB_T_MT::CDUN::MakeCalRGB)(nullptr);
    XUB_T_MT::ProcAs<engines::ConventionSignature>(dun, XUB_T_MT::CDUN::GetDUNGlobals)(nullptr);
    EXPECT_EQ(engines::EngineCalls(), (Events{"DUN.MakeCalRGB", "DUN.GetDUNGlobals"}));

    // The binder's memory now comes from the host's small-block allocator.
    const std::size_t inUse = kvocore::utility::SmallBlockAllocator::BytesInUse();
    void* block = XUB_T_MT::binder::MemAlloc(10);
    EXPECT_EQ(kvocore::utility::SmallBlockAllocator::BytesInUse(), inUse + 32);
    XUB_T_MT::binder::MemFree(block);
    EXPECT_EQ(kvocore::utility::SmallBlockAllocator::BytesInUse(), inUse);

    binder::ClearEvents();
    opo::test::TamselInitDestroy();
    EXPECT_EQ(binder::Events(),
              (Events{"Glyphor terminate", "HOV terminate", "DUN terminate", "XUB release"}));
    EXPECT_FALSE(engines::IsStarted(Engine::DUN));
    try {
        opo::test::TamselInitGet();
        FAIL() << "no error raised";
    } catch (const HostError& e) {
        ExpectHostError(e, opo::test::kTamselInitErrorKey, 7, -3);
    }
}

TEST_F(TamselInitTest, FailingStepRaisesItsKeyAndTeardownStopsOnlyWhatStarted) {
    struct Case {
        const char* refused;
        const char* key;
        int stage;
        Events teardown;
    };
    const Case cases[] = {
        {"XUB", opo::test::kXUBInitErrorKey, -1, {}},
        {"DUN", opo::test::kDUNInitErrorKey, 0, {"XUB release"}},
        {"HOV", opo::test::kHOVInitErrorKey, 1, {"DUN terminate", "XUB release"}},
        {"Glyphor",
         opo::test::kGlyphorInitErrorKey,
         2,
         {"HOV terminate", "DUN terminate", "XUB release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        const std::string refused = c.refused;
        binder::SetAcquireRefused(refused == "XUB");
        engines::SetStartRefused(Engine::DUN, refused == "DUN");
        engines::SetStartRefused(Engine::HOV, refused == "HOV");
        engines::SetStartRefused(Engine::Glyphor, refused == "Glyphor");
        try {
            opo::test::TamselInitCreate(42, 9);
            ADD_FAILURE() << "no error raised";
        } catch (const HostError& e) {
            ExpectHostError(e, c.key, 42, 9);
        }
        // The instance stays, with the stage it reached.
        EXPECT_EQ(opo::test::TamselInitGet()->stage, c.stage);
        binder::ClearEvents();
        opo::test::TamselInitDestroy();
        EXPECT_EQ(binder::Events(), c.teardown);
    }
}

TEST_F(TamselInitTest, SecondCreateReplacesTheFirstInstance) {
    opo::test::TamselInitCreate(1, 1);
    opo::test::TamselInitCreate(2, 2);
    EXPECT_EQ(binder::HeldAcquisitions(), 1);
    EXPECT_EQ(opo::test::TamselInitGet()->stage, 3);
}

TEST(TamselCallbacks, BlocksCarryTheirTotalInFront) {
    using kvocore::utility::SmallBlockAllocator;
    struct Case {
        std::uint64_t request;
        std::size_t taken;
        std::uint64_t usable;
    };
    const Case cases[] = {{0, 32, 16}, {16, 32, 16}, {17, 33, 17}, {100, 116, 100}};
    for (const Case& c : cases) {
        const std::size_t inUse = SmallBlockAllocator::BytesInUse();
        void* p = opo::test::TamselAllocate(c.request);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(SmallBlockAllocator::LastAllocationSize(), c.taken) << c.request;
        EXPECT_EQ(opo::test::TamselBlockSize(p), c.usable) << c.request;
        opo::test::TamselFree(p);
        EXPECT_EQ(SmallBlockAllocator::BytesInUse(), inUse);
    }
    EXPECT_EQ(opo::test::TamselBlockSize(nullptr), 0u);
    opo::test::TamselFree(nullptr);
    EXPECT_EQ(opo::test::TamselAllocate(~0ULL - 8), nullptr);
}

TEST(TamselCallbacks, ReallocateCopiesWhatFits) {
    char* p = static_cast<char*>(opo::test::TamselReallocate(nullptr, 20));
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "0123456789abcdefghi", 20);
    char* bigger = static_cast<char*>(opo::test::TamselReallocate(p, 40));
    EXPECT_STREQ(bigger, "0123456789abcdefghi");
    EXPECT_EQ(opo::test::TamselBlockSize(bigger), 40u);
    char* smaller = static_cast<char*>(opo::test::TamselReallocate(bigger, 4));
    EXPECT_EQ(std::memcmp(smaller, "0123", 4), 0);
    EXPECT_EQ(opo::test::TamselReallocate(smaller, ~0ULL - 8), nullptr);
    EXPECT_EQ(std::memcmp(smaller, "0123", 4), 0); // a failed reallocation keeps the old block
    opo::test::TamselFree(smaller);
}

TEST(TamselCallbacks, BinderErrorsBecomeHostErrors) {
    opo::test::TamselInitCreate(0, 0);
    try {
        binder::RaiseFatalError("$$$/engines/Error/Fatal=The binder gave up.");
        FAIL() << "no error raised";
    } catch (const HostError& e) {
        ExpectHostError(e, "$$$/engines/Error/Fatal=The binder gave up.", 0, -1);
    }
    opo::test::TamselInitDestroy();
}

} // namespace
