#pragma once

// The call wrappers of the encoding interface: the six factories (revalidating, the new
// encoding as the engine made it, its reference the caller's) and the character boundaries of
// a run of bytes (direct: the table was loaded when the encoding was made).

#include <cstdint>

#include "graphics_binding/GY/GlyphorObjects.hpp"

namespace XUB_T_MT::GYEncoding {

/// One of the engine's predefined encodings.
GYObject NewFromPreDefEncoding(std::int32_t which);
GYObject NewFromGYCMap(GYObject cmap);
/// An encoding of `count` glyph names.
GYObject NewFromGlyphNames(const char* const* names, std::uint64_t count);
GYObject NewFromCodePage(std::uint32_t codePage);
/// The encoding of a font's character map of that platform and platform encoding.
GYObject NewFromcmap(GYObject font, std::int32_t platformID, std::int32_t encodingID);
/// An instance of `encoding` for `font`.
GYObject NewEncodingInstance(GYObject encoding, GYObject font);
/// Marks in `boundaries` where the characters of `bytes` begin; true when the engine's flag
/// (second) is not zero.
bool GetCharacterBoundaries(GYObject encoding, const void* bytes, std::uint64_t length,
                            std::uint8_t* boundaries);

} // namespace XUB_T_MT::GYEncoding
