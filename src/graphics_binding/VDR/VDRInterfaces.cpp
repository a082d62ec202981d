// The name tables of the object model's interfaces and of the binder's directory utilities, and
// their cached procedure tables.

#include "graphics_binding/VDR/VDRInterfaces.hpp"

namespace XUB_T_MT {

// Row order is the contract with `VDRObjectStatics::Slot`: CreateFromText is the fourth row and
// has slot value 3. There are five rows but the struct is declared with 4 slots, as the closing
// row has none. A new procedure needs a row, a `Slot` name at the same position and a higher slot
// count in the header.
constexpr NamePair kVDRObjectStaticsPairs[] = {
    {"DebugDump", "VDRObjectDebugDumpProc"},
    {"DebugDumpWithHeader", "VDRObjectDebugDumpWithHeaderProc"},
    {"DebugDumpRewind", "VDRObjectDebugDumpRewindProc"},
    {"CreateFromText", "VDRObjectCreateFromTextProc"},
    {"", ""},
};
// Joins the struct to its pair table. The pair array has to be defined before this line, and each
// struct must be given its own array.
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRObjectStatics, kVDRObjectStaticsPairs);

constexpr NamePair kVDRNumberInterfacePairs[] = {
    {"NewVDRNumber", "VDRNumberNewVDRNumberProc"},
    {"IsVDRNumber", "VDRNumberIsVDRNumberProc"},
    {"Get", "VDRNumberGetProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRNumberInterface, kVDRNumberInterfacePairs);

constexpr NamePair kVDRStringInterfacePairs[] = {
    {"NewVDRString", "VDRStringNewVDRStringProc"},
    {"IsVDRString", "VDRStringIsVDRStringProc"},
    {"Get", "VDRStringGetProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRStringInterface, kVDRStringInterfacePairs);

// The slots line up with those of the plain string interface (create 0, test 1, get 2), but the
// procedure names differ, so each string kind needs its own table.
constexpr NamePair kVDRUnicodeStringInterfacePairs[] = {
    {"NewVDRUnicodeString", "VDRUnicodeStringNewVDRUnicodeStringProc"},
    {"IsVDRUnicodeString", "VDRUnicodeStringIsVDRUnicodeStringProc"},
    {"Get", "VDRUnicodeStringGetProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRUnicodeStringInterface, kVDRUnicodeStringInterfacePairs);

// GetTypeName sits at slot 2, where the number and string tables have Get. A slot index therefore
// has a meaning only together with its own interface.
constexpr NamePair kVDRBinDataInterfacePairs[] = {
    {"NewVDRBinData", "VDRBinDataNewVDRBinDataProc"},
    {"IsVDRBinData", "VDRBinDataIsVDRBinDataProc"},
    {"GetTypeName", "VDRBinDataGetTypeNameProc"},
    {"GetBinData", "VDRBinDataGetBinDataProc"},
    {"GetSize", "VDRBinDataGetSizeProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRBinDataInterface, kVDRBinDataInterfacePairs);

// The doubled ending of the last procedure name is intended: the method is called GetReleaseProc
// and the procedure name adds its usual Proc suffix.
constexpr NamePair kVDRRawPointerInterfacePairs[] = {
    {"NewVDRRawPointer", "VDRRawPointerNewVDRRawPointerProc"},
    {"IsVDRRawPointer", "VDRRawPointerIsVDRRawPointerProc"},
    {"GetRawPointer", "VDRRawPointerGetRawPointerProc"},
    {"GetReleaseProc", "VDRRawPointerGetReleaseProcProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRRawPointerInterface, kVDRRawPointerInterfacePairs);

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
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRArrayInterface, kVDRArrayInterfacePairs);

// Get and DeepGet are called through the same function type, so swapping these two rows would
// still compile and run, with plain keys and key paths each going to the wrong lookup.
constexpr NamePair kVDRDictInterfacePairs[] = {
    {"NewVDRDict", "VDRDictNewVDRDictProc"},
    {"IsVDRDict", "VDRDictIsVDRDictProc"},
    {"Get", "VDRDictGetProc"},
    {"DeepGet", "VDRDictDeepGetProc"},
    {"Put", "VDRDictPutProc"},
    {"Remove", "VDRDictRemoveProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRDictInterface, kVDRDictInterfacePairs);

// There is no type-test procedure in this table, unlike the number, string, array and dictionary
// ones, so Begin directly follows the factory at slot 1.
constexpr NamePair kVDRDictIteratorInterfacePairs[] = {
    {"NewVDRDictIterator", "VDRDictIteratorNewVDRDictIteratorProc"},
    {"Begin", "VDRDictIteratorBeginProc"},
    {"Next", "VDRDictIteratorNextProc"},
    {"IsDone", "VDRDictIteratorIsDoneProc"},
    {"CurKey", "VDRDictIteratorCurKeyProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRDictIteratorInterface, kVDRDictIteratorInterfacePairs);

constexpr NamePair kVDRStreamerInterfacePairs[] = {
    {"NewVDRStreamer", "VDRStreamerNewVDRStreamerProc"},
    {"Serialize", "VDRStreamerSerializeProc"},
    {"Deserialize", "VDRStreamerDeserializeProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRStreamerInterface, kVDRStreamerInterfacePairs);

// The factory's procedure name has no VDR after New, unlike the other factories above, and the
// callback row ends in a doubled Proc. Keep both spellings, since the procedures are looked up by
// these names.
constexpr NamePair kVDRStructValidatorInterfacePairs[] = {
    {"NewVDRStructValidator", "VDRStructValidatorNewStructValidatorProc"},
    {"RegisterCallbackProc", "VDRStructValidatorRegisterCallbackProcProc"},
    {"ValidateSchema", "VDRStructValidatorValidateSchemaProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(VDRStructValidatorInterface, kVDRStructValidatorInterfacePairs);

// These procedure names carry no Proc suffix, so a row copied from the tables above has to lose
// it.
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
XUB_T_MT_DEFINE_CACHED_INTERFACE(XUBUtilsDirInterface, kXUBUtilsDirInterfacePairs);

} // namespace XUB_T_MT
