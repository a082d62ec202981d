#include "graphics_binding/GY/GYFontSet.hpp"

#include "graphics_binding/GY/GlyphorCall.hpp"

namespace XUB_T_MT {
namespace {

using gy_call::Check;
using Set = GYFontSetInterface;
using SetSlot = GYFontSetInterface::Slot;
using xub::XUBError;

template <class... A>
void Call(std::size_t slot, A... args) {
    using Proc = XUBError (*)(A...);
    Check(gy_call::Direct<Set, Proc>(slot)(args...));
}

/// A lookup whose result comes first: the font, adopted as owned.
template <class... A>
GYObjectHolder FontFirst(std::size_t slot, A... args) {
    using Proc = XUBError (*)(GYObject*, A...);
    GYObject result = nullptr;
    Check(gy_call::Direct<Set, Proc>(slot)(&result, args...));
    return GYObjectHolder::Make<GYFontDictInterface>(result, true);
}

/// A lookup of a CMap by a name that comes after the result.
GYObjectHolder CMapByName(std::size_t slot, GYObject fontSet, const char* name) {
    using Proc = XUBError (*)(GYObject, GYObject*, const char*);
    GYObject result = nullptr;
    Check(gy_call::Direct<Set, Proc>(slot)(fontSet, &result, name));
    return GYObjectHolder::Make<GYCMapInterface>(result, true);
}

/// A lookup of a font by name that also names what it found.
GYObjectHolder FontByName(std::size_t slot, GYObject fontSet, const char* name,
                          AtomString& foundName) {
    using Proc = XUBError (*)(GYObject, const char*, GYObject*, xub::XUBStringAtom*);
    GYObject font = nullptr;
    xub::XUBStringAtom atom = nullptr;
    const XUBError error = gy_call::Direct<Set, Proc>(slot)(fontSet, name, &font, &atom);
    // Both results are owned: take them before an error is raised so that nothing leaks.
    GYObjectHolder holder = GYObjectHolder::Make<GYFontDictInterface>(font, true);
    AtomString adopted(atom, true);
    Check(error);
    foundName = adopted;
    return holder;
}

} // namespace

void GYFontSet::AddFont(GYObject fontSet, GYObject font) {
    Call(SetSlot::AddFont, fontSet, font);
}

void GYFontSet::AddCMap(GYObject fontSet, GYObject cmap) {
    Call(SetSlot::AddCMap, fontSet, cmap);
}

void GYFontSet::RemoveFont(GYObject fontSet, GYObject font) {
    Call(SetSlot::RemoveFont, fontSet, font);
}

GYObjectHolder GYFontSet::FindFontByID(GYObject fontSet, std::uint32_t id) {
    return FontFirst(SetSlot::FindFontByID, fontSet, id);
}

GYObjectHolder GYFontSet::SWFDeviceFontLookup(GYObject fontSet, const char* name, std::int32_t bold,
                                              std::int32_t italic) {
    return FontFirst(SetSlot::SWFDeviceFontLookup, fontSet, name, bold, italic);
}

GYObjectHolder GYFontSet::SWFFontLookup(GYObject fontSet, const char* name) {
    return FontFirst(SetSlot::SWFFontLookup, fontSet, name);
}

GYObjectHolder GYFontSet::FindFont(GYObject fontSet, const char* name, AtomString& foundName) {
    return FontByName(SetSlot::FindFont, fontSet, name, foundName);
}

GYObjectHolder GYFontSet::FindFontSimple(GYObject fontSet, const char* name,
                                         AtomString& foundName) {
    return FontByName(SetSlot::FindFontSimple, fontSet, name, foundName);
}

GYObjectHolder GYFontSet::FindCMap(GYObject fontSet, const char* name) {
    return CMapByName(SetSlot::FindCMap, fontSet, name);
}

GYObjectHolder GYFontSet::FindCMapFromFontName(GYObject fontSet, const char* fontName) {
    return CMapByName(SetSlot::FindCMapFromFontName, fontSet, fontName);
}

std::uint64_t GYFontSet::GetNumAvailableCMaps(GYObject fontSet, std::int32_t script) {
    using Proc = XUBError (*)(GYObject, std::int32_t, std::uint64_t*);
    std::uint64_t count = 0;
    Check(gy_call::Direct<Set, Proc>(SetSlot::GetNumAvailableCMaps)(fontSet, script, &count));
    return count;
}

GYObjectHolder GYFontSet::GetNthAvailableCMap(GYObject fontSet, std::int32_t script,
                                              std::uint64_t index) {
    using Proc = XUBError (*)(GYObject, std::int32_t, std::uint64_t, GYObject*);
    GYObject result = nullptr;
    Check(
        gy_call::Direct<Set, Proc>(SetSlot::GetNthAvailableCMap)(fontSet, script, index, &result));
    return GYObjectHolder::Make<GYCMapInterface>(result, true);
}

GYObjectHolder GYFontSet::MemberTest(GYObject fontSet, GYObject font) {
    using Proc = XUBError (*)(GYObject, GYObject, GYObject*);
    GYObject result = nullptr;
    Check(gy_call::Direct<Set, Proc>(SetSlot::MemberTest)(fontSet, font, &result));
    GYFontSetInterface::GetProcTable();
    return GYObjectHolder(result, true);
}

GYObjectHolder GYFamily::GetNthFont(GYObject family, std::uint64_t index) {
    using Proc = XUBError (*)(GYObject, const std::uint64_t*, GYObject*);
    GYObject result = nullptr;
    Check(gy_call::Revalidated<GYFamilyInterface, Proc>(GYFamilyInterface::Slot::GetNthFont)(
        family, &index, &result));
    return GYObjectHolder::Make<GYFontDictInterface>(result, false);
}

} // namespace XUB_T_MT
