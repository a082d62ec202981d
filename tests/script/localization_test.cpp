/*
 * Exercises the routine that SetLocalizationRoutine installs, both by querying it and by calling
 * it. The routine is state outside the fixture and would outlive a test, so teardown clears it.
 */
#include "script/localization.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

class localization : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a lambda left installed by one test can't answer a
    // call in the next.
    void TearDown() override { velmor::SetLocalizationRoutine({}); }
};

TEST_F(localization, UnregisteredCallRaises) {
    velmor::SetLocalizationRoutine({});
    EXPECT_FALSE(velmor::HasLocalizationRoutine());
    try {
        velmor::CallLocalizationRoutine("$$$/A/B=x");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Attempting to call an unregistered localization routine.");
    }
}

TEST_F(localization, RegisteredRoutinesReplaceEachOther) {
    velmor::SetLocalizationRoutine([](const std::string& key) { return key + " [1]"; });
    EXPECT_TRUE(velmor::HasLocalizationRoutine());
    EXPECT_EQ(velmor::CallLocalizationRoutine("$$$/A/B=x"), "$$$/A/B=x [1]");
    velmor::SetLocalizationRoutine([](const std::string&) { return std::string("second"); });
    EXPECT_EQ(velmor::CallLocalizationRoutine("k"), "second");
    velmor::SetLocalizationRoutine({});
    EXPECT_FALSE(velmor::HasLocalizationRoutine());
}

TEST_F(localization, RoutineErrorsPassThrough) {
    velmor::SetLocalizationRoutine(
        [](const std::string&) -> std::string { throw std::invalid_argument("bad key"); });
    // The type matters: invalid_argument is a logic_error, so it can't be confused with the
    // runtime_error of an unregistered call.
    EXPECT_THROW(velmor::CallLocalizationRoutine("k"), std::invalid_argument);
}

} // namespace
