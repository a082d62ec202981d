/*
 * Turns calls on encodings into calls through slots of the engine's encoding interface and hands
 * each returned error to Check. The factories share New, which looks its slot up with
 * revalidation, while GetCharacterBoundaries takes the direct lookup and so depends on an encoding
 * having been made before.
 */
#include "graphics_binding/GY/GYEncoding.hpp"

#include "graphics_binding/GY/GlyphorCall.hpp"

namespace XUB_T_MT::GYEncoding {
namespace {

using gy_call::Check;
using Slot = GYEncodingInterface::Slot;
using xub::XUBError;

/// A revalidating factory: the result slot first, then the arguments.
template <class... A>
GYObject New(std::size_t slot, A... args) {
    using Proc = XUBError (*)(GYObject*, A...);
    // The procedure's signature is deduced from the wrapper's arguments, so a wrapper must pass
    // exactly the types its slot takes, such as std::uint64_t for a count.
    GYObject result = nullptr;
    Check(gy_call::Revalidated<GYEncodingInterface, Proc>(slot)(&result, args...));
    return result;
}

} // namespace

GYObject NewFromPreDefEncoding(std::int32_t which) {
    return New(Slot::NewFromPreDefEncoding, which);
}

GYObject NewFromGYCMap(GYObject cmap) {
    return New(Slot::NewFromGYCMap, cmap);
}

GYObject NewFromGlyphNames(const char* const* names, std::uint64_t count) {
    return New(Slot::NewFromGlyphNames, names, count);
}

GYObject NewFromCodePage(std::uint32_t codePage) {
    return New(Slot::NewFromCodePage, codePage);
}

GYObject NewFromcmap(GYObject font, std::int32_t platformID, std::int32_t encodingID) {
    return New(Slot::NewFromcmap, font, platformID, encodingID);
}

GYObject NewEncodingInstance(GYObject encoding, GYObject font) {
    return New(Slot::NewEncodingInstance, encoding, font);
}

bool GetCharacterBoundaries(GYObject encoding, const void* bytes, std::uint64_t length,
                            std::uint8_t* boundaries) {
    using Proc = XUBError (*)(GYObject, std::int32_t*, const void*, std::uint64_t, std::uint8_t*);
    // Receives the engine's second output, apart from the error that Check gets.
    std::int32_t flag = 0;
    Check(gy_call::Direct<GYEncodingInterface, Proc>(Slot::GetCharacterBoundaries)(
        encoding, &flag, bytes, length, boundaries));
    return flag != 0;
}

} // namespace XUB_T_MT::GYEncoding
