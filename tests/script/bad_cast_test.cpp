/*
 * Checks the text that the library's cast and allocation errors return from what(), and that a
 * handler for the matching standard exception type catches them.
 */
#include "script/bad_cast.hpp"

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "script/bad_allocation.hpp"
#include "script/string_t.hpp"

namespace {

TEST(bad_cast, Messages) {
    EXPECT_STREQ(velmor::bad_cast().what(), "bad_cast");
    EXPECT_STREQ(velmor::bad_cast(typeid(int), typeid(double)).what(), "bad_cast: int -> double");
    EXPECT_STREQ(
        velmor::bad_cast(velmor::type_id<velmor::string_t>(), velmor::type_id<double>()).what(),
        "bad_cast: string_t:version_1:velmor -> double");
    const velmor::bad_cast original(velmor::type_id<bool>(), velmor::type_id<double>());
    const velmor::bad_cast copy(original); // thrown exceptions are copied
    EXPECT_STREQ(copy.what(), "bad_cast: bool -> double");
    // This compares pointers, not text: the copy must hold its own buffer, so that its message
    // outlives the original.
    EXPECT_NE(copy.what(), original.what());
}

TEST(bad_cast, CaughtAsStandardBadCast) {
    try {
        throw velmor::bad_cast(velmor::type_id<bool>(), velmor::type_id<double>());
    } catch (const std::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad_cast: bool -> double");
    }
}

TEST(bad_allocation, CarriesTheLibraryText) {
    try {
        velmor::throw_bad_allocation();
        // Reached only when the call returns normally; otherwise a call that threw nothing would
        // pass.
        FAIL();
    } catch (const std::bad_alloc& e) {
        EXPECT_STREQ(e.what(), "bad allocation");
    }
}

} // namespace
