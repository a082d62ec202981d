/*
 * Gives the container classes loader functions of one common signature. Each passes its class's
 * pair array as a template argument to LoadFromContainer, so the array settles the procedure names
 * and the order of the slots, and the function has an ordinary address that a per-class cache can
 * take as its callback. The functions keep no state of their own.
 */
#include "graphics_binding/HOV/HOVContainerMethods.hpp"

namespace XUB_T_MT {

xub::XUBBool LoadCHOVPortProcs(xub::XUBContainer container, std::int32_t required, XUBProc* table) {
    return LoadFromContainer<kCHOVPortPairs>(container, required, table);
}

xub::XUBBool LoadCHOVGStatePortProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table) {
    return LoadFromContainer<kCHOVGStatePortPairs>(container, required, table);
}

xub::XUBBool LoadCHOVGraphixPortProcs(xub::XUBContainer container, std::int32_t required,
                                      XUBProc* table) {
    return LoadFromContainer<kCHOVGraphixPortPairs>(container, required, table);
}

xub::XUBBool LoadCHOVVirtualImageIteratorProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table) {
    return LoadFromContainer<kCHOVVirtualImageIteratorPairs>(container, required, table);
}

// Serves two caches, the tile's and the producer's, so a change to the tile pairs alters the
// tables of both.
xub::XUBBool LoadCHOVVirtualImageTileProcs(xub::XUBContainer container, std::int32_t required,
                                           XUBProc* table) {
    return LoadFromContainer<kCHOVVirtualImageTilePairs>(container, required, table);
}

xub::XUBBool LoadCHOVEPSClientProcs(xub::XUBContainer container, std::int32_t required,
                                    XUBProc* table) {
    return LoadFromContainer<kCHOVEPSClientPairs>(container, required, table);
}

xub::XUBBool LoadCHOVPrintDeviceControllerProcs(xub::XUBContainer container, std::int32_t required,
                                                XUBProc* table) {
    return LoadFromContainer<kCHOVPrintDeviceControllerPairs>(container, required, table);
}

xub::XUBBool LoadCHOVPrintPSResInfoClientProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table) {
    return LoadFromContainer<kCHOVPrintPSResInfoClientPairs>(container, required, table);
}

} // namespace XUB_T_MT
