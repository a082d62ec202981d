/*
 * Checks how the CXUBError holder keeps the count of a binder error, how errors and C++ exceptions
 * are turned into one another, and how 64-bit sums and products are checked for overflow. The
 * error tests run on a started binder and compare its live-error and reference counts before and
 * after a step, so a leaked or doubly released error shows as a wrong number. The null-error test
 * and the arithmetic tests use no fixture and don't start the binder themselves.
 */
#include "graphics_binding/XUB/XUBErrors.hpp"

#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/AtomString.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using XUB_T_MT::CXUBError;
namespace binder = engines::binder;
namespace procs = XUB_T_MT::binder;

TEST(CXUBErrorNull, HasTheFixedTextsWithoutABinder) {
    const CXUBError e;
    EXPECT_EQ(e.error, nullptr);
    EXPECT_STREQ(e.what(), "Invalid CXUBError");
    const CXUBError copy(e);
    EXPECT_EQ(copy.error, nullptr);
}

using CXUBErrorTest = gfx_test::StartedBinder;

TEST_F(CXUBErrorTest, NullErrorGivesEmptyComponentAndIdZero) {
    const CXUBError e;
    EXPECT_STREQ(e.GetMessage().text, "Invalid CXUBError");
    EXPECT_STREQ(e.GetComponent().text, "");
    // Both parts have to match: the null error answers to an empty component with id 0, while the
    // same id under "XUB" is refused below.
    EXPECT_TRUE(e.Is("", 0));
    EXPECT_FALSE(e.Is("XUB", 0));
}

TEST_F(CXUBErrorTest, OwnsOneReferencePerObject) {
    // The counts are compared with this starting value, not with zero, because the started binder
    // holds errors of its own, such as the core errors.
    const int live = binder::LiveErrors();
    {
        const CXUBError e("text of the error", "Comp", 7, 0, 0);
        EXPECT_EQ(binder::LiveErrors(), live + 1);
        // The text constructor leaves the holder with the sole reference. The copy then makes it 2
        // and the assignment 3, all on one error object.
        EXPECT_EQ(binder::ErrorReferences(e.error), 1);
        EXPECT_STREQ(e.what(), "text of the error");
        EXPECT_TRUE(e.Is("Comp", 7));
        EXPECT_FALSE(e.Is("Comp", 8));
        CXUBError copy(e);
        EXPECT_EQ(binder::ErrorReferences(e.error), 2);
        CXUBError other("other", "", 0, 0, 0);
        // Kept as a plain value for the failure message; after the assignment it may name a
        // destroyed error and must not be passed to the binder.
        const xub::XUBError otherHandle = other.error;
        other = e;
        EXPECT_EQ(binder::ErrorReferences(e.error), 3);
        // Two errors lived before the assignment. It has to release the one that `other` held,
        // which brings the count back to live + 1.
        EXPECT_EQ(binder::LiveErrors(), live + 1) << otherHandle << " was not released";
        other = other; // self-assignment keeps the error
        EXPECT_EQ(binder::ErrorReferences(e.error), 3);
    }
    EXPECT_EQ(binder::LiveErrors(), live);
}

TEST_F(CXUBErrorTest, ThrowXUBErrorMapsTmlOneToBadAlloc) {
    struct Case {
        const char* component;
        std::uint32_t id;
        bool badAlloc;
    };
    // Component and id decide together: TML with id 1 is lack of memory, and the next two rows
    // each change one of the two to show that neither is enough alone.
    const Case cases[] = {{"TML", 1, true}, {"TML", 2, false}, {"XUB", 1, false}, {"", 0, false}};
    const int live = binder::LiveErrors();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + std::to_string(c.id));
        xub::XUBError handle = procs::NewError("failure", c.component, c.id, 0, 0);
        try {
            XUB_T_MT::ThrowXUBError(handle);
        } catch (const std::bad_alloc& e) {
            EXPECT_TRUE(c.badAlloc);
            EXPECT_STREQ(e.what(), "bad allocation");
        } catch (const CXUBError& e) {
            EXPECT_FALSE(c.badAlloc);
            EXPECT_EQ(e.error, handle);
            // A count of 1 while the exception is being handled shows that ThrowXUBError took over
            // the caller's reference instead of adding one, so the test must not release the
            // handle.
            EXPECT_EQ(binder::ErrorReferences(handle), 1);
            EXPECT_STREQ(e.what(), "failure");
        }
        // The caught exception is gone by now and its reference with it. In the std::bad_alloc
        // case nothing carries the handle, so ThrowXUBError has to release it before throwing.
        EXPECT_EQ(binder::LiveErrors(), live);
    }
}

TEST_F(CXUBErrorTest, ToXUBErrorOfEachKind) {
    {
        const CXUBError e("own", "Comp", 3, 0, 0);
        xub::XUBError handle = XUB_T_MT::ToXUBError(e);
        EXPECT_EQ(handle, e.error);
        // One reference belongs to `e` and one to the caller of ToXUBError, who has to give it
        // back as the next line does.
        EXPECT_EQ(binder::ErrorReferences(handle), 2);
        procs::ErrorRelease(handle);
    }
    {
        xub::XUBError handle = XUB_T_MT::ToXUBError(std::bad_alloc());
        EXPECT_EQ(handle, binder::PeekCoreError(1));
        // Building a holder from a raw handle takes over its reference, which is why no
        // ErrorRelease follows here.
        const CXUBError e(handle);
        EXPECT_TRUE(e.Is("TML", 1));
    }
    {
        // A standard exception other than bad_alloc becomes a new error with its text, under
        // component TML with id 0.
        const CXUBError e(std::runtime_error("plain failure"));
        EXPECT_STREQ(e.what(), "plain failure");
        EXPECT_TRUE(e.Is("TML", 0));
    }
    // The two directions agree: lack of memory comes back as std::bad_alloc.
    EXPECT_THROW(XUB_T_MT::ThrowXUBError(XUB_T_MT::ToXUBError(std::bad_alloc())), std::bad_alloc);
}

TEST_F(CXUBErrorTest, GlobalErrorsAreTheCoreErrorsWhileStarted) {
    EXPECT_EQ(XUB_T_MT::CatchAllError().error, binder::PeekCoreError(0));
    EXPECT_EQ(XUB_T_MT::OutOfMemoryError().error, binder::PeekCoreError(1));
    // Read before the terminate, since the last check looks for exactly one reference fewer: the
    // one the client held for its global catch-all error.
    const int references = binder::ErrorReferences(binder::PeekCoreError(0));
    XUB_T_MT::XUBClientTerminate();
    EXPECT_EQ(XUB_T_MT::CatchAllError().error, nullptr);
    EXPECT_EQ(XUB_T_MT::OutOfMemoryError().error, nullptr);
    EXPECT_EQ(binder::ErrorReferences(binder::PeekCoreError(0)), references - 1);
}

TEST_F(CXUBErrorTest, ErrorReturningCallbacksNeverLetAnExceptionOut) {
    EXPECT_EQ(XUB_T_MT::CallReturningError([] {}), nullptr);

    const int catchAllRefs = binder::ErrorReferences(binder::PeekCoreError(0));
    // An int carries no text, so the callback answers with the shared catch-all error, plus one
    // reference that the receiver must release.
    xub::XUBError e = XUB_T_MT::CallReturningError([] { throw 42; });
    EXPECT_EQ(e, binder::PeekCoreError(0));
    EXPECT_EQ(binder::ErrorReferences(e), catchAllRefs + 1);
    procs::ErrorRelease(e);

    const int live = binder::LiveErrors();
    e = XUB_T_MT::CallReturningError([] { throw std::logic_error("client failed"); });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(binder::ErrorReferences(e), 1);
    EXPECT_EQ(binder::LiveErrors(), live + 1);
    // The temporary holder takes over the single reference and drops it at the end of the
    // statement; the live count is back at its start on the next line.
    EXPECT_STREQ(CXUBError(e).what(), "client failed");
    EXPECT_EQ(binder::LiveErrors(), live);

    const int memRefs = binder::ErrorReferences(binder::PeekCoreError(1));
    e = XUB_T_MT::CallReturningError([] { throw std::bad_alloc(); });
    EXPECT_EQ(e, binder::PeekCoreError(1));
    EXPECT_EQ(binder::ErrorReferences(e), memRefs + 1);
    procs::ErrorRelease(e);
}

TEST_F(CXUBErrorTest, ReportingCallbacksHandTheTextToTheBinder) {
    EXPECT_EQ(XUB_T_MT::CallReporting([] { return 5; }, 0), 5);
    // The second argument is the value returned when the callable throws; the exception's text
    // goes to the binder's report log.
    EXPECT_EQ(XUB_T_MT::CallReporting([]() -> int { throw std::runtime_error("seen"); }, -1), -1);
    XUB_T_MT::CallReporting([] { throw 1; });
    EXPECT_EQ(binder::ReportedErrors(), (std::vector<std::string>{"seen", "unknown XUB error"}));
    EXPECT_FALSE(XUB_T_MT::CallSwallowing([]() -> bool { throw 1; }, false));
    // Still two entries: CallSwallowing returned its fallback without reporting the exception.
    EXPECT_EQ(binder::ReportedErrors().size(), 2u);
}

TEST_F(CXUBErrorTest, FixedTextThrowers) {
    struct Case {
        void (*thrower)();
        const char* text;
        const char* component;
    };
    const Case cases[] = {
        {&XUB_T_MT::ThrowCouldntGetSignature, "couldn't get signature", ""},
        {&XUB_T_MT::ThrowInvalidContainer, "invalid container", ""},
        {&XUB_T_MT::ThrowMissingInterface, "Missing Interface", "XUB"},
        {&XUB_T_MT::ThrowMissingProcedure, "", "XUB"},
        {&XUB_T_MT::ThrowMemoryCopyError, "Memory Copy Error", ""},
        {&XUB_T_MT::ThrowCouldntCreateCacheID, "couldn't create cacheID", ""},
        {&XUB_T_MT::ThrowCouldntConstructProgress, "couldn't construct CXUBProgress", ""},
    };
    for (const Case& c : cases) {
        try {
            c.thrower();
            // Reached only if the thrower returned, which counts as a failure.
            ADD_FAILURE() << c.text;
        } catch (const CXUBError& e) {
            EXPECT_STREQ(e.what(), c.text);
            EXPECT_TRUE(e.Is(c.component, 0)) << c.text;
        }
    }
    try {
        // The overflow thrower has a block of its own because it throws TMLException, which the
        // handler in the loop doesn't name.
        XUB_T_MT::ThrowMathOverflow();
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "Math overflow exception");
    }
}

TEST(CheckedArithmetic, MultiplyEdgeCases) {
    constexpr std::uint64_t k32 = 1ULL << 32;
    constexpr std::uint64_t kMax = ~0ULL;
    struct Case {
        std::uint64_t a, b;
        bool ok;
    };
    // Pairs on both sides of the limit: (2^32 - 1)^2 is 2^64 - 2^33 + 1 and fits, 2^32 x 2^32 is
    // 2^64 and doesn't. 2^64 - 1 is divisible by 3, so kMax / 3 x 3 gives kMax exactly and one
    // more overflows; (2^32 + 1)(2^32 - 1) is kMax too.
    const Case cases[] = {
        {k32 - 1, k32 - 1, true}, {k32, k32, false},        {1ULL << 63, 2, false},
        {kMax, 1, true},          {1ULL << 62, 3, true},    {0, kMax, true},
        {kMax, 0, true},          {kMax, kMax, false},      {(1ULL << 63) + 1, 2, false},
        {kMax / 3, 3, true},      {kMax / 3 + 1, 3, false}, {k32 + 1, k32 - 1, true},
    };
    for (const Case& c : cases) {
        // A marker value: a refused product must leave the result variable as it was.
        std::uint64_t r = 12345;
        EXPECT_EQ(XUB_T_MT::CheckedMultiply(c.a, c.b, r), c.ok) << c.a << " x " << c.b;
        EXPECT_EQ(r, c.ok ? c.a * c.b : 12345u) << c.a << " x " << c.b;
    }
}

TEST(CheckedArithmetic, MultiplyAgreesWithExactOverflowNearTheLimit) {
    // Products within a few thousand of 2^64, where the double estimate alone cannot decide.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // The shift of at least one keeps b below 2^63 and the set bit keeps it at 2 or more, so
        // the division below has no zero divisor and its quotient is at least 2.
        const std::uint64_t b = (random() >> (1 + random() % 31)) | 2;
        // The offset runs from -2 to 2 around the largest factor that fits. Up to 0 the product
        // fits, from 1 on it overflows; the unsigned subtraction can't end below zero because the
        // quotient is at least 2.
        const std::uint64_t a = (~0ULL / b) + (random() % 5) - 2;
        std::uint64_t exact = 0;
        const bool fits = !__builtin_mul_overflow(a, b, &exact);
        std::uint64_t r = 0;
        ASSERT_EQ(XUB_T_MT::CheckedMultiply(a, b, r), fits) << a << " x " << b;
        if (fits) {
            ASSERT_EQ(r, exact);
        }
    }
}

TEST(CheckedArithmetic, AddEdgeCases) {
    std::uint64_t r = 9;
    EXPECT_FALSE(XUB_T_MT::CheckedAdd(~0ULL, 1, r));
    EXPECT_EQ(r, 9u);
    EXPECT_TRUE(XUB_T_MT::CheckedAdd(~0ULL, 0, r));
    EXPECT_EQ(r, ~0ULL);
    // 2^63 + 2^63 is 2^64, which would wrap to 0, a sum smaller than either operand.
    EXPECT_FALSE(XUB_T_MT::CheckedAdd(1ULL << 63, 1ULL << 63, r));
    EXPECT_TRUE(XUB_T_MT::CheckedAdd(3, 4, r));
    EXPECT_EQ(r, 7u);
}

} // namespace
