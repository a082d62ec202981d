#include "graphics_binding/XUB/TXUBContainerBase.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/CHOVPrintPSResInfoClient.hpp"
#include "graphics_binding/HOV/client_containers_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace cc = engines::client_containers;
using XUB_T_MT::CHOVPrintPSResInfoClient;

std::string TextOf(const XUB_T_MT::CXUBError& e) {
    return e.what();
}

class ContainerBase : public gfx_test::ClientContainers {};

TEST_F(ContainerBase, WrappingTakesOneReferenceAndDestructionGivesItBack) {
    xub::XUBContainer c = cc::NewEnginePSResInfo();
    {
        CHOVPrintPSResInfoClient proxy(c);
        EXPECT_EQ(proxy.Container(), c);
        EXPECT_NE(proxy.Procedures(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(c), 2);
        CHOVPrintPSResInfoClient copy(proxy);
        EXPECT_EQ(binder::ContainerReferences(c), 3);
        EXPECT_EQ(copy.Procedures(), proxy.Procedures());
    }
    EXPECT_EQ(binder::ContainerReferences(c), 1);
    XUB_T_MT::binder::ContainerRelease(c);
    EXPECT_EQ(binder::ContainerReferences(c), -1);
}

TEST_F(ContainerBase, WrappingFailuresThrowInvalidContainerAndKeepNoReference) {
    xub::XUBContainer rejected = cc::NewEnginePSResInfo();
    binder::RejectContainer(rejected, true);
    xub::XUBContainer unknown = binder::NewContainer("HOVNothingKnown");
    struct Case {
        const char* name;
        xub::XUBContainer container;
        int referencesAfter;
    };
    for (const Case& c : {Case{"null", nullptr, 0}, Case{"refused AddRef", rejected, 1},
                          Case{"no table for its implementation", unknown, 1}}) {
        SCOPED_TRACE(c.name);
        try {
            CHOVPrintPSResInfoClient proxy(c.container);
            ADD_FAILURE() << "no exception";
        } catch (const XUB_T_MT::CXUBError& e) {
            EXPECT_EQ(TextOf(e), "invalid container");
        }
        if (c.container != nullptr) {
            EXPECT_EQ(binder::ContainerReferences(c.container), c.referencesAfter);
        }
    }
    binder::RejectContainer(rejected, false);
    XUB_T_MT::binder::ContainerRelease(rejected);
    XUB_T_MT::binder::ContainerRelease(unknown);
}

TEST_F(ContainerBase, AssignmentCopiesTheReferenceAndReleasesThePrevious) {
    xub::XUBContainer a = cc::NewEnginePSResInfo();
    xub::XUBContainer b = cc::NewEnginePSResInfo();
    {
        CHOVPrintPSResInfoClient pa(a);
        CHOVPrintPSResInfoClient pb(b);
        pa = pb;
        EXPECT_EQ(pa.Container(), b);
        EXPECT_EQ(binder::ContainerReferences(a), 1);
        EXPECT_EQ(binder::ContainerReferences(b), 3);
        const CHOVPrintPSResInfoClient& self = pa;
        pa = self;
        EXPECT_EQ(binder::ContainerReferences(b), 3);
        pa = CHOVPrintPSResInfoClient();
        EXPECT_EQ(pa.Container(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(b), 2);
        pa.AssignContainer(a);
        EXPECT_EQ(binder::ContainerReferences(a), 2);
        pa.AssignContainer(nullptr);
        EXPECT_EQ(binder::ContainerReferences(a), 1);
    }
    EXPECT_EQ(binder::ContainerReferences(b), 1);
    XUB_T_MT::binder::ContainerRelease(a);
    XUB_T_MT::binder::ContainerRelease(b);
}

TEST_F(ContainerBase, DetachHandsTheContainerOverCountedDownNotDeleted) {
    xub::XUBContainer c = cc::NewEnginePSResInfo();
    CHOVPrintPSResInfoClient proxy(c);
    XUB_T_MT::binder::ContainerRelease(c); // the proxy's reference is the only one now
    ASSERT_EQ(binder::ContainerReferences(c), 1);
    EXPECT_EQ(proxy.Detach(), c);
    EXPECT_EQ(proxy.Container(), nullptr);
    EXPECT_EQ(proxy.Procedures(), nullptr);
    EXPECT_EQ(binder::ContainerReferences(c), 0); // alive, for the receiver to take
    XUB_T_MT::binder::ContainerAddRef(c);
    XUB_T_MT::binder::ContainerRelease(c);
    EXPECT_EQ(binder::ContainerReferences(c), -1);
}

TEST_F(ContainerBase, OperationOfAnEmptyProxyThrowsInsteadOfCallingNothing) {
    CHOVPrintPSResInfoClient empty;
    try {
        empty.FontNeeded(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_EQ(TextOf(e), "invalid container");
    }
}

} // namespace

namespace {

using PSResInfoProxy = XUB_T_MT::TXUBContainerBase<XUB_T_MT::HOVPrintPSResInfo>;

// The adopting form takes over the caller's reference; when the table cannot be had it gives
// that reference back. Bind looks the table up again.
TEST_F(ContainerBase, AdoptingFormTakesOverTheCallersReferenceAndBindLooksUpAgain) {
    xub::XUBContainer c = cc::NewEnginePSResInfo();
    {
        PSResInfoProxy proxy(c, PSResInfoProxy::AdoptReference{});
        EXPECT_EQ(binder::ContainerReferences(c), 1);
        const XUB_T_MT::XUBProc* table = proxy.Procedures();
        ASSERT_NE(table, nullptr);
        proxy.Bind();
        EXPECT_EQ(proxy.Procedures(), table);
    }
    EXPECT_EQ(binder::ContainerReferences(c), -1);

    xub::XUBContainer unknown = binder::NewContainer("HOVNothingKnown");
    EXPECT_THROW(PSResInfoProxy(unknown, PSResInfoProxy::AdoptReference{}), XUB_T_MT::CXUBError);
    EXPECT_EQ(binder::ContainerReferences(unknown), -1);
}

// A record holding a proxy copies it with a reference of its own and gives it back.
TEST_F(ContainerBase, RecordsHoldingProxiesCountTheirReferences) {
    xub::XUBContainer c = cc::NewEnginePSResInfo();
    {
        XUB_T_MT::TXUBProxyRecord<PSResInfoProxy> record;
        EXPECT_EQ(record.proxy.Container(), nullptr);
        record.first = 3;
        record.proxy = PSResInfoProxy(c);
        EXPECT_EQ(binder::ContainerReferences(c), 2);
        XUB_T_MT::TXUBProxyRecord<PSResInfoProxy> copy(record);
        EXPECT_EQ(copy.first, 3u);
        EXPECT_EQ(copy.proxy.Procedures(), record.proxy.Procedures());
        EXPECT_EQ(binder::ContainerReferences(c), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(c), 1);
    XUB_T_MT::binder::ContainerRelease(c);
}

} // namespace
