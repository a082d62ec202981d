// The name tables of the graphics manager's interfaces for data sources, functions and halftones,
// and their cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kHOVNewDataSourceInterfacePairs[] = {
    {"NewSampleFunctionDataSource", "HOVNewSampleFunctionDataSourceProcV3"},
    {"NewStreamMeshDataSource", "HOVNewStreamMeshDataSourceProcV3"},
    {"NewFloatStreamMeshDataSource", "HOVNewFloatStreamMeshDataSourceProcV3"},
    {"NewFloatArrayMeshDataSource", "HOVNewFloatArrayMeshDataSourceProcV2"},
    {"NewBitArrayMeshDataSource", "HOVNewBitArrayMeshDataSourceProcV3"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewDataSourceInterface, kHOVNewDataSourceInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewDataSourceInterface);

constexpr NamePair kHOVDataSourceInterfacePairs[] = {
    {"DataSourceEqual", "HOVDataSourceDataSourceEqualProc"},
    {"GetDataSourceType", "HOVDataSourceGetDataSourceTypeProc"},
    {"GetSampleFunctionDataSourceParameters",
     "HOVDataSourceGetSampleFunctionDataSourceParametersProc"},
    {"GetStreamMeshDataSourceParameters", "HOVDataSourceGetStreamMeshDataSourceParametersProc"},
    {"GetFloatStreamMeshDataSourceParameters",
     "HOVDataSourceGetFloatStreamMeshDataSourceParametersProc"},
    {"GetFloatArrayMeshDataSourceParameters",
     "HOVDataSourceGetFloatArrayMeshDataSourceParametersProc"},
    {"GetBitArrayMeshDataSourceParameters", "HOVDataSourceGetBitArrayMeshDataSourceParametersProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVDataSourceInterface, kHOVDataSourceInterfacePairs);

constexpr NamePair kHOVNewFunctionInterfacePairs[] = {
    {"NewSampledFunction", "HOVNewSampledFunctionProcV3"},
    {"NewInterpFunction", "HOVNewInterpFunctionProcV3"},
    {"NewStitchFunction", "HOVNewStitchFunctionProcV3"},
    {"NewPCFunction", "HOVNewPCFunctionProcV3"},
    {"NewPolynomialFunction", "HOVNewPolynomialFunctionProcV1"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewFunctionInterface, kHOVNewFunctionInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewFunctionInterface);

constexpr NamePair kHOVFunctionInterfacePairs[] = {
    {"GetType", "HOVFunctionGetTypeProc"},
    {"GetDimIn", "HOVFunctionGetDimInProc"},
    {"GetDimOut", "HOVFunctionGetDimOutProc"},
    {"GetDomain", "HOVFunctionGetDomainProc"},
    {"GetRange", "HOVFunctionGetRangeProc"},
    {"GetSampledFunctionData", "HOVFunctionGetSampledFunctionDataProc"},
    {"GetInterpFunctionData", "HOVFunctionGetInterpFunctionDataProc"},
    {"GetStitchFunctionData", "HOVFunctionGetStitchFunctionDataProc"},
    {"GetPCFunctionData", "HOVFunctionGetPCFunctionDataProc"},
    {"GetPolynomialFunctionData", "HOVFunctionGetPolynomialFunctionDataProc"},
    {"FunctionEqual", "HOVFunctionFunctionEqualProc"},
    {"ApplyFunction", "HOVFunctionApplyFunctionProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVFunctionInterface, kHOVFunctionInterfacePairs);

constexpr NamePair kHOVNewFunctionListInterfacePairs[] = {
    {"NewFunctionList", "HOVNewFunctionListProcV3"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewFunctionListInterface,
                                           kHOVNewFunctionListInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewFunctionListInterface);

constexpr NamePair kHOVFunctionListInterfacePairs[] = {
    {"AddFunction", "HOVFunctionListAddFunctionProcV2"},
    {"GetNumFunctions", "HOVFunctionListGetNumFunctionsProc"},
    {"GetNthFunction", "HOVFunctionListGetNthFunctionProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVFunctionListInterface, kHOVFunctionListInterfacePairs);

constexpr NamePair kHOVNewHalftoneInterfacePairs[] = {
    {"NewHalftoneType1", "HOVNewHalftoneType1ProcV2"},
    {"NewHalftoneType5", "HOVNewHalftoneType5ProcV2"},
    {"NewHalftoneType6", "HOVNewHalftoneType6ProcV2"},
    {"NewHalftoneType10", "HOVNewHalftoneType10ProcV2"},
    {"NewHalftoneType16", "HOVNewHalftoneType16ProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewHalftoneInterface, kHOVNewHalftoneInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewHalftoneInterface);

constexpr NamePair kHOVHalftoneInterfacePairs[] = {
    {"GetType", "HOVHalftoneGetTypeProc"},
    {"GetUniqueID", "HOVHalftoneGetUniqueIDProc"},
    {"GetParametersType1", "HOVHalftoneGetParametersType1Proc"},
    {"GetParametersType5", "HOVHalftoneGetParametersType5Proc"},
    {"GetParametersType6", "HOVHalftoneGetParametersType6Proc"},
    {"GetParametersType10", "HOVHalftoneGetParametersType10Proc"},
    {"GetParametersType16", "HOVHalftoneGetParametersType16Proc"},
    {"GetInfo", "HOVHalftoneGetInfoProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVHalftoneInterface, kHOVHalftoneInterfacePairs);

constexpr NamePair kHOVNewHalftoneListInterfacePairs[] = {
    {"NewHalftoneList", "HOVNewHalftoneListProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewHalftoneListInterface,
                                           kHOVNewHalftoneListInterfacePairs);

constexpr NamePair kHOVHalftoneListInterfacePairs[] = {
    {"AddHalftone", "HOVHalftoneListAddHalftoneProcV2"},
    {"GetNumHalftones", "HOVHalftoneListGetNumHalftonesProc"},
    {"GetNthHalftone", "HOVHalftoneListGetNthHalftoneProc"},
    {"GetNthColorant", "HOVHalftoneListGetNthColorantProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVHalftoneListInterface, kHOVHalftoneListInterfacePairs);

} // namespace XUB_T_MT
