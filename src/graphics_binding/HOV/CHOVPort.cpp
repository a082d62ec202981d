/*
 * Pairs a port container's reference with the procedure tables needed to call it, and makes the
 * calls that create, convert and show ports. Two kinds of table meet here: class tables are looked
 * up for the held container and throw when missing, while interface tables are global and may be
 * null, so they are tested before use. Constructors and Bind fill the tables, which has to happen
 * before a handle is used for calls. Factory results are adopted into an empty handle and then
 * bound; conversions copy the reference, fetch the tables and ask the engine whether the kind
 * fits.
 */
#include "graphics_binding/HOV/CHOVPort.hpp"

#include "graphics_binding/HOV/HOVFactories.hpp"
#include "graphics_binding/HOV/HOVFlattening.hpp"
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

// The terminate list and the loader have to belong to the same class: callers index the result
// with that class's entry numbers, so a table of another class would send a call to the wrong
// procedure. The same holds for the other lookups below.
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

// The table is cleared along with the reference because it was looked up for that container's
// class; a container stored later needs Bind again.
void CHOVPort::Release() noexcept {
    ref.release();
    portProcs = nullptr;
}

CHOVGStatePort::CHOVGStatePort(xub::XUBContainer container) : CHOVPort(container) {
    gstateProcs = GStatePortClassTable(get());
}

// Bind is not virtual, so a call through a CHOVPort reference refreshes only portProcs. The base
// version is named in full, as a plain Bind() would be this method again.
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
    // The lookup has to come before the test, since IsGStatePort is itself entry 0 of the table
    // being looked up.
    result.gstateProcs = GStatePortClassTable(result.get());
    // A missing table or entry counts as a no, just as a zero answer does. Release then drops only
    // the reference copied into result; the caller's port keeps its own.
    if (!PassesTypeTest(result.gstateProcs, port_procs::kIsGStatePort, result.get())) {
        result.Release();
    }
    return result;
}

CHOVDisplayListPort::CHOVDisplayListPort(xub::XUBContainer container) : CHOVPort(container) {
    // A null table is accepted here: construction succeeds, and GetDisplayList raises the error
    // once the table is needed.
    displayListProcs = HOVDisplayListPortInterface::GetProcTable();
}

void CHOVDisplayListPort::Bind() {
    CHOVPort::Bind();
    displayListProcs = HOVDisplayListPortInterface::GetProcTable();
}

CHOVDisplayList CHOVDisplayListPort::GetDisplayList() const {
    const std::size_t slot = XUB_T_MT_SLOT(HOVDisplayListPortInterface, "GetDisplayList");
    if (displayListProcs == nullptr || displayListProcs[slot] == nullptr) {
        ThrowMissingInterface();
    }
    xub::XUBContainer list = nullptr;
    CallChecked<xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer*)>(displayListProcs, slot,
                                                                          get(), &list);
    // The engine lends the port's own list: the wrapper takes a reference of its own.
    return CHOVDisplayList(list);
}

XUBProc* PrintDeviceControllerClassTable(xub::XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVPrintDeviceControllerTerminate::List(), container,
                                          &LoadCHOVPrintDeviceControllerProcs);
}

CHOVPrintDeviceController::CHOVPrintDeviceController(xub::XUBContainer container) : ref(container) {
    procs = PrintDeviceControllerClassTable(ref.get());
}

void CHOVPrintDeviceController::Bind() {
    procs = PrintDeviceControllerClassTable(ref.get());
}

CHOVGraphixPort::CHOVGraphixPort(xub::XUBContainer container, bool alreadyOwned)
    : ref(container, alreadyOwned) {
    // A null container is refused here only when the handle has to take its own reference; an
    // adopted null goes on to the table lookup.
    if (!alreadyOwned && container == nullptr) {
        ThrowInvalidContainer();
    }
    graphixProcs = GraphixPortClassTable(ref.get());
}

void CHOVGraphixPort::Bind() {
    graphixProcs = GraphixPortClassTable(ref.get());
}

CHOVGraphixPort CHOVGraphixPort::NewCapturePort(xub::XUBContainer object) {
    CHOVGraphixPort result;
    if (HOVNewGraphixCapturePortInterface::GetProcTable() == nullptr) {
        return result;
    }
    // The one call of the capture-port factory, shared with `CHOVNewGraphixCapturePort`. The
    // handle adopts the factory's reference, as every factory result is adopted.
    result.ref = CHOVPortRef(CHOVNewGraphixCapturePort::NewPort(object), true);
    result.Bind();
    return result;
}

xub::XUBContainer CHOVGStatePort::NewOverCapturePort(xub::XUBContainer object, std::int32_t value) {
    // Tested before the capture port is made, so that a missing interface leaves nothing to give
    // back.
    if (HOVNewGStateToGraphixPortInterface::GetProcTable() == nullptr) {
        return nullptr;
    }
    CHOVGraphixPort capture = CHOVGraphixPort::NewCapturePort(object);
    xub::XUBContainer port = CHOVNewGStateToGraphixPort::NewPort(capture.get(), value);
    // get() handed over no ownership, so the handle still holds the reference it adopted from the
    // capture-port factory and gives it back here, once the new port exists.
    capture.ref.release();
    return port;
}

CHOVFlatteningGStatePort::CHOVFlatteningGStatePort(xub::XUBContainer container)
    : CHOVGStatePort(container) {
    flatteningProcs = HOVFlatteningPortInterface::GetProcTable();
}

CHOVFlatteningGStatePort CHOVFlatteningGStatePort::FromGStatePort(const CHOVGStatePort& port) {
    CHOVFlatteningGStatePort result;
    // Assigns only the base part of result: the reference and the two class tables. FromPort
    // repeats the graphics-state test even though the argument already has that type.
    static_cast<CHOVGStatePort&>(result) = CHOVGStatePort::FromPort(port);
    result.flatteningProcs = HOVFlatteningPortInterface::GetProcTable();
    // The check for an empty handle comes first, so IsFlatteningPort is not asked about a null
    // container.
    if (!result ||
        !PassesTypeTest(result.flatteningProcs, port_procs::kIsFlatteningPort, result.get())) {
        result.Release();
        // The inherited Release knows only the two class tables, so the interface table is cleared
        // separately.
        result.flatteningProcs = nullptr;
    }
    return result;
}

CHOVFlatteningGStatePort CHOVFlatteningGStatePort::NewFlatPort(const CHOVHandle& target,
                                                               const CHOVHandle& manager,
                                                               std::uintptr_t value) {
    CHOVFlatteningGStatePort result;
    xub::XUBContainer port = CHOVFlatteningPort::NewFlatPort(target, manager, value);
    // Null is sorted out before Bind, whose class-table lookups throw when they find no table.
    if (port == nullptr) {
        return result;
    }
    // A factory result: the handle adopts its reference, then binds the three tables.
    result.ref = CHOVPortRef(port, true);
    result.Bind();
    return result;
}

void CHOVFlatteningGStatePort::Bind() {
    CHOVGStatePort::Bind();
    flatteningProcs = HOVFlatteningPortInterface::GetProcTable();
}

CHOVFlatteningGStatePort FlatteningPortForCurrentTile(xub::XUBContainer manager,
                                                      const XUBProc* managerProcs) {
    xub::XUBContainer port = nullptr;
    using Proc = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer*);
    // The caller must supply a table whose entry 5 is filled. An error is thrown before the port
    // is wrapped, so the out-parameter is used only after success.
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
    // The current tile is shown before NextTile is asked, so a run without errors shows at least
    // one page. With three tiles NextTile reports 1, 1 and 0, and ShowPageB runs three times.
    for (;;) {
        // Fetched anew in each round, because NextTile moves the manager on to another tile. The
        // handle of the previous round is already destroyed by then.
        CHOVFlatteningGStatePort port = FlatteningPortForCurrentTile(manager, managerProcs);
        if (port.flatteningProcs == nullptr) {
            ThrowMissingInterface();
        }
        // The port goes in twice: once as the container being called and once as the first
        // argument of ShowPageB.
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
