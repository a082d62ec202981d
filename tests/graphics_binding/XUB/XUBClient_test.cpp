#include "graphics_binding/XUB/XUBClient.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using gfx_test::Fake;
namespace binder = engines::binder;

TEST(XUBClientStart, AcquireStartsTheClientWithTheBindersInterfaces) {
    const std::uint32_t number = XUB_T_MT::XUBClient().acquisitionNumber;
    xub::XUBLookupProc lookup = XUB_T_MT::XUBAcquire(0, 0, nullptr);
    ASSERT_NE(lookup, nullptr);
    const auto& client = XUB_T_MT::XUBClient();
    EXPECT_EQ(client.lookup, lookup);
    EXPECT_EQ(binder::LastAcquisitionNumber(), number + 1);
    EXPECT_TRUE(client.missingProcedureMode);
    EXPECT_TRUE(client.cacheRegistered);
    EXPECT_EQ(*client.unregisterCountAddr, binder::UnregisterCount());
    EXPECT_EQ(client.primaryInstanceOffset, 16);
    for (auto p : client.bootstrap) {
        EXPECT_NE(p, nullptr);
    }
    EXPECT_NE(XUB_T_MT::CatchAllError().error, nullptr);

    // A second acquisition hands out the binder's new lookup procedure; the client keeps the first.
    xub::XUBLookupProc second = XUB_T_MT::XUBAcquire(0, 0, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, lookup);
    EXPECT_EQ(client.lookup, lookup);
    engines::XUBOrdinal4();

    const int releases = binder::ReleaseCalls();
    XUB_T_MT::XUBRelease();
    EXPECT_EQ(client.lookup, nullptr);
    EXPECT_EQ(binder::ReleaseCalls(), releases + 1);
    EXPECT_EQ(client.acquisitionNumber, binder::LastAcquisitionNumber());
    EXPECT_EQ(XUB_T_MT::CatchAllError().error, nullptr);
}

TEST(XUBClientStart, RefusedAcquisitionGivesNull) {
    binder::SetAcquireRefused(true);
    EXPECT_EQ(XUB_T_MT::XUBAcquire(0, 0, nullptr), nullptr);
    EXPECT_EQ(XUB_T_MT::XUBClient().lookup, nullptr);
    binder::SetAcquireRefused(false);
    EXPECT_FALSE(XUB_T_MT::XUBClientStart(nullptr));
}

TEST(XUBClientStart, TerminateAndReleaseWithoutAStart) {
    ASSERT_EQ(XUB_T_MT::XUBClient().lookup, nullptr);
    XUB_T_MT::XUBClientTerminate();
    const int releases = binder::ReleaseCalls();
    XUB_T_MT::XUBRelease();
    EXPECT_EQ(binder::ReleaseCalls(), releases + 1);
    // The release-type entries do nothing now: objects given back later stay with the binder.
    xub::XUBContainer c = binder::NewContainer("AfterRelease");
    XUB_T_MT::binder::ContainerRelease(c);
    EXPECT_EQ(binder::ContainerReferences(c), 1);
    binder::ReleaseContainer(c);
    XUB_T_MT::binder::ErrorRelease(reinterpret_cast<xub::XUBError>(8));
    XUB_T_MT::binder::DeleteStringAtom(reinterpret_cast<xub::XUBStringAtom>(8));
    XUB_T_MT::binder::MemFree(reinterpret_cast<void*>(8));
    EXPECT_EQ(XUB_T_MT::binder::ErrorAddRef(reinterpret_cast<xub::XUBError>(8)), nullptr);
}

// A report or registration after the release finds no bootstrap procedure and does nothing,
// instead of calling into a binder that is gone.
TEST(XUBClientStart, LateReportsAfterReleaseAreNoOps) {
    ASSERT_NE(XUB_T_MT::XUBAcquire(0, 0, nullptr), nullptr);
    binder::ClearReportedErrors();
    XUB_T_MT::ReportXUBError("while held");
    EXPECT_EQ(binder::ReportedErrors(), std::vector<std::string>{"while held"});
    XUB_T_MT::XUBRelease();

    const int late = binder::CallsAfterRelease();
    for (auto p : XUB_T_MT::XUBClient().bootstrap) {
        EXPECT_EQ(p, nullptr);
    }
    EXPECT_EQ(XUB_T_MT::XUBClient().unregisterCountAddr, nullptr);
    XUB_T_MT::ReportXUBError("too late");
    const XUB_T_MT::XUBProcEntry entry{"M", "P", Fake<3>()};
    EXPECT_FALSE(XUB_T_MT::XUBRegisterProcs(&entry, 1, "LateSuite"));
    EXPECT_EQ(binder::CallsAfterRelease(), late);
    EXPECT_EQ(binder::ReportedErrors(), std::vector<std::string>{"while held"});
    EXPECT_FALSE(binder::IsRegistered("LateSuite"));
}

/// Starts a client on a binder from which one procedure was taken away.
struct StartCase {
    const char* interfaceName;
    const char* method;
    bool throws; // else the start returns false
};

TEST(XUBClientStart, MissingPiecesFailTheStartAndLeaveItNotStarted) {
    const StartCase cases[] = {
        {"XUB", "XUBRegisterProcAddress", false},
        {"XUB", "XUBIsMultiThreaded", false},
        {"XUBContainerInterface", "GetOffsetToPrimaryInstance", true},
        {"XUBErrorInterface", "GetErrorInfo", false},
        {"XUBStringInterface", "AddRef", false},
        {"XUBMemoryInterface", "Alloc", true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(c.interfaceName) + "." + c.method);
        xub::XUBLookupProc lookup =
            engines::XUBOrdinal11(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
        ASSERT_NE(lookup, nullptr);
        binder::RemoveProcedure(c.interfaceName, c.method);
        binder::UnregisterInterface("NoSuchInterface"); // every table is stale now
        if (c.throws) {
            try {
                XUB_T_MT::XUBClientStart(lookup);
                ADD_FAILURE() << "no error thrown";
            } catch (const XUB_T_MT::CXUBError& e) {
                EXPECT_STREQ(e.what(), "Missing Interface");
            }
        } else {
            EXPECT_FALSE(XUB_T_MT::XUBClientStart(lookup));
        }
        EXPECT_EQ(XUB_T_MT::XUBClient().lookup, nullptr);
        EXPECT_EQ(XUB_T_MT::CatchAllError().error, nullptr);
        engines::XUBOrdinal4(); // the binder registers its interfaces afresh next time
    }
}

/// A cache client that counts its notifications.
struct CountingCacheClient : XUB_T_MT::XUBCacheClient {
    int purges = 0;
    int forgets = 0;
    void Purge() override { ++purges; }
    void Forget() override { ++forgets; }
};

TEST(XUBClientCache, EmptyClientListNeverTouchesTheCacheInterface) {
    binder::ClearLookupLog();
    ASSERT_NE(XUB_T_MT::XUBAcquire(0, 0, nullptr), nullptr);
    XUB_T_MT::XUBRelease();
    EXPECT_EQ(binder::LookupCount("XUBCacheInterface"), 0);
    EXPECT_EQ(binder::ClientPurgeCount(), 0);
}

TEST(XUBClientCache, CacheClientsHearPurgesAndTerminate) {
    CountingCacheClient client;
    XUB_T_MT::XUBAddCacheClient(&client);
    ASSERT_NE(XUB_T_MT::XUBAcquire(0, 0, nullptr), nullptr);
    EXPECT_EQ(binder::ClientPurgeCount(), 1);
    binder::PurgeAll();
    EXPECT_EQ(client.purges, 1);
    XUB_T_MT::XUBClientTerminate();
    EXPECT_EQ(binder::ClientPurgeCount(), 0);
    EXPECT_EQ(client.purges, 2);
    XUB_T_MT::LazyTerminateForgetAll();
    EXPECT_EQ(client.forgets, 1);
    XUB_T_MT::XUBRelease();
    XUB_T_MT::XUBRemoveCacheClient(&client);
    EXPECT_EQ(XUB_T_MT::XUBClient().cacheClients, nullptr);
}

using XUBRegisterProcsTest = gfx_test::StartedBinder;

TEST_F(XUBRegisterProcsTest, RegistersEveryEntryInOrder) {
    EXPECT_TRUE(XUB_T_MT::XUBRegisterProcs(nullptr, 0, "ClientSuite"));
    const XUB_T_MT::XUBProcEntry entries[] = {{"One", "ClientOneProc", Fake<1>()},
                                              {"Two", "ClientTwoProc", Fake<2>()}};
    EXPECT_TRUE(XUB_T_MT::XUBRegisterProcs(entries, 2, "ClientSuite"));
    EXPECT_EQ(lookup_("ClientSuite", "Two", "ClientTwoProc"), Fake<2>());
    const XUB_T_MT::XUBProcEntry refused[] = {{"Three", "ClientThreeProc", Fake<3>()},
                                              {"Four", "ClientFourProc", nullptr},
                                              {"Five", "ClientFiveProc", Fake<5>()}};
    EXPECT_FALSE(XUB_T_MT::XUBRegisterProcs(refused, 3, "ClientSuite"));
    EXPECT_EQ(lookup_("ClientSuite", "Three", "ClientThreeProc"), Fake<3>());
    EXPECT_EQ(lookup_("ClientSuite", "Five", "ClientFiveProc"), nullptr);
    binder::UnregisterInterface("ClientSuite");
}

} // namespace
