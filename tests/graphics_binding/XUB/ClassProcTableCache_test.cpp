/*
 * Checks the cache that maps an implementation's signature to a table of procedures, and the spin
 * lock that guards it. A lookup finds or creates a node for the signature, runs the loader when
 * the node is new or the binder's unregister count has moved since the last load, and answers null
 * when the loader refuses. The tests count loader runs to tell a cache hit from a reload, and
 * count live blocks to see that nodes are freed. The lock tests drive the waiting loop through
 * hooks, so they need no second thread.
 */
#include "graphics_binding/XUB/ClassProcTableCache.hpp"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using gfx_test::Fake;
using XUB_T_MT::NamePair;
using XUB_T_MT::XUBProc;
namespace binder = engines::binder;

constexpr NamePair kPairs[] = {
    {"First", "CacheFirstProc"}, {"Second", "CacheSecondProc"}, {"", ""}};

// Counts the runs of CountingLoader only; SetUp sets it back to zero for each test.
int gLoads = 0;
xub::XUBBool CountingLoader(xub::XUBContainer c, std::int32_t required, XUBProc* table) {
    ++gLoads;
    // Passing 2 leaves the last pair out. The answer is 1 only if both names resolve, so
    // CacheImplPartial, which has just "First", gives 0.
    return XUB_T_MT::ResolveContainerProcTable(kPairs, 2, c, required, table) ? 1 : 0;
}

xub::XUBBool ThrowingLoader(xub::XUBContainer, std::int32_t, XUBProc* table) {
    // One slot is written before the throw, so a reload that fails here leaves a table that is
    // partly new.
    table[0] = Fake<5>();
    throw std::runtime_error("loader failed");
}

class ClassCacheTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        gLoads = 0;
        binder::DefineImplementation("CacheImplA", {{"First", "CacheFirstProc", Fake<1>()},
                                                    {"Second", "CacheSecondProc", Fake<2>()}});
        binder::DefineImplementation("CacheImplB", {{"First", "CacheFirstProc", Fake<3>()},
                                                    {"Second", "CacheSecondProc", Fake<4>()}});
        binder::DefineImplementation("CacheImplPartial", {{"First", "CacheFirstProc", Fake<1>()}});
        // Taken after the implementations are defined, so that the comparison in TearDown concerns
        // only what a test added.
        blocks_ = binder::LiveBlocks();
    }
    void TearDown() override {
        // The nodes must go before the count is compared, and the containers are released before
        // the base class tears down, while the binder is still started.
        XUB_T_MT::DeleteAllNodes(list_);
        EXPECT_EQ(binder::LiveBlocks(), blocks_);
        for (auto c : containers_) {
            XUB_T_MT::binder::ContainerRelease(c);
        }
        StartedBinder::TearDown();
    }
    xub::XUBContainer Make(const char* signature) {
        containers_.push_back(binder::NewContainer(signature));
        return containers_.back();
    }
    // Registers and withdraws an interface that no cached table uses. The cache looks only at the
    // global unregister count, so this is enough to make every node due for a reload.
    void MoveUnregisterCount() {
        binder::RegisterProcedure("CacheTestOther", "M", "P", Fake<1>());
        binder::UnregisterInterface("CacheTestOther");
    }

    // Two slots for each table, matching the 2 that CountingLoader passes on.
    XUB_T_MT::XUBVTabListGeneric list_ = XUB_T_MT::MakeVTabList(2);
    std::vector<xub::XUBContainer> containers_;
    int blocks_ = 0;
};

TEST_F(ClassCacheTest, OneNodePerImplementationFoundBySignature) {
    xub::XUBContainer a1 = Make("CacheImplA");
    xub::XUBContainer a2 = Make("CacheImplA");
    xub::XUBContainer b = Make("CacheImplB");
    XUBProc* ta = XUB_T_MT::ClassProcTableCacheFind(list_, a1, &CountingLoader);
    ASSERT_NE(ta, nullptr);
    EXPECT_EQ(ta[0], Fake<1>());
    EXPECT_EQ(ta[1], Fake<2>());
    // a2 is another object with the same signature, so it gets a1's table without a load. Three
    // objects therefore cause two loads.
    EXPECT_EQ(XUB_T_MT::ClassProcTableCacheFind(list_, a2, &CountingLoader), ta);
    XUBProc* tb = XUB_T_MT::ClassProcTableCacheFind(list_, b, &CountingLoader);
    EXPECT_EQ(tb[0], Fake<3>());
    EXPECT_EQ(list_.count, 2u);
    EXPECT_EQ(gLoads, 2);
    // The newest implementation is at the head; the node keeps the binder's own signature text.
    EXPECT_EQ(list_.head->signature, binder::SignatureOf(b));
    EXPECT_EQ(list_.head->next->signature, binder::SignatureOf(a1));
    EXPECT_EQ(list_.head->next->previous, list_.head);
}

TEST_F(ClassCacheTest, UnregisterReloadsTheSameNodeInPlaceOnce) {
    xub::XUBContainer a = Make("CacheImplA");
    XUBProc* table = XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader);
    XUB_T_MT::XUBVTabGeneric* node = list_.head;
    binder::DefineImplementation("CacheImplA", {{"First", "CacheFirstProc", Fake<7>()},
                                                {"Second", "CacheSecondProc", Fake<8>()}});
    // A new definition alone does not refresh a cached table: the count has not moved, so the old
    // procedure is still returned.
    EXPECT_EQ(XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader)[0], Fake<1>());
    EXPECT_EQ(gLoads, 1);
    MoveUnregisterCount();
    // The reload writes into the existing table, so a pointer that a caller kept stays valid and
    // now shows Fake<7>.
    EXPECT_EQ(XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader), table);
    EXPECT_EQ(list_.head, node);
    EXPECT_EQ(list_.count, 1u);
    EXPECT_EQ(table[0], Fake<7>());
    EXPECT_EQ(gLoads, 2);
    // The node remembers the count it was loaded at; while the two are equal, as in the next
    // lookup, the loader is not run.
    EXPECT_EQ(node->loadedCount, binder::UnregisterCount());
    XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader);
    EXPECT_EQ(gLoads, 2);
}

TEST_F(ClassCacheTest, FailedLoadAnswersNullUntilTheCountMoves) {
    xub::XUBContainer p = Make("CacheImplPartial");
    EXPECT_EQ(XUB_T_MT::ClassProcTableCacheFind(list_, p, &CountingLoader), nullptr);
    // The node stays after a failed load and remembers the refusal, so the second lookup answers
    // null without running the loader again.
    EXPECT_EQ(list_.count, 1u);
    EXPECT_EQ(XUB_T_MT::ClassProcTableCacheFind(list_, p, &CountingLoader), nullptr);
    EXPECT_EQ(gLoads, 1);
    try {
        XUB_T_MT::ClassProcTableCacheFindOrThrow(list_, p, &CountingLoader);
        FAIL() << "no error thrown";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_STREQ(e.what(), "invalid container");
    }
    binder::DefineImplementation("CacheImplPartial", {{"First", "CacheFirstProc", Fake<1>()},
                                                      {"Second", "CacheSecondProc", Fake<2>()}});
    // Completing the implementation is not enough by itself; the moved count is what makes the
    // cache try again.
    MoveUnregisterCount();
    EXPECT_NE(XUB_T_MT::ClassProcTableCacheFind(list_, p, &CountingLoader), nullptr);
}

TEST_F(ClassCacheTest, ObjectsWithoutSignatureAreRefusedBeforeTheLock) {
    xub::XUBContainer unsigned_ = binder::NewUnsignedContainer();
    // Stored so that TearDown releases it, since it was not created through Make.
    containers_.push_back(unsigned_);
    // The cast gives both elements of the list the same type, which the braces need in order to be
    // looped over.
    for (xub::XUBContainer c : {static_cast<xub::XUBContainer>(nullptr), unsigned_}) {
        try {
            XUB_T_MT::ClassProcTableCacheFind(list_, c, &CountingLoader);
            ADD_FAILURE() << "no error thrown";
        } catch (const XUB_T_MT::CXUBError& e) {
            EXPECT_STREQ(e.what(), "couldn't get signature");
        }
    }
    EXPECT_FALSE(list_.lock.test());
    EXPECT_EQ(list_.count, 0u);
}

TEST_F(ClassCacheTest, LoaderExceptionDeletesTheNewNodeAndReleasesTheLock) {
    xub::XUBContainer a = Make("CacheImplA");
    EXPECT_THROW(XUB_T_MT::ClassProcTableCacheFind(list_, a, &ThrowingLoader), std::runtime_error);
    // A node whose first load throws is removed again, unlike one whose loader merely answers 0.
    EXPECT_EQ(list_.count, 0u);
    EXPECT_EQ(list_.head, nullptr);
    EXPECT_FALSE(list_.lock.test());
    // A reload that throws does not leave the partly filled table behind as valid.
    ASSERT_NE(XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader), nullptr);
    MoveUnregisterCount();
    EXPECT_THROW(XUB_T_MT::ClassProcTableCacheFind(list_, a, &ThrowingLoader), std::runtime_error);
    // The existing node survives a reload that throws, but the next lookup loads it again although
    // the count has not moved since.
    EXPECT_EQ(list_.count, 1u);
    EXPECT_NE(XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader), nullptr);
    // ThrowingLoader is not counted: the two runs are the first good load and the one after the
    // failed reload.
    EXPECT_EQ(gLoads, 2);
}

TEST_F(ClassCacheTest, SizeOverflowAndMemoryShortageLeaveTheListUnchanged) {
    xub::XUBContainer a = Make("CacheImplA");
    // This is 2^62 - 1 slots; at 8 bytes for a pointer the table would need 2^65 - 8 bytes, more
    // than 64 bits can hold.
    XUB_T_MT::XUBVTabListGeneric huge = XUB_T_MT::MakeVTabList(~0ULL / 4);
    try {
        XUB_T_MT::ClassProcTableCacheFind(huge, a, &CountingLoader);
        FAIL() << "no error thrown";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "Math overflow exception");
    }
    binder::FailNextAllocations(1);
    EXPECT_THROW(XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader), std::bad_alloc);
    EXPECT_EQ(list_.count, 0u);
    EXPECT_EQ(huge.count, 0u);
    EXPECT_FALSE(list_.lock.test());
}

TEST_F(ClassCacheTest, ZeroProcedureTableIsValidWhenTheLoaderAgrees) {
    XUB_T_MT::XUBVTabListGeneric empty = XUB_T_MT::MakeVTabList(0);
    xub::XUBContainer a = Make("CacheImplA");
    auto loader = [](xub::XUBContainer c, std::int32_t r, XUBProc* t) -> xub::XUBBool {
        return XUB_T_MT::ResolveContainerProcTable(kPairs, 0, c, r, t) ? 1 : 0;
    };
    // Even with no slots the table pointer is not null, so null keeps its meaning of a failed
    // load.
    EXPECT_NE(XUB_T_MT::ClassProcTableCacheFind(empty, a, loader), nullptr);
    // TearDown deletes only the nodes of list_, so this local list has to be emptied here.
    XUB_T_MT::DeleteAllNodes(empty);
}

TEST_F(ClassCacheTest, ConcurrentLookupsShareOneNode) {
    xub::XUBContainer a = Make("CacheImplA");
    std::vector<std::thread> threads;
    std::atomic<int> found{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                if (XUB_T_MT::ClassProcTableCacheFind(list_, a, &CountingLoader) != nullptr) {
                    ++found;
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    // 8 threads with 500 lookups each make 4000, and all of them must succeed although only one
    // thread ran the loader.
    EXPECT_EQ(found.load(), 4000);
    EXPECT_EQ(list_.count, 1u);
    EXPECT_EQ(gLoads, 1);
}

// Plays the part of the lock's other owner: the spin hook clears the lock once spins reaches
// releaseAfter. Without that, acquiring a held lock on a single thread would never end.
struct SpinCount {
    std::atomic_flag* lock;
    int spins = 0;
    int yields = 0;
    int releaseAfter = 0;
};

TEST(SpinLock, YieldsFromTheThirtyThirdSpinOfAPass) {
    for (int spins : {1, 32, 33, 40}) {
        std::atomic_flag lock;
        // Held in advance, so that the acquire below has to wait.
        lock.test_and_set();
        SpinCount count{&lock, 0, 0, spins};
        XUB_T_MT::SpinLockHooks hooks{[](void* c) {
                                          auto* s = static_cast<SpinCount*>(c);
                                          if (++s->spins == s->releaseAfter) {
                                              s->lock->clear();
                                          }
                                      },
                                      [](void* c) { ++static_cast<SpinCount*>(c)->yields; },
                                      &count};
        XUB_T_MT::SpinLockAcquire(lock, hooks);
        // Set again by the acquire itself, after the hook cleared it.
        EXPECT_TRUE(lock.test());
        EXPECT_EQ(count.spins, spins);
        // The first 32 spins do not yield: 1 and 32 give 0 yields, 33 gives 1 and 40 gives 8.
        EXPECT_EQ(count.yields, spins > 32 ? spins - 32 : 0) << spins;
        XUB_T_MT::SpinLockRelease(lock);
        EXPECT_FALSE(lock.test());
    }
}

TEST(SpinLock, GuardReleasesOnException) {
    std::atomic_flag lock;
    try {
        XUB_T_MT::SpinLockGuard guard(lock);
        EXPECT_TRUE(lock.test());
        // Unwinding destroys the guard before the handler is entered, and that clears the lock.
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(lock.test());
}

} // namespace
