#include "graphics_binding/GY/GYFontDict.hpp"

#include <utility>

#include "graphics_binding/GY/GlyphorCall.hpp"

namespace XUB_T_MT::GYFontDict {
namespace {

using gy_call::Check;
using Dict = GYFontDictInterface;
using Slot = GYFontDictInterface::Slot;
using xub::XUBContainer;
using xub::XUBError;
using xub::XUBStream;

/// A revalidating factory: the result slot first, then the arguments.
template <class... A>
GYObject New(std::size_t slot, A... args) {
    using Proc = XUBError (*)(GYObject*, A...);
    GYObject result = nullptr;
    Check(gy_call::Revalidated<Dict, Proc>(slot)(&result, args...));
    return result;
}

/// The procedure of a revalidating or of a direct wrapper.
template <class Proc, bool Revalidate>
Proc ProcOf(std::size_t slot) {
    if constexpr (Revalidate) {
        return gy_call::Revalidated<Dict, Proc>(slot);
    } else {
        return gy_call::Direct<Dict, Proc>(slot);
    }
}

/// A name call: (font, flag, buffer, size); true when the flag is not zero.
template <bool Revalidate>
bool Name(std::size_t slot, GYObject font, char* buffer, std::uint64_t size) {
    using Proc = XUBError (*)(GYObject, std::int32_t*, char*, std::uint64_t);
    std::int32_t flag = 0;
    Check(ProcOf<Proc, Revalidate>(slot)(font, &flag, buffer, size));
    return flag != 0;
}

/// A name call of one of several: (font, flag, index, buffer, size).
template <bool Revalidate>
bool NthName(std::size_t slot, GYObject font, std::uint64_t index, char* buffer,
             std::uint64_t size) {
    using Proc = XUBError (*)(GYObject, std::int32_t*, std::uint64_t, char*, std::uint64_t);
    std::int32_t flag = 0;
    Check(ProcOf<Proc, Revalidate>(slot)(font, &flag, index, buffer, size));
    return flag != 0;
}

/// A revalidating value call: (font, value).
template <class T>
T Value(std::size_t slot, GYObject font) {
    using Proc = XUBError (*)(GYObject, T*);
    T value = 0;
    Check(gy_call::Revalidated<Dict, Proc>(slot)(font, &value));
    return value;
}

/// A direct call without a result.
template <class... A>
void Call(std::size_t slot, A... args) {
    using Proc = XUBError (*)(A...);
    Check(gy_call::Direct<Dict, Proc>(slot)(args...));
}

/// The fallback calls' font: lent by the engine, so the holder takes a reference of its own.
GYObjectHolder Found(GYObject font) {
    return GYObjectHolder::Make<GYFontDictInterface>(font, false);
}

} // namespace

// --- factories ------------------------------------------------------------------------------

GYObject FallbackFontSetNewCSS(GYObject fontSet, GYObject cssProperties, GYObject cssPreferences) {
    return New(Slot::FallbackFontSetNewCSS, fontSet, cssProperties, cssPreferences);
}

GYObject FallbackFontSetNewCSS_(GYObject fontSet, GYObject cssProperties) {
    return New(Slot::FallbackFontSetNewCSS_, fontSet, cssProperties);
}

GYObject NewFont(XUBStream stream, std::int32_t index) {
    return New(Slot::NewFont, stream, index);
}

GYObject NewSizedStreamFont(XUBStream stream, std::uint64_t size, std::int32_t index) {
    return New(Slot::NewSizedStreamFont, stream, size, index);
}

GYObject NewFauxFont(GYObject fontValues) {
    return New(Slot::NewFauxFont, fontValues);
}

GYObject NewSyntheticFont(GYObject font, std::int32_t style, double emboldening) {
    return New(Slot::NewSyntheticFont, font, style, emboldening);
}

GYObject NewCompositeFont(GYObject componentFonts, const char* name) {
    return New(Slot::NewCompositeFont, componentFonts, name);
}

GYObject NewType3Font(GYObject type3FontInfo, GYObject fontValues) {
    return New(Slot::NewType3Font, type3FontInfo, fontValues);
}

GYObject NewSVGFont(GYObject svgFontInfo, GYObject fontValues) {
    return New(Slot::NewSVGFont, svgFontInfo, fontValues);
}

GYObject NewCopiedFont(GYObject font) {
    return New(Slot::NewCopiedFont, font);
}

GYObject NewSubstituteFont(GYObject fontValues, GYObject fontSet, std::int32_t flags) {
    return New(Slot::NewSubstituteFont, fontValues, fontSet, flags);
}

// --- names ----------------------------------------------------------------------------------

bool GetFullName(GYObject font, char* buffer, std::uint64_t size) {
    return Name<true>(Slot::GetFullName, font, buffer, size);
}

bool GetWinMenuName(GYObject font, char* buffer, std::uint64_t size) {
    return Name<true>(Slot::GetWinMenuName, font, buffer, size);
}

bool GetVersionString(GYObject font, char* buffer, std::uint64_t size) {
    return Name<true>(Slot::GetVersionString, font, buffer, size);
}

bool GetVendorID(GYObject font, char* buffer, std::uint64_t size) {
    return Name<true>(Slot::GetVendorID, font, buffer, size);
}

bool GetNthJRKVName(GYObject font, std::uint64_t index, char* buffer, std::uint64_t size) {
    return NthName<true>(Slot::GetNthJRKVName, font, index, buffer, size);
}

bool GetNthJRKVVersionString(GYObject font, std::uint64_t index, char* buffer, std::uint64_t size) {
    return NthName<true>(Slot::GetNthJRKVVersionString, font, index, buffer, size);
}

bool GetFamilyName(GYObject font, char* buffer, std::uint64_t size) {
    return Name<false>(Slot::GetFamilyName, font, buffer, size);
}

bool GetStyleName(GYObject font, char* buffer, std::uint64_t size) {
    return Name<false>(Slot::GetStyleName, font, buffer, size);
}

bool GetPlatformMenuName(GYObject font, char* buffer, std::uint64_t size) {
    return Name<false>(Slot::GetPlatformMenuName, font, buffer, size);
}

bool GetSWFFontDesc(GYObject font, char* buffer, std::uint64_t size) {
    return Name<false>(Slot::GetSWFFontDesc, font, buffer, size);
}

bool GetNthInstalledMMInstanceName(GYObject font, std::uint64_t index, char* buffer,
                                   std::uint64_t size) {
    return NthName<false>(Slot::GetNthInstalledMMInstanceName, font, index, buffer, size);
}

// --- JRKV and added glyphs ------------------------------------------------------------------

bool BuildJRKV(GYObject font) {
    using Proc = XUBError (*)(std::int32_t*, GYObject);
    std::int32_t flag = 0;
    Check(gy_call::Revalidated<Dict, Proc>(Slot::BuildJRKV)(&flag, font));
    return flag != 0;
}

std::uint32_t GetJRKVMajor(GYObject font) {
    return Value<std::uint32_t>(Slot::GetJRKVMajor, font);
}

std::uint32_t GetJRKVMinor(GYObject font) {
    return Value<std::uint32_t>(Slot::GetJRKVMinor, font);
}

std::uint64_t GetNumJRKVComponents(GYObject font) {
    return Value<std::uint64_t>(Slot::GetNumJRKVComponents, font);
}

std::uint32_t GetNthJRKVType(GYObject font, std::uint64_t index) {
    using Proc = XUBError (*)(GYObject, std::uint32_t*, std::uint64_t);
    std::uint32_t value = 0;
    Check(gy_call::Direct<Dict, Proc>(Slot::GetNthJRKVType)(font, &value, index));
    return value;
}

std::uint32_t Type3FontInfoAddGlyph(GYObject type3FontInfo, const char* glyphName, double width,
                                    XUBContainer displayList, std::uint8_t cached) {
    using Proc =
        XUBError (*)(GYObject, std::uint32_t*, const char*, double, XUBContainer, std::uint8_t);
    std::uint32_t glyph = 0;
    Check(gy_call::Direct<Dict, Proc>(Slot::Type3FontInfoAddGlyph)(type3FontInfo, &glyph, glyphName,
                                                                   width, displayList, cached));
    return glyph;
}

std::uint32_t SVGFontInfoAddGlyph(GYObject svgFontInfo, const char* glyphName,
                                  std::span<const std::uint32_t> codePoints) {
    using Proc =
        XUBError (*)(GYObject, std::uint32_t*, const char*, std::uint64_t, const std::uint32_t*);
    std::uint32_t glyph = 0;
    Check(gy_call::Direct<Dict, Proc>(Slot::SVGFontInfoAddGlyph)(
        svgFontInfo, &glyph, glyphName, codePoints.size(), codePoints.data()));
    return glyph;
}

// --- calls without a result -----------------------------------------------------------------

void CSSPreferencesAddLastDitchFont(GYObject cssPreferences, const char* familyName) {
    Call(Slot::CSSPreferencesAddLastDitchFont, cssPreferences, familyName);
}

void CSSFontDescriptionAddFont(GYObject cssDescription, GYObject font) {
    Call(Slot::CSSFontDescriptionAddFont, cssDescription, font);
}

void ComponentFontsAdd(GYObject componentFonts, GYObject font, GYObject encoding) {
    Call(Slot::ComponentFontsAdd, componentFonts, font, encoding);
}

void FontValuesSetCSSFontProperties(GYObject fontValues, GYObject cssProperties) {
    Call(Slot::FontValuesSetCSSFontProperties, fontValues, cssProperties);
}

void StreamForPDF(GYObject font, XUBStream stream, std::int32_t options) {
    Call(Slot::StreamForPDF, font, stream, options);
}

void StreamOTForPDF(GYObject font, XUBStream stream, std::int32_t options) {
    Call(Slot::StreamOTForPDF, font, stream, options);
}

void StreamOptimizedTTForPDF(GYObject font, XUBStream stream, std::int32_t options) {
    Call(Slot::StreamOptimizedTTForPDF, font, stream, options);
}

void StreamForSWF(GYObject font, XUBStream stream, std::int32_t mode, std::int32_t a,
                  std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
    Call(Slot::StreamForSWF, font, stream, mode, a, b, c, d, e);
}

void StreamForSWF(GYObject font, XUBStream stream) {
    StreamForSWF(font, stream, 2, 0, 0, 0, 0, 0);
}

void StreamForLayout(GYObject font, XUBStream stream) {
    Call(Slot::StreamForLayout, font, stream);
}

// --- fallback fonts -------------------------------------------------------------------------

GYObjectHolder FallbackFontSetGetNextFontPartition(GYObject fallbackSet, const std::uint16_t* text,
                                                   std::uint64_t length, std::int32_t script) {
    using Proc =
        XUBError (*)(GYObject, const std::uint16_t*, std::uint64_t, std::int32_t, GYObject*);
    GYObject font = nullptr;
    Check(gy_call::Direct<Dict, Proc>(Slot::FallbackFontSetGetNextFontPartition)(
        fallbackSet, text, length, script, &font));
    return Found(font);
}

GYObjectHolder FallbackFontSetGetNextFontPartition_(GYObject fallbackSet, const std::uint16_t* text,
                                                    std::uint64_t length) {
    using Proc = XUBError (*)(GYObject, const std::uint16_t*, std::uint64_t, GYObject*);
    GYObject font = nullptr;
    Check(gy_call::Direct<Dict, Proc>(Slot::FallbackFontSetGetNextFontPartition_)(fallbackSet, text,
                                                                                  length, &font));
    return Found(font);
}

GYObjectHolder FallbackFontSetFindFont(GYObject fallbackSet, std::uint32_t codePoint) {
    using Proc = XUBError (*)(GYObject, GYObject*, std::uint32_t);
    GYObject font = nullptr;
    Check(
        gy_call::Direct<Dict, Proc>(Slot::FallbackFontSetFindFont)(fallbackSet, &font, codePoint));
    return Found(font);
}

// --- Type 3 glyphs --------------------------------------------------------------------------

void Type3FontInfoGetNthGlyphInfo(GYObject font, std::uint64_t index, AtomString& glyphName,
                                  void* a, void* b, HOVObjectHandle& displayList, void* c) {
    using Proc = XUBError (*)(GYObject, std::uint64_t, xub::XUBStringAtom*, void*, void*,
                              XUBContainer*, void*);
    xub::XUBStringAtom name = nullptr;
    XUBContainer list = nullptr;
    Check(gy_call::Direct<Dict, Proc>(Slot::Type3FontInfoGetNthGlyphInfo)(font, index, &name, a, b,
                                                                          &list, c));
    HOVObjectHandle newList = HOVObjectHandle::DisplayListFromContainer(list);
    glyphName = AtomString(name, false);
    displayList = std::move(newList);
}

} // namespace XUB_T_MT::GYFontDict
