#include "graphics_binding/HOV/HOVColorSpace.hpp"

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
using C = xub::XUBContainer;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

constexpr const char* kNew = "HOVNewColorSpaceInterface";
constexpr const char* kCs = "HOVColorSpaceInterface";

// The container the next test procedure hands out, and the text of the error it returns (each
// call a new error, whose reference goes to the caller).
C gOut = nullptr;
const char* gErrorText = nullptr;
xub::XUBError Result() {
    return gErrorText != nullptr ? gfx_test::EngineError(gErrorText) : nullptr;
}

class HOVColorSpaceTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gOut = binder::NewContainer("HOVTestColorSpace");
        gErrorText = nullptr;
        Replace(
            kNew, "NewBaseColorSpace", +[](C* out, std::int32_t f, std::uint32_t flags) {
                Record("Base", f, flags);
                *out = gOut;
                return Result();
            });
        Replace(
            kNew, "NewCalColorSpace", +[](C* out, std::int32_t f, U cal, std::uint32_t flags) {
                Record("Cal", f, cal, flags);
                *out = gOut;
                return Result();
            });
        Replace(
            kNew, "NewUcrBgColorSpace", +[](C* out, C base, U u, U b, std::uint32_t flags) {
                Record("UcrBg", base, u, b, flags);
                *out = gOut;
                return Result();
            });
        Replace(
            kNew, "NewDeviceNColorSpace", +[](C* out, U n, U k, C alt, C tint, C attrs) {
                Record("DeviceN", n, k, alt, tint, attrs);
                *out = gOut;
                return Result();
            });
        Replace(
            kNew, "NewIndexedColorSpace", +[](C* out, C base, U hival, U lookup) {
                Record("Indexed", base, hival, lookup);
                *out = gOut;
                return Result();
            });
    }
    void TearDown() override {
        if (binder::ContainerReferences(gOut) > 0) {
            gb::binder::ContainerRelease(gOut);
        }
        HOVStarted::TearDown();
    }
};

TEST_F(HOVColorSpaceTest, FactoriesPackTheirFlagsAndPassTheirArguments) {
    gb::CHOVHandle a(binder::NewContainer("A"), true);
    gb::CHOVHandle b(binder::NewContainer("B"), true);
    gb::CHOVHandle none;
    struct Case {
        const char* name;
        std::function<C()> call;
        W words;
    };
    const Case cases[] = {
        {"Base",
         [] { return gb::CHOVNewColorSpace::NewBaseColorSpace(7, true, false, true, false, true); },
         W{7, 21}},
        {"Base",
         [] {
             return gb::CHOVNewColorSpace::NewBaseColorSpace(1, false, true, false, true, false);
         },
         W{1, 10}},
        {"Cal",
         [] {
             return gb::CHOVNewColorSpace::NewCalColorSpace(2, 99, true, true, true, true, true);
         },
         W{2, 99, 31}},
        {"UcrBg", [&] { return gb::CHOVNewColorSpace::NewUcrBgColorSpace(a, 3, 4, true, true); },
         W{Word(a.get()), 3, 4, 12}},
        {"UcrBg", [&] { return gb::CHOVNewColorSpace::NewUcrBgColorSpace(a, 3, 4, false, true); },
         W{Word(a.get()), 3, 4, 8}},
        {"DeviceN", [&] { return gb::CHOVNewColorSpace::NewDeviceNColorSpace(5, 6, a, b); },
         W{5, 6, Word(a.get()), Word(b.get()), 0}},
        {"DeviceN", [&] { return gb::CHOVNewColorSpace::NewDeviceNColorSpace(5, 6, a, none, b); },
         W{5, 6, Word(a.get()), 0, Word(b.get())}},
        {"Indexed", [&] { return gb::CHOVNewColorSpace::NewIndexedColorSpace(b, 255, 77); },
         W{Word(b.get()), 255, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = binder::ContainerReferences(gOut);
        EXPECT_EQ(c.call(), gOut);
        EXPECT_EQ(gCall.name, c.name);
        EXPECT_EQ(gCall.words, c.words);
        // The caller receives the engine's reference: nothing is added or taken.
        EXPECT_EQ(binder::ContainerReferences(gOut), before);
    }
    EXPECT_EQ(gb::HOVNewColorSpaceInterface::sProcs, gb::HOVNewColorSpaceInterface::Cache().procs);
}

TEST_F(HOVColorSpaceTest, ErrorIsThrownWithItsTextAndMissingFactoryCallsNothing) {
    gErrorText = "no such family";
    try {
        gb::CHOVNewColorSpace::NewBaseColorSpace(3, false, false, false, false, false);
        ADD_FAILURE() << "no error";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "no such family");
    }
    // A constructor from factory arguments lets the error through and holds nothing.
    EXPECT_THROW(gb::CHOVColorSpace(3, false, false, false, false, false), gb::CXUBError);

    MakeUnavailable(kNew);
    gCallCount = 0;
    EXPECT_EQ(gb::CHOVNewColorSpace::NewBaseColorSpace(3, true, true, true, true, true), nullptr);
    EXPECT_EQ(gb::HOVNewColorSpaceInterface::sProcs, nullptr);
    gb::CHOVColorSpace empty(gb::CHOVHandle(), 1, 2);
    EXPECT_FALSE(empty);
    EXPECT_NE(empty.procs, nullptr); // the instance interface is still there
    EXPECT_EQ(gCallCount, 0);
}

TEST_F(HOVColorSpaceTest, ConstructorsAdoptNewObjectsAndReferenceGivenOnes) {
    {
        gb::CHOVColorSpace cs(7, true, false, false, false, false);
        EXPECT_EQ(cs.get(), gOut);
        EXPECT_EQ(binder::ContainerReferences(gOut), 1);
        EXPECT_EQ(cs.procs, gb::HOVColorSpaceInterface::Cache().procs);
        gb::CHOVColorSpace copy(cs);
        EXPECT_EQ(binder::ContainerReferences(gOut), 2);
        EXPECT_EQ(copy.procs, cs.procs);
        gb::CHOVColorSpace raw(gOut);
        EXPECT_EQ(binder::ContainerReferences(gOut), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(gOut), -1); // the adopted reference was the last one

    gb::CHOVColorSpace fromNull(static_cast<C>(nullptr));
    EXPECT_FALSE(fromNull);
}

TEST_F(HOVColorSpaceTest, ListsAreBorrowedWithAReferenceOfTheirOwn) {
    static C gList = nullptr;
    gList = binder::NewContainer("HOVTestList");
    Replace(
        kCs, "GetCsList", +[](C cs, C* out) -> xub::XUBError {
            Record("GetCsList", cs);
            *out = gList;
            return nullptr;
        });
    Replace(
        kCs, "GetNChannelCsList", +[](C, C* out) -> xub::XUBError {
            *out = nullptr;
            return nullptr;
        });
    gb::CHOVColorSpace cs(gOut);
    {
        gb::CHOVColorSpaceList list = cs.GetCsList();
        EXPECT_EQ(gCall.words, (W{Word(gOut)}));
        EXPECT_EQ(list.get(), gList);
        EXPECT_EQ(binder::ContainerReferences(gList), 2);
        EXPECT_EQ(list.procs, gb::HOVColorSpaceListInterface::Cache().procs);
    }
    EXPECT_EQ(binder::ContainerReferences(gList), 1);

    gb::CHOVColorSpaceList none = cs.GetNChannelCsList();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.procs, nullptr);
    EXPECT_FALSE(cs.HasNChannelCsList());
    gb::binder::ContainerRelease(gList);
}

} // namespace
