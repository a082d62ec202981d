#include "graphics_binding/HOV/HOVResults.hpp"

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using C = xub::XUBContainer;
using E = xub::XUBError;
using W = std::uint32_t;

// An object of the caller's interface: its procedures lend what the test holds.
C gFirst = nullptr;
C gSecond = nullptr;
C gStream = nullptr;
std::int32_t gFlag = 0;

E TwoFunctions(C, C* a, C* b, std::int32_t* flag) {
    *a = gFirst;
    *b = gSecond;
    *flag = gFlag;
    return nullptr;
}
E Halftones(C, C* h, C* l) {
    *h = gFirst;
    *l = gSecond;
    return nullptr;
}
E Stream(C, C* s, W* a, W* b, C* f) {
    *s = gStream;
    *a = 11;
    *b = 12;
    *f = gFirst;
    return nullptr;
}
E Stream4(C, C* s, W* a, W* b, W* c, W* d, C* f) {
    *s = gStream;
    *a = 1;
    *b = 2;
    *c = 3;
    *d = 4;
    *f = gSecond;
    return nullptr;
}

template <class F>
xub::XUBProc P(F f) {
    return reinterpret_cast<xub::XUBProc>(f);
}

class ResultsTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gFirst = engines::NewObject(engines::detail::kHOVObject);
        gSecond = engines::NewObject(engines::detail::kHOVObject);
        gStream = gb::CXUBPositionableStream::NewPositionableMemoryStream();
        live_ = binder::LiveContainers();
    }
    void TearDown() override {
        EXPECT_EQ(binder::LiveContainers(), live_);
        for (C c : {gFirst, gSecond, gStream}) {
            gb::binder::ContainerRelease(c);
        }
        HOVStarted::TearDown();
    }

    const gb::XUBProc table_[7] = {nullptr,    nullptr,    P(&TwoFunctions), P(&Halftones),
                                   P(&Stream), P(&Stream), P(&Stream4)};
    int live_ = 0;
};

TEST_F(ResultsTest, LentResultsLandInTheCallersHandlesWithReferencesOfTheirOwn) {
    {
        gb::CHOVFunction first(gSecond); // replaced: its reference goes back
        gb::CHOVFunction second;
        for (const std::int32_t flag : {0, 2}) {
            gFlag = flag;
            EXPECT_EQ(gb::GetTwoFunctions(nullptr, table_, first, second), flag != 0);
        }
        EXPECT_EQ(first.get(), gFirst);
        EXPECT_EQ(second.get(), gSecond);
        EXPECT_NE(first.procs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(gFirst), 2);
        EXPECT_EQ(binder::ContainerReferences(gSecond), 2);

        gb::CHOVHalftone halftone;
        gb::CHOVHalftoneList list;
        gb::GetHalftones(nullptr, table_, halftone, list);
        EXPECT_EQ(halftone.get(), gFirst);
        EXPECT_EQ(list.get(), gSecond);
        EXPECT_NE(list.procs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(gFirst), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(gFirst), 1);
    EXPECT_EQ(binder::ContainerReferences(gSecond), 1);
}

// A lent stream is held with a reference of the record's own; a missing one is replaced by a
// new memory stream, which goes with the record.
TEST_F(ResultsTest, StreamRecordsHoldTheLentStreamOrANewMemoryStream) {
    {
        gb::CXUBStreamRecord record;
        gb::CHOVFunction function;
        gb::GetStream(nullptr, table_, gb::result_procs::kOtherStream, record, function);
        EXPECT_EQ(record.values[0], 11u);
        EXPECT_EQ(record.values[1], 12u);
        EXPECT_EQ(record.stream.get(), gStream);
        EXPECT_NE(record.stream.positionable, nullptr);
        EXPECT_EQ(binder::ContainerReferences(gStream), 2);
        EXPECT_EQ(function.get(), gFirst);

        gb::CXUBStreamRecord copy;
        gb::Assign(copy, record);
        EXPECT_EQ(copy.values[1], 12u);
        EXPECT_EQ(copy.stream.get(), gStream);
        EXPECT_EQ(copy.stream.simple, record.stream.simple);
        EXPECT_EQ(binder::ContainerReferences(gStream), 3);

        gb::CXUBStreamRecord4 four;
        gb::GetStream4(nullptr, table_, four, function);
        EXPECT_EQ(four.values[3], 4u);
        EXPECT_EQ(function.get(), gSecond);
        EXPECT_EQ(binder::ContainerReferences(gStream), 4);
        EXPECT_EQ(binder::ContainerReferences(gFirst), 1);

        C held = gStream;
        gStream = nullptr;
        gb::GetStream(nullptr, table_, gb::result_procs::kStream, record, function);
        EXPECT_NE(record.stream.get(), nullptr);
        EXPECT_NE(record.stream.get(), held);
        EXPECT_EQ(binder::ContainerReferences(record.stream.get()), 1);
        gStream = held;
    }
    EXPECT_EQ(binder::ContainerReferences(gStream), 1);
}

} // namespace
