#include "graphics_binding/HOV/HOVPath.hpp"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using gfx_test::Word;
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

// The factories run against the engine; `LastWords` gives back what it made and reads what the
// procedure received.
class HOVPathTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        engines::ClearEngineCallLog();
    }
    static W Words(C made) {
        gb::binder::ContainerRelease(made);
        const auto calls = engines::EngineCallLog();
        return calls.empty() ? W{} : calls.back().words;
    }
};

TEST_F(HOVPathTest, PathFlagsAndPointBuffers) {
    gb::CHOVHandle h(engines::NewObject(engines::detail::kHOVObject), true);
    const std::uint32_t entries[5] = {1, 2, 3, 4, 5};
    const int aux = 0;
    const gb::HOVPathPoints points{entries, entries + 5, &aux};
    struct Case {
        std::function<C()> call;
        W words;
    };
    const Case cases[] = {
        {[&] { return gb::CHOVNewPath::NewPath(1, 2, 3, 4, false, false, false, true, -1, h); },
         W{1, 2, 3, 4, 2, static_cast<std::uint64_t>(-1), Word(h.get())}},
        {[&] { return gb::CHOVNewPath::NewPath(1, 2, 3, 4, false, true, false, false, 0, h); },
         W{1, 2, 3, 4, 4, 0, Word(h.get())}},
        {[&] { return gb::CHOVNewPath::NewPath(1, 2, 3, 4, true, false, true, false, 0, h); },
         W{1, 2, 3, 4, 9, 0, Word(h.get())}},
        {[&] { return gb::CHOVNewPath::NewPath(points, 8, true, true, true, true, 6, h); },
         W{5, Word(&aux), Word(&entries[0]), 8, 15, 6, Word(h.get())}},
        {[&] { return gb::CHOVNewPath::NewTextPath(7, 9, true, false); }, W{7, 9, 4}},
        {[&] { return gb::CHOVNewPath::NewTextPath(7, 9, false, true); }, W{7, 9, 2}},
    };
    const int live = binder::LiveContainers();
    for (const Case& c : cases) {
        EXPECT_EQ(Words(c.call()), c.words);
    }
    EXPECT_EQ(binder::LiveContainers(), live);
}

TEST_F(HOVPathTest, DevicePathsFromPointBuffersAndPaths) {
    const std::uint32_t entries[3] = {7, 8, 9};
    const int aux = 0;
    EXPECT_EQ(Words(gb::CHOVNewDevicePath::NewPathPoints(
                  gb::HOVPathPoints{entries, entries + 3, &aux}, 4)),
              (W{3, Word(&aux), Word(&entries[0]), 4}));
    EXPECT_EQ(Words(gb::CHOVNewDevicePath::NewPathPoints(
                  gb::HOVPathPoints{entries, entries, nullptr}, 0)),
              (W{0, 0, Word(&entries[0]), 0}));
    gb::CHOVHandle path(engines::NewObject(engines::detail::kHOVObject), true);
    EXPECT_EQ(Words(gb::CHOVNewDevicePath::NewPathPath(path, 5)), (W{Word(path.get()), 5}));
}

} // namespace
