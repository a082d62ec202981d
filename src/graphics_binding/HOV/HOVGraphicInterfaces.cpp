// The name tables of the graphics manager's interfaces for graphic trees and strokes, and their
// cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kHOVGraphicBaseInterfacePairs[] = {
    {"GetParentGraphic", "HOVGraphicBaseGetParent"},
    {"SetUserData", "HOVGraphicBaseSetUserDataV2"},
    {"GetUserData", "HOVGraphicBaseGetUserDataV2"},
    {"SetUserDataCallbackProc", "HOVGraphicBaseSetUserDataCallbackProc"},
    {"GetGlobalUserDataCallbackProc", "HOVGraphicBaseGetGlobalUserDataCallbackProc"},
    {"SetOutlining", "HOVGraphicBaseSetOutlining"},
    {"GetOutlining", "HOVGraphicBaseGetOutlining"},
    {"AppendSiblingGraphic", "HOVGraphicBaseAppendSibling"},
    {"PrependSiblingGraphic", "HOVGraphicBasePrependSibling"},
    {"RemoveThisGraphic", "HOVGraphicBaseRemove"},
    {"ReplaceThisGraphic", "HOVGraphicBaseReplace"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphicBaseInterface, kHOVGraphicBaseInterfacePairs);

constexpr NamePair kHOVNewGraphicGroupInterfacePairs[] = {
    {"NewGroup", "HOVNewGraphicGroupV3"},
    {"NewFillAndStrokeGroup", "HOVNewGraphicFillAndStrokeGroup"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewGraphicGroupInterface, kHOVNewGraphicGroupInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphicGroupInterface);

constexpr NamePair kHOVGraphicGroupInterfacePairs[] = {
    {"SetGroupOptions", "HOVGraphicGroupSetGroupOptions"},
    {"GetGroupOptions", "HOVGraphicGroupGetGroupOptions"},
    {"IsFillAndStroke", "HOVGraphicGroupIsFillAndStroke"},
    {"SetGroupMatrix", "HOVGraphicGroupSetGroupMatrix"},
    {"GetGroupMatrix", "HOVGraphicGroupGetGroupMatrix"},
    {"SetGroupGraphic", "HOVGraphicGroupSetGroupGraphic"},
    {"GetGroupGraphic", "HOVGraphicGroupGetGroupGraphic"},
    {"SetGroupColorSpace", "HOVGraphicGroupSetGroupColorSpace"},
    {"GetGroupColorSpace", "HOVGraphicGroupGetGroupColorSpace"},
    {"SetGroupNamedDict", "HOVGraphicGroupSetGroupNamedDict"},
    {"GetGroupNamedDict", "HOVGraphicGroupGetGroupNamedDict"},
    {"GetBoundingBox", "HOVGraphicGroupGetBoundingBox"},
    {"AppendGraphic", "HOVGraphicGroupAppendGraphic"},
    {"AppendGraphicPath2", "HOVGraphicGroupAppendGraphicPathV2"},
    {"AppendPathPoints2", "HOVGraphicGroupAppendPathPointsV2"},
    {"PrependGraphic", "HOVGraphicGroupPrependGraphic"},
    {"FinalizeGroup", "HOVGraphicGroupFinalizeGroup"},
    {"IsFinalized", "HOVGraphicGroupIsFinalized"},
    {"FlushCache", "HOVGraphicGroupFlushCacheV2"},
    {"ClearDirtyRects", "HOVGraphicGroupClearDirtyRects"},
    {"AddDirtyRects", "HOVGraphicGroupAddDirtyRects"},
    {"InvalidateArtwork", "HOVGraphicGroupInvalidateArtwork"},
    {"IterateGraphics", "HOVGraphicGroupIterateGraphics"},
    {"HitGraphic", "HOVGraphicGroupHitGraphic"},
    {"HitPath", "HOVGraphicGroupHitPath"},
    {"SetVisibility", "HOVGraphicSetVisibility"},
    {"GetVisibility", "HOVGraphicGetVisibility"},
    {"SetBinaryVisibility", "HOVGraphicSetBinaryVisibility"},
    {"GetBinaryVisibility", "HOVGraphicGetBinaryVisibility"},
    {"AttachSymbol", "HOVGraphicGroupAttachSymbol"},
    {"IsSymbolDefinition", "HOVGraphicGroupIsSymbolDefinition"},
    {"IsSymbolInstance", "HOVGraphicGroupIsSymbolInstance"},
    {"SetDimming", "HOVGraphicGroupSetDimming"},
    {"GetDimming", "HOVGraphicGroupGetDimming"},
    {"GetDominantColorSpace", "HOVGraphicGroupGetDominantColorSpace"},
    {"SetPortOptionsAndMask", "HOVGraphicGroupSetPortOptionsAndMask"},
    {"GetPortOptionsAndMask", "HOVGraphicGroupGetPortOptionsAndMask"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphicGroupInterface, kHOVGraphicGroupInterfacePairs);

constexpr NamePair kHOVNewGraphicInterfacePairs[] = {
    {"NewHOVGraphicLeaf", "HOVNewGraphicNewHOVGraphicLeaf"},
    {"NewHOVFullGraphicLeaf", "HOVNewGraphicNewHOVFullGraphicLeafV2"},
    {"NewHOVGraphicMetadata", "HOVNewGraphicNewHOVGraphicMetadata"},
    {"NewHOVGraphicMetadataDict", "HOVNewGraphicNewHOVGraphicMetadataDict"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewGraphicInterface, kHOVNewGraphicInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphicInterface);

constexpr NamePair kHOVGraphicInterfacePairs[] = {
    {"GetType", "HOVGraphicGetType"},
    {"SetOverPrint", "HOVGraphicSetOverPrint"},
    {"GetOverPrint", "HOVGraphicGetOverPrint"},
    {"SetBlendingMode", "HOVGraphicSetBlendingMode"},
    {"GetBlendingMode", "HOVGraphicGetBlendingMode"},
    {"SetColorServer", "HOVGraphicSetColorServer"},
    {"GetColorServer", "HOVGraphicGetColorServer"},
    {"SetColorServerAIS", "HOVGraphicSetColorServerAIS"},
    {"GetColorServerAIS", "HOVGraphicGetColorServerAIS"},
    {"SetAlphaServer", "HOVGraphicSetAlphaServer"},
    {"GetAlphaServer", "HOVGraphicGetAlphaServer"},
    {"SetAlpha", "HOVGraphicSetAlpha"},
    {"GetAlpha", "HOVGraphicGetAlpha"},
    {"SetAlphaAIS", "HOVGraphicSetAlphaAIS"},
    {"GetAlphaAIS", "HOVGraphicGetAlphaAIS"},
    {"SetPath", "HOVGraphicSetPath"},
    {"GetPath", "HOVGraphicGetPath"},
    {"SetSourceCopy", "HOVGraphicSetSourceCopyV2"},
    {"GetSourceCopy", "HOVGraphicGetSourceCopy"},
    {"GetMatteBeforeColorConvert", "HOVGraphicGetMatteBeforeColorConvert"},
    {"GetBoundingBox", "HOVGraphicGetBoundingBox"},
    {"InPath", "HOVGraphicInPathV2"},
    {"FlushCache", "HOVGraphicFlushCache"},
    {"SetRenderIntent", "HOVGraphicSetRenderIntent"},
    {"GetRenderIntent", "HOVGraphicGetRenderIntent"},
    {"SetOverPrintMode", "HOVGraphicSetOverPrintMode"},
    {"GetOverPrintMode", "HOVGraphicGetOverPrintMode"},
    {"SetBlackGeneration", "HOVGraphicSetBlackGeneration"},
    {"GetBlackGeneration", "HOVGraphicGetBlackGeneration"},
    {"SetUnderColorRemoval", "HOVGraphicSetUnderColorRemoval"},
    {"GetUnderColorRemoval", "HOVGraphicGetUnderColorRemoval"},
    {"SetVisibility", "HOVGraphicSetVisibility"},
    {"GetVisibility", "HOVGraphicGetVisibility"},
    {"SetBinaryVisibility", "HOVGraphicSetBinaryVisibility"},
    {"GetBinaryVisibility", "HOVGraphicGetBinaryVisibility"},
    {"SetDrawFixedSize", "HOVGraphicSetDrawFixedSize"},
    {"GetDrawFixedSize", "HOVGraphicGetDrawFixedSize"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphicInterface, kHOVGraphicInterfacePairs);

constexpr NamePair kHOVGraphicMetadataInterfacePairs[] = {
    {"GetMetadataType", "HOVGraphicGetMetadataType"},
    {"GetMetadataGState", "HOVGraphicGetMetadataGState"},
    {"GetMetadataDict", "HOVGraphicGetMetadataDict"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphicMetadataInterface, kHOVGraphicMetadataInterfacePairs);

constexpr NamePair kHOVNewGraphicIteratorInterfacePairs[] = {
    {"NewHOVGraphicIterator", "HOVNewGraphicIteratorNewHOVGraphicIterator"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewGraphicIteratorInterface,
                                           kHOVNewGraphicIteratorInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphicIteratorInterface);

constexpr NamePair kHOVGraphicIteratorInterfacePairs[] = {
    {"Descend", "HOVGraphicIteratorDescend"},
    {"Ascend", "HOVGraphicIteratorAscend"},
    {"Advance", "HOVGraphicIteratorAdvance"},
    {"Retreat", "HOVGraphicIteratorRetreat"},
    {"PeekCurGraphic", "HOVGraphicIteratorPeekCurGraphic"},
    {"CloneCurGraphic", "HOVGraphicIteratorCloneCurGraphic"},
    {"RemoveCurGraphic", "HOVGraphicIteratorRemoveCurGraphic"},
    {"RemoveAndKeepCurGraphic", "HOVGraphicIteratorRemoveAndKeepCurGraphic"},
    {"AppendToCurGraphic", "HOVGraphicIteratorAppendToCurGraphic"},
    {"PrependToCurGraphic", "HOVGraphicIteratorPrependToCurGraphic"},
    {"ReplaceCurGraphic", "HOVGraphicIteratorReplaceCurGraphic"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphicIteratorInterface, kHOVGraphicIteratorInterfacePairs);

constexpr NamePair kHOVStripeListInterfacePairs[] = {
    {"IsSymmetric", "HOVStripeListIsSymmetric"},
    {"AddStripe", "HOVStripeListAddStripe"},
    {"GetNumStripes", "HOVStripeListGetNumStripes"},
    {"GetNthStripe", "HOVStripeListGetNthStripe"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVStripeListInterface, kHOVStripeListInterfacePairs);

constexpr NamePair kHOVNewStripeListInterfacePairs[] = {
    {"NewEmptyStripeList", "HOVStripeListNewEmptyStripeList"},
    {"NewSingleStripeList", "HOVStripeListNewSingleStripeList"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewStripeListInterface, kHOVNewStripeListInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewStripeListInterface);

constexpr NamePair kHOVStrokeParameterInterfacePairs[] = {
    {"GetStrokeOptions", "HOVStrokeParameterGetStrokeOptions"},
    {"GetStrokeParams", "HOVStrokeParameterGetStrokeParams"},
    {"GetStripes", "HOVStrokeParameterGetStripes"},
    {"GetNumStripes", "HOVStrokeParameterGetNumStripes"},
    {"IsCompoundStroke", "HOVStrokeParameterIsCompoundStroke"},
    {"HasSymmetricStripes", "HOVStrokeParameterHasSymmetricStripes"},
    {"EnumerateStripes", "HOVStrokeParameterEnumerateStripes"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVStrokeParameterInterface, kHOVStrokeParameterInterfacePairs);

constexpr NamePair kHOVNewStrokeParameterInterfacePairs[] = {
    {"NewStrokeParameters", "HOVStrokeParameterNewStrokeParameters"},
    {"NewStrokeStripesAndParameters", "HOVStrokeParameterNewStrokeStripesAndParameters"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewStrokeParameterInterface,
                                 kHOVNewStrokeParameterInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewStrokeParameterInterface);

} // namespace XUB_T_MT
