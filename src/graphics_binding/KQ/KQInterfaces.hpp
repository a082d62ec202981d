#pragma once

// The interfaces of the colour pipeline (KQ), each a cached interface (see
// XUB/CachedInterface.hpp); their name tables are in KQInterfaces.cpp.

#include "graphics_binding/XUB/CachedInterface.hpp"

namespace XUB_T_MT {

XUB_T_MT_CACHED_INTERFACE(KQLineUtilsInterface, 25, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(NewKQLineSegmentInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQLineSegmentListInterface, 5, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQLineErrorHandlerInterface, 2, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQLineMgrInterface, 35, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQInkMgrUtilsInterface, 7, XUB_T_MT_PLAIN);

} // namespace XUB_T_MT
