/*
 * Checks the static functions through which the engine calls a client object's virtual methods.
 * Each entry template takes a member pointer, converts the engine's integer flags to booleans and
 * the results back, and the guarded kinds turn an exception into a fixed result plus a reported
 * error. The Client class records its arguments and throws on demand, so both paths can be seen
 * from outside.
 */
#include "graphics_binding/XUB/ClientEntryPoints.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
using Reports = std::vector<std::string>;

int gDestroyed = 0;

/// A client whose operations record their arguments and throw when told.
class Client {
public:
    // Counts every destroyed Client, including the local ones of other tests, so a test that reads
    // the counter has to reset it first.
    virtual ~Client() { ++gDestroyed; }
    virtual void Paint(int index, bool first, bool second) {
        Check();
        // The record is the index followed by T or F for each flag, such as "1TF".
        seen.push_back(std::to_string(index) + (first ? "T" : "F") + (second ? "T" : "F"));
    }
    virtual bool Overrides() {
        Check();
        return true;
    }
    virtual bool WillConvert(float amount) {
        Check();
        return amount > 0.5f;
    }
    virtual int Supplied(int a, int b) { return a * 10 + b; }
    // Writes values other than 0 and 1 on purpose: the entry has to turn 2 and 255 into 1 and
    // leave 0 as it is.
    virtual void ColorsUsed(std::uint8_t* a, std::uint8_t* b, std::uint8_t* c, std::uint8_t* d) {
        *a = 2;
        *b = 0;
        *c = 1;
        *d = 255;
    }
    void Check() {
        if (throwStd) {
            throw std::runtime_error("operation failed");
        }
        if (throwInt) {
            throw 3;
        }
    }
    bool throwStd = false;
    bool throwInt = false;
    std::vector<std::string> seen;
};

using EntryPointsTest = gfx_test::StartedBinder;

TEST_F(EntryPointsTest, FlagsFromTheEngineBecomeBooleans) {
    Client client;
    using Paint = XUB_T_MT::NoResultEntry<&Client::Paint>;
    Paint::Call(&client, 1, 1, 0);
    // Any nonzero flag counts as true, so 2 and -1 are both recorded as T.
    Paint::Call(&client, 2, 2, -1);
    EXPECT_EQ(client.seen, (std::vector<std::string>{"1TF", "2TT"}));
    EXPECT_EQ(XUB_T_MT::StatusEntry<&Client::Paint>::Call(&client, 3, 0, 0), 0);
    EXPECT_TRUE(binder::ReportedErrors().empty());
}

TEST_F(EntryPointsTest, GuardedKindsGiveTheirFailureResultAndReport) {
    Client client;
    client.throwStd = true;
    // The status is 0 here as well as after a success, so a failure can be seen only in the
    // reported errors.
    EXPECT_EQ(XUB_T_MT::StatusEntry<&Client::Paint>::Call(&client, 1, 1, 1), 0);
    XUB_T_MT::NoResultEntry<&Client::Paint>::Call(&client, 1, 1, 1);
    client.throwStd = false;
    client.throwInt = true;
    // A thrown int carries no message, so it is reported with the fixed text "unknown XUB error".
    EXPECT_EQ(XUB_T_MT::BooleanEntry<&Client::Overrides>::Call(&client), 0);
    // 7 is neither 0 nor 1, so it shows whether the entry wrote to the flag at all.
    std::int32_t flag = 7;
    EXPECT_EQ(XUB_T_MT::FlagOutEntry<&Client::WillConvert>::Call(&client, 0.9f, &flag), 0);
    EXPECT_EQ(flag, 7); // untouched
    EXPECT_EQ(binder::ReportedErrors(), (Reports{"operation failed", "operation failed",
                                                 "unknown XUB error", "unknown XUB error"}));
    client.throwInt = false;
    EXPECT_EQ(XUB_T_MT::BooleanEntry<&Client::Overrides>::Call(&client), 1);
    EXPECT_EQ(XUB_T_MT::FlagOutEntry<&Client::WillConvert>::Call(&client, 0.9f, &flag), 0);
    // 0.9 lies above the client's limit of 0.5 and gives 1; 0.1 below gives 0. The return value is
    // 0 in both cases.
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(XUB_T_MT::FlagOutEntry<&Client::WillConvert>::Call(&client, 0.1f, &flag), 0);
    EXPECT_EQ(flag, 0);
}

TEST_F(EntryPointsTest, ForwardersPassEverythingThrough) {
    Client client;
    EXPECT_EQ(XUB_T_MT::ForwardEntry<&Client::Supplied>::Call(&client, 4, 2), 42);
    std::uint8_t flags[4] = {9, 9, 9, 9};
    XUB_T_MT::FourFlagsEntry<&Client::ColorsUsed>::Call(&client, &flags[0], &flags[1], &flags[2],
                                                        &flags[3]);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 1);
    EXPECT_EQ(flags[3], 1);
}

TEST_F(EntryPointsTest, DestroyEntryPoints) {
    gDestroyed = 0;
    XUB_T_MT::GuardedDestroy<Client>(nullptr);
    XUB_T_MT::UnguardedDestroy<Client>(nullptr);
    // Destroying null is accepted by both kinds and leaves no report.
    EXPECT_EQ(gDestroyed, 0);
    EXPECT_TRUE(binder::ReportedErrors().empty());
    XUB_T_MT::GuardedDestroy(new Client());
    XUB_T_MT::UnguardedDestroy(new Client());
    Client* held = new Client();
    // This kind takes the address of the pointer and destroys the object it points to, the third
    // of the three counted below.
    XUB_T_MT::UnguardedDestroyAt(&held);
    EXPECT_EQ(gDestroyed, 3);
}

} // namespace
