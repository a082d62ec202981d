/*
 * Takes three engines from a numbered entry point to a set of registered procedures and back. Each
 * start entry records its arguments, checks them and hands over to Start, which fetches the
 * binder's register and unregister procedures and walks the engine's catalogue. A row gets its
 * address from a typed list or, failing that, from a pool of generated functions shared by the
 * engines. Stop works from the flag and the unregister pointer that a completed Start saved. Flags
 * and recorded arguments sit in one State behind a mutex, which the query functions read; the pool
 * has a lock of its own.
 */
#include "engines/Engines.hpp"

#include <array>
#include <cstring>
#include <mutex>
#include <utility>

#include "engines/XUB/Binder.hpp"
#include "engines/EnginesCatalogue.hpp"
#include "engines/GY/GlyphorCatalogue.hpp"
#include "engines/GY/GlyphorObjectKinds.hpp"
#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"

namespace engines {
namespace {

// --- procedures without a typed entry ------------------------------------------------------------
// Procedures that no caller in this library uses yet are published with the convention
// signature of an instance procedure, from a pool of distinct functions; a caller that starts
// using one through another type gets a signature mismatch naming the type to declare.

constexpr std::size_t kSlots = 2048;

template <std::size_t I>
xub::XUBError ConventionProc(xub::XUBContainer object) {
    // The cast matches the one in MakeSlots, so this value equals the address that Start named and
    // registered for the slot.
    const auto self = reinterpret_cast<xub::XUBProc>(&ConventionProc<I>);
    if (detail::CheckCallType(self, typeid(ConventionSignature))) {
        detail::LogCall(self, {reinterpret_cast<std::uintptr_t>(object)}, {});
    }
    return nullptr;
}

// Expands to one element per index: ConventionProc<0> lands in element 0, ConventionProc<2047> in
// the last. The sequence has to be kSlots long; a shorter one would leave null addresses at the
// end of the array, and a longer one would not compile.
template <std::size_t... I>
std::array<xub::XUBProc, kSlots> MakeSlots(std::index_sequence<I...>) {
    return {reinterpret_cast<xub::XUBProc>(&ConventionProc<I>)...};
}

// Records which pool functions are taken. names[i] is the name held by slot i, and the entries
// below used are the filled ones. No entry is given back, so a stopped engine keeps its slots and
// a later start under the same names gets the same addresses.
struct Pool {
    std::mutex mutex;
    std::array<std::string, kSlots> names;
    std::size_t used = 0;
};

// Made on first use, which the language guarantees happens once even with several threads, and not
// deleted, so a call arriving during static destruction at exit still finds a live mutex and live
// names.
Pool& P() {
    static Pool* pool = new Pool();
    return *pool;
}

/// The pool procedure for `name`, reused when the same name was published before.
xub::XUBProc SlotFor(const std::string& name) {
    // Built once, on the first request; the addresses do not change afterwards, so the array
    // itself can be read freely while the lock guards the names.
    static const std::array<xub::XUBProc, kSlots> slots =
        MakeSlots(std::make_index_sequence<kSlots>());
    // One lock spans the search and the append. Were it released in between, two threads asking
    // for the same new name could both miss it and take two slots.
    std::lock_guard<std::mutex> lock(P().mutex);
    for (std::size_t i = 0; i < P().used; ++i) {
        if (P().names[i] == name) {
            return slots[i];
        }
    }
    // At this point indices 0 to 2047 are all taken and the name is not among them. Null reports
    // the full pool, and Start turns it into a failed start.
    if (P().used == kSlots) {
        return nullptr;
    }
    // The name goes in at the old count, and the post-increment below returns the slot of that
    // same index. With used at 5, names[5] is filled, slots[5] is returned and used becomes 6.
    P().names[P().used] = name;
    return slots[P().used++];
}

// --- published interfaces ---------------------------------------------------------------------
// The colour engine's; the graphics manager's are in HOVCatalogue.cpp, the font engine's in
// GY/GlyphorCatalogue.cpp.

const PublishedProcedure kDUNProcedures[] = {
    {"DUNInterface2", "DefaultCallbacks", "DUN_DefaultCallbacksProc2"},
    {"DUNInterface2", "Initialize", "DUN_InitializeProc2"},
    {"DUNInterface2", "InitializeEx", "DUN_InitializeExProc2"},
    {"DUNInterface2", "Terminate", "DUN_TerminateProc2"},
    {"DUNInterface2", "GetOption", "DUN_GetOptionProc2"},
    {"DUNInterface2", "SetOption", "DUN_SetOptionProc2"},
    {"DUNInterface2", "PurgeCaches", "DUN_PurgeCachesProc2"},
    {"DUNInterface2", "BuildDatabase", "DUN_BuildDatabaseProc2"},
    {"DUNInterface2", "MakeProfileList", "DUN_MakeProfileListProc2"},
    {"DUNInterface2", "ReferenceProfileList", "DUN_ReferenceProfileListProc2"},
    {"DUNInterface2", "UnReferenceProfileList", "DUN_UnReferenceProfileListProc2"},
    {"DUNInterface2", "ProfileListCount", "DUN_ProfileListCountProc2"},
    {"DUNInterface2", "ProfileListItemDescription", "DUN_ProfileListItemDescriptionProc2"},
    {"DUNInterface2", "ProfileListItemCode", "DUN_ProfileListItemCodeProc2"},
    {"DUNInterface2", "ProfileFromDescription", "DUN_ProfileFromDescriptionProc2"},
    {"DUNInterface2", "ProfileFromCode", "DUN_ProfileFromCodeProc2"},
    {"DUNInterface2", "OutputToInputCode", "DUN_OutputToInputCodeProc2"},
    {"DUNInterface2", "EngineCount", "DUN_EngineCountProc2"},
    {"DUNInterface2", "EngineInfo", "DUN_EngineInfoProc2"},
    {"DUNInterface2", "SetEngine", "DUN_SetEngineProc2"},
    {"DUNInterface2", "ProfilesMatch", "DUN_ProfilesMatchProc2"},
    {"DUNInterface2", "QueryProfile", "DUN_QueryProfileProc2"},
    {"DUNInterface2", "MonitorProfile", "DUN_MonitorProfileProc2"},
    {"DUNInterface2", "MainMonitorProfile", "DUN_MainMonitorProfileProc2"},
    {"DUNInterface2", "MakeBufferProfile", "DUN_MakeBufferProfileProc2"},
    {"DUNInterface2", "MakeRAMProfile", "DUN_MakeRAMProfileProc2"},
    {"DUNInterface2", "ValidateProfileHeader", "DUN_ValidateProfileHeaderProc2"},
    {"DUNInterface2", "MakeROMProfile", "DUN_MakeROMProfileProc2"},
    {"DUNInterface2", "ReferenceProfile", "DUN_ReferenceProfileProc2"},
    {"DUNInterface2", "UnReferenceProfile", "DUN_UnReferenceProfileProc2"},
    {"DUNInterface2", "ProfileSize", "DUN_ProfileSizeProc2"},
    {"DUNInterface2", "ProfileData", "DUN_ProfileDataProc2"},
    {"DUNInterface2", "ProfileInputCapable", "DUN_ProfileInputCapableProc2"},
    {"DUNInterface2", "ProfileOutputCapable", "DUN_ProfileOutputCapableProc2"},
    {"DUNInterface2", "ProfileColorSpace", "DUN_ProfileColorSpaceProc2"},
    {"DUNInterface2", "ProfileIntent", "DUN_ProfileIntentProc2"},
    {"DUNInterface2", "SetProfileIntent", "DUN_SetProfileIntentProc2"},
    {"DUNInterface2", "ProfileDescription", "DUN_ProfileDescriptionProc2"},
    {"DUNInterface2", "ProfilesEqual", "DUN_ProfilesEqualProc2"},
    {"DUNInterface2", "ProfileFileName", "DUN_ProfileFileNameProc2"},
    {"DUNInterface2", "ProfileCopyright", "DUN_ProfileCopyrightProc2"},
    {"DUNInterface2", "ProfileHeader", "DUN_ProfileHeaderProc2"},
    {"DUNInterface2", "ProfileTagInfo", "DUN_ProfileTagInfoProc2"},
    {"DUNInterface2", "ProfileCopyData", "DUN_ProfileCopyDataProc2"},
    {"DUNInterface2", "SetProfileTag", "DUN_SetProfileTagProc2"},
    {"DUNInterface2", "MakeString", "DUN_MakeStringProc2"},
    {"DUNInterface2", "ReferenceString", "DUN_ReferenceStringProc2"},
    {"DUNInterface2", "UnReferenceString", "DUN_UnReferenceStringProc2"},
    {"DUNInterface2", "StringASCII", "DUN_StringASCIIProc2"},
    {"DUNInterface2", "StringUnicode", "DUN_StringUnicodeProc2"},
    {"DUNInterface2", "MakeColorTransform", "DUN_MakeColorTransformProc2"},
    {"DUNInterface2", "MakeGamutTest", "DUN_MakeGamutTestProc2"},
    {"DUNInterface2", "ReferenceTransform", "DUN_ReferenceTransformProc2"},
    {"DUNInterface2", "UnReferenceTransform", "DUN_UnReferenceTransformProc2"},
    {"DUNInterface2", "LoadTransform", "DUN_LoadTransformProc2"},
    {"DUNInterface2", "UnloadTransform", "DUN_UnloadTransformProc2"},
    {"DUNInterface2", "TransformColorSpaces", "DUN_TransformColorSpacesProc2"},
    {"DUNInterface2", "TransformComponents", "DUN_TransformComponentsProc2"},
    {"DUNInterface2", "ApplyTransform", "DUN_ApplyTransformProc2"},
    {"DUNInterface2", "ApplyGeneral", "DUN_ApplyGeneralProc2"},
    {"DUNInterface2", "ConcatTransforms", "DUN_ConcatTransformsProc2"},
    {"DUNInterface2", "MergeTransforms", "DUN_MergeTransformsProc2"},
    {"DUNInterface2", "OptimizeTransform", "DUN_OptimizeTransformProc2"},
    {"DUNInterface2", "MakeCompressXYZ", "DUN_MakeCompressXYZProc2"},
    {"DUNInterface2", "MakeExtractChannel", "DUN_MakeExtractChannelProc2"},
    {"DUNInterface2", "MakeSubsetChannels", "DUN_MakeSubsetChannelsProc2"},
    {"DUNInterface2", "MakeSpotMixerXYZ", "DUN_MakeSpotMixerXYZProc2"},
    {"DUNInterface2", "MakeAlphaMixerXYZ", "DUN_MakeAlphaMixerXYZProc2"},
    {"DUNInterface2", "MakeCheckerMixerXYZ", "DUN_MakeCheckerMixerXYZProc2"},
    {"DUNInterface2", "MakeNOPTransform", "DUN_MakeNOPTransformProc2"},
    {"DUNInterface2", "MakeTableTransform", "DUN_MakeTableTransformProc2"},
    {"DUNInterface2", "MakeHDRTransform", "DUN_MakeHDRTransformProc2"},
    {"DUNInterface2", "MakeCalRGB", "DUN_MakeCalRGBProc2"},
    {"DUNInterface2", "ExtractCalRGB", "DUN_ExtractCalRGBProc2"},
    {"DUNInterface2", "MakeSimpleRGB", "DUN_MakeSimpleRGBProc2"},
    {"DUNInterface2", "ExtractSimpleRGB", "DUN_ExtractSimpleRGBProc2"},
    {"DUNInterface2", "MakeCalGray", "DUN_MakeCalGrayProc2"},
    {"DUNInterface2", "ExtractCalGray", "DUN_ExtractCalGrayProc2"},
    {"DUNInterface2", "MakeCalBlack", "DUN_MakeCalBlackProc2"},
    {"DUNInterface2", "ExtractCalBlack", "DUN_ExtractCalBlackProc2"},
    {"DUNInterface2", "MakeCalLab", "DUN_MakeCalLabProc2"},
    {"DUNInterface2", "ExtractCalLab", "DUN_ExtractCalLabProc2"},
    {"DUNInterface2", "MakeCalCMYK", "DUN_MakeCalCMYKProc2"},
    {"DUNInterface2", "MakeCallbackCMYK", "DUN_MakeCallbackCMYKProc2"},
    {"DUNInterface2", "MakeCalCSA", "DUN_MakeCalCSAProc2"},
    {"DUNInterface2", "ExtractCSA", "DUN_ExtractCSAProc2"},
    {"DUNInterface2", "ExtractCRD", "DUN_ExtractCRDProc2"},
    {"DUNInterface2", "MakeSettings", "DUN_MakeSettingsProc2"},
    {"DUNInterface2", "ReferenceSettings", "DUN_ReferenceSettingsProc2"},
    {"DUNInterface2", "UnReferenceSettings", "DUN_UnReferenceSettingsProc2"},
    {"DUNInterface2", "GetSettingsProfile", "DUN_GetSettingsProfileProc2"},
    {"DUNInterface2", "SetSettingsProfile", "DUN_SetSettingsProfileProc2"},
    {"DUNInterface2", "GetSettingsString", "DUN_GetSettingsStringProc2"},
    {"DUNInterface2", "SetSettingsString", "DUN_SetSettingsStringProc2"},
    {"DUNInterface2", "GetSettingsUnsigned32", "DUN_GetSettingsUnsigned32Proc2"},
    {"DUNInterface2", "SetSettingsUnsigned32", "DUN_SetSettingsUnsigned32Proc2"},
    {"DUNInterface2", "LoadSettings", "DUN_LoadSettingsProc2"},
    {"DUNInterface2", "SaveSettings", "DUN_SaveSettingsProc2"},
    {"DUNInterface2", "MakePresetList", "DUN_MakePresetListProc2"},
    {"DUNInterface2", "ReferencePresetList", "DUN_ReferencePresetListProc2"},
    {"DUNInterface2", "UnReferencePresetList", "DUN_UnReferencePresetListProc2"},
    {"DUNInterface2", "PresetListCount", "DUN_PresetListCountProc2"},
    {"DUNInterface2", "PresetListItemFile", "DUN_PresetListItemFileProc2"},
    {"DUNInterface2", "PresetFileToName", "DUN_PresetFileToNameProc2"},
    {"DUNInterface2", "PresetDirectory", "DUN_PresetDirectoryProc2"},
    {"DUNInterface2", "GetDUNGlobals", "DUN_GetDUNGlobalsProc2"},
    {"DUNInterface2", "MakeNullWhiteXYZ", "DUN_MakeNullWhiteXYZProc2"},
    {"DUNInterface2", "MakeTintMixerXYZ", "DUN_MakeTintMixerXYZProc2"},
    {"DUNInterface2", "ProfilesEquivalent", "DUN_ProfilesEquivalentProc2"},
    {"DUNInterface2", "SetProfileHeader", "DUN_SetProfileHeaderProc2"},
    {"DUNInterface2", "StringLocalized", "DUN_StringLocalizedProc2"},
    {"DUNInterface2", "FindDirectory", "DUN_FindDirectoryProc2"},
    {"DUNInterface2", "QueryTransform", "DUN_QueryTransformProc2"},
    {"DUNInterface2", "ProfileID", "DUN_ProfileIDProc2"},
    {"DUNInterface2", "ProfileFromID", "DUN_ProfileFromIDProc2"},
    {"DUNInterface2", "RestrictJPEG2000", "DUN_RestrictJPEG2000Proc2"},
    {"DUNInterface2", "RestrictV2Profile", "DUN_RestrictV2ProfileProc2"},
    {"DUNInterface2", "ProfileFromJPXLabParams", "DUN_ProfileFromJPXLabParamsProc2"},
    {"DUNInterface2", "MakeDPX", "DUN_MakeDPXProc2"},
    {"DUNInterface2", "ProfileColorants", "DUN_ProfileColorantsProc2"},
    {"DUNInterface2", "RegisterApplication", "DUN_RegisterApplicationProc"},
    {"DUNInterface2", "UnRegisterApplication", "DUN_UnRegisterApplicationProc"},
    {"DUNInterface2", "GetCentralConfigState", "DUN_GetCentralConfigStateProc"},
    {"DUNInterface2", "SetColorWorkflow", "DUN_SetColorWorkflowProc"},
    {"DUNInterface2", "GetColorWorkflow", "DUN_GetColorWorkflowProc"},
    {"DUNInterface2", "ApplicationCount", "DUN_ApplicationCountProc"},
    {"DUNInterface2", "GetApplications", "DUN_GetApplicationsProc"},
    {"DUNInterface2", "MakeCDMP", "DUN_MakeCDMPProc2"},
    {"DUNInterface2", "ProfileOverRange", "DUN_ProfileOverRangeProc2"},
    {"DUNInterface2", "MakeLinearRGB", "DUN_MakeLinearRGBProc2"},
    {"DUNInterface2", "MakePrinterProfileList", "DUN_MakePrinterProfileListProc"},
    {"DUNInterface2", "ExtractGamma", "DUN_ExtractGammaProc2"},
    {"DUNInterface2", "FindDirectoryU", "DUN_FindDirectoryUProc"},
    {"DUNInterface2", "LoadSettingsU", "DUN_LoadSettingsUProc"},
    {"DUNInterface2", "SaveSettingsU", "DUN_SaveSettingsUProc"},
    {"DUNInterface2", "PresetListItemFileAndNameU", "DUN_PresetListItemFileAndNameUProc"},
    {"DUNInterface2", "GetColorWorkflowU", "DUN_GetColorWorkflowUProc"},
    {"DUNInterface2", "SetColorWorkflowU", "DUN_SetColorWorkflowUProc"},
    {"DUNInterface2", "MonitorProfileN", "DUN_MonitorProfileNProc"},
    {"DUNInterface2", "MakeStringUTF8", "DUN_MakeStringUTF8Proc"},
    {"DUNInterface2", "MakeStringUTF16", "DUN_MakeStringUTF16Proc"},
    {"DUNInterface2", "StringUTF8", "DUN_StringUTF8Proc"},
    {"DUNInterface2", "StringUTF16", "DUN_StringUTF16Proc"},
    {"DUNInterface2", "MakeDeviceLinkFromLUT", "DUN_MakeDeviceLinkFromLUTProc"},
    {"DUNInterface2", "MakeDeviceLinkFromLUTBuffer", "DUN_MakeDeviceLinkFromLUTBufferProc"},
};

/// The entry of (interface, method) in a typed list; null when it has none.
const TypedProcedure* Find(const TypedProcedure* list, std::size_t count, const char* interfaceName,
                           const char* method) {
    for (std::size_t i = 0; i < count; ++i) {
        const TypedProcedure& t = list[i];
        // Names are compared by content, case included, so none of the pointers may be null. The
        // first match wins: of two rows for the same pair, the later one is not reached.
        if (std::strcmp(t.interfaceName, interfaceName) == 0 &&
            std::strcmp(t.method, method) == 0) {
            return &t;
        }
    }
    return nullptr;
}

/// The typed entries of an engine, by (interface, method). The graphics manager publishes the
/// colour pipeline's segment procedures as well.
const TypedProcedure* TypedEntry(Engine engine, const char* interfaceName, const char* method) {
    switch (engine) {
    case Engine::DUN:
        // With no typed list to search, every colour-engine row gets a pool slot in Start and
        // ConventionSignature in PublishedSignature.
        return nullptr;
    case Engine::HOV:
        // The manager's own list comes first, so a pair present in both lists resolves to its
        // entry and not to the pipeline's.
        if (const TypedProcedure* t =
                Find(detail::kHOVTyped, detail::kHOVTypedCount, interfaceName, method)) {
            return t;
        }
        return Find(detail::kKQTyped, detail::kKQTypedCount, interfaceName, method);
    case Engine::Glyphor:
        return Find(detail::kGlyphorTyped, detail::kGlyphorTypedCount, interfaceName, method);
    }
    // Reached only with a value outside the enumerators, since each case above returns.
    return nullptr;
}

// Copies the engine's catalogue rows into a new vector, in list order. The copy is shallow: the
// names still point at the catalogue's strings. Start and Stop both walk this list, which keeps
// what is unregistered in step with what was registered, and Stop also depends on its order.
std::vector<PublishedProcedure> Of(Engine engine) {
    switch (engine) {
    case Engine::DUN:
        return {std::begin(kDUNProcedures), std::end(kDUNProcedures)};
    case Engine::HOV:
        return {detail::kHOVCatalogue, detail::kHOVCatalogue + detail::kHOVCatalogueCount};
    case Engine::Glyphor:
        return {detail::kGlyphorCatalogue,
                detail::kGlyphorCatalogue + detail::kGlyphorCatalogueCount};
    }
    return {};
}

// Gives the prefix of the start and terminate events in the binder's log, as in "Glyphor
// terminate". The entry points that log a rejected start spell the same text out themselves, so a
// renamed engine has to be changed there too.
const char* NameOf(Engine engine) {
    switch (engine) {
    case Engine::DUN:
        return "DUN";
    case Engine::HOV:
        return "HOV";
    case Engine::Glyphor:
        return "Glyphor";
    }
    return "";
}

// --- engine state -----------------------------------------------------------------------------

struct EngineState {
    // Changed through SetStartRefused alone; starting or stopping the engine leaves it as it is.
    bool refused = false;
    // Becomes true once a start has registered its whole catalogue, and false again as soon as
    // Stop begins its work.
    bool started = false;
    // Kept from the start because Stop is not given a lookup procedure. It counts only while
    // started is true; Stop does not reset it.
    xub::XUBUnregisterInterfaceProc unregister = nullptr;
};

struct State {
    std::mutex mutex;
    // Indexed by the value of Engine, through E.
    EngineState engines[3];
    // Empty until the colour engine's first start call, and again after a call with a null record;
    // otherwise 84 bytes long.
    std::vector<std::uint8_t> dunRecord;
    std::uint32_t dunFlags = 0;
    StartArguments hov;
    StartArguments glyphor;
};

// Allocated once and not deleted, like the pool, so that the mutex and the records outlive static
// destruction.
State& S() {
    static State* state = new State();
    return *state;
}

// The enumerators count from 0, so DUN, HOV and Glyphor select elements 0, 1 and 2; a fourth
// engine needs a larger array in State. No lock is taken here, because callers may already hold
// the mutex and std::mutex cannot be locked twice by one thread.
EngineState& E(Engine engine) {
    return S().engines[static_cast<int>(engine)];
}

/// Starts an engine over the binder's lookup procedure: registers its procedures by name.
std::int32_t Start(Engine engine, xub::XUBLookupProc context) {
    // Logged ahead of the checks, so a start that is refused below still leaves its event.
    binder::LogEvent(std::string(NameOf(engine)) + " start");
    if (context == nullptr || E(engine).refused) {
        return 0;
    }
    // The lookup answers with a general procedure type, so the result has to be cast back to the
    // procedure's real signature before it can be called.
    auto registerProc = reinterpret_cast<xub::XUBRegisterProcAddressProc>(
        context("XUB", "XUBRegisterProcAddress", "XUBRegisterProcAddress"));
    auto unregister = reinterpret_cast<xub::XUBUnregisterInterfaceProc>(
        context("XUB", "XUBUnregisterInterface", "XUBUnregisterInterface"));
    // Both are required before the first registration: without the unregister procedure, Stop
    // would have no means of withdrawing the interfaces.
    if (registerProc == nullptr || unregister == nullptr) {
        return 0;
    }
    // Object kinds are set up ahead of the registration loop, so they exist before the binder can
    // hand out the first procedure that may need them.
    if (engine == Engine::HOV) {
        detail::DefineHOVObjectKinds();
        detail::DefineKQObjectKinds();
    }
    if (engine == Engine::Glyphor) {
        detail::StartGlyphorObjects();
    }
    for (const PublishedProcedure& p : Of(engine)) {
        // Colour-engine calls are recorded as "DUN.Method", the others as "Interface.Method".
        const std::string name =
            (engine == Engine::DUN ? std::string("DUN") : std::string(p.interfaceName)) + "." +
            p.method;
        // The lookup uses the row's interface name, not the recorded name, which differs for the
        // colour engine: its "DUNInterface2" and "MakeCalRGB" are recorded as "DUN.MakeCalRGB".
        const TypedProcedure* typed = TypedEntry(engine, p.interfaceName, p.method);
        xub::XUBProc address = typed != nullptr ? typed->address : SlotFor(name);
        if (address == nullptr) {
            return 0;
        }
        // The address gets its name before it is registered, so a call made as soon as the binder
        // knows the procedure can already be reported by name.
        detail::NameProcedure(address, name);
        // A zero result counts as failure and ends the start at this row, with started left
        // untouched.
        if (registerProc(p.interfaceName, p.method, p.procedure, address) == 0) {
            return 0;
        }
    }
    // The lock is taken only after the loop, so the binder's register procedure runs without it.
    // The flag and the unregister pointer change together, and Stop reads them together under the
    // same mutex.
    std::lock_guard<std::mutex> lock(S().mutex);
    E(engine).started = true;
    E(engine).unregister = unregister;
    return 1;
}

// Withdraws the engine's interfaces one by one. The event is logged first, so stopping an engine
// that is not started leaves a log entry and has no other effect.
void Stop(Engine engine) {
    binder::LogEvent(std::string(NameOf(engine)) + " terminate");
    xub::XUBUnregisterInterfaceProc unregister;
    {
        // The flag is cleared and the pointer copied in one locked step, so of two simultaneous
        // stops only one goes on. The block then ends the lock before the binder is called, which
        // keeps outside code from running under a mutex that IsStarted and the other queries need.
        std::lock_guard<std::mutex> lock(S().mutex);
        if (!E(engine).started) {
            return;
        }
        E(engine).started = false;
        unregister = E(engine).unregister;
    }
    std::vector<std::string> names;
    for (const PublishedProcedure& p : Of(engine)) {
        // Collapses each run of rows with the same interface into one name, comparing with the
        // last name only. The whole colour-engine list yields the single name "DUNInterface2".
        // Rows of an interface therefore have to stay adjacent in a catalogue: an order of A, B, A
        // would unregister A twice.
        if (names.empty() || names.back() != p.interfaceName) {
            names.emplace_back(p.interfaceName);
        }
    }
    for (const auto& name : names) {
        unregister(name.c_str());
    }
    // The engine's objects and atoms are given back last, once its interfaces have been withdrawn,
    // in the reverse order of Start.
    if (engine == Engine::Glyphor) {
        detail::StopGlyphorObjects();
    }
}

} // namespace

// Affects later starts only; an engine that is already running stays started.
void SetStartRefused(Engine engine, bool refused) {
    std::lock_guard<std::mutex> lock(S().mutex);
    E(engine).refused = refused;
}

bool IsStarted(Engine engine) {
    std::lock_guard<std::mutex> lock(S().mutex);
    return E(engine).started;
}

// Reduces each log entry to its name, in log order and with repeats kept, so two calls of one
// procedure give two equal strings.
std::vector<std::string> EngineCalls() {
    std::vector<std::string> names;
    for (const EngineCall& call : EngineCallLog()) {
        names.push_back(call.name);
    }
    return names;
}

void ClearEngineCalls() {
    ClearEngineCallLog();
}

// Applies the same typed-or-convention choice as Start, but does not consult the catalogue: a pair
// the engine does not publish also yields ConventionSignature, so a non-null answer is no proof of
// publication. The result refers to a type_info that lives until the program ends and is not the
// caller's to free.
const std::type_info* PublishedSignature(Engine engine, const char* interfaceName,
                                         const char* method) {
    const TypedProcedure* typed = TypedEntry(engine, interfaceName, method);
    return typed != nullptr ? typed->signature : &typeid(ConventionSignature);
}

// Returns a copy made under the lock, so a later start does not alter a record the caller already
// holds.
std::vector<std::uint8_t> LastDUNStartRecord() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().dunRecord;
}

std::uint32_t LastDUNStartFlags() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().dunFlags;
}

StartArguments LastHOVStart() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().hov;
}

StartArguments LastGlyphorStart() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().glyphor;
}

std::vector<PublishedProcedure> PublishedProcedures(Engine engine) {
    return Of(engine);
}

// --- numbered entry points --------------------------------------------------------------------

std::int32_t DUNOrdinal7(xub::XUBLookupProc context, std::uint32_t flags, const void* startRecord) {
    {
        // Arguments are stored before they are judged, so a rejected start can be inspected as
        // well. The block releases the mutex before Start, which locks it again; holding it across
        // that call would block the thread on itself.
        std::lock_guard<std::mutex> lock(S().mutex);
        S().dunFlags = flags;
        // Clearing first means that a null record leaves an empty one behind instead of the bytes
        // of an earlier call.
        S().dunRecord.clear();
        if (startRecord != nullptr) {
            const auto* bytes = static_cast<const std::uint8_t*>(startRecord);
            // Reads 84 bytes whatever the record contains, so a non-null pointer has to refer to
            // at least that many.
            S().dunRecord.assign(bytes, bytes + 84);
        }
    }
    // The start record: version 1, the thread model "mThr", one more 1, the rest zero.
    if (startRecord == nullptr) {
        return 0;
    }
    std::uint32_t head[3];
    // Copying the first 12 bytes avoids any demand on the alignment of the caller's pointer, which
    // reading them through a 32-bit pointer would make.
    std::memcpy(head, startRecord, sizeof(head));
    // The words are compared in the machine's byte order: on a little-endian one the second lies
    // in memory as 72 68 54 6D. These three words alone decide; the flags and the other 72 bytes
    // are recorded without being examined.
    if (head[0] != 1 || head[1] != 0x6D546872u || head[2] != 1) {
        return 0;
    }
    return Start(Engine::DUN, context);
}

void DUNOrdinal4() {
    Stop(Engine::DUN);
}

std::int32_t HOVOrdinal3(xub::XUBLookupProc context, std::uint32_t version, std::int32_t mode,
                         std::int32_t reserved) {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        // The last argument is kept in word1, and word2 is fixed at 0. The cast to the unsigned
        // pointer-sized type wraps negative values, so -1 is recorded with all bits set.
        S().hov = StartArguments{version, mode, static_cast<std::uintptr_t>(reserved), 0};
    }
    // The graphics manager serves the version it was built for, in its shared mode.
    if (version != 0x41A11u || mode != 1) {
        // Start is not reached on this path, so the event it would have logged is written here,
        // and accepted and rejected attempts look alike in the log.
        binder::LogEvent("HOV start");
        return 0;
    }
    return Start(Engine::HOV, context);
}

void HOVOrdinal4() {
    Stop(Engine::HOV);
}

std::int32_t GlyphorOrdinal1(xub::XUBLookupProc context, std::int32_t version, std::uintptr_t word1,
                             std::uintptr_t word2) {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        // This entry has no mode argument, so 0 is recorded for it. The version is stored
        // unsigned: -1 would read back as 4294967295, while the check below uses the signed
        // original.
        S().glyphor = StartArguments{static_cast<std::uint32_t>(version), 0, word1, word2};
    }
    if (version != 10) {
        // Logged here for the same reason as in HOVOrdinal3: a version other than 10 returns
        // before Start can do it.
        binder::LogEvent("Glyphor start");
        return 0;
    }
    return Start(Engine::Glyphor, context);
}

void GlyphorOrdinal3() {
    Stop(Engine::Glyphor);
}

} // namespace engines
