#pragma once

// The call wrappers of the font dictionary interface: its factories, the name, JRKV and
// add-glyph calls, the calls without a result and the fallback-font calls. Revalidating
// wrappers run the interface's getter first; direct ones rely on the table loaded when their
// first argument was made. Every one passes its arguments in order with the result slot where
// the engine expects it and raises an error result.

#include <cstdint>
#include <span>

#include "graphics_binding/GY/GlyphorObjects.hpp"
#include "graphics_binding/XUB/AtomString.hpp"

namespace XUB_T_MT::GYFontDict {

// --- factories: revalidating, the new object as the engine made it --------------------------

/// A fallback font set over `fontSet` for CSS font properties and preferences.
GYObject FallbackFontSetNewCSS(GYObject fontSet, GYObject cssProperties, GYObject cssPreferences);
/// The earlier form, without preferences.
GYObject FallbackFontSetNewCSS_(GYObject fontSet, GYObject cssProperties);
/// A new font from `stream`.
GYObject NewFont(xub::XUBStream stream, std::int32_t index);
/// A new font from the first `size` bytes of `stream`.
GYObject NewSizedStreamFont(xub::XUBStream stream, std::uint64_t size, std::int32_t index);
/// A font that only has the values it is given.
GYObject NewFauxFont(GYObject fontValues);
/// `font` in a synthesized `style`, emboldened by `emboldening`.
GYObject NewSyntheticFont(GYObject font, std::int32_t style, double emboldening);
GYObject NewCompositeFont(GYObject componentFonts, const char* name);
GYObject NewType3Font(GYObject type3FontInfo, GYObject fontValues);
GYObject NewSVGFont(GYObject svgFontInfo, GYObject fontValues);
GYObject NewCopiedFont(GYObject font);
GYObject NewSubstituteFont(GYObject fontValues, GYObject fontSet, std::int32_t flags);

// --- names: the engine's flag (second) as a boolean, the text into `buffer` -----------------

/// Revalidating.
bool GetFullName(GYObject font, char* buffer, std::uint64_t size);
bool GetWinMenuName(GYObject font, char* buffer, std::uint64_t size);
bool GetVersionString(GYObject font, char* buffer, std::uint64_t size);
bool GetVendorID(GYObject font, char* buffer, std::uint64_t size);
bool GetNthJRKVName(GYObject font, std::uint64_t index, char* buffer, std::uint64_t size);
bool GetNthJRKVVersionString(GYObject font, std::uint64_t index, char* buffer, std::uint64_t size);
/// Direct.
bool GetFamilyName(GYObject font, char* buffer, std::uint64_t size);
bool GetStyleName(GYObject font, char* buffer, std::uint64_t size);
bool GetPlatformMenuName(GYObject font, char* buffer, std::uint64_t size);
bool GetSWFFontDesc(GYObject font, char* buffer, std::uint64_t size);
bool GetNthInstalledMMInstanceName(GYObject font, std::uint64_t index, char* buffer,
                                   std::uint64_t size);

// --- JRKV and added glyphs: the engine's value ----------------------------------------------

/// Revalidating; the flag comes first.
bool BuildJRKV(GYObject font);
/// Revalidating; the value comes second.
std::uint32_t GetJRKVMajor(GYObject font);
std::uint32_t GetJRKVMinor(GYObject font);
std::uint64_t GetNumJRKVComponents(GYObject font);
/// Direct; the value comes second.
std::uint32_t GetNthJRKVType(GYObject font, std::uint64_t index);
/// Direct: the new glyph's number.
std::uint32_t Type3FontInfoAddGlyph(GYObject type3FontInfo, const char* glyphName, double width,
                                    xub::XUBContainer displayList, std::uint8_t cached);
/// Direct: the code points go as their count followed by the data.
std::uint32_t SVGFontInfoAddGlyph(GYObject svgFontInfo, const char* glyphName,
                                  std::span<const std::uint32_t> codePoints);

// --- direct calls without a result ----------------------------------------------------------

void CSSPreferencesAddLastDitchFont(GYObject cssPreferences, const char* familyName);
void CSSFontDescriptionAddFont(GYObject cssDescription, GYObject font);
void ComponentFontsAdd(GYObject componentFonts, GYObject font, GYObject encoding);
void FontValuesSetCSSFontProperties(GYObject fontValues, GYObject cssProperties);
void StreamForPDF(GYObject font, xub::XUBStream stream, std::int32_t options);
void StreamOTForPDF(GYObject font, xub::XUBStream stream, std::int32_t options);
void StreamOptimizedTTForPDF(GYObject font, xub::XUBStream stream, std::int32_t options);
void StreamForSWF(GYObject font, xub::XUBStream stream, std::int32_t mode, std::int32_t a,
                  std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e);
/// The short form: mode 2 and five zeros.
void StreamForSWF(GYObject font, xub::XUBStream stream);
void StreamForLayout(GYObject font, xub::XUBStream stream);

// --- fallback fonts: direct, the font with a new reference of the holder --------------------

/// The font of the next partition of `text` (result last).
GYObjectHolder FallbackFontSetGetNextFontPartition(GYObject fallbackSet, const std::uint16_t* text,
                                                   std::uint64_t length, std::int32_t script);
GYObjectHolder FallbackFontSetGetNextFontPartition_(GYObject fallbackSet, const std::uint16_t* text,
                                                    std::uint64_t length);
/// The font that has `codePoint` (result second).
GYObjectHolder FallbackFontSetFindFont(GYObject fallbackSet, std::uint32_t codePoint);

// --- Type 3 glyphs --------------------------------------------------------------------------

/// Direct; the glyph's name (a new reference) replaces `glyphName`'s atom and its display list
/// (a new reference) replaces `displayList`'s container, the previous contents released.
void Type3FontInfoGetNthGlyphInfo(GYObject font, std::uint64_t index, AtomString& glyphName,
                                  void* a, void* b, HOVObjectHandle& displayList, void* c);

} // namespace XUB_T_MT::GYFontDict
