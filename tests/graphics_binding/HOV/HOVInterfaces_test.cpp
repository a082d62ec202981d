#include "graphics_binding/HOV/HOVInterfaces.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "engines/Engines.hpp"
#include "engines/TypedProcedure.hpp"
#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/KQ/CKQLineUtils.hpp"
#include "graphics_binding/KQ/KQContainerMethods.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using gfx_test::Fake;
using XUB_T_MT::XUBProc;
namespace binder = engines::binder;
namespace gb = XUB_T_MT;

void MoveUnregisterCount() {
    binder::RegisterProcedure("HOVTestOther", "M", "P", Fake<1>());
    binder::UnregisterInterface("HOVTestOther");
}

/// A started client with the graphics manager up.
class CachedTableTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        ASSERT_NE(engines::HOVOrdinal3(lookup_, 0x41A11, 1, 0), 0);
        engines::ClearEngineCalls();
        binder::ClearLookupLog();
    }
    void TearDown() override {
        gb::XUBClient().missingProcedureMode = true;
        engines::HOVOrdinal4();
        StartedBinder::TearDown();
    }
};

TEST_F(CachedTableTest, FetchedOnFirstUseAndAgainOnlyWhenTheCountMoves) {
    XUBProc* table = gb::HOVColorSpaceInterface::GetProcTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table, gb::HOVColorSpaceInterface::Cache().procs);
    EXPECT_EQ(binder::LookupCount("HOVColorSpaceInterface"), 37);
    EXPECT_EQ(gb::HOVColorSpaceInterface::GetProcTable(), table);
    EXPECT_EQ(binder::LookupCount("HOVColorSpaceInterface"), 37);
    MoveUnregisterCount();
    EXPECT_EQ(gb::HOVColorSpaceInterface::GetProcTable(), table);
    EXPECT_EQ(binder::LookupCount("HOVColorSpaceInterface"), 74);
    EXPECT_EQ(gb::HOVColorSpaceInterface::Cache().validCount, binder::UnregisterCount());

    // The entries reach the engine's procedures.
    gb::ProcAs<engines::ConventionSignature>(table, 0)(nullptr);
    EXPECT_EQ(engines::EngineCalls(),
              (std::vector<std::string>{"HOVColorSpaceInterface.GetFamily"}));
}

TEST_F(CachedTableTest, FailedFetchClearsEntryZeroAndIsTriedAgain) {
    gb::XUBClient().missingProcedureMode = false; // the bootstrap rule: a missing procedure fails
    binder::RemoveProcedure("HOVPathInterface", "InPath");
    MoveUnregisterCount();
    const std::uint32_t stored = gb::HOVPathInterface::Cache().validCount;
    EXPECT_EQ(gb::HOVPathInterface::GetProcTable(), nullptr);
    EXPECT_EQ(gb::HOVPathInterface::Cache().procs[0], nullptr);
    EXPECT_EQ(gb::HOVPathInterface::Cache().validCount, stored);
    const int asked = binder::LookupCount("HOVPathInterface");
    EXPECT_EQ(gb::HOVPathInterface::GetProcTable(), nullptr);
    EXPECT_EQ(binder::LookupCount("HOVPathInterface"), asked + 1);

    // Once the client is started for good, a missing procedure is an error of the binder.
    gb::XUBClient().missingProcedureMode = true;
    EXPECT_THROW(gb::HOVPathInterface::GetProcTable(), gb::CXUBError);
}

TEST_F(CachedTableTest, CountMovingDuringAFetchMakesTheNextCallFetchAgain) {
    static gb::GlobalProcTable<1> table{};
    static int loads = 0;
    loads = 0;
    auto loader = [](XUBProc* t) -> xub::XUBBool {
        ++loads;
        t[0] = Fake<3>();
        if (loads == 1) {
            MoveUnregisterCount();
        }
        return 1;
    };
    ASSERT_NE(gb::FetchProcTable(table.procs, table.validCount, loader), nullptr);
    ASSERT_NE(gb::FetchProcTable(table.procs, table.validCount, loader), nullptr);
    ASSERT_NE(gb::FetchProcTable(table.procs, table.validCount, loader), nullptr);
    EXPECT_EQ(loads, 2);
}

TEST_F(CachedTableTest, SingleProcedureInterfacesResolveTheirPairInPlace) {
    XUBProc* table = gb::HOVNewColorSpaceListInterface::GetProcTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(binder::LookedUp("HOVNewColorSpaceListInterface"),
              (std::vector<std::string>{"HOVNewColorSpaceListProcV2"}));
    // The engine hands out a live list with one reference for the caller.
    xub::XUBContainer list = nullptr;
    gb::ProcAs<xub::XUBError (*)(xub::XUBContainer*)>(table, 0)(&list);
    EXPECT_EQ(binder::ContainerReferences(list), 1);
    gb::binder::ContainerRelease(list);
    EXPECT_EQ(engines::EngineCalls(),
              (std::vector<std::string>{"HOVNewColorSpaceListInterface.NewColorSpaceList"}));
    // Its loader exists as well and fills the one entry with the same procedure.
    XUBProc loaded[1] = {};
    EXPECT_NE(gb::HOVNewColorSpaceListInterface::Load(loaded), 0);
    EXPECT_EQ(loaded[0], table[0]);
}

TEST_F(CachedTableTest, AvailabilityChecksRecordTheCurrentTable) {
    EXPECT_TRUE(gb::HOVNewPaintInterface::InitProcs());
    EXPECT_EQ(gb::HOVNewPaintInterface::sProcs, gb::HOVNewPaintInterface::Cache().procs);
    EXPECT_TRUE(gb::HOVUtilsInterface::InitProcs());

    gb::XUBClient().missingProcedureMode = false;
    binder::UnregisterInterface("HOVNewPaintInterface");
    EXPECT_FALSE(gb::HOVNewPaintInterface::InitProcs());
    EXPECT_EQ(gb::HOVNewPaintInterface::sProcs, nullptr);
}

TEST_F(CachedTableTest, ThrowingGettersOfTheFlatteningInterfaces) {
    EXPECT_NE(gb::HOVFlatSettingsInterface::GetProcTableOrThrow(), nullptr);
    gb::XUBClient().missingProcedureMode = false;
    binder::UnregisterInterface("HOVFlatSettingsInterface");
    binder::UnregisterInterface("HOVFlatteningPortManagerInterface");
    struct Case {
        XUBProc* (*getter)();
        XUBProc* table;
        const char* text;
    };
    const Case cases[] = {
        {&gb::HOVFlatSettingsInterface::GetProcTableOrThrow,
         gb::HOVFlatSettingsInterface::Cache().procs,
         "couldn't load flattening settings manager interface"},
        {&gb::HOVFlatteningPortManagerInterface::GetProcTableOrThrow,
         gb::HOVFlatteningPortManagerInterface::Cache().procs,
         "couldn't load flattening port manager interface"},
    };
    for (const Case& c : cases) {
        try {
            c.getter();
            ADD_FAILURE() << c.text;
        } catch (const TMLException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(c.table[0], nullptr);
    }
}

// One test, in order: the remembered table of each class is process-wide and set once.
TEST_F(CachedTableTest, OneTimeInitialisationNeverFetchesAgain) {
    ASSERT_TRUE(gb::CHOVNewHalftoneList::Init());
    ASSERT_TRUE(gb::CKQLineUtils::Init());
    EXPECT_EQ(gb::CKQLineUtils::sTable, gb::KQLineUtilsInterface::Cache().procs);
    binder::ClearLookupLog();
    MoveUnregisterCount();
    EXPECT_TRUE(gb::CHOVNewHalftoneList::Init());
    EXPECT_TRUE(gb::CKQLineUtils::Init());
    EXPECT_EQ(binder::LookupCount("HOVNewHalftoneListInterface"), 0);
    EXPECT_EQ(binder::LookupCount("KQLineUtilsInterface"), 0);
}

TEST(InterfaceLoaders, WithoutAClientOnlyTheLastEntryIsWritten) {
    ASSERT_EQ(gb::XUBClient().lookup, nullptr);
    XUBProc table[37];
    for (auto& p : table) {
        p = Fake<9>();
    }
    EXPECT_EQ(gb::HOVColorSpaceInterface::Load(table), 0);
    EXPECT_EQ(table[36], nullptr);
    EXPECT_EQ(table[35], Fake<9>());
    EXPECT_STREQ(gb::HOVColorSpaceInterface::Pairs()[36].method, "GetSubSpaceChannels");
}

TEST_F(CachedTableTest, LoadersAskForTheirPairsFromTheLastToTheFirst) {
    XUBProc table[4] = {};
    EXPECT_NE(gb::NewKQLineSegmentInterface::Load(table), 0);
    const auto asked = binder::LookedUp("NewKQLineSegmentInterface");
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked.front(), "NewBasicKQColorConvSegmentProc");
    EXPECT_EQ(asked.back(), "NewExternalKQLineSegmentProcV3");
    // A second load writes the same entries again; nothing accumulates.
    XUBProc again[4] = {};
    EXPECT_NE(gb::NewKQLineSegmentInterface::Load(again), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(again[i], table[i]);
    }
    struct Pair {
        const gb::NamePair* pairs;
        std::size_t index;
        const char* procedure;
    };
    const Pair names[] = {
        {gb::HOVNewColorProfileInterface::Pairs(), 5, "HOVNewColorProfileICCProfileProcV7"},
        {gb::HOVColorProfileInterface::Pairs(), 0, "HOVColorProfileGetFamilyProc"},
        {gb::HOVColorSpaceInterface::Pairs(), 12, "HOVColorSpaceConvertOneColorV3"},
        {gb::KQLineMgrInterface::Pairs(), 29, "KQLineMgrCreateImageDownsampleSegment2"},
        {gb::KQLineUtilsInterface::Pairs(), 15, "KQLineUtilsCreatePatternDecoderSegmentProc2"},
        {gb::HOVGraphicGroupInterface::Pairs(), 25, "HOVGraphicSetVisibility"},
        {gb::HOVGraphicInterface::Pairs(), 34, "HOVGraphicGetBinaryVisibility"},
        // The container classes' tables, which the KQ tests' stand-ins are defined from.
        {gb::kCHOVPortPairs, 3, "HOVPortOptionsProcV3"},
        {gb::kCHOVPortPairs, 57, "HOVPortTextListClipProc"},
        {gb::kCHOVGStatePortPairs, 4, "HOVPortGetRenderIntentProc"},
        {gb::kCHOVGraphixPortPairs, 28, "HOVGraphixPortGetPortColorSpace"},
        {gb::kCHOVVirtualImageTilePairs, 0, "HOVVirtualImageGetProducerProc"},
        {gb::kCHOVEPSClientPairs, 7, "HOVEPSContainerExamineArtworkForProperties"},
        {gb::kCKQLineSegmentPairs, 7, "KQLineSegmentGetAlphaServer"},
        {gb::kCKQColorConvSegmentPairs, 12, "KQColorConvSegmentConvertComposite"},
    };
    for (const Pair& p : names) {
        EXPECT_STREQ(p.pairs[p.index].procedure, p.procedure);
    }
}

TEST_F(CachedTableTest, ContainerLoadersOfThePortAndTheDictionaries) {
    // An implementation that answers every port method.
    std::vector<engines::binder::MethodEntry> methods;
    XUBProc probe[gb::kCHOVPortProcCount] = {};
    binder::DefineImplementation("PortProbe", {});
    xub::XUBContainer probeContainer = binder::NewContainer("PortProbe");
    EXPECT_NE(gb::LoadCHOVPortProcs(probeContainer, 0, probe), 0);
    const auto asked = binder::GetMethodNames();
    ASSERT_EQ(asked.size(), gb::kCHOVPortProcCount);
    EXPECT_EQ(asked[60], "Clone");
    EXPECT_EQ(asked[63], "Set");
    gb::binder::ContainerRelease(probeContainer);

    binder::DefineImplementation("DictPartial", {{"Clone", "ZELDictionaryCloneProc", Fake<1>()},
                                                 {"Get", "ZELDictionaryGetProc", Fake<3>()}});
    xub::XUBContainer dict = binder::NewContainer("DictPartial");
    binder::ClearGetMethodLog();
    EXPECT_EQ(gb::ConstZELDictionaryTables().loader(dict, 1, probe), 0);
    EXPECT_EQ(probe[0], Fake<1>());
    EXPECT_EQ(probe[1], nullptr);
    EXPECT_EQ(binder::GetMethodNames(), (std::vector<std::string>{"Clone", "CopyEntries"}));
    gb::binder::ContainerRelease(dict);
}

} // namespace
