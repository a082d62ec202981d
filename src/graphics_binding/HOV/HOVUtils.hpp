#pragma once

// The graphics manager's process-wide services ("HOVUtilsInterface"): one free function per
// procedure. Each revalidates the interface's table first; when it cannot be had the function
// calls nothing and returns a fixed value. Depending on the procedure the result is a 32-bit
// success flag, a value returned unchanged, or an error reference that is thrown.

#include <cstdint>

#include "graphics_binding/HOV/HOVWrapperBase.hpp"

namespace XUB_T_MT {

// Success flags (false when the interface is unavailable).
bool RegisterMonitorProc(std::uintptr_t proc);
bool UnregisterMonitorProc(std::uintptr_t proc);
bool HOVGradientSetColorStop(std::uintptr_t gradient, std::uint16_t index, double x, double y,
                             const CHOVHandle& handle, std::uintptr_t value);
bool HOVGradientAddRef(std::uintptr_t gradient);
bool HOVGradientRelease(std::uintptr_t gradient);
bool HOVGradientGetInfo(std::uintptr_t gradient, std::uintptr_t a, std::uintptr_t b,
                        std::uintptr_t c);
bool PaintImage(const CHOVHandle& first, const CHOVHandle& second, std::uintptr_t a,
                std::uintptr_t b, std::uintptr_t c, std::uintptr_t d, std::uintptr_t e,
                std::uintptr_t f, std::uintptr_t g, std::uintptr_t h);
bool WinInitImage(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c);
bool SetUncalProfile(std::int32_t kind, const CHOVHandle& profile);

// Results returned unchanged (0 when unavailable, unless stated).
std::uintptr_t HOVGradientNew(std::uintptr_t a, std::uint16_t index, std::uintptr_t b);
/// 0x40000000 when the interface is unavailable.
std::int32_t SetUncalProfilePolicy(std::int32_t policy);
std::uintptr_t ResetDrawWindow(const CHOVHandle& window, std::uintptr_t value);
std::uintptr_t GetXFormCacheSizeMax();
std::uintptr_t GetXFormCacheSizeUsed();
std::uintptr_t SetXFormCacheSizeMax(std::uintptr_t size);
void FlushXFormCache();
std::uintptr_t FlushGlobalCaches(std::uint32_t flags);
std::uintptr_t SetClientOptions(std::uintptr_t options);

// Font-engine diagnostics, counters and memory statistics: revalidated without recording the
// current table.
bool GYEnableTags(bool flag);
bool GYEnableWarningBroadcast(std::uintptr_t value);
bool GYPythonCallback(std::uintptr_t value);
std::uintptr_t GetHOVCounter(std::uintptr_t value);
std::uintptr_t GetHOVCounterCount(std::uintptr_t value);
std::uintptr_t GetHOVCounterAccumulator(std::uintptr_t value);
std::uintptr_t GetHOVCounterNum();
std::uintptr_t GetHOVCounterName(std::int32_t index);
std::uintptr_t GetHOVMemStats(std::uintptr_t value);
std::uintptr_t GetHOVMemStatsNumAllocs(std::uintptr_t value);
std::uintptr_t GetHOVMemStatsCurAlloc(std::uintptr_t value);
std::uintptr_t GetHOVMemStatsNum();
std::uintptr_t GetHOVMemStatsName(std::int32_t index);
std::uintptr_t HOVMemStatsWrite(std::uintptr_t a, std::uintptr_t b, std::uintptr_t value);

// Procedures that return an error reference: a non-null one is thrown.
/// True when the 32-bit word stored at `palette` is non-zero; false and `palette` untouched
/// when the interface is unavailable.
bool GetGlobalPalette(std::uint32_t* palette, std::uintptr_t value);
/// The engine's result; `level` and `status` (when not null) receive the engine's values,
/// preset to 3 and 255. Unavailable: status 1, result 0, level untouched.
std::int32_t CheckGPUCompatibility(std::uintptr_t a, std::int32_t b, std::int32_t* level,
                                   std::uintptr_t c, std::uintptr_t d, std::uintptr_t e,
                                   std::int32_t* status);
/// True exactly when the engine reports status 0; presets, outputs and the unavailable case as
/// for `CheckGPUCompatibility`.
bool GetGPUInfo(std::uintptr_t a, std::int32_t b, std::int32_t* level, std::uintptr_t c,
                std::uintptr_t d, std::int32_t* status);
std::int32_t GenerateGPUFailures(std::uintptr_t a, std::uintptr_t b, std::uintptr_t c,
                                 std::uintptr_t d, std::uintptr_t e);
std::int32_t GetBoundingBoxPrecision();
std::int32_t SetBoundingBoxPrecision(std::int32_t precision);
bool GetQuelpSpotPolicy();
std::int32_t SetQuelpSpotPolicy(bool flag);

} // namespace XUB_T_MT
