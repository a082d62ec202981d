#include "graphics_binding/HOV/HOVObjects.hpp"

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
using gfx_test::gCall;
using gfx_test::gCallCount;
using gfx_test::Record;
using gfx_test::Word;
using B = xub::XUBBool;
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;
using R = std::vector<double>;

// The factories run against the engine's live objects; every test ends with the binder holding
// the objects it started with.
class HOVObjectsTest : public gfx_test::HOVStarted {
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

TEST_F(HOVObjectsTest, FactoriesFillTheirProceduresArguments) {
    gb::CHOVHandle h(engines::NewObject(engines::detail::kHOVObject), true);
    gb::CHOVHandle none;
    const std::uint64_t hw = Word(h.get());
    struct Case {
        const char* name;
        std::function<C()> call;
        W words;
        R reals;
    };
    const Case cases[] = {
        {"HOVNewGraphicGroupInterface.NewGroup",
         [] { return gb::CHOVNewGraphicGroup::NewGroup(1, -2, 3, 4, 5, 6); },
         W{0, 1, static_cast<std::uint64_t>(-2), 3, 4, 5, 6, 0}, R{}},
        {"HOVNewGraphicGroupInterface.NewGroup",
         [] { return gb::CHOVNewGraphicGroup::NewGroup(7, 8, 9); }, W{7, 8, 9, 0, 0, 0, 0, 0}, R{}},
        {"HOVNewGraphicGroupInterface.NewGroup",
         [&] { return gb::CHOVNewGraphicGroup::NewGroup(7, h); }, W{7, 0, 0, 0, 0, 0, 0, hw}, R{}},
        {"HOVNewHalftoneInterface.NewHalftoneType1",
         [&] { return gb::CHOVNewHalftone::NewHalftoneType1(60.0, 45.0, h, true, none, 3); },
         W{hw, 1, 0, 3}, R{60.0, 45.0}},
        {"HOVNewStripeListInterface.NewSingleStripeList",
         [&] { return gb::CHOVNewStripeList::NewSingleStripeList(0.5, 1.5, h); }, W{hw},
         R{0.5, 1.5}},
        {"HOVNewStrokeParameterInterface.NewStrokeStripesAndParameters",
         [&] {
             return gb::CHOVNewStrokeParameter::NewStrokeStripesAndParameters(h, 2.0, 1, 2, 10.0);
         },
         W{hw, 1, 2}, R{2.0, 10.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const C made = c.call();
        EXPECT_EQ(binder::ContainerReferences(made), 1);
        gb::binder::ContainerRelease(made);
        const auto call = engines::LastEngineCall(c.name);
        EXPECT_EQ(call.words, c.words);
        EXPECT_EQ(call.reals, c.reals);
    }
}

TEST_F(HOVObjectsTest, ConstructorsFromFactoryArgumentsAdoptTheNewObject) {
    C made = nullptr;
    {
        gb::CHOVStripeList list(4);
        EXPECT_EQ(engines::LastEngineCall("HOVNewStripeListInterface.NewEmptyStripeList").words,
                  (W{4}));
        made = list.get();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(binder::ContainerReferences(made), 1);
        EXPECT_EQ(list.procs, gb::HOVStripeListInterface::Cache().procs);
    }
    EXPECT_EQ(binder::ContainerReferences(made), -1);

    // A missing factory gives an empty object; the instance table is still taken.
    MakeUnavailable("HOVNewStrokeParameterInterface");
    gb::CHOVStrokeParameter stroke(1.0, 0, 0, 4.0);
    EXPECT_FALSE(stroke);
    EXPECT_EQ(stroke.procs, gb::HOVStrokeParameterInterface::Cache().procs);
    EXPECT_EQ(gb::HOVNewStrokeParameterInterface::sProcs, nullptr);
}

TEST_F(HOVObjectsTest, HalftoneListFactoryFetchesItsTableOnce) {
    gb::CHOVNewHalftoneList::sTable = nullptr; // as before the first use in this process
    C list = gb::CHOVNewHalftoneList::NewHalftoneList();
    EXPECT_EQ(binder::ContainerReferences(list), 1);
    gb::binder::ContainerRelease(list);
    EXPECT_EQ(engines::EngineCalls(),
              std::vector<std::string>{"HOVNewHalftoneListInterface.NewHalftoneList"});
    const int lookups = binder::LookupCount("HOVNewHalftoneListInterface");
    MoveUnregisterCount();
    gb::binder::ContainerRelease(gb::CHOVNewHalftoneList::NewHalftoneList());
    EXPECT_EQ(binder::LookupCount("HOVNewHalftoneListInterface"), lookups);

    gb::CHOVNewHalftoneList::sTable = nullptr;
    MakeUnavailable("HOVNewHalftoneListInterface");
    try {
        gb::CHOVNewHalftoneList::NewHalftoneList();
        ADD_FAILURE() << "no error";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "couldn't construct CHOVNewHalftoneList");
    }
}

TEST_F(HOVObjectsTest, VirtualImageTileReturnsTheProceduresOwnResult) {
    // The engine's neutral answer is 0, which the unavailable interface gives as well: this
    // replacement answers something else, to tell the two apart.
    Replace(
        "HOVNewVirtualImageInterface", "NewVirtualImageTile", +[](C image, U a, U b) -> U {
            Record("Tile", image, a, b);
            return 0xFEED;
        });
    gb::CHOVHandle image(engines::NewObject(engines::detail::kHOVObject), true);
    EXPECT_EQ(gb::CHOVNewVirtualImage::NewVirtualImageTile(image, 1, 2), 0xFEEDu);
    EXPECT_EQ(gCall.words, (W{Word(image.get()), 1, 2}));
    EXPECT_EQ(gb::HOVNewVirtualImageInterface::sProcs,
              gb::HOVNewVirtualImageInterface::Cache().procs);
    MakeUnavailable("HOVNewVirtualImageInterface");
    gCallCount = 0;
    EXPECT_EQ(gb::CHOVNewVirtualImage::NewVirtualImageTile(image, 1, 2), 0u);
    EXPECT_EQ(gb::HOVNewVirtualImageInterface::sProcs, nullptr);
    EXPECT_EQ(gCallCount, 0);
}

TEST_F(HOVObjectsTest, HoldersReferenceTheirObjectAndTakeTheirTable) {
    const C gOut = engines::NewObject(engines::detail::kHOVObject);
    {
        gb::CHOVImage image(gOut);
        gb::CHOVPaint paint(gOut);
        gb::CHOVHalftone halftone(gOut);
        gb::CHOVDisplayList list(gOut);
        EXPECT_EQ(binder::ContainerReferences(gOut), 5);
        EXPECT_EQ(image.procs, gb::HOVImageInterface::Cache().procs);
        EXPECT_EQ(paint.procs, gb::HOVPaintInterface::Cache().procs);
        EXPECT_EQ(halftone.procs, gb::HOVHalftoneInterface::Cache().procs);
        EXPECT_EQ(list.procs, gb::HOVDisplayListInterface::Cache().procs);
        gb::CHOVImage copy(image);
        EXPECT_EQ(binder::ContainerReferences(gOut), 6);
    }
    EXPECT_EQ(binder::ContainerReferences(gOut), 1);
    gb::binder::ContainerRelease(gOut);
    gb::CHOVOPI none(static_cast<C>(nullptr));
    EXPECT_FALSE(none);
}

} // namespace
