#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;

int gBasicLine = 0;
int gBasicConv = 0;
xub::XUBContainer BasicLine() {
    return reinterpret_cast<xub::XUBContainer>(&gBasicLine);
}
xub::XUBContainer BasicConv() {
    return reinterpret_cast<xub::XUBContainer>(&gBasicConv);
}

using NewKQSegmentTest = gfx_test::StartedBinder;

// One test: the table is kept for good once found, so the missing case comes first.
TEST_F(NewKQSegmentTest, BasicSegmentsComeFromTheInterfaceFoundOnce) {
    binder::UnregisterInterface(XUB_T_MT::NewKQLineSegmentInterface::Name());
    try {
        XUB_T_MT::NewBasicKQLineSegment();
        FAIL() << "no exception";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "couldn't construct NewKQLineSegment");
    }

    for (const XUB_T_MT::NamePair* p = XUB_T_MT::NewKQLineSegmentInterface::Pairs();
         p->method[0] != '\0'; ++p) {
        std::string method = p->method;
        xub::XUBProc address =
            method == "NewBasicKQLineSegment"        ? reinterpret_cast<xub::XUBProc>(&BasicLine)
            : method == "NewBasicKQColorConvSegment" ? reinterpret_cast<xub::XUBProc>(&BasicConv)
                                                     : gfx_test::Fake<1>();
        binder::RegisterProcedure(XUB_T_MT::NewKQLineSegmentInterface::Name(), p->method,
                                  p->procedure, address);
    }
    EXPECT_EQ(XUB_T_MT::NewBasicKQLineSegment(), BasicLine());
    EXPECT_EQ(XUB_T_MT::NewBasicKQColorConvSegment(), BasicConv());
    binder::ClearLookupLog();
    XUB_T_MT::NewBasicKQLineSegment();
    EXPECT_EQ(binder::LookupCount(XUB_T_MT::NewKQLineSegmentInterface::Name()), 0);
}

} // namespace
