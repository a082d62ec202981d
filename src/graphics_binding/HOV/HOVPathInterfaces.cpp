// The name tables of the graphics manager's interfaces for paths and display lists, and their
// cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kHOVNewDevicePathInterfacePairs[] = {
    {"NewPathPoints", "HOVNewDevicePathNewPathPointsV2"},
    {"NewPathPath", "HOVNewDevicePathNewPathPathV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewDevicePathInterface, kHOVNewDevicePathInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewDevicePathInterface);

constexpr NamePair kHOVDevicePathInterfacePairs[] = {
    {"GetBoundingBox", "HOVDevicePathGetBoundingBoxProc"},
    {"GetAllocSize", "HOVDevicePathGetAllocSizeProc"},
    {"Translate", "HOVDevicePathTranslateProc"},
    {"Union", "HOVDevicePathUnionProc"},
    {"Intersect", "HOVDevicePathIntersectProc"},
    {"Xor", "HOVDevicePathXorProc"},
    {"InPath", "HOVDevicePathInPathProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVDevicePathInterface, kHOVDevicePathInterfacePairs);

constexpr NamePair kHOVNewPathInterfacePairs[] = {
    {"NewPath", "HOVNewPathNewPathV4"},
    {"NewTextPath", "HOVNewPathNewTextPathV4"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewPathInterface, kHOVNewPathInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewPathInterface);

constexpr NamePair kHOVPathInterfacePairs[] = {
    {"GetPathType", "HOVPathGetPathTypeProc"},
    {"GetPathPoints", "HOVPathGetPathPointsProc"},
    {"GetPathText", "HOVPathGetPathTextProc"},
    {"GetPathBoolOp", "HOVPathGetPathBoolOpProc"},
    {"GetPathData", "HOVPathGetPathDataProc"},
    {"GetBoundingBox", "HOVPathGetBoundingBoxProc"},
    {"GetStrokeWidthFunction", "HOVPathGetStrokeWidthFunctionProc"},
    {"Transform", "HOVPathTransformProc"},
    {"Compound", "HOVPathCompoundProc"},
    {"Union", "HOVPathUnionProc"},
    {"Intersect", "HOVPathIntersectProc"},
    {"Invert", "HOVPathInvertProc"},
    {"Subtract", "HOVPathSubtractProc"},
    {"Xor", "HOVPathXorProc"},
    {"Stroke", "HOVPathStrokeProcV3"},
    {"Optimize", "HOVPathOptimizeProc"},
    {"InPath", "HOVPathInPathProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPathInterface, kHOVPathInterfacePairs);

constexpr NamePair kHOVSharedBezierPathInterfacePairs[] = {
    {"NewPath", "HOVNewSharedBezierPathProc"},
    {"Realloc", "HOVSharedBezierPathReallocProc"},
    {"ReallocGlyphs", "HOVSharedBezierPathReallocGlyphsProc"},
    {"Reset", "HOVSharedBezierPathResetProc"},
    {"GetState", "HOVSharedBezierPathGetStateProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVSharedBezierPathInterface, kHOVSharedBezierPathInterfacePairs);

constexpr NamePair kHOVDisplayListInterfacePairs[] = {
    {"PlayDisplayList", "HOVDisplayListPlayDisplayListProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVDisplayListInterface, kHOVDisplayListInterfacePairs);

constexpr NamePair kHOVDisplayListPortInterfacePairs[] = {
    {"NewPort", "HOVDisplayListPortNewPortProcV7"},
    {"IsDisplayListPort", "HOVDisplayListPortIsDisplayListPortProc"},
    {"GetDisplayList", "HOVDisplayListPortGetDisplayListProc"},
    {"PlayDisplayList", "HOVDisplayListPortPlayDisplayListProcV3"},
    {"AddComment", "HOVDisplayListPortAddCommentProc"},
    {"GetOptions", "HOVDisplayListPortGetOptionsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVDisplayListPortInterface, kHOVDisplayListPortInterfacePairs);

} // namespace XUB_T_MT
