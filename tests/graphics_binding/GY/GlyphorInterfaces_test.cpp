#include "graphics_binding/GY/GlyphorInterfaces.hpp"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace gb = XUB_T_MT;

template <class Interface>
std::size_t Rows() {
    std::size_t n = 0;
    while (Interface::Pairs()[n].method[0] != '\0') {
        ++n;
    }
    EXPECT_STREQ(Interface::Pairs()[n].procedure, "");
    return n;
}

TEST(GlyphorInterfaces, NameTablesHaveOneRowPerSlotAndAClosingRow) {
    EXPECT_EQ(Rows<gb::GYFontDictInterface>(), 195u);
    EXPECT_EQ(Rows<gb::GYFontDictInterface>(), gb::GYFontDictInterface::kCount);
    EXPECT_EQ(Rows<gb::GYFontSetInterface>(), 23u);
    EXPECT_EQ(Rows<gb::GYFontInstanceInterface>(), 17u);
    EXPECT_EQ(Rows<gb::GYUniPropertiesInterface>(), 12u);
    EXPECT_EQ(Rows<gb::GYGDICacheInterface>(), 1u);
    EXPECT_EQ(gb::GYFontDictInterface::Slot::FontValuesSetFullName, 194u);
}

TEST(GlyphorInterfaces, ProcedureNamesFollowTheRuleItsSuffixesAndExceptions) {
    struct Case {
        const gb::NamePair* pairs;
        std::size_t slot;
        const char* method;
        const char* procedure;
    };
    const Case cases[] = {
        {gb::GYGDICacheInterface::Pairs(), 0, "NewGDICache", "GYGDICacheNewGDICacheProc"},
        {gb::GYNewTextInterface::Pairs(), 3, "NewFontInstCPText", "GYNewTextFontInstanceCPProcV2"},
        {gb::GYNewTextListInterface::Pairs(), 1, "NewEmptyTextList", "GYNewTextListEmptyProc"},
        {gb::GYNewTextWithCTMListInterface::Pairs(), 0, "NewTextList",
         "GYNewTextWithCTMListProcV2"},
        {gb::GYFontDictInterface::Pairs(),
         gb::GYFontDictInterface::Slot::Type3FontInfoNewBBoxMatrix, "Type3FontInfoNewBBoxMatrix",
         "GYType3FontInfoNewBBoxMatrixProcV2"},
        {gb::GYFontDictInterface::Pairs(),
         gb::GYFontDictInterface::Slot::Type3FontInfoGetNthGlyphInfo,
         "Type3FontInfoGetNthGlyphInfo", "GYType3FontInfoGetNthGlyphInfo"},
        {gb::GYFontDictInterface::Pairs(),
         gb::GYFontDictInterface::Slot::CSSFontDescriptionsGetNthFontDescription,
         "CSSFontDescriptionsGetNthFontDescription",
         "CSSFontDescriptionsGetNthFontDescriptionProc"},
        {gb::GYFontDictInterface::Pairs(), gb::GYFontDictInterface::Slot::NewFont, "NewFont",
         "GYFontDictNewFontProcV2"},
        {gb::GYFontDictInterface::Pairs(), gb::GYFontDictInterface::Slot::GetFullName,
         "GetFullName", "GYFontDictGetFullNameProc"},
        {gb::GYFontDictInterface::Pairs(), gb::GYFontDictInterface::Slot::FontValuesSetFamilyName,
         "FontValuesSetFamilyName", "GYFontValuesSetFamilyNameProc"},
        {gb::GYFontSetInterface::Pairs(), gb::GYFontSetInterface::Slot::AddSystemFontSet,
         "AddSystemFontSet", "GYFontSetAddSystemProc"},
        {gb::GYFontSetInterface::Pairs(), gb::GYFontSetInterface::Slot::Sync, "Sync",
         "GYFontSetSyncProc"},
        {gb::GYFamilyListInterface::Pairs(), 2, "GetNumFamilies", "GYFamilyListGetNumFamsProc"},
        {gb::GYFontInstanceInterface::Pairs(), gb::GYFontInstanceInterface::Slot::GetGlyphIDs,
         "GetGlyphIDs", "GYFontInstanceGetGlyphIDsProcV2"},
        {gb::GYPSFontGeneratorInterface::Pairs(), 0, "NewPSFontGenerator",
         "GYPSFontGeneratorNewPSFontGeneratorProcV2"},
        {gb::GYCustomKernInterface::Pairs(), 10, "StreamKernData",
         "GYCustomKernStreamKernDataProc"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.pairs[c.slot].method, c.method);
        EXPECT_STREQ(c.pairs[c.slot].procedure, c.procedure) << c.method;
    }
}

TEST(GlyphorInterfaces, TablesStartEmptyAndPassThroughHandsItsValueBack) {
    EXPECT_EQ(gb::GYCustomKernInterface::Cache().validCount, 0u);
    EXPECT_EQ(gb::GYCustomKernInterface::Cache().procs[0], nullptr);
    int object = 0;
    // Without a started client the getter fails quietly; the value still comes back.
    EXPECT_EQ(gb::GYCMapInterface::PassThrough(&object), &object);
    EXPECT_EQ(gb::GYCMapInterface::GetProcTable(), nullptr);
}

} // namespace
