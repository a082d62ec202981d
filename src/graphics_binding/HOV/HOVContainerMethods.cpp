#include "graphics_binding/HOV/HOVContainerMethods.hpp"

namespace XUB_T_MT {

xub::XUBBool LoadCHOVPortProcs(xub::XUBContainer container, std::int32_t required, XUBProc* table) {
    return ResolveContainerProcTable(kCHOVPortPairs, kCHOVPortProcCount, container, required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVGStatePortProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table) {
    return ResolveContainerProcTable(kCHOVGStatePortPairs, kCHOVGStatePortProcCount, container,
                                     required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVGraphixPortProcs(xub::XUBContainer container, std::int32_t required,
                                      XUBProc* table) {
    return ResolveContainerProcTable(kCHOVGraphixPortPairs, kCHOVGraphixPortProcCount, container,
                                     required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVVirtualImageIteratorProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table) {
    return ResolveContainerProcTable(kCHOVVirtualImageIteratorPairs,
                                     kCHOVVirtualImageIteratorProcCount, container, required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVVirtualImageTileProcs(xub::XUBContainer container, std::int32_t required,
                                           XUBProc* table) {
    return ResolveContainerProcTable(kCHOVVirtualImageTilePairs, kCHOVVirtualImageTileProcCount,
                                     container, required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVEPSClientProcs(xub::XUBContainer container, std::int32_t required,
                                    XUBProc* table) {
    return ResolveContainerProcTable(kCHOVEPSClientPairs, kCHOVEPSClientProcCount, container,
                                     required, table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVPrintDeviceControllerProcs(xub::XUBContainer container, std::int32_t required,
                                                XUBProc* table) {
    return ResolveContainerProcTable(kCHOVPrintDeviceControllerPairs,
                                     kCHOVPrintDeviceControllerProcCount, container, required,
                                     table)
               ? 1
               : 0;
}

xub::XUBBool LoadCHOVPrintPSResInfoClientProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table) {
    return ResolveContainerProcTable(kCHOVPrintPSResInfoClientPairs,
                                     kCHOVPrintPSResInfoClientProcCount, container, required, table)
               ? 1
               : 0;
}

} // namespace XUB_T_MT
