#include "graphics_binding/HOV/HOVFlattening.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using gfx_test::gCall;
using gfx_test::Record;
using gfx_test::Word;
using B = xub::XUBBool;
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

constexpr const char* kSettings = "HOVFlatSettingsInterface";
constexpr const char* kManager = "HOVFlatteningPortManagerInterface";

C gObject = nullptr; // what the factories and getters hand out (the engine keeps it)

class HOVFlatteningTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gObject = binder::NewContainer("HOVTestFlat");
    }
    void TearDown() override {
        gb::binder::ContainerRelease(gObject);
        HOVStarted::TearDown();
    }
};

TEST_F(HOVFlatteningTest, SettingsCallTheirSlotsWithTheContainerFirst) {
    Replace(
        kSettings, "NewSettings",
        +[](std::int32_t a, double b, double c, float d, float e, float f, std::int32_t g,
            C* out) -> E {
            Record("NewSettings", a, b, c, d, e, f, g);
            *out = gObject;
            return nullptr;
        });
    Replace(
        kSettings, "SetUseComplexRegions", +[](C s, B a, B b) -> E {
            Record("SetUseComplexRegions", s, a, b);
            return nullptr;
        });
    Replace(
        kSettings, "GetUseComplexRegions", +[](C, B* a, B* b) -> E {
            *a = 7;
            *b = 0;
            return nullptr;
        });
    Replace(
        kSettings, "GetFlatteningLevel", +[](C, std::uint16_t* level) -> E {
            *level = 0xBEEF;
            return nullptr;
        });
    Replace(
        kSettings, "GetFlattenerEventsHandler",
        +[](C, U* a, U* b, U* c, U* d, U* e, U* f, U* g, U* h) -> E {
            U* outs[] = {a, b, c, d, e, f, g, h};
            for (int i = 0; i < 8; ++i) {
                *outs[i] = 10 + static_cast<U>(i);
            }
            return nullptr;
        });
    Replace(
        kSettings, "SetMinimumStrokePath", +[](C, float w) -> E {
            Record("SetMinimumStrokePath", w);
            return gfx_test::EngineError("stroke too thin");
        });

    gb::CHOVFlatSettings settings(3, 1.5, 2.5, 0.5f, 0.25f, 0.125f, 9);
    EXPECT_EQ(gCall.words, (W{3, 9}));
    EXPECT_EQ(gCall.reals, (std::vector<double>{1.5, 2.5, 0.5, 0.25, 0.125}));
    EXPECT_EQ(settings.get(), gObject);
    EXPECT_EQ(binder::ContainerReferences(gObject), 2); // a reference of the wrapper's own
    EXPECT_EQ(settings.procs, gb::HOVFlatSettingsInterface::Cache().procs);

    settings.SetUseComplexRegions(true, false);
    EXPECT_EQ(gCall.words, (W{Word(gObject), 1, 0}));
    bool first = false;
    bool second = true;
    EXPECT_FALSE(settings.GetUseComplexRegions(&first, &second));
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(settings.GetFlatteningLevel(), 0xBEEF);
    U handler[8] = {};
    settings.GetFlattenerEventsHandler(handler);
    EXPECT_EQ(handler[0], 10u);
    EXPECT_EQ(handler[7], 17u);
    try {
        settings.SetMinimumStrokePath(0.5f);
        ADD_FAILURE() << "no error";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "stroke too thin");
    }
}

TEST_F(HOVFlatteningTest, MissingInterfacesThrowTheirTexts) {
    MakeUnavailable(kSettings);
    try {
        gb::CHOVFlatSettings settings(gObject);
        ADD_FAILURE() << "no error";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "couldn't load flattening settings manager interface");
    }
    EXPECT_EQ(binder::ContainerReferences(gObject), 1); // the handle was given back
    MakeUnavailable(kManager);
    try {
        gb::CHOVHandle none;
        gb::CHOVFlatteningPortManager manager(none, none, 1, 2, 0.0f, 0.0f);
        ADD_FAILURE() << "no error";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "couldn't load flattening port manager interface");
    }
}

TEST_F(HOVFlatteningTest, ManagerAndPortPassTheirArguments) {
    static C gSettings = nullptr;
    gSettings = binder::NewContainer("HOVTestSettings");
    Replace(
        kManager, "NewManager", +[](C a, C b, U v, std::int32_t n, float x, float y, C* out) -> E {
            Record("NewManager", a, b, v, n, x, y);
            *out = gObject;
            return nullptr;
        });
    Replace(
        kManager, "NextTile", +[](C, B* more) -> E {
            *more = 2;
            return nullptr;
        });
    Replace(
        kManager, "GetCurrentTile", +[](C, void* record) -> E {
            std::memset(record, 0x5A, 4);
            return nullptr;
        });
    Replace(
        kManager, "GetNumberOfTiles", +[](C, std::int32_t* n) -> E {
            *n = 6;
            return nullptr;
        });
    Replace(
        kManager, "GetSettings", +[](C, C* out) -> E {
            *out = gSettings;
            return nullptr;
        });
    Replace(
        "HOVFlatteningPortInterface", "NewFlatPort", +[](C a, C b, U v, C* out) -> E {
            Record("NewFlatPort", a, b, v);
            *out = gObject;
            return nullptr;
        });

    gb::CHOVHandle a(binder::NewContainer("A"), true);
    gb::CHOVHandle b(binder::NewContainer("B"), true);
    gb::CHOVFlatteningPortManager manager(a, b, 11, -3, 1.0f, 2.0f);
    EXPECT_EQ(gCall.words, (W{Word(a.get()), Word(b.get()), 11, static_cast<std::uint64_t>(-3)}));
    EXPECT_EQ(gCall.reals, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(binder::ContainerReferences(gObject), 2);
    EXPECT_TRUE(manager.NextTile());
    std::uint32_t tile = 0;
    EXPECT_EQ(manager.GetCurrentTile(&tile), &tile);
    EXPECT_EQ(tile, 0x5A5A5A5Au);
    EXPECT_EQ(manager.GetNumberOfTiles(), 6);
    {
        gb::CHOVFlatSettings settings = manager.GetSettings();
        EXPECT_EQ(settings.get(), gSettings);
        EXPECT_EQ(binder::ContainerReferences(gSettings), 2);
        EXPECT_EQ(settings.procs, gb::HOVFlatSettingsInterface::Cache().procs);
    }
    EXPECT_EQ(binder::ContainerReferences(gSettings), 1);
    gb::binder::ContainerRelease(gSettings);

    EXPECT_EQ(gb::CHOVFlatteningPort::NewFlatPort(a, b, 4), gObject);
    EXPECT_EQ(gCall.words, (W{Word(a.get()), Word(b.get()), 4}));
}

} // namespace
