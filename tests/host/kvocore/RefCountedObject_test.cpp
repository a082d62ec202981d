/*
 * Checks an intrusive reference count through boost::intrusive_ptr: when the last release deletes,
 * when it must not, what a copied object starts with and whether the count holds across threads.
 * Tracked adds one to an int owned by the test when it is destroyed, so a deletion can still be
 * seen after the object is gone. That int has to outlive the objects pointing to it.
 */
#include "kvocore/RefCountedObject.hpp"

#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

namespace {

using kvocore::utility::RefCountedObject;

struct Tracked : RefCountedObject {
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override {
        ++*destroyed_;
        if (resurrectInDestructor) {
            // A destructor that takes and drops a reference to its object (a child node
            // releasing its parent, say) must not delete it a second time.
            boost::intrusive_ptr<Tracked> self(this);
        }
    }
    int* destroyed_;
    bool resurrectInDestructor = false;
};

TEST(RefCountedObjectTest, LastReleaseDeletesOnce) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    EXPECT_EQ(object->GetRefCount(), 0);
    {
        boost::intrusive_ptr<Tracked> a(object);
        boost::intrusive_ptr<Tracked> b = a;
        EXPECT_EQ(object->GetRefCount(), 2);
        object->resurrectInDestructor = true;
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCountedObjectTest, DoNotDeleteObjectsSurviveTheirLastRelease) {
    int destroyed = 0;
    {
        Tracked onStack(&destroyed);
        // Without this flag, ref dropping the count to zero would call delete on a stack address.
        onStack.SetDoNotDelete(true);
        { boost::intrusive_ptr<Tracked> ref(&onStack); }
        EXPECT_EQ(destroyed, 0);
        EXPECT_FALSE(onStack.IsBeingDestroyed());
        EXPECT_EQ(onStack.GetRefCount(), 0);
    }
    EXPECT_EQ(destroyed, 1); // by its own scope
}

TEST(RefCountedObjectTest, CopiesStartWithTheirOwnCount) {
    int destroyed = 0;
    boost::intrusive_ptr<Tracked> a(new Tracked(&destroyed));
    // A count copied along with the object would make b read 2, and its last release would never
    // reach zero.
    boost::intrusive_ptr<Tracked> b(new Tracked(*a));
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(b->GetRefCount(), 1);
}

TEST(RefCountedObjectTest, CountsAreAtomicAcrossThreads) {
    int destroyed = 0;
    boost::intrusive_ptr<Tracked> shared(new Tracked(&destroyed));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Capturing by value gives each thread a reference of its own, gone again once the thread
        // is joined.
        threads.emplace_back([shared] {
            for (int i = 0; i < 10000; ++i) {
                boost::intrusive_ptr<Tracked> copy = shared;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(shared->GetRefCount(), 1);
    shared.reset();
    EXPECT_EQ(destroyed, 1);
}

} // namespace
