#include "graphics_binding/HOV/HOVPath.hpp"

#include <cstdint>
#include <functional>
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
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

class HOVPathTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        Replace(
            "HOVNewPathInterface", "NewPath",
            +[](C* out, U a, U b, U c, U d, std::uint32_t flags, std::int32_t e, C h) -> E {
                Record("NewPath", a, b, c, d, flags, e, h);
                *out = nullptr;
                return nullptr;
            });
        Replace(
            "HOVNewPathInterface", "NewTextPath",
            +[](C* out, U text, U value, std::uint32_t flags) -> E {
                Record("NewTextPath", text, value, flags);
                *out = nullptr;
                return nullptr;
            });
    }
};

TEST_F(HOVPathTest, PathFlagsAndPointBuffers) {
    gb::CHOVHandle h(binder::NewContainer("HOVTestHandle"), true);
    const std::uint32_t entries[5] = {1, 2, 3, 4, 5};
    const int aux = 0;
    const gb::HOVPathPoints points{entries, entries + 5, &aux};
    struct Case {
        std::function<void()> call;
        W words;
    };
    const Case cases[] = {
        {[&] { gb::CHOVNewPath::NewPath(1, 2, 3, 4, false, false, false, true, -1, h); },
         W{1, 2, 3, 4, 2, static_cast<std::uint64_t>(-1), Word(h.get())}},
        {[&] { gb::CHOVNewPath::NewPath(1, 2, 3, 4, false, true, false, false, 0, h); },
         W{1, 2, 3, 4, 4, 0, Word(h.get())}},
        {[&] { gb::CHOVNewPath::NewPath(1, 2, 3, 4, true, false, true, false, 0, h); },
         W{1, 2, 3, 4, 9, 0, Word(h.get())}},
        {[&] { gb::CHOVNewPath::NewPath(points, 8, true, true, true, true, 6, h); },
         W{5, Word(&aux), Word(&entries[0]), 8, 15, 6, Word(h.get())}},
        {[&] { gb::CHOVNewPath::NewTextPath(7, 9, true, false); }, W{7, 9, 4}},
        {[&] { gb::CHOVNewPath::NewTextPath(7, 9, false, true); }, W{7, 9, 2}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(gCall.words, c.words) << gCall.name;
    }
}

TEST_F(HOVPathTest, DevicePathsFromPointBuffersAndPaths) {
    Replace(
        "HOVNewDevicePathInterface", "NewPathPoints", +[](C* out, U n, U aux, U start, U v) -> E {
            Record("NewPathPoints", n, aux, start, v);
            *out = nullptr;
            return nullptr;
        });
    Replace(
        "HOVNewDevicePathInterface", "NewPathPath", +[](C* out, C path, U v) -> E {
            Record("NewPathPath", path, v);
            *out = nullptr;
            return nullptr;
        });
    const std::uint32_t entries[3] = {7, 8, 9};
    const int aux = 0;
    gb::CHOVNewDevicePath::NewPathPoints(gb::HOVPathPoints{entries, entries + 3, &aux}, 4);
    EXPECT_EQ(gCall.words, (W{3, Word(&aux), Word(&entries[0]), 4}));
    gb::CHOVNewDevicePath::NewPathPoints(gb::HOVPathPoints{entries, entries, nullptr}, 0);
    EXPECT_EQ(gCall.words, (W{0, 0, Word(&entries[0]), 0}));
    gb::CHOVHandle path(binder::NewContainer("HOVTestPath"), true);
    gb::CHOVNewDevicePath::NewPathPath(path, 5);
    EXPECT_EQ(gCall.words, (W{Word(path.get()), 5}));
}

} // namespace
