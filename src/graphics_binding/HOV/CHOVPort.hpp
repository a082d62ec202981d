#pragma once

// Handles of the graphics manager's ports: a container reference paired with the procedure
// tables of the port classes it implements. Class tables come from the per-class caches, global
// tables from their interface getters (and may be null). The type-tested conversions give an
// empty handle, without raising, when the container is not of the asked kind.

#include <cstdint>

#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/HOV/HOVObjects.hpp"
#include "graphics_binding/XUB/TXUBContainerRef.hpp"

namespace XUB_T_MT {

/// Kind tag of port containers.
struct HOVPortKind;
using CHOVPortRef = TXUBContainerRef<HOVPortKind>;

/// Class-table lookups of the port classes; a missing table throws "invalid container".
XUBProc* PortClassTable(xub::XUBContainer container);
XUBProc* GStatePortClassTable(xub::XUBContainer container);
XUBProc* GraphixPortClassTable(xub::XUBContainer container);

/// {container, port class table}.
class CHOVPort {
public:
    CHOVPort() noexcept = default;
    /// Takes a reference of `container` and looks up its port table.
    explicit CHOVPort(xub::XUBContainer container);

    xub::XUBContainer get() const noexcept { return ref.get(); }
    explicit operator bool() const noexcept { return ref.get() != nullptr; }
    /// Looks up the port table of the held container again.
    void Bind();
    /// Gives the reference back and clears the tables.
    void Release() noexcept;

    CHOVPortRef ref;
    XUBProc* portProcs = nullptr;
};

/// {container, port class table, graphics-state port class table}.
class CHOVGStatePort : public CHOVPort {
public:
    CHOVGStatePort() noexcept = default;
    explicit CHOVGStatePort(xub::XUBContainer container);
    /// A graphics-state port over the port's container when its `IsGStatePort` says so;
    /// otherwise an empty handle (the copied reference given back).
    static CHOVGStatePort FromPort(const CHOVPort& port);
    /// A new graphics-state port over a new graphix capture port of `object`: the capture port
    /// (see `CHOVGraphixPort::NewCapturePort`) is handed to the `NewPort` procedure of
    /// "HOVNewGStateToGraphixPortInterface" with `value`, then given back. Returns the new
    /// port with one reference for the caller, or null when that interface is missing. Error
    /// results are thrown.
    static xub::XUBContainer NewOverCapturePort(xub::XUBContainer object, std::int32_t value);
    void Bind();
    void Release() noexcept;

    XUBProc* gstateProcs = nullptr;
};

/// {container, port class table, global `HOVDisplayListPortInterface` table}.
class CHOVDisplayListPort : public CHOVPort {
public:
    CHOVDisplayListPort() noexcept = default;
    explicit CHOVDisplayListPort(xub::XUBContainer container);
    /// Looks up the port table again and fetches the display-list-port table.
    void Bind();

    /// The port's display list, lent by the engine: a reference of the wrapper's own (none for
    /// a null list), with the display-list table. An error result is thrown; a missing
    /// display-list-port interface throws "Missing Interface".
    CHOVDisplayList GetDisplayList() const;

    XUBProc* displayListProcs = nullptr;
};

/// {container, graphix port class table}.
class CHOVGraphixPort {
public:
    CHOVGraphixPort() noexcept = default;
    /// With `alreadyOwned` the handle takes over the caller's reference instead of taking one.
    CHOVGraphixPort(xub::XUBContainer container, bool alreadyOwned);
    /// A new graphix capture port of `object`: the capture-port interface's `NewPort`, called
    /// like every factory procedure with the out-parameter first, (new port, object). The
    /// factory's reference is adopted. An empty handle when the interface is missing.
    static CHOVGraphixPort NewCapturePort(xub::XUBContainer object);

    xub::XUBContainer get() const noexcept { return ref.get(); }
    void Bind();

    CHOVPortRef ref;
    XUBProc* graphixProcs = nullptr;
};

/// A graphics-state port handle followed by the global `HOVFlatteningPortInterface` table (the
/// port side of a flattening port; `CHOVFlatteningPort` wraps the interface alone).
class CHOVFlatteningGStatePort : public CHOVGStatePort {
public:
    CHOVFlatteningGStatePort() noexcept = default;
    explicit CHOVFlatteningGStatePort(xub::XUBContainer container);
    /// A flattening port over the port's container when it is a graphics-state port and the
    /// flattening interface's `IsFlatteningPort` says so; otherwise an empty handle.
    static CHOVFlatteningGStatePort FromGStatePort(const CHOVGStatePort& port);
    /// A new flattening port (`CHOVFlatteningPort::NewFlatPort`); the factory's reference is
    /// adopted. An empty handle when the flattening interface is missing.
    static CHOVFlatteningGStatePort NewFlatPort(const CHOVHandle& target, const CHOVHandle& manager,
                                                std::uintptr_t value);
    /// Looks up the port tables again and fetches the flattening interface's table.
    void Bind();

    XUBProc* flatteningProcs = nullptr;
};

/// The flattening port of the current tile of a flattening manager (its container and its
/// `HOVFlatteningPortManagerInterface` table).
CHOVFlatteningGStatePort FlatteningPortForCurrentTile(xub::XUBContainer manager,
                                                      const XUBProc* managerProcs);
/// Shows the page of every tile, from the current one on: `ShowPageB`(port, port, `page`) on
/// each tile's flattening port, then `NextTile` until it reports no further tile. Error results
/// are thrown.
void ShowAllTiles(xub::XUBContainer manager, const XUBProc* managerProcs, xub::XUBContainer page);

/// A print device controller: its container and the table of its class (21 procedures).
class CHOVPrintDeviceController {
public:
    CHOVPrintDeviceController() noexcept = default;
    /// Takes a reference of `container` and looks up its class table ("invalid container" when
    /// either is refused).
    explicit CHOVPrintDeviceController(xub::XUBContainer container);
    xub::XUBContainer get() const noexcept { return ref.get(); }
    /// Looks up the class table of the held container again.
    void Bind();

    CHOVPortRef ref;
    XUBProc* procs = nullptr;
};
XUBProc* PrintDeviceControllerClassTable(xub::XUBContainer container);

/// Entry indices used here.
namespace port_procs {
inline constexpr std::size_t kIsGStatePort = 0;                 // graphics-state port class table
inline constexpr std::size_t kIsFlatteningPort = 2;             // HOVFlatteningPortInterface
inline constexpr std::size_t kShowPageB = 3;                    // HOVFlatteningPortInterface
inline constexpr std::size_t kNextTile = 2;                     // HOVFlatteningPortManagerInterface
inline constexpr std::size_t kFlatteningPortForCurrentTile = 5; // the same
} // namespace port_procs

} // namespace XUB_T_MT
