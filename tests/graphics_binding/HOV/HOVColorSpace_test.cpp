#include "graphics_binding/HOV/HOVColorSpace.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using gfx_test::Word;
using C = xub::XUBContainer;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

constexpr const char* kNew = "HOVNewColorSpaceInterface";
constexpr const char* kCs = "HOVColorSpaceInterface";

// The factories and getters run against the engine, which hands out live objects; a test ends
// with the binder holding the objects it started with.
class HOVColorSpaceTest : public gfx_test::HOVStarted {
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

TEST_F(HOVColorSpaceTest, FactoriesPackTheirFlagsAndPassTheirArguments) {
    gb::CHOVHandle a(engines::NewObject(engines::detail::kHOVObject), true);
    gb::CHOVHandle b(engines::NewObject(engines::detail::kHOVObject), true);
    gb::CHOVHandle none;
    struct Case {
        const char* name;
        std::function<C()> call;
        W words;
    };
    const Case cases[] = {
        {"NewBaseColorSpace",
         [] { return gb::CHOVNewColorSpace::NewBaseColorSpace(7, true, false, true, false, true); },
         W{7, 21}},
        {"NewBaseColorSpace",
         [] {
             return gb::CHOVNewColorSpace::NewBaseColorSpace(1, false, true, false, true, false);
         },
         W{1, 10}},
        {"NewCalColorSpace",
         [] {
             return gb::CHOVNewColorSpace::NewCalColorSpace(2, 99, true, true, true, true, true);
         },
         W{2, 99, 31}},
        {"NewUcrBgColorSpace",
         [&] { return gb::CHOVNewColorSpace::NewUcrBgColorSpace(a, 3, 4, true, true); },
         W{Word(a.get()), 3, 4, 12}},
        {"NewUcrBgColorSpace",
         [&] { return gb::CHOVNewColorSpace::NewUcrBgColorSpace(a, 3, 4, false, true); },
         W{Word(a.get()), 3, 4, 8}},
        {"NewDeviceNColorSpace",
         [&] { return gb::CHOVNewColorSpace::NewDeviceNColorSpace(5, 6, a, b); },
         W{5, 6, Word(a.get()), Word(b.get()), 0}},
        {"NewDeviceNColorSpace",
         [&] { return gb::CHOVNewColorSpace::NewDeviceNColorSpace(5, 6, a, none, b); },
         W{5, 6, Word(a.get()), 0, Word(b.get())}},
        {"NewIndexedColorSpace",
         [&] { return gb::CHOVNewColorSpace::NewIndexedColorSpace(b, 255, 77); },
         W{Word(b.get()), 255, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const C made = c.call();
        const auto call = engines::LastEngineCall(std::string(kNew) + "." + c.name);
        EXPECT_EQ(call.words, c.words);
        // The caller receives the engine's reference: nothing is added or taken.
        EXPECT_EQ(binder::ContainerReferences(made), 1);
        gb::binder::ContainerRelease(made);
    }
    EXPECT_EQ(gb::HOVNewColorSpaceInterface::sProcs, gb::HOVNewColorSpaceInterface::Cache().procs);
}

TEST_F(HOVColorSpaceTest, ErrorIsThrownWithItsTextAndMissingFactoryCallsNothing) {
    // Fault injection: a factory that refuses.
    Replace(
        kNew, "NewBaseColorSpace", +[](C* out, std::int32_t, std::uint32_t) -> xub::XUBError {
            *out = nullptr;
            return gfx_test::EngineError("no such family");
        });
    try {
        gb::CHOVNewColorSpace::NewBaseColorSpace(3, false, false, false, false, false);
        ADD_FAILURE() << "no error";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "no such family");
    }
    // A constructor from factory arguments lets the error through and holds nothing.
    EXPECT_THROW(gb::CHOVColorSpace(3, false, false, false, false, false), gb::CXUBError);

    MakeUnavailable(kNew);
    engines::ClearEngineCallLog();
    EXPECT_EQ(gb::CHOVNewColorSpace::NewBaseColorSpace(3, true, true, true, true, true), nullptr);
    EXPECT_EQ(gb::HOVNewColorSpaceInterface::sProcs, nullptr);
    gb::CHOVColorSpace empty(gb::CHOVHandle(), 1, 2);
    EXPECT_FALSE(empty);
    EXPECT_NE(empty.procs, nullptr); // the instance interface is still there
    EXPECT_TRUE(engines::EngineCallLog().empty());
}

TEST_F(HOVColorSpaceTest, ConstructorsAdoptNewObjectsAndReferenceGivenOnes) {
    C made = nullptr;
    {
        gb::CHOVColorSpace cs(7, true, false, false, false, false);
        made = cs.get();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(binder::ContainerReferences(made), 1);
        EXPECT_EQ(cs.procs, gb::HOVColorSpaceInterface::Cache().procs);
        gb::CHOVColorSpace copy(cs);
        EXPECT_EQ(binder::ContainerReferences(made), 2);
        EXPECT_EQ(copy.procs, cs.procs);
        gb::CHOVColorSpace raw(made);
        EXPECT_EQ(binder::ContainerReferences(made), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(made), -1); // the adopted reference was the last one

    gb::CHOVColorSpace fromNull(static_cast<C>(nullptr));
    EXPECT_FALSE(fromNull);
}

// The engine lends a colour space's lists: each wrapper holds a reference of its own, and the
// lists go with their colour space.
TEST_F(HOVColorSpaceTest, ListsAreBorrowedWithAReferenceOfTheirOwn) {
    gb::CHOVColorSpace cs(7, false, false, false, false, false);
    C list = nullptr;
    {
        gb::CHOVColorSpaceList lent = cs.GetCsList();
        list = lent.get();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(engines::LastEngineCall(std::string(kCs) + ".GetCsList").words,
                  (W{Word(cs.get())}));
        EXPECT_EQ(binder::ContainerReferences(list), 2);
        EXPECT_EQ(lent.procs, gb::HOVColorSpaceListInterface::Cache().procs);
        EXPECT_EQ(cs.GetCsList().get(), list);
    }
    EXPECT_EQ(binder::ContainerReferences(list), 1);
    EXPECT_TRUE(cs.HasNChannelCsList());

    // Assigned from a raw container, a list takes a reference of its own and gives the previous
    // one back; null empties it.
    gb::CHOVColorSpaceList assigned;
    assigned = list;
    EXPECT_EQ(binder::ContainerReferences(list), 2);
    EXPECT_EQ(assigned.procs, gb::HOVColorSpaceListInterface::Cache().procs);
    assigned = static_cast<C>(nullptr);
    EXPECT_FALSE(assigned);
    EXPECT_EQ(binder::ContainerReferences(list), 1);
    C rejected = engines::NewObject(engines::detail::kHOVObject);
    binder::RejectContainer(rejected, true);
    assigned = list;
    EXPECT_THROW(assigned = rejected, gb::CXUBError);
    EXPECT_EQ(assigned.get(), list);
    binder::RejectContainer(rejected, false);
    gb::binder::ContainerRelease(rejected);

    // An engine without an n-channel list answers null: an empty wrapper without a table.
    Replace(
        kCs, "GetNChannelCsList", +[](C, C* out) -> xub::XUBError {
            *out = nullptr;
            return nullptr;
        });
    ASSERT_EQ(gb::HOVColorSpaceInterface::GetProcTable(), cs.procs); // refilled in place
    gb::CHOVColorSpaceList none = cs.GetNChannelCsList();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.procs, nullptr);
    EXPECT_FALSE(cs.HasNChannelCsList());
}

} // namespace
