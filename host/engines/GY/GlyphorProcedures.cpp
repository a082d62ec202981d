// The font engine's procedures that callers in this library use, each published with its own
// signature and behaviour, and the kinds of live objects they hand out. Every other procedure
// of its catalogue (engines/GY/GlyphorCatalogue.cpp) is published with the convention
// signature (engines/TypedProcedure.hpp).

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engines/EnginesCatalogue.hpp"
#include "engines/GY/GlyphorCatalogue.hpp"
#include "engines/GY/GlyphorObjectKinds.hpp"
#include "engines/XUB/Binder.hpp"
#include "engines/XUB/BinderState.hpp"

ENGINE_TYPED_FILE

namespace engines::detail {

// Font dictionaries, sets, CMaps and encodings are plain objects; texts, text lists and
// emitters also implement the container classes whose tables the binding looks up per
// container.
constinit const ObjectKind kGYFontDictObject{"GYFontDict"};
constinit const ObjectKind kGYFontSetObject{"GYFontSet"};
constinit const ObjectKind kGYCMapObject{"GYCMap"};
constinit const ObjectKind kGYEncodingObject{"GYEncoding"};
constinit const ObjectKind kGYObject{"GYObject"};
constinit const ObjectKind kGYTextObject{"GYText"};
constinit const ObjectKind kGYTextListObject{"GYTextListObject"};
constinit const ObjectKind kGYTextWithCTMListObject{"GYTextWithCTMList"};
constinit const ObjectKind kGYPSEmitterObject{"GYPSEmitter"};
constinit const ObjectKind kGYGraphicObject{"GYGraphic"};

namespace {

using O = gy::GYObject;
using OP = gy::GYObject*;
using C = xub::XUBContainer;
using CP = xub::XUBContainer*;
using S = xub::XUBStream;
using E = xub::XUBError;
using AP = xub::XUBStringAtom*;
using CS = const char*;
using B = char*;
using V = void*;
using I = std::int32_t;
using IP = std::int32_t*;
using W = std::uint32_t;
using WP = std::uint32_t*;
using Q = std::uint64_t;
using QP = std::uint64_t*;
using D = double;

/// The engine's own reference of the glyph name it lends.
xub::XUBStringAtom gGlyphName = nullptr;

/// Stores `value` in the first out-parameter of its type among `args`.
template <class T, class... A>
void StoreFirst(T value, A... args) {
    bool stored = false;
    auto store = [&](auto p) {
        if constexpr (std::is_same_v<decltype(p), T*>) {
            if (!stored && p != nullptr) {
                *p = value;
                stored = true;
            }
        }
    };
    (store(args), ...);
}

/// The base interface: a reference more (1) of a live object, none (0) of anything else; and
/// one reference less.
struct CountsUp : Neutral {
    static I Run(C owner, O) {
        if (binder::ContainerReferences(owner) <= 0) {
            return 0;
        }
        binder::AddRefContainer(owner);
        return 1;
    }
};
struct CountsDown : Neutral {
    static void Run(C owner, O) { binder::ReleaseContainer(owner); }
};

/// `Base`, and then `Value` in the first out-parameter of its type: the engine's count, number
/// or flag.
template <auto Value, class Base = Neutral>
struct Yields : Base {
    template <class... A>
    static void Run(C, A... args) {
        StoreFirst(Value, args...);
    }
};

/// A font found by name: a new font, and its name as an atom handed over with it.
struct FoundByName : Creates<kGYFontDictObject> {
    template <class... A>
    static void Run(C, A... args) {
        StoreFirst(binder::detail::NewAtom(kGYFoundFontName), args...);
    }
};

/// A Type 3 glyph's description: the font's own display list and the engine's glyph name, both
/// lent.
struct GlyphInfo : Lends<kGYGraphicObject> {
    template <class... A>
    static void Run(C, A... args) {
        StoreFirst(gGlyphName, args...);
    }
};

using Font = Creates<kGYFontDictObject>;
using LentFont = Lends<kGYFontDictObject>;
using IsFont = Answers<kGYFontDictObject>;
using CMap = Creates<kGYCMapObject>;
using Encoding = Creates<kGYEncodingObject>;
using Obj = Creates<kGYObject>;
using Text = Creates<kGYTextObject>;

using BufferName = E (*)(O, IP, B, Q);
using IndexedName = E (*)(O, IP, Q, B, Q);
using TextRun = E (*)(O, const void*, Q, Q, I, Q, OP);
using CodePointRun = E (*)(O, const W*, Q, Q, I, Q, OP);
using Stream = E (*)(O, S, I);
using Pair = E (*)(O, O);

} // namespace

const TypedProcedure kGlyphorTyped[] = {
    // Reference counts of every object.
    ENGINE_TYPED("GYBaseInterface", "AddRef", I (*)(O), CountsUp),
    ENGINE_TYPED("GYBaseInterface", "Release", void (*)(O), CountsDown),

    // Texts and text lists.
    ENGINE_TYPED("GYGDICacheInterface", "NewGDICache", E (*)(OP), Obj),
    ENGINE_TYPED("GYNewTextInterface", "NewText", TextRun, Text),
    ENGINE_TYPED("GYNewTextInterface", "NewCPText", CodePointRun, Text),
    ENGINE_TYPED("GYNewTextInterface", "NewFontInstText", TextRun, Text),
    ENGINE_TYPED("GYNewTextInterface", "NewFontInstCPText", CodePointRun, Text),
    ENGINE_TYPED("GYNewTextListInterface", "NewTextList", E (*)(O, CP), Creates<kGYTextListObject>),
    ENGINE_TYPED("GYNewTextListInterface", "NewEmptyTextList", E (*)(CP),
                 Creates<kGYTextListObject>),
    ENGINE_TYPED("GYNewTextWithCTMListInterface", "NewTextList", E (*)(O, const D*, I, CP),
                 Creates<kGYTextWithCTMListObject>),
    ENGINE_TYPED("GYNewTextWithCTMListInterface", "NewEmptyTextList", E (*)(CP),
                 Creates<kGYTextWithCTMListObject>),

    // Font dictionaries: factories.
    ENGINE_TYPED("GYFontDictInterface", "FallbackFontSetNewCSS", E (*)(OP, O, O, O), Obj),
    ENGINE_TYPED("GYFontDictInterface", "FallbackFontSetNewCSS_", E (*)(OP, O, O), Obj),
    ENGINE_TYPED("GYFontDictInterface", "NewFont", E (*)(OP, S, I), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewSizedStreamFont", E (*)(OP, S, Q, I), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewFauxFont", E (*)(OP, O), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewSyntheticFont", E (*)(OP, O, I, D), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewCompositeFont", E (*)(OP, O, CS), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewType3Font", E (*)(OP, O, O), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewSVGFont", E (*)(OP, O, O), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewCopiedFont", E (*)(OP, O), Font),
    ENGINE_TYPED("GYFontDictInterface", "NewSubstituteFont", E (*)(OP, O, O, I), Font),

    // Font dictionaries: names (a font has them, nothing else does), JRKV data, added glyphs.
    ENGINE_TYPED("GYFontDictInterface", "GetFullName", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetWinMenuName", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetVersionString", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetVendorID", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetFamilyName", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetStyleName", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetPlatformMenuName", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetSWFFontDesc", BufferName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetNthJRKVName", IndexedName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetNthJRKVVersionString", IndexedName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "GetNthInstalledMMInstanceName", IndexedName, IsFont),
    ENGINE_TYPED("GYFontDictInterface", "BuildJRKV", E (*)(IP, O), Yields<I{1}>),
    ENGINE_TYPED("GYFontDictInterface", "GetJRKVMajor", E (*)(O, WP), Yields<W{3}>),
    ENGINE_TYPED("GYFontDictInterface", "GetJRKVMinor", E (*)(O, WP), Yields<W{14}>),
    ENGINE_TYPED("GYFontDictInterface", "GetNumJRKVComponents", E (*)(O, QP), Yields<Q{5}>),
    ENGINE_TYPED("GYFontDictInterface", "GetNthJRKVType", E (*)(O, WP, Q), Yields<W{9}>),
    ENGINE_TYPED("GYFontDictInterface", "Type3FontInfoAddGlyph",
                 E (*)(O, WP, CS, D, C, std::uint8_t), Yields<W{41}>),
    ENGINE_TYPED("GYFontDictInterface", "SVGFontInfoAddGlyph", E (*)(O, WP, CS, Q, const W*),
                 Yields<W{42}>),

    // Font dictionaries: calls without a result.
    ENGINE_TYPED("GYFontDictInterface", "CSSPreferencesAddLastDitchFont", E (*)(O, CS), Neutral),
    ENGINE_TYPED("GYFontDictInterface", "CSSFontDescriptionAddFont", Pair, Neutral),
    ENGINE_TYPED("GYFontDictInterface", "ComponentFontsAdd", E (*)(O, O, O), Neutral),
    ENGINE_TYPED("GYFontDictInterface", "FontValuesSetCSSFontProperties", Pair, Neutral),
    ENGINE_TYPED("GYFontDictInterface", "StreamForPDF", Stream, Neutral),
    ENGINE_TYPED("GYFontDictInterface", "StreamOTForPDF", Stream, Neutral),
    ENGINE_TYPED("GYFontDictInterface", "StreamOptimizedTTForPDF", Stream, Neutral),
    ENGINE_TYPED("GYFontDictInterface", "StreamForSWF", E (*)(O, S, I, I, I, I, I, I), Neutral),
    ENGINE_TYPED("GYFontDictInterface", "StreamForLayout", E (*)(O, S), Neutral),

    // Font dictionaries: the fonts of a fallback set, and Type 3 glyphs (lent by their owner).
    ENGINE_TYPED("GYFontDictInterface", "FallbackFontSetGetNextFontPartition",
                 E (*)(O, const std::uint16_t*, Q, I, OP), LentFont),
    ENGINE_TYPED("GYFontDictInterface", "FallbackFontSetGetNextFontPartition_",
                 E (*)(O, const std::uint16_t*, Q, OP), LentFont),
    ENGINE_TYPED("GYFontDictInterface", "FallbackFontSetFindFont", E (*)(O, OP, W), LentFont),
    ENGINE_TYPED("GYFontDictInterface", "Type3FontInfoGetNthGlyphInfo",
                 E (*)(O, Q, AP, V, V, CP, V), GlyphInfo),

    // CMaps and encodings.
    ENGINE_TYPED("GYCMapInterface", "NewCMap", E (*)(OP, S), CMap),
    ENGINE_TYPED("GYEncodingInterface", "NewFromPreDefEncoding", E (*)(OP, I), Encoding),
    ENGINE_TYPED("GYEncodingInterface", "NewFromGYCMap", E (*)(OP, O), Encoding),
    ENGINE_TYPED("GYEncodingInterface", "NewFromGlyphNames", E (*)(OP, const char* const*, Q),
                 Encoding),
    ENGINE_TYPED("GYEncodingInterface", "NewFromCodePage", E (*)(OP, W), Encoding),
    ENGINE_TYPED("GYEncodingInterface", "NewFromcmap", E (*)(OP, O, I, I), Encoding),
    ENGINE_TYPED("GYEncodingInterface", "NewEncodingInstance", E (*)(OP, O, O), Encoding),
    ENGINE_TYPED("GYEncodingInterface", "GetCharacterBoundaries",
                 E (*)(O, IP, const void*, Q, std::uint8_t*), Answers<kGYEncodingObject>),

    // Font sets and families.
    ENGINE_TYPED("GYFontSetInterface", "AddFont", Pair, Neutral),
    ENGINE_TYPED("GYFontSetInterface", "AddCMap", Pair, Neutral),
    ENGINE_TYPED("GYFontSetInterface", "RemoveFont", Pair, Neutral),
    ENGINE_TYPED("GYFontSetInterface", "FindFontByID", E (*)(OP, O, W), Font),
    ENGINE_TYPED("GYFontSetInterface", "SWFDeviceFontLookup", E (*)(OP, O, CS, I, I), Font),
    ENGINE_TYPED("GYFontSetInterface", "SWFFontLookup", E (*)(OP, O, CS), Font),
    ENGINE_TYPED("GYFontSetInterface", "FindFontSimple", E (*)(O, CS, OP, AP), FoundByName),
    ENGINE_TYPED("GYFontSetInterface", "FindFont", E (*)(O, CS, OP, AP), FoundByName),
    ENGINE_TYPED("GYFontSetInterface", "FindCMap", E (*)(O, OP, CS), CMap),
    ENGINE_TYPED("GYFontSetInterface", "FindCMapFromFontName", E (*)(O, OP, CS), CMap),
    ENGINE_TYPED("GYFontSetInterface", "GetNumAvailableCMaps", E (*)(O, I, QP), Yields<Q{2}>),
    ENGINE_TYPED("GYFontSetInterface", "GetNthAvailableCMap", E (*)(O, I, Q, OP), CMap),
    ENGINE_TYPED("GYFontSetInterface", "MemberTest", E (*)(O, O, OP), Creates<kGYFontSetObject>),
    ENGINE_TYPED("GYFamilyInterface", "GetNthFont", E (*)(O, const Q*, OP), LentFont),

    // PostScript, feature harvests, kerning.
    ENGINE_TYPED("GYNewPSEmitterInterface", "NewPSEmitter", E (*)(CP, S, I),
                 Creates<kGYPSEmitterObject>),
    ENGINE_TYPED("GYPSFontGeneratorInterface", "NewPSFontGenerator", E (*)(OP, O, S, Q, I, Q), Obj),
    ENGINE_TYPED("GYFeatureHarvestInterface", "NewFeatureHarvest", E (*)(OP, O), Obj),
    ENGINE_TYPED("GYCustomKernInterface", "NewCustomKern", E (*)(OP, std::uint16_t), Obj),
    ENGINE_TYPED("GYCustomKernInterface", "NewFromStream", E (*)(OP, S), Obj),
};

const std::size_t kGlyphorTypedCount = sizeof(kGlyphorTyped) / sizeof(kGlyphorTyped[0]);

namespace {

// Class methods of the live texts and text lists: their images and Type 3 glyph descriptions
// are lent (the object's own, with the engine's flag or value); the rest are published with
// the convention signature.
using LentImage = Yields<I{1}, Lends<kGYGraphicObject>>;
using LentGlyph = Yields<W{77}, Lends<kGYGraphicObject>>;
using LentGlyphV2 = Yields<W{78}, Lends<kGYGraphicObject>>;

const TypedProcedure kClassTyped[] = {
    ENGINE_TYPED("GYTextList", "GetTextImage", E (*)(C, V, V, I, CP, IP, V), LentImage),
    ENGINE_TYPED("GYText", "GetNthType3GlyphDesc", E (*)(C, V, V, V, V, CP, WP), LentGlyph),
    ENGINE_TYPED("GYText", "GetNthType3GlyphDescV2", E (*)(C, V, V, CP, WP), LentGlyphV2),
    ENGINE_TYPED("GYText", "unused class method", ConventionSignature, Neutral),
};

constexpr std::size_t kConventionClassMethod = 3;

std::vector<ObjectMethod> Methods(const ClassMethod* methods, std::size_t count,
                                  const char* className) {
    std::vector<ObjectMethod> result;
    for (std::size_t i = 0; i < count; ++i) {
        xub::XUBProc address = kClassTyped[kConventionClassMethod].address;
        for (const TypedProcedure& t : kClassTyped) {
            if (std::string(t.interfaceName) == className &&
                std::string(t.method) == methods[i].method) {
                address = t.address;
            }
        }
        result.push_back({methods[i].method, methods[i].procedure, address});
    }
    return result;
}

} // namespace

void StartGlyphorObjects() {
    for (const TypedProcedure& t : kClassTyped) {
        NameProcedure(t.address, std::string(t.interfaceName) + "." + t.method);
    }
    for (const ObjectKind* kind : {&kGYFontDictObject, &kGYFontSetObject, &kGYCMapObject,
                                   &kGYEncodingObject, &kGYObject, &kGYGraphicObject}) {
        DefineObjectKind(*kind, {});
    }
    DefineObjectKind(kGYTextObject, Methods(kGYTextClass, kGYTextClassCount, "GYText"));
    DefineObjectKind(kGYTextListObject,
                     Methods(kGYTextListClass, kGYTextListClassCount, "GYTextList"));
    DefineObjectKind(kGYTextWithCTMListObject,
                     Methods(kGYTextWithCTMListClass, kGYTextWithCTMListClassCount, ""));
    DefineObjectKind(kGYPSEmitterObject, Methods(kGYPSEmitterClass, kGYPSEmitterClassCount, ""));
    if (gGlyphName == nullptr) {
        gGlyphName = binder::detail::NewAtom(kGYGlyphName);
    }
}

void StopGlyphorObjects() {
    binder::detail::DeleteAtom(gGlyphName);
    gGlyphName = nullptr;
}

} // namespace engines::detail
