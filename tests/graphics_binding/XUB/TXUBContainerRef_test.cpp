#include "graphics_binding/XUB/TXUBContainerRef.hpp"

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
struct TestKind {};
using Ref = XUB_T_MT::TXUBContainerRef<TestKind>;

class ContainerRefTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        c_ = binder::NewContainer("RefTestImpl");
        binder::ClearContainerCalls();
    }
    void TearDown() override {
        if (binder::ContainerReferences(c_) > 0) {
            XUB_T_MT::binder::ContainerRelease(c_);
        }
        StartedBinder::TearDown();
    }
    xub::XUBContainer c_ = nullptr;
};

TEST_F(ContainerRefTest, EachHandleOwnsOneReference) {
    {
        Ref strict(c_);
        EXPECT_EQ(binder::ContainerReferences(c_), 2);
        Ref copy(strict);
        EXPECT_EQ(binder::ContainerReferences(c_), 3);
        Ref assigned;
        assigned = copy;
        EXPECT_EQ(binder::ContainerReferences(c_), 4);
        assigned = assigned; // the temporary takes a reference before the old one goes
        EXPECT_EQ(binder::ContainerReferences(c_), 4);
        EXPECT_EQ(assigned.get(), c_);
        assigned.release();
        EXPECT_EQ(assigned.get(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(c_), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(c_), 1);
}

TEST_F(ContainerRefTest, AdoptFormAndEmptyHandles) {
    {
        Ref adopted(c_, true);
        EXPECT_EQ(binder::GetContainerCalls().addRef, 0);
        EXPECT_EQ(binder::ContainerReferences(c_), 1);
        XUB_T_MT::binder::ContainerAddRef(c_); // the reference the handle gives back
    }
    binder::ClearContainerCalls();
    {
        Ref empty(nullptr, false);
        EXPECT_EQ(binder::GetContainerCalls().addRef, 0);
        Ref copy(empty); // no exception
        EXPECT_EQ(copy.get(), nullptr);
    }
    // Each empty handle gives "its" null back once.
    EXPECT_EQ(binder::GetContainerCalls().release, 2);
    EXPECT_EQ(binder::GetContainerCalls().lastRelease, nullptr);
}

TEST_F(ContainerRefTest, RefusedContainersThrowInvalidContainer) {
    Ref held(c_);
    binder::RejectContainer(c_, true);
    auto expectInvalid = [](auto&& make) {
        try {
            make();
            ADD_FAILURE() << "no error thrown";
        } catch (const XUB_T_MT::CXUBError& e) {
            EXPECT_STREQ(e.what(), "invalid container");
            EXPECT_TRUE(e.Is("", 0));
        }
    };
    expectInvalid([&] { Ref copy(held); });
    expectInvalid([&] { Ref strict(c_); });
    expectInvalid([&] { Ref lent(c_, false); });
    expectInvalid([] { Ref strictNull(nullptr); }); // the binder refuses null too
    binder::RejectContainer(c_, false);
    EXPECT_EQ(binder::ContainerReferences(c_), 2);
}

TEST_F(ContainerRefTest, DetachResetAndSwap) {
    Ref a(c_);
    xub::XUBContainer raw = a.detach();
    EXPECT_EQ(raw, c_);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(binder::ContainerReferences(c_), 1); // counted down, not destroyed

    xub::XUBContainer other = binder::NewContainer("RefTestImpl");
    Ref b(other, true);
    b.reset(c_);
    EXPECT_EQ(binder::ContainerReferences(other), -1); // the only reference went
    EXPECT_EQ(binder::ContainerReferences(c_), 2);
    Ref d;
    d.swap(b);
    EXPECT_EQ(d.get(), c_);
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_TRUE(Ref::AddRef(c_));
    XUB_T_MT::binder::ContainerRelease(c_);
}

TEST(ClientObjectOwner, DestroysTheClientUnlessReleased) {
    static int destroyed = 0;
    struct Client : XUB_T_MT::CXUBClientObject {
        ~Client() override { ++destroyed; }
    };
    destroyed = 0;
    { XUB_T_MT::ClientObjectOwner<Client> owner(new Client()); }
    EXPECT_EQ(destroyed, 1);
    Client* kept = nullptr;
    {
        XUB_T_MT::ClientObjectOwner<Client> owner(new Client());
        kept = owner.release();
        EXPECT_EQ(owner.get(), nullptr);
    }
    EXPECT_EQ(destroyed, 1);
    delete kept;
    EXPECT_EQ(destroyed, 2);
}

} // namespace
