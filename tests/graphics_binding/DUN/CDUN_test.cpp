#include "graphics_binding/DUN/CDUN.hpp"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "engines/Engines.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace {

namespace binder = engines::binder;
using XUB_T_MT::CDUN;

TEST(CDUNTable, NamesFollowTheEngineRule) {
    const XUB_T_MT::NamePair* pairs = CDUN::Pairs();
    EXPECT_STREQ(pairs[CDUN::MakeCalRGB].procedure, "DUN_MakeCalRGBProc2");
    EXPECT_STREQ(pairs[CDUN::GetDUNGlobals].procedure, "DUN_GetDUNGlobalsProc2");
    EXPECT_STREQ(pairs[CDUN::RegisterApplication].procedure, "DUN_RegisterApplicationProc");
    EXPECT_STREQ(pairs[CDUN::MakeDeviceLinkFromLUTBuffer].procedure,
                 "DUN_MakeDeviceLinkFromLUTBufferProc");
    EXPECT_STREQ(pairs[CDUN::kCount].method, "");
    EXPECT_STREQ(pairs[CDUN::kCount].procedure, "");
    int withoutTwo = 0;
    for (std::size_t i = 0; i < CDUN::kCount; ++i) {
        const std::string p = pairs[i].procedure;
        EXPECT_EQ(p, "DUN_" + std::string(pairs[i].method) + (p.back() == '2' ? "Proc2" : "Proc"));
        withoutTwo += p.back() == '2' ? 0 : 1;
    }
    EXPECT_EQ(withoutTwo, 21);
}

// One test, in order: the remembered table is process-wide and set once.
TEST(CDUNInit, FailsUntilTheEngineIsThereThenRemembersItsTable) {
    ASSERT_EQ(CDUN::Procs(), nullptr);
    // No client: the load fails quietly and the check reports it.
    try {
        CDUN::Init();
        FAIL() << "no error thrown";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "couldn't init CDUN");
    }
    EXPECT_EQ(CDUN::Procs(), nullptr);

    xub::XUBLookupProc lookup = XUB_T_MT::XUBAcquire(0, 0, nullptr);
    ASSERT_NE(lookup, nullptr);
    // A started client without the engine: the missing procedure is an error of the binder.
    EXPECT_THROW(CDUN::Init(), XUB_T_MT::CXUBError);
    EXPECT_EQ(CDUN::Procs(), nullptr);

    struct DUNStart {
        std::uint32_t words[3] = {1, 0x6D546872, 1};
        std::uint8_t rest[72] = {};
    } record;
    ASSERT_NE(engines::DUNOrdinal7(lookup, 0, &record), 0);
    EXPECT_TRUE(CDUN::Init());
    ASSERT_NE(CDUN::Procs(), nullptr);
    EXPECT_EQ(CDUN::Procs(), CDUN::GetProcTable());

    // Once remembered, the check no longer asks the binder, even when the engine goes away.
    engines::DUNOrdinal4();
    binder::ClearLookupLog();
    EXPECT_TRUE(CDUN::Init());
    EXPECT_EQ(binder::LookupCount("DUNInterface2"), 0);

    // The getter does revalidate: in the bootstrap rule a failed load clears entry 0.
    XUB_T_MT::XUBClient().missingProcedureMode = false;
    EXPECT_EQ(CDUN::GetProcTable(), nullptr);
    EXPECT_EQ(CDUN::Procs()[0], nullptr);
    XUB_T_MT::XUBClient().missingProcedureMode = true;
    XUB_T_MT::XUBRelease();
}

} // namespace
