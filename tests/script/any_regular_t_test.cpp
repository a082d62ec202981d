/*
 * Checks the tagged value type any_regular_t through its public operations: typed access,
 * equality, integer reading, copy, move, swap, assignment, printing and the per-type operation
 * tables. A shared list of samples, one for each held type, feeds the table-like tests, which
 * depend on its order. Other tests build their own values, use raw storage or a failing allocator,
 * or draw nested values from a seeded generator and compare the results with untouched copies. The
 * tests share no mutable state apart from the failing allocator, which the one test using it
 * resets first.
 */
#include "script/any_regular_t.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "script/dictionary_t.hpp"
#include "support/failing_allocator.hpp"

namespace velmor {
// The test library finds PrintTo by argument-dependent lookup, so the overload has to sit in the
// namespace that declares any_regular_t. Outside it, failed comparisons would not use this
// printer.
inline namespace version_1 {
// Readable values in test failures.
void PrintTo(const any_regular_t& x, std::ostream* out) {
    *out << x;
}
} // namespace version_1
} // namespace velmor

namespace {

using velmor::any_regular_t;
using velmor::array_t;
using velmor::dictionary_t;
using velmor::empty_t;
using velmor::name_t;
using velmor::string_t;
using entry = velmor::pair<name_t, any_regular_t>;

// Entries go in one by one in list order, which lets a caller build the same contents with two
// different insertion orders.
dictionary_t make_dictionary(std::initializer_list<std::pair<const char*, any_regular_t>> items) {
    dictionary_t d;
    for (const auto& [k, v] : items) {
        // Elements of an initializer_list are const, so each value is copied into its entry, not
        // moved.
        d.insert(entry(name_t(k), v));
    }
    return d;
}

// One sample of every held type, with its type name and a way to probe typed access.
struct sample {
    // The label only appears in failure messages. The type_text is compared exactly, both with the
    // reported type and as the left side of a bad_cast message.
    const char* label;
    any_regular_t value;
    std::string type_text;
};

// Order is part of the contract: position i is matched with the type probed at i in
// TypedAccessAcrossAllHeldTypes and with the table at i in OperationTables. A new held type needs
// the same position in all three places.
std::vector<sample> samples() {
    return {
        {"empty", any_regular_t(), "empty_t:version_1:velmor"},
        {"number", any_regular_t(1.0), "double"},
        {"boolean", any_regular_t(true), "bool"},
        {"name", any_regular_t(name_t("n")), "name_t:version_1:velmor"},
        {"string", any_regular_t(string_t("s")), "string_t:version_1:velmor"},
        {"array", any_regular_t(array_t{any_regular_t(1.0)}),
         "vector:version_1:velmor<any_regular_t:version_1:velmor>"},
        {"dictionary", any_regular_t(make_dictionary({{"k", any_regular_t(1.0)}})),
         "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:"
         "velmor>"},
    };
}

// Asks `x` for T and reports whether it answered or raised bad_cast with the expected text.
template <class T>
void expect_typed_access(const sample& s, bool holds) {
    const std::string requested = velmor::to_string(velmor::type_id<T>());
    if (holds) {
        EXPECT_NO_THROW((void)s.value.checked_value<T>()) << s.label << " as " << requested;
        EXPECT_TRUE(s.value.is_type<T>());
        return;
    }
    // For the number sample asked for bool, the expected text is "bad_cast: double -> bool": held
    // type on the left, requested type on the right.
    try {
        (void)s.value.checked_value<T>();
        // Reached only if no exception came. It records a failure without throwing or returning,
        // so the remaining probes still run.
        ADD_FAILURE() << s.label << " answered as " << requested;
    } catch (const velmor::bad_cast& e) {
        EXPECT_EQ(std::string(e.what()), "bad_cast: " + s.type_text + " -> " + requested);
    }
}

TEST(any_regular_t, TypedAccessAcrossAllHeldTypes) {
    const auto all = samples();
    // Seven samples meet seven requested types, so 49 probes run. Exactly one per sample may
    // answer, the one whose number equals i.
    for (std::size_t i = 0; i != all.size(); ++i) {
        const sample& s = all[i];
        EXPECT_EQ(velmor::to_string(s.value.type()), s.type_text);
        expect_typed_access<empty_t>(s, i == 0);
        expect_typed_access<double>(s, i == 1);
        expect_typed_access<bool>(s, i == 2);
        expect_typed_access<name_t>(s, i == 3);
        expect_typed_access<string_t>(s, i == 4);
        expect_typed_access<array_t>(s, i == 5);
        expect_typed_access<dictionary_t>(s, i == 6);
    }
}

TEST(any_regular_t, EqualityAcrossAllHeldTypes) {
    // Every sample equals its own copy and nothing of another type, empty containers included.
    auto all = samples();
    // The three extra rows leave type_text blank because this test never reads it. They also add
    // same-type pairs with different content, such as "s" against an empty string.
    all.push_back({"empty string", any_regular_t(string_t()), ""});
    all.push_back({"empty array", any_regular_t(array_t()), ""});
    all.push_back({"empty dictionary", any_regular_t(dictionary_t()), ""});
    for (std::size_t i = 0; i != all.size(); ++i) {
        for (std::size_t j = 0; j != all.size(); ++j) {
            // Comparing with a fresh copy means the diagonal cannot pass merely because both sides
            // are the same object. It also relies on no sample being NaN, which would differ from
            // its own copy.
            const any_regular_t copy(all[j].value);
            EXPECT_EQ(all[i].value == copy, i == j) << all[i].label << " vs " << all[j].label;
            // Inequality is checked separately so that the two operators cannot drift apart.
            EXPECT_EQ(all[i].value != copy, i != j) << all[i].label << " vs " << all[j].label;
        }
    }
}

TEST(any_regular_t, ContentEqualityRules) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct row {
        any_regular_t x;
        any_regular_t y;
        bool equal;
    };
    // A separate static array with the same text as the other name in its row, so equality there
    // has to come from the characters and not from a shared address. Being static, it outlives the
    // names built from it.
    static const char literal[] = "shared";
    // Type is decided before content: 1.0 differs from true, also inside an array, and an empty
    // string differs from an empty value. Numbers follow floating-point rules, so 0.0 equals -0.0
    // and NaN equals nothing. Dictionaries compare by keys and values whatever the insertion
    // order, and one constructed with a size of 5 still equals a default one while both are empty.
    const row rows[] = {
        {any_regular_t(nan), any_regular_t(nan), false},
        {any_regular_t(0.0), any_regular_t(-0.0), true},
        {any_regular_t(1.0), any_regular_t(true), false},
        {any_regular_t(false), any_regular_t(false), true},
        {any_regular_t(string_t()), any_regular_t(), false},
        {any_regular_t(name_t("shared")), any_regular_t(name_t(literal, false)), true},
        {any_regular_t(name_t("a")), any_regular_t(string_t("a")), false},
        {any_regular_t(string_t("ab")), any_regular_t(string_t("ab")), true},
        {any_regular_t(string_t("ab")), any_regular_t(string_t("abc")), false},
        {any_regular_t(array_t{any_regular_t(1.0), any_regular_t(name_t("x"))}),
         any_regular_t(array_t{any_regular_t(1.0), any_regular_t(name_t("x"))}), true},
        {any_regular_t(array_t{any_regular_t(1.0)}), any_regular_t(array_t{any_regular_t(true)}),
         false},
        {any_regular_t(array_t{any_regular_t(1.0)}),
         any_regular_t(array_t{any_regular_t(1.0), any_regular_t(1.0)}), false},
        {any_regular_t(make_dictionary({{"a", any_regular_t(1.0)}, {"b", any_regular_t(2.0)}})),
         any_regular_t(make_dictionary({{"b", any_regular_t(2.0)}, {"a", any_regular_t(1.0)}})),
         true},
        {any_regular_t(make_dictionary({{"a", any_regular_t(1.0)}})),
         any_regular_t(make_dictionary({{"a", any_regular_t(string_t("1"))}})), false},
        {any_regular_t(make_dictionary({{"a", any_regular_t(1.0)}})),
         any_regular_t(make_dictionary({{"b", any_regular_t(1.0)}})), false},
        {any_regular_t(dictionary_t()), any_regular_t(dictionary_t(std::size_t(5))), true},
        {any_regular_t(dictionary_t()), any_regular_t(array_t()), false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.x == r.y, r.equal) << r.x << " vs " << r.y;
    }
    // The same object stands on both sides, so an identity shortcut in the comparison would break
    // this.
    const any_regular_t n(nan);
    EXPECT_NE(n, n);
}

TEST(any_regular_t, IntegerReading) {
    struct row {
        double in;
        std::int32_t out;
    };
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // Fractions are dropped toward zero before the range counts: 2147483647.5 still gives
    // 2147483647, while 2147483648.0 is out of range and gives min. Infinity and NaN give min too.
    // So min is ambiguous: -2147483648.9 reaches it by truncation, -2147483649.0 by being out of
    // range.
    const row rows[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {2147483647.5, 2147483647},
        {-2147483648.9, min},
        {2147483648.0, min},
        {-2147483649.0, min},
        {1e300, min},
        {std::numeric_limits<double>::infinity(), min},
        {std::numeric_limits<double>::quiet_NaN(), min},
    };
    for (const row& r : rows) {
        EXPECT_EQ(any_regular_t(r.in).checked_integer(), r.out) << r.in;
    }
    // Integer reading goes through the number type, so the message names double as the requested
    // type, and a bool is refused rather than read as 1.
    try {
        (void)any_regular_t(true).checked_integer();
        FAIL();
    } catch (const velmor::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad_cast: bool -> double");
    }
}

TEST(any_regular_t, MovesLeaveContainersEmptyOfTheSameType) {
    any_regular_t s(string_t("moved text"));
    // The address is taken before the move, since afterwards the source no longer leads to that
    // block.
    const char* text = s.checked_value<string_t>().c_str();
    const any_regular_t t(std::move(s));
    EXPECT_EQ(t.checked_value<string_t>().c_str(), text); // the block was handed over
    EXPECT_TRUE(s.is_type<string_t>());                   // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(s.checked_value<string_t>().empty());
    EXPECT_FALSE(s.checked_value<string_t>().storage().has_block());

    any_regular_t a(array_t{any_regular_t(1.0)});
    any_regular_t b(std::move(a));
    // The typed access is a check in itself: it would throw if the moved-from value had changed to
    // another type.
    EXPECT_TRUE(a.checked_value<array_t>().empty()); // NOLINT(bugprone-use-after-move)
    any_regular_t d(make_dictionary({{"k", any_regular_t(true)}}));
    any_regular_t e(std::move(d));
    EXPECT_TRUE(d.checked_value<dictionary_t>().empty()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(e.checked_value<dictionary_t>().size(), 1u);

    any_regular_t x(3.5);
    any_regular_t y(std::move(x));
    EXPECT_EQ(x, any_regular_t(3.5)); // scalars are copied NOLINT(bugprone-use-after-move)
}

TEST(any_regular_t, AssignmentTakesTheSourceType) {
    any_regular_t v(4.0);
    v = any_regular_t(make_dictionary({{"k", any_regular_t(1.0)}}));
    EXPECT_TRUE(v.is_type<dictionary_t>());
    EXPECT_EQ(velmor::dictionary_lookup(v.checked_value<dictionary_t>(), name_t("k")),
              any_regular_t(1.0));
    const any_regular_t copy = v;
    // The right side is copied in full before the target gives up its old content, so assigning a
    // value to itself keeps the dictionary intact.
    v = v; // self-assignment through the by-value copy
    EXPECT_EQ(v, copy);
    v = any_regular_t(string_t("now a string"));
    EXPECT_EQ(v.checked_value<string_t>().str(), "now a string");
    EXPECT_EQ(copy.checked_value<dictionary_t>().size(), 1u); // the copy is independent
}

TEST(any_regular_t, SwapAcrossAndWithinTypes) {
    any_regular_t n(1.0);
    any_regular_t a(array_t{any_regular_t(name_t("x")), any_regular_t(2.0)});
    // Kept as a reference because the swap leaves the array in the other variable.
    const any_regular_t a_copy(a);
    n.swap(a);
    EXPECT_EQ(n, a_copy);
    EXPECT_EQ(a, any_regular_t(1.0));

    any_regular_t s1(string_t("one"));
    any_regular_t s2(string_t("two"));
    const char* one = s1.checked_value<string_t>().c_str();
    // The unqualified call picks up the library's own swap by argument-dependent lookup.
    swap(s1, s2);
    EXPECT_EQ(s2.checked_value<string_t>().c_str(), one); // handles exchanged, no copy
    EXPECT_EQ(s1, any_regular_t(string_t("two")));

    any_regular_t e;
    swap(e, s1);
    EXPECT_EQ(e, any_regular_t(string_t("two")));
    EXPECT_EQ(s1, any_regular_t());
}

TEST(any_regular_t, ReferencesDesignateTheStorage) {
    any_regular_t v(array_t{});
    v.checked_value<array_t>().push_back(any_regular_t(5.0));
    EXPECT_EQ(v.checked_value<array_t>().size(), 1u);
    // The reference is bound before the second push_back and must still show it. It refers to the
    // array object itself, not to an element, so growth of the array does not invalidate it.
    const array_t& view = v.checked_value<array_t>();
    v.checked_value<array_t>().push_back(any_regular_t(6.0));
    EXPECT_EQ(view.size(), 2u);
}

// A sheet tells an input set to its present value from a change by comparing the bytes of
// the two scalars; a bool made over storage that held other bytes must still compare equal.
TEST(any_regular_t, EqualScalarsHaveTheSameBitsWhateverTheStorageHeldBefore) {
    // Covers the number, bool, name and empty kinds; no container is included.
    const any_regular_t cases[] = {any_regular_t(true), any_regular_t(false), any_regular_t(2.5),
                                   any_regular_t(name_t("x")), any_regular_t()};
    for (const any_regular_t& value : cases) {
        alignas(any_regular_t) unsigned char dirty[sizeof(any_regular_t)];
        alignas(any_regular_t) unsigned char clean[sizeof(any_regular_t)];
        // The two buffers start with different bytes, so a byte that construction leaves unwritten
        // would stay 0xA5 in one and 0x00 in the other and could show up in the comparison.
        std::memset(dirty, 0xA5, sizeof dirty);
        std::memset(clean, 0x00, sizeof clean);
        any_regular_t* x = nullptr;
        any_regular_t* y = nullptr;
        // A bool is built from the plain bool, not copied from an existing value, so the
        // constructor that writes the small payload is the one exercised.
        if (value.is_type<bool>()) {
            x = new (dirty) any_regular_t(value.checked_value<bool>());
            y = new (clean) any_regular_t(value.checked_value<bool>());
        } else {
            x = new (dirty) any_regular_t(value);
            y = new (clean) any_regular_t(value);
        }
        EXPECT_TRUE(same_scalar_bits(*x, *y)) << value;
        // Objects made by placement new are not destroyed with their buffers, so the destructors
        // are called by hand before the storage goes out of scope.
        x->~any_regular_t();
        y->~any_regular_t();
    }
}

TEST(any_regular_t, FailedCopyLeavesNoTrace) {
    using velmor_test::failing_allocator;
    failing_allocator::reset();
    {
        string_t s{velmor::capture_allocator<char>(failing_allocator::table())};
        s += "payload";
        // The string that uses the failing allocator sits between two numbers, so a front-to-back
        // copy has already built an element when the failure strikes and must clean it up.
        array_t arr{any_regular_t(1.0), any_regular_t(std::move(s)), any_regular_t(2.0)};
        const any_regular_t v(std::move(arr));
        failing_allocator::arm(1);
        EXPECT_THROW(any_regular_t copy(v), std::bad_alloc);
        any_regular_t target(7.0);
        // Armed anew for the second attempt. The copy for the by-value parameter throws before the
        // target is touched, so the target still holds 7.0.
        failing_allocator::arm(1);
        EXPECT_THROW(target = v, std::bad_alloc);
        EXPECT_EQ(target, any_regular_t(7.0));
    }
    // Read after the inner block closes, because v and target are destroyed there. Anything still
    // counted would be a leak from a failed copy.
    EXPECT_EQ(failing_allocator::live(), 0u);
}

TEST(any_regular_t, RangeHelpers) {
    // Raw aligned bytes with no objects in them yet: the copy helper has to construct in place,
    // not assign.
    alignas(any_regular_t) unsigned char raw[3 * sizeof(any_regular_t)];
    auto* dest = reinterpret_cast<any_regular_t*>(raw);
    any_regular_t src[] = {any_regular_t(1.0), any_regular_t(string_t("s")),
                           any_regular_t(array_t{any_regular_t(true)})};
    any_regular_t* end = velmor::uninitialized_copy_values(src, src + 3, dest);
    EXPECT_EQ(end, dest + 3);
    EXPECT_EQ(dest[1], src[1]);
    any_regular_t targets[3];
    // The targets start out empty, so each assignment also has to change the held type.
    velmor::assign_value_range(dest, end, targets);
    EXPECT_EQ(targets[2], src[2]);
    EXPECT_TRUE(dest[2].checked_value<array_t>().empty()); // moved from, still an array
    // Moved-from elements are still live objects and need destroying. The src and targets arrays
    // look after themselves.
    std::destroy(dest, end);

    EXPECT_EQ(velmor::concatenate_strings("a", "", "bc"), "abc");
    std::ostringstream out;
    out << any_regular_t(array_t{any_regular_t(name_t("n")), any_regular_t(string_t("s"))});
    // Pins the printed form: names carry a leading @, strings stand in single quotes, and array
    // elements are separated by a comma and a space.
    EXPECT_EQ(out.str(), "[@n, 's']");
}

TEST(any_regular_t, OperationTables) {
    const velmor::value_operations_t* tables[] = {
        velmor::detail::operations_for<empty_t>,     velmor::detail::operations_for<double>,
        velmor::detail::operations_for<bool>,        velmor::detail::operations_for<name_t>,
        velmor::detail::operations_for<string_t>,    velmor::detail::operations_for<array_t>,
        velmor::detail::operations_for<dictionary_t>};
    const auto all = samples();
    for (std::size_t i = 0; i != all.size(); ++i) {
        const velmor::value_operations_t& ops = *tables[i];
        EXPECT_EQ(ops.version, 1u);
        EXPECT_EQ(ops.type(), all[i].value.type());
        // a null destination is left alone
        any_regular_t source(all[i].value);
        // The source is a separate copy of the sample, so the comparison after both calls shows
        // that move_into with a null destination did not empty it.
        EXPECT_EQ(ops.copy_into(source, nullptr), nullptr);
        EXPECT_EQ(ops.move_into(source, nullptr), nullptr);
        EXPECT_EQ(source, all[i].value);
    }
}

// A random value of any held type, containers nested up to `depth` levels.
any_regular_t random_value(std::mt19937& rng, int depth) {
    // At depth 0 the remainder is taken by 5, which rules out the two container cases and ends the
    // recursion.
    switch (rng() % (depth > 0 ? 7 : 5)) {
    case 0:
        return any_regular_t();
    case 1:
        return any_regular_t(static_cast<double>(rng() % 7));
    case 2:
        return any_regular_t(rng() % 2 == 0);
    case 3:
        return any_regular_t(name_t(("n" + std::to_string(rng() % 5)).c_str()));
    case 4:
        return any_regular_t(string_t(std::string(rng() % 4, 'x')));
    case 5: {
        array_t a;
        // The length is drawn once, before the loop, giving 0 to 3 elements. Each nested value
        // gets one level less.
        for (std::size_t i = 0, n = rng() % 4; i != n; ++i) {
            a.push_back(random_value(rng, depth - 1));
        }
        return any_regular_t(std::move(a));
    }
    default: {
        dictionary_t d;
        // Up to four insertions draw from six keys, k0 to k5, so a key can come up twice and the
        // dictionary may end with fewer than n entries.
        for (std::size_t i = 0, n = rng() % 5; i != n; ++i) {
            d.insert(entry(name_t(("k" + std::to_string(rng() % 6)).c_str()),
                           random_value(rng, depth - 1)));
        }
        return any_regular_t(std::move(d));
    }
    }
}

TEST(any_regular_t, RandomNestedValuesCopyMoveAndSwap) {
    // The fixed seed lets a failing round be reproduced by running the same build again.
    std::mt19937 rng(424242);
    for (int round = 0; round != 500; ++round) {
        // The originals a and b stay const throughout, so each later step can be checked against
        // them. No NaN is ever drawn, which would make even a correct copy compare unequal.
        const any_regular_t a = random_value(rng, 3);
        const any_regular_t b = random_value(rng, 3);
        any_regular_t x(a);
        ASSERT_EQ(x, a) << a;
        any_regular_t y(std::move(x));
        ASSERT_EQ(y, a);
        x = b; // x was moved from; it takes b's type
        ASSERT_EQ(x, b);
        // Before the swap x holds b's value and y holds a's, so afterwards x must equal a and y
        // must equal b.
        swap(x, y);
        ASSERT_EQ(x, a);
        ASSERT_EQ(y, b);
        ASSERT_EQ(x == y, a == b);
        y = x;
        ASSERT_EQ(y, a);
        std::ostringstream out; // printing walks every nested value
        out << y;
        ASSERT_FALSE(out.str().empty());
    }
}

TEST(any_regular_t, IntegersAreHeldAsNumbers) {
    // An int and a std::size_t both end up as double, so 3 and 3.0 are the same value and there is
    // no separate integer type to ask for.
    EXPECT_EQ(any_regular_t(3), any_regular_t(3.0));
    EXPECT_TRUE(any_regular_t(std::size_t(4)).is_type<double>());
    // Pins the object size, so a change that makes the value larger or smaller fails here.
    EXPECT_EQ(sizeof(any_regular_t), 16u);
}

} // namespace
