#include "graphics_binding/KQ/KQContainerMethods.hpp"

namespace XUB_T_MT {

xub::XUBBool LoadCKQLineSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table) {
    return LoadFromContainer<kCKQLineSegmentPairs>(container, required, table);
}

xub::XUBBool LoadCKQColorConvSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                          XUBProc* table) {
    return LoadFromContainer<kCKQColorConvSegmentPairs>(container, required, table);
}

} // namespace XUB_T_MT
