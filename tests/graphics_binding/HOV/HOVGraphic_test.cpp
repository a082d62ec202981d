#include "graphics_binding/HOV/HOVGraphic.hpp"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
namespace kinds = engines::detail;
using gfx_test::Word;
using C = xub::XUBContainer;
using W = std::vector<std::uint64_t>;

// The graphics run against the engine's live objects: a group answers the group type, and every
// test ends with the binder holding the objects it started with.
class HOVGraphicTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        live_ = binder::LiveContainers();
        engines::ClearEngineCallLog();
    }
    void TearDown() override {
        EXPECT_EQ(binder::LiveContainers(), live_);
        HOVStarted::TearDown();
    }
    int live_ = 0;
};

TEST_F(HOVGraphicTest, GroupDowncastKeepsOnlyGroups) {
    C leaf = engines::NewObject(kinds::kHOVObject);
    C groupGraphic = engines::NewObject(kinds::kHOVGraphicGroup);
    {
        gb::CHOVGraphicGroup notGroup(leaf);
        EXPECT_EQ(engines::LastEngineCall("HOVGraphicInterface.GetType").words, (W{Word(leaf)}));
        EXPECT_FALSE(notGroup);
        EXPECT_EQ(notGroup.procs, gb::HOVGraphicBaseInterface::Cache().procs);
        EXPECT_EQ(notGroup.groupProcs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(leaf), 1);
    }
    {
        gb::CHOVGraphicGroup group(groupGraphic);
        EXPECT_EQ(group.get(), groupGraphic);
        EXPECT_EQ(binder::ContainerReferences(groupGraphic), 2);
        EXPECT_EQ(group.procs, gb::HOVGraphicBaseInterface::Cache().procs);
        EXPECT_EQ(group.groupProcs, gb::HOVGraphicGroupInterface::Cache().procs);

        gb::CHOVGraphicGroup none(static_cast<C>(nullptr));
        EXPECT_FALSE(none);

        // Without the graphic interface the type cannot be asked: no group.
        MakeUnavailable("HOVGraphicInterface");
        gb::CHOVGraphicGroup unknown(groupGraphic);
        EXPECT_FALSE(unknown);
    }
    gb::binder::ContainerRelease(leaf);
    gb::binder::ContainerRelease(groupGraphic);
}

// The current graphic is lent (a reference of the wrapper's own, gone with the iterator), a clone
// is handed over (the wrapper's reference is the only one).
TEST_F(HOVGraphicTest, IteratorLendsOrHandsOverGraphicsAsTheProcedureSays) {
    gb::CHOVHandle root(engines::NewObject(kinds::kHOVObject), true);
    gb::CHOVGraphicIterator it(root, 5);
    EXPECT_EQ(engines::LastEngineCall("HOVNewGraphicIteratorInterface.NewHOVGraphicIterator").words,
              (W{Word(root.get()), 5}));
    ASSERT_TRUE(it);
    EXPECT_EQ(binder::ContainerReferences(it.get()), 1);
    EXPECT_EQ(it.procs, gb::HOVGraphicIteratorInterface::Cache().procs);
    C current = nullptr;
    {
        gb::CHOVGraphicBase peeked = it.PeekCurGraphic();
        current = peeked.get();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(binder::ContainerReferences(current), 2);
        EXPECT_EQ(peeked.procs, gb::HOVGraphicBaseInterface::Cache().procs);
    }
    EXPECT_EQ(binder::ContainerReferences(current), 1);
    C clone = nullptr;
    {
        gb::CHOVGraphicBase cloned = it.CloneCurGraphic();
        clone = cloned.get();
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone, current);
        EXPECT_EQ(binder::ContainerReferences(clone), 1);
        gb::CHOVGraphicBase kept = it.RemoveAndKeepCurGraphic();
        EXPECT_EQ(binder::ContainerReferences(kept.get()), 1);
    }
    EXPECT_EQ(binder::ContainerReferences(clone), -1);

    it.AppendToCurGraphic(root);
    EXPECT_EQ(engines::LastEngineCall("HOVGraphicIteratorInterface.AppendToCurGraphic").words,
              (W{Word(it.get()), Word(root.get())}));
}

} // namespace
