// The font engine's call wrappers against the stand-in engine's live objects, one table per
// family: every wrapper reaches its own procedure with its arguments in order, adopts what the
// engine hands over and takes a reference of what it lends, releases what it replaces, and
// raises "Missing Interface" instead of calling through a table it does not have.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics_binding/GY/GYEncoding.hpp"
#include "graphics_binding/GY/GYFactories.hpp"
#include "graphics_binding/GY/GYFontDict.hpp"
#include "graphics_binding/GY/GYFontSet.hpp"
#include "graphics_binding/GY/glyphor_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
namespace kinds = engines::detail;
using gfx_test::R;
using gfx_test::UnloadedTable;
using gfx_test::W;
using C = xub::XUBContainer;
using kinds::ContainerOf;

std::string Name(const char* interfaceName, const char* method) {
    return std::string(interfaceName) + "." + method;
}

constexpr gb::GYVersionRecord kRecord{11, -12, 13};
const std::uint64_t kMinus12 = static_cast<std::uint64_t>(std::int64_t{-12});

class GlyphorCallsTest : public gfx_test::GlyphorStarted {
protected:
    /// A factory: the new object as the engine made it.
    struct Made {
        const char* interfaceName;
        const char* method;
        std::function<C()> call;
        W words;
        const engines::ObjectKind* kind;
        R reals = {};
    };

    /// Each factory makes an object of its kind with the engine's one reference, which the
    /// wrapper hands on without taking one of its own; without its table it raises.
    static void CheckFactories(const std::vector<Made>& cases) {
        for (const Made& c : cases) {
            SCOPED_TRACE(Name(c.interfaceName, c.method));
            engines::ClearEngineCallLog();
            const C made = c.call();
            ExpectOnlyCall(Name(c.interfaceName, c.method), c.words, c.reals);
            ASSERT_NE(made, nullptr);
            EXPECT_STREQ(binder::SignatureOf(made), c.kind->signature);
            EXPECT_EQ(binder::ContainerReferences(made), 1);
            binder::ReleaseContainer(made);
        }
        for (const Made& c : cases) {
            SCOPED_TRACE(Name(c.interfaceName, c.method));
            MakeUnavailable(c.interfaceName);
            ExpectMissingInterface(c.call);
        }
    }

    /// A lookup whose result is a holder: adopted as owned, or lent and taken with a new
    /// reference.
    struct Found {
        const char* interfaceName;
        const char* method;
        std::function<gb::GYObjectHolder()> call;
        W words;
        const engines::ObjectKind* kind;
        bool lent;
    };

    static void CheckFound(const std::vector<Found>& cases) {
        for (const Found& c : cases) {
            const std::string name = Name(c.interfaceName, c.method);
            SCOPED_TRACE(name);
            engines::ClearEngineCallLog();
            gy::GYObject object = nullptr;
            {
                gb::GYObjectHolder holder = c.call();
                ASSERT_TRUE(holder);
                object = holder.get();
                EXPECT_EQ(KindOf(object), c.kind->signature);
                EXPECT_EQ(engines::LastEngineCall(name).words, c.words);
                if (c.lent) {
                    EXPECT_EQ(Calls(), (std::vector<std::string>{name, "GYBaseInterface.AddRef"}));
                    EXPECT_EQ(Refs(object), 2); // its owner's and the holder's
                } else {
                    EXPECT_EQ(Calls(), std::vector<std::string>{name});
                    EXPECT_EQ(Refs(object), 1);
                }
            }
            // The holder gave its reference back: a lent object stays with its owner.
            EXPECT_EQ(Refs(object), c.lent ? 1 : -1);
        }
    }
};

TEST_F(GlyphorCallsTest, TextFactoriesHandOverTheirTextsAndLists) {
    const char text[] = "Abc";
    const std::uint32_t codePoints[] = {0x41, 0x263A};
    const double matrix[6] = {1, 0, 0, 1, 0, 0};
    const std::uint64_t f = Word(font_);
    const std::uint64_t o = Word(other_);
    CheckFactories({
        {"GYNewTextInterface", "NewText",
         [&] { return ContainerOf(gb::GYNewText::NewText(font_, text, 3, kRecord)); },
         W{f, Word(text), 3, 11, kMinus12, 13}, &kinds::kGYTextObject},
        {"GYNewTextInterface", "NewCPText",
         [&] { return ContainerOf(gb::GYNewText::NewCPText(font_, codePoints, 2, kRecord)); },
         W{f, Word(codePoints), 2, 11, kMinus12, 13}, &kinds::kGYTextObject},
        {"GYNewTextInterface", "NewFontInstText",
         [&] { return ContainerOf(gb::GYNewText::NewFontInstText(other_, text, 3, kRecord)); },
         W{o, Word(text), 3, 11, kMinus12, 13}, &kinds::kGYTextObject},
        {"GYNewTextInterface", "NewFontInstCPText",
         [&] {
             return ContainerOf(gb::GYNewText::NewFontInstCPText(other_, codePoints, 2, kRecord));
         },
         W{o, Word(codePoints), 2, 11, kMinus12, 13}, &kinds::kGYTextObject},
        {"GYNewTextListInterface", "NewTextList",
         [&] { return gb::GYNewTextList::NewTextList(font_); }, W{f}, &kinds::kGYTextListObject},
        {"GYNewTextListInterface", "NewEmptyTextList",
         [] { return gb::GYNewTextList::NewEmptyTextList(); }, W{}, &kinds::kGYTextListObject},
        {"GYNewTextWithCTMListInterface", "NewTextList",
         [&] { return gb::GYNewTextWithCTMList::NewTextList(font_, matrix, -4); },
         W{f, Word(matrix), Word(std::int32_t{-4})}, &kinds::kGYTextWithCTMListObject},
        {"GYNewTextWithCTMListInterface", "NewEmptyTextList",
         [] { return gb::GYNewTextWithCTMList::NewEmptyTextList(); }, W{},
         &kinds::kGYTextWithCTMListObject},
    });
}

TEST_F(GlyphorCallsTest, FontDictionaryFactoriesHandOverTheirObjects) {
    const std::uint64_t f = Word(font_);
    const std::uint64_t o = Word(other_);
    const std::uint64_t s = Word(fontSet_);
    const char name[] = "Composite";
    const char* dict = "GYFontDictInterface";
    CheckFactories({
        {dict, "FallbackFontSetNewCSS",
         [&] {
             return ContainerOf(gb::GYFontDict::FallbackFontSetNewCSS(fontSet_, other_, cmap_));
         },
         W{s, o, Word(cmap_)}, &kinds::kGYObject},
        {dict, "FallbackFontSetNewCSS_",
         [&] { return ContainerOf(gb::GYFontDict::FallbackFontSetNewCSS_(fontSet_, other_)); },
         W{s, o}, &kinds::kGYObject},
        {dict, "NewFont", [&] { return ContainerOf(gb::GYFontDict::NewFont(stream_, -1)); },
         W{Word(stream_), Word(std::int32_t{-1})}, &kinds::kGYFontDictObject},
        {dict, "NewSizedStreamFont",
         [&] { return ContainerOf(gb::GYFontDict::NewSizedStreamFont(stream_, 4096, 2)); },
         W{Word(stream_), 4096, 2}, &kinds::kGYFontDictObject},
        {dict, "NewFauxFont", [&] { return ContainerOf(gb::GYFontDict::NewFauxFont(other_)); },
         W{o}, &kinds::kGYFontDictObject},
        {dict, "NewSyntheticFont",
         [&] { return ContainerOf(gb::GYFontDict::NewSyntheticFont(font_, 3, 0.25)); }, W{f, 3},
         &kinds::kGYFontDictObject, R{0.25}},
        {dict, "NewCompositeFont",
         [&] { return ContainerOf(gb::GYFontDict::NewCompositeFont(other_, name)); },
         W{o, Word(name)}, &kinds::kGYFontDictObject},
        {dict, "NewType3Font",
         [&] { return ContainerOf(gb::GYFontDict::NewType3Font(other_, cmap_)); },
         W{o, Word(cmap_)}, &kinds::kGYFontDictObject},
        {dict, "NewSVGFont", [&] { return ContainerOf(gb::GYFontDict::NewSVGFont(cmap_, other_)); },
         W{Word(cmap_), o}, &kinds::kGYFontDictObject},
        {dict, "NewCopiedFont", [&] { return ContainerOf(gb::GYFontDict::NewCopiedFont(font_)); },
         W{f}, &kinds::kGYFontDictObject},
        {dict, "NewSubstituteFont",
         [&] { return ContainerOf(gb::GYFontDict::NewSubstituteFont(other_, fontSet_, 6)); },
         W{o, s, 6}, &kinds::kGYFontDictObject},
    });
}

TEST_F(GlyphorCallsTest, EncodingFactoriesHandOverTheirEncodingsAndBoundariesAnswerTheFlag) {
    const char* names[] = {"A", "B", "C"};
    const char* enc = "GYEncodingInterface";
    CheckFactories({
        {enc, "NewFromPreDefEncoding",
         [] { return ContainerOf(gb::GYEncoding::NewFromPreDefEncoding(-2)); },
         W{Word(std::int32_t{-2})}, &kinds::kGYEncodingObject},
        {enc, "NewFromGYCMap", [&] { return ContainerOf(gb::GYEncoding::NewFromGYCMap(cmap_)); },
         W{Word(cmap_)}, &kinds::kGYEncodingObject},
        {enc, "NewFromGlyphNames",
         [&] { return ContainerOf(gb::GYEncoding::NewFromGlyphNames(names, 3)); },
         W{Word(names), 3}, &kinds::kGYEncodingObject},
        {enc, "NewFromCodePage", [] { return ContainerOf(gb::GYEncoding::NewFromCodePage(1252)); },
         W{1252}, &kinds::kGYEncodingObject},
        {enc, "NewFromcmap", [&] { return ContainerOf(gb::GYEncoding::NewFromcmap(font_, 3, 1)); },
         W{Word(font_), 3, 1}, &kinds::kGYEncodingObject},
        {enc, "NewEncodingInstance",
         [&] { return ContainerOf(gb::GYEncoding::NewEncodingInstance(encoding_, font_)); },
         W{Word(encoding_), Word(font_)}, &kinds::kGYEncodingObject},
    });

    // The boundary test is direct; the engine's flag comes second and answers for encodings.
    const char bytes[] = "ab";
    std::uint8_t boundaries[2] = {7, 7};
    for (gy::GYObject object : {encoding_, font_}) {
        engines::ClearEngineCallLog();
        EXPECT_EQ(gb::GYEncoding::GetCharacterBoundaries(object, bytes, 2, boundaries),
                  object == encoding_);
        ExpectOnlyCall("GYEncodingInterface.GetCharacterBoundaries",
                       W{Word(object), Word(bytes), 2});
    }
    UnloadedTable<gb::GYEncodingInterface> unloaded;
    ExpectMissingInterface(
        [&] { gb::GYEncoding::GetCharacterBoundaries(encoding_, bytes, 2, boundaries); });
}

TEST_F(GlyphorCallsTest, CacheCMapPostScriptHarvestAndKernFactoriesHandOverTheirObjects) {
    CheckFactories({
        {"GYGDICacheInterface", "NewGDICache",
         [] { return ContainerOf(gb::GYGDICache::NewGDICache()); }, W{}, &kinds::kGYObject},
        {"GYCMapInterface", "NewCMap", [&] { return ContainerOf(gb::GYCMap::NewCMap(stream_)); },
         W{Word(stream_)}, &kinds::kGYCMapObject},
        {"GYNewPSEmitterInterface", "NewPSEmitter",
         [&] { return gb::GYNewPSEmitter::NewPSEmitter(stream_, 3); }, W{Word(stream_), 3},
         &kinds::kGYPSEmitterObject},
        {"GYPSFontGeneratorInterface", "NewPSFontGenerator",
         [&] {
             return ContainerOf(gb::GYPSFontGenerator::NewPSFontGenerator(font_, stream_, kRecord));
         },
         W{Word(font_), Word(stream_), 11, kMinus12, 13}, &kinds::kGYObject},
        {"GYFeatureHarvestInterface", "NewFeatureHarvest",
         [&] { return ContainerOf(gb::GYFeatureHarvest::NewFeatureHarvest(other_)); },
         W{Word(other_)}, &kinds::kGYObject},
        {"GYCustomKernInterface", "NewCustomKern",
         [] { return ContainerOf(gb::GYCustomKern::NewCustomKern(2048)); }, W{2048},
         &kinds::kGYObject},
        {"GYCustomKernInterface", "NewFromStream",
         [&] { return ContainerOf(gb::GYCustomKern::NewFromStream(stream_)); }, W{Word(stream_)},
         &kinds::kGYObject},
    });
}

TEST_F(GlyphorCallsTest, NameCallsPassTheBufferAndAnswerTheEnginesFlag) {
    char buffer[16] = {};
    struct Case {
        const char* method;
        bool direct;
        std::function<bool(gy::GYObject)> call;
        bool indexed = false;
    };
    namespace d = gb::GYFontDict;
    const Case cases[] = {
        {"GetFullName", false, [&](gy::GYObject f) { return d::GetFullName(f, buffer, 16); }},
        {"GetWinMenuName", false, [&](gy::GYObject f) { return d::GetWinMenuName(f, buffer, 16); }},
        {"GetVersionString", false,
         [&](gy::GYObject f) { return d::GetVersionString(f, buffer, 16); }},
        {"GetVendorID", false, [&](gy::GYObject f) { return d::GetVendorID(f, buffer, 16); }},
        {"GetNthJRKVName", false,
         [&](gy::GYObject f) { return d::GetNthJRKVName(f, 4, buffer, 16); }, true},
        {"GetNthJRKVVersionString", false,
         [&](gy::GYObject f) { return d::GetNthJRKVVersionString(f, 4, buffer, 16); }, true},
        {"GetFamilyName", true, [&](gy::GYObject f) { return d::GetFamilyName(f, buffer, 16); }},
        {"GetStyleName", true, [&](gy::GYObject f) { return d::GetStyleName(f, buffer, 16); }},
        {"GetPlatformMenuName", true,
         [&](gy::GYObject f) { return d::GetPlatformMenuName(f, buffer, 16); }},
        {"GetSWFFontDesc", true, [&](gy::GYObject f) { return d::GetSWFFontDesc(f, buffer, 16); }},
        {"GetNthInstalledMMInstanceName", true,
         [&](gy::GYObject f) { return d::GetNthInstalledMMInstanceName(f, 4, buffer, 16); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // A font has its names; a CMap has none, and the engine's zero flag is false.
        for (gy::GYObject object : {font_, cmap_}) {
            engines::ClearEngineCallLog();
            EXPECT_EQ(c.call(object), object == font_);
            // The buffer is the engine's to fill: an output, not logged.
            const W words = c.indexed ? W{Word(object), 4, 16} : W{Word(object), 16};
            ExpectOnlyCall(Name("GYFontDictInterface", c.method), words);
        }
    }
    {
        UnloadedTable<gb::GYFontDictInterface> unloaded;
        for (const Case& c : cases) {
            if (c.direct) {
                SCOPED_TRACE(c.method);
                ExpectMissingInterface([&] { c.call(font_); });
            }
        }
    }
    MakeUnavailable("GYFontDictInterface");
    for (const Case& c : cases) {
        if (!c.direct) {
            SCOPED_TRACE(c.method);
            ExpectMissingInterface([&] { c.call(font_); });
        }
    }
}

TEST_F(GlyphorCallsTest, ValueCallsReturnWhatTheEngineGaveInTheirSlot) {
    const char glyph[] = "g";
    const std::uint32_t codePoints[] = {0x41, 0x42, 0x43};
    const std::uint64_t f = Word(font_);
    const std::uint64_t o = Word(other_);
    struct Case {
        const char* method;
        bool direct;
        std::function<std::uint64_t()> call;
        std::uint64_t value;
        W words;
        R reals = {};
    };
    namespace d = gb::GYFontDict;
    const Case cases[] = {
        {"BuildJRKV", false, [&] { return std::uint64_t{d::BuildJRKV(font_)}; }, 1, W{f}},
        {"GetJRKVMajor", false, [&] { return std::uint64_t{d::GetJRKVMajor(font_)}; }, 3, W{f}},
        {"GetJRKVMinor", false, [&] { return std::uint64_t{d::GetJRKVMinor(font_)}; }, 14, W{f}},
        {"GetNumJRKVComponents", false, [&] { return d::GetNumJRKVComponents(font_); }, 5, W{f}},
        {"GetNthJRKVType", true, [&] { return std::uint64_t{d::GetNthJRKVType(font_, 2)}; }, 9,
         W{f, 2}},
        {"Type3FontInfoAddGlyph", true,
         [&] {
             return std::uint64_t{d::Type3FontInfoAddGlyph(other_, glyph, 0.5, displayList_, 1)};
         },
         41, W{o, Word(glyph), Word(displayList_), 1}, R{0.5}},
        {"SVGFontInfoAddGlyph", true,
         [&] { return std::uint64_t{d::SVGFontInfoAddGlyph(other_, glyph, codePoints)}; }, 42,
         W{o, Word(glyph), 3, Word(codePoints)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        engines::ClearEngineCallLog();
        EXPECT_EQ(c.call(), c.value);
        ExpectOnlyCall(Name("GYFontDictInterface", c.method), c.words, c.reals);
    }
    {
        UnloadedTable<gb::GYFontDictInterface> unloaded;
        for (const Case& c : cases) {
            if (c.direct) {
                SCOPED_TRACE(c.method);
                ExpectMissingInterface(c.call);
            }
        }
    }
    MakeUnavailable("GYFontDictInterface");
    for (const Case& c : cases) {
        if (!c.direct) {
            SCOPED_TRACE(c.method);
            ExpectMissingInterface(c.call);
        }
    }
}

TEST_F(GlyphorCallsTest, CallsWithoutAResultPassTheirArgumentsInOrder) {
    const char family[] = "serif";
    const std::uint64_t f = Word(font_);
    const std::uint64_t o = Word(other_);
    const std::uint64_t s = Word(stream_);
    struct Case {
        const char* method;
        std::function<void()> call;
        W words;
    };
    namespace d = gb::GYFontDict;
    const Case cases[] = {
        {"CSSPreferencesAddLastDitchFont",
         [&] { d::CSSPreferencesAddLastDitchFont(other_, family); }, W{o, Word(family)}},
        {"CSSFontDescriptionAddFont", [&] { d::CSSFontDescriptionAddFont(other_, font_); },
         W{o, f}},
        {"ComponentFontsAdd", [&] { d::ComponentFontsAdd(other_, font_, encoding_); },
         W{o, f, Word(encoding_)}},
        {"FontValuesSetCSSFontProperties",
         [&] { d::FontValuesSetCSSFontProperties(other_, cmap_); }, W{o, Word(cmap_)}},
        {"StreamForPDF", [&] { d::StreamForPDF(font_, stream_, 1); }, W{f, s, 1}},
        {"StreamOTForPDF", [&] { d::StreamOTForPDF(font_, stream_, 2); }, W{f, s, 2}},
        {"StreamOptimizedTTForPDF", [&] { d::StreamOptimizedTTForPDF(font_, stream_, -3); },
         W{f, s, Word(std::int32_t{-3})}},
        {"StreamForSWF", [&] { d::StreamForSWF(font_, stream_, 1, 2, 3, 4, 5, 6); },
         W{f, s, 1, 2, 3, 4, 5, 6}},
        // The short form passes 2 and then five zeros.
        {"StreamForSWF", [&] { d::StreamForSWF(font_, stream_); }, W{f, s, 2, 0, 0, 0, 0, 0}},
        {"StreamForLayout", [&] { d::StreamForLayout(font_, stream_); }, W{f, s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        engines::ClearEngineCallLog();
        c.call();
        ExpectOnlyCall(Name("GYFontDictInterface", c.method), c.words);
    }
    // Direct wrappers do not look their table up again: after the count moved they still call
    // through the table as it was loaded.
    binder::RegisterProcedure("GYTestOther", "M", "P", gfx_test::Fake<1>());
    binder::UnregisterInterface("GYTestOther");
    binder::ClearLookupLog();
    for (const Case& c : cases) {
        engines::ClearEngineCallLog();
        c.call();
        EXPECT_EQ(Calls().size(), 1u) << c.method;
    }
    EXPECT_EQ(binder::LookupCount("GYFontDictInterface"), 0);

    UnloadedTable<gb::GYFontDictInterface> unloaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ExpectMissingInterface(c.call);
    }
}

TEST_F(GlyphorCallsTest, FallbackAndFamilyFontsAreLentAndTakenWithANewReference) {
    const std::uint16_t text[] = {0x41, 0x3042};
    const std::uint64_t o = Word(other_);
    namespace d = gb::GYFontDict;
    const std::vector<Found> fallback = {
        {"GYFontDictInterface", "FallbackFontSetGetNextFontPartition",
         [&] { return d::FallbackFontSetGetNextFontPartition(other_, text, 2, 5); },
         W{o, Word(text), 2, 5}, &kinds::kGYFontDictObject, true},
        {"GYFontDictInterface", "FallbackFontSetGetNextFontPartition_",
         [&] { return d::FallbackFontSetGetNextFontPartition_(other_, text, 2); },
         W{o, Word(text), 2}, &kinds::kGYFontDictObject, true},
        {"GYFontDictInterface", "FallbackFontSetFindFont",
         [&] { return d::FallbackFontSetFindFont(other_, 0x3042); }, W{o, 0x3042},
         &kinds::kGYFontDictObject, true},
    };
    CheckFound(fallback);
    // The family's index goes by address: the engine sees where it is, not its value.
    engines::ClearEngineCallLog();
    {
        gb::GYObjectHolder font = gb::GYFamily::GetNthFont(other_, 3);
        EXPECT_EQ(KindOf(font.get()), kinds::kGYFontDictObject.signature);
        EXPECT_EQ(Refs(font.get()), 2);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"GYFamilyInterface.GetNthFont",
                                                     "GYBaseInterface.AddRef"}));
    }
    UnloadedTable<gb::GYFontDictInterface> unloaded;
    for (const Found& c : fallback) {
        SCOPED_TRACE(c.method);
        ExpectMissingInterface(c.call);
    }
    MakeUnavailable("GYFamilyInterface");
    ExpectMissingInterface([&] { gb::GYFamily::GetNthFont(other_, 3); });
}

TEST_F(GlyphorCallsTest, Type3GlyphInfoTakesItsOwnReferencesAndReleasesWhatItReplaces) {
    gb::AtomString name("previous");
    gb::HOVObjectHandle list = gb::HOVObjectHandle::DisplayListFromContainer(displayList_);
    const int atoms = binder::LiveAtoms();
    gb::GYFontDict::Type3FontInfoGetNthGlyphInfo(font_, 5, name, nullptr, nullptr, list, nullptr);
    EXPECT_EQ(engines::LastEngineCall("GYFontDictInterface.Type3FontInfoGetNthGlyphInfo").words,
              (W{Word(font_), 5, 0, 0, 0}));
    // The name is the engine's, lent: the holder has a reference of its own, and "previous" went.
    EXPECT_STREQ(name.GetText(), kinds::kGYGlyphName);
    EXPECT_EQ(binder::AtomReferences(name.GetAtom()), 2);
    EXPECT_EQ(binder::LiveAtoms(), atoms - 1);
    // The display list is the font's own, taken with a reference; the old one was given back.
    ASSERT_NE(list.container.get(), nullptr);
    EXPECT_NE(list.container.get(), displayList_);
    EXPECT_EQ(binder::ContainerReferences(list.container.get()), 2);
    EXPECT_EQ(binder::ContainerReferences(displayList_), 1);
    EXPECT_EQ(list.table, gb::HOVDisplayListInterface::Cache().procs);

    UnloadedTable<gb::GYFontDictInterface> unloaded;
    ExpectMissingInterface([&] {
        gb::GYFontDict::Type3FontInfoGetNthGlyphInfo(font_, 5, name, nullptr, nullptr, list,
                                                     nullptr);
    });
    EXPECT_STREQ(name.GetText(), kinds::kGYGlyphName);
}

TEST_F(GlyphorCallsTest, FontSetLookupsAdoptWhatTheyFind) {
    const char name[] = "Sans";
    const std::uint64_t s = Word(fontSet_);
    namespace fs = gb::GYFontSet;
    const std::vector<Found> found = {
        {"GYFontSetInterface", "FindFontByID", [&] { return fs::FindFontByID(fontSet_, 9); },
         W{s, 9}, &kinds::kGYFontDictObject, false},
        {"GYFontSetInterface", "SWFDeviceFontLookup",
         [&] { return fs::SWFDeviceFontLookup(fontSet_, name, 1, 0); }, W{s, Word(name), 1, 0},
         &kinds::kGYFontDictObject, false},
        {"GYFontSetInterface", "SWFFontLookup", [&] { return fs::SWFFontLookup(fontSet_, name); },
         W{s, Word(name)}, &kinds::kGYFontDictObject, false},
        {"GYFontSetInterface", "FindCMap", [&] { return fs::FindCMap(fontSet_, name); },
         W{s, Word(name)}, &kinds::kGYCMapObject, false},
        {"GYFontSetInterface", "FindCMapFromFontName",
         [&] { return fs::FindCMapFromFontName(fontSet_, name); }, W{s, Word(name)},
         &kinds::kGYCMapObject, false},
        {"GYFontSetInterface", "GetNthAvailableCMap",
         [&] { return fs::GetNthAvailableCMap(fontSet_, -1, 7); }, W{s, Word(std::int32_t{-1}), 7},
         &kinds::kGYCMapObject, false},
        {"GYFontSetInterface", "MemberTest", [&] { return fs::MemberTest(fontSet_, font_); },
         W{s, Word(font_)}, &kinds::kGYFontSetObject, false},
    };
    CheckFound(found);

    // A font found by name comes with its name, handed over; the caller's old name is released.
    for (auto find : {&fs::FindFont, &fs::FindFontSimple}) {
        gb::AtomString foundName("previous");
        const int atoms = binder::LiveAtoms();
        engines::ClearEngineCallLog();
        {
            gb::GYObjectHolder font = find(fontSet_, name, foundName);
            EXPECT_EQ(KindOf(font.get()), kinds::kGYFontDictObject.signature);
            EXPECT_EQ(Refs(font.get()), 1);
            EXPECT_EQ(engines::EngineCallLog().at(0).words, (W{s, Word(name)}));
            EXPECT_STREQ(foundName.GetText(), kinds::kGYFoundFontName);
            EXPECT_EQ(binder::AtomReferences(foundName.GetAtom()), 1);
            EXPECT_EQ(binder::LiveAtoms(), atoms);
        }
        EXPECT_EQ(Calls().at(0), find == &fs::FindFont ? "GYFontSetInterface.FindFont"
                                                       : "GYFontSetInterface.FindFontSimple");
    }

    struct Plain {
        const char* method;
        std::function<void()> call;
        W words;
    };
    const Plain plain[] = {
        {"AddFont", [&] { fs::AddFont(fontSet_, font_); }, W{s, Word(font_)}},
        {"AddCMap", [&] { fs::AddCMap(fontSet_, cmap_); }, W{s, Word(cmap_)}},
        {"RemoveFont", [&] { fs::RemoveFont(fontSet_, font_); }, W{s, Word(font_)}},
        {"GetNumAvailableCMaps", [&] { EXPECT_EQ(fs::GetNumAvailableCMaps(fontSet_, 4), 2u); },
         W{s, 4}},
    };
    for (const Plain& c : plain) {
        SCOPED_TRACE(c.method);
        engines::ClearEngineCallLog();
        c.call();
        ExpectOnlyCall(Name("GYFontSetInterface", c.method), c.words);
    }

    UnloadedTable<gb::GYFontSetInterface> unloaded;
    for (const Found& c : found) {
        SCOPED_TRACE(c.method);
        ExpectMissingInterface(c.call);
    }
    for (const Plain& c : plain) {
        SCOPED_TRACE(c.method);
        ExpectMissingInterface(c.call);
    }
    gb::AtomString foundName("kept");
    ExpectMissingInterface([&] { fs::FindFontSimple(fontSet_, name, foundName); });
    EXPECT_STREQ(foundName.GetText(), "kept");
}

} // namespace
