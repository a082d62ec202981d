// The name tables of the graphics manager's interfaces for ports, compositing and render options,
// and their cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

// Pairs short member names with the engine's full procedure names, one table per interface, and
// passes each table to a macro that defines the interface's procedure table. Both halves of a pair
// are plain strings, so a misspelt name still compiles. Tables with one procedure use the
// single-procedure macro, those with two or more the cached one. The interfaces named HOVNew also
// get an init-procs definition; the others in this file do not. NewPort is a member of eight
// tables, so the second string is what tells those procedures apart.
constexpr NamePair kHOVNewGStatePortInterfacePairs[] = {
    {"NewPort", "HOVNewGStatePortProc"},
    {"", ""},
};
// The single-procedure form fits because the table above holds one procedure ahead of its closing
// pair. If a second one is added, the pattern of this file calls for the cached form.
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewGStatePortInterface,
                                           kHOVNewGStatePortInterfacePairs);
// Init procs go with the interfaces named HOVNew. A further creation interface of that kind would
// get its own line like this one, after its table definition.
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGStatePortInterface);

// Differs from the table before it in the second string alone: the member is NewPort in both, and
// the engine name carries the whole interface name followed by Proc.
constexpr NamePair kHOVNewGStateToGraphixPortInterfacePairs[] = {
    {"NewPort", "HOVNewGStateToGraphixPortProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewGStateToGraphixPortInterface,
                                           kHOVNewGStateToGraphixPortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGStateToGraphixPortInterface);

// Both creation procedures are at version 3, and the version is part of the string. Moving to
// another version means changing the string together with the function type that callers use,
// since the name says nothing about the arguments.
constexpr NamePair kHOVNewCompositorInterfacePairs[] = {
    {"NewWindow", "HOVNewCompositorWindowProcV3"},
    {"NewBounds", "HOVNewCompositorBoundsProcV3"},
    {"", ""},
};
// Two procedures, one for windows and one for bounds, are enough to call for the cached form.
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewCompositorInterface, kHOVNewCompositorInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewCompositorInterface);

// Versions belong to single procedures, not to the interface: StartHOVCompositing is at V2 while
// its partner EndHOVCompositing has no suffix, GetLayerPort is at V4 and CompositeLayerPort at V3.
// There are three Start and End pairs (plain, HOV and GDI) with similar names, so check which one
// an edit is meant for.
constexpr NamePair kHOVCompositorInterfacePairs[] = {
    {"GetXUBError", "HOVCompositorGetXUBErrorProc"},
    {"SetXUBError", "HOVCompositorSetXUBErrorProc"},
    {"GetBounds", "HOVCompositorGetBoundsProc"},
    {"NeedsFullWindowCompositing", "HOVCompositorNeedsFullWindowCompositingProc"},
    {"StartCompositing", "HOVCompositorStartCompositingProc"},
    {"EndCompositing", "HOVCompositorEndCompositingProc"},
    {"GetChangedArea", "HOVCompositorGetChangedAreaProc"},
    {"SetClipArea", "HOVCompositorSetClipAreaProc"},
    {"ResizeWindow", "HOVCompositorResizeWindowProc"},
    {"StartHOVCompositing", "HOVCompositorStartHOVCompositingProcV2"},
    {"EndHOVCompositing", "HOVCompositorEndHOVCompositingProc"},
    {"GetLayerPort", "HOVCompositorGetLayerPortProcV4"},
    {"CompositeLayerPort", "HOVCompositorCompositeLayerPortProcV3"},
    {"GetCompositorImage", "HOVCompositorGetCompositorImageProcV2"},
    {"CacheCompositorImage", "HOVCompositorCacheCompositorImageProc"},
    {"HighlightBlendMode", "HOVCompositorHighlightBlendModeProc"},
    {"XORBlendMode", "HOVCompositorXORBlendModeProc"},
    {"StartGDICompositing", "HOVCompositorStartGDICompositingProc"},
    {"EndGDICompositing", "HOVCompositorEndGDICompositingProc"},
    {"", ""},
};
// The procedures that make a compositor are in the separate HOVNewCompositorInterface, and the
// init-procs definition goes with that one.
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVCompositorInterface, kHOVCompositorInterfacePairs);

constexpr NamePair kHOVNewRenderOptionsInterfacePairs[] = {
    {"NewRenderOptions", "HOVNewRenderOptionsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewRenderOptionsInterface,
                                           kHOVNewRenderOptionsInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewRenderOptionsInterface);

// Set and Get names do not always mirror each other: SetGreekInfo stands beside GetGreekSize, and
// SetWireFrameInfo beside GetWireFrameMode. A partner's name therefore cannot be formed by
// swapping Set for Get. None of the thirteen names has a version suffix.
constexpr NamePair kHOVRenderOptionsInterfacePairs[] = {
    {"SetColorConvertOptions", "HOVRenderOptionsSetColorConvertOptionsProc"},
    {"GetColorConvertOptions", "HOVRenderOptionsGetColorConvertOptionsProc"},
    {"PortOptions", "HOVRenderOptionsPortOptionsProc"},
    {"SetVisibility", "HOVRenderOptionsSetVisibilityProc"},
    {"GetVisibility", "HOVRenderOptionsGetVisibilityProc"},
    {"SetGreekInfo", "HOVRenderOptionsSetGreekInfoProc"},
    {"GetGreekSize", "HOVRenderOptionsGetGreekSizeProc"},
    {"SetWireFrameInfo", "HOVRenderOptionsSetWireFrameInfoProc"},
    {"GetWireFrameMode", "HOVRenderOptionsGetWireFrameModeProc"},
    {"SetLinearizationGamma", "HOVRenderOptionsSetLinearizationGammaProc"},
    {"GetLinearizationGamma", "HOVRenderOptionsGetLinearizationGammaProc"},
    {"SetGroupPortOptionsMask", "HOVRenderOptionsSetGroupPortOptionsMaskProc"},
    {"GetGroupPortOptionsMask", "HOVRenderOptionsGetGroupPortOptionsMaskProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVRenderOptionsInterface, kHOVRenderOptionsInterfacePairs);

constexpr NamePair kHOVNewGraphixCapturePortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixCapturePortProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewGraphixCapturePortInterface,
                                           kHOVNewGraphixCapturePortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphixCapturePortInterface);

// The window variant changes the word order: the member is NewWndPort, but the engine name has Wnd
// after Port, as HOVNewGraphixRasterPortWndProc. Building the second string from the first would
// give another name.
constexpr NamePair kHOVNewGraphixRasterPortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixRasterPortProc"},
    {"NewWndPort", "HOVNewGraphixRasterPortWndProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewGraphixRasterPortInterface,
                                 kHOVNewGraphixRasterPortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphixRasterPortInterface);

// The engine names are made of interface name, member name and Proc. That is why GraphixRasterPort
// occurs twice in the first one: HOVGraphixRasterPort, then IsGraphixRasterPort, then Proc.
constexpr NamePair kHOVGraphixRasterPortInterfacePairs[] = {
    {"IsGraphixRasterPort", "HOVGraphixRasterPortIsGraphixRasterPortProc"},
    {"GetMarkedBounds", "HOVGraphixRasterPortGetMarkedBoundsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphixRasterPortInterface,
                                 kHOVGraphixRasterPortInterfacePairs);

// The version follows Proc here (ProcV2), whereas the multiplex table and the raster creation
// table put it before (V2Proc, V3Proc). Both spellings occur in this file, so keep each as it
// stands.
constexpr NamePair kHOVNewGraphixToGStatePortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixToGStatePortProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewGraphixToGStatePortInterface,
                                           kHOVNewGraphixToGStatePortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphixToGStatePortInterface);

constexpr NamePair kHOVGraphixToGStatePortInterfacePairs[] = {
    {"IsGraphixToGStatePort", "HOVGraphixToGStatePortIsGraphixToGStatePortProc"},
    {"", ""},
};
// The macro follows the number of procedures, not the kind of interface: this one is a query on a
// port, yet it takes the single-procedure form. It is also the one such interface in this file
// without init procs.
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVGraphixToGStatePortInterface,
                                           kHOVGraphixToGStatePortInterfacePairs);

// Easily confused with HOVNewResourcePort further down, which differs by the word Graphix alone
// and also has NewPort as its member.
constexpr NamePair kHOVNewGraphixResourcePortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixResourcePortProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewGraphixResourcePortInterface,
                                           kHOVNewGraphixResourcePortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewGraphixResourcePortInterface);

// The thirteen members have the same names and order as those of the HOVResourcePort table further
// down; the engine names differ in their prefix. When lines are copied between the two, the prefix
// has to change with them. GetNthSpotColor is the one entry with a version, V2 in both tables.
constexpr NamePair kHOVGraphixResourcePortInterfacePairs[] = {
    {"HasTransparency", "HOVGraphixResourcePortHasTransparencyProc"},
    {"HasNonNormalBlendModes", "HOVGraphixResourcePortHasNonNormalBlendModesProc"},
    {"HasNonIsolatedBlends", "HOVGraphixResourcePortHasNonIsolatedBlendsProc"},
    {"HasNonInkPreservingBlendModes", "HOVGraphixResourcePortHasNonInkPreservingBlendModesProc"},
    {"HasOverPrint", "HOVGraphixResourcePortHasOverPrintProc"},
    {"HasText", "HOVGraphixResourcePortHasTextProc"},
    {"HasGradient", "HOVGraphixResourcePortHasGradientProc"},
    {"HasGradientMesh", "HOVGraphixResourcePortHasGradientMeshProc"},
    {"MarksProcessPlates", "HOVGraphixResourcePortMarksProcessPlatesProc"},
    {"MarksProcessPlatesNonWhite", "HOVGraphixResourcePortMarksProcessPlatesNonWhiteProc"},
    {"Has16BPCImage", "HOVGraphixResourcePortHas16BPCImageProc"},
    {"Allow16BPCRasterPort", "HOVGraphixResourcePortAllow16BPCRasterPortProc"},
    {"GetNthSpotColor", "HOVGraphixResourcePortGetNthSpotColorProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGraphixResourcePortInterface,
                                 kHOVGraphixResourcePortInterfacePairs);

// Creation and editing share this interface: NullPort and NewPort stand beside AppendPort and
// RemovePort, so it has no init-procs line. The first two names carry V2 and the last two no
// version.
constexpr NamePair kHOVMultiPlexPortInterfacePairs[] = {
    {"NullPort", "HOVMultiPlexPortNullPortV2Proc"},
    {"NewPort", "HOVMultiPlexPortNewPortV2Proc"},
    {"AppendPort", "HOVMultiPlexPortAppendPortProc"},
    {"RemovePort", "HOVMultiPlexPortRemovePortProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVMultiPlexPortInterface, kHOVMultiPlexPortInterfacePairs);

// The engine names begin with HOVRasterPort, not HOVNewRasterPort, so they share their prefix with
// the next table and a search for the interface's name will not find them. The composite port is
// at V4, the other three at V3.
constexpr NamePair kHOVNewRasterPortInterfacePairs[] = {
    {"NewImagePort", "HOVRasterPortNewImagePortV3Proc"},
    {"NewWindowPort", "HOVRasterPortNewWindowPortV3Proc"},
    {"NewBitmapPort", "HOVRasterPortNewBitmapPortV3Proc"},
    {"NewCompositePort", "HOVRasterPortNewCompositePortV4Proc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewRasterPortInterface, kHOVNewRasterPortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewRasterPortInterface);

// SetCursorProc and SetWinDCProc already end in Proc as member names, and the engine names do not
// double it: they are HOVRasterPortSetCursorProc and HOVRasterPortSetWinDCProcV2. Versions range
// from none to V4 (GetImage, InShow), so neighbouring entries are no guide to a procedure's
// version.
constexpr NamePair kHOVRasterPortInterfacePairs[] = {
    {"IsRasterPort", "HOVRasterPortIsRasterPortProc"},
    {"Erase", "HOVRasterPortEraseProc"},
    {"SourceCopy", "HOVRasterPortSourceCopyProc"},
    {"SourceCopyPath", "HOVRasterPortSourceCopyPathProc"},
    {"InitClip", "HOVRasterPortInitClipProc"},
    {"SetDstProfile", "HOVRasterPortSetDstProfileProcV3"},
    {"GetImage", "HOVRasterPortGetImageProcV4"},
    {"GetImageData", "HOVRasterPortGetImageDataProcV2"},
    {"InFill", "HOVRasterPortInFillProc"},
    {"InEOFill", "HOVRasterPortInEOFillProc"},
    {"InStroke", "HOVRasterPortInStrokeProc"},
    {"InShow", "HOVRasterPortInShowProcV4"},
    {"MapPoint", "HOVRasterPortMapPointProc"},
    {"InverseMapPoint", "HOVRasterPortInverseMapPointProc"},
    {"CurrentClipShapeBounds", "HOVRasterPortCurrentClipShapeBoundsProc"},
    {"FillDevicePath", "HOVRasterPortFillDevicePathProc"},
    {"ClipDevicePath", "HOVRasterPortClipDevicePathProc"},
    {"SourceCopyDevicePath", "HOVRasterPortSourceCopyDevicePathProc"},
    {"CurrentClipDevicePath", "HOVRasterPortCurrentClipDevicePathProc"},
    {"SetCursorProc", "HOVRasterPortSetCursorProc"},
    {"SetHalftoneOrigin", "HOVRasterPortSetHalftoneOriginProc"},
    {"SetWinDCProc", "HOVRasterPortSetWinDCProcV2"},
    {"AttachCallbackData", "HOVRasterPortAttachCallbackDataProc"},
    {"GetCallbackData", "HOVRasterPortGetCallbackDataProc"},
    {"SetPatternCache", "HOVRasterPortSetPatternCacheProc"},
    {"ClipClass", "HOVRasterPortClipClassProc"},
    {"ClipClassDev", "HOVRasterPortClipClassDevProc"},
    {"SetXORMode", "HOVRasterPortSetXORModeProc"},
    {"PlatformDevice", "HOVRasterPortPlatformDeviceProcV2"},
    {"PlatformBlit", "HOVRasterPortPlatformBlitProcV2"},
    {"PlatformBitmap", "HOVRasterPortPlatformBitmapProcV2"},
    {"DefineSpotColorPlate", "HOVRasterPortDefineSpotColorPlateProc"},
    {"StartPainting", "HOVRasterPortStartPaintingProc"},
    {"EndPainting", "HOVRasterPortEndPaintingProc"},
    {"GetMarkedBounds", "HOVRasterPortGetMarkedBoundsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVRasterPortInterface, kHOVRasterPortInterfacePairs);

constexpr NamePair kHOVNewResourcePortInterfacePairs[] = {
    {"NewPort", "HOVNewResourcePortProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewResourcePortInterface,
                                           kHOVNewResourcePortInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewResourcePortInterface);

// Counterpart of the HOVGraphixResourcePort table: HasText is HOVResourcePortHasTextProc here and
// HOVGraphixResourcePortHasTextProc there. A wrong prefix still compiles, because both are valid
// strings.
constexpr NamePair kHOVResourcePortInterfacePairs[] = {
    {"HasTransparency", "HOVResourcePortHasTransparencyProc"},
    {"HasNonNormalBlendModes", "HOVResourcePortHasNonNormalBlendModesProc"},
    {"HasNonIsolatedBlends", "HOVResourcePortHasNonIsolatedBlendsProc"},
    {"HasNonInkPreservingBlendModes", "HOVResourcePortHasNonInkPreservingBlendModesProc"},
    {"HasOverPrint", "HOVResourcePortHasOverPrintProc"},
    {"HasText", "HOVResourcePortHasTextProc"},
    {"HasGradient", "HOVResourcePortHasGradientProc"},
    {"HasGradientMesh", "HOVResourcePortHasGradientMeshProc"},
    {"MarksProcessPlates", "HOVResourcePortMarksProcessPlatesProc"},
    {"MarksProcessPlatesNonWhite", "HOVResourcePortMarksProcessPlatesNonWhiteProc"},
    {"Has16BPCImage", "HOVResourcePortHas16BPCImageProc"},
    {"Allow16BPCRasterPort", "HOVResourcePortAllow16BPCRasterPortProc"},
    {"GetNthSpotColor", "HOVResourcePortGetNthSpotColorProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVResourcePortInterface, kHOVResourcePortInterfacePairs);

// The members say WinGDI where the interface's prefix says GDI, so IsWinGDIPort maps to
// HOVGDIPortIsWinGDIPortProc. Creation is part of this interface, through NewColorSpaceWinGDIPort.
constexpr NamePair kHOVGDIPortInterfacePairs[] = {
    {"NewColorSpaceWinGDIPort", "HOVGDIPortNewColorSpaceWinGDIPortProc"},
    {"IsWinGDIPort", "HOVGDIPortIsWinGDIPortProc"},
    {"SetHDC", "HOVGDIPortSetHDCProc"},
    {"SetColorSpace", "HOVGDIPortSetColorSpaceProc"},
    {"SetSmoothShadeResolution", "HOVGDIPortSetSmoothShadeResolutionProc"},
    {"SetProgress", "HOVGDIPortSetProgressProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVGDIPortInterface, kHOVGDIPortInterfacePairs);

} // namespace XUB_T_MT
