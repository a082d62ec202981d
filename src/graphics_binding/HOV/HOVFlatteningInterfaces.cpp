// The name tables of the graphics manager's interfaces for flattening, and their cached
// procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

constexpr NamePair kHOVFlatteningPortInterfacePairs[] = {
    {"NewFlatPort", "HOVFlatteningPortNewPortProc"},
    {"GetCompositeColorSpace", "HOVFlatteningPortGetCompositeColorSpaceProc"},
    {"IsFlatteningPort", "HOVFlatteningPortIsFlatteningPortProc"},
    {"ShowPageB", "HOVFlatteningPortShowPageBProcV2"},
    {"DefineSpotColorPlate", "HOVFlatteningPortDefineSpotColorPlateProc"},
    {"GetSettings", "HOVFlatteningPortGetSettingsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVFlatteningPortInterface, kHOVFlatteningPortInterfacePairs);

constexpr NamePair kHOVFlatteningPortManagerInterfacePairs[] = {
    {"NewManager", "HOVFlatteningPortManagerNewManagerProc"},
    {"IsComplexityRun", "HOVFlatteningPortManagerIsComplexityRunProc"},
    {"NextTile", "HOVFlatteningPortManagerNextTileProc"},
    {"GetCurrentTile", "HOVFlatteningPortManagerGetCurrentTileProc"},
    {"GetNumberOfTiles", "HOVFlatteningPortManagerGetNumberOfTilesProc"},
    {"GetFlatteningPortForCurrentTile", "HOVFlatteningPortManagerGetFlatteningPortProc"},
    {"GetSettings", "HOVFlatteningPortManagerGetSettingsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVFlatteningPortManagerInterface,
                                 kHOVFlatteningPortManagerInterfacePairs);
XUBProc* HOVFlatteningPortManagerInterface::GetProcTableOrThrow() {
    XUBProc* table = GetProcTable();
    if (table == nullptr) {
        throw TMLException("couldn't load flattening port manager interface");
    }
    return table;
}

constexpr NamePair kHOVFlatSettingsInterfacePairs[] = {
    {"NewSettings", "HOVFlatSettingsNewSettingsProcV2"},
    {"SetUseComplexRegions", "HOVFlatSettingsSetUseComplexRegionsProc"},
    {"SetFlatteningLevel", "HOVFlatSettingsSetFlatteningLevelProc"},
    {"SetTextOptions", "HOVFlatSettingsSetTextOptionsProc"},
    {"SetPlanarMapOptions", "HOVFlatSettingsSetPlanarMapOptionsProc"},
    {"SetMaxImageSize", "HOVFlatSettingsSetMaxImageSizeProc"},
    {"SetFlattenerEventsHandler20", "HOVFlatSettingsSetFlattenerEventsHandler20Proc"},
    {"SetAdaptiveThreshold", "HOVFlatSettingsSetAdaptiveThresholdProc"},
    {"SetMinimumStrokePath", "HOVFlatSettingsSetMinStrokePathProc"},
    {"GetUseComplexRegions", "HOVFlatSettingsGetUseComplexRegionsProc"},
    {"GetFlatteningLevel", "HOVFlatSettingsGetFlatteningLevelProc"},
    {"GetTextOptions", "HOVFlatSettingsGetTextOptionsProc"},
    {"GetPlanarMapOptions", "HOVFlatSettingsGetPlanarMapOptionsProc"},
    {"GetMaxImageSize", "HOVFlatSettingsGetMaxImageSizeProc"},
    {"GetFlattenerEventsHandler", "HOVFlatSettingsGetFlattenerEventsHandlerProcV3"},
    {"GetAdaptiveThreshold", "HOVFlatSettingsGetAdaptiveThresholdProc"},
    {"GetMinimumStrokePath", "HOVFlatSettingsGetMinStrokePathProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVFlatSettingsInterface, kHOVFlatSettingsInterfacePairs);
XUBProc* HOVFlatSettingsInterface::GetProcTableOrThrow() {
    XUBProc* table = GetProcTable();
    if (table == nullptr) {
        throw TMLException("couldn't load flattening settings manager interface");
    }
    return table;
}

} // namespace XUB_T_MT
