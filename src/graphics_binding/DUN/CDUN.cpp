/*
 * Makes the colour engine's procedures reachable by index: kPairs lists the names, Load resolves
 * them into a table, and GetProcTable revalidates the shared gTable with Load as its loader. Init
 * takes the pointer from GetProcTable once and keeps it in gRemembered, which Procs then hands out
 * without a further check. A caller therefore runs Init before it uses Procs, or calls
 * GetProcTable when it needs the revalidated table. The rows of kPairs, the table entries and the
 * enum in the class share one numbering.
 */
#include "graphics_binding/DUN/CDUN.hpp"

#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {
namespace {

// A row's position, counted from 0, is the index of its procedure in the table: InitializeEx is
// entry 2, so Terminate is 3 in the enum. Inserting, removing or moving a row shifts the entries
// behind it, and the enum constants must follow by hand. The second name cannot be built from the
// first by rule, since some end in Proc2 and others in Proc, with both endings mixed from
// RegisterApplication on.
constexpr NamePair kPairs[] = {
    {"DefaultCallbacks", "DUN_DefaultCallbacksProc2"},
    {"Initialize", "DUN_InitializeProc2"},
    {"InitializeEx", "DUN_InitializeExProc2"},
    {"Terminate", "DUN_TerminateProc2"},
    {"GetOption", "DUN_GetOptionProc2"},
    {"SetOption", "DUN_SetOptionProc2"},
    {"PurgeCaches", "DUN_PurgeCachesProc2"},
    {"BuildDatabase", "DUN_BuildDatabaseProc2"},
    {"MakeProfileList", "DUN_MakeProfileListProc2"},
    {"ReferenceProfileList", "DUN_ReferenceProfileListProc2"},
    {"UnReferenceProfileList", "DUN_UnReferenceProfileListProc2"},
    {"ProfileListCount", "DUN_ProfileListCountProc2"},
    {"ProfileListItemDescription", "DUN_ProfileListItemDescriptionProc2"},
    {"ProfileListItemCode", "DUN_ProfileListItemCodeProc2"},
    {"ProfileFromDescription", "DUN_ProfileFromDescriptionProc2"},
    {"ProfileFromCode", "DUN_ProfileFromCodeProc2"},
    {"OutputToInputCode", "DUN_OutputToInputCodeProc2"},
    {"EngineCount", "DUN_EngineCountProc2"},
    {"EngineInfo", "DUN_EngineInfoProc2"},
    {"SetEngine", "DUN_SetEngineProc2"},
    {"ProfilesMatch", "DUN_ProfilesMatchProc2"},
    {"QueryProfile", "DUN_QueryProfileProc2"},
    {"MonitorProfile", "DUN_MonitorProfileProc2"},
    {"MainMonitorProfile", "DUN_MainMonitorProfileProc2"},
    {"MakeBufferProfile", "DUN_MakeBufferProfileProc2"},
    {"MakeRAMProfile", "DUN_MakeRAMProfileProc2"},
    {"ValidateProfileHeader", "DUN_ValidateProfileHeaderProc2"},
    {"MakeROMProfile", "DUN_MakeROMProfileProc2"},
    {"ReferenceProfile", "DUN_ReferenceProfileProc2"},
    {"UnReferenceProfile", "DUN_UnReferenceProfileProc2"},
    {"ProfileSize", "DUN_ProfileSizeProc2"},
    {"ProfileData", "DUN_ProfileDataProc2"},
    {"ProfileInputCapable", "DUN_ProfileInputCapableProc2"},
    {"ProfileOutputCapable", "DUN_ProfileOutputCapableProc2"},
    {"ProfileColorSpace", "DUN_ProfileColorSpaceProc2"},
    {"ProfileIntent", "DUN_ProfileIntentProc2"},
    {"SetProfileIntent", "DUN_SetProfileIntentProc2"},
    {"ProfileDescription", "DUN_ProfileDescriptionProc2"},
    {"ProfilesEqual", "DUN_ProfilesEqualProc2"},
    {"ProfileFileName", "DUN_ProfileFileNameProc2"},
    {"ProfileCopyright", "DUN_ProfileCopyrightProc2"},
    {"ProfileHeader", "DUN_ProfileHeaderProc2"},
    {"ProfileTagInfo", "DUN_ProfileTagInfoProc2"},
    {"ProfileCopyData", "DUN_ProfileCopyDataProc2"},
    {"SetProfileTag", "DUN_SetProfileTagProc2"},
    {"MakeString", "DUN_MakeStringProc2"},
    {"ReferenceString", "DUN_ReferenceStringProc2"},
    {"UnReferenceString", "DUN_UnReferenceStringProc2"},
    {"StringASCII", "DUN_StringASCIIProc2"},
    {"StringUnicode", "DUN_StringUnicodeProc2"},
    {"MakeColorTransform", "DUN_MakeColorTransformProc2"},
    {"MakeGamutTest", "DUN_MakeGamutTestProc2"},
    {"ReferenceTransform", "DUN_ReferenceTransformProc2"},
    {"UnReferenceTransform", "DUN_UnReferenceTransformProc2"},
    {"LoadTransform", "DUN_LoadTransformProc2"},
    {"UnloadTransform", "DUN_UnloadTransformProc2"},
    {"TransformColorSpaces", "DUN_TransformColorSpacesProc2"},
    {"TransformComponents", "DUN_TransformComponentsProc2"},
    {"ApplyTransform", "DUN_ApplyTransformProc2"},
    {"ApplyGeneral", "DUN_ApplyGeneralProc2"},
    {"ConcatTransforms", "DUN_ConcatTransformsProc2"},
    {"MergeTransforms", "DUN_MergeTransformsProc2"},
    {"OptimizeTransform", "DUN_OptimizeTransformProc2"},
    {"MakeCompressXYZ", "DUN_MakeCompressXYZProc2"},
    {"MakeExtractChannel", "DUN_MakeExtractChannelProc2"},
    {"MakeSubsetChannels", "DUN_MakeSubsetChannelsProc2"},
    {"MakeSpotMixerXYZ", "DUN_MakeSpotMixerXYZProc2"},
    {"MakeAlphaMixerXYZ", "DUN_MakeAlphaMixerXYZProc2"},
    {"MakeCheckerMixerXYZ", "DUN_MakeCheckerMixerXYZProc2"},
    {"MakeNOPTransform", "DUN_MakeNOPTransformProc2"},
    {"MakeTableTransform", "DUN_MakeTableTransformProc2"},
    {"MakeHDRTransform", "DUN_MakeHDRTransformProc2"},
    {"MakeCalRGB", "DUN_MakeCalRGBProc2"},
    {"ExtractCalRGB", "DUN_ExtractCalRGBProc2"},
    {"MakeSimpleRGB", "DUN_MakeSimpleRGBProc2"},
    {"ExtractSimpleRGB", "DUN_ExtractSimpleRGBProc2"},
    {"MakeCalGray", "DUN_MakeCalGrayProc2"},
    {"ExtractCalGray", "DUN_ExtractCalGrayProc2"},
    {"MakeCalBlack", "DUN_MakeCalBlackProc2"},
    {"ExtractCalBlack", "DUN_ExtractCalBlackProc2"},
    {"MakeCalLab", "DUN_MakeCalLabProc2"},
    {"ExtractCalLab", "DUN_ExtractCalLabProc2"},
    {"MakeCalCMYK", "DUN_MakeCalCMYKProc2"},
    {"MakeCallbackCMYK", "DUN_MakeCallbackCMYKProc2"},
    {"MakeCalCSA", "DUN_MakeCalCSAProc2"},
    {"ExtractCSA", "DUN_ExtractCSAProc2"},
    {"ExtractCRD", "DUN_ExtractCRDProc2"},
    {"MakeSettings", "DUN_MakeSettingsProc2"},
    {"ReferenceSettings", "DUN_ReferenceSettingsProc2"},
    {"UnReferenceSettings", "DUN_UnReferenceSettingsProc2"},
    {"GetSettingsProfile", "DUN_GetSettingsProfileProc2"},
    {"SetSettingsProfile", "DUN_SetSettingsProfileProc2"},
    {"GetSettingsString", "DUN_GetSettingsStringProc2"},
    {"SetSettingsString", "DUN_SetSettingsStringProc2"},
    {"GetSettingsUnsigned32", "DUN_GetSettingsUnsigned32Proc2"},
    {"SetSettingsUnsigned32", "DUN_SetSettingsUnsigned32Proc2"},
    {"LoadSettings", "DUN_LoadSettingsProc2"},
    {"SaveSettings", "DUN_SaveSettingsProc2"},
    {"MakePresetList", "DUN_MakePresetListProc2"},
    {"ReferencePresetList", "DUN_ReferencePresetListProc2"},
    {"UnReferencePresetList", "DUN_UnReferencePresetListProc2"},
    {"PresetListCount", "DUN_PresetListCountProc2"},
    {"PresetListItemFile", "DUN_PresetListItemFileProc2"},
    {"PresetFileToName", "DUN_PresetFileToNameProc2"},
    {"PresetDirectory", "DUN_PresetDirectoryProc2"},
    {"GetDUNGlobals", "DUN_GetDUNGlobalsProc2"},
    {"MakeNullWhiteXYZ", "DUN_MakeNullWhiteXYZProc2"},
    {"MakeTintMixerXYZ", "DUN_MakeTintMixerXYZProc2"},
    {"ProfilesEquivalent", "DUN_ProfilesEquivalentProc2"},
    {"SetProfileHeader", "DUN_SetProfileHeaderProc2"},
    {"StringLocalized", "DUN_StringLocalizedProc2"},
    {"FindDirectory", "DUN_FindDirectoryProc2"},
    {"QueryTransform", "DUN_QueryTransformProc2"},
    {"ProfileID", "DUN_ProfileIDProc2"},
    {"ProfileFromID", "DUN_ProfileFromIDProc2"},
    {"RestrictJPEG2000", "DUN_RestrictJPEG2000Proc2"},
    {"RestrictV2Profile", "DUN_RestrictV2ProfileProc2"},
    {"ProfileFromJPXLabParams", "DUN_ProfileFromJPXLabParamsProc2"},
    {"MakeDPX", "DUN_MakeDPXProc2"},
    {"ProfileColorants", "DUN_ProfileColorantsProc2"},
    {"RegisterApplication", "DUN_RegisterApplicationProc"},
    {"UnRegisterApplication", "DUN_UnRegisterApplicationProc"},
    {"GetCentralConfigState", "DUN_GetCentralConfigStateProc"},
    {"SetColorWorkflow", "DUN_SetColorWorkflowProc"},
    {"GetColorWorkflow", "DUN_GetColorWorkflowProc"},
    {"ApplicationCount", "DUN_ApplicationCountProc"},
    {"GetApplications", "DUN_GetApplicationsProc"},
    {"MakeCDMP", "DUN_MakeCDMPProc2"},
    {"ProfileOverRange", "DUN_ProfileOverRangeProc2"},
    {"MakeLinearRGB", "DUN_MakeLinearRGBProc2"},
    {"MakePrinterProfileList", "DUN_MakePrinterProfileListProc"},
    {"ExtractGamma", "DUN_ExtractGammaProc2"},
    {"FindDirectoryU", "DUN_FindDirectoryUProc"},
    {"LoadSettingsU", "DUN_LoadSettingsUProc"},
    {"SaveSettingsU", "DUN_SaveSettingsUProc"},
    {"PresetListItemFileAndNameU", "DUN_PresetListItemFileAndNameUProc"},
    {"GetColorWorkflowU", "DUN_GetColorWorkflowUProc"},
    {"SetColorWorkflowU", "DUN_SetColorWorkflowUProc"},
    {"MonitorProfileN", "DUN_MonitorProfileNProc"},
    {"MakeStringUTF8", "DUN_MakeStringUTF8Proc"},
    {"MakeStringUTF16", "DUN_MakeStringUTF16Proc"},
    {"StringUTF8", "DUN_StringUTF8Proc"},
    {"StringUTF16", "DUN_StringUTF16Proc"},
    {"MakeDeviceLinkFromLUT", "DUN_MakeDeviceLinkFromLUTProc"},
    {"MakeDeviceLinkFromLUTBuffer", "DUN_MakeDeviceLinkFromLUTBufferProc"},
    {"", ""},
};
// The extra one is the closing row at index 145: 146 rows for 145 procedures. The check catches a
// row added or lost without a change of kCount, but not two rows that changed places.
static_assert(sizeof(kPairs) / sizeof(NamePair) == CDUN::kCount + 1);

// Static storage shared by all callers of GetProcTable; its size follows kCount.
GlobalProcTable<CDUN::kCount> gTable{};
// Null doubles as the mark that Init has not succeeded yet, so there is no separate flag. Only
// Init writes it.
XUBProc* gRemembered = nullptr;

} // namespace

// Binds the name list and the interface name, which leaves a function of the table alone that
// GetProcTable can pass on as a loader. The caller's `table` needs room for kCount entries, as the
// pointer carries no length.
xub::XUBBool CDUN::Load(XUBProc* table) {
    return ResolveProcTable(kPairs, kCount, "DUNInterface2", table) ? 1 : 0;
}

// Goes through the revalidation on each call, unlike Procs, so the result can be null even after
// an earlier call gave a table.
XUBProc* CDUN::GetProcTable() {
    return RevalidateProcTable(gTable, &CDUN::Load, true);
}

bool CDUN::Init() {
    // Once a pointer is held, GetProcTable is not asked again from here, so a later change in the
    // binder goes unnoticed on this path.
    if (gRemembered != nullptr) {
        return true;
    }
    // Stored before it is tested: a failed load leaves null here, so the call after the exception
    // passes the test above and tries again.
    gRemembered = GetProcTable();
    if (gRemembered == nullptr) {
        throw TMLException("couldn't init CDUN");
    }
    // False is never returned; failure shows only as the exception.
    return true;
}

// Neither loads nor revalidates, which lets it be noexcept. Entries are picked with the class's
// enum, for example Procs()[MakeCalRGB] for entry 72.
XUBProc* CDUN::Procs() noexcept {
    return gRemembered;
}

// Row i names entry i of the table, so Pairs()[72] holds MakeCalRGB and DUN_MakeCalRGBProc2. Loops
// should stop at kCount, before the closing row.
const NamePair* CDUN::Pairs() noexcept {
    return kPairs;
}

} // namespace XUB_T_MT
