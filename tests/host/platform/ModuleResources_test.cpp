/*
 * Checks that embedded resources are found by module handle, name and type, first in the registry
 * itself and then through the byte-copying function and the resource manager built over it. The
 * fixture registers two tables under one handle before each test and removes them afterwards,
 * because registrations outlast a single call. The last test needs no tables registered and looks
 * at how addresses map to module handles.
 */
#include "platform/ModuleResources.hpp"

#include <gtest/gtest.h>

#include "kvocore/ModuleResources.hpp"
#include "kvoui/OS_ResourceManager.hpp"

namespace {

const unsigned char kSheet[] = {'s', 'h', 'e', 'e', 't'};
const unsigned char kLayout[] = {'l', 'a', 'y'};
const unsigned char kOther[] = {'o'};

// The EMPTY row has a data pointer but size 0, so it exists without content. The closing null row
// is not part of the count the fixture passes.
const platform::EmbeddedResource kTable[] = {
    {"DELAYUI", "BRK", kSheet, sizeof kSheet},
    {"DELAYUI", "FLEN", kLayout, sizeof kLayout},
    {"EMPTY", "PNG", kOther, 0},
    {nullptr, nullptr, nullptr, 0},
};
const platform::EmbeddedResource kSecondTable[] = {
    {"DelayUI", "brk", kOther, sizeof kOther}, // shadowed by the first table
    {"Extra", "XML", kOther, sizeof kOther},
};

class ModuleResourcesTest : public ::testing::Test {
protected:
    // Any distinct address serves as a module handle for the registry.
    platform::HINSTANCE module_ = const_cast<unsigned char*>(kSheet);
    void SetUp() override {
        // Order matters: both tables hold DelayUI/brk, and the one registered first wins.
        platform::RegisterModuleResources(module_, kTable, 3);
        platform::RegisterModuleResources(module_, kSecondTable, 2);
    }
    // Also runs after a test that has already unregistered the handle, so a second removal must do
    // no harm.
    void TearDown() override { platform::UnregisterModuleResources(module_); }
};

TEST_F(ModuleResourcesTest, LookupIgnoresLetterCaseOfNameAndType) {
    struct Case {
        const char* name;
        const char* type;
        const unsigned char* expected;
    };
    // The expected pointer tells which table answered: kSheet for DelayUI/brk means the first.
    // "Delay" and "DelayUIX" rule out prefix matches in either direction.
    const Case cases[] = {
        {"DelayUI", "brk", kSheet},  {"delayui", "FLEN", kLayout}, {"DELAYUI", "Brk", kSheet},
        {"extra", "xml", kOther},    {"DelayUI", "png", nullptr},  {"Delay", "brk", nullptr},
        {"DelayUIX", "brk", nullptr}, {"", "", nullptr},
    };
    for (const Case& c : cases) {
        const platform::EmbeddedResource* found =
            platform::FindModuleResource(module_, c.name, c.type);
        EXPECT_EQ(found != nullptr ? found->data : nullptr, c.expected) << c.name << "/" << c.type;
    }
}

TEST_F(ModuleResourcesTest, OtherModulesAndUnregisteredModulesFindNothing) {
    int other = 0;
    EXPECT_EQ(platform::FindModuleResource(&other, "DelayUI", "brk"), nullptr);
    EXPECT_EQ(platform::FindModuleResource(nullptr, "DelayUI", "brk"), nullptr);
    // One call drops both tables; otherwise the second one's DelayUI/brk would now surface.
    platform::UnregisterModuleResources(module_);
    EXPECT_EQ(platform::FindModuleResource(module_, "DelayUI", "brk"), nullptr);
}

TEST_F(ModuleResourcesTest, GetBinaryFromModuleCopiesBytesOrLeavesOutputAlone) {
    // Starts with two unrelated bytes to show that success replaces the content rather than
    // appending to it.
    kvocore::utility::BinaryData out{9, 9};
    EXPECT_TRUE(kvocore::utility::GetBinaryFromModule(module_, u"delayui", u"FLEN", out));
    EXPECT_EQ(out, (kvocore::utility::BinaryData{'l', 'a', 'y'}));
    EXPECT_FALSE(kvocore::utility::GetBinaryFromModule(module_, u"nothing", u"FLEN", out));
    EXPECT_EQ(out.size(), 3u);
    // An empty resource counts as found and clears the output, so callers must go by the return
    // value and not by the size.
    EXPECT_TRUE(kvocore::utility::GetBinaryFromModule(module_, u"Empty", u"png", out));
    EXPECT_TRUE(out.empty());

    const kvoui::utility::OS_ResourceManager manager(module_);
    EXPECT_TRUE(manager.HasResource(u"DELAYUI", u"brk"));
    EXPECT_FALSE(manager.HasResource(u"DELAYUI", u"xml"));
    // Five bytes means the first table's sheet; the shadowed entry has one.
    EXPECT_TRUE(manager.GetResource(u"DelayUI", u"Brk", out));
    EXPECT_EQ(out.size(), sizeof kSheet);
}

TEST(ModuleHandleTest, AddressesInOneModuleShareItsHandle) {
    const platform::HINSTANCE here =
        platform::GetModuleHandleFromAddress(reinterpret_cast<const void*>(&kTable));
    const platform::HINSTANCE host = platform::GetModuleHandleFromAddress(
        reinterpret_cast<const void*>(&platform::FindModuleResource));
    EXPECT_NE(here, nullptr);
    EXPECT_NE(host, nullptr);
    EXPECT_NE(here, host); // the test program and the host library are different modules
    EXPECT_EQ(platform::GetModuleHandleFromAddress(nullptr), nullptr);
}

} // namespace
