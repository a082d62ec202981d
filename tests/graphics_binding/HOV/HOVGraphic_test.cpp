#include "graphics_binding/HOV/HOVGraphic.hpp"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using gfx_test::gCall;
using gfx_test::Record;
using gfx_test::Word;
using C = xub::XUBContainer;
using E = xub::XUBError;
using W = std::vector<std::uint64_t>;

std::int32_t gType = 0;
C gCurrent = nullptr; // the iterator's current graphic
C gClone = nullptr;   // a new graphic with one reference for the caller

class HOVGraphicTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gCurrent = binder::NewContainer("HOVTestGraphic");
        gClone = nullptr;
        Replace(
            "HOVGraphicInterface", "GetType", +[](C g, std::int32_t* type) -> E {
                Record("GetType", g);
                *type = gType;
                return nullptr;
            });
        Replace(
            "HOVNewGraphicIteratorInterface", "NewHOVGraphicIterator",
            +[](C* out, C root, std::uintptr_t options) -> E {
                Record("NewIterator", root, options);
                *out = binder::NewContainer("HOVTestIterator");
                return nullptr;
            });
        Replace(
            "HOVGraphicIteratorInterface", "PeekCurGraphic", +[](C, C* out) -> E {
                *out = gCurrent;
                return nullptr;
            });
        Replace(
            "HOVGraphicIteratorInterface", "CloneCurGraphic", +[](C, C* out) -> E {
                gClone = binder::NewContainer("HOVTestClone");
                *out = gClone;
                return nullptr;
            });
        Replace(
            "HOVGraphicIteratorInterface", "AppendToCurGraphic", +[](C it, C g) -> E {
                Record("Append", it, g);
                return nullptr;
            });
    }
    void TearDown() override {
        gb::binder::ContainerRelease(gCurrent);
        HOVStarted::TearDown();
    }
};

TEST_F(HOVGraphicTest, GroupDowncastKeepsOnlyGroups) {
    gType = 2;
    {
        gb::CHOVGraphicGroup notGroup(gCurrent);
        EXPECT_EQ(gCall.words, (W{Word(gCurrent)}));
        EXPECT_FALSE(notGroup);
        EXPECT_EQ(notGroup.procs, gb::HOVGraphicBaseInterface::Cache().procs);
        EXPECT_EQ(notGroup.groupProcs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(gCurrent), 1);
    }
    gType = 1;
    gb::CHOVGraphicGroup group(gCurrent);
    EXPECT_EQ(group.get(), gCurrent);
    EXPECT_EQ(binder::ContainerReferences(gCurrent), 2);
    EXPECT_EQ(group.procs, gb::HOVGraphicBaseInterface::Cache().procs);
    EXPECT_EQ(group.groupProcs, gb::HOVGraphicGroupInterface::Cache().procs);

    gb::CHOVGraphicGroup none(static_cast<C>(nullptr));
    EXPECT_FALSE(none);

    // Without the graphic interface the type cannot be asked: no group.
    MakeUnavailable("HOVGraphicInterface");
    gb::CHOVGraphicGroup unknown(gCurrent);
    EXPECT_FALSE(unknown);
}

TEST_F(HOVGraphicTest, IteratorLendsOrHandsOverGraphicsAsTheProcedureSays) {
    gb::CHOVHandle root(binder::NewContainer("HOVTestRoot"), true);
    gb::CHOVGraphicIterator it(root, 5);
    EXPECT_EQ(gCall.words, (W{Word(root.get()), 5}));
    ASSERT_TRUE(it);
    EXPECT_EQ(binder::ContainerReferences(it.get()), 1);
    EXPECT_EQ(it.procs, gb::HOVGraphicIteratorInterface::Cache().procs);
    {
        gb::CHOVGraphicBase peeked = it.PeekCurGraphic();
        EXPECT_EQ(peeked.get(), gCurrent);
        EXPECT_EQ(binder::ContainerReferences(gCurrent), 2);
        EXPECT_EQ(peeked.procs, gb::HOVGraphicBaseInterface::Cache().procs);
    }
    EXPECT_EQ(binder::ContainerReferences(gCurrent), 1);
    {
        gb::CHOVGraphicBase clone = it.CloneCurGraphic();
        EXPECT_EQ(clone.get(), gClone);
        EXPECT_EQ(binder::ContainerReferences(gClone), 1);
    }
    EXPECT_EQ(binder::ContainerReferences(gClone), -1);

    it.AppendToCurGraphic(root);
    EXPECT_EQ(gCall.words, (W{Word(it.get()), Word(root.get())}));
}

} // namespace
