#include "graphics_binding/VDR/VDRInterfaces.hpp"

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {
namespace {

constexpr NamePair kVDRObjectStaticsPairs[] = {
    {"DebugDump", "VDRObjectDebugDumpProc"},
    {"DebugDumpWithHeader", "VDRObjectDebugDumpWithHeaderProc"},
    {"DebugDumpRewind", "VDRObjectDebugDumpRewindProc"},
    {"CreateFromText", "VDRObjectCreateFromTextProc"},
    {"", ""},
};
GlobalProcTable<4> gVDRObjectStatics{};

constexpr NamePair kVDRNumberInterfacePairs[] = {
    {"NewVDRNumber", "VDRNumberNewVDRNumberProc"},
    {"IsVDRNumber", "VDRNumberIsVDRNumberProc"},
    {"Get", "VDRNumberGetProc"},
    {"", ""},
};
GlobalProcTable<3> gVDRNumberInterface{};

constexpr NamePair kVDRStringInterfacePairs[] = {
    {"NewVDRString", "VDRStringNewVDRStringProc"},
    {"IsVDRString", "VDRStringIsVDRStringProc"},
    {"Get", "VDRStringGetProc"},
    {"", ""},
};
GlobalProcTable<3> gVDRStringInterface{};

constexpr NamePair kVDRUnicodeStringInterfacePairs[] = {
    {"NewVDRUnicodeString", "VDRUnicodeStringNewVDRUnicodeStringProc"},
    {"IsVDRUnicodeString", "VDRUnicodeStringIsVDRUnicodeStringProc"},
    {"Get", "VDRUnicodeStringGetProc"},
    {"", ""},
};
GlobalProcTable<3> gVDRUnicodeStringInterface{};

constexpr NamePair kVDRBinDataInterfacePairs[] = {
    {"NewVDRBinData", "VDRBinDataNewVDRBinDataProc"},
    {"IsVDRBinData", "VDRBinDataIsVDRBinDataProc"},
    {"GetTypeName", "VDRBinDataGetTypeNameProc"},
    {"GetBinData", "VDRBinDataGetBinDataProc"},
    {"GetSize", "VDRBinDataGetSizeProc"},
    {"", ""},
};
GlobalProcTable<5> gVDRBinDataInterface{};

constexpr NamePair kVDRRawPointerInterfacePairs[] = {
    {"NewVDRRawPointer", "VDRRawPointerNewVDRRawPointerProc"},
    {"IsVDRRawPointer", "VDRRawPointerIsVDRRawPointerProc"},
    {"GetRawPointer", "VDRRawPointerGetRawPointerProc"},
    {"GetReleaseProc", "VDRRawPointerGetReleaseProcProc"},
    {"", ""},
};
GlobalProcTable<4> gVDRRawPointerInterface{};

constexpr NamePair kVDRArrayInterfacePairs[] = {
    {"NewVDRArray", "VDRArrayNewVDRArrayProc"},
    {"IsVDRArray", "VDRArrayIsVDRArrayProc"},
    {"GetAt", "VDRArrayGetAtProc"},
    {"Count", "VDRArrayCountProc"},
    {"SetAt", "VDRArraySetAtProc"},
    {"Append", "VDRArrayAppendProc"},
    {"Remove", "VDRArrayRemoveProc"},
    {"", ""},
};
GlobalProcTable<7> gVDRArrayInterface{};

constexpr NamePair kVDRDictInterfacePairs[] = {
    {"NewVDRDict", "VDRDictNewVDRDictProc"},
    {"IsVDRDict", "VDRDictIsVDRDictProc"},
    {"Get", "VDRDictGetProc"},
    {"DeepGet", "VDRDictDeepGetProc"},
    {"Put", "VDRDictPutProc"},
    {"Remove", "VDRDictRemoveProc"},
    {"", ""},
};
GlobalProcTable<6> gVDRDictInterface{};

constexpr NamePair kVDRDictIteratorInterfacePairs[] = {
    {"NewVDRDictIterator", "VDRDictIteratorNewVDRDictIteratorProc"},
    {"Begin", "VDRDictIteratorBeginProc"},
    {"Next", "VDRDictIteratorNextProc"},
    {"IsDone", "VDRDictIteratorIsDoneProc"},
    {"CurKey", "VDRDictIteratorCurKeyProc"},
    {"", ""},
};
GlobalProcTable<5> gVDRDictIteratorInterface{};

constexpr NamePair kVDRStreamerInterfacePairs[] = {
    {"NewVDRStreamer", "VDRStreamerNewVDRStreamerProc"},
    {"Serialize", "VDRStreamerSerializeProc"},
    {"Deserialize", "VDRStreamerDeserializeProc"},
    {"", ""},
};
GlobalProcTable<3> gVDRStreamerInterface{};

constexpr NamePair kVDRStructValidatorInterfacePairs[] = {
    {"NewVDRStructValidator", "VDRStructValidatorNewStructValidatorProc"},
    {"RegisterCallbackProc", "VDRStructValidatorRegisterCallbackProcProc"},
    {"ValidateSchema", "VDRStructValidatorValidateSchemaProc"},
    {"", ""},
};
GlobalProcTable<3> gVDRStructValidatorInterface{};

constexpr NamePair kXUBUtilsDirInterfacePairs[] = {
    {"GetTempDir", "XUBUtilsDirGetTempDir"},
    {"GetCurrent", "XUBUtilsDirGetCurrent"},
    {"NewXUBUtilsDir", "XUBUtilsDirNewXUBUtilsDir"},
    {"FileExists", "XUBUtilsDirFileExists"},
    {"Delete", "XUBUtilsDirDelete"},
    {"Rename", "XUBUtilsDirRename"},
    {"GetFilePathSpec", "XUBUtilsDirGetFilePathSpec"},
    {"CreateUniqueFilename", "XUBUtilsDirCreateUniqueFilename"},
    {"", ""},
};
GlobalProcTable<8> gXUBUtilsDirInterface{};

} // namespace

const char* VDRObjectStatics::Name() noexcept {
    return "VDRObjectStatics";
}
const NamePair* VDRObjectStatics::Pairs() noexcept {
    return kVDRObjectStaticsPairs;
}
xub::XUBBool VDRObjectStatics::Load(XUBProc* table) {
    return ResolveProcTable(kVDRObjectStaticsPairs, kCount, "VDRObjectStatics", table) ? 1 : 0;
}
XUBProc* VDRObjectStatics::GetProcTable() {
    return FetchProcTable(gVDRObjectStatics.procs, gVDRObjectStatics.validCount,
                          &VDRObjectStatics::Load);
}
GlobalProcTable<4>& VDRObjectStatics::Cache() noexcept {
    return gVDRObjectStatics;
}

const char* VDRNumberInterface::Name() noexcept {
    return "VDRNumberInterface";
}
const NamePair* VDRNumberInterface::Pairs() noexcept {
    return kVDRNumberInterfacePairs;
}
xub::XUBBool VDRNumberInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRNumberInterfacePairs, kCount, "VDRNumberInterface", table) ? 1 : 0;
}
XUBProc* VDRNumberInterface::GetProcTable() {
    return FetchProcTable(gVDRNumberInterface.procs, gVDRNumberInterface.validCount,
                          &VDRNumberInterface::Load);
}
GlobalProcTable<3>& VDRNumberInterface::Cache() noexcept {
    return gVDRNumberInterface;
}

const char* VDRStringInterface::Name() noexcept {
    return "VDRStringInterface";
}
const NamePair* VDRStringInterface::Pairs() noexcept {
    return kVDRStringInterfacePairs;
}
xub::XUBBool VDRStringInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRStringInterfacePairs, kCount, "VDRStringInterface", table) ? 1 : 0;
}
XUBProc* VDRStringInterface::GetProcTable() {
    return FetchProcTable(gVDRStringInterface.procs, gVDRStringInterface.validCount,
                          &VDRStringInterface::Load);
}
GlobalProcTable<3>& VDRStringInterface::Cache() noexcept {
    return gVDRStringInterface;
}

const char* VDRUnicodeStringInterface::Name() noexcept {
    return "VDRUnicodeStringInterface";
}
const NamePair* VDRUnicodeStringInterface::Pairs() noexcept {
    return kVDRUnicodeStringInterfacePairs;
}
xub::XUBBool VDRUnicodeStringInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRUnicodeStringInterfacePairs, kCount, "VDRUnicodeStringInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* VDRUnicodeStringInterface::GetProcTable() {
    return FetchProcTable(gVDRUnicodeStringInterface.procs, gVDRUnicodeStringInterface.validCount,
                          &VDRUnicodeStringInterface::Load);
}
GlobalProcTable<3>& VDRUnicodeStringInterface::Cache() noexcept {
    return gVDRUnicodeStringInterface;
}

const char* VDRBinDataInterface::Name() noexcept {
    return "VDRBinDataInterface";
}
const NamePair* VDRBinDataInterface::Pairs() noexcept {
    return kVDRBinDataInterfacePairs;
}
xub::XUBBool VDRBinDataInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRBinDataInterfacePairs, kCount, "VDRBinDataInterface", table) ? 1
                                                                                             : 0;
}
XUBProc* VDRBinDataInterface::GetProcTable() {
    return FetchProcTable(gVDRBinDataInterface.procs, gVDRBinDataInterface.validCount,
                          &VDRBinDataInterface::Load);
}
GlobalProcTable<5>& VDRBinDataInterface::Cache() noexcept {
    return gVDRBinDataInterface;
}

const char* VDRRawPointerInterface::Name() noexcept {
    return "VDRRawPointerInterface";
}
const NamePair* VDRRawPointerInterface::Pairs() noexcept {
    return kVDRRawPointerInterfacePairs;
}
xub::XUBBool VDRRawPointerInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRRawPointerInterfacePairs, kCount, "VDRRawPointerInterface", table)
               ? 1
               : 0;
}
XUBProc* VDRRawPointerInterface::GetProcTable() {
    return FetchProcTable(gVDRRawPointerInterface.procs, gVDRRawPointerInterface.validCount,
                          &VDRRawPointerInterface::Load);
}
GlobalProcTable<4>& VDRRawPointerInterface::Cache() noexcept {
    return gVDRRawPointerInterface;
}

const char* VDRArrayInterface::Name() noexcept {
    return "VDRArrayInterface";
}
const NamePair* VDRArrayInterface::Pairs() noexcept {
    return kVDRArrayInterfacePairs;
}
xub::XUBBool VDRArrayInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRArrayInterfacePairs, kCount, "VDRArrayInterface", table) ? 1 : 0;
}
XUBProc* VDRArrayInterface::GetProcTable() {
    return FetchProcTable(gVDRArrayInterface.procs, gVDRArrayInterface.validCount,
                          &VDRArrayInterface::Load);
}
GlobalProcTable<7>& VDRArrayInterface::Cache() noexcept {
    return gVDRArrayInterface;
}

const char* VDRDictInterface::Name() noexcept {
    return "VDRDictInterface";
}
const NamePair* VDRDictInterface::Pairs() noexcept {
    return kVDRDictInterfacePairs;
}
xub::XUBBool VDRDictInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRDictInterfacePairs, kCount, "VDRDictInterface", table) ? 1 : 0;
}
XUBProc* VDRDictInterface::GetProcTable() {
    return FetchProcTable(gVDRDictInterface.procs, gVDRDictInterface.validCount,
                          &VDRDictInterface::Load);
}
GlobalProcTable<6>& VDRDictInterface::Cache() noexcept {
    return gVDRDictInterface;
}

const char* VDRDictIteratorInterface::Name() noexcept {
    return "VDRDictIteratorInterface";
}
const NamePair* VDRDictIteratorInterface::Pairs() noexcept {
    return kVDRDictIteratorInterfacePairs;
}
xub::XUBBool VDRDictIteratorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRDictIteratorInterfacePairs, kCount, "VDRDictIteratorInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* VDRDictIteratorInterface::GetProcTable() {
    return FetchProcTable(gVDRDictIteratorInterface.procs, gVDRDictIteratorInterface.validCount,
                          &VDRDictIteratorInterface::Load);
}
GlobalProcTable<5>& VDRDictIteratorInterface::Cache() noexcept {
    return gVDRDictIteratorInterface;
}

const char* VDRStreamerInterface::Name() noexcept {
    return "VDRStreamerInterface";
}
const NamePair* VDRStreamerInterface::Pairs() noexcept {
    return kVDRStreamerInterfacePairs;
}
xub::XUBBool VDRStreamerInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRStreamerInterfacePairs, kCount, "VDRStreamerInterface", table) ? 1
                                                                                               : 0;
}
XUBProc* VDRStreamerInterface::GetProcTable() {
    return FetchProcTable(gVDRStreamerInterface.procs, gVDRStreamerInterface.validCount,
                          &VDRStreamerInterface::Load);
}
GlobalProcTable<3>& VDRStreamerInterface::Cache() noexcept {
    return gVDRStreamerInterface;
}

const char* VDRStructValidatorInterface::Name() noexcept {
    return "VDRStructValidatorInterface";
}
const NamePair* VDRStructValidatorInterface::Pairs() noexcept {
    return kVDRStructValidatorInterfacePairs;
}
xub::XUBBool VDRStructValidatorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kVDRStructValidatorInterfacePairs, kCount,
                            "VDRStructValidatorInterface", table)
               ? 1
               : 0;
}
XUBProc* VDRStructValidatorInterface::GetProcTable() {
    return FetchProcTable(gVDRStructValidatorInterface.procs,
                          gVDRStructValidatorInterface.validCount,
                          &VDRStructValidatorInterface::Load);
}
GlobalProcTable<3>& VDRStructValidatorInterface::Cache() noexcept {
    return gVDRStructValidatorInterface;
}

const char* XUBUtilsDirInterface::Name() noexcept {
    return "XUBUtilsDirInterface";
}
const NamePair* XUBUtilsDirInterface::Pairs() noexcept {
    return kXUBUtilsDirInterfacePairs;
}
xub::XUBBool XUBUtilsDirInterface::Load(XUBProc* table) {
    return ResolveProcTable(kXUBUtilsDirInterfacePairs, kCount, "XUBUtilsDirInterface", table) ? 1
                                                                                               : 0;
}
XUBProc* XUBUtilsDirInterface::GetProcTable() {
    return FetchProcTable(gXUBUtilsDirInterface.procs, gXUBUtilsDirInterface.validCount,
                          &XUBUtilsDirInterface::Load);
}
GlobalProcTable<8>& XUBUtilsDirInterface::Cache() noexcept {
    return gXUBUtilsDirInterface;
}

} // namespace XUB_T_MT
