#pragma once

// Colour spaces of the graphics manager: the factory of "HOVNewColorSpaceInterface", the
// colour-space wrapper and the colour-space list wrapper with their factory.

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

/// Factory of colour spaces: each function returns the new raw container with one reference
/// for the caller, or null when the interface is unavailable.
class CHOVNewColorSpace : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;

    /// The five bools are bits 0 to 4 of the flags.
    static xub::XUBContainer NewBaseColorSpace(std::int32_t family, bool b0, bool b1, bool b2,
                                               bool b3, bool b4);
    /// The two bools are bits 2 and 3 of the flags.
    static xub::XUBContainer NewUcrBgColorSpace(const CHOVHandle& base, std::uintptr_t ucr,
                                                std::uintptr_t bg, bool first, bool second);
    /// The five bools packed as for `NewBaseColorSpace`.
    static xub::XUBContainer NewCalColorSpace(std::int32_t family, std::uintptr_t calData, bool b0,
                                              bool b1, bool b2, bool b3, bool b4);
    static xub::XUBContainer NewSeparationColorSpace(std::uintptr_t name,
                                                     const CHOVHandle& alternate,
                                                     const CHOVHandle& tint);
    static xub::XUBContainer NewSeparation2ColorSpace(std::uintptr_t name,
                                                      const CHOVHandle& alternate,
                                                      const CHOVHandle& tint, std::uintptr_t value);
    static xub::XUBContainer NewSeparation3ColorSpace(std::uintptr_t name,
                                                      const CHOVHandle& alternate,
                                                      const CHOVHandle& tint, std::uintptr_t a,
                                                      std::uintptr_t b);
    /// Passes a null attributes container.
    static xub::XUBContainer NewDeviceNColorSpace(std::uintptr_t names, std::uintptr_t count,
                                                  const CHOVHandle& alternate,
                                                  const CHOVHandle& tint);
    static xub::XUBContainer NewDeviceNColorSpace(std::uintptr_t names, std::uintptr_t count,
                                                  const CHOVHandle& alternate,
                                                  const CHOVHandle& tint,
                                                  const CHOVHandle& attributes);
    static xub::XUBContainer NewNChannelColorSpace(std::uintptr_t names, std::uintptr_t count,
                                                   const CHOVHandle& alternate,
                                                   const CHOVHandle& tint,
                                                   const CHOVHandle& attributes,
                                                   std::uintptr_t value);
    static xub::XUBContainer NewIndexedColorSpace(const CHOVHandle& base, std::uintptr_t hival,
                                                  std::uintptr_t lookup);
};

/// A list of colour spaces.
class CHOVColorSpaceList : public THOVWrapper<HOVColorSpaceListInterface> {
public:
    CHOVColorSpaceList() noexcept = default;
    /// A reference of `raw` when it is not null, then the table.
    explicit CHOVColorSpaceList(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
    /// Holds `raw` instead: a reference of its own ("invalid container" when refused; null
    /// empties the list), the table from the interface's getter, the previous list given back.
    CHOVColorSpaceList& operator=(xub::XUBContainer raw) {
        CHOVColorSpaceList replacement(raw);
        THOVWrapper::operator=(replacement);
        return *this;
    }
    CHOVColorSpaceList(const CHOVColorSpaceList&) = default;
    CHOVColorSpaceList& operator=(const CHOVColorSpaceList&) = default;
};

class CHOVNewColorSpaceList : public CHOVHandle {
public:
    using CHOVHandle::CHOVHandle;
    static xub::XUBContainer NewColorSpaceList();
};

/// A colour space.
class CHOVColorSpace : public THOVWrapper<HOVColorSpaceInterface> {
public:
    CHOVColorSpace() noexcept = default;
    /// A reference of `raw` when it is not null, then the table.
    explicit CHOVColorSpace(xub::XUBContainer raw) : THOVWrapper(raw, false) {}
    // A new colour space, adopted (empty when the factory is unavailable).
    CHOVColorSpace(std::int32_t family, bool b0, bool b1, bool b2, bool b3, bool b4)
        : THOVWrapper(CHOVNewColorSpace::NewBaseColorSpace(family, b0, b1, b2, b3, b4), true) {}
    CHOVColorSpace(std::int32_t family, std::uintptr_t calData, bool b0, bool b1, bool b2, bool b3,
                   bool b4)
        : THOVWrapper(CHOVNewColorSpace::NewCalColorSpace(family, calData, b0, b1, b2, b3, b4),
                      true) {}
    CHOVColorSpace(const CHOVHandle& base, std::uintptr_t hival, std::uintptr_t lookup)
        : THOVWrapper(CHOVNewColorSpace::NewIndexedColorSpace(base, hival, lookup), true) {}

    /// The colour space's list, borrowed from the engine (a reference of its own); an empty
    /// list without a table when the engine gives none.
    CHOVColorSpaceList GetCsList() const;
    CHOVColorSpaceList GetNChannelCsList() const;
    /// Whether the engine gives an n-channel list.
    bool HasNChannelCsList() const;
};

} // namespace XUB_T_MT
