// The name tables of the graphics manager's interfaces for the utilities (gradients, monitors,
// paint helpers), and their cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kHOVUtilsInterfacePairs[] = {
    {"RegisterMonitorProc", "HOVUtilsRegisterMonitorProc"},
    {"UnregisterMonitorProc", "HOVUtilsUnregisterMonitorProc"},
    {"HOVGradientNew", "HOVUtilsHOVGradientNewV2"},
    {"HOVGradientSetColorStop", "HOVUtilsHOVGradientSetColorStop"},
    {"HOVGradientAddRef", "HOVUtilsHOVGradientAddRef"},
    {"HOVGradientRelease", "HOVUtilsHOVGradientRelease"},
    {"HOVGradientGetInfo", "HOVUtilsHOVGradientGetInfoV2"},
    {"HOVGradientGetColorStop", "HOVUtilsHOVGradientGetColorStopV2"},
    {"PaintImage", "HOVUtilsPaintImageV2"},
    {"WinInitImage", "HOVUtilsWinInitImageV3"},
    {"SetUncalProfile", "HOVUtilsSetUncalProfile"},
    {"SetUncalProfilePolicy", "HOVUtilsSetUncalProfilePolicyV3"},
    {"ResetDrawWindow", "HOVUtilsResetDrawWindowProc"},
    {"GetXFormCacheSizeMax", "HOVUtilsGetXFormCacheSizeMaxProc"},
    {"GetXFormCacheSizeUsed", "HOVUtilsGetXFormCacheSizeUsedProc"},
    {"SetXFormCacheSizeMax", "HOVUtilsSetXFormCacheSizeMaxProc"},
    {"FlushXFormCache", "HOVUtilsFlushXFormCacheProc"},
    {"FlushGlobalCaches", "HOVUtilsFlushGlobalCachesProc"},
    {"GetGlobalPalette", "HOVUtilsGetGlobalPaletteProc"},
    {"SetClientOptions", "HOVUtilsSetClientOptionsProc"},
    {"GYEnableTags", "HOVUtilsGYEnableTagsProc"},
    {"GYEnableWarningBroadcast", "HOVUtilsGYEnableWarningBroadcastProc"},
    {"GYPythonCallback", "HOVUtilsGYPythonCallbackProc"},
    {"GetHOVCounter", "HOVUtilsGetHOVCounterProc"},
    {"GetHOVCounterCount", "HOVUtilsGetHOVCounterCountProc"},
    {"GetHOVCounterAccumulator", "HOVUtilsGetHOVCounterAccumulatorProc"},
    {"GetHOVCounterNum", "HOVUtilsGetHOVCounterNumProc"},
    {"GetHOVCounterName", "HOVUtilsGetHOVCounterNameProc"},
    {"GetHOVMemStats", "HOVUtilsGetHOVMemStatsProc"},
    {"GetHOVMemStatsNumAllocs", "HOVUtilsGetHOVMemStatsNumAllocsProc"},
    {"GetHOVMemStatsCurAlloc", "HOVUtilsGetHOVMemStatsCurAllocProc"},
    {"GetHOVMemStatsNum", "HOVUtilsGetHOVMemStatsNumProc"},
    {"GetHOVMemStatsName", "HOVUtilsGetHOVMemStatsNameProc"},
    {"HOVMemStatsWrite", "HOVUtilsMemStatsWriteProc"},
    {"CheckGPUCompatibility", "HOVUtilsCheckGPUCompatibilityProc"},
    {"GetGPUInfo", "HOVUtilsGetGPUInfoProc"},
    {"GenerateGPUFailures", "HOVUtilsGenerateGPUFailuresProc"},
    {"GetBoundingBoxPrecision", "HOVUtilsGetBoundingBoxPrecisionProc"},
    {"SetBoundingBoxPrecision", "HOVUtilsSetBoundingBoxPrecisionProc"},
    {"GetQuelpSpotPolicy", "HOVUtilsGetQuelpSpotPolicyProc"},
    {"SetQuelpSpotPolicy", "HOVUtilsSetQuelpSpotPolicyProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVUtilsInterface, kHOVUtilsInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVUtilsInterface);

} // namespace XUB_T_MT
