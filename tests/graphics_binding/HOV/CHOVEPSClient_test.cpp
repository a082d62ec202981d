/*
 * Exercises the EPS client from both sides: its raw entry points called directly with a client
 * pointer, and the proxy, whose calls travel through the test engine to those same entry points
 * and on to a C++ client object. A recording subclass logs the operations it overrides, so a test
 * can tell a call that reached the client from one refused earlier. The container made by the New
 * call owns the client and deletes it with its last reference. The two free creation functions are
 * tested by what the engine was handed.
 */
#include "graphics_binding/HOV/CHOVEPSClient.hpp"

#include <functional>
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
using XUB_T_MT::CHOVEPSClient;
using XUB_T_MT::CHOVEPSClientImpl;
using XUB_T_MT::CXUBError;

/// A client that records its operations and answers as set.
class Impl : public CHOVEPSClientImpl {
public:
    // The counter is borrowed and must outlive the client. Null means that no destruction is
    // counted, as for the clients on the stack.
    Impl(std::int32_t type, int* destroyed) : CHOVEPSClientImpl(type), destroyed_(destroyed) {}
    ~Impl() override {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }

    bool ExamineArtwork() override {
        calls.push_back("ExamineArtwork");
        return examine;
    }
    std::int32_t GetInjectionType() override {
        calls.push_back("GetInjectionType");
        // The call is logged before the throw, so a failing operation still appears in `calls`.
        if (throws) {
            throw std::runtime_error("no injection today");
        }
        return 42;
    }
    // Returns a copy, so the client keeps its own reference and the caller gets another. A default
    // `server` holds a null container, the answer for having none.
    XUB_T_MT::CHOVPrintPSResInfoClient GetEPSResourceServer() override {
        calls.push_back("GetEPSResourceServer");
        return server;
    }
    XUB_T_MT::CXUBSimpleStream GetFontPSStream(std::uint64_t font) override {
        calls.push_back("GetFontPSStream " + std::to_string(font));
        return font_;
    }
    // Writes three bytes without a terminator, so a reader has to supply its own zero.
    void InjectEPSContent(XUB_T_MT::CXUBSimpleStream& stream, std::uint64_t target) override {
        calls.push_back("InjectEPSContent " + std::to_string(target));
        stream.Write("EPS", 3);
    }
    std::int32_t PlayArtwork(XUB_T_MT::CHOVEPSPort) override {
        calls.push_back("PlayArtwork");
        return 1;
    }

    std::vector<std::string> calls;
    bool examine = false;
    bool throws = false;
    XUB_T_MT::CHOVPrintPSResInfoClient server;
    XUB_T_MT::CXUBPositionableStream font_;

private:
    int* destroyed_;
};

// Reinterprets slot `i` of the entry table as `Sig`. Neither the index nor the signature is
// checked, so both must match the slot: for instance slot 0 stores the type, slot 5 takes a font
// before its out pointer, and slots 1 and 7 both take a port.
template <class Sig>
Sig EntryAt(std::size_t i) {
    return reinterpret_cast<Sig>(CHOVEPSClient::EntryPoints()[i]);
}

class EPSClient : public gfx_test::ClientContainers {};

TEST_F(EPSClient, EntryPointsRefuseNullParametersWithTheirOwnErrorAndRunNothing) {
    Impl client(5, nullptr);
    using OutInt = xub::XUBError (*)(void*, std::int32_t*);
    using OutContainer = xub::XUBError (*)(void*, xub::XUBContainer*);
    using Font = xub::XUBError (*)(void*, std::uint64_t, xub::XUBContainer*);
    using Inject = xub::XUBError (*)(void*, xub::XUBContainer, std::uint64_t);
    using Port = xub::XUBError (*)(void*, xub::XUBContainer);
    // A sentinel: the getType case with a null client still gets this valid address and must leave
    // it unwritten.
    std::int32_t value = -1;
    xub::XUBContainer out = nullptr;
    XUB_T_MT::CXUBPositionableStream stream;
    struct Case {
        const char* message;
        std::function<xub::XUBError()> call;
    };
    // Apart from the two port cases, each row spoils one argument and keeps the others valid. A
    // zero font or target counts as a missing parameter just like a null pointer: font 0 fails
    // with a good out pointer, and font 9 fails only because its out pointer is null.
    const Case cases[] = {
        {"client getType bad params", [&] { return EntryAt<OutInt>(0)(&client, nullptr); }},
        {"client getType bad params", [&] { return EntryAt<OutInt>(0)(nullptr, &value); }},
        {"client GetInjectionType bad params",
         [&] { return EntryAt<OutInt>(2)(&client, nullptr); }},
        {"client GetEPSResourceServer bad params",
         [&] { return EntryAt<OutContainer>(3)(&client, nullptr); }},
        {"client GetOPI bad params", [&] { return EntryAt<OutContainer>(4)(nullptr, &out); }},
        {"client GetFontPSStream bad params", [&] { return EntryAt<Font>(5)(&client, 0, &out); }},
        {"client GetFontPSStream bad params",
         [&] { return EntryAt<Font>(5)(&client, 9, nullptr); }},
        {"client InjectEPSContent bad params",
         [&] { return EntryAt<Inject>(6)(&client, nullptr, 1); }},
        {"client InjectEPSContent bad params",
         [&] { return EntryAt<Inject>(6)(&client, stream.get(), 0); }},
        {"client ExamineArtwork bad params", [&] { return EntryAt<OutInt>(8)(&client, nullptr); }},
        {"client playEPS failed", [&] { return EntryAt<Port>(1)(nullptr, nullptr); }},
        {"client playEPS failed", [&] { return EntryAt<Port>(7)(nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Message(c.call()), c.message);
    }
    // An empty log shows that the parameters are checked before any recorded operation of the
    // client runs.
    EXPECT_TRUE(client.calls.empty());
    EXPECT_EQ(value, -1);
}

TEST_F(EPSClient, TypeAndExamineEntryPointsStoreExactValues) {
    Impl client(77, nullptr);
    using OutInt = xub::XUBError (*)(void*, std::int32_t*);
    std::int32_t value = 0;
    EXPECT_EQ(EntryAt<OutInt>(0)(&client, &value), nullptr);
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(client.calls.empty()); // the type field, no operation
    for (bool examine : {true, false}) {
        client.examine = examine;
        // 5 is neither possible answer, so a store that was skipped, or a value left from the
        // previous round, cannot pass.
        value = 5;
        EXPECT_EQ(EntryAt<OutInt>(8)(&client, &value), nullptr);
        EXPECT_EQ(value, examine ? 1 : 0);
    }
}

TEST_F(EPSClient, ClientFormServesTheClientThroughTheEngine) {
    int destroyed = 0;
    // The proxy below takes ownership, so the test must not delete this pointer and may use it
    // only while the container lives.
    auto* impl = new Impl(3, &destroyed);
    xub::XUBContainer engineServer = cc::NewEnginePSResInfo();
    {
        CHOVEPSClient eps(impl);
        // The New call took the entry points with PlayEPS before ExamineArtwork.
        const auto entries = cc::LastEPSEntryPoints();
        // This has to be an assertion that stops the test, because the loop indexes the static
        // table by the size of `entries`.
        ASSERT_EQ(entries.size(), CHOVEPSClient::kEntryPointCount);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i], CHOVEPSClient::EntryPoints()[i]) << i;
        }
        EXPECT_EQ(binder::ContainerReferences(eps.Container()), 1);

        EXPECT_EQ(eps.GetType(), 3);
        EXPECT_EQ(eps.GetInjectionType(), 42);
        impl->examine = true;
        EXPECT_TRUE(eps.ExamineArtwork());

        // A null answer is an empty proxy, not an error.
        EXPECT_EQ(eps.GetEPSResourceServer().Container(), nullptr);
        // The recording class does not override GetOPI, so the empty answer comes from the base
        // class and leaves nothing in `calls`.
        EXPECT_EQ(eps.GetOPI().Container(), nullptr);

        // The client's copy raises the count from 1 to 2; the proxy returned below makes it 3
        // until its block ends.
        impl->server = XUB_T_MT::CHOVPrintPSResInfoClient(engineServer);
        {
            const auto server = eps.GetEPSResourceServer();
            EXPECT_EQ(server.Container(), engineServer);
            // The test's, the client's and the new proxy's references.
            EXPECT_EQ(binder::ContainerReferences(engineServer), 3);
        }
        EXPECT_EQ(binder::ContainerReferences(engineServer), 2);

        {
            const auto font = eps.GetFontPSStream(12);
            EXPECT_EQ(font.get(), impl->font_.get());
        }
        XUB_T_MT::CXUBPositionableStream target;
        eps.InjectEPSContent(target, 99);
        // Writing left the position behind the three bytes, so without the seek the read would not
        // start at "EPS".
        target.Seek(0);
        // Four zeroed bytes: the read fills three and the last one ends the string.
        char text[4] = {};
        EXPECT_EQ(target.Read(text, 3), 3u);
        EXPECT_STREQ(text, "EPS");

        // The standard exception has to cross the engine as an error container and is raised again
        // on the proxy side with its text intact.
        impl->throws = true;
        try {
            eps.GetInjectionType();
            ADD_FAILURE() << "no exception";
        } catch (const CXUBError& e) {
            EXPECT_STREQ(e.what(), "no injection today");
        }

        // A port without a port table cannot be wrapped: the error comes back as a container.
        xub::XUBContainer notAPort = binder::NewContainer("HOVNotAPort");
        try {
            // The failure happens while the port is being wrapped, before the client is called,
            // which is why PlayArtwork is absent from the log below.
            eps.PlayArtwork(notAPort);
            ADD_FAILURE() << "no exception";
        } catch (const CXUBError& e) {
            EXPECT_STREQ(e.what(), "invalid container");
        }
        XUB_T_MT::binder::ContainerRelease(notAPort);
        // GetEPSResourceServer appears twice, for the null and the real answer, and
        // GetInjectionType twice, for the normal and the throwing call.
        EXPECT_EQ(impl->calls, (std::vector<std::string>{
                                   "GetInjectionType", "ExamineArtwork", "GetEPSResourceServer",
                                   "GetEPSResourceServer", "GetFontPSStream 12",
                                   "InjectEPSContent 99", "GetInjectionType"}));
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    // Deleting the client gave back the reference in its `server` member, so only the test's own
    // is left.
    EXPECT_EQ(binder::ContainerReferences(engineServer), 1);
    XUB_T_MT::binder::ContainerRelease(engineServer);
}

TEST_F(EPSClient, NewOPIPassesTheRectanglesAsFloatsInOrder) {
    const XUB_T_MT::OPIRect first{{1, 2, 3, 4}};
    // The extremes of a 32-bit integer; the lowest is written as a subtraction because 2147483648
    // does not fit an int literal.
    const XUB_T_MT::OPIRect second{{-5, 0, 2147483647, -2147483647 - 1}};
    xub::XUBContainer opi = XUB_T_MT::NewOPI(3, first, second, 10, 1, 20, 30, 40);
    ASSERT_NE(opi, nullptr);
    // A float has 24 significant bits, so 2147483647 rounds up to 2147483648, while -2147483648 is
    // a power of two and stays exact.
    EXPECT_EQ(
        cc::EngineCalls(),
        std::vector<std::string>{"NewOPI 3 1.000000 2.000000 3.000000 4.000000 -5.000000 0.000000 "
                                 "2147483648.000000 -2147483648.000000 10 1 20 30 40"});
    XUB_T_MT::binder::ContainerRelease(opi);

    try {
        XUB_T_MT::NewOPI(-1, first, second, 0, 0, 0, 0, 0);
        ADD_FAILURE() << "no exception";
    } catch (const CXUBError& e) {
        EXPECT_STREQ(e.what(), "bad OPI kind");
    }
}

TEST_F(EPSClient, FreeCreationFunctionsHandTheirArgumentsToTheEngine) {
    int destroyed = 0;
    auto* impl = new Impl(1, &destroyed);
    xub::XUBProc entries[10];
    for (std::size_t i = 0; i < 10; ++i) {
        entries[i] = CHOVEPSClient::EntryPoints()[i];
    }
    // The container now owns `impl`; the release at the end deletes it, not the test.
    xub::XUBContainer c = XUB_T_MT::NewEPSClient(impl, entries);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(cc::LastClientObject(), impl);
    // Handed over counted down: the receiver takes the first reference.
    EXPECT_EQ(binder::ContainerReferences(c), 0);
    // Taking a reference lifts the count from 0 to 1, so that the release brings it back to 0 and
    // destroys the container together with the client.
    XUB_T_MT::binder::ContainerAddRef(c);
    XUB_T_MT::binder::ContainerRelease(c);
    EXPECT_EQ(destroyed, 1);
}

} // namespace
