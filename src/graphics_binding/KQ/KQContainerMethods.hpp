#pragma once

// The method tables of the colour pipeline's segment classes: for each class the number of
// procedures of its table, its (method, procedure) pairs in table order, closed by two empty
// strings, and the container loader that its per-class cache calls with (container, required,
// table).

#include <cstddef>
#include <cstdint>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

inline constexpr std::size_t kCKQLineSegmentProcCount = 8;
inline constexpr NamePair kCKQLineSegmentPairs[] = {
    {"Clone", "KQLineSegmentClone"},
    {"SetNextSegment", "KQLineSegmentSetNextSegment"},
    {"OverridesMethod", "KQLineSegmentOverridesMethod"},
    {"GetNextSegmentForMethod", "KQLineSegmentGetNextSegmentForMethod"},
    {"Initialize", "KQLineSegmentInitialize"},
    {"GetOverPrint", "KQLineSegmentGetOverPrint"},
    {"GetColorServer", "KQLineSegmentGetColorServer"},
    {"GetAlphaServer", "KQLineSegmentGetAlphaServer"},
    {"", ""},
};
static_assert(sizeof(kCKQLineSegmentPairs) / sizeof(NamePair) == kCKQLineSegmentProcCount + 1);
xub::XUBBool LoadCKQLineSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table);

inline constexpr std::size_t kCKQColorConvSegmentProcCount = 13;
inline constexpr NamePair kCKQColorConvSegmentPairs[] = {
    {"ConvertPaint", "KQColorConvSegmentConvertPaint"},
    {"WillConvert", "KQColorConvSegmentWillConvert"},
    {"WillConvertColorSpace", "KQColorConvSegmentWillConvertColorSpace"},
    {"UsesHOVColorConversion", "KQColorConvSegmentUsesHOVColorConversion"},
    {"ConvertColors", "KQColorConvSegmentConvertColors"},
    {"ConvertOneColor", "KQColorConvSegmentConvertOneColor"},
    {"GetCurrentOverPrint", "KQColorConvSegmentGetCurrentOverPrint"},
    {"GetCurrentOverPrintMode", "KQColorConvSegmentGetCurrentOverPrintMode"},
    {"CloneToNewCSPossible", "KQColorConvSegmentCloneToNewCSPossible"},
    {"WillHandleAlphaChannels", "KQColorConvSegmentWillHandleAlphaChannels"},
    {"ConvertPattern", "KQColorConvSegmentConvertPattern"},
    {"ConvertEPSPaint", "KQColorConvSegmentConvertEPSPaint"},
    {"ConvertComposite", "KQColorConvSegmentConvertComposite"},
    {"", ""},
};
static_assert(sizeof(kCKQColorConvSegmentPairs) / sizeof(NamePair) ==
              kCKQColorConvSegmentProcCount + 1);
xub::XUBBool LoadCKQColorConvSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                          XUBProc* table);

} // namespace XUB_T_MT
