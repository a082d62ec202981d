#include "script/type_record_t.hpp"

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "script/name_t.hpp"
#include "script/string_t.hpp"

namespace {

using velmor::type_record_t;

// Records built here are separate objects from the library's, so equality must go by content.
const type_record_t any_record = {nullptr, "any_regular_t:version_1:velmor", {}};
const type_record_t name_record = {nullptr, "name_t:version_1:velmor", {}};
const type_record_t array_record = {nullptr, "vector:version_1:velmor", {&any_record}};
const type_record_t bare_vector = {nullptr, "vector:version_1:velmor", {}};
const type_record_t dictionary_record = {
    nullptr, "closed_hash_map:version_1:velmor", {&name_record, &any_record}};
const type_record_t int_record = {&typeid(int), "ignored", {}};
const type_record_t int_record_2 = {&typeid(int), "other", {}};
const type_record_t long_record = {&typeid(long), "ignored", {}};
const type_record_t vector_of_int = {nullptr, "vector:version_1:velmor", {&int_record}};

TEST(type_record_t, EqualityGoesByContent) {
    struct row {
        const type_record_t& x;
        const type_record_t& y;
        bool equal;
    };
    const type_record_t any_copy = any_record;
    const type_record_t array_copy = {nullptr, "vector:version_1:velmor", {&any_copy}};
    const row rows[] = {
        {any_record, any_record, true},
        {any_record, any_copy, true},
        {array_record, array_copy, true},
        {array_record, bare_vector, false},
        {bare_vector, array_record, false},
        {dictionary_record, array_record, false},
        {int_record, int_record_2, true}, // the platform identity decides, not the name
        {int_record, long_record, false},
        {int_record, any_record, false},
        {any_record, int_record, false},
        {velmor::type_record_of<velmor::name_t>::value, name_record, true},
        {velmor::type_record_of<double>::value, velmor::type_record_of<bool>::value, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.x == r.y, r.equal) << r.x << " vs " << r.y;
        EXPECT_EQ(r.x != r.y, !r.equal) << r.x << " vs " << r.y;
    }
}

TEST(type_record_t, SelfComparisonDoesNotReadFields) {
    // A record whose name is null would crash a field comparison.
    const type_record_t odd = {nullptr, nullptr, {}};
    EXPECT_TRUE(odd == odd);
}

TEST(type_record_t, OrderIsStrictAndWeak) {
    const type_record_t& d = velmor::type_record_of<double>::value;
    const type_record_t& b = velmor::type_record_of<bool>::value;
    EXPECT_TRUE(velmor::before(any_record, b));
    EXPECT_TRUE(velmor::before(b, d));
    EXPECT_FALSE(velmor::before(d, b));
    EXPECT_TRUE(velmor::before(bare_vector, array_record)); // the shorter list first
    EXPECT_FALSE(velmor::before(array_record, bare_vector));
    EXPECT_FALSE(velmor::before(array_record, array_record));
    EXPECT_TRUE(velmor::before(any_record, int_record)); // named records first
    EXPECT_FALSE(velmor::before(int_record, any_record));
    EXPECT_NE(velmor::before(int_record, long_record), velmor::before(long_record, int_record));

    // Names compare as signed bytes: a byte of 0x80 or more sorts before plain ASCII.
    const type_record_t high = {nullptr, "\xC3", {}};
    const type_record_t low = {nullptr, "A", {}};
    EXPECT_TRUE(velmor::before(high, low));
    EXPECT_FALSE(velmor::before(low, high));

    // Parameters decide when the names are equal.
    const type_record_t vector_of_bool = {nullptr, "vector:version_1:velmor", {&b}};
    const type_record_t vector_of_double = {nullptr, "vector:version_1:velmor", {&d}};
    EXPECT_TRUE(velmor::before(vector_of_bool, vector_of_double));
    EXPECT_FALSE(velmor::before(vector_of_double, vector_of_bool));
}

TEST(type_record_t, TextForm) {
    EXPECT_EQ(velmor::to_string(array_record),
              "vector:version_1:velmor<any_regular_t:version_1:velmor>");
    EXPECT_EQ(velmor::to_string(dictionary_record),
              "closed_hash_map:version_1:velmor<name_t:version_1:velmor,any_regular_t:version_1:"
              "velmor>");
    EXPECT_EQ(velmor::to_string(int_record), "int");
    EXPECT_EQ(velmor::to_string(vector_of_int), "vector:version_1:velmor<int>");
    EXPECT_EQ(velmor::to_string(velmor::type_id<velmor::string_t>()), "string_t:version_1:velmor");
}

TEST(type_record_t, NeedsTypeInfoLooksAtEveryDepth) {
    const type_record_t nested = {nullptr, "outer", {&any_record, &vector_of_int}};
    EXPECT_FALSE(velmor::needs_type_info(dictionary_record));
    EXPECT_TRUE(velmor::needs_type_info(int_record));
    EXPECT_TRUE(velmor::needs_type_info(vector_of_int));
    EXPECT_TRUE(velmor::needs_type_info(nested));
}

} // namespace
