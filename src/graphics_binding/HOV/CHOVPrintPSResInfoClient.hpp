#pragma once

// PostScript resource-information containers: the proxy through which the library uses one,
// and the client form in which a proxy object of this library (normally of a subclass that
// overrides some operations) serves the graphics manager as such a container.

#include <cstdint>

#include "graphics_binding/XUB/TXUBContainerBase.hpp"

namespace XUB_T_MT {

/// The container kind: its table comes from the per-class cache of the resource-information
/// class.
struct HOVPrintPSResInfo {
    static const XUBProc* FindTable(xub::XUBContainer container);
};

/// Procedure signatures of the kind, in table order (the container first).
namespace psresinfo_procs {
using FontNeeded = xub::XUBError (*)(xub::XUBContainer, xub::XUBStringAtom font);
using FontSupplied = xub::XUBError (*)(xub::XUBContainer, xub::XUBStringAtom font);
using ProcNeeded = xub::XUBError (*)(xub::XUBContainer, xub::XUBStringAtom name,
                                     xub::XUBStringAtom version, std::uint32_t revision,
                                     std::int32_t kind);
using ProcSupplied = ProcNeeded;
using Ink = xub::XUBError (*)(xub::XUBContainer, xub::XUBStringAtom ink);
using NInk = xub::XUBError (*)(xub::XUBContainer, std::uint32_t count,
                               const xub::XUBStringAtom* inks);
using RGBColor = xub::XUBError (*)(xub::XUBContainer, float red, float green, float blue);
using CMYKCustomColor = xub::XUBError (*)(xub::XUBContainer, xub::XUBStringAtom name, float cyan,
                                          float magenta, float yellow, float black);
using CMYKProcessColor = xub::XUBError (*)(xub::XUBContainer, float cyan, float magenta,
                                           float yellow, float black);
using ProcessColorsUsed = xub::XUBError (*)(xub::XUBContainer, std::uint8_t* cyan,
                                            std::uint8_t* magenta, std::uint8_t* yellow,
                                            std::uint8_t* black);
} // namespace psresinfo_procs

class CHOVPrintPSResInfoClient : public TXUBContainerBase<HOVPrintPSResInfo> {
public:
    /// Tag of the client form.
    struct ClientForm {};

    /// Empty.
    CHOVPrintPSResInfoClient() noexcept = default;
    /// Wraps `container` (a reference and the kind's table; "invalid container" on failure).
    explicit CHOVPrintPSResInfoClient(xub::XUBContainer container);
    /// Client form: the graphics manager's `NewPrintPSResInfoClient` makes a container around
    /// `client`, which it owns from then on and destroys through the destroy entry point; the
    /// new container is adopted. With the interface missing nothing is made and the adoption of
    /// the null container throws "invalid container"; `client` then stays with the caller.
    CHOVPrintPSResInfoClient(ClientForm, CHOVPrintPSResInfoClient* client);
    CHOVPrintPSResInfoClient(const CHOVPrintPSResInfoClient&) = default;
    CHOVPrintPSResInfoClient& operator=(const CHOVPrintPSResInfoClient&) = default;
    virtual ~CHOVPrintPSResInfoClient();

    // Each operation calls the procedure of the same name of the held container and returns
    // its result unchanged. A subclass serving as a client object overrides what it answers
    // itself; the rest reaches the container this object holds.
    virtual xub::XUBError FontNeeded(xub::XUBStringAtom font);
    virtual xub::XUBError FontSupplied(xub::XUBStringAtom font);
    virtual xub::XUBError ProcNeeded(xub::XUBStringAtom name, xub::XUBStringAtom version,
                                     std::uint32_t revision, std::int32_t kind);
    virtual xub::XUBError ProcSupplied(xub::XUBStringAtom name, xub::XUBStringAtom version,
                                       std::uint32_t revision, std::int32_t kind);
    virtual xub::XUBError Ink(xub::XUBStringAtom ink);
    virtual xub::XUBError NInk(std::uint32_t count, const xub::XUBStringAtom* inks);
    virtual xub::XUBError RGBColor(float red, float green, float blue);
    virtual xub::XUBError CMYKCustomColor(xub::XUBStringAtom name, float cyan, float magenta,
                                          float yellow, float black);
    virtual xub::XUBError CMYKProcessColor(float cyan, float magenta, float yellow, float black);
    /// Four flags of the engine, each true when its byte is not zero.
    virtual xub::XUBError ProcessColorsUsed(bool* cyan, bool* magenta, bool* yellow, bool* black);

    /// The entry points of the client form, in the order `NewPrintPSResInfoClient` takes them:
    /// operations 1 to 10, then the destroy entry point.
    static const xub::XUBProc* EntryPoints() noexcept;
    static constexpr std::size_t kEntryPointCount = 11;
};

} // namespace XUB_T_MT
