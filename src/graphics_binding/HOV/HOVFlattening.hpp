#pragma once

// The graphics manager's flattener: flattening ports, the tile manager and the flattener
// settings. The manager and settings wrappers take their tables with the throwing getters, so
// their table pointers are never null.

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

/// Flattener settings.
class CHOVFlatSettings : public THOVWrapper<HOVFlatSettingsInterface> {
public:
    CHOVFlatSettings() noexcept = default;
    /// Strict: a reference of `raw` (null included), then the table.
    explicit CHOVFlatSettings(xub::XUBContainer raw);
    /// New settings; the engine's result is taken with a reference of the wrapper's own.
    CHOVFlatSettings(std::int32_t a, double b, double c, float d, float e, float f, std::int32_t g);

    void SetUseComplexRegions(bool first, bool second) const;
    void SetFlatteningLevel(std::uint16_t level) const;
    void SetTextOptions(std::uintptr_t options) const;
    void SetPlanarMapOptions(std::uintptr_t options) const;
    void SetMaxImageSize(std::uintptr_t size) const;
    void SetAdaptiveThreshold(float threshold) const;
    void SetMinimumStrokePath(float width) const;

    /// Stores both flags and returns the second.
    bool GetUseComplexRegions(bool* first, bool* second) const;
    std::uint16_t GetFlatteningLevel() const;
    std::uintptr_t GetTextOptions() const;
    std::uintptr_t GetPlanarMapOptions() const;
    std::uintptr_t GetMaxImageSize() const;
    /// Fills the eight values of the events handler.
    void GetFlattenerEventsHandler(std::uintptr_t (&values)[8]) const;
    float GetAdaptiveThreshold() const;
    float GetMinimumStrokePath() const;
};

/// A flattening port.
class CHOVFlatteningPort : public THOVWrapper<HOVFlatteningPortInterface> {
public:
    CHOVFlatteningPort() noexcept = default;
    CHOVFlatteningPort(xub::XUBContainer raw, bool adopt) : THOVWrapper(raw, adopt) {}

    /// A new flattening port (the engine's raw container), or null when the interface is
    /// unavailable.
    static xub::XUBContainer NewFlatPort(const CHOVHandle& target, const CHOVHandle& manager,
                                         std::uintptr_t value);
    void ShowPageB(const CHOVHandle& first, const CHOVHandle& second) const;
    CHOVFlatSettings GetSettings() const;

    // Further state of the port object, kept by the layout and unused here.
    std::uintptr_t reserved[2] = {0, 0};
};

/// The flattener's tile manager.
class CHOVFlatteningPortManager : public THOVWrapper<HOVFlatteningPortManagerInterface> {
public:
    CHOVFlatteningPortManager() noexcept = default;
    /// Strict: a reference of `raw` (null included), then the table.
    explicit CHOVFlatteningPortManager(xub::XUBContainer raw);
    /// A new manager; the engine's result is taken with a reference of the wrapper's own.
    CHOVFlatteningPortManager(const CHOVHandle& a, const CHOVHandle& b, std::uintptr_t value,
                              std::int32_t count, float x, float y);

    bool NextTile() const;
    /// Fills the caller's tile record and returns it.
    void* GetCurrentTile(void* record) const;
    std::int32_t GetNumberOfTiles() const;
    CHOVFlatSettings GetSettings() const;
};

} // namespace XUB_T_MT
