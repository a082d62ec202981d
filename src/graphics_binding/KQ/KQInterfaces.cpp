// The name tables of the colour pipeline's interfaces, and their cached procedure tables.

#include "graphics_binding/KQ/KQInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kKQLineUtilsInterfacePairs[] = {
    {"GetPipelineMgr", "KQLineUtilsGetPipelineMgrProc"},
    {"ResampleImage", "KQLineUtilsResampleImageProc2"},
    {"CreateProfileSwapPipe", "KQLineUtilsCreateProfileSwapPipeProc"},
    {"CreateGrayToKSegment", "KQLineUtilsCreateGrayToKSegmentProc"},
    {"CreateProcessConvSegment", "KQLineUtilsCreateProcessConvSegmentProc"},
    {"CreateTagUntagSegment", "KQLineUtilsCreateTagUntagSegmentProc"},
    {"CreateDPOESegment", "KQLineUtilsCreateDPOESegmentProc"},
    {"CreateSimOPSegment", "KQLineUtilsCreateSimOPSegmentProc"},
    {"CreateAlphaStripSegment", "KQLineUtilsCreateAlphaStripSegmentProc"},
    {"CreateStripOverprintSegment", "KQLineUtilsCreateStripOverprintSegmentProc"},
    {"CreateColorConvCacheMUXSegment", "KQLineUtilsCreateColorConvCacheMUXSegmentProc"},
    {"CreateMUXTerminatorSegment", "KQLineUtilsCreateMUXTerminatorSegmentProc"},
    {"CreateEPSOnlyProcessingSegment", "KQLineUtilsCreateEPSOnlyProcessingSegmentProc"},
    {"CreateSpotNormalizeSegment", "KQLineUtilsCreateSpotNormalizeSegmentProc"},
    {"CreateEPSDecoderSegment", "KQLineUtilsCreateEPSDecoderSegmentProc"},
    {"CreatePatternDecoderSegment2", "KQLineUtilsCreatePatternDecoderSegmentProc2"},
    {"CreatePatternDecoderSegment", "KQLineUtilsCreatePatternDecoderSegmentProcV3"},
    {"CreatePatternCollectorSegment", "KQLineUtilsCreatePatternCollectorSegmentProc"},
    {"CreateMTSegment", "KQLineUtilsCreateMTSegmentProc"},
    {"CreateInkManageSegment", "KQLineUtilsCreateInkManageSegmentProc"},
    {"CreateImageDownsampleSegment", "KQLineUtilsCreateImageDownsampleSegmentProc2"},
    {"CreateDecodeNormalizeSegment", "KQLineUtilsCreateDecodeNormalizeSegmentProc"},
    {"CreateImageCroppingSegment", "KQLineUtilsCreateImageCroppingSegmentProc"},
    {"CreateForceOPMToZeroForCalCMYKSegment",
     "KQLineUtilsCreateForceOPMToZeroForCalCMYKSegmentProc"},
    {"CreateType3FontUnrollSegment", "KQLineUtilsCreateType3FontUnrollSegmentProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(KQLineUtilsInterface, kKQLineUtilsInterfacePairs);

constexpr NamePair kNewKQLineSegmentInterfacePairs[] = {
    {"NewExternalKQLineSegment", "NewExternalKQLineSegmentProcV3"},
    {"NewExternalKQColorConvSegment", "NewExternalKQColorConvSegmentProcV4"},
    {"NewBasicKQLineSegment", "NewBasicKQLineSegmentProc"},
    {"NewBasicKQColorConvSegment", "NewBasicKQColorConvSegmentProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(NewKQLineSegmentInterface, kNewKQLineSegmentInterfacePairs);

constexpr NamePair kKQLineSegmentListInterfacePairs[] = {
    {"NewSegmentList", "KQLineSegmentListProc"},
    {"AddKQLineSegment", "KQLineSegmentListAddKQLineSegmentProc"},
    {"GetNumSegments", "KQLineSegmentListGetNumSegmentsProc"},
    {"ReserveSize", "KQLineSegmentListReserveSizeProc"},
    {"GetNthKQLineSegment", "KQLineSegmentListGetNthKQLineSegmentProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(KQLineSegmentListInterface, kKQLineSegmentListInterfacePairs);

constexpr NamePair kKQLineErrorHandlerInterfacePairs[] = {
    {"NewKQLineErrorHandler", "KQLineErrorHandlerNewProc"},
    {"Error", "KQLineErrorHandlerErrorProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(KQLineErrorHandlerInterface, kKQLineErrorHandlerInterfacePairs);

constexpr NamePair kKQLineMgrInterfacePairs[] = {
    {"NewMgr", "KQLineMgrNewProc"},
    {"IsPipelineEnabled", "KQLineMgrIsPipelineEnabled"},
    {"EnablePipeline", "KQLineMgrEnablePipeline"},
    {"AppendSegment", "KQLineMgrAppendSegment"},
    {"PrePendSegment", "KQLineMgrPrePendSegment"},
    {"InsertSegment", "KQLineMgrInsertSegment"},
    {"RemoveSegment", "KQLineMgrRemoveSegment"},
    {"GetNthSegment", "KQLineMgrGetNthSegment"},
    {"GetSegmentCount", "KQLineMgrGetSegmentCount"},
    {"GetEntrySegment", "KQLineMgrGetEntrySegment"},
    {"SetEntrySegment", "KQLineMgrSetEntrySegment"},
    {"InstallInHOVPort", "KQLineMgrInstallInHOVPort"},
    {"CreateProfileSwapPipe", "KQLineMgrCreateProfileSwapPipe"},
    {"CreateGrayToKSegment", "KQLineMgrCreateGrayToKSegmentV2"},
    {"CreateProcessConvSegment", "KQLineMgrCreateProcessConvSegmentV2"},
    {"CreateTagUntagSegment", "KQLineMgrCreateTagUntagSegmentV2"},
    {"CreateDPOESegment", "KQLineMgrCreateDPOESegment"},
    {"CreateInkManageSegment", "KQLineMgrCreateInkManageSegment"},
    {"CreateSimOPSegment", "KQLineMgrCreateSimOPSegment"},
    {"CreateAlphaStripSegment", "KQLineMgrCreateAlphaStripSegment"},
    {"CreateStripOverprintSegment", "KQLineMgrCreateStripOverprintSegment"},
    {"CreateColorConvCacheMUXSegment", "KQLineMgrCreateColorConvCacheMUXSegment"},
    {"CreateMUXTerminatorSegment", "KQLineMgrCreateMUXTerminatorSegment"},
    {"CreateEPSOnlyProcessingSegment", "KQLineMgrCreateEPSOnlyProcessingSegment"},
    {"CreateSpotNormalizeSegment", "KQLineMgrCreateSpotNormalizeSegment"},
    {"CreateEPSDecoderSegment", "KQLineMgrCreateEPSDecoderSegment"},
    {"CreatePatternDecoderSegment2", "KQLineMgrCreatePatternDecoderSegment2"},
    {"CreatePatternDecoderSegment", "KQLineMgrCreatePatternDecoderSegmentV3"},
    {"CreatePatternCollectorSegment", "KQLineMgrCreatePatternCollectorSegment"},
    {"CreateImageDownsampleSegment", "KQLineMgrCreateImageDownsampleSegment2"},
    {"CreateImageCroppingSegment", "KQLineMgrCreateImageCroppingSegment"},
    {"CreateDecodeNormalizeSegment", "KQLineMgrCreateDecodeNormalizeSegment"},
    {"CreateMTSegment", "KQLineMgrCreateMTSegment"},
    {"CreateForceOPMToZeroForCalCMYKSegment", "KQLineMgrCreateForceOPMToZeroForCalCMYKSegment"},
    {"CreateType3FontUnrollSegment", "KQLineMgrCreateType3FontUnrollSegment"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(KQLineMgrInterface, kKQLineMgrInterfacePairs);

constexpr NamePair kKQInkMgrUtilsInterfacePairs[] = {
    {"NewInkMgrUtils", "KQInkMgrUtilsNewProc"},
    {"MapColorSpaceAndValue", "KQInkMgrUtilsMapColorSpaceAndValueProc"},
    {"MapImage", "KQInkMgrUtilsMapImageProc"},
    {"MapPaint", "KQInkMgrUtilsMapPaintProc"},
    {"MapShadingPaint", "KQInkMgrUtilsMapShadingPaintProc"},
    {"MapCompositePaint", "KQInkMgrUtilsMapCompositePaintProc"},
    {"ValidateNChannelColorSpace", "KQInkMgrUtilsValidateNChannelColorSpaceProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(KQInkMgrUtilsInterface, kKQInkMgrUtilsInterfacePairs);

} // namespace XUB_T_MT
