#include "graphics_binding/HOV/HOVUtils.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
using gfx_test::gCall;
using gfx_test::gCallCount;
using gfx_test::Record;
using U = std::uintptr_t;
using XUB_T_MT::XUBProc;
using W = std::vector<std::uint64_t>;

constexpr const char* kUtils = "HOVUtilsInterface";

// What the next test procedure returns, and the values it stores through its out-parameters.
std::uint64_t gReturn = 0;
std::int32_t gOutLevel = 0;
std::int32_t gOutStatus = 0;
bool gSetStatus = false;
xub::XUBError gError = nullptr;

class HOVUtilsTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gReturn = 0;
        gSetStatus = false;
        gError = nullptr;
    }
    /// Makes the test object; its one reference is for the first handle to adopt, so only the
    /// tests that adopt it make one (an unadopted object would outlive the test).
    void MakeObject() { binder_ = engines::binder::NewContainer("HOVTestObject"); }
    xub::XUBContainer binder_ = nullptr;
};

TEST_F(HOVUtilsTest, FlagProceduresGetTheirArgumentsAndAnswerNonZeroAsTrue) {
    MakeObject();
    gb::CHOVHandle h(binder_, true);
    Replace(
        kUtils, "RegisterMonitorProc", +[](U p) -> xub::XUBBool {
            Record("Register", p);
            return static_cast<xub::XUBBool>(gReturn);
        });
    gReturn = 5;
    EXPECT_TRUE(gb::RegisterMonitorProc(0x1234));
    EXPECT_EQ(gCall.words, (W{0x1234}));
    gReturn = 0;
    EXPECT_FALSE(gb::RegisterMonitorProc(1));
    EXPECT_EQ(gb::HOVUtilsInterface::sProcs, gb::HOVUtilsInterface::Cache().procs);

    Replace(
        kUtils, "HOVGradientSetColorStop",
        +[](U g, std::uint16_t i, double x, double y, xub::XUBContainer c, U v) -> xub::XUBBool {
            Record("SetColorStop", g, i, x, y, c, v);
            return 1;
        });
    EXPECT_TRUE(gb::HOVGradientSetColorStop(9, 0xFFFF, 0.25, 0.75, h, 77));
    EXPECT_EQ(gCall.words, (W{9, 0xFFFF, gfx_test::Word(binder_), 77}));
    EXPECT_EQ(gCall.reals, (std::vector<double>{0.25, 0.75}));

    Replace(
        kUtils, "PaintImage",
        +[](xub::XUBContainer a, xub::XUBContainer b, U c, U d, U e, U f, U g, U hh, U i,
            U j) -> xub::XUBBool {
            Record("PaintImage", a, b, c, d, e, f, g, hh, i, j);
            return 1;
        });
    gb::CHOVHandle empty;
    EXPECT_TRUE(gb::PaintImage(h, empty, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(gCall.words, (W{gfx_test::Word(binder_), 0, 1, 2, 3, 4, 5, 6, 7, 8}));

    Replace(
        kUtils, "SetUncalProfile", +[](std::int32_t k, xub::XUBContainer c) -> xub::XUBBool {
            Record("SetUncalProfile", k, c);
            return 1;
        });
    EXPECT_TRUE(gb::SetUncalProfile(-2, h));
    EXPECT_EQ(gCall.words, (W{static_cast<std::uint64_t>(-2), gfx_test::Word(binder_)}));
}

TEST_F(HOVUtilsTest, PlainAndSilentProceduresReturnTheEngineValueUnchanged) {
    Replace(
        kUtils, "SetUncalProfilePolicy", +[](std::int32_t p) -> std::int32_t {
            Record("Policy", p);
            return p * 2;
        });
    EXPECT_EQ(gb::SetUncalProfilePolicy(21), 42);
    Replace(
        kUtils, "HOVGradientNew", +[](U a, std::uint16_t i, U b) -> U {
            Record("GradientNew", a, i, b);
            return 0xABCDEF0123ULL;
        });
    EXPECT_EQ(gb::HOVGradientNew(1, 2, 3), 0xABCDEF0123ULL);
    EXPECT_EQ(gCall.words, (W{1, 2, 3}));

    Replace(
        kUtils, "GYEnableTags", +[](xub::XUBBool f) -> xub::XUBBool {
            Record("Tags", f);
            return f;
        });
    Replace(
        kUtils, "GetHOVMemStatsName", +[](std::int32_t i) -> U {
            Record("MemStatsName", i);
            return 100 + static_cast<U>(i);
        });
    // The silent group leaves the current table as it was.
    XUBProc sentinel[1] = {};
    gb::HOVUtilsInterface::sProcs = sentinel;
    EXPECT_TRUE(gb::GYEnableTags(true));
    EXPECT_EQ(gCall.words, (W{1}));
    EXPECT_FALSE(gb::GYEnableTags(false));
    EXPECT_EQ(gCall.words, (W{0}));
    EXPECT_EQ(gb::GetHOVMemStatsName(4), 104u);
    EXPECT_EQ(gb::HOVUtilsInterface::sProcs, sentinel);
    gb::FlushXFormCache();
    EXPECT_EQ(gb::HOVUtilsInterface::sProcs, gb::HOVUtilsInterface::Cache().procs);
}

TEST_F(HOVUtilsTest, UnavailableInterfaceCallsNothingAndGivesTheFixedValues) {
    MakeUnavailable(kUtils);
    gb::CHOVHandle empty;
    MakeObject();
    gb::CHOVHandle adopted(binder_, true);
    struct Case {
        const char* name;
        std::function<std::int64_t()> call;
        std::int64_t expected;
        bool records;
    };
    const Case cases[] = {
        {"RegisterMonitorProc", [] { return gb::RegisterMonitorProc(1); }, 0, true},
        {"HOVGradientSetColorStop",
         [&] { return gb::HOVGradientSetColorStop(1, 2, 0, 0, empty, 3); }, 0, true},
        {"SetUncalProfilePolicy", [] { return gb::SetUncalProfilePolicy(3); }, 0x40000000, true},
        {"ResetDrawWindow", [&] { return std::int64_t(gb::ResetDrawWindow(empty, 1)); }, 0, true},
        {"FlushGlobalCaches", [] { return std::int64_t(gb::FlushGlobalCaches(1)); }, 0, true},
        {"GYEnableTags", [] { return gb::GYEnableTags(true); }, 0, false},
        {"GetHOVCounterNum", [] { return std::int64_t(gb::GetHOVCounterNum()); }, 0, false},
        {"GenerateGPUFailures", [] { return gb::GenerateGPUFailures(1, 2, 3, 4, 5); }, 0, true},
        {"GetBoundingBoxPrecision", [] { return gb::GetBoundingBoxPrecision(); }, 0, true},
        {"GetQuelpSpotPolicy", [] { return gb::GetQuelpSpotPolicy(); }, 0, true},
    };
    XUBProc sentinel[1] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gb::HOVUtilsInterface::sProcs = sentinel;
        EXPECT_EQ(c.call(), c.expected);
        EXPECT_EQ(gb::HOVUtilsInterface::sProcs, c.records ? nullptr : sentinel);
    }
    EXPECT_TRUE(engines::EngineCalls().empty());

    std::uint32_t palette = 0x55;
    EXPECT_FALSE(gb::GetGlobalPalette(&palette, 1));
    EXPECT_EQ(palette, 0x55u);

    std::int32_t level = -7;
    std::int32_t status = -7;
    EXPECT_EQ(gb::CheckGPUCompatibility(1, 2, &level, 3, 4, 5, nullptr), 0);
    EXPECT_EQ(gb::CheckGPUCompatibility(1, 2, &level, 3, 4, 5, &status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(level, -7);
    status = -7;
    EXPECT_FALSE(gb::GetGPUInfo(1, 2, &level, 3, 4, &status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(level, -7);
}

TEST_F(HOVUtilsTest, ErrorProceduresThrowTheEngineErrorAndReturnTheirOutValues) {
    Replace(
        kUtils, "GetBoundingBoxPrecision", +[](std::int32_t* p) -> xub::XUBError {
            Record("GetPrecision", p);
            if (gError == nullptr) {
                *p = 12;
            }
            return gError;
        });
    EXPECT_EQ(gb::GetBoundingBoxPrecision(), 12);
    gError = gfx_test::EngineError("precision refused");
    try {
        gb::GetBoundingBoxPrecision();
        ADD_FAILURE() << "no error";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "precision refused");
        EXPECT_EQ(e.error, gError);
    }

    Replace(
        kUtils, "SetQuelpSpotPolicy", +[](xub::XUBBool f) -> xub::XUBError {
            Record("SetSpot", f);
            return nullptr;
        });
    EXPECT_EQ(gb::SetQuelpSpotPolicy(true), 0);
    EXPECT_EQ(gCall.words, (W{1}));

    Replace(
        kUtils, "GetQuelpSpotPolicy", +[](std::int32_t* p) -> xub::XUBError {
            *p = static_cast<std::int32_t>(gReturn);
            return nullptr;
        });
    gReturn = 0;
    EXPECT_FALSE(gb::GetQuelpSpotPolicy());
    gReturn = 0x100;
    EXPECT_TRUE(gb::GetQuelpSpotPolicy());

    Replace(
        kUtils, "GetGlobalPalette", +[](std::uint32_t* p, U v) -> xub::XUBError {
            Record("Palette", p, v);
            *p = static_cast<std::uint32_t>(gReturn);
            return gError;
        });
    gError = nullptr;
    std::uint32_t palette = 0;
    gReturn = 3;
    EXPECT_TRUE(gb::GetGlobalPalette(&palette, 8));
    EXPECT_EQ(gCall.words, (W{gfx_test::Word(&palette), 8}));
    gReturn = 0;
    EXPECT_FALSE(gb::GetGlobalPalette(&palette, 8));
    gError = gfx_test::EngineError("no palette");
    EXPECT_THROW(gb::GetGlobalPalette(&palette, 8), gb::CXUBError);
}

TEST_F(HOVUtilsTest, GraphicsProcessorChecksPresetTheirOutputs) {
    Replace(
        kUtils, "GetGPUInfo",
        +[](U a, std::int32_t b, std::int32_t* level, U c, U d,
            std::int32_t* status) -> xub::XUBError {
            Record("GPUInfo", a, b, *level, c, d, *status);
            if (gSetStatus) {
                *status = gOutStatus;
                *level = gOutLevel;
            }
            return gError;
        });
    std::int32_t level = 0;
    std::int32_t status = 0;
    // The engine leaves the presets: status 255, level 3.
    EXPECT_FALSE(gb::GetGPUInfo(1, -1, &level, 2, 3, &status));
    EXPECT_EQ(gCall.words, (W{1, static_cast<std::uint64_t>(-1), 3, 2, 3, 255}));
    EXPECT_EQ(status, 255);
    EXPECT_EQ(level, 3);
    gSetStatus = true;
    gOutStatus = 0;
    gOutLevel = 9;
    EXPECT_TRUE(gb::GetGPUInfo(1, 0, &level, 2, 3, nullptr));
    EXPECT_EQ(level, 9);

    gError = gfx_test::EngineError("no device");
    level = -1;
    EXPECT_THROW(gb::GetGPUInfo(1, 0, &level, 2, 3, &status), gb::CXUBError);
    EXPECT_EQ(level, -1);
    gError = nullptr;

    Replace(
        kUtils, "CheckGPUCompatibility",
        +[](std::int32_t* result, U a, std::int32_t b, std::int32_t* level, U c, U d, U e,
            std::int32_t* status) -> xub::XUBError {
            Record("GPUCheck", *result, a, b, *level, c, d, e, *status);
            *result = 17;
            *level = 4;
            *status = 2;
            return nullptr;
        });
    EXPECT_EQ(gb::CheckGPUCompatibility(5, 6, &level, 7, 8, 9, &status), 17);
    EXPECT_EQ(gCall.words, (W{0, 5, 6, 3, 7, 8, 9, 255}));
    EXPECT_EQ(level, 4);
    EXPECT_EQ(status, 2);
}

TEST_F(HOVUtilsTest, MissingProcedureOnceStartedIsAnErrorOfTheBinder) {
    engines::binder::RemoveProcedure(kUtils, "GetGPUInfo");
    MoveUnregisterCount();
    EXPECT_THROW(gb::RegisterMonitorProc(1), gb::CXUBError);
    EXPECT_THROW(gb::GetHOVCounterNum(), gb::CXUBError);
}

} // namespace
