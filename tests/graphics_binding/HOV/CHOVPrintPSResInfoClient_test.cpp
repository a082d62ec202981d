/*
 * Checks the PostScript resource client in its two roles: a proxy that calls the procedures of an
 * engine container, and a client object served to the engine through a container of its own. A
 * call on the served form goes through the client container to an entry point and then to the C++
 * object, which answers itself or forwards to the engine container it holds. The engine's log
 * therefore shows just the calls that were forwarded. Ownership of the client passes to the served
 * container only if that container could be made.
 */
#include "graphics_binding/HOV/CHOVPrintPSResInfoClient.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/client_containers_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace cc = engines::client_containers;
using gfx_test::Message;
using XUB_T_MT::CHOVPrintPSResInfoClient;
using XUB_T_MT::CXUBError;

class PSResInfo : public gfx_test::ClientContainers {
protected:
    void SetUp() override {
        gfx_test::ClientContainers::SetUp();
        engine = cc::NewEnginePSResInfo();
    }
    // The test's reference goes back before the base fixture shuts down.
    void TearDown() override {
        XUB_T_MT::binder::ContainerRelease(engine);
        gfx_test::ClientContainers::TearDown();
    }
    xub::XUBContainer engine = nullptr;
};

TEST_F(PSResInfo, ProxyOperationsReachTheContainersProceduresWithTheirArguments) {
    CHOVPrintPSResInfoClient proxy(engine);
    xub::XUBStringAtom inks[3] = {nullptr, nullptr, nullptr};
    // A null result means success; an operation that fails returns an error container instead.
    EXPECT_EQ(proxy.FontNeeded(nullptr), nullptr);
    EXPECT_EQ(proxy.FontSupplied(nullptr), nullptr);
    EXPECT_EQ(proxy.ProcNeeded(nullptr, nullptr, 3, -1), nullptr);
    EXPECT_EQ(proxy.ProcSupplied(nullptr, nullptr, 4, 2), nullptr);
    EXPECT_EQ(proxy.Ink(nullptr), nullptr);
    EXPECT_EQ(proxy.NInk(3, inks), nullptr);
    // These three values are exact in binary, so the six digits in the log need no tolerance.
    EXPECT_EQ(proxy.RGBColor(0.25f, 0.5f, 1.0f), nullptr);
    EXPECT_EQ(proxy.CMYKCustomColor(nullptr, 0, 0, 0, 1), nullptr);
    EXPECT_EQ(proxy.CMYKProcessColor(0, 0, 0, 1), nullptr);
    // The flags start as the opposite of the expected answers, so each must really be written. The
    // answers 2 and 255 also show that a nonzero byte other than 1 becomes a proper true.
    bool flags[4] = {false, true, false, true};
    EXPECT_EQ(proxy.ProcessColorsUsed(&flags[0], &flags[1], &flags[2], &flags[3]), nullptr);
    // The engine answers 2, 0, 255, 0.
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_TRUE(flags[2]);
    EXPECT_FALSE(flags[3]);
    EXPECT_EQ(cc::EngineCalls(),
              (std::vector<std::string>{"FontNeeded", "FontSupplied", "ProcNeeded 3 -1",
                                        "ProcSupplied 4 2", "Ink", "NInk 3",
                                        "RGBColor 0.250000 0.500000 1.000000", "CMYKCustomColor",
                                        "CMYKProcessColor", "ProcessColorsUsed"}));
}

/// A client object that answers some operations itself and leaves the rest to the engine's
/// container it holds.
class Client : public CHOVPrintPSResInfoClient {
public:
    enum class Throw { None, Standard, Other };

    // The base class takes its own reference to `other` and gives it back on destruction. The
    // counter is used without a null check, so it must be valid and outlive the client.
    Client(xub::XUBContainer other, int* destroyed)
        : CHOVPrintPSResInfoClient(other), destroyed_(destroyed) {}
    ~Client() override { ++*destroyed_; }

    xub::XUBError FontNeeded(xub::XUBStringAtom) override {
        calls.push_back("client FontNeeded");
        if (throws == Throw::Standard) {
            throw std::runtime_error("no such font");
        }
        if (throws == Throw::Other) {
            // An int is not derived from std::exception, so only a catch-all handler can stop it.
            throw 7;
        }
        return nullptr;
    }
    // Answers true, false, false, true without touching the engine's container or the log of
    // calls.
    xub::XUBError ProcessColorsUsed(bool* c, bool* m, bool* y, bool* k) override {
        *c = true;
        *m = false;
        *y = false;
        *k = true;
        return nullptr;
    }

    std::vector<std::string> calls;
    Throw throws = Throw::None;

private:
    int* destroyed_;
};

TEST_F(PSResInfo, ClientFormServesTheClientsOperationsAndForwardsTheRest) {
    int destroyed = 0;
    // Once `served` is built, its container owns this object, and the pointer is good only until
    // the block ends.
    auto* client = new Client(engine, &destroyed);
    // Taken beforehand so that the check is relative and does not depend on containers made
    // earlier.
    const int made = cc::ClientContainersMade();
    {
        CHOVPrintPSResInfoClient served(CHOVPrintPSResInfoClient::ClientForm{}, client);
        EXPECT_EQ(cc::ClientContainersMade(), made + 1);
        EXPECT_EQ(cc::LastClientObject(), client);
        EXPECT_EQ(binder::SignatureOf(served.Container()),
                  std::string(cc::kPSResInfoClientSignature));
        EXPECT_EQ(binder::ContainerReferences(served.Container()), 1);

        EXPECT_EQ(served.FontNeeded(nullptr), nullptr);
        EXPECT_EQ(client->calls, std::vector<std::string>{"client FontNeeded"});
        EXPECT_EQ(served.NInk(2, nullptr), nullptr);
        EXPECT_EQ(served.ProcSupplied(nullptr, nullptr, 9, 1), nullptr);
        // FontNeeded is missing here because the client answered it; the two operations it does
        // not override went on to the engine's container.
        EXPECT_EQ(cc::EngineCalls(), (std::vector<std::string>{"NInk 2", "ProcSupplied 9 1"}));

        // Through the one-byte flags of the engine boundary and back.
        bool flags[4] = {false, true, true, false};
        EXPECT_EQ(served.ProcessColorsUsed(&flags[0], &flags[1], &flags[2], &flags[3]), nullptr);
        EXPECT_TRUE(flags[0]);
        EXPECT_FALSE(flags[1]);
        EXPECT_FALSE(flags[2]);
        EXPECT_TRUE(flags[3]);
        EXPECT_EQ(destroyed, 0);
    }
    // The last reference went: the engine destroyed the client once, and the client gave back
    // the container it held.
    EXPECT_EQ(destroyed, 1);
    // Only the test's reference is left.
    EXPECT_EQ(binder::ContainerReferences(engine), 1);
}

TEST_F(PSResInfo, ProcessColorsUsedEntryStoresOneAndZero) {
    int destroyed = 0;
    // On the stack, because the entry is called directly with its address and no container takes
    // ownership.
    Client client(engine, &destroyed);
    using Entry =
        xub::XUBError (*)(void*, std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint8_t*);
    // The cast must match the slot's real signature, with one-byte flags in place of bool
    // pointers.
    auto entry = reinterpret_cast<Entry>(CHOVPrintPSResInfoClient::EntryPoints()[9]);
    // 7 marks a byte that was not written, and it is also nonzero, so a test for mere truth would
    // miss it.
    std::uint8_t out[4] = {7, 7, 7, 7};
    EXPECT_EQ(entry(&client, &out[0], &out[1], &out[2], &out[3]), nullptr);
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{1, 0, 0, 1}));
}

TEST_F(PSResInfo, ExceptionOfTheClientBecomesAnErrorContainer) {
    struct Case {
        Client::Throw throws;
        const char* message;
    };
    int destroyed = 0;
    auto* client = new Client(engine, &destroyed);
    CHOVPrintPSResInfoClient served(CHOVPrintPSResInfoClient::ClientForm{}, client);
    // Taken from the library's own catch-all error, so the expected text is not repeated here.
    const std::string catchAll = XUB_T_MT::CatchAllError().what();
    // A null message in a row stands for the catch-all text. Both rows use the same served client,
    // so the first failure must leave it usable for the second.
    for (const Case& c :
         {Case{Client::Throw::Standard, "no such font"}, Case{Client::Throw::Other, nullptr}}) {
        client->throws = c.throws;
        xub::XUBError result = nullptr;
        // The exception must end at the entry point and come back as a returned error, because the
        // engine calls through plain function pointers.
        EXPECT_NO_THROW(result = served.FontNeeded(nullptr));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(Message(result), c.message != nullptr ? c.message : catchAll);
    }
}

TEST_F(PSResInfo, ClientFormWithoutTheInterfaceThrowsAndLeavesTheClientToTheCaller) {
    // The interface has to be gone before the client form is constructed, since that is where the
    // container would be made.
    cc::Uninstall();
    int destroyed = 0;
    auto* client = new Client(engine, &destroyed);
    // The binder client reports the missing procedure (or, without that mode, the adoption of
    // the null container fails): either way an error, and the client object is not touched.
    EXPECT_THROW(CHOVPrintPSResInfoClient(CHOVPrintPSResInfoClient::ClientForm{}, client),
                 CXUBError);
    EXPECT_EQ(destroyed, 0);
    // No container took ownership, so the test deletes the client itself; the count then goes from
    // 0 to exactly 1.
    delete client;
    EXPECT_EQ(destroyed, 1);
}

} // namespace
