#include "graphics_binding/KQ/KQContainerMethods.hpp"

namespace XUB_T_MT {

xub::XUBBool LoadCKQLineSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table) {
    return ResolveContainerProcTable(kCKQLineSegmentPairs, kCKQLineSegmentProcCount, container,
                                     required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCKQColorConvSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                          XUBProc* table) {
    return ResolveContainerProcTable(kCKQColorConvSegmentPairs, kCKQColorConvSegmentProcCount,
                                     container, required, table)
               ? 1
               : 0;
}

} // namespace XUB_T_MT
