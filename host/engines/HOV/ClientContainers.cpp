#include "engines/HOV/ClientContainers.hpp"

#include <map>

#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "engines/XUB/BinderState.hpp"

namespace engines::client_containers {
namespace {

using xub::XUBContainer;
using xub::XUBError;
using xub::XUBProc;
using xub::XUBStringAtom;

/// What a client container holds: the caller's client object and entry points.
struct Record {
    void* client = nullptr;
    std::vector<XUBProc> entries;
    XUBProc destroy = nullptr;
};

struct State {
    xub::XUBNewContainerProc newContainer = nullptr;
    xub::XUBDecrementWithoutDeleteProc decrement = nullptr;
    std::map<XUBContainer, Record*> records;
    std::vector<std::string> engineCalls;
    int made = 0;
    int destroyed = 0;
    void* lastClient = nullptr;
    std::vector<XUBProc> lastEPSEntries;
};

State& S() {
    static State state;
    return state;
}

Record& RecordOf(XUBContainer c) {
    static Record none;
    auto it = S().records.find(c);
    return it != S().records.end() ? *it->second : none;
}

template <class Sig>
Sig Entry(XUBContainer c, std::size_t index) {
    return reinterpret_cast<Sig>(RecordOf(c).entries.at(index));
}

/// The binder's destroy callback of a client container: the client object goes through the
/// caller's destroy entry point, then the record goes.
void DestroyRecord(void* object) {
    auto* record = static_cast<Record*>(object);
    for (auto it = S().records.begin(); it != S().records.end(); ++it) {
        if (it->second == record) {
            S().records.erase(it);
            break;
        }
    }
    if (record->destroy != nullptr) {
        reinterpret_cast<void (*)(void*)>(record->destroy)(record->client);
        ++S().destroyed;
    }
    delete record;
}

/// A client container around `record`, handed over counted down (not deleted) the way
/// containers cross the engine boundary.
XUBContainer MakeClientContainer(const char* signature, Record* record) {
    XUBContainer c = S().newContainer(signature, record, &DestroyRecord);
    S().records[c] = record;
    ++S().made;
    S().lastClient = record->client;
    S().decrement(c);
    return c;
}

// --- resource-information clients ------------------------------------------------------------

using AtomEntry = XUBError (*)(void*, XUBStringAtom);
using ProcEntry = XUBError (*)(void*, XUBStringAtom, XUBStringAtom, std::uint32_t, std::int32_t);
using NInkEntry = XUBError (*)(void*, std::uint32_t, const XUBStringAtom*);
using RGBEntry = XUBError (*)(void*, float, float, float);
using CustomEntry = XUBError (*)(void*, XUBStringAtom, float, float, float, float);
using ProcessEntry = XUBError (*)(void*, float, float, float, float);
using FlagsEntry = XUBError (*)(void*, std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint8_t*);

XUBError ClientFontNeeded(XUBContainer c, XUBStringAtom a) {
    return Entry<AtomEntry>(c, 0)(RecordOf(c).client, a);
}
XUBError ClientFontSupplied(XUBContainer c, XUBStringAtom a) {
    return Entry<AtomEntry>(c, 1)(RecordOf(c).client, a);
}
XUBError ClientProcNeeded(XUBContainer c, XUBStringAtom n, XUBStringAtom v, std::uint32_t r,
                          std::int32_t k) {
    return Entry<ProcEntry>(c, 2)(RecordOf(c).client, n, v, r, k);
}
XUBError ClientProcSupplied(XUBContainer c, XUBStringAtom n, XUBStringAtom v, std::uint32_t r,
                            std::int32_t k) {
    return Entry<ProcEntry>(c, 3)(RecordOf(c).client, n, v, r, k);
}
XUBError ClientInk(XUBContainer c, XUBStringAtom a) {
    return Entry<AtomEntry>(c, 4)(RecordOf(c).client, a);
}
XUBError ClientNInk(XUBContainer c, std::uint32_t n, const XUBStringAtom* inks) {
    return Entry<NInkEntry>(c, 5)(RecordOf(c).client, n, inks);
}
XUBError ClientRGBColor(XUBContainer c, float r, float g, float b) {
    return Entry<RGBEntry>(c, 6)(RecordOf(c).client, r, g, b);
}
XUBError ClientCMYKCustomColor(XUBContainer c, XUBStringAtom n, float cy, float m, float y,
                               float k) {
    return Entry<CustomEntry>(c, 7)(RecordOf(c).client, n, cy, m, y, k);
}
XUBError ClientCMYKProcessColor(XUBContainer c, float cy, float m, float y, float k) {
    return Entry<ProcessEntry>(c, 8)(RecordOf(c).client, cy, m, y, k);
}
XUBError ClientProcessColorsUsed(XUBContainer c, std::uint8_t* a, std::uint8_t* b, std::uint8_t* d,
                                 std::uint8_t* e) {
    return Entry<FlagsEntry>(c, 9)(RecordOf(c).client, a, b, d, e);
}
void* ClientGetClient(XUBContainer c) {
    return RecordOf(c).client;
}

XUBError EngineFontNeeded(XUBContainer, XUBStringAtom) {
    S().engineCalls.push_back("FontNeeded");
    return nullptr;
}
XUBError EngineFontSupplied(XUBContainer, XUBStringAtom) {
    S().engineCalls.push_back("FontSupplied");
    return nullptr;
}
XUBError EngineProcNeeded(XUBContainer, XUBStringAtom, XUBStringAtom, std::uint32_t r,
                          std::int32_t k) {
    S().engineCalls.push_back("ProcNeeded " + std::to_string(r) + " " + std::to_string(k));
    return nullptr;
}
XUBError EngineProcSupplied(XUBContainer, XUBStringAtom, XUBStringAtom, std::uint32_t r,
                            std::int32_t k) {
    S().engineCalls.push_back("ProcSupplied " + std::to_string(r) + " " + std::to_string(k));
    return nullptr;
}
XUBError EngineInk(XUBContainer, XUBStringAtom) {
    S().engineCalls.push_back("Ink");
    return nullptr;
}
XUBError EngineNInk(XUBContainer, std::uint32_t n, const XUBStringAtom*) {
    S().engineCalls.push_back("NInk " + std::to_string(n));
    return nullptr;
}
XUBError EngineRGBColor(XUBContainer, float r, float g, float b) {
    S().engineCalls.push_back("RGBColor " + std::to_string(r) + " " + std::to_string(g) + " " +
                              std::to_string(b));
    return nullptr;
}
XUBError EngineCMYKCustomColor(XUBContainer, XUBStringAtom, float, float, float, float) {
    S().engineCalls.push_back("CMYKCustomColor");
    return nullptr;
}
XUBError EngineCMYKProcessColor(XUBContainer, float, float, float, float) {
    S().engineCalls.push_back("CMYKProcessColor");
    return nullptr;
}
XUBError EngineProcessColorsUsed(XUBContainer, std::uint8_t* a, std::uint8_t* b, std::uint8_t* d,
                                 std::uint8_t* e) {
    S().engineCalls.push_back("ProcessColorsUsed");
    *a = 2;
    *b = 0;
    *d = 255;
    *e = 0;
    return nullptr;
}
void* EngineGetClient(XUBContainer) {
    return nullptr;
}

using engines::Checked;

/// Registers a procedure under its name, which the call log and mismatch reports use.
void Register(const char* iface, const char* method, const char* procedure, XUBProc address) {
    engines::detail::NameProcedure(address, std::string(iface) + "." + method);
    binder::RegisterProcedure(iface, method, procedure, address);
}

/// Defines a container implementation whose methods are named "signature.method".
void Define(const char* signature, std::vector<binder::MethodEntry> methods) {
    for (const auto& m : methods) {
        engines::detail::NameProcedure(m.address, std::string(signature) + "." + m.method);
    }
    binder::DefineImplementation(signature, std::move(methods));
}

std::vector<binder::MethodEntry> PSResInfoMethods(bool client) {
    const char* names[11][2] = {{"FontNeeded", "HOVPrintPSResInfoFontNeeded"},
                                {"FontSupplied", "HOVPrintPSResInfoFontSupplied"},
                                {"ProcNeeded", "HOVPrintPSResInfoProcNeeded"},
                                {"ProcSupplied", "HOVPrintPSResInfoProcSupplied"},
                                {"Ink", "HOVPrintPSResInfoInk"},
                                {"NInk", "HOVPrintPSResInfoNInk"},
                                {"RGBColor", "HOVPrintPSResInfoRGBColor"},
                                {"CMYKCustomColor", "HOVPrintPSResInfoCMYKCustomColor"},
                                {"CMYKProcessColor", "HOVPrintPSResInfoCMYKProcessColor"},
                                {"ProcessColorsUsed", "HOVPrintPSResInfoProcessColorsUsed"},
                                {"GetClient", "HOVPrintPSResInfoGetClient"}};
    const XUBProc clientProcs[11] = {Checked<&ClientFontNeeded>(),
                                     Checked<&ClientFontSupplied>(),
                                     Checked<&ClientProcNeeded>(),
                                     Checked<&ClientProcSupplied>(),
                                     Checked<&ClientInk>(),
                                     Checked<&ClientNInk>(),
                                     Checked<&ClientRGBColor>(),
                                     Checked<&ClientCMYKCustomColor>(),
                                     Checked<&ClientCMYKProcessColor>(),
                                     Checked<&ClientProcessColorsUsed>(),
                                     Checked<&ClientGetClient>()};
    const XUBProc engineProcs[11] = {Checked<&EngineFontNeeded>(),
                                     Checked<&EngineFontSupplied>(),
                                     Checked<&EngineProcNeeded>(),
                                     Checked<&EngineProcSupplied>(),
                                     Checked<&EngineInk>(),
                                     Checked<&EngineNInk>(),
                                     Checked<&EngineRGBColor>(),
                                     Checked<&EngineCMYKCustomColor>(),
                                     Checked<&EngineCMYKProcessColor>(),
                                     Checked<&EngineProcessColorsUsed>(),
                                     Checked<&EngineGetClient>()};
    std::vector<binder::MethodEntry> methods;
    for (int i = 0; i < 11; ++i) {
        methods.push_back({names[i][0], names[i][1], client ? clientProcs[i] : engineProcs[i]});
    }
    return methods;
}

XUBContainer NewPrintPSResInfoClient(void* client, XUBProc e0, XUBProc e1, XUBProc e2, XUBProc e3,
                                     XUBProc e4, XUBProc e5, XUBProc e6, XUBProc e7, XUBProc e8,
                                     XUBProc e9, XUBProc destroy) {
    auto* record = new Record{client, {e0, e1, e2, e3, e4, e5, e6, e7, e8, e9}, destroy};
    return MakeClientContainer(kPSResInfoClientSignature, record);
}

// --- EPS clients ------------------------------------------------------------------------------

// Entry points in the order of the New call: GetType, PlayArtwork, GetInjectionType,
// GetEPSResourceServer, GetOPI, GetFontPSStream, InjectEPSContent, PlayEPS, ExamineArtwork.
using OutIntEntry = XUBError (*)(void*, std::int32_t*);
using PortEntry = XUBError (*)(void*, XUBContainer);
using OutContainerEntry = XUBError (*)(void*, XUBContainer*);
using FontEntry = XUBError (*)(void*, std::uint64_t, XUBContainer*);
using InjectEntry = XUBError (*)(void*, XUBContainer, std::uint64_t);

XUBError EPSGetType(XUBContainer c, std::int32_t* t) {
    return Entry<OutIntEntry>(c, 0)(RecordOf(c).client, t);
}
XUBError EPSPlayArtwork(XUBContainer c, XUBContainer port) {
    return Entry<PortEntry>(c, 1)(RecordOf(c).client, port);
}
XUBError EPSGetInjectionType(XUBContainer c, std::int32_t* t) {
    return Entry<OutIntEntry>(c, 2)(RecordOf(c).client, t);
}
XUBError EPSGetEPSResourceServer(XUBContainer c, XUBContainer* out) {
    return Entry<OutContainerEntry>(c, 3)(RecordOf(c).client, out);
}
XUBError EPSGetOPI(XUBContainer c, XUBContainer* out) {
    return Entry<OutContainerEntry>(c, 4)(RecordOf(c).client, out);
}
XUBError EPSGetFontPSStream(XUBContainer c, std::uint64_t font, XUBContainer* out) {
    return Entry<FontEntry>(c, 5)(RecordOf(c).client, font, out);
}
XUBError EPSInjectEPSContent(XUBContainer c, XUBContainer stream, std::uint64_t target) {
    return Entry<InjectEntry>(c, 6)(RecordOf(c).client, stream, target);
}
XUBError EPSPlayEPS(XUBContainer c, XUBContainer port) {
    return Entry<PortEntry>(c, 7)(RecordOf(c).client, port);
}
XUBError EPSExamineArtwork(XUBContainer c, std::int32_t* f) {
    return Entry<OutIntEntry>(c, 8)(RecordOf(c).client, f);
}

std::vector<binder::MethodEntry> EPSMethods() {
    return {
        {"GetType", "HOVEPSContainerGetType", Checked<&EPSGetType>()},
        {"PlayArtwork", "HOVEPSContainerPlayArtworkV2", Checked<&EPSPlayArtwork>()},
        {"GetInjectionType", "HOVEPSContainerGetInjectionType", Checked<&EPSGetInjectionType>()},
        {"GetEPSResourceServer", "HOVEPSContainerGetEPSResourceServer",
         Checked<&EPSGetEPSResourceServer>()},
        {"GetOPI", "HOVEPSContainerGetOPI", Checked<&EPSGetOPI>()},
        {"GetFontPSStream", "HOVEPSContainerGetFontPSStream", Checked<&EPSGetFontPSStream>()},
        {"InjectEPSContent", "HOVEPSContainerInjectEPSContent", Checked<&EPSInjectEPSContent>()},
        {"ExamineArtwork", "HOVEPSContainerExamineArtworkForProperties",
         Checked<&EPSExamineArtwork>()},
        {"PlayEPS", "HOVEPSContainerPlayEPSV2", Checked<&EPSPlayEPS>()}};
}

XUBContainer NewEPSClient(void* client, XUBProc e0, XUBProc e1, XUBProc e2, XUBProc e3, XUBProc e4,
                          XUBProc e5, XUBProc e6, XUBProc e7, XUBProc e8, XUBProc destroy) {
    S().lastEPSEntries = {e0, e1, e2, e3, e4, e5, e6, e7, e8, destroy};
    auto* record = new Record{client, {e0, e1, e2, e3, e4, e5, e6, e7, e8}, destroy};
    return MakeClientContainer(kEPSClientSignature, record);
}

// --- OPI objects ------------------------------------------------------------------------------

XUBError NewOPIV4(XUBContainer* result, std::uintptr_t, std::uintptr_t) {
    *result = nullptr;
    return nullptr;
}

XUBError NewOPIV3(XUBContainer* result, std::int32_t kind, const float* first, const float* second,
                  std::uint64_t a, std::uint8_t flag, std::uint64_t b, std::int32_t c,
                  std::int32_t d) {
    std::string call = "NewOPI " + std::to_string(kind);
    for (int i = 0; i < 4; ++i) {
        call += " " + std::to_string(first[i]);
    }
    for (int i = 0; i < 4; ++i) {
        call += " " + std::to_string(second[i]);
    }
    call += " " + std::to_string(a) + " " + std::to_string(flag) + " " + std::to_string(b) + " " +
            std::to_string(c) + " " + std::to_string(d);
    S().engineCalls.push_back(call);
    if (kind < 0) {
        return binder::detail::NewError("bad OPI kind", "HOV");
    }
    *result = binder::NewContainer("HOVOPI");
    return nullptr;
}

// --- line error handlers ------------------------------------------------------------------------

using HandlerErrorEntry = void (*)(void*, XUBStringAtom, std::int32_t);

XUBContainer NewKQLineErrorHandler(void* client, XUBProc destroy, XUBProc error) {
    auto* record = new Record{client, {error}, destroy};
    return MakeClientContainer(kErrorHandlerClientSignature, record);
}

/// The interface's `Error`: a client handler's entry point runs; an engine-made handler records
/// the message and the flag.
XUBError HandlerError(XUBContainer c, XUBStringAtom message, std::uint8_t flag, std::int32_t) {
    if (S().records.count(c) != 0) {
        Entry<HandlerErrorEntry>(c, 0)(RecordOf(c).client, message, flag);
        return nullptr;
    }
    S().engineCalls.push_back(std::string("Error ") + binder::detail::AtomText(message) + " " +
                              std::to_string(flag));
    return nullptr;
}

// --- virtual images -----------------------------------------------------------------------------

using TileEntry = XUBError (*)(void*, XUBContainer*);

XUBError IteratorGetTile(XUBContainer c, XUBContainer* tile) {
    return Entry<TileEntry>(c, 0)(RecordOf(c).client, tile);
}
XUBError IteratorGetTileImage(XUBContainer, XUBContainer* image) {
    *image = nullptr;
    return nullptr;
}
XUBError TileNothing(XUBContainer, void*) {
    return nullptr;
}

XUBContainer NewVirtualImageIterator(void* client, XUBProc getTile, XUBProc destroy) {
    auto* record = new Record{client, {getTile}, destroy};
    return MakeClientContainer(kIteratorClientSignature, record);
}
std::uintptr_t NewVirtualImageTile(XUBContainer, std::uintptr_t, std::uintptr_t) {
    return 0;
}
XUBContainer NewVirtualImageProducer(void* client, XUBProc op1, XUBProc op2, XUBProc op4,
                                     XUBProc destroy, XUBProc op3) {
    auto* record = new Record{client, {op1, op2, op3, op4}, destroy};
    return MakeClientContainer(kProducerClientSignature, record);
}

} // namespace

void Install(xub::XUBLookupProc lookup) {
    S().newContainer = reinterpret_cast<xub::XUBNewContainerProc>(
        lookup("XUBContainerInterface", "NewContainer", "XUBNewContainerV2Proc"));
    S().decrement = reinterpret_cast<xub::XUBDecrementWithoutDeleteProc>(
        lookup("XUBContainerInterface", "DecrementWithoutDelete", "XUBDecrementWithoutDeleteProc"));
    Define(kPSResInfoClientSignature, PSResInfoMethods(true));
    Define(kPSResInfoEngineSignature, PSResInfoMethods(false));
    Register("HOVNewPrintPSResInfoInterface", "NewPrintPSResInfoClient",
             "HOVNewPrintPSResInfoClientProc", Checked<&NewPrintPSResInfoClient>());
    Define(kEPSClientSignature, EPSMethods());
    Register("HOVNewEPSClientInterface", "NewEPSClient", "HOVNewEPSClientProcV5",
             Checked<&NewEPSClient>());
    Register("HOVNewOPIInterface", "NewOPIV4", "HOVNewOPIProcV4", Checked<&NewOPIV4>());
    Register("HOVNewOPIInterface", "NewOPI", "HOVNewOPIProcV3", Checked<&NewOPIV3>());
    Define(kIteratorClientSignature,
           {{"GetTile", "HOVVirtualImageIteratorContainerGetTile", Checked<&IteratorGetTile>()},
            {"GetTileImage", "HOVVirtualImageIteratorContainerGetTileImage",
             Checked<&IteratorGetTileImage>()}});
    Define(kTileEngineSignature,
           {{"GetProducer", "HOVVirtualImageGetProducerProc", Checked<&TileNothing>()},
            {"GetBuffer", "HOVVirtualImageTileGetBuffer", Checked<&TileNothing>()},
            {"GetBounds", "HOVVirtualImageTileGetBounds", Checked<&TileNothing>()},
            {"GetByteWidth", "HOVVirtualImageTileGetByteWidth", Checked<&TileNothing>()}});
    Register("HOVNewVirtualImageInterface", "NewVirtualImageIterator",
             "HOVNewVirtualImageIteratorProc", Checked<&NewVirtualImageIterator>());
    Register("HOVNewVirtualImageInterface", "NewVirtualImageTile", "HOVNewVirtualImageTileProcV2",
             Checked<&NewVirtualImageTile>());
    Register("HOVNewVirtualImageInterface", "NewVirtualImageProducer",
             "HOVNewVirtualImageProducerProcV3", Checked<&NewVirtualImageProducer>());
    Register("KQLineErrorHandlerInterface", "NewKQLineErrorHandler", "KQLineErrorHandlerNewProc",
             Checked<&NewKQLineErrorHandler>());
    Register("KQLineErrorHandlerInterface", "Error", "KQLineErrorHandlerErrorProc",
             Checked<&HandlerError>());
}

XUBContainer NewEngineTile() {
    return binder::NewContainer(kTileEngineSignature);
}

XUBContainer NewEngineErrorHandler() {
    return binder::NewContainer(kErrorHandlerEngineSignature);
}

void Uninstall() {
    binder::UnregisterInterface("HOVNewPrintPSResInfoInterface");
    binder::UnregisterInterface("HOVNewEPSClientInterface");
    binder::UnregisterInterface("HOVNewOPIInterface");
    binder::UnregisterInterface("KQLineErrorHandlerInterface");
    binder::UnregisterInterface("HOVNewVirtualImageInterface");
}

XUBContainer NewEnginePSResInfo() {
    return binder::NewContainer(kPSResInfoEngineSignature);
}

std::vector<std::string> EngineCalls() {
    return S().engineCalls;
}
void ClearEngineCalls() {
    S().engineCalls.clear();
}
int ClientContainersMade() {
    return S().made;
}
void* LastClientObject() {
    return S().lastClient;
}
int ClientObjectsDestroyed() {
    return S().destroyed;
}
std::vector<XUBProc> LastEPSEntryPoints() {
    return S().lastEPSEntries;
}

} // namespace engines::client_containers
