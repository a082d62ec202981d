/*
 * Creates colour spaces and their lists through the engine's factory interfaces and reads the
 * lists a colour space lends. The factory functions reduce wrappers to raw containers and bools to
 * a flags word, then call one slot of the factory table with a signature spelled out in the
 * template arguments. What they return is a bare container whose reference belongs to the caller;
 * the CHOVColorSpace constructors adopt it. Lent lists differ: the engine keeps its reference and
 * the wrapper takes another.
 */
#include "graphics_binding/HOV/HOVColorSpace.hpp"

namespace XUB_T_MT {

namespace {

using C = xub::XUBContainer;
using U = std::uintptr_t;
using NewCs = HOVNewColorSpaceInterface;

// Example: b0 and b3 set give 1 + 8 = 9, and all five set give 31.
std::uint32_t FiveFlags(bool b0, bool b1, bool b2, bool b3, bool b4) {
    return PackFlags({b0, b1, b2, b3, b4}, {0, 1, 2, 3, 4});
}

/// A list lent by the engine through `method` of the colour-space interface.
CHOVColorSpaceList LentList(const CHOVColorSpace& cs, std::size_t slot) {
    // Starts null, so an engine that stores nothing leads to the empty list below.
    C out = nullptr;
    CallChecked<xub::XUBError (*)(C, C*)>(cs.procs, slot, cs.get(), &out);
    if (out == nullptr) {
        return CHOVColorSpaceList();
    }
    // This constructor takes a reference instead of adopting one, so the wrapper's release does
    // not use up the engine's own.
    return CHOVColorSpaceList(out);
}

} // namespace

C CHOVNewColorSpace::NewBaseColorSpace(std::int32_t family, bool b0, bool b1, bool b2, bool b3,
                                       bool b4) {
    return CallFactory<NewCs, std::int32_t, std::uint32_t>(
        XUB_T_MT_SLOT(NewCs, "NewBaseColorSpace"), family, FiveFlags(b0, b1, b2, b3, b4));
}

C CHOVNewColorSpace::NewUcrBgColorSpace(const CHOVHandle& base, U ucr, U bg, bool first,
                                        bool second) {
    // Bits 0 and 1 stay clear here: `first` alone gives 4, `second` alone 8 and both 12. FiveFlags
    // would put the same bools in the wrong bits.
    return CallFactory<NewCs, C, U, U, std::uint32_t>(XUB_T_MT_SLOT(NewCs, "NewUcrBgColorSpace"),
                                                      base.get(), ucr, bg,
                                                      PackFlags({first, second}, {2, 3}));
}

C CHOVNewColorSpace::NewCalColorSpace(std::int32_t family, U calData, bool b0, bool b1, bool b2,
                                      bool b3, bool b4) {
    // The template arguments fix the parameter types of the call: `family` stays 32 bits wide,
    // while `calData` has pointer width.
    return CallFactory<NewCs, std::int32_t, U, std::uint32_t>(
        XUB_T_MT_SLOT(NewCs, "NewCalColorSpace"), family, calData, FiveFlags(b0, b1, b2, b3, b4));
}

C CHOVNewColorSpace::NewSeparationColorSpace(U name, const CHOVHandle& alternate,
                                             const CHOVHandle& tint) {
    return CallFactory<NewCs, U, C, C>(XUB_T_MT_SLOT(NewCs, "NewSeparationColorSpace"), name,
                                       alternate.get(), tint.get());
}

C CHOVNewColorSpace::NewSeparation2ColorSpace(U name, const CHOVHandle& alternate,
                                              const CHOVHandle& tint, U value) {
    return CallFactory<NewCs, U, C, C, U>(XUB_T_MT_SLOT(NewCs, "NewSeparation2ColorSpace"), name,
                                          alternate.get(), tint.get(), value);
}

C CHOVNewColorSpace::NewSeparation3ColorSpace(U name, const CHOVHandle& alternate,
                                              const CHOVHandle& tint, U a, U b) {
    return CallFactory<NewCs, U, C, C, U, U>(XUB_T_MT_SLOT(NewCs, "NewSeparation3ColorSpace"), name,
                                             alternate.get(), tint.get(), a, b);
}

C CHOVNewColorSpace::NewDeviceNColorSpace(U names, U count, const CHOVHandle& alternate,
                                          const CHOVHandle& tint) {
    // Calls the same procedure as the overload below. It takes five arguments, so the absent
    // attributes must be sent as an explicit null.
    return CallFactory<NewCs, U, U, C, C, C>(XUB_T_MT_SLOT(NewCs, "NewDeviceNColorSpace"), names,
                                             count, alternate.get(), tint.get(), nullptr);
}

C CHOVNewColorSpace::NewDeviceNColorSpace(U names, U count, const CHOVHandle& alternate,
                                          const CHOVHandle& tint, const CHOVHandle& attributes) {
    return CallFactory<NewCs, U, U, C, C, C>(XUB_T_MT_SLOT(NewCs, "NewDeviceNColorSpace"), names,
                                             count, alternate.get(), tint.get(), attributes.get());
}

C CHOVNewColorSpace::NewNChannelColorSpace(U names, U count, const CHOVHandle& alternate,
                                           const CHOVHandle& tint, const CHOVHandle& attributes,
                                           U value) {
    return CallFactory<NewCs, U, U, C, C, C, U>(XUB_T_MT_SLOT(NewCs, "NewNChannelColorSpace"),
                                                names, count, alternate.get(), tint.get(),
                                                attributes.get(), value);
}

C CHOVNewColorSpace::NewIndexedColorSpace(const CHOVHandle& base, U hival, U lookup) {
    return CallFactory<NewCs, C, U, U>(XUB_T_MT_SLOT(NewCs, "NewIndexedColorSpace"), base.get(),
                                       hival, lookup);
}

C CHOVNewColorSpaceList::NewColorSpaceList() {
    return CallFactory<HOVNewColorSpaceListInterface>(0);
}

CHOVColorSpaceList CHOVColorSpace::GetCsList() const {
    return LentList(*this, XUB_T_MT_SLOT(HOVColorSpaceInterface, "GetCsList"));
}

CHOVColorSpaceList CHOVColorSpace::GetNChannelCsList() const {
    return LentList(*this, XUB_T_MT_SLOT(HOVColorSpaceInterface, "GetNChannelCsList"));
}

// Fetches the list as a temporary and tests it, so it costs as much as GetNChannelCsList; code
// that goes on to use the list can fetch it once and test that.
bool CHOVColorSpace::HasNChannelCsList() const {
    return static_cast<bool>(GetNChannelCsList());
}

} // namespace XUB_T_MT
