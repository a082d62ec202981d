#pragma once

// The font engine's factories outside the font dictionary and the encodings: the GDI cache,
// texts and text lists, CMaps, PostScript emitters and font generators, feature harvests and
// custom kerning. Every one is revalidating (its interface's getter runs first), passes its
// arguments in order with the result slot where the engine expects it, raises an error result
// and returns the new object as the engine made it, its reference the caller's.

#include <cstdint>

#include "graphics_binding/GY/GlyphorObjects.hpp"

namespace XUB_T_MT {

namespace GYGDICache {
GYObject NewGDICache();
}

/// The text factories: the record goes last, before the result.
namespace GYNewText {
GYObject NewText(GYObject font, const void* text, std::uint64_t length,
                 const GYVersionRecord& record);
/// A text of code points.
GYObject NewCPText(GYObject font, const std::uint32_t* codePoints, std::uint64_t count,
                   const GYVersionRecord& record);
/// The same two over a font instance.
GYObject NewFontInstText(GYObject fontInstance, const void* text, std::uint64_t length,
                         const GYVersionRecord& record);
GYObject NewFontInstCPText(GYObject fontInstance, const std::uint32_t* codePoints,
                           std::uint64_t count, const GYVersionRecord& record);
} // namespace GYNewText

namespace GYNewTextList {
/// The new list's container, with the factory's reference for the caller.
xub::XUBContainer NewTextList(GYObject object);
xub::XUBContainer NewEmptyTextList();
} // namespace GYNewTextList

/// Lists of texts with their transformation matrices; results are containers, as above.
namespace GYNewTextWithCTMList {
xub::XUBContainer NewTextList(GYObject text, const double* matrix, std::int32_t flags);
xub::XUBContainer NewEmptyTextList();
} // namespace GYNewTextWithCTMList

namespace GYCMap {
/// A new CMap from `stream`.
GYObject NewCMap(xub::XUBStream stream);
} // namespace GYCMap

namespace GYNewPSEmitter {
/// A new PostScript emitter writing to `stream` at language `level`: a container.
xub::XUBContainer NewPSEmitter(xub::XUBStream stream, std::int32_t level);
} // namespace GYNewPSEmitter

namespace GYPSFontGenerator {
/// A generator of PostScript fonts of `font` into `stream`; the record goes last.
GYObject NewPSFontGenerator(GYObject font, xub::XUBStream stream, const GYVersionRecord& record);
} // namespace GYPSFontGenerator

namespace GYFeatureHarvest {
/// A harvest of the glyphs that a font instance's features produce.
GYObject NewFeatureHarvest(GYObject fontInstance);
} // namespace GYFeatureHarvest

namespace GYCustomKern {
/// Empty kerning data of that many units per em.
GYObject NewCustomKern(std::uint16_t unitsPerEm);
/// Kerning data read from `stream`.
GYObject NewFromStream(xub::XUBStream stream);
} // namespace GYCustomKern

} // namespace XUB_T_MT
