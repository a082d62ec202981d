#include "controls/BraskFlenScriptResources.hpp"

#include <string>

#include <gtest/gtest.h>

#include "platform/ModuleResources.hpp"

namespace {

using oxcui::controls::LoadBraskFlenScripts;
using oxcui::controls::ReadNamedModuleResource;
using oxcui::controls::ResourceBytes;

const unsigned char kSheet[] = {'s', 'h', 0, 'x'}; // bytes as they stand, a NUL among them
const unsigned char kLayout[] = {'l', 'a', 'y'};
const unsigned char kPng[] = {0x89, 'P'};
const unsigned char kDotted[] = {'d'};
const unsigned char kBare[] = {'b'};

const platform::EmbeddedResource kTable[] = {
    {"PANELUI", "BRK", kSheet, sizeof kSheet},   {"PANELUI", "FLEN", kLayout, sizeof kLayout},
    {"SHEETONLY", "BRK", kSheet, sizeof kSheet}, {"LAYOUTONLY", "FLEN", kLayout, sizeof kLayout},
    {"P_PLUS_N", "PNG", kPng, sizeof kPng},      {"A.B", "PNG", kDotted, sizeof kDotted},
    {"README", "README", kBare, sizeof kBare},   {nullptr, nullptr, nullptr, 0},
};

class BraskFlenScriptResourcesTest : public testing::Test {
protected:
    BraskFlenScriptResourcesTest() {
        platform::RegisterModuleResources(module(), kTable, std::size(kTable) - 1);
    }
    ~BraskFlenScriptResourcesTest() override { platform::UnregisterModuleResources(module()); }
    static platform::HINSTANCE module() { return const_cast<int*>(&moduleTag_); }

private:
    static const int moduleTag_;
};
const int BraskFlenScriptResourcesTest::moduleTag_ = 0;

TEST_F(BraskFlenScriptResourcesTest, BothScriptsAreReadByteForByteWhateverTheCase) {
    std::string sheet = "old", layout = "old";
    EXPECT_TRUE(LoadBraskFlenScripts(module(), u"PanelUI", sheet, layout));
    EXPECT_EQ(sheet, std::string("sh\0x", 4));
    EXPECT_EQ(layout, "lay");
}

TEST_F(BraskFlenScriptResourcesTest, AMissingScriptOrModuleLeavesBothTextsAlone) {
    for (const char16_t* name : {u"SheetOnly", u"LayoutOnly", u"Nothing"}) {
        std::string sheet = "old", layout = "old";
        EXPECT_FALSE(LoadBraskFlenScripts(module(), name, sheet, layout));
        EXPECT_EQ(sheet, "old");
        EXPECT_EQ(layout, "old");
    }
    std::string sheet, layout;
    EXPECT_FALSE(LoadBraskFlenScripts(nullptr, u"PanelUI", sheet, layout));
}

TEST_F(BraskFlenScriptResourcesTest, FileNamesSplitAtTheirLastDot) {
    struct Case {
        const char* file;
        ResourceBytes expected;
    };
    const Case cases[] = {
        {"P_Plus_N.png", ResourceBytes(std::begin(kPng), std::end(kPng))},
        {"p_plus_n.PNG", ResourceBytes(std::begin(kPng), std::end(kPng))},
        {"A.B.png", ResourceBytes(std::begin(kDotted), std::end(kDotted))},
        {"README", ResourceBytes(std::begin(kBare), std::end(kBare))},
        {"P_Plus_N.gif", ResourceBytes()},
        {"P_Plus_N", ResourceBytes()},
        {"", ResourceBytes()},
        {".png", ResourceBytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ReadNamedModuleResource(velmor::name_t(c.file), module()), c.expected);
    }
    EXPECT_TRUE(ReadNamedModuleResource(velmor::name_t("P_Plus_N.png"), nullptr).empty());
}

} // namespace
