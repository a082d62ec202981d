/*
 * Carries resource-information calls in both directions between this library and the graphics
 * manager. Outbound, each operation calls the procedure at its fixed index in the held container's
 * table. Inbound, the client form registers eleven entry points together with a client object; the
 * engine calls them with that object, they dispatch to its virtual operations, and exceptions go
 * back as error containers. An operation the client does not override runs the outbound version on
 * the container the client itself holds. The order of kEntryPoints and of the factory's parameters
 * must therefore stay in step.
 */
#include "graphics_binding/HOV/CHOVPrintPSResInfoClient.hpp"

#include "graphics_binding/XUB/ClassProcTableCache.hpp"
#include "graphics_binding/XUB/ClientEntryPoints.hpp"
#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {

namespace {

using Client = CHOVPrintPSResInfoClient;

using NewPrintPSResInfoClientProc = xub::XUBContainer (*)(void* client, xub::XUBProc, xub::XUBProc,
                                                          xub::XUBProc, xub::XUBProc, xub::XUBProc,
                                                          xub::XUBProc, xub::XUBProc, xub::XUBProc,
                                                          xub::XUBProc, xub::XUBProc,
                                                          xub::XUBProc destroy);

// The forwarders pass every parameter and the client's result through. What the client throws
// becomes an error container, so that nothing escapes to the engine.
template <auto Method>
struct Forwarder;
// Args is deduced from the type of the member pointer, so each Call gets the operation's own
// parameters behind the client pointer: for Ink that is Call(Client*, xub::XUBStringAtom). Only
// member functions returning xub::XUBError match.
template <class... Args, xub::XUBError (Client::*Method)(Args...)>
struct Forwarder<Method> {
    static xub::XUBError Call(Client* client, Args... args) noexcept {
        xub::XUBError result = nullptr;
        // A call through a pointer to a virtual member still dispatches on the object's real type,
        // so the overrides of a subclass are reached.
        xub::XUBError failure = CallReturningError([&] { result = (client->*Method)(args...); });
        // When the client throws, result was never assigned and failure carries the error.
        // Otherwise the client's own result goes back, which may itself be an error.
        return failure != nullptr ? failure : result;
    }
};

// Written by hand because the engine's flags are bytes while the virtual operation takes bool
// pointers; the template would give the entry point the operation's bool pointers instead.
xub::XUBError ProcessColorsUsedEntry(Client* client, std::uint8_t* cyan, std::uint8_t* magenta,
                                     std::uint8_t* yellow, std::uint8_t* black) noexcept {
    xub::XUBError result = nullptr;
    xub::XUBError failure = CallReturningError([&] {
        bool local[4] = {false, false, false, false};
        result = client->ProcessColorsUsed(&local[0], &local[1], &local[2], &local[3]);
        // Reached also when the client returns an error; only an exception leaves the engine's
        // bytes unwritten. Flags of true, false, false, true are stored as 1, 0, 0, 1.
        std::uint8_t* out[4] = {cyan, magenta, yellow, black};
        for (int i = 0; i < 4; ++i) {
            *out[i] = local[i] ? 1 : 0;
        }
    });
    return failure != nullptr ? failure : result;
}

// There is no result through which a failure could be reported, and an exception leaving a
// noexcept function would end the program.
void DestroyEntry(Client* client) noexcept {
    GuardedDestroy(client);
}

// The cast only gives the pointers a common type; each must be called with its real signature.
template <class F>
xub::XUBProc AsProc(F f) noexcept {
    return reinterpret_cast<xub::XUBProc>(f);
}

// Position is what counts here: entries 0 to 9 match the table indices of the outbound operations,
// and 10 is the destroy entry. A swap would still compile, since AsProc hides the signatures.
const xub::XUBProc kEntryPoints[Client::kEntryPointCount] = {
    AsProc(&Forwarder<&Client::FontNeeded>::Call),
    AsProc(&Forwarder<&Client::FontSupplied>::Call),
    AsProc(&Forwarder<&Client::ProcNeeded>::Call),
    AsProc(&Forwarder<&Client::ProcSupplied>::Call),
    AsProc(&Forwarder<&Client::Ink>::Call),
    AsProc(&Forwarder<&Client::NInk>::Call),
    AsProc(&Forwarder<&Client::RGBColor>::Call),
    AsProc(&Forwarder<&Client::CMYKCustomColor>::Call),
    AsProc(&Forwarder<&Client::CMYKProcessColor>::Call),
    AsProc(&ProcessColorsUsedEntry),
    AsProc(&DestroyEntry),
};

xub::XUBContainer NewClientContainer(Client* client) {
    XUBProc* table = HOVNewPrintPSResInfoInterface::GetProcTable();
    HOVNewPrintPSResInfoInterface::sProcs = table;
    if (table == nullptr) {
        return nullptr;
    }
    const xub::XUBProc* e = kEntryPoints;
    // The factory takes the eleven entry points as separate arguments and returns the container
    // directly, so there is no error result to throw at this point.
    return ProcAs<NewPrintPSResInfoClientProc>(table, 0)(client, e[0], e[1], e[2], e[3], e[4], e[5],
                                                         e[6], e[7], e[8], e[9], e[10]);
}

} // namespace

const XUBProc* HOVPrintPSResInfo::FindTable(xub::XUBContainer container) {
    return ClassProcTableCacheFindOrThrow(CHOVPrintPSResInfoClientTerminate::List(), container,
                                          &LoadCHOVPrintPSResInfoClientProcs);
}

CHOVPrintPSResInfoClient::CHOVPrintPSResInfoClient(xub::XUBContainer raw)
    : TXUBContainerBase(raw) {}

CHOVPrintPSResInfoClient::CHOVPrintPSResInfoClient(ClientForm, CHOVPrintPSResInfoClient* client) {
    // The object being built becomes the proxy of the new container and takes over the factory's
    // reference; client is only passed on and is not stored here.
    Adopt(NewClientContainer(client));
}

CHOVPrintPSResInfoClient::~CHOVPrintPSResInfoClient() = default;

const xub::XUBProc* CHOVPrintPSResInfoClient::EntryPoints() noexcept {
    return kEntryPoints;
}

// The index must agree with the signature given to Proc, because the table entries carry no type
// of their own. An error container is returned and not thrown, which lets a forwarder hand it to
// the engine as it is. The operations below follow the same pattern.
xub::XUBError CHOVPrintPSResInfoClient::FontNeeded(xub::XUBStringAtom font) {
    return Proc<psresinfo_procs::FontNeeded>(0)(container, font);
}
xub::XUBError CHOVPrintPSResInfoClient::FontSupplied(xub::XUBStringAtom font) {
    return Proc<psresinfo_procs::FontSupplied>(1)(container, font);
}
xub::XUBError CHOVPrintPSResInfoClient::ProcNeeded(xub::XUBStringAtom name,
                                                   xub::XUBStringAtom version,
                                                   std::uint32_t revision, std::int32_t kind) {
    return Proc<psresinfo_procs::ProcNeeded>(2)(container, name, version, revision, kind);
}
xub::XUBError CHOVPrintPSResInfoClient::ProcSupplied(xub::XUBStringAtom name,
                                                     xub::XUBStringAtom version,
                                                     std::uint32_t revision, std::int32_t kind) {
    return Proc<psresinfo_procs::ProcSupplied>(3)(container, name, version, revision, kind);
}
xub::XUBError CHOVPrintPSResInfoClient::Ink(xub::XUBStringAtom ink) {
    return Proc<psresinfo_procs::Ink>(4)(container, ink);
}
xub::XUBError CHOVPrintPSResInfoClient::NInk(std::uint32_t count, const xub::XUBStringAtom* inks) {
    return Proc<psresinfo_procs::NInk>(5)(container, count, inks);
}
xub::XUBError CHOVPrintPSResInfoClient::RGBColor(float red, float green, float blue) {
    return Proc<psresinfo_procs::RGBColor>(6)(container, red, green, blue);
}
xub::XUBError CHOVPrintPSResInfoClient::CMYKCustomColor(xub::XUBStringAtom name, float cyan,
                                                        float magenta, float yellow, float black) {
    return Proc<psresinfo_procs::CMYKCustomColor>(7)(container, name, cyan, magenta, yellow, black);
}
xub::XUBError CHOVPrintPSResInfoClient::CMYKProcessColor(float cyan, float magenta, float yellow,
                                                         float black) {
    return Proc<psresinfo_procs::CMYKProcessColor>(8)(container, cyan, magenta, yellow, black);
}
xub::XUBError CHOVPrintPSResInfoClient::ProcessColorsUsed(bool* cyan, bool* magenta, bool* yellow,
                                                          bool* black) {
    // Zeroed so that a flag the engine does not write reads as false.
    std::uint8_t local[4] = {0, 0, 0, 0};
    xub::XUBError result = Proc<psresinfo_procs::ProcessColorsUsed>(9)(
        container, &local[0], &local[1], &local[2], &local[3]);
    bool* out[4] = {cyan, magenta, yellow, black};
    // Runs whatever result says, so all four pointers must be valid and the flags are set even on
    // an error. A byte of 2 becomes true here, and would go out as 1 through
    // ProcessColorsUsedEntry.
    for (int i = 0; i < 4; ++i) {
        *out[i] = local[i] != 0;
    }
    return result;
}

} // namespace XUB_T_MT
