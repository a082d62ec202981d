// The name tables of the graphics manager's interfaces for paints and dictionaries, and their
// cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kHOVNewPaintInterfacePairs[] = {
    {"NewConstantServer", "HOVNewConstantServerProcV3"},
    {"NewAxialShadingServer", "HOVNewAxialShadingServerProcV3"},
    {"NewRadialShadingServer", "HOVNewRadialShadingServerProcV3"},
    {"NewFunctionShadingServer", "HOVNewFunctionShadingServerProcV3"},
    {"NewMeshShadingServer", "HOVNewMeshShadingServerProcV4"},
    {"NewLatticeShadingServer", "HOVNewLatticeShadingServerProcV4"},
    {"NewPatternServer", "HOVNewPatternServerProcV8"},
    {"NewPatternGroupServer", "HOVNewPatternGroupServerProcV2"},
    {"NewSoftMaskServer", "HOVNewSoftMaskServerProcV3"},
    {"NewSoftMaskGroupServer", "HOVNewSoftMaskGroupServerProc"},
    {"NewImageServer", "HOVNewImageServerProcV4"},
    {"NewGradientServer", "HOVNewGradientServerProcV6"},
    {"NewCompositeServer", "HOVNewCompositeServerProcV4"},
    {"NewCompositeServer2", "HOVNewCompositeServer2Proc"},
    {"NewEPSServer", "HOVNewEPSServerProcV4"},
    {"NewEPSServer2", "HOVNewEPSServer2ProcV3"},
    {"NewEPSServer3", "HOVNewEPSServer3Proc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewPaintInterface, kHOVNewPaintInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewPaintInterface);

constexpr NamePair kHOVPaintInterfacePairs[] = {
    {"GetType", "HOVPaintGetTypeProc"},
    {"GetFlags", "HOVPaintGetFlagsProc"},
    {"GetColorSpace", "HOVPaintGetColorSpaceProcV2"},
    {"GetBoundingBox", "HOVPaintGetBoundingBoxProc"},
    {"Equal", "HOVPaintEqualProc"},
    {"GetUniqueID", "HOVPaintGetUniqueIDProc"},
    {"GetConstantValues", "HOVPaintGetConstantValuesProc"},
    {"GetConstantColorValues", "HOVPaintGetConstantColorValuesProc"},
    {"GetConstantAlpha", "HOVPaintGetConstantAlphaProc"},
    {"GetImageParameters", "HOVPaintGetImageParametersV4Proc"},
    {"PatternHasGraphics", "HOVPaintPatternHasGraphicsProc"},
    {"GetPatternParameters", "HOVPaintGetPatternParametersV4Proc"},
    {"GetPatternParameters2", "HOVPaintGetPatternParameters2V2Proc"},
    {"GetAxialShadingParameters", "HOVPaintGetAxialShadingParametersV2Proc"},
    {"GetRadialShadingParameters", "HOVPaintGetRadialShadingParametersV2Proc"},
    {"GetFunctionShadingParameters", "HOVPaintGetFunctionShadingParametersV2Proc"},
    {"GetTriangleShadingParameters", "HOVPaintGetTriangleShadingParametersV3Proc"},
    {"GetLatticeShadingParameters", "HOVPaintGetLatticeShadingParametersV3Proc"},
    {"GetEPSParameters2", "HOVPaintGetEPSParameters2Proc"},
    {"GetEPSParameters", "HOVPaintGetEPSParametersProcV3"},
    {"GetEPSClient", "HOVPaintGetEPSClientProc"},
    {"NumCompositePaintServers", "HOVPaintNumCompositePaintServersProc"},
    {"GetPaintServerFromComposite", "HOVPaintGetPaintServerFromCompositeProc"},
    {"ConvertCompositeToProcess", "HOVPaintConvertCompositeToProcessProcV7"},
    {"IsGrayRGB", "HOVPaintIsGrayRGBProc"},
    {"EmitsNonBinaryColor", "HOVPaintEmitsNonBinaryColorProc"},
    {"EmitsNonBinaryAlpha", "HOVPaintEmitsNonBinaryAlphaProc"},
    {"Clone", "HOVPaintCloneProcV2"},
    {"CloneToNewCs", "HOVPaintCloneToNewCsProcV4"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPaintInterface, kHOVPaintInterfacePairs);

constexpr NamePair kHOVNewPaintListInterfacePairs[] = {
    {"NewPaintList", "HOVNewPaintListProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewPaintListInterface,
                                           kHOVNewPaintListInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewPaintListInterface);

constexpr NamePair kHOVPaintListInterfacePairs[] = {
    {"AddPaint", "HOVPaintListAddPaintProc"},
    {"GetNumPaints", "HOVPaintListGetNumPaintsProc"},
    {"GetNthPaint", "HOVPaintListGetNthPaintProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPaintListInterface, kHOVPaintListInterfacePairs);

constexpr NamePair kHOVNewDictionaryInterfacePairs[] = {
    {"NewDictionary", "HOVNewDictionaryProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewDictionaryInterface,
                                           kHOVNewDictionaryInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewDictionaryInterface);

} // namespace XUB_T_MT
