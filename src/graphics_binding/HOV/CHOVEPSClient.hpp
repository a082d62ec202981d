#pragma once

// EPS client containers: the proxy through which the library uses any EPS container of the
// graphics manager, the client object through which this library serves one, its entry points,
// and the free creation functions of the family (EPS clients, resource-information clients,
// OPI objects).

#include <cstdint>

#include "graphics_binding/HOV/CHOVPrintPSResInfoClient.hpp"
#include "graphics_binding/XUB/TXUBContainerBase.hpp"
#include "graphics_binding/XUB/XUBStreams.hpp"

namespace XUB_T_MT {

/// Container kinds used here: EPS containers and ports (per-class caches), graphics-state
/// ports (port table plus graphics-state port table), OPI objects (the OPI interface's table).
struct HOVEPSContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};
struct HOVEPSPortContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};
struct HOVOPIContainer {
    static const XUBProc* FindTable(xub::XUBContainer container);
};

/// A port handed to the client's `PlayArtwork`.
using CHOVEPSPort = TXUBContainerBase<HOVEPSPortContainer>;
/// A graphics-state port handed to the client's `PlayEPS`: the port table and the
/// graphics-state port table.
class CHOVEPSGStatePort : public TXUBContainerBase<HOVEPSPortContainer> {
public:
    CHOVEPSGStatePort() noexcept = default;
    /// A reference of `port`, then both tables ("invalid container" when either is missing).
    explicit CHOVEPSGStatePort(xub::XUBContainer port);

    const XUBProc* gstateProcedures = nullptr;
};
/// An OPI object.
using CHOVEPSOPI = TXUBContainerBase<HOVOPIContainer>;

/// The client object of an EPS client container. The container owns it from the
/// `NewEPSClient` call on and destroys it through the destroy entry point. Containers it gives
/// out through `GetOPI` and `GetFontPSStream` carry no reference of their own: the client keeps
/// those objects alive (for instance as members) for as long as the engine may use them.
class CHOVEPSClientImpl {
public:
    explicit CHOVEPSClientImpl(std::int32_t type) noexcept : type(type) {}
    CHOVEPSClientImpl(const CHOVEPSClientImpl&) = delete;
    CHOVEPSClientImpl& operator=(const CHOVEPSClientImpl&) = delete;
    virtual ~CHOVEPSClientImpl();

    /// Plays the artwork into `port`; not zero on success.
    virtual std::int32_t PlayArtwork(CHOVEPSPort port);
    virtual bool ExamineArtwork();
    virtual std::int32_t GetInjectionType();
    virtual CHOVPrintPSResInfoClient GetEPSResourceServer();
    virtual CHOVEPSOPI GetOPI();
    virtual CXUBSimpleStream GetFontPSStream(std::uint64_t font);
    virtual void InjectEPSContent(CXUBSimpleStream& stream, std::uint64_t target);
    /// Plays the EPS into a graphics-state port; not zero on success.
    virtual std::int32_t PlayEPS(CHOVEPSGStatePort port);

    /// What the `GetType` entry point reports.
    std::int32_t type;
};

/// Procedure signatures of the EPS container kind, in table order (the container first).
namespace eps_procs {
using GetType = xub::XUBError (*)(xub::XUBContainer, std::int32_t* type);
using PlayArtwork = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer port);
using GetInjectionType = xub::XUBError (*)(xub::XUBContainer, std::int32_t* type);
using GetEPSResourceServer = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer* server);
using GetOPI = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer* opi);
using GetFontPSStream = xub::XUBError (*)(xub::XUBContainer, std::uint64_t font,
                                          xub::XUBContainer* stream);
using InjectEPSContent = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer stream,
                                           std::uint64_t target);
using ExamineArtwork = xub::XUBError (*)(xub::XUBContainer, std::int32_t* flag);
using PlayEPS = xub::XUBError (*)(xub::XUBContainer, xub::XUBContainer port);
} // namespace eps_procs

class CHOVEPSClient : public TXUBContainerBase<HOVEPSContainer> {
public:
    /// Client form: the graphics manager's `NewEPSClient` makes a container around `client`
    /// (which it owns from then on) and the new container is adopted; "invalid container" when
    /// nothing could be adopted.
    explicit CHOVEPSClient(CHOVEPSClientImpl* client);
    virtual ~CHOVEPSClient();

    std::int32_t GetType() const;
    virtual bool PlayArtwork(xub::XUBContainer port);
    std::int32_t GetInjectionType() const;
    /// Empty when the engine answers null.
    CHOVPrintPSResInfoClient GetEPSResourceServer() const;
    CHOVEPSOPI GetOPI() const;
    CXUBSimpleStream GetFontPSStream(std::uint64_t font) const;
    void InjectEPSContent(const CXUBSimpleStream& stream, const std::uint64_t& target) const;
    bool ExamineArtwork() const;
    virtual bool PlayEPS(xub::XUBContainer port);

    /// The entry points in the order `NewEPSClient` takes them after the client object:
    /// GetType, PlayArtwork, GetInjectionType, GetEPSResourceServer, GetOPI, GetFontPSStream,
    /// InjectEPSContent, PlayEPS, ExamineArtwork, destroy.
    static const xub::XUBProc* EntryPoints() noexcept;
    static constexpr std::size_t kEntryPointCount = 10;
};

/// The graphics manager's `NewEPSClient` with these arguments; null when its interface is
/// missing.
xub::XUBContainer NewEPSClient(void* client, const xub::XUBProc (&entries)[10]);
/// The graphics manager's `NewPrintPSResInfoClient` with these arguments; null when its
/// interface is missing.
xub::XUBContainer NewPrintPSResInfoClient(void* client, const xub::XUBProc (&entries)[11]);

/// A rectangle of four signed 32-bit integers.
struct OPIRect {
    std::int32_t values[4];
};
/// A new OPI object of the graphics manager (its `NewOPI`, the rectangles converted to floats
/// element by element); null when the interface is missing, an error result thrown.
xub::XUBContainer NewOPI(std::int32_t kind, const OPIRect& first, const OPIRect& second,
                         std::uint64_t a, std::uint8_t flag, std::uint64_t b, std::int32_t c,
                         std::int32_t d);

} // namespace XUB_T_MT
