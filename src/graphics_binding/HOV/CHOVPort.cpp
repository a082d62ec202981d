#include "graphics_binding/HOV/CHOVPort.hpp"

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

namespace {

using TypeTest = std::int32_t (*)(xub::XUBContainer);

/// Whether entry `slot` of `table` answers non-zero for `container`; false without a table
/// or procedure.
bool PassesTypeTest(const XUBProc* table, std::size_t slot, xub::XUBContainer container) {
    if (table == nullptr || table[slot] == nullptr) {
        return false;
    }
    return ProcAs<TypeTest>(table, slot)(container) != 0;
}

} // namespace

XUBProc* PortClassTable(xub::XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVPortTerminate::List(), container, &LoadCHOVPortProcs);
}
XUBProc* GStatePortClassTable(xub::XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVGStatePortTerminate::List(), container,
                                          &LoadCHOVGStatePortProcs);
}
XUBProc* GraphixPortClassTable(xub::XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVGraphixPortTerminate::List(), container,
                                          &LoadCHOVGraphixPortProcs);
}

CHOVPort::CHOVPort(xub::XUBContainer container) : ref(container) {
    portProcs = PortClassTable(ref.get());
}

void CHOVPort::Bind() {
    portProcs = PortClassTable(ref.get());
}

void CHOVPort::Release() noexcept {
    ref.release();
    portProcs = nullptr;
}

CHOVGStatePort::CHOVGStatePort(xub::XUBContainer container) : CHOVPort(container) {
    gstateProcs = GStatePortClassTable(get());
}

void CHOVGStatePort::Bind() {
    CHOVPort::Bind();
    gstateProcs = GStatePortClassTable(get());
}

void CHOVGStatePort::Release() noexcept {
    CHOVPort::Release();
    gstateProcs = nullptr;
}

CHOVGStatePort CHOVGStatePort::FromPort(const CHOVPort& port) {
    CHOVGStatePort result;
    result.ref = port.ref;
    result.portProcs = port.portProcs;
    result.gstateProcs = GStatePortClassTable(result.get());
    if (!PassesTypeTest(result.gstateProcs, port_procs::kIsGStatePort, result.get())) {
        result.Release();
    }
    return result;
}

CHOVDisplayListPort::CHOVDisplayListPort(xub::XUBContainer container) : CHOVPort(container) {
    displayListProcs = HOVDisplayListPortInterface::GetProcTable();
}

CHOVGraphixPort::CHOVGraphixPort(xub::XUBContainer container, bool alreadyOwned)
    : ref(container, alreadyOwned) {
    if (!alreadyOwned && container == nullptr) {
        ThrowInvalidContainer();
    }
    graphixProcs = GraphixPortClassTable(ref.get());
}

void CHOVGraphixPort::Bind() {
    graphixProcs = GraphixPortClassTable(ref.get());
}

CHOVGraphixPort CHOVGraphixPort::NewCapturePort(void* object) {
    CHOVGraphixPort result;
    XUBProc* procs = HOVNewGraphixCapturePortInterface::GetProcTable();
    if (procs == nullptr) {
        return result;
    }
    xub::XUBContainer port = nullptr;
    using NewPort = xub::XUBError (*)(void*, xub::XUBContainer*);
    xub::XUBError error = ProcAs<NewPort>(procs, 0)(object, &port);
    if (error != nullptr) {
        ThrowXUBError(error);
    }
    result.ref = CHOVPortRef(port, true);
    result.Bind();
    return result;
}

CHOVFlatteningGStatePort::CHOVFlatteningGStatePort(xub::XUBContainer container)
    : CHOVGStatePort(container) {
    flatteningProcs = HOVFlatteningPortInterface::GetProcTable();
}

CHOVFlatteningGStatePort CHOVFlatteningGStatePort::FromGStatePort(const CHOVGStatePort& port) {
    CHOVFlatteningGStatePort result;
    static_cast<CHOVGStatePort&>(result) = CHOVGStatePort::FromPort(port);
    result.flatteningProcs = HOVFlatteningPortInterface::GetProcTable();
    if (!result ||
        !PassesTypeTest(result.flatteningProcs, port_procs::kIsFlatteningPort, result.get())) {
        result.Release();
        result.flatteningProcs = nullptr;
    }
    return result;
}

CHOVFlatteningGStatePort FlatteningPortForCurrentTile(xub::XUBContainer manager,
                                                      const XUBProc* managerProcs) {
    xub::XUBContainer port = nullptr;
    using Proc = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer*);
    xub::XUBError error =
        ProcAs<Proc>(managerProcs, port_procs::kFlatteningPortForCurrentTile)(manager, &port);
    if (error != nullptr) {
        ThrowXUBError(error);
    }
    return CHOVFlatteningGStatePort(port);
}

void ShowAllTiles(xub::XUBContainer manager, const XUBProc* managerProcs, xub::XUBContainer page) {
    using ShowPage = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer, xub::XUBContainer);
    using NextTile = xub::XUBError (*)(xub::XUBContainer, std::int32_t*);
    for (;;) {
        CHOVFlatteningGStatePort port = FlatteningPortForCurrentTile(manager, managerProcs);
        if (port.flatteningProcs == nullptr) {
            ThrowMissingInterface();
        }
        xub::XUBError error = ProcAs<ShowPage>(port.flatteningProcs, port_procs::kShowPageB)(
            port.get(), port.get(), page);
        if (error != nullptr) {
            ThrowXUBError(error);
        }
        std::int32_t more = 0;
        error = ProcAs<NextTile>(managerProcs, port_procs::kNextTile)(manager, &more);
        if (error != nullptr) {
            ThrowXUBError(error);
        }
        if (more == 0) {
            return;
        }
    }
}

} // namespace XUB_T_MT
