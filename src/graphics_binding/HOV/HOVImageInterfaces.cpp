// The name tables of the graphics manager's interfaces for images, layers and virtual images, and
// their cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

// Each row pairs a method name with a procedure name. The closing pair of empty strings ends the
// list and is not a method, so this table holds four. Neither name can be built from the other:
// NewAlloc goes with HOVNewImageAllocProcV5, so both must be written out.
constexpr NamePair kHOVNewImageInterfacePairs[] = {
    {"NewAlloc", "HOVNewImageAllocProcV5"},
    {"NewImage", "HOVNewImageProcV6"},
    {"NewImageProducer", "HOVNewImageProducerProcV2"},
    {"NewDDB", "HOVNewImageDDBProc"},
    {"", ""},
};
// Refers to the table by name, so it has to stay below the table.
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewImageInterface, kHOVNewImageInterfacePairs);
// Appears here only for the four interfaces whose names begin with HOVNew.
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewImageInterface);

// Twenty-eight methods, of which five carry a version suffix. None of the procedure names contains
// Proc, unlike those of the list and layer tables below, so the ending cannot be added by habit.
constexpr NamePair kHOVImageInterfacePairs[] = {
    {"GetColorSpace", "HOVImageGetColorSpaceV3"},
    {"GetSharedBuffer", "HOVImageGetSharedBuffer"},
    {"PeekBaseAddr", "HOVImagePeekBaseAddr"},
    {"IsGPUImage", "HOVImageIsGPUImage"},
    {"IsLost", "HOVImageIsLost"},
    {"GetCPUPixels", "HOVImageGetCPUPixels"},
    {"GetBounds", "HOVImageGetBounds"},
    {"GetBufferSize", "HOVImageGetBufferSize"},
    {"InitBuffer", "HOVImageInitBuffer"},
    {"GetChromaKey", "HOVImageGetChromaKey"},
    {"GetMatteColor", "HOVImageGetMatteColor"},
    {"GetBitsPerPixel", "HOVImageGetBitsPerPixelV2"},
    {"GetByteWidth", "HOVImageGetByteWidth"},
    {"GetBaseColorSpace", "HOVImageGetBaseColorSpaceV3"},
    {"GetDecode", "HOVImageGetDecode"},
    {"GetOPI", "HOVImageGetOPI"},
    {"GetEncoding", "HOVImageGetEncoding"},
    {"IsVirtual", "HOVImageIsVirtual"},
    {"AnalyzeImage", "HOVImageAnalyzeImage"},
    {"IsSmoothDistiller", "HOVImageIsSmoothDistiller"},
    {"UsesLessThan256Colors", "HOVImageUsesLessThan256Colors"},
    {"ColorizeAlphaGrayImage", "HOVImageColorizeAlphaGrayImage"},
    {"GetVirtualImage", "HOVImageGetVirtualImage"},
    {"GetExistingCompressionParams", "HOVImageGetExistingCompressionParams"},
    {"IsJPEGProgressive", "HOVImageIsJPEGProgressive"},
    {"GetExistingCompressionStream", "HOVImageGetExistingCompressionStream"},
    {"InstantiateImage", "HOVImageInstantiateImageV3"},
    {"Resample", "HOVImageResampleV3"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVImageInterface, kHOVImageInterfacePairs);

// One method, then the closing pair.
constexpr NamePair kHOVNewImageListInterfacePairs[] = {
    {"NewImageList", "HOVNewImageListProcV3"},
    {"", ""},
};
// The single-procedure form goes with a table of one method. A second row would call for the
// cached form used for the longer tables.
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewImageListInterface,
                                           kHOVNewImageListInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewImageListInterface);

// The V2 suffix sits on AddImage and GetNthImage but not on GetNumImages; suffixes belong to
// single procedures, not to the interface.
constexpr NamePair kHOVImageListInterfacePairs[] = {
    {"AddImage", "HOVImageListAddImageProcV2"},
    {"GetNumImages", "HOVImageListGetNumImagesProc"},
    {"GetNthImage", "HOVImageListGetNthImageProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVImageListInterface, kHOVImageListInterfacePairs);

constexpr NamePair kHOVLayerInterfacePairs[] = {
    {"GetImage", "HOVLayerGetImageProc"},
    {"GetImageList", "HOVLayerGetImageListProc"},
    {"GetAlphaImage", "HOVLayerGetAlphaImageProc"},
    {"GetChangedArea", "HOVLayerGetChangedAreaProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVLayerInterface, kHOVLayerInterfacePairs);

// Here the two names differ only by the HOV prefix, with no Proc ending.
constexpr NamePair kHOVNewChangedAreaInterfacePairs[] = {
    {"NewChangedArea", "HOVNewChangedArea"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewChangedAreaInterface,
                                           kHOVNewChangedAreaInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewChangedAreaInterface);

// NumDeviceRects has no Get in front of it in either name, while GetNthDeviceRect does. A changed
// spelling would ask for another name.
constexpr NamePair kHOVChangedAreaInterfacePairs[] = {
    {"AddDeviceRect", "HOVChangedAreaAddDeviceRect"},
    {"EraseAll", "HOVChangedAreaEraseAll"},
    {"NumDeviceRects", "HOVChangedAreaNumDeviceRects"},
    {"GetNthDeviceRect", "HOVChangedAreaGetNthDeviceRect"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVChangedAreaInterface, kHOVChangedAreaInterfacePairs);

// Three methods with three different endings: Proc, ProcV2 and ProcV3.
constexpr NamePair kHOVNewVirtualImageInterfacePairs[] = {
    {"NewVirtualImageIterator", "HOVNewVirtualImageIteratorProc"},
    {"NewVirtualImageTile", "HOVNewVirtualImageTileProcV2"},
    {"NewVirtualImageProducer", "HOVNewVirtualImageProducerProcV3"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewVirtualImageInterface, kHOVNewVirtualImageInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewVirtualImageInterface);

} // namespace XUB_T_MT
