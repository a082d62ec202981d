#include "graphics_binding/HOV/CHOVEPSClient.hpp"

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/ClientEntryPoints.hpp"
#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

namespace {

using Impl = CHOVEPSClientImpl;
using xub::XUBContainer;
using xub::XUBError;
using xub::XUBProc;

using NewEPSClientProc = XUBContainer (*)(void*, XUBProc, XUBProc, XUBProc, XUBProc, XUBProc,
                                          XUBProc, XUBProc, XUBProc, XUBProc, XUBProc);
using NewPrintPSResInfoClientProc = XUBContainer (*)(void*, XUBProc, XUBProc, XUBProc, XUBProc,
                                                     XUBProc, XUBProc, XUBProc, XUBProc, XUBProc,
                                                     XUBProc, XUBProc);
using NewOPIProc = XUBError (*)(XUBContainer* result, std::int32_t kind, const float* first,
                                const float* second, std::uint64_t a, std::uint8_t flag,
                                std::uint64_t b, std::int32_t c, std::int32_t d);

/// The error of a parameter check, with one reference for the engine.
XUBError ParameterError(const char* message) noexcept {
    try {
        const CXUBError error(message, "", 0, 0, 0);
        return detail::AddRefError(error.error);
    } catch (...) {
        return detail::AddRefError(CatchAllError().error);
    }
}

XUBError GetTypeEntry(Impl* client, std::int32_t* type) noexcept {
    if (client == nullptr || type == nullptr) {
        return ParameterError("client getType bad params");
    }
    *type = client->type;
    return nullptr;
}

XUBError PlayArtworkEntry(Impl* client, XUBContainer port) noexcept {
    if (client == nullptr) {
        return ParameterError("client playEPS failed");
    }
    XUBError failed = nullptr;
    XUBError error = CallReturningError([&] {
        if (client->PlayArtwork(CHOVEPSPort(port)) == 0) {
            failed = ParameterError("client playEPS failed");
        }
    });
    return error != nullptr ? error : failed;
}

XUBError GetInjectionTypeEntry(Impl* client, std::int32_t* type) noexcept {
    if (client == nullptr || type == nullptr) {
        return ParameterError("client GetInjectionType bad params");
    }
    return CallReturningError([&] { *type = client->GetInjectionType(); });
}

XUBError GetEPSResourceServerEntry(Impl* client, XUBContainer* server) noexcept {
    if (client == nullptr || server == nullptr) {
        return ParameterError("client GetEPSResourceServer bad params");
    }
    return CallReturningError([&] {
        CHOVPrintPSResInfoClient proxy = client->GetEPSResourceServer();
        *server = proxy.Detach();
    });
}

XUBError GetOPIEntry(Impl* client, XUBContainer* opi) noexcept {
    if (client == nullptr || opi == nullptr) {
        return ParameterError("client GetOPI bad params");
    }
    return CallReturningError([&] {
        const CHOVEPSOPI proxy = client->GetOPI();
        *opi = proxy.Container();
    });
}

XUBError GetFontPSStreamEntry(Impl* client, std::uint64_t font, XUBContainer* stream) noexcept {
    if (client == nullptr || font == 0 || stream == nullptr) {
        return ParameterError("client GetFontPSStream bad params");
    }
    return CallReturningError([&] {
        const CXUBSimpleStream proxy = client->GetFontPSStream(font);
        *stream = proxy.get();
    });
}

XUBError InjectEPSContentEntry(Impl* client, XUBContainer stream, std::uint64_t target) noexcept {
    if (client == nullptr || stream == nullptr || target == 0) {
        return ParameterError("client InjectEPSContent bad params");
    }
    return CallReturningError([&] {
        CXUBSimpleStream proxy(stream);
        client->InjectEPSContent(proxy, target);
    });
}

XUBError PlayEPSEntry(Impl* client, XUBContainer port) noexcept {
    if (client == nullptr) {
        return ParameterError("client playEPS failed");
    }
    XUBError failed = nullptr;
    XUBError error = CallReturningError([&] {
        if (client->PlayEPS(CHOVEPSGStatePort(port)) == 0) {
            failed = ParameterError("client playEPS failed");
        }
    });
    return error != nullptr ? error : failed;
}

XUBError ExamineArtworkEntry(Impl* client, std::int32_t* flag) noexcept {
    if (client == nullptr || flag == nullptr) {
        return ParameterError("client ExamineArtwork bad params");
    }
    return CallReturningError([&] { *flag = client->ExamineArtwork() ? 1 : 0; });
}

void DestroyEntry(Impl* client) noexcept {
    GuardedDestroy(client);
}

template <class F>
XUBProc AsProc(F f) noexcept {
    return reinterpret_cast<XUBProc>(f);
}

const XUBProc kEntryPoints[CHOVEPSClient::kEntryPointCount] = {
    AsProc(&GetTypeEntry),          AsProc(&PlayArtworkEntry),
    AsProc(&GetInjectionTypeEntry), AsProc(&GetEPSResourceServerEntry),
    AsProc(&GetOPIEntry),           AsProc(&GetFontPSStreamEntry),
    AsProc(&InjectEPSContentEntry), AsProc(&PlayEPSEntry),
    AsProc(&ExamineArtworkEntry),   AsProc(&DestroyEntry),
};

template <class Iface>
XUBProc* RecordedTable() {
    Iface::sProcs = Iface::GetProcTable();
    return Iface::sProcs;
}

} // namespace

const XUBProc* HOVEPSContainer::FindTable(XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVEPSClientTerminate::List(), container,
                                          &LoadCHOVEPSClientProcs);
}
const XUBProc* HOVEPSPortContainer::FindTable(XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVPortTerminate::List(), container, &LoadCHOVPortProcs);
}
const XUBProc* HOVOPIContainer::FindTable(XUBContainer) {
    return HOVOPIInterface::GetProcTable();
}

CHOVEPSGStatePort::CHOVEPSGStatePort(XUBContainer port) : TXUBContainerBase(port) {
    gstateProcedures = ClassProcTableCacheFindOrThrow(CHOVGStatePortTerminate::List(), port,
                                                      &LoadCHOVGStatePortProcs);
}

CHOVEPSClientImpl::~CHOVEPSClientImpl() = default;
std::int32_t CHOVEPSClientImpl::PlayArtwork(CHOVEPSPort) {
    return 0;
}
bool CHOVEPSClientImpl::ExamineArtwork() {
    return false;
}
std::int32_t CHOVEPSClientImpl::GetInjectionType() {
    return 0;
}
CHOVPrintPSResInfoClient CHOVEPSClientImpl::GetEPSResourceServer() {
    return CHOVPrintPSResInfoClient();
}
CHOVEPSOPI CHOVEPSClientImpl::GetOPI() {
    return CHOVEPSOPI();
}
CXUBSimpleStream CHOVEPSClientImpl::GetFontPSStream(std::uint64_t) {
    return CXUBSimpleStream();
}
void CHOVEPSClientImpl::InjectEPSContent(CXUBSimpleStream&, std::uint64_t) {}
std::int32_t CHOVEPSClientImpl::PlayEPS(CHOVEPSGStatePort) {
    return 0;
}

CHOVEPSClient::CHOVEPSClient(CHOVEPSClientImpl* client) {
    Adopt(NewEPSClient(client, kEntryPoints));
}

CHOVEPSClient::~CHOVEPSClient() = default;

const XUBProc* CHOVEPSClient::EntryPoints() noexcept {
    return kEntryPoints;
}

std::int32_t CHOVEPSClient::GetType() const {
    std::int32_t value = 0;
    ThrowIfXUBError(Proc<eps_procs::GetType>(0)(container, &value));
    return value;
}
bool CHOVEPSClient::PlayArtwork(XUBContainer port) {
    ThrowIfXUBError(Proc<eps_procs::PlayArtwork>(1)(container, port));
    return true;
}
std::int32_t CHOVEPSClient::GetInjectionType() const {
    std::int32_t value = 0;
    ThrowIfXUBError(Proc<eps_procs::GetInjectionType>(2)(container, &value));
    return value;
}
CHOVPrintPSResInfoClient CHOVEPSClient::GetEPSResourceServer() const {
    XUBContainer server = nullptr;
    ThrowIfXUBError(Proc<eps_procs::GetEPSResourceServer>(3)(container, &server));
    return server == nullptr ? CHOVPrintPSResInfoClient() : CHOVPrintPSResInfoClient(server);
}
CHOVEPSOPI CHOVEPSClient::GetOPI() const {
    XUBContainer opi = nullptr;
    ThrowIfXUBError(Proc<eps_procs::GetOPI>(4)(container, &opi));
    return opi == nullptr ? CHOVEPSOPI() : CHOVEPSOPI(opi);
}
CXUBSimpleStream CHOVEPSClient::GetFontPSStream(std::uint64_t font) const {
    XUBContainer stream = nullptr;
    ThrowIfXUBError(Proc<eps_procs::GetFontPSStream>(5)(container, font, &stream));
    return stream == nullptr ? CXUBSimpleStream() : CXUBSimpleStream(stream);
}
void CHOVEPSClient::InjectEPSContent(const CXUBSimpleStream& stream,
                                     const std::uint64_t& target) const {
    ThrowIfXUBError(Proc<eps_procs::InjectEPSContent>(6)(container, stream.get(), target));
}
bool CHOVEPSClient::ExamineArtwork() const {
    std::int32_t flag = 0;
    ThrowIfXUBError(Proc<eps_procs::ExamineArtwork>(7)(container, &flag));
    return flag != 0;
}
bool CHOVEPSClient::PlayEPS(XUBContainer port) {
    ThrowIfXUBError(Proc<eps_procs::PlayEPS>(8)(container, port));
    return true;
}

XUBContainer NewEPSClient(void* client, const XUBProc (&e)[10]) {
    XUBProc* table = RecordedTable<HOVNewEPSClientInterface>();
    if (table == nullptr) {
        return nullptr;
    }
    return ProcAs<NewEPSClientProc>(table, 0)(client, e[0], e[1], e[2], e[3], e[4], e[5], e[6],
                                              e[7], e[8], e[9]);
}

XUBContainer NewPrintPSResInfoClient(void* client, const XUBProc (&e)[11]) {
    XUBProc* table = RecordedTable<HOVNewPrintPSResInfoInterface>();
    if (table == nullptr) {
        return nullptr;
    }
    return ProcAs<NewPrintPSResInfoClientProc>(table, 0)(client, e[0], e[1], e[2], e[3], e[4], e[5],
                                                         e[6], e[7], e[8], e[9], e[10]);
}

XUBContainer NewOPI(std::int32_t kind, const OPIRect& first, const OPIRect& second, std::uint64_t a,
                    std::uint8_t flag, std::uint64_t b, std::int32_t c, std::int32_t d) {
    XUBProc* table = RecordedTable<HOVNewOPIInterface>();
    if (table == nullptr) {
        return nullptr;
    }
    float f1[4];
    float f2[4];
    for (int i = 0; i < 4; ++i) {
        f1[i] = static_cast<float>(first.values[i]);
        f2[i] = static_cast<float>(second.values[i]);
    }
    XUBContainer result = nullptr;
    ThrowIfXUBError(ProcAs<NewOPIProc>(table, 1)(&result, kind, f1, f2, a, flag, b, c, d));
    return result;
}

} // namespace XUB_T_MT
