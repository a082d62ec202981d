// The stand-in font engine keeps a catalogue of its own of what it publishes; the binding keeps
// its name tables. The two are checked against each other here, both ways, and the engine's
// texts, text lists and emitters against the binding's per-class tables.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engines/GY/GlyphorCatalogue.hpp"
#include "graphics_binding/GY/GYFactories.hpp"
#include "graphics_binding/GY/GlyphorInterfaces.hpp"
#include "graphics_binding/GY/glyphor_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace kinds = engines::detail;
using Pairs = std::vector<std::pair<std::string, std::string>>;

struct LibraryTable {
    std::string interfaceName;
    Pairs pairs;
};

template <class Iface>
LibraryTable Table() {
    Pairs pairs;
    for (const gb::NamePair* p = Iface::Pairs(); p->method[0] != '\0'; ++p) {
        pairs.emplace_back(p->method, p->procedure);
    }
    return {Iface::Name(), pairs};
}

TEST(GlyphorCatalogue, FontEnginePublishesEveryTableOfTheBindingAndNothingElse) {
    const LibraryTable tables[] = {
        Table<gb::GYGDICacheInterface>(),
        Table<gb::GYNewTextInterface>(),
        Table<gb::GYNewTextListInterface>(),
        Table<gb::GYNewTextWithCTMListInterface>(),
        Table<gb::GYBaseInterface>(),
        Table<gb::GYFontDictInterface>(),
        Table<gb::GYCMapInterface>(),
        Table<gb::GYEncodingInterface>(),
        Table<gb::GYNewPSEmitterInterface>(),
        Table<gb::GYFontSetInterface>(),
        Table<gb::GYFamilyInterface>(),
        Table<gb::GYFamilyListInterface>(),
        Table<gb::GYPSFontGeneratorInterface>(),
        Table<gb::GYFontInstanceInterface>(),
        Table<gb::GYTranslatorInterface>(),
        Table<gb::GYUniSupportInterface>(),
        Table<gb::GYUniPropertiesInterface>(),
        Table<gb::GYGlyphAccessInterface>(),
        Table<gb::GYRasterWarningInterface>(),
        Table<gb::GYFeatureHarvestInterface>(),
        Table<gb::GYCustomKernInterface>(),
    };
    std::set<std::string> library;
    std::set<std::string> published;
    for (const auto& p : engines::PublishedProcedures(engines::Engine::Glyphor)) {
        published.insert(p.interfaceName);
    }
    for (const LibraryTable& t : tables) {
        SCOPED_TRACE(t.interfaceName);
        library.insert(t.interfaceName);
        Pairs pairs;
        for (const auto& p : engines::PublishedProcedures(engines::Engine::Glyphor)) {
            if (t.interfaceName == p.interfaceName) {
                pairs.emplace_back(p.method, p.procedure);
            }
        }
        EXPECT_EQ(pairs, t.pairs);
    }
    EXPECT_EQ(published, library);
}

// Every typed procedure is one of the catalogue's, so none is left unpublished by a typo.
TEST(GlyphorCatalogue, EveryTypedProcedureIsInTheCatalogue) {
    std::set<std::pair<std::string, std::string>> catalogue;
    for (const auto& p : engines::PublishedProcedures(engines::Engine::Glyphor)) {
        catalogue.emplace(p.interfaceName, p.method);
    }
    for (std::size_t i = 0; i < kinds::kGlyphorTypedCount; ++i) {
        const auto& t = kinds::kGlyphorTyped[i];
        EXPECT_EQ(catalogue.count({t.interfaceName, t.method}), 1u)
            << t.interfaceName << "." << t.method;
    }
}

using GlyphorLiveObjectsTest = gfx_test::GlyphorStarted;

// The engine's texts, text lists and emitters implement every method of the binding's
// per-class tables, so each binds.
TEST_F(GlyphorLiveObjectsTest, TextsListsAndEmittersImplementTheBindingsClasses) {
    struct Case {
        const engines::ObjectKind* kind;
        std::function<bool(xub::XUBContainer)> binds;
    };
    const Case cases[] = {
        {&kinds::kGYTextObject,
         [](xub::XUBContainer c) { return gb::GYTextTables().FindTable(c) != nullptr; }},
        {&kinds::kGYTextListObject,
         [](xub::XUBContainer c) { return gb::GYTextListTables().FindTable(c) != nullptr; }},
        {&kinds::kGYTextWithCTMListObject,
         [](xub::XUBContainer c) { return gb::GYTextWithCTMListTables().FindTable(c) != nullptr; }},
        {&kinds::kGYPSEmitterObject,
         [](xub::XUBContainer c) { return gb::GYPSEmitterTables().FindTable(c) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->signature);
        xub::XUBContainer object = engines::NewObject(*c.kind);
        EXPECT_TRUE(c.binds(object));
        engines::binder::ReleaseContainer(object);
    }
}

// The handles' calls reach the engine's class methods: a text list's image and a text's Type 3
// glyph descriptions are the object's own, lent, and each handle takes a reference of its own.
TEST_F(GlyphorLiveObjectsTest, TextAndTextListHandlesTakeTheirOwnReferencesOfLentResults) {
    xub::XUBContainer text = engines::NewObject(kinds::kGYTextObject);
    {
        gb::GYTextHandle handle = gb::GYTextHandle::FromContainer(text);
        std::uint32_t value = 0;
        gb::HOVObjectHandle v1 =
            handle.GetNthType3GlyphDesc(nullptr, nullptr, nullptr, nullptr, value);
        EXPECT_EQ(value, 77u);
        gb::HOVObjectHandle v2 = handle.GetNthType3GlyphDescV2(nullptr, nullptr, value);
        EXPECT_EQ(value, 78u);
        EXPECT_EQ(engines::binder::ContainerReferences(v1.container.get()), 2);
        EXPECT_EQ(engines::binder::ContainerReferences(v2.container.get()), 2);
        EXPECT_EQ(v2.table, gb::HOVDisplayListInterface::Cache().procs);
    }
    engines::binder::ReleaseContainer(text);

    // The one-shot form: the temporary list goes, the image it lent stays with the handle.
    engines::ClearEngineCallLog();
    bool flag = false;
    gb::HOVObjectHandle image = gb::GetTextImage(font_, nullptr, nullptr, 4, flag, nullptr);
    EXPECT_TRUE(flag);
    EXPECT_EQ(engines::binder::ContainerReferences(image.container.get()), 1);
    EXPECT_EQ(image.table, gb::HOVImageInterface::Cache().procs);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"GYNewTextListInterface.NewTextList",
                                                 "GYTextList.GetTextImage"}));
}

} // namespace
