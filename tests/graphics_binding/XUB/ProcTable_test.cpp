#include "graphics_binding/XUB/ProcTable.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using gfx_test::Fake;
using XUB_T_MT::NamePair;
using XUB_T_MT::XUBProc;
namespace binder = engines::binder;

constexpr NamePair kPairs[] = {
    {"A", "TestAProc"}, {"B", "TestBProc"}, {"C", "TestCProc"}, {"D", "TestDProc"}, {"", ""}};
constexpr std::size_t kCount = 4;
const char* const kInterface = "TestResolveInterface";

class ResolveProcTableTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        binder::RegisterProcedure(kInterface, "A", "TestAProc", Fake<1>());
        binder::RegisterProcedure(kInterface, "B", "TestBProc", Fake<2>());
        binder::RegisterProcedure(kInterface, "C", "TestCProc", Fake<3>());
        binder::RegisterProcedure(kInterface, "D", "TestDProc", Fake<4>());
    }
    void TearDown() override {
        XUB_T_MT::XUBClient().missingProcedureMode = true;
        binder::UnregisterInterface(kInterface);
        StartedBinder::TearDown();
    }
    const XUBProc registered_[4] = {Fake<1>(), Fake<2>(), Fake<3>(), Fake<4>()};
};

TEST_F(ResolveProcTableTest, FillsEveryEntryFromTheLastPairToTheFirst) {
    XUBProc table[kCount] = {};
    EXPECT_TRUE(XUB_T_MT::ResolveProcTable(kPairs, kCount, kInterface, table));
    for (std::size_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(table[i], registered_[i]) << i;
    }
    EXPECT_EQ(binder::LookedUp(kInterface),
              (std::vector<std::string>{"TestDProc", "TestCProc", "TestBProc", "TestAProc"}));
    EXPECT_TRUE(XUB_T_MT::ResolveProcTable(kPairs, 0, kInterface, table));
}

TEST_F(ResolveProcTableTest, MissingProcedureInBothModes) {
    // Each case: the missing method, and what the table holds afterwards (o = old value kept,
    // r = the registered procedure, 0 = null).
    struct Case {
        const char* missing;
        const char* bootstrapTable;
        const char* modeOnTable;
    };
    const Case cases[] = {
        {"A", "0rrr", "orrr"}, // first pair missing: every other entry filled
        {"D", "ooo0", "oooo"}, // last pair missing: every other entry untouched
        {"B", "o0rr", "oorr"},
    };
    const XUBProc old = Fake<99>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        binder::RemoveProcedure(kInterface, c.missing);
        for (bool modeOn : {false, true}) {
            XUB_T_MT::XUBClient().missingProcedureMode = modeOn;
            XUBProc table[kCount] = {old, old, old, old};
            if (modeOn) {
                try {
                    XUB_T_MT::ResolveProcTable(kPairs, kCount, kInterface, table);
                    ADD_FAILURE() << "no error thrown";
                } catch (const XUB_T_MT::CXUBError& e) {
                    EXPECT_STREQ(e.what(), "");
                    EXPECT_TRUE(e.Is("XUB", 0));
                }
            } else {
                EXPECT_FALSE(XUB_T_MT::ResolveProcTable(kPairs, kCount, kInterface, table));
            }
            const char* expected = modeOn ? c.modeOnTable : c.bootstrapTable;
            for (std::size_t i = 0; i < kCount; ++i) {
                const XUBProc want = expected[i] == 'o'   ? old
                                     : expected[i] == 'r' ? registered_[i]
                                                          : nullptr;
                EXPECT_EQ(table[i], want) << "mode " << modeOn << " entry " << i;
            }
        }
        binder::RegisterProcedure(kInterface, c.missing, std::string("Test") + c.missing + "Proc",
                                  registered_[c.missing[0] - 'A']);
    }
}

TEST(ResolveProcTableNotStarted, EveryResolverCallFailsQuietly) {
    ASSERT_EQ(XUB_T_MT::XUBClient().lookup, nullptr);
    for (bool modeOn : {false, true}) {
        XUB_T_MT::XUBClient().missingProcedureMode = modeOn;
        XUBProc table[kCount] = {Fake<1>(), Fake<2>(), Fake<3>(), Fake<4>()};
        EXPECT_FALSE(XUB_T_MT::ResolveProcTable(kPairs, kCount, kInterface, table));
        EXPECT_EQ(table[3], nullptr);
        EXPECT_EQ(table[2], Fake<3>());
        EXPECT_EQ(XUB_T_MT::LookupProcedure("XUB", "XUBReportError", "XUBReportError"), nullptr);
    }
    XUB_T_MT::XUBClient().missingProcedureMode = true;
    // Nothing valid either: getters answer null without a client.
    EXPECT_EQ(XUB_T_MT::XUBStreamFactoryInterface::Get(), nullptr);
}

class ContainerResolveTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        binder::DefineImplementation(
            "TestImplementation", {{"A", "TestAProc", Fake<1>()}, {"C", "TestCProc", Fake<3>()}});
        container_ = binder::NewContainer("TestImplementation");
        atomsBefore_ = binder::LiveAtoms();
    }
    void TearDown() override {
        XUB_T_MT::binder::ContainerRelease(container_);
        StartedBinder::TearDown();
    }
    xub::XUBContainer container_ = nullptr;
    int atomsBefore_ = 0;
};

TEST_F(ContainerResolveTest, RequiredStopsAtTheFirstMissingMethod) {
    XUBProc table[kCount] = {};
    EXPECT_FALSE(XUB_T_MT::ResolveContainerProcTable(kPairs, kCount, container_, 1, table));
    EXPECT_EQ(table[0], Fake<1>());
    EXPECT_EQ(table[1], nullptr);
    EXPECT_EQ(binder::GetMethodNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(binder::LiveAtoms(), atomsBefore_);
}

TEST_F(ContainerResolveTest, OptionalLeavesMissingEntriesNull) {
    XUBProc table[kCount] = {Fake<9>(), Fake<9>(), Fake<9>(), Fake<9>()};
    EXPECT_TRUE(XUB_T_MT::ResolveContainerProcTable(kPairs, kCount, container_, 0, table));
    EXPECT_EQ(table[0], Fake<1>());
    EXPECT_EQ(table[1], nullptr);
    EXPECT_EQ(table[2], Fake<3>());
    EXPECT_EQ(table[3], nullptr);

    xub::XUBContainer empty = binder::NewContainer("TestEmptyImplementation");
    EXPECT_TRUE(XUB_T_MT::ResolveContainerProcTable(kPairs, kCount, empty, 0, table));
    for (XUBProc p : table) {
        EXPECT_EQ(p, nullptr);
    }
    XUB_T_MT::binder::ContainerRelease(empty);
}

TEST_F(ContainerResolveTest, BinderErrorIsThrownAndAtomsAreGivenBack) {
    binder::FailGetMethod("TestImplementation", "C", "no such method here");
    XUBProc table[kCount] = {};
    try {
        XUB_T_MT::ResolveContainerProcTable(kPairs, kCount, container_, 0, table);
        FAIL() << "no error thrown";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_STREQ(e.what(), "no such method here");
    }
    EXPECT_EQ(binder::LiveAtoms(), atomsBefore_);
}

TEST_F(ContainerResolveTest, AtomShortageThrowsBadAllocation) {
    XUBProc table[kCount] = {};
    binder::FailNextAtoms(1);
    try {
        XUB_T_MT::ResolveContainerProcTable(kPairs, kCount, container_, 1, table);
        FAIL() << "no error thrown";
    } catch (const std::bad_alloc& e) {
        EXPECT_STREQ(e.what(), "bad allocation");
    }
    EXPECT_EQ(binder::LiveAtoms(), atomsBefore_);
}

using RevalidationTest = gfx_test::StartedBinder;

TEST_F(RevalidationTest, LoadsOnceUntilAnyInterfaceIsUnregistered) {
    ASSERT_NE(XUB_T_MT::XUBProgressInterface::Get(), nullptr);
    const int afterFirst = binder::LookupCount("XUBProgressInterface");
    EXPECT_EQ(afterFirst, 5);
    ASSERT_NE(XUB_T_MT::XUBProgressInterface::Get(), nullptr);
    EXPECT_EQ(binder::LookupCount("XUBProgressInterface"), afterFirst);

    // An unrelated interface going away moves the count: every table reloads on next use.
    binder::RegisterProcedure("SomeOtherInterface", "M", "P", Fake<1>());
    binder::UnregisterInterface("SomeOtherInterface");
    ASSERT_NE(XUB_T_MT::XUBProgressInterface::Get(), nullptr);
    EXPECT_EQ(binder::LookupCount("XUBProgressInterface"), 2 * afterFirst);
    XUB_T_MT::XUBCacheInterface::Check();
    EXPECT_EQ(binder::LookupCount("XUBCacheInterface"), 24);
}

TEST_F(RevalidationTest, FailedReloadAnswersNullOrThrowsAndIsTriedAgain) {
    XUBProc* table = XUB_T_MT::XUBStreamFactoryInterface::Table();
    ASSERT_NE(XUB_T_MT::XUBStreamFactoryInterface::Get(), nullptr);
    // The stream factory's first procedure vanishes; in missing-procedure mode the resolver
    // throws, so take the bootstrap rule for this check.
    XUB_T_MT::XUBClient().missingProcedureMode = false;
    const XUBProc first = table[0];
    binder::RemoveProcedure("XUBStreamFactoryInterface", "NewPositionableMemoryStream");
    binder::UnregisterInterface("SomeOtherInterface");
    EXPECT_EQ(XUB_T_MT::XUBStreamFactoryInterface::Get(), nullptr);
    EXPECT_EQ(table[0], nullptr);
    binder::RegisterProcedure("XUBStreamFactoryInterface", "NewPositionableMemoryStream",
                              "XUBNewPositionableMemoryStreamProc", first);
    EXPECT_NE(XUB_T_MT::XUBStreamFactoryInterface::Get(), nullptr);
    EXPECT_EQ(table[0], first);

    // The cache check throws "Missing Interface" when the reload fails.
    binder::RemoveProcedure("XUBCacheInterface", "RemoveIDs");
    binder::UnregisterInterface("SomeOtherInterface");
    try {
        XUB_T_MT::XUBCacheInterface::Check();
        ADD_FAILURE() << "no error thrown";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_STREQ(e.what(), "Missing Interface");
        EXPECT_TRUE(e.Is("XUB", 0));
    }
    XUB_T_MT::XUBClient().missingProcedureMode = true;
}

} // namespace
