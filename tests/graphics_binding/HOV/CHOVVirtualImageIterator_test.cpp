#include "graphics_binding/HOV/CHOVVirtualImageIterator.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/client_containers_fixture.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace {

namespace binder = engines::binder;
namespace cc = engines::client_containers;
using gfx_test::Message;
using XUB_T_MT::CXUBError;

class Iterator : public XUB_T_MT::CHOVVirtualImageIteratorImpl {
public:
    explicit Iterator(int* destroyed) : destroyed_(destroyed) {}
    ~Iterator() override { ++*destroyed_; }
    CXUBError GetTile(XUB_T_MT::CHOVVirtualImageTile& out) override {
        if (throws) {
            throw std::runtime_error("no tile");
        }
        if (tile != nullptr) {
            out = XUB_T_MT::CHOVVirtualImageTile(tile);
        }
        return error;
    }
    xub::XUBContainer tile = nullptr;
    CXUBError error;
    bool throws = false;

private:
    int* destroyed_;
};

class Producer : public XUB_T_MT::CHOVVirtualImageProducerImpl {
public:
    CXUBError Operation1(XUB_T_MT::CHOVVirtualImageImage&, std::int32_t, std::uint64_t,
                         std::uint64_t, std::uint64_t, XUB_T_MT::CHOVVirtualImageIterator& it,
                         std::uint64_t, std::int32_t* flag) override {
        if (iterator != nullptr) {
            it.AssignContainer(iterator);
            *flag = 1;
        }
        return CXUBError();
    }
    CXUBError Operation2(XUB_T_MT::CHOVVirtualImageObject& out) override {
        if (object != nullptr) {
            out.reset(object);
        }
        return CXUBError();
    }
    CXUBError Operation3(bool& out) override {
        out = answer;
        return CXUBError();
    }
    CXUBError Operation4(XUB_T_MT::CHOVVirtualImageObject&) override { return CXUBError(); }

    xub::XUBContainer iterator = nullptr;
    xub::XUBContainer object = nullptr;
    bool answer = false;
};

using GetTileEntry = xub::XUBError (*)(void*, xub::XUBContainer*);
using Op1Entry = xub::XUBError (*)(void*, xub::XUBContainer*, std::int32_t, std::uint64_t,
                                   std::uint64_t, std::uint64_t, xub::XUBContainer*, std::uint64_t,
                                   std::int32_t*);
using ObjectEntry = xub::XUBError (*)(void*, xub::XUBContainer*);
using FlagEntry = xub::XUBError (*)(void*, std::int32_t*);

class VirtualImage : public gfx_test::ClientContainers {};

TEST_F(VirtualImage, GetTileEntryHandsTheTileOverAndGivesTheClientsErrorBack) {
    int destroyed = 0;
    Iterator client(&destroyed);
    auto entry = reinterpret_cast<GetTileEntry>(XUB_T_MT::VirtualImageIteratorEntryPoints()[0]);
    xub::XUBContainer tile = cc::NewEngineTile();
    client.tile = tile;
    client.error = CXUBError("tile late", "", 0, 0, 0);
    xub::XUBContainer out = reinterpret_cast<xub::XUBContainer>(1);
    EXPECT_EQ(Message(entry(&client, &out)), "tile late");
    EXPECT_EQ(out, tile);
    EXPECT_EQ(binder::ContainerReferences(tile), 1); // the test's; the proxy's counted down

    client.throws = true;
    out = tile;
    EXPECT_EQ(Message(entry(&client, &out)), "no tile");
    EXPECT_EQ(out, nullptr);
    XUB_T_MT::binder::ContainerRelease(tile);
}

TEST_F(VirtualImage, ProducerEntriesClearTheirOutputsAndHandOverWhatWasSet) {
    Producer client;
    const xub::XUBProc* e = XUB_T_MT::VirtualImageProducerEntryPoints();
    auto op1 = reinterpret_cast<Op1Entry>(e[0]);
    auto op2 = reinterpret_cast<ObjectEntry>(e[1]);
    auto op3 = reinterpret_cast<FlagEntry>(e[4]);

    auto* junk = reinterpret_cast<xub::XUBContainer>(8);
    xub::XUBContainer image = nullptr;
    xub::XUBContainer iterator = junk;
    std::int32_t flag = 9;
    EXPECT_EQ(op1(&client, &image, 1, 2, 3, 4, &iterator, 5, &flag), nullptr);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(iterator, nullptr);
    EXPECT_EQ(flag, 0);

    xub::XUBContainer object = binder::NewContainer("HOVSomething");
    client.object = object;
    xub::XUBContainer out = junk;
    EXPECT_EQ(op2(&client, &out), nullptr);
    EXPECT_EQ(out, object);
    EXPECT_EQ(binder::ContainerReferences(object), 1);
    XUB_T_MT::binder::ContainerRelease(object);

    for (bool answer : {true, false}) {
        client.answer = answer;
        flag = 7;
        EXPECT_EQ(op3(&client, &flag), nullptr);
        EXPECT_EQ(flag, answer ? 1 : 0);
    }
}

TEST_F(VirtualImage, NewIteratorGivesTheClientToTheEngineOrDestroysItOnce) {
    int destroyed = 0;
    xub::XUBContainer c = XUB_T_MT::NewVirtualImageIterator(new Iterator(&destroyed));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(destroyed, 0);
    XUB_T_MT::binder::ContainerAddRef(c);
    XUB_T_MT::binder::ContainerRelease(c);
    EXPECT_EQ(destroyed, 1);

    cc::Uninstall();
    destroyed = 0;
    xub::XUBContainer none = reinterpret_cast<xub::XUBContainer>(1);
    try {
        none = XUB_T_MT::NewVirtualImageIterator(new Iterator(&destroyed));
    } catch (const CXUBError&) {
        none = nullptr; // the binder client reports the missing procedure
    }
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(destroyed, 1);
}

using VirtualImageOnTheEngine = gfx_test::HOVStarted;

// A producer's virtual image is bound through the producer list with the tile class's loader.
TEST_F(VirtualImageOnTheEngine, ProducerImagesBindThroughTheProducerList) {
    xub::XUBContainer image = engines::NewObject(engines::detail::kHOVVirtualImageObject);
    {
        XUB_T_MT::CHOVVirtualImageProducer proxy(image);
        const XUB_T_MT::XUBProc* table = proxy.Procedures();
        ASSERT_NE(table, nullptr);
        EXPECT_NE(XUB_T_MT::CHOVVirtualImageProducerTerminate::List().head, nullptr);
        proxy.Bind();
        EXPECT_EQ(proxy.Procedures(), table);
        EXPECT_EQ(binder::ContainerReferences(image), 2);
    }
    XUB_T_MT::binder::ContainerRelease(image);
    xub::XUBContainer other = engines::NewObject(engines::detail::kHOVObject);
    EXPECT_THROW(XUB_T_MT::CHOVVirtualImageProducer{other}, XUB_T_MT::CXUBError);
    XUB_T_MT::binder::ContainerRelease(other);
}

} // namespace
