#include "graphics_binding/GY/GlyphorObjects.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/GY/GYFactories.hpp"
#include "graphics_binding/GY/GYFontDict.hpp"
#include "graphics_binding/GY/GYFontSet.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace gb = XUB_T_MT;
using gb::GYObject;
using gfx_test::P;
using gfx_test::Publish;
using xub::XUBContainer;
using xub::XUBError;

// A small font engine: the procedures the wrappers reach record their calls; every other
// procedure of a registered interface is a placeholder that is never called.
std::vector<std::string> gCalls;
std::int32_t gAddRefStatus = 1;
std::int32_t gNameFlag = 1;
bool gFailName = false;
XUBContainer gLastTextList = nullptr;
XUBContainer gImage = nullptr;
std::int32_t gImageFlag = 0;
int gFontAStorage = 0;
int gFontBStorage = 0;
// Objects of this small engine are plain addresses.
const GYObject gFontA = reinterpret_cast<GYObject>(&gFontAStorage);
const GYObject gFontB = reinterpret_cast<GYObject>(&gFontBStorage);

std::int32_t FakeAddRef(GYObject) {
    gCalls.emplace_back("AddRef");
    return gAddRefStatus;
}
void FakeRelease(GYObject) {
    gCalls.emplace_back("Release");
}
XUBError FakeNewGDICache(GYObject* result) {
    gCalls.emplace_back("NewGDICache");
    *result = gFontA;
    return nullptr;
}
XUBError FakeGetFullName(GYObject, std::int32_t* flag, char* buffer, std::uint64_t size) {
    if (gFailName) {
        return gb::binder::NewError("no name", "GY", 7, 0, 0);
    }
    std::strncpy(buffer, "Fake Sans", size);
    *flag = gNameFlag;
    return nullptr;
}
XUBError FakeStreamForSWF(GYObject, xub::XUBStream, std::int32_t m, std::int32_t a, std::int32_t b,
                          std::int32_t c, std::int32_t d, std::int32_t e) {
    gCalls.push_back("StreamForSWF " + std::to_string(m) + " " + std::to_string(a) + " " +
                     std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d) + " " +
                     std::to_string(e));
    return nullptr;
}
XUBError FakeFindFontByID(GYObject* result, GYObject, std::uint32_t id) {
    gCalls.push_back("FindFontByID " + std::to_string(id));
    *result = id == 0 ? nullptr : gFontB;
    return nullptr;
}
XUBError FakeFindFont(GYObject, const char* name, GYObject* font, xub::XUBStringAtom* atom) {
    gCalls.push_back(std::string("FindFont ") + name);
    if (std::strcmp(name, "none") == 0) {
        return nullptr;
    }
    *font = gFontB;
    *atom = gb::binder::NewStringAtom("Fake-Bold");
    return nullptr;
}
XUBError FakeMemberTest(GYObject, GYObject, GYObject* result) {
    gCalls.emplace_back("MemberTest");
    *result = gFontA;
    return nullptr;
}
XUBError FakeGetNthFont(GYObject, const std::uint64_t* index, GYObject* result) {
    gCalls.push_back("GetNthFont " + std::to_string(*index));
    *result = gFontB;
    return nullptr;
}
XUBError FakeNewTextList(GYObject, XUBContainer* result) {
    gCalls.emplace_back("NewTextList");
    gLastTextList = binder::NewContainer("GYTextList");
    *result = gLastTextList;
    return nullptr;
}
XUBError FakeGetTextImage(XUBContainer, void*, void*, std::int32_t third, XUBContainer* image,
                          std::int32_t* flag, void*) {
    gCalls.push_back("GetTextImage " + std::to_string(third));
    *image = gImage;
    *flag = gImageFlag;
    return nullptr;
}

XUBError FakeType3Desc(XUBContainer, void*, void*, XUBContainer* list, std::uint32_t* value) {
    gCalls.emplace_back("GetNthType3GlyphDescV2");
    *list = gImage;
    *value = 77;
    return nullptr;
}
XUBError FakeGlyphInfo(GYObject, std::uint64_t index, xub::XUBStringAtom* name, void*, void*,
                       XUBContainer* list, void*) {
    gCalls.push_back("Type3FontInfoGetNthGlyphInfo " + std::to_string(index));
    static xub::XUBStringAtom sName = nullptr;
    if (sName == nullptr || binder::AtomReferences(sName) == 0) {
        sName = gb::binder::NewStringAtom("glyph");
    }
    *name = sName; // lent: the caller takes its own reference
    *list = gImage;
    return nullptr;
}

void MoveUnregisterCount() {
    binder::RegisterProcedure("GYTestOther", "M", "P", gfx_test::Fake<1>());
    binder::UnregisterInterface("GYTestOther");
}

std::vector<binder::MethodEntry> TextListMethods(std::size_t count) {
    std::vector<binder::MethodEntry> methods;
    const char* names[][2] = {{"AddText", "GYTextListAddTextProc"},
                              {"GetNumText", "GYTextListGetNumTextProc"},
                              {"GetNthText", "GYTextListGetNthTextProc"},
                              {"HasSyntheticBold", "GYTextListHasSyntheticBold"},
                              {"GetTextImage", "GYTextListGetTextImageV2"}};
    for (std::size_t i = 0; i < count; ++i) {
        methods.push_back(
            {names[i][0], names[i][1], i == 4 ? P(&FakeGetTextImage) : gfx_test::Fake<2>()});
    }
    return methods;
}

std::vector<binder::MethodEntry> TextMethods() {
    const char* methods[] = {"GetFont",
                             "GetCharMatrix",
                             "GetGlyphs",
                             "GetEncoding",
                             "GetDesignVector",
                             "GetWritingDirection",
                             "HasVertGlyphs",
                             "GetFlags",
                             "GetBoundingBox",
                             "GetQuickBoundingBox",
                             "GetOrientedBBox",
                             "HasSyntheticBold",
                             "GetOutlines",
                             "DoPlatformShow",
                             "GetRasterWarningInfo",
                             "GetNumGlyphs",
                             "GetTextGlyphs",
                             "ReleaseGlyphPointers",
                             "GetHOVSetupInfo",
                             "GetNumType3GlyphDescs",
                             "GetNthType3GlyphDesc",
                             "GetNthType3GlyphDescV2"};
    std::vector<binder::MethodEntry> entries;
    for (const char* m : methods) {
        std::string procedure =
            std::string("GYText") + m + (std::strcmp(m, "GetGlyphs") == 0 ? "V2" : "");
        entries.push_back({m, procedure,
                           std::strcmp(m, "GetNthType3GlyphDescV2") == 0 ? P(&FakeType3Desc)
                                                                         : gfx_test::Fake<3>()});
    }
    return entries;
}

class GlyphorTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        Publish<gb::GYBaseInterface>({{"AddRef", P(&FakeAddRef)}, {"Release", P(&FakeRelease)}});
        Publish<gb::GYGDICacheInterface>({{"NewGDICache", P(&FakeNewGDICache)}});
        Publish<gb::GYFontDictInterface>({{"GetFullName", P(&FakeGetFullName)},
                                          {"GetFamilyName", P(&FakeGetFullName)},
                                          {"StreamForSWF", P(&FakeStreamForSWF)},
                                          {"Type3FontInfoGetNthGlyphInfo", P(&FakeGlyphInfo)}});
        Publish<gb::GYFontSetInterface>({{"FindFontByID", P(&FakeFindFontByID)},
                                         {"FindFont", P(&FakeFindFont)},
                                         {"MemberTest", P(&FakeMemberTest)}});
        Publish<gb::GYFamilyInterface>({{"GetNthFont", P(&FakeGetNthFont)}});
        Publish<gb::GYNewTextListInterface>({{"NewTextList", P(&FakeNewTextList)}});
        binder::DefineImplementation("GYTextList", TextListMethods(5));
        binder::DefineImplementation("GYTextListPartial", TextListMethods(4));
        Publish<gb::HOVImageInterface>();
        Publish<gb::HOVDisplayListInterface>();
        binder::DefineImplementation("GYText", TextMethods());
        binder::DefineImplementation("HOVImage", {});
        gImage = binder::NewContainer("HOVImage");
        // Loads the tables that direct wrappers rely on.
        ASSERT_NE(gb::GYBaseInterface::GetProcTable(), nullptr);
        ASSERT_NE(gb::GYFontDictInterface::GetProcTable(), nullptr);
        ASSERT_NE(gb::GYFontSetInterface::GetProcTable(), nullptr);
        gCalls.clear();
        gAddRefStatus = 1;
        gNameFlag = 1;
        gFailName = false;
        gImageFlag = 0;
        binder::ClearLookupLog();
    }
    void TearDown() override {
        gb::binder::ContainerRelease(gImage);
        gb::GYTextListTables().Terminate();
        gb::GYTextListTables().Reset();
        gb::GYTextTables().Terminate();
        gb::GYTextTables().Reset();
        StartedBinder::TearDown();
    }
};

TEST_F(GlyphorTest, HolderTakesAReferenceOnlyWhenAskedAndEmptiesWhenRefused) {
    struct Case {
        GYObject object;
        bool owned;
        std::int32_t addRefStatus;
        bool holds;
        std::vector<std::string> calls; // making, then destroying
    };
    const Case cases[] = {
        {nullptr, false, 1, false, {}},
        {gFontA, false, 1, true, {"AddRef", "Release"}},
        {gFontA, false, 0, false, {"AddRef"}},
        {gFontA, true, 1, true, {"Release"}},
    };
    for (const Case& c : cases) {
        gCalls.clear();
        gAddRefStatus = c.addRefStatus;
        {
            gb::GYObjectHolder holder(c.object, c.owned);
            EXPECT_EQ(static_cast<bool>(holder), c.holds);
            EXPECT_EQ(holder.get(), c.holds ? c.object : nullptr);
        }
        EXPECT_EQ(gCalls, c.calls);
    }
}

TEST_F(GlyphorTest, HolderMovesItsReferenceAndAddRefOfAnEmptyHolderCallsNothing) {
    gb::GYObjectHolder empty;
    EXPECT_FALSE(empty.AddRef());
    gb::GYObjectHolder a(gFontA, true);
    gb::GYObjectHolder b(std::move(a));
    EXPECT_FALSE(a);
    a = std::move(b);
    EXPECT_EQ(a.get(), gFontA);
    EXPECT_TRUE(a.AddRef());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"AddRef"}));
}

TEST_F(GlyphorTest, RevalidatingWrapperReloadsOnlyAfterTheCountMoved) {
    EXPECT_EQ(gb::GYGDICache::NewGDICache(), gFontA);
    const int first = binder::LookupCount("GYGDICacheInterface");
    EXPECT_EQ(gb::GYGDICache::NewGDICache(), gFontA);
    EXPECT_EQ(binder::LookupCount("GYGDICacheInterface"), first);
    MoveUnregisterCount();
    EXPECT_EQ(gb::GYGDICache::NewGDICache(), gFontA);
    EXPECT_EQ(binder::LookupCount("GYGDICacheInterface"), first + 1);
    EXPECT_EQ(binder::LookedUp("GYGDICacheInterface").back(), "GYGDICacheNewGDICacheProc");
    EXPECT_EQ(gb::GYGDICacheInterface::Cache().validCount, binder::UnregisterCount());
}

TEST_F(GlyphorTest, AWrapperWhoseInterfaceIsGoneRaisesInsteadOfCallingNull) {
    binder::UnregisterInterface("GYNewTextListInterface");
    EXPECT_THROW(gb::GYNewTextList::NewEmptyTextList(), gb::CXUBError);
    // Without missing-procedure mode the getter only answers null; the wrapper still raises.
    gb::XUBClient().missingProcedureMode = false;
    try {
        gb::GYNewTextList::NewEmptyTextList();
        ADD_FAILURE() << "no exception";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "Missing Interface");
    }
    gb::XUBClient().missingProcedureMode = true;
}

TEST_F(GlyphorTest, NameWrappersTurnTheFlagIntoABooleanAndRaiseErrors) {
    char buffer[32] = {};
    for (std::int32_t flag : {0, 1, 5}) {
        gNameFlag = flag;
        EXPECT_EQ(gb::GYFontDict::GetFullName(gFontA, buffer, sizeof buffer), flag != 0);
        EXPECT_EQ(gb::GYFontDict::GetFamilyName(gFontA, buffer, sizeof buffer), flag != 0);
    }
    EXPECT_STREQ(buffer, "Fake Sans");
    gFailName = true;
    try {
        gb::GYFontDict::GetFullName(gFontA, buffer, sizeof buffer);
        FAIL() << "no exception";
    } catch (const gb::CXUBError& e) {
        EXPECT_TRUE(e.Is("GY", 7));
        EXPECT_STREQ(e.what(), "no name");
    }
}

TEST_F(GlyphorTest, ShortStreamForSWFPassesTwoAndFiveZeros) {
    gb::GYFontDict::StreamForSWF(gFontA, nullptr);
    gb::GYFontDict::StreamForSWF(gFontA, nullptr, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"StreamForSWF 2 0 0 0 0 0", "StreamForSWF 1 2 3 4 5 6"}));
}

TEST_F(GlyphorTest, FoundFontsAreAdoptedOrTakenWithANewReference) {
    {
        gb::GYObjectHolder owned = gb::GYFontSet::FindFontByID(gFontA, 9);
        EXPECT_EQ(owned.get(), gFontB);
        gb::GYObjectHolder none = gb::GYFontSet::FindFontByID(gFontA, 0);
        EXPECT_FALSE(none);
        gb::GYObjectHolder counted = gb::GYFamily::GetNthFont(gFontA, 3);
        EXPECT_EQ(counted.get(), gFontB);
    }
    EXPECT_EQ(gCalls, (std::vector<std::string>{"FindFontByID 9", "FindFontByID 0", "GetNthFont 3",
                                                "AddRef", "Release", "Release"}));
}

TEST_F(GlyphorTest, FindFontFillsTheCallersNameAndReleasesItsOldAtom) {
    const int atoms = binder::LiveAtoms();
    {
        gb::AtomString name("previous");
        gb::GYObjectHolder font = gb::GYFontSet::FindFont(gFontA, "Fake", name);
        EXPECT_EQ(font.get(), gFontB);
        EXPECT_STREQ(name.GetText(), "Fake-Bold");
        EXPECT_EQ(binder::LiveAtoms(), atoms + 1);
        EXPECT_EQ(binder::AtomReferences(name.GetAtom()), 1);
        gb::GYObjectHolder none = gb::GYFontSet::FindFont(gFontA, "none", name);
        EXPECT_FALSE(none);
        EXPECT_EQ(name.GetText(), nullptr);
    }
    EXPECT_EQ(binder::LiveAtoms(), atoms);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"FindFont Fake", "FindFont none", "Release"}));
}

TEST_F(GlyphorTest, MemberTestRevalidatesTheFontSetTableAfterTheCall) {
    MoveUnregisterCount();
    gb::GYObjectHolder set = gb::GYFontSet::MemberTest(gFontA, gFontB);
    EXPECT_EQ(set.get(), gFontA);
    EXPECT_EQ(gb::GYFontSetInterface::Cache().validCount, binder::UnregisterCount());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"MemberTest"}));
}

TEST_F(GlyphorTest, TextListHandleBindsOnlyACompleteClass) {
    XUBContainer partial = binder::NewContainer("GYTextListPartial");
    try {
        gb::GYTextListHandle::FromContainer(partial);
        FAIL() << "no exception";
    } catch (const gb::CXUBError& e) {
        EXPECT_STREQ(e.what(), "invalid container");
    }
    EXPECT_EQ(binder::ContainerReferences(partial), 1);

    XUBContainer complete = binder::NewContainer("GYTextList");
    {
        gb::GYTextListHandle handle = gb::GYTextListHandle::FromContainer(complete);
        EXPECT_EQ(binder::ContainerReferences(complete), 2);
        ASSERT_NE(handle.table(), nullptr);
        EXPECT_EQ(handle.table()->procs[gb::gy_text_list_procs::GetTextImage],
                  P(&FakeGetTextImage));
    }
    EXPECT_EQ(binder::ContainerReferences(complete), 1);

    binder::RejectContainer(complete, true);
    EXPECT_THROW(gb::GYTextListHandle::FromContainer(complete), gb::CXUBError);
    binder::RejectContainer(complete, false);
    gb::binder::ContainerRelease(partial);
    gb::binder::ContainerRelease(complete);
}

TEST_F(GlyphorTest, Type3ResultsComeBackWithReferencesOfTheirOwn) {
    XUBContainer text = binder::NewContainer("GYText");
    {
        gb::GYTextHandle handle = gb::GYTextHandle::FromContainer(text);
        std::uint32_t value = 0;
        gb::HOVObjectHandle list = handle.GetNthType3GlyphDescV2(nullptr, nullptr, value);
        EXPECT_EQ(value, 77u);
        EXPECT_EQ(list.container.get(), gImage);
        EXPECT_EQ(list.table, gb::HOVDisplayListInterface::Cache().procs);
        EXPECT_EQ(binder::ContainerReferences(gImage), 2);

        gb::AtomString name("old");
        gb::HOVObjectHandle previous = gb::HOVObjectHandle::ImageFromContainer(gImage);
        const int atoms = binder::LiveAtoms();
        gb::GYFontDict::Type3FontInfoGetNthGlyphInfo(gFontA, 5, name, nullptr, nullptr, previous,
                                                     nullptr);
        EXPECT_STREQ(name.GetText(), "glyph");
        EXPECT_EQ(binder::AtomReferences(name.GetAtom()), 2); // the engine's and the holder's
        EXPECT_EQ(binder::LiveAtoms(), atoms);                // "old" went, "glyph" stays
        EXPECT_EQ(previous.table, gb::HOVDisplayListInterface::Cache().procs);
        EXPECT_EQ(binder::ContainerReferences(gImage), 3);
        gb::binder::DeleteStringAtom(name.GetAtom()); // the engine's reference
    }
    EXPECT_EQ(binder::ContainerReferences(gImage), 1);
    EXPECT_EQ(binder::ContainerReferences(text), 1);
    gb::binder::ContainerRelease(text);
}

TEST_F(GlyphorTest, OneShotTextImageReleasesItsTemporaryList) {
    for (std::int32_t engineFlag : {0, 3}) {
        gImageFlag = engineFlag;
        bool flag = engineFlag == 0;
        gb::HOVObjectHandle image = gb::GetTextImage(gFontA, nullptr, nullptr, 4, flag, nullptr);
        EXPECT_EQ(flag, engineFlag != 0);
        EXPECT_EQ(image.container.get(), gImage);
        EXPECT_EQ(image.table, gb::HOVImageInterface::Cache().procs);
        EXPECT_EQ(binder::ContainerReferences(gImage), 2);
        // The factory's reference was the handle's, so the list is gone with it.
        EXPECT_EQ(binder::ContainerReferences(gLastTextList), -1);
    }
    EXPECT_EQ(binder::ContainerReferences(gImage), 1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"NewTextList", "GetTextImage 4", "NewTextList",
                                                "GetTextImage 4"}));
}

} // namespace
