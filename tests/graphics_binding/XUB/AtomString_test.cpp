/*
 * Checks the holders that own binder resources: string atoms, memory blocks and shared buffers.
 * Most tests read a reference count or a live count from the engine, run holders through a scope,
 * and compare again, so a lost or doubled release shows up as a changed number. Shortages are
 * armed just before the call that should meet them, and the holder involved is then checked for
 * its old state. The last test starts and releases the binder itself, because it needs a holder
 * that outlives the release.
 */
#include "graphics_binding/XUB/AtomString.hpp"

#include <cstring>
#include <new>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using XUB_T_MT::AtomString;
namespace binder = engines::binder;

using AtomStringTest = gfx_test::StartedBinder;

TEST_F(AtomStringTest, HoldsOneReferenceAndSharesTheBindersText) {
    const int live = binder::LiveAtoms();
    {
        AtomString a("some name");
        EXPECT_STREQ(a.text, "some name");
        EXPECT_EQ(binder::AtomReferences(a.atom), 1);
        AtomString b("some name"); // the binder hands out the same atom for the same text
        EXPECT_EQ(b.atom, a.atom);
        EXPECT_EQ(b.text, a.text);
        AtomString c(a);
        // The holders a, b and c share one atom, each with its own reference, which makes 3.
        EXPECT_EQ(binder::AtomReferences(a.atom), 3);
        // Assigning new text gives up c's share of the old atom, so its count falls from 3 to 2.
        c = "another name";
        EXPECT_EQ(binder::AtomReferences(a.atom), 2);
        EXPECT_STREQ(c.text, "another name");
        c = a;
        EXPECT_EQ(c.text, a.text);
        // Self-assignment has to leave the count at 3, the value that c = a restored.
        c = c;
        EXPECT_EQ(binder::AtomReferences(a.atom), 3);
        // With true the holder takes over the reference that NewStringAtom returned, so the count
        // stays 1. With false, as for lent below, it adds its own and the count becomes 2. Each
        // destructor can then give back exactly one.
        AtomString adopted(XUB_T_MT::binder::NewStringAtom("adopted"), true);
        EXPECT_EQ(binder::AtomReferences(adopted.atom), 1);
        AtomString lent(adopted.atom, false);
        EXPECT_EQ(binder::AtomReferences(adopted.atom), 2);
    }
    EXPECT_EQ(binder::LiveAtoms(), live);
}

TEST_F(AtomStringTest, EmptyHolderAddsNoReference) {
    AtomString empty(nullptr, false);
    EXPECT_EQ(empty.atom, nullptr);
    EXPECT_EQ(empty.text, nullptr);
    AtomString copy(empty);
    EXPECT_EQ(copy.atom, nullptr);
    EXPECT_EQ(copy.text, nullptr);
}

TEST_F(AtomStringTest, PointerTextIsSixteenLowerCaseDigits) {
    // The temporary lives until the end of the full expression, so its text is still valid while
    // it is compared.
    EXPECT_STREQ(AtomString(reinterpret_cast<const void*>(31)).text, "0x000000000000001f");
    // 18 is the two characters of "0x" plus 16 digits; 31 is 1f, padded with fourteen zeros.
    EXPECT_EQ(std::strlen(AtomString(reinterpret_cast<const void*>(31)).text), 18u);
    EXPECT_STREQ(AtomString(reinterpret_cast<const void*>(0xABCDEF0123456789ULL)).text,
                 "0xabcdef0123456789");
    EXPECT_STREQ(AtomString(static_cast<const void*>(nullptr)).text, "0x0000000000000000");
}

TEST_F(AtomStringTest, JoinConcatenatesThroughABinderBlock) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    const Case cases[] = {
        {"", "", ""}, {"left", "", "left"}, {"", "right", "right"}, {"left", "right", "leftright"}};
    for (const Case& c : cases) {
        const int blocks = binder::LiveBlocks();
        const AtomString joined = AtomString::Join(AtomString(c.a), AtomString(c.b));
        EXPECT_STREQ(joined.text, c.joined);
        // Compared while joined is still alive: the result keeps an atom, and the block used to
        // build the text has already been given back.
        EXPECT_EQ(binder::LiveBlocks(), blocks);
    }
    // A holder without an atom joins as if its text were empty.
    EXPECT_STREQ(AtomString::Join(AtomString(nullptr, false), AtomString("x")).text, "x");
}

TEST_F(AtomStringTest, ShortagesThrowBadAllocation) {
    binder::FailNextAtoms(1);
    try {
        AtomString a("no memory");
        FAIL() << "no error thrown";
    } catch (const std::bad_alloc& e) {
        EXPECT_STREQ(e.what(), "bad allocation");
    }
    AtomString a("kept");
    binder::FailNextAtoms(1);
    // The new atom must be obtained before the old one is given up, otherwise a failed assignment
    // would lose "kept".
    EXPECT_THROW(a = "replacement", std::bad_alloc);
    EXPECT_STREQ(a.text, "kept");

    // Join also needs a block for the combined text, so a block shortage is enough to make it
    // throw.
    binder::FailNextAllocations(1);
    EXPECT_THROW(AtomString::Join(a, a), std::bad_alloc);
}

TEST_F(AtomStringTest, MemoryBlocks) {
    const int blocks = binder::LiveBlocks();
    {
        // Size 0 leaves the pointer null and takes no block, which is why the live count below
        // rises by one and not by two.
        XUB_T_MT::XUBMemoryBlock empty(0);
        EXPECT_EQ(empty.block, nullptr);
        XUB_T_MT::XUBMemoryBlock block(100);
        EXPECT_NE(block.block, nullptr);
        EXPECT_EQ(block.size, 100u);
        EXPECT_EQ(binder::LiveBlocks(), blocks + 1);
    }
    EXPECT_EQ(binder::LiveBlocks(), blocks);
    binder::FailNextAllocations(1);
    EXPECT_THROW(XUB_T_MT::XUBMemoryBlock(8), std::bad_alloc);
}

TEST_F(AtomStringTest, SharedBuffersCountReferences) {
    const int buffers = binder::LiveSharedBuffers();
    {
        XUB_T_MT::SharedBufferRef a(64, nullptr, nullptr, nullptr, 0);
        EXPECT_NE(a.data, nullptr);
        EXPECT_EQ(a.firstArgument, 64u);
        XUB_T_MT::SharedBufferRef b(16, nullptr, nullptr, nullptr, 0);
        // Assignment releases b's own 16-byte buffer, leaving one buffer with two references, and
        // the size of 64 travels along with it.
        b = a;
        EXPECT_EQ(b.buffer, a.buffer);
        EXPECT_EQ(b.data, a.data);
        EXPECT_EQ(b.firstArgument, 64u);
        EXPECT_EQ(binder::SharedBufferReferences(a.buffer), 2);
        EXPECT_EQ(binder::LiveSharedBuffers(), buffers + 1);
    }
    EXPECT_EQ(binder::LiveSharedBuffers(), buffers);
    binder::FailNextAllocations(1);
    EXPECT_THROW(XUB_T_MT::SharedBufferRef(8, nullptr, nullptr, nullptr, 0), std::bad_alloc);
}

TEST_F(AtomStringTest, ClientMemoryIsReleasedOnceWhenTheLastBufferGoes) {
    // The release callback is a lambda without captures, passed as a plain function, so it can
    // report only through statics. They are set again below in case the test is repeated in one
    // process.
    static int releases = 0;
    static void* releasedData = nullptr;
    releases = 0;
    char bytes[32] = "client bytes";
    const int blocks = binder::LiveBlocks();
    {
        XUB_T_MT::SharedBufferRef a = XUB_T_MT::ClientBufferRecord::NewSharedBuffer(
            bytes, sizeof(bytes), nullptr, [](void*, void* data) {
                ++releases;
                releasedData = data;
            });
        EXPECT_EQ(a.data, bytes);
        EXPECT_EQ(binder::LiveBlocks(), blocks + 1); // the record lives in binder memory
        XUB_T_MT::SharedBufferRef b(8, nullptr, nullptr, nullptr, 0);
        b = a;
        EXPECT_EQ(releases, 0);
    }
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(releasedData, bytes);
    EXPECT_EQ(binder::LiveBlocks(), blocks);
}

TEST(AtomStringAfterRelease, LateHoldersDoNotCallTheBinder) {
    xub::XUBLookupProc lookup = XUB_T_MT::XUBAcquire(0, 0, nullptr);
    ASSERT_NE(lookup, nullptr);
    // Allocated on the heap so that it can be destroyed after XUBRelease.
    auto* late = new AtomString("held past release");
    const xub::XUBStringAtom atom = late->atom;
    XUB_T_MT::XUBRelease();
    // Read after the release, so that the comparison covers the effect of the delete alone.
    const int references = binder::AtomReferences(atom);
    delete late;
    EXPECT_EQ(binder::AtomReferences(atom), references);
}

} // namespace
