/*
 * Creates the text engine's objects and containers through the procedure tables of several
 * interfaces. Each factory follows one path: it declares the procedure's type, starts with a null
 * result, calls the slot found by Revalidated, and lets Check see the returned error before the
 * result goes back. The four text factories run that path in NewTextIn, while the others spell it
 * out because their arguments differ. The cast to Proc is the only description of a slot's
 * signature here, so slot, interface and argument order must be changed together.
 */
#include "graphics_binding/GY/GYFactories.hpp"

#include "graphics_binding/GY/GlyphorCall.hpp"

namespace XUB_T_MT {
namespace {

using gy_call::Check;
using gy_call::Revalidated;
using xub::XUBContainer;
using xub::XUBError;
using xub::XUBStream;

/// The four text factories share one shape: an object, a run of `Unit`, its length, the record
/// and the result.
template <class Unit>
GYObject NewTextIn(std::size_t slot, GYObject object, const Unit* text, std::uint64_t length,
                   const GYVersionRecord& record) {
    using Proc = XUBError (*)(GYObject, const Unit*, std::uint64_t, std::uint64_t, std::int32_t,
                              std::uint64_t, GYObject*);
    // Starting from null gives the return value a defined content even if the procedure leaves it
    // unwritten.
    GYObject result = nullptr;
    // The record travels as three separate arguments, and the result pointer comes last here;
    // several factories below put it first.
    Check(Revalidated<GYNewTextInterface, Proc>(slot)(object, text, length, record.first,
                                                      record.second, record.third, &result));
    return result;
}

} // namespace

GYObject GYGDICache::NewGDICache() {
    using Proc = XUBError (*)(GYObject*);
    GYObject result = nullptr;
    Check(Revalidated<GYGDICacheInterface, Proc>(GYGDICacheInterface::Slot::NewGDICache)(&result));
    return result;
}

GYObject GYNewText::NewText(GYObject font, const void* text, std::uint64_t length,
                            const GYVersionRecord& record) {
    // Unit is deduced as void, so the pointer says nothing about the width of the text's elements.
    return NewTextIn(GYNewTextInterface::Slot::NewText, font, text, length, record);
}

GYObject GYNewText::NewCPText(GYObject font, const std::uint32_t* codePoints, std::uint64_t count,
                              const GYVersionRecord& record) {
    // Unit becomes std::uint32_t, and the length passed on is a number of code points, not of
    // bytes: three code points are 3, not 12.
    return NewTextIn(GYNewTextInterface::Slot::NewCPText, font, codePoints, count, record);
}

GYObject GYNewText::NewFontInstText(GYObject fontInstance, const void* text, std::uint64_t length,
                                    const GYVersionRecord& record) {
    return NewTextIn(GYNewTextInterface::Slot::NewFontInstText, fontInstance, text, length, record);
}

GYObject GYNewText::NewFontInstCPText(GYObject fontInstance, const std::uint32_t* codePoints,
                                      std::uint64_t count, const GYVersionRecord& record) {
    // Takes the same shape as NewCPText, but the slot differs because the object is a font
    // instance instead of a font.
    return NewTextIn(GYNewTextInterface::Slot::NewFontInstCPText, fontInstance, codePoints, count,
                     record);
}

XUBContainer GYNewTextList::NewTextList(GYObject object) {
    using Proc = XUBError (*)(GYObject, XUBContainer*);
    XUBContainer result = nullptr;
    Check(Revalidated<GYNewTextListInterface, Proc>(GYNewTextListInterface::Slot::NewTextList)(
        object, &result));
    return result;
}

XUBContainer GYNewTextList::NewEmptyTextList() {
    using Proc = XUBError (*)(XUBContainer*);
    XUBContainer result = nullptr;
    Check(Revalidated<GYNewTextListInterface, Proc>(GYNewTextListInterface::Slot::NewEmptyTextList)(
        &result));
    return result;
}

XUBContainer GYNewTextWithCTMList::NewTextList(GYObject text, const double* matrix,
                                               std::int32_t flags) {
    using Proc = XUBError (*)(GYObject, const double*, std::int32_t, XUBContainer*);
    // The matrix goes on as a bare pointer without an element count, so the caller must supply as
    // many doubles as the engine reads.
    XUBContainer result = nullptr;
    Check(Revalidated<GYNewTextWithCTMListInterface, Proc>(
        GYNewTextWithCTMListInterface::Slot::NewTextList)(text, matrix, flags, &result));
    return result;
}

XUBContainer GYNewTextWithCTMList::NewEmptyTextList() {
    using Proc = XUBError (*)(XUBContainer*);
    XUBContainer result = nullptr;
    // The slot must come from the same interface as the template argument; GYNewTextList has a
    // slot of this name too, but it belongs to another table.
    Check(Revalidated<GYNewTextWithCTMListInterface, Proc>(
        GYNewTextWithCTMListInterface::Slot::NewEmptyTextList)(&result));
    return result;
}

GYObject GYCMap::NewCMap(XUBStream stream) {
    using Proc = XUBError (*)(GYObject*, XUBStream);
    GYObject result = nullptr;
    Check(Revalidated<GYCMapInterface, Proc>(GYCMapInterface::Slot::NewCMap)(&result, stream));
    return result;
}

XUBContainer GYNewPSEmitter::NewPSEmitter(XUBStream stream, std::int32_t level) {
    using Proc = XUBError (*)(XUBContainer*, XUBStream, std::int32_t);
    XUBContainer result = nullptr;
    Check(Revalidated<GYNewPSEmitterInterface, Proc>(GYNewPSEmitterInterface::Slot::NewPSEmitter)(
        &result, stream, level));
    return result;
}

GYObject GYPSFontGenerator::NewPSFontGenerator(GYObject font, XUBStream stream,
                                               const GYVersionRecord& record) {
    using Proc =
        XUBError (*)(GYObject*, GYObject, XUBStream, std::uint64_t, std::int32_t, std::uint64_t);
    // The result pointer leads and the record's three fields close the list, the reverse of the
    // text factories' order for the result.
    GYObject result = nullptr;
    Check(Revalidated<GYPSFontGeneratorInterface, Proc>(
        GYPSFontGeneratorInterface::Slot::NewPSFontGenerator)(&result, font, stream, record.first,
                                                              record.second, record.third));
    return result;
}

GYObject GYFeatureHarvest::NewFeatureHarvest(GYObject fontInstance) {
    using Proc = XUBError (*)(GYObject*, GYObject);
    GYObject result = nullptr;
    Check(Revalidated<GYFeatureHarvestInterface, Proc>(
        GYFeatureHarvestInterface::Slot::NewFeatureHarvest)(&result, fontInstance));
    return result;
}

// The parameter has 16 bits, so a larger value is cut by the conversion at the call: 65536 would
// arrive as 0.
GYObject GYCustomKern::NewCustomKern(std::uint16_t unitsPerEm) {
    using Proc = XUBError (*)(GYObject*, std::uint16_t);
    GYObject result = nullptr;
    Check(Revalidated<GYCustomKernInterface, Proc>(GYCustomKernInterface::Slot::NewCustomKern)(
        &result, unitsPerEm));
    return result;
}

GYObject GYCustomKern::NewFromStream(XUBStream stream) {
    using Proc = XUBError (*)(GYObject*, XUBStream);
    GYObject result = nullptr;
    // Shares the interface with NewCustomKern, but its slot takes a stream, hence a Proc type of
    // its own.
    Check(Revalidated<GYCustomKernInterface, Proc>(GYCustomKernInterface::Slot::NewFromStream)(
        &result, stream));
    return result;
}

} // namespace XUB_T_MT
