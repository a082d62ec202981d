/*
 * Describes eight kinds of procedure table and declares how to fill them. A class's cache calls
 * the loader, which gets the procedures named in the pair array from the container and stores them
 * in that order; callers then reach a procedure by slot number and cast it to its signature.
 * Count, pairs and loader thus form one unit, and the compiler checks just that count and pairs
 * agree in length. The arrays are constants, so the header holds no mutable state.
 */
#pragma once

// The method tables of the graphics manager's container classes: for each class the number of
// procedures of its table, its (method, procedure) pairs in table order, closed by two empty
// strings, and the container loader that its per-class cache calls with (container, required,
// table). The tile and producer classes share one loader.

#include <cstddef>
#include <cstdint>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

// Number of usable slots, here 0 to 65; the closing pair of empty strings is not counted.
inline constexpr std::size_t kCHOVPortProcCount = 66;
// The position of a pair is its slot: NewPath is slot 18 and EndGroup slot 65. Slots 60 to 63 hold
// procedures with the ZELDictionary prefix, in between the port's own, so the second string can't
// be built from the class name. `inline` makes the array one object across the program instead of
// a copy for each source file that includes it.
inline constexpr NamePair kCHOVPortPairs[] = {
    {"GetPortType", "HOVPortGetPortTypeProc"},
    {"GetXUBError", "HOVPortGetXUBErrorProc"},
    {"SetXUBError", "HOVPortSetXUBErrorProc"},
    {"PortOptions", "HOVPortOptionsProcV3"},
    {"SetLinearizationFunction", "HOVPortSetLinearizationFunctionProc"},
    {"IsSpotColorPlate", "HOVPortIsSpotColorPlateProc"},
    {"IsSpotColorCs", "HOVPortIsSpotColorCsProc"},
    {"SetTextGridSize", "HOVPortSetTextGridSizeProc"},
    {"SetTransfer", "HOVPortSetTransferProc"},
    {"SetFlat", "HOVPortSetFlatProc"},
    {"SetSmoothness", "HOVPortSetSmoothnessProc"},
    {"SetHalftone", "HOVPortSetHalftoneProc"},
    {"SetColorConvertOptions", "HOVPortSetColorConvertOptionsProc"},
    {"GetColorConvertOptions", "HOVPortGetColorConvertOptionsProc"},
    {"SetRenderIntent", "HOVPortSetRenderIntentProc"},
    {"SetOverPrintMode", "HOVPortSetOverPrintModeProc"},
    {"SetUnderColorRemoval", "HOVPortSetUnderColorRemovalProc"},
    {"SetBlackGeneration", "HOVPortSetBlackGenerationProc"},
    {"NewPath", "HOVPortNewPathProc"},
    {"MoveTo", "HOVPortMoveToProc"},
    {"RMoveTo", "HOVPortRMoveToProc"},
    {"LineTo", "HOVPortLineToProc"},
    {"CurveTo", "HOVPortCurveToProc"},
    {"CurveToV", "HOVPortCurveToVProc"},
    {"ClosePath", "HOVPortClosePathProc"},
    {"Rect", "HOVPortRectProc"},
    {"Clip", "HOVPortClipProcV2"},
    {"EOClip", "HOVPortEOClipProcV2"},
    {"ClipPath", "HOVPortClipPathProc"},
    {"SetAlpha", "HOVPortSetAlphaProc"},
    {"SetAlphaServer", "HOVPortSetAlphaServerProcV4"},
    {"RemoveAlphaServer", "HOVPortRemoveAlphaServerProc"},
    {"StartTransparencyGroup", "HOVPortStartTransparencyGroupProcV2"},
    {"EndTransparencyGroup", "HOVPortEndTransparencyGroupProcV2"},
    {"SetOverPrint", "HOVPortSetOverPrintProc"},
    {"SetBlendingMode", "HOVPortSetBlendingModeProc"},
    {"GSave", "HOVPortGSaveProc"},
    {"GRestore", "HOVPortGRestoreProc"},
    {"Translate", "HOVPortTranslateProc"},
    {"Scale", "HOVPortScaleProc"},
    {"Concat", "HOVPortConcatProc"},
    {"Rotate", "HOVPortRotateProc"},
    {"SetLineWidth", "HOVPortSetLineWidthProc"},
    {"SetLineDash", "HOVPortSetLineDashProc"},
    {"SetLineCap", "HOVPortSetLineCapProc"},
    {"SetLineJoin", "HOVPortSetLineJoinProc"},
    {"SetMiterLimit", "HOVPortSetMiterLimitProc"},
    {"SetStrokeAdjust", "HOVPortSetStrokeAdjustProc"},
    {"SetColorServer", "HOVPortSetColorServerProcV4"},
    {"Fill", "HOVPortFillProcV2"},
    {"EOFill", "HOVPortEOFillProcV2"},
    {"FillPath", "HOVPortFillPathProc"},
    {"Stroke", "HOVPortStrokeProcV2"},
    {"StrokePath", "HOVPortStrokePathProc"},
    {"Image", "HOVPortImageProcV2"},
    {"Show", "HOVPortShowProcV5"},
    {"ShowNoList", "HOVPortShowNoListProcV5"},
    {"TextClip", "HOVPortTextListClipProc"},
    {"TextClipNoList", "HOVPortTextNoListClipProc"},
    {"ShadingFill", "HOVPortShadingFillProcV2"},
    {"Clone", "ZELDictionaryCloneProc"},
    {"CopyEntries", "ZELDictionaryCopyEntriesProc"},
    {"Get", "ZELDictionaryGetProc"},
    {"Set", "ZELDictionarySetProc"},
    {"BeginGroup", "HOVPortBeginGroupProc"},
    {"EndGroup", "HOVPortEndGroupProc"},
    {"", ""},
};
// 66 pairs and the closing one make 67 elements, so a line added or lost stops the build. The
// check sees the length alone: two swapped pairs or a misspelled name pass it.
static_assert(sizeof(kCHOVPortPairs) / sizeof(NamePair) == kCHOVPortProcCount + 1);
// `table` comes without a length, so the caller must provide room for kCHOVPortProcCount
// procedures.
xub::XUBBool LoadCHOVPortProcs(xub::XUBContainer container, std::int32_t required, XUBProc* table);

inline constexpr std::size_t kCHOVGStatePortProcCount = 22;
// Slots 4 to 8 use procedures with the plain HOVPort prefix, while the rest carry HOVGStatePort.
// StrokePath is slot 14 here and slot 53 in the port table, with a different procedure in each, so
// a slot number from one table must not be used with the other.
inline constexpr NamePair kCHOVGStatePortPairs[] = {
    {"IsGStatePort", "HOVGStatePortIsGStatePortProc"},
    {"GetMatrix", "HOVGStatePortGetMatrixProc"},
    {"GetTMLMatrix", "HOVGStatePortGetTMLMatrixProc"},
    {"GetStrokeParams", "HOVGStatePortGetStrokeParamsProc"},
    {"GetRenderIntent", "HOVPortGetRenderIntentProc"},
    {"GetOverPrintMode", "HOVPortGetOverPrintModeProc"},
    {"GetUnderColorRemoval", "HOVPortGetUnderColorRemovalProc"},
    {"GetBlackGeneration", "HOVPortGetBlackGenerationProc"},
    {"GetGStateColorOptions", "HOVPortGetGStateColorOptionsProc"},
    {"CurrentGStateLevel", "HOVGStatePortCurrentGStateLevelProc"},
    {"GetTransparencyGroupInfo", "HOVGStatePortGetTransparencyGroupInfoProc"},
    {"GetAlpha", "HOVGStatePortGetAlphaProc"},
    {"GetBlendingMode", "HOVGStatePortGetBlendingModeProc"},
    {"GetOverPrint", "HOVGStatePortGetOverPrintProc"},
    {"StrokePath", "HOVGStatePortStrokePathProc"},
    {"SimplifyPath", "HOVGStatePortSimplifyPathProc"},
    {"IteratePathSegs", "HOVGStatePortIteratePathSegsProc"},
    {"SetMatrix", "HOVGStatePortSetMatrixProc"},
    {"GetColorServer", "HOVGStatePortGetColorServerProcV3"},
    {"GetAlphaServer", "HOVGStatePortGetAlphaServerProcV3"},
    {"PSPassThrough", "HOVGStatePortPSPassThroughProcV2"},
    {"AddComment", "HOVGStatePortAddCommentProc"},
    {"", ""},
};
static_assert(sizeof(kCHOVGStatePortPairs) / sizeof(NamePair) == kCHOVGStatePortProcCount + 1);
xub::XUBBool LoadCHOVGStatePortProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table);

inline constexpr std::size_t kCHOVGraphixPortProcCount = 32;
// Several method names recur from the port table in other places: GetXUBError is slot 29 here and
// 1 there, PortOptions 15 here and 3 there. GetPortType is slot 0 in both but names different
// procedures, so an equal slot number does not make the tables interchangeable.
inline constexpr NamePair kCHOVGraphixPortPairs[] = {
    {"GetPortType", "HOVGraphixPortGetPortTypeProc"},
    {"StartGroup", "HOVGraphixPortStartGroupProc"},
    {"EndGroup", "HOVGraphixPortEndGroupProc"},
    {"EndGroupGetImage", "HOVGraphixPortEndGroupGetImageProc"},
    {"DrawGraphic", "HOVGraphixPortDrawGraphicProc"},
    {"DrawArtworkIterator", "HOVGraphixPortDrawArtworkIteratorProc"},
    {"SetColorConvertOptions", "HOVGraphixPortSetColorConvertOptionsProc"},
    {"GetColorConvertOptions", "HOVGraphixPortGetColorConvertOptionsProc"},
    {"SetVisibility", "HOVGraphixPortSetVisibilityProc"},
    {"GetVisibility", "HOVGraphixPortGetVisibilityProc"},
    {"IsMarkingPort", "HOVGraphixPortIsMarkingPortProc"},
    {"StartDrawing", "HOVGraphixPortStartDrawingProcV3"},
    {"StartDrawingArea", "HOVGraphixPortStartDrawingAreaProcV4"},
    {"EndDrawing", "HOVGraphixPortEndDrawingProc"},
    {"SetDrawingMatrix", "HOVGraphixPortSetDrawingMatrixProc"},
    {"PortOptions", "HOVGraphixPortPortOptionsProc"},
    {"GetDeviceBounds", "HOVGraphixPortGetDeviceBoundsProc"},
    {"GetGroupDeviceBounds", "HOVGraphixPortGetGroupDeviceBoundsProc"},
    {"Erase", "HOVGraphixPortEraseProc"},
    {"GetChangedArea", "HOVGraphixPortGetChangedAreaProc"},
    {"CullWithDirtyRects", "HOVGraphixPortCullWithDirtyRectsProc"},
    {"SetGreekInfo", "HOVGraphixPortSetGreekInfoProc"},
    {"GetGreekSize", "HOVGraphixPortGetGreekSizeProc"},
    {"SetWireFrameInfo", "HOVGraphixPortSetWireFrameInfoProc"},
    {"GetWireFrameMode", "HOVGraphixPortGetWireFrameModeProc"},
    {"SetLinearizationGamma", "HOVGraphixPortSetLinearizationGammaProc"},
    {"GetLinearizationGamma", "HOVGraphixPortGetLinearizationGammaProc"},
    {"GetLayer", "HOVGraphixPortGetLayerProcV2"},
    {"GetPortColorSpace", "HOVGraphixPortGetPortColorSpace"},
    {"GetXUBError", "HOVGraphixPortGetXUBErrorProc"},
    {"SetXUBError", "HOVGraphixPortSetXUBErrorProc"},
    {"XORBlendMode", "HOVGraphixPortXORBlendModeProc"},
    {"", ""},
};
static_assert(sizeof(kCHOVGraphixPortPairs) / sizeof(NamePair) == kCHOVGraphixPortProcCount + 1);
xub::XUBBool LoadCHOVGraphixPortProcs(xub::XUBContainer container, std::int32_t required,
                                      XUBProc* table);

inline constexpr std::size_t kCHOVVirtualImageIteratorProcCount = 2;
// CHOVVirtualImageIterator calls these by literal numbers, GetTile as 0 and GetTileImage as 1, so
// that code fixes their order and a new method belongs after them.
inline constexpr NamePair kCHOVVirtualImageIteratorPairs[] = {
    {"GetTile", "HOVVirtualImageIteratorContainerGetTile"},
    {"GetTileImage", "HOVVirtualImageIteratorContainerGetTileImage"},
    {"", ""},
};
// Catches a third pair added without raising the count: 4 elements against 2 + 1.
static_assert(sizeof(kCHOVVirtualImageIteratorPairs) / sizeof(NamePair) ==
              kCHOVVirtualImageIteratorProcCount + 1);
// Passed by address to the iterator's cache lookup, so its parameters must keep matching the
// callback type expected there.
xub::XUBBool LoadCHOVVirtualImageIteratorProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table);

// Size of two kinds of table: the tile's and, through the shared loader, the producer's.
inline constexpr std::size_t kCHOVVirtualImageTileProcCount = 4;
// GetProducer, slot 0, goes with a name that lacks `Tile` and ends in Proc, unlike the three after
// it. The producer proxy gets the same four slots, so adding or moving a pair here affects both
// proxies.
inline constexpr NamePair kCHOVVirtualImageTilePairs[] = {
    {"GetProducer", "HOVVirtualImageGetProducerProc"},
    {"GetBuffer", "HOVVirtualImageTileGetBuffer"},
    {"GetBounds", "HOVVirtualImageTileGetBounds"},
    {"GetByteWidth", "HOVVirtualImageTileGetByteWidth"},
    {"", ""},
};
static_assert(sizeof(kCHOVVirtualImageTilePairs) / sizeof(NamePair) ==
              kCHOVVirtualImageTileProcCount + 1);
// The tile and producer kinds both pass this function to the cache lookup, each with a list of its
// own, so they keep separate tables of the same layout.
xub::XUBBool LoadCHOVVirtualImageTileProcs(xub::XUBContainer container, std::int32_t required,
                                           XUBProc* table);

inline constexpr std::size_t kCHOVEPSClientProcCount = 9;
// For PlayArtwork, slot 1, and PlayEPS, slot 8, the V2 stands in the procedure name alone, so
// callers look for the method without it. ExamineArtwork, slot 7, goes with a longer name that
// ends in ForProperties.
inline constexpr NamePair kCHOVEPSClientPairs[] = {
    {"GetType", "HOVEPSContainerGetType"},
    {"PlayArtwork", "HOVEPSContainerPlayArtworkV2"},
    {"GetInjectionType", "HOVEPSContainerGetInjectionType"},
    {"GetEPSResourceServer", "HOVEPSContainerGetEPSResourceServer"},
    {"GetOPI", "HOVEPSContainerGetOPI"},
    {"GetFontPSStream", "HOVEPSContainerGetFontPSStream"},
    {"InjectEPSContent", "HOVEPSContainerInjectEPSContent"},
    {"ExamineArtwork", "HOVEPSContainerExamineArtworkForProperties"},
    {"PlayEPS", "HOVEPSContainerPlayEPSV2"},
    {"", ""},
};
static_assert(sizeof(kCHOVEPSClientPairs) / sizeof(NamePair) == kCHOVEPSClientProcCount + 1);
xub::XUBBool LoadCHOVEPSClientProcs(xub::XUBContainer container, std::int32_t required,
                                    XUBProc* table);

inline constexpr std::size_t kCHOVPrintDeviceControllerProcCount = 21;
// MakePSVMAvail and MakePSVMAvailV2 are separate methods in slots 0 and 1, so a caller has to pick
// the slot that fits the signature it calls with. QueryPrinterRes, slot 15, has V2 in the
// procedure name alone, whereas FontResStatusChngV2, slot 16, has it in both strings.
inline constexpr NamePair kCHOVPrintDeviceControllerPairs[] = {
    {"MakePSVMAvail", "HOVPrintDeviceControllerMakePSVMAvail"},
    {"MakePSVMAvailV2", "HOVPrintDeviceControllerMakePSVMAvailV2"},
    {"FindPSResource", "HOVPrintDeviceControllerFindPSResource"},
    {"RegisterPSResource", "HOVPrintDeviceControllerRegisterPSResource"},
    {"GetASCIIStream", "HOVPrintDeviceControllerGetASCIIStream"},
    {"GetBinaryStream", "HOVPrintDeviceControllerGetBinaryStream"},
    {"GetCanDoBinary", "HOVPrintDeviceControllerGetCanDoBinary"},
    {"SetCanDoBinary", "HOVPrintDeviceControllerSetCanDoBinary"},
    {"GetTTFontDownload", "HOVPrintDeviceControllerGetTTFontDownload"},
    {"GetTTCIDFontAsType2", "HOVPrintDeviceControllerGetTTCIDFontAsType2"},
    {"GetDownloadAsianFonts", "HOVPrintDeviceControllerGetDownloadAsianFonts"},
    {"GetPSFontDownload", "HOVPrintDeviceControllerGetPSFontDownload"},
    {"GetPSSupportLevel", "HOVPrintDeviceControllerGetPSSupportLevel"},
    {"SetPSSupportLevel", "HOVPrintDeviceControllerSetPSSupportLevel"},
    {"GetPSVersion", "HOVPrintDeviceControllerGetPSVersion"},
    {"QueryPrinterRes", "HOVPrintDeviceControllerQueryPrinterResV2"},
    {"FontResStatusChngV2", "HOVPrintDeviceControllerFontResStatusChngV2"},
    {"GetProgress", "HOVPrintDeviceControllerGetProgress"},
    {"AbortJob", "HOVPrintDeviceControllerAbortJob"},
    {"GetFontSubstitutionPolicy", "HOVPrintDeviceControllerGetFontSubstitutionPolicy"},
    {"EmitType3GlyphDesc", "HOVPrintDeviceControllerEmitType3GlyphDesc"},
    {"", ""},
};
// A failure here means that the list and the count were not changed together; 21 + 1 = 22 elements
// are expected.
static_assert(sizeof(kCHOVPrintDeviceControllerPairs) / sizeof(NamePair) ==
              kCHOVPrintDeviceControllerProcCount + 1);
xub::XUBBool LoadCHOVPrintDeviceControllerProcs(xub::XUBContainer container, std::int32_t required,
                                                XUBProc* table);

inline constexpr std::size_t kCHOVPrintPSResInfoClientProcCount = 11;
// The class name ends in Client, but the procedure names start with HOVPrintPSResInfo. Needed and
// supplied procedures alternate in slots 0 to 3, fonts first and procs after them, so a slot
// number off by one reaches the opposite procedure.
inline constexpr NamePair kCHOVPrintPSResInfoClientPairs[] = {
    {"FontNeeded", "HOVPrintPSResInfoFontNeeded"},
    {"FontSupplied", "HOVPrintPSResInfoFontSupplied"},
    {"ProcNeeded", "HOVPrintPSResInfoProcNeeded"},
    {"ProcSupplied", "HOVPrintPSResInfoProcSupplied"},
    {"Ink", "HOVPrintPSResInfoInk"},
    {"NInk", "HOVPrintPSResInfoNInk"},
    {"RGBColor", "HOVPrintPSResInfoRGBColor"},
    {"CMYKCustomColor", "HOVPrintPSResInfoCMYKCustomColor"},
    {"CMYKProcessColor", "HOVPrintPSResInfoCMYKProcessColor"},
    {"ProcessColorsUsed", "HOVPrintPSResInfoProcessColorsUsed"},
    {"GetClient", "HOVPrintPSResInfoGetClient"},
    {"", ""},
};
static_assert(sizeof(kCHOVPrintPSResInfoClientPairs) / sizeof(NamePair) ==
              kCHOVPrintPSResInfoClientProcCount + 1);
// Fills 11 slots, with GetClient as the last one, slot 10; a table sized for another class may be
// too short.
xub::XUBBool LoadCHOVPrintPSResInfoClientProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table);

} // namespace XUB_T_MT
