#include "graphics_binding/HOV/HOVObjects.hpp"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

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

C gOut = nullptr;

class HOVObjectsTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gOut = binder::NewContainer("HOVTestObject");
    }
    void TearDown() override {
        if (binder::ContainerReferences(gOut) > 0) {
            gb::binder::ContainerRelease(gOut);
        }
        HOVStarted::TearDown();
    }
};

TEST_F(HOVObjectsTest, FactoriesFillTheirProceduresArguments) {
    Replace(
        "HOVNewGraphicGroupInterface", "NewGroup",
        +[](C* out, U a, U b, std::int32_t c, U d, U e, U f, U g, C h) -> E {
            Record("NewGroup", a, b, c, d, e, f, g, h);
            *out = gOut;
            return nullptr;
        });
    Replace(
        "HOVNewHalftoneInterface", "NewHalftoneType1",
        +[](C* out, double f, double a, C spot, B accurate, C transfer, U v) -> E {
            Record("Type1", f, a, spot, accurate, transfer, v);
            *out = gOut;
            return nullptr;
        });
    Replace(
        "HOVNewStripeListInterface", "NewSingleStripeList",
        +[](C* out, double s, double e, C paint) -> E {
            Record("SingleStripe", s, e, paint);
            *out = gOut;
            return nullptr;
        });
    Replace(
        "HOVNewStrokeParameterInterface", "NewStrokeStripesAndParameters",
        +[](C* out, C stripes, double w, std::int32_t cap, std::int32_t join, double miter) -> E {
            Record("Stroke", stripes, w, cap, join, miter);
            *out = gOut;
            return nullptr;
        });
    gb::CHOVHandle h(binder::NewContainer("HOVTestHandle"), true);
    gb::CHOVHandle none;
    const std::uint64_t hw = Word(h.get());
    struct Case {
        const char* name;
        std::function<C()> call;
        W words;
        R reals;
    };
    const Case cases[] = {
        {"NewGroup", [] { return gb::CHOVNewGraphicGroup::NewGroup(1, -2, 3, 4, 5, 6); },
         W{0, 1, static_cast<std::uint64_t>(-2), 3, 4, 5, 6, 0}, R{}},
        {"NewGroup", [] { return gb::CHOVNewGraphicGroup::NewGroup(7, 8, 9); },
         W{7, 8, 9, 0, 0, 0, 0, 0}, R{}},
        {"NewGroup", [&] { return gb::CHOVNewGraphicGroup::NewGroup(7, h); },
         W{7, 0, 0, 0, 0, 0, 0, hw}, R{}},
        {"Type1",
         [&] { return gb::CHOVNewHalftone::NewHalftoneType1(60.0, 45.0, h, true, none, 3); },
         W{hw, 1, 0, 3}, R{60.0, 45.0}},
        {"SingleStripe", [&] { return gb::CHOVNewStripeList::NewSingleStripeList(0.5, 1.5, h); },
         W{hw}, R{0.5, 1.5}},
        {"Stroke",
         [&] {
             return gb::CHOVNewStrokeParameter::NewStrokeStripesAndParameters(h, 2.0, 1, 2, 10.0);
         },
         W{hw, 1, 2}, R{2.0, 10.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), gOut);
        EXPECT_EQ(gCall.name, c.name);
        EXPECT_EQ(gCall.words, c.words);
        EXPECT_EQ(gCall.reals, c.reals);
    }
}

TEST_F(HOVObjectsTest, ConstructorsFromFactoryArgumentsAdoptTheNewObject) {
    Replace(
        "HOVNewStripeListInterface", "NewEmptyStripeList", +[](C* out, std::int32_t k) -> E {
            Record("EmptyStripe", k);
            *out = gOut;
            return nullptr;
        });
    {
        gb::CHOVStripeList list(4);
        EXPECT_EQ(gCall.words, (W{4}));
        EXPECT_EQ(list.get(), gOut);
        EXPECT_EQ(binder::ContainerReferences(gOut), 1);
        EXPECT_EQ(list.procs, gb::HOVStripeListInterface::Cache().procs);
    }
    EXPECT_EQ(binder::ContainerReferences(gOut), -1);

    // A missing factory gives an empty object; the instance table is still taken.
    MakeUnavailable("HOVNewStrokeParameterInterface");
    gb::CHOVStrokeParameter stroke(1.0, 0, 0, 4.0);
    EXPECT_FALSE(stroke);
    EXPECT_EQ(stroke.procs, gb::HOVStrokeParameterInterface::Cache().procs);
    EXPECT_EQ(gb::HOVNewStrokeParameterInterface::sProcs, nullptr);
}

TEST_F(HOVObjectsTest, HalftoneListFactoryFetchesItsTableOnce) {
    static C gList = nullptr;
    gList = gOut;
    Replace(
        "HOVNewHalftoneListInterface", "NewHalftoneList", +[](C* out) -> E {
            Record("NewHalftoneList");
            *out = gList;
            return nullptr;
        });
    gb::CHOVNewHalftoneList::sTable = nullptr; // as before the first use in this process
    EXPECT_EQ(gb::CHOVNewHalftoneList::NewHalftoneList(), gOut);
    EXPECT_EQ(gCall.name, "NewHalftoneList");
    const int lookups = binder::LookupCount("HOVNewHalftoneListInterface");
    MoveUnregisterCount();
    EXPECT_EQ(gb::CHOVNewHalftoneList::NewHalftoneList(), gOut);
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
    Replace(
        "HOVNewVirtualImageInterface", "NewVirtualImageTile", +[](C image, U a, U b) -> U {
            Record("Tile", image, a, b);
            return 0xFEED;
        });
    gb::CHOVHandle image(gOut, false);
    EXPECT_EQ(gb::CHOVNewVirtualImage::NewVirtualImageTile(image, 1, 2), 0xFEEDu);
    EXPECT_EQ(gCall.words, (W{Word(gOut), 1, 2}));
    EXPECT_EQ(gb::HOVNewVirtualImageInterface::sProcs,
              gb::HOVNewVirtualImageInterface::Cache().procs);
    MakeUnavailable("HOVNewVirtualImageInterface");
    gCallCount = 0;
    EXPECT_EQ(gb::CHOVNewVirtualImage::NewVirtualImageTile(image, 1, 2), 0u);
    EXPECT_EQ(gb::HOVNewVirtualImageInterface::sProcs, nullptr);
    EXPECT_EQ(gCallCount, 0);
}

TEST_F(HOVObjectsTest, HoldersReferenceTheirObjectAndTakeTheirTable) {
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
    gb::CHOVOPI none(static_cast<C>(nullptr));
    EXPECT_FALSE(none);
}

} // namespace
