// The name tables of the graphics manager's interfaces for colour profiles, colour spaces and
// colour conversion, and their cached procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

// A pair's position is its slot number, so NewRGBProfile is slot 0 and NewProfileSequenceTransform
// slot 7; the pair of empty strings ends the list and is not a slot. The second string is the
// exact name of the procedure. Its version is independent of the method's: NewICCProfileV2 goes
// with a name ending in V7.
constexpr NamePair kHOVNewColorProfileInterfacePairs[] = {
    {"NewRGBProfile", "HOVNewColorProfileRGBProcV7"},
    {"NewGrayProfile", "HOVNewColorProfileGrayProcV7"},
    {"NewCMYKProfile", "HOVNewColorProfileCMYKProcV7"},
    {"NewLabProfile", "HOVNewColorProfileLabProcV7"},
    {"NewICCProfileFromData", "HOVNewColorProfileICCProfileFromDataProcV7"},
    {"NewICCProfileV2", "HOVNewColorProfileICCProfileProcV7"},
    {"NewProfileSequence", "HOVNewColorProfileProfileSequenceProcV2"},
    {"NewProfileSequenceTransform", "HOVNewColorProfileProfileSequenceTransformProc"},
    {"", ""},
};
// Ties the pairs to the interface's cached table; they must stand above because the macro takes
// the array by name.
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewColorProfileInterface, kHOVNewColorProfileInterfacePairs);
// This macro is applied to the four factory interfaces, those whose names start with HOVNew, and
// not to the others.
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewColorProfileInterface);

// The 17 methods take slots 0 to 16. Procedure names follow no single pattern and can't be derived
// from the method: GetColorSpaceFamily goes with a name containing GetFamily, and GetUniqueID and
// the three transform-bundle procedures lack the Proc ending.
constexpr NamePair kHOVColorProfileInterfacePairs[] = {
    {"GetColorSpaceFamily", "HOVColorProfileGetFamilyProc"},
    {"GetNumComponents", "HOVColorProfileGetNumComponentsProc"},
    {"GetIntent", "HOVColorProfileGetIntentProcV2"},
    {"GetCalData", "HOVColorProfileGetCalDataProc"},
    {"GetICCProfileData", "HOVColorProfileGetICCProfileDataProc"},
    {"GetDUNRange", "HOVColorProfileGetDUNRangeProc"},
    {"GetBPC", "HOVColorProfileGetBPCProc"},
    {"GetSequenceLength", "HOVColorProfileGetSequenceLengthProc"},
    {"GetNextProfile", "HOVColorProfileGetNextProfileProc"},
    {"GetLastProfile", "HOVColorProfileGetLastProfileProc"},
    {"GetFirstProfileFamily", "HOVColorProfileGetFirstProfileFamilyProc"},
    {"GetFirstProfileNumComps", "HOVColorProfileGetFirstProfileNumCompsProc"},
    {"GetICCProfile", "HOVColorProfileGetICCProfileProcV2"},
    {"GetUniqueID", "HOVColorProfileGetUniqueID"},
    {"AppendTransformBundle", "HOVColorProfileAppendTransformBundle"},
    {"GetNumTransformBundles", "HOVColorProfileGetNumTransformBundles"},
    {"GetTransformBundle", "HOVColorProfileGetTransformBundle"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVColorProfileInterface, kHOVColorProfileInterfacePairs);

// CHOVNewColorSpace calls these nine procedures with signatures written out at the call, such as
// (name, alternate, tint, value) for NewSeparation2ColorSpace in slot 4. The compiler can't
// compare such a signature with the string here, so a change of a procedure name, including its
// version, has to go together with a check of the call.
constexpr NamePair kHOVNewColorSpaceInterfacePairs[] = {
    {"NewBaseColorSpace", "HOVNewColorSpaceBaseProcV5"},
    {"NewUcrBgColorSpace", "HOVNewColorSpaceUcrBgProcV3"},
    {"NewCalColorSpace", "HOVNewColorSpaceCalProcV5"},
    {"NewSeparationColorSpace", "HOVNewColorSpaceSeparationProcV5"},
    {"NewSeparation2ColorSpace", "HOVNewColorSpaceSeparation2ProcV5"},
    {"NewSeparation3ColorSpace", "HOVNewColorSpaceSeparation3ProcV4"},
    {"NewDeviceNColorSpace", "HOVNewColorSpaceDeviceNProcV5"},
    {"NewNChannelColorSpace", "HOVNewColorSpaceNChannelProcV2"},
    {"NewIndexedColorSpace", "HOVNewColorSpaceIndexedProcV5"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewColorSpaceInterface, kHOVNewColorSpaceInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewColorSpaceInterface);

// The order is the slot order: GetFamily is 0, GetCsList 26, GetNChannelCsList 27 and
// GetSubSpaceChannels 36. CHOVColorSpace reaches the two list getters by method name, so an
// inserted pair needs no change there, while a renamed method must be renamed at the call too.
constexpr NamePair kHOVColorSpaceInterfacePairs[] = {
    {"GetFamily", "HOVColorSpaceGetFamilyProc"},
    {"NumComponents", "HOVColorSpaceNumComponentsProc"},
    {"NumColorComponents", "HOVColorSpaceNumColorComponentsProc"},
    {"HasAlpha", "HOVColorSpaceHasAlphaProc"},
    {"CloneAlpha", "HOVColorSpaceCloneAlphaProc"},
    {"GetBaseFamily", "HOVColorSpaceGetBaseFamilyProc"},
    {"GetProfile", "HOVColorSpaceGetProfileProcV2"},
    {"GetRange", "HOVColorSpaceGetRangeProc"},
    {"GetBaseCs", "HOVColorSpaceGetBaseCsProcV2"},
    {"GetUCR", "HOVColorSpaceGetUCRProcV2"},
    {"GetBG", "HOVColorSpaceGetBGProcV2"},
    {"GetOPM", "HOVColorSpaceGetOPMProcV2"},
    {"ConvertOneColor", "HOVColorSpaceConvertOneColorV3"},
    {"ConvertColors", "HOVColorSpaceConvertColorsV4"},
    {"ConvertLocColors", "HOVColorSpaceConvertLocColors"},
    {"GetDontSwapProfile", "HOVColorSpaceGetDontSwapProfileProc"},
    {"GetNoSameFamilyConversion", "HOVColorSpaceGetNoSameFamilyConversionProc"},
    {"GetIndexedTable", "HOVColorSpaceGetIndexedTableProc"},
    {"GetIndexedNumEntries", "HOVColorSpaceGetIndexedNumEntriesProcV2"},
    {"GetIndexedNumComps", "HOVColorSpaceGetIndexedNumCompsProcV2"},
    {"GetIndexedEncoding", "HOVColorSpaceGetIndexedEncodingProc"},
    {"GetAltColors", "HOVColorSpaceGetAltColorsProc"},
    {"GetInkSolidity", "HOVColorSpaceGetInkSolidityProc"},
    {"GetSeparationIsSpotColor", "HOVColorSpaceGetSeparationIsSpotColorProc"},
    {"GetTintTransform", "HOVColorSpaceGetTintTransformProcV2"},
    {"GetDeviceNColorant", "HOVColorSpaceGetDeviceNColorantProc"},
    {"GetCsList", "HOVColorSpaceGetCsListProc"},
    {"GetNChannelCsList", "HOVColorSpaceGetNChannelCsListProc"},
    {"GetNChannelDef", "HOVColorSpaceGetNChannelDefProc"},
    {"NumProcessComponents", "HOVColorSpaceNumProcessComponentsProc"},
    {"NumSpotComponents", "HOVColorSpaceNumSpotComponentsProc"},
    {"HasFullSetOfProcessComponents", "HOVColorSpaceHasFullSetOfProcessComponentsProc"},
    {"WillBehaveAsNChannel", "HOVColorSpaceWillBehaveAsNChannelProc"},
    {"GetUniqueID", "HOVColorSpaceGetUniqueID"},
    {"ColorSpaceEqual", "HOVColorSpaceColorSpaceEqualProc"},
    {"FillColorTab", "HOVColorSpaceFillColorTabProc"},
    {"GetSubSpaceChannels", "HOVColorSpaceGetSubSpaceChannelsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVColorSpaceInterface, kHOVColorSpaceInterfacePairs);

// CHOVNewColorSpaceList calls this procedure by the literal slot 0, not by name, so its pair has
// to stay first.
constexpr NamePair kHOVNewColorSpaceListInterfacePairs[] = {
    {"NewColorSpaceList", "HOVNewColorSpaceListProcV2"},
    {"", ""},
};
// The single-procedure macro is used for the two tables that have one pair; the longer ones use
// the cached form.
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewColorSpaceListInterface,
                                           kHOVNewColorSpaceListInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewColorSpaceListInterface);

// Slots 0 to 2 act on an existing list, and CHOVColorSpaceList is the wrapper built on them;
// creation is in the factory's table above.
constexpr NamePair kHOVColorSpaceListInterfacePairs[] = {
    {"AddColorSpace", "HOVColorSpaceListAddColorSpaceProcV2"},
    {"GetNumColorSpaces", "HOVColorSpaceListGetNumColorSpacesProc"},
    {"GetNthColorSpace", "HOVColorSpaceListGetNthColorSpaceProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVColorSpaceListInterface, kHOVColorSpaceListInterfacePairs);

// Creation is split from use: this table makes the container, and HOVColorConvertInfoInterface
// below holds what can be called on it.
constexpr NamePair kHOVNewColorConvertInfoInterfacePairs[] = {
    {"NewColorConvertInfo", "HOVNewColorConvertInfoProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewColorConvertInfoInterface,
                                           kHOVNewColorConvertInfoInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewColorConvertInfoInterface);

// ConvertColors is slot 0 here but slot 13 in the colour-space table, with a different procedure
// behind it, so a slot number has a meaning only together with its interface.
constexpr NamePair kHOVColorConvertInfoInterfacePairs[] = {
    {"ConvertColors", "HOVColorConvertInfoConvertColorsProc"},
    {"GetConvertData", "HOVColorConvertInfoGetConvertDataProc"},
    {"GetSrcColorSpace", "HOVColorConvertInfoGetSrcColorSpaceProc"},
    {"GetDstColorSpace", "HOVColorConvertInfoGetDstColorSpaceProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVColorConvertInfoInterface, kHOVColorConvertInfoInterfacePairs);

} // namespace XUB_T_MT
