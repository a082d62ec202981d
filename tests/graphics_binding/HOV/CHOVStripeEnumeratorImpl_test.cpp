#include "graphics_binding/HOV/CHOVStripeEnumeratorImpl.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/HOV/client_containers_fixture.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace binder = engines::binder;
using gfx_test::Message;
using XUB_T_MT::CXUBError;

class Stripes : public XUB_T_MT::CHOVStripeEnumeratorImpl {
public:
    bool Operation1(const XUB_T_MT::CHOVVirtualImageImage&) override { return true; }
    bool Operation2(std::int32_t value) override {
        seen = value;
        return value > 3;
    }
    XUB_T_MT::CHOVVirtualImageObject Operation3() override {
        return XUB_T_MT::CHOVVirtualImageObject(object, false);
    }
    XUB_T_MT::CHOVVirtualImageObject Operation4(std::int32_t) override { return {}; }
    XUB_T_MT::CHOVVirtualImageObject Operation5(std::int32_t,
                                                const XUB_T_MT::CHOVVirtualImageObject&) override {
        return {};
    }
    std::int32_t Operation6(const XUB_T_MT::CConstZELDictionary&, std::int32_t a, std::int32_t b,
                            XUB_T_MT::CHOVVirtualImageObject&,
                            XUB_T_MT::CHOVVirtualImageObject&) override {
        return a + b;
    }
    XUB_T_MT::CHOVVirtualImageObject Operation7() override { return {}; }

    xub::XUBContainer object = nullptr;
    std::int32_t seen = 0;
};

template <class Sig>
Sig EntryOf(const XUB_T_MT::StripeCallbackRecord& record, int k) {
    Sig entry = nullptr;
    std::memcpy(&entry, record.bytes + 24 + 8 * k, sizeof(entry));
    return entry;
}

using FlagEntry = xub::XUBError (*)(std::int32_t, void*, std::int32_t*);
using ObjectEntry = xub::XUBError (*)(void*, xub::XUBContainer*);
using DictEntry = xub::XUBError (*)(xub::XUBContainer, std::int32_t, std::int32_t, void*,
                                    std::int32_t*, xub::XUBContainer*, xub::XUBContainer*);

class StripeEnumeration : public gfx_test::ClientContainers {};

TEST_F(StripeEnumeration, RecordHoldsSevenEntryPointsAndNothingElse) {
    const auto record = XUB_T_MT::MakeStripeCallbackRecord();
    for (int offset = 0; offset < 160; offset += 8) {
        xub::XUBProc entry = nullptr;
        std::memcpy(&entry, record.bytes + offset, sizeof(entry));
        EXPECT_EQ(entry != nullptr, offset >= 32 && offset <= 80) << offset;
    }
}

TEST_F(StripeEnumeration, EntriesWithoutAClientClearTheirOutputsAndSucceed) {
    const auto record = XUB_T_MT::MakeStripeCallbackRecord();
    auto* junk = reinterpret_cast<xub::XUBContainer>(8);
    std::int32_t flag = 5;
    EXPECT_EQ(EntryOf<FlagEntry>(record, 2)(9, nullptr, &flag), nullptr);
    EXPECT_EQ(flag, 0);
    xub::XUBContainer out = junk;
    EXPECT_EQ(EntryOf<ObjectEntry>(record, 3)(nullptr, &out), nullptr);
    EXPECT_EQ(out, nullptr);
    std::int32_t result = 5;
    xub::XUBContainer first = junk;
    xub::XUBContainer second = junk;
    EXPECT_EQ(EntryOf<DictEntry>(record, 6)(nullptr, 1, 2, nullptr, &result, &first, &second),
              nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(StripeEnumeration, EntriesRunTheClientAndHandItsResultsOver) {
    const auto record = XUB_T_MT::MakeStripeCallbackRecord();
    Stripes client;
    std::int32_t flag = 0;
    EXPECT_EQ(EntryOf<FlagEntry>(record, 2)(4, &client, &flag), nullptr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(client.seen, 4);

    client.object = binder::NewContainer("HOVSomething");
    xub::XUBContainer out = nullptr;
    EXPECT_EQ(EntryOf<ObjectEntry>(record, 3)(&client, &out), nullptr);
    EXPECT_EQ(out, client.object);
    // The test's reference; the client's proxy's one was handed over counted down.
    EXPECT_EQ(binder::ContainerReferences(out), 1);
    XUB_T_MT::binder::ContainerRelease(out);

    // A dictionary that cannot be wrapped: the error comes back, the client does not run.
    std::int32_t result = 3;
    xub::XUBContainer first = nullptr;
    xub::XUBContainer second = nullptr;
    EXPECT_EQ(
        Message(EntryOf<DictEntry>(record, 6)(nullptr, 1, 2, &client, &result, &first, &second)),
        "invalid container");
    EXPECT_EQ(result, 0);
}

// A stroke-parameter interface whose EnumerateStripes drives entry 2 once.
std::int32_t gEnumerateFlag = -1;
void* gEnumerateClient = nullptr;
xub::XUBError FakeEnumerate(xub::XUBContainer, const void* record, void* client) {
    XUB_T_MT::StripeCallbackRecord copy;
    std::memcpy(copy.bytes, record, sizeof(copy.bytes));
    gEnumerateClient = client;
    return EntryOf<FlagEntry>(copy, 2)(7, client, &gEnumerateFlag);
}
xub::XUBError FakeFailingEnumerate(xub::XUBContainer, const void*, void*) {
    return XUB_T_MT::ToXUBError(std::runtime_error("stroke refused"));
}

TEST_F(StripeEnumeration, EnumerateStripesHandsTheRecordAndClientToTheEngine) {
    gfx_test::Publish<XUB_T_MT::HOVStrokeParameterInterface>(
        {{"EnumerateStripes", gfx_test::P(&FakeEnumerate)}}, gfx_test::Fake<60>());
    Stripes client;
    XUB_T_MT::EnumerateStripes(nullptr, &client);
    EXPECT_EQ(gEnumerateClient, &client);
    EXPECT_EQ(gEnumerateFlag, 1);
    EXPECT_EQ(client.seen, 7);

    gfx_test::Publish<XUB_T_MT::HOVStrokeParameterInterface>(
        {{"EnumerateStripes", gfx_test::P(&FakeFailingEnumerate)}}, gfx_test::Fake<60>());
    binder::UnregisterInterface("HOVNothingAtAll"); // moves the count: the table is fetched again
    try {
        XUB_T_MT::EnumerateStripes(nullptr, &client);
        ADD_FAILURE() << "no exception";
    } catch (const CXUBError& e) {
        EXPECT_STREQ(e.what(), "stroke refused");
    }
    binder::UnregisterInterface("HOVStrokeParameterInterface");
}

using StrokeOnTheEngine = gfx_test::HOVStarted;

// The member form calls through the stroke parameters' own table, with their container.
TEST_F(StrokeOnTheEngine, StrokeParametersEnumerateTheirStripesThroughTheirTable) {
    const int live = binder::LiveContainers();
    Stripes client;
    {
        XUB_T_MT::CHOVStrokeParameter stroke(1.0, 0, 0, 4.0);
        ASSERT_TRUE(stroke);
        stroke.EnumerateStripes(&client);
        const auto call = engines::LastEngineCall("HOVStrokeParameterInterface.EnumerateStripes");
        ASSERT_EQ(call.words.size(), 3u);
        EXPECT_EQ(call.words[0], reinterpret_cast<std::uintptr_t>(stroke.get()));
        EXPECT_EQ(call.words[2], reinterpret_cast<std::uintptr_t>(&client));

        const XUB_T_MT::CHOVStrokeParameter noTable;
        try {
            noTable.EnumerateStripes(&client);
            ADD_FAILURE() << "no exception";
        } catch (const CXUBError& e) {
            EXPECT_STREQ(e.what(), "Missing Interface");
        }
    }
    EXPECT_EQ(binder::LiveContainers(), live);
}

// A port answers the constant-dictionary procedures: the adopting proxy takes over the caller's
// reference.
TEST_F(StrokeOnTheEngine, ConstantDictionaryProxyAdoptsTheCallersReference) {
    xub::XUBContainer port = engines::NewObject(engines::detail::kHOVPortObject);
    {
        XUB_T_MT::CConstZELDictionary dictionary(port,
                                                 XUB_T_MT::CConstZELDictionary::AdoptReference{});
        EXPECT_NE(dictionary.Procedures(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(port), 1);
    }
    EXPECT_EQ(binder::ContainerReferences(port), -1);
}

} // namespace
