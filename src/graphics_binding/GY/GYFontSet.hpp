#pragma once

// Where fonts are found: the call wrappers of the font set interface and of the family
// interface. The font-set calls are direct (they rely on the table loaded when the font set was
// made); what they find is adopted as the caller's, the engine having handed over a reference.

#include <cstdint>

#include "graphics_binding/GY/GlyphorObjects.hpp"
#include "graphics_binding/XUB/AtomString.hpp"

namespace XUB_T_MT {

namespace GYFontSet {
void AddFont(GYObject fontSet, GYObject font);
void AddCMap(GYObject fontSet, GYObject cmap);
void RemoveFont(GYObject fontSet, GYObject font);
/// The font dictionary of that ID, adopted as owned (empty when none).
GYObjectHolder FindFontByID(GYObject fontSet, std::uint32_t id);
/// The font a player would use for a device font of that name and style, adopted as owned.
GYObjectHolder SWFDeviceFontLookup(GYObject fontSet, const char* name, std::int32_t bold,
                                   std::int32_t italic);
/// The font of an embedded font name, adopted as owned.
GYObjectHolder SWFFontLookup(GYObject fontSet, const char* name);
/// The font found by name, adopted as owned; its name atom goes into `foundName` (adopted),
/// whose previous atom is released.
GYObjectHolder FindFont(GYObject fontSet, const char* name, AtomString& foundName);
/// The same through the engine's simple lookup.
GYObjectHolder FindFontSimple(GYObject fontSet, const char* name, AtomString& foundName);
/// The CMap of that name, adopted as owned.
GYObjectHolder FindCMap(GYObject fontSet, const char* name);
/// The CMap that a font of that name uses, adopted as owned.
GYObjectHolder FindCMapFromFontName(GYObject fontSet, const char* fontName);
/// The count comes in the third position.
std::uint64_t GetNumAvailableCMaps(GYObject fontSet, std::int32_t script);
/// The `index`th CMap of `script` (result fourth), adopted as owned.
GYObjectHolder GetNthAvailableCMap(GYObject fontSet, std::int32_t script, std::uint64_t index);
/// The font set holding `font`, adopted as owned. The font-set table is revalidated after the
/// call.
GYObjectHolder MemberTest(GYObject fontSet, GYObject font);
} // namespace GYFontSet

namespace GYFamily {
/// Revalidating; the index goes by address; the font with a new reference of the holder.
GYObjectHolder GetNthFont(GYObject family, std::uint64_t index);
} // namespace GYFamily

} // namespace XUB_T_MT
