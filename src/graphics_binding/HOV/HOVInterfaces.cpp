/*
 * Finds procedures by interface, method and procedure name and keeps the pointers in global
 * arrays, so that later calls can reuse them. Each interface joins a name table, a
 * zero-initialised cache and a class: GetProcTable passes the cache to FetchProcTable along with
 * Load, or to FetchSingleProcedure when there is just one method. Where a class has InitProcs,
 * that call stores the fetched pointer in sProcs, so it must come first and succeed before sProcs
 * is used. CHOVNewHalftoneList and CKQLineUtils keep a pointer of their own and throw when the
 * fetch fails. The LoadC functions at the end use no cache: they resolve names against a container
 * and fill a table, both supplied by the caller.
 */
#include "graphics_binding/HOV/HOVInterfaces.hpp"

#include "graphics_binding/XUB/XUBErrors.hpp"

namespace XUB_T_MT {

// Serves the interfaces with two or more methods. The count travels by reference beside the array
// it describes, and the loader is the interface's own Load, which supplies names and size. A null
// result is handed on unchanged, which is what InitProcs, the OrThrow methods and
// CKQLineUtils::Init test for.
XUBProc* FetchProcTable(XUBProc* table, std::uint32_t& storedCount, InterfaceLoader loader) {
    return RevalidateProcTable(table, storedCount, loader, true);
}

// Fetches an interface that has one method, without going through a loader. It returns the
// caller's own array on success, so the address stays the same over every refresh and only slot 0
// changes. With a stored count of 3 and a current count of 3 the slot is reused; with a current
// count of 4 the name is looked up again and 4 is stored.
XUBProc* FetchSingleProcedure(XUBProc* table, std::uint32_t& storedCount, const char* interfaceName,
                              const NamePair& pair) {
    // Read once, before the lookup, and this same value is stored at the end. Were the count to
    // move during the lookup, the older value would be stored, and the next call would see a
    // difference and look the name up again.
    const std::uint32_t current = CurrentUnregisterCount();
    // The test against zero matters on the first call. The caches start with a stored count of 0,
    // so without it a current count of 0 would look like a match and the empty slot would be
    // returned as if it had been filled.
    if (current != 0 && current == storedCount) {
        return table;
    }
    // The result goes straight into the shared slot, even when it is null. A failed refresh
    // therefore also clears the pointer that an earlier success left there.
    table[0] = LookupProcedure(interfaceName, pair.method, pair.procedure);
    // Leaves storedCount as it was, so the failure is not remembered as a valid state. With 3
    // stored and 4 current, a failed lookup keeps 3, and the next call at 4 tries again.
    if (table[0] == nullptr) {
        return nullptr;
    }
    // Stored only once the slot is known to be filled. When the current count is 0 this stores 0,
    // and the zero test above then makes the next call look the procedure up again.
    storedCount = current;
    return table;
}

namespace {

// Eight methods followed by the closing empty pair. A resolved table is a bare array of procedures
// without names, so row order is what ties a slot to its method; inserting a row in the middle
// would move the ones after it. NewICCProfileV2 shows that digits in the two columns are
// independent: its procedure ends in V7.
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
// Holds the procedures and, in validCount, the count under which they were fetched. The template
// argument is the number of methods without the closing pair. It appears again in the return type
// of Cache and must agree with the kCount that Load passes, so a new row means changing all of
// them together.
GlobalProcTable<8> gHOVNewColorProfileInterface{};

// Seventeen methods. GetColorSpaceFamily goes with the shorter HOVColorProfileGetFamilyProc, and
// the last four procedure names have no Proc ending at all, so a name here cannot be worked out
// from its neighbours.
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
GlobalProcTable<17> gHOVColorProfileInterface{};

// The plain, 2 and 3 forms of the separation method are separate rows with separate procedures,
// and the digit is part of the method name. The suffix is another matter: the first two end in
// ProcV5 and the third in ProcV4.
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
GlobalProcTable<9> gHOVNewColorSpaceInterface{};

// Thirty-seven methods. Counting rows from 0, ConvertOneColor, ConvertColors and ConvertLocColors
// are 12, 13 and 14, and their endings are V3, V4 and none. Each suffix selects one particular
// procedure, so changing it also means checking the signature that callers use for that slot.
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
GlobalProcTable<37> gHOVColorSpaceInterface{};

// Row 0 is the one GetProcTable hands to FetchSingleProcedure. The closing pair is not needed for
// that path, but it lets code that receives the bare pointer from Pairs find the end in the same
// way as for the longer tables.
constexpr NamePair kHOVNewColorSpaceListInterfacePairs[] = {
    {"NewColorSpaceList", "HOVNewColorSpaceListProcV2"},
    {"", ""},
};
// One slot is enough because FetchSingleProcedure writes only table[0].
GlobalProcTable<1> gHOVNewColorSpaceListInterface{};

// The list interfaces for colour spaces, functions, images and paints share this shape: add at row
// 0, count at row 1, fetch the nth at row 2. Only the procedure names and their suffixes differ.
constexpr NamePair kHOVColorSpaceListInterfacePairs[] = {
    {"AddColorSpace", "HOVColorSpaceListAddColorSpaceProcV2"},
    {"GetNumColorSpaces", "HOVColorSpaceListGetNumColorSpacesProc"},
    {"GetNthColorSpace", "HOVColorSpaceListGetNthColorSpaceProc"},
    {"", ""},
};
GlobalProcTable<3> gHOVColorSpaceListInterface{};

constexpr NamePair kHOVNewColorConvertInfoInterfacePairs[] = {
    {"NewColorConvertInfo", "HOVNewColorConvertInfoProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewColorConvertInfoInterface{};

// ConvertColors is also a method of HOVColorSpaceInterface, where it goes with
// HOVColorSpaceConvertColorsV4. Method names need to be unique only within one interface, which is
// why a lookup carries the interface name as well.
constexpr NamePair kHOVColorConvertInfoInterfacePairs[] = {
    {"ConvertColors", "HOVColorConvertInfoConvertColorsProc"},
    {"GetConvertData", "HOVColorConvertInfoGetConvertDataProc"},
    {"GetSrcColorSpace", "HOVColorConvertInfoGetSrcColorSpaceProc"},
    {"GetDstColorSpace", "HOVColorConvertInfoGetDstColorSpaceProc"},
    {"", ""},
};
GlobalProcTable<4> gHOVColorConvertInfoInterface{};

// NewFloatArrayMeshDataSource is the one row here that ends in ProcV2; the other four end in
// ProcV3.
constexpr NamePair kHOVNewDataSourceInterfacePairs[] = {
    {"NewSampleFunctionDataSource", "HOVNewSampleFunctionDataSourceProcV3"},
    {"NewStreamMeshDataSource", "HOVNewStreamMeshDataSourceProcV3"},
    {"NewFloatStreamMeshDataSource", "HOVNewFloatStreamMeshDataSourceProcV3"},
    {"NewFloatArrayMeshDataSource", "HOVNewFloatArrayMeshDataSourceProcV2"},
    {"NewBitArrayMeshDataSource", "HOVNewBitArrayMeshDataSourceProcV3"},
    {"", ""},
};
GlobalProcTable<5> gHOVNewDataSourceInterface{};

// Count pairs, not source lines: three rows wrap, so the seven methods take up ten lines. Rows 2
// to 6 follow the same order as the five creation rows of the table above, so creation row n has
// its parameter getter at row n + 2; the float array form is row 3 there and row 5 here.
constexpr NamePair kHOVDataSourceInterfacePairs[] = {
    {"DataSourceEqual", "HOVDataSourceDataSourceEqualProc"},
    {"GetDataSourceType", "HOVDataSourceGetDataSourceTypeProc"},
    {"GetSampleFunctionDataSourceParameters",
     "HOVDataSourceGetSampleFunctionDataSourceParametersProc"},
    {"GetStreamMeshDataSourceParameters", "HOVDataSourceGetStreamMeshDataSourceParametersProc"},
    {"GetFloatStreamMeshDataSourceParameters",
     "HOVDataSourceGetFloatStreamMeshDataSourceParametersProc"},
    {"GetFloatArrayMeshDataSourceParameters",
     "HOVDataSourceGetFloatArrayMeshDataSourceParametersProc"},
    {"GetBitArrayMeshDataSourceParameters", "HOVDataSourceGetBitArrayMeshDataSourceParametersProc"},
    {"", ""},
};
// Seven slots, to match the seven pairs rather than the lines they are spread over.
GlobalProcTable<7> gHOVDataSourceInterface{};

// The polynomial form ends in ProcV1, while the other four end in ProcV3.
constexpr NamePair kHOVNewFunctionInterfacePairs[] = {
    {"NewSampledFunction", "HOVNewSampledFunctionProcV3"},
    {"NewInterpFunction", "HOVNewInterpFunctionProcV3"},
    {"NewStitchFunction", "HOVNewStitchFunctionProcV3"},
    {"NewPCFunction", "HOVNewPCFunctionProcV3"},
    {"NewPolynomialFunction", "HOVNewPolynomialFunctionProcV1"},
    {"", ""},
};
GlobalProcTable<5> gHOVNewFunctionInterface{};

// Rows 5 to 9 return the data of the five kinds in the order in which
// kHOVNewFunctionInterfacePairs creates them, so creation row n matches row n + 5 here. The stitch
// form, for example, is row 2 there and row 7 here. A new kind added to one table needs the same
// place in the other to keep that relation.
constexpr NamePair kHOVFunctionInterfacePairs[] = {
    {"GetType", "HOVFunctionGetTypeProc"},
    {"GetDimIn", "HOVFunctionGetDimInProc"},
    {"GetDimOut", "HOVFunctionGetDimOutProc"},
    {"GetDomain", "HOVFunctionGetDomainProc"},
    {"GetRange", "HOVFunctionGetRangeProc"},
    {"GetSampledFunctionData", "HOVFunctionGetSampledFunctionDataProc"},
    {"GetInterpFunctionData", "HOVFunctionGetInterpFunctionDataProc"},
    {"GetStitchFunctionData", "HOVFunctionGetStitchFunctionDataProc"},
    {"GetPCFunctionData", "HOVFunctionGetPCFunctionDataProc"},
    {"GetPolynomialFunctionData", "HOVFunctionGetPolynomialFunctionDataProc"},
    {"FunctionEqual", "HOVFunctionFunctionEqualProc"},
    {"ApplyFunction", "HOVFunctionApplyFunctionProcV2"},
    {"", ""},
};
GlobalProcTable<12> gHOVFunctionInterface{};

constexpr NamePair kHOVNewFunctionListInterfacePairs[] = {
    {"NewFunctionList", "HOVNewFunctionListProcV3"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewFunctionListInterface{};

// Add and fetch carry a V2 suffix and the count does not. In the colour space list only the add
// has it, so suffixes should not be copied from one list table to another.
constexpr NamePair kHOVFunctionListInterfacePairs[] = {
    {"AddFunction", "HOVFunctionListAddFunctionProcV2"},
    {"GetNumFunctions", "HOVFunctionListGetNumFunctionsProc"},
    {"GetNthFunction", "HOVFunctionListGetNthFunctionProcV2"},
    {"", ""},
};
GlobalProcTable<3> gHOVFunctionListInterface{};

// The number in a method name is not its row: types 1, 5, 6, 10 and 16 sit in rows 0 to 4. Type 10
// is therefore row 3.
constexpr NamePair kHOVNewHalftoneInterfacePairs[] = {
    {"NewHalftoneType1", "HOVNewHalftoneType1ProcV2"},
    {"NewHalftoneType5", "HOVNewHalftoneType5ProcV2"},
    {"NewHalftoneType6", "HOVNewHalftoneType6ProcV2"},
    {"NewHalftoneType10", "HOVNewHalftoneType10ProcV2"},
    {"NewHalftoneType16", "HOVNewHalftoneType16ProcV2"},
    {"", ""},
};
GlobalProcTable<5> gHOVNewHalftoneInterface{};

// The parameter getters are rows 2 to 6, in the same type order as the creation table, so type 10
// moves from row 3 there to row 5 here. GetInfo comes after them, and a getter for another type
// placed before it would shift it.
constexpr NamePair kHOVHalftoneInterfacePairs[] = {
    {"GetType", "HOVHalftoneGetTypeProc"},
    {"GetUniqueID", "HOVHalftoneGetUniqueIDProc"},
    {"GetParametersType1", "HOVHalftoneGetParametersType1Proc"},
    {"GetParametersType5", "HOVHalftoneGetParametersType5Proc"},
    {"GetParametersType6", "HOVHalftoneGetParametersType6Proc"},
    {"GetParametersType10", "HOVHalftoneGetParametersType10Proc"},
    {"GetParametersType16", "HOVHalftoneGetParametersType16Proc"},
    {"GetInfo", "HOVHalftoneGetInfoProc"},
    {"", ""},
};
GlobalProcTable<8> gHOVHalftoneInterface{};

// CHOVNewHalftoneList::Init fetches this interface and keeps the pointer itself; the interface
// class has no sProcs or InitProcs of its own.
constexpr NamePair kHOVNewHalftoneListInterfacePairs[] = {
    {"NewHalftoneList", "HOVNewHalftoneListProcV2"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewHalftoneListInterface{};

// Has a fourth method, GetNthColorant, that the other list interfaces do not have, so its cache
// has four slots instead of three.
constexpr NamePair kHOVHalftoneListInterfacePairs[] = {
    {"AddHalftone", "HOVHalftoneListAddHalftoneProcV2"},
    {"GetNumHalftones", "HOVHalftoneListGetNumHalftonesProc"},
    {"GetNthHalftone", "HOVHalftoneListGetNthHalftoneProc"},
    {"GetNthColorant", "HOVHalftoneListGetNthColorantProc"},
    {"", ""},
};
GlobalProcTable<4> gHOVHalftoneListInterface{};

// The procedure names repeat the interface part and then the method, as in
// HOVNewDevicePathNewPathPointsV2, and have no Proc before the suffix.
constexpr NamePair kHOVNewDevicePathInterfacePairs[] = {
    {"NewPathPoints", "HOVNewDevicePathNewPathPointsV2"},
    {"NewPathPath", "HOVNewDevicePathNewPathPathV2"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewDevicePathInterface{};

// Union, Intersect, Xor, InPath and GetBoundingBox are also methods of HOVPathInterface, but there
// they go with HOVPath procedures and sit in other rows. A slot number from one of the two tables
// must not be used with the other: Union is row 3 here and row 9 there.
constexpr NamePair kHOVDevicePathInterfacePairs[] = {
    {"GetBoundingBox", "HOVDevicePathGetBoundingBoxProc"},
    {"GetAllocSize", "HOVDevicePathGetAllocSizeProc"},
    {"Translate", "HOVDevicePathTranslateProc"},
    {"Union", "HOVDevicePathUnionProc"},
    {"Intersect", "HOVDevicePathIntersectProc"},
    {"Xor", "HOVDevicePathXorProc"},
    {"InPath", "HOVDevicePathInPathProc"},
    {"", ""},
};
GlobalProcTable<7> gHOVDevicePathInterface{};

// Both rows are at V4, again without Proc in the name. The method NewPath also exists in
// kHOVSharedBezierPathInterfacePairs, where it goes with a different procedure.
constexpr NamePair kHOVNewPathInterfacePairs[] = {
    {"NewPath", "HOVNewPathNewPathV4"},
    {"NewTextPath", "HOVNewPathNewTextPathV4"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewPathInterface{};

// Seventeen methods. Stroke ends in ProcV3 and InPath in ProcV2; the other fifteen end in plain
// Proc. The InPath of the device path table has no suffix, so the two are not interchangeable.
constexpr NamePair kHOVPathInterfacePairs[] = {
    {"GetPathType", "HOVPathGetPathTypeProc"},
    {"GetPathPoints", "HOVPathGetPathPointsProc"},
    {"GetPathText", "HOVPathGetPathTextProc"},
    {"GetPathBoolOp", "HOVPathGetPathBoolOpProc"},
    {"GetPathData", "HOVPathGetPathDataProc"},
    {"GetBoundingBox", "HOVPathGetBoundingBoxProc"},
    {"GetStrokeWidthFunction", "HOVPathGetStrokeWidthFunctionProc"},
    {"Transform", "HOVPathTransformProc"},
    {"Compound", "HOVPathCompoundProc"},
    {"Union", "HOVPathUnionProc"},
    {"Intersect", "HOVPathIntersectProc"},
    {"Invert", "HOVPathInvertProc"},
    {"Subtract", "HOVPathSubtractProc"},
    {"Xor", "HOVPathXorProc"},
    {"Stroke", "HOVPathStrokeProcV3"},
    {"Optimize", "HOVPathOptimizeProc"},
    {"InPath", "HOVPathInPathProcV2"},
    {"", ""},
};
GlobalProcTable<17> gHOVPathInterface{};

// Creation sits in row 0 of the same interface instead of in a separate HOVNew interface, and its
// procedure name puts New before the type: HOVNewSharedBezierPathProc. The other four use the
// HOVSharedBezierPath prefix.
constexpr NamePair kHOVSharedBezierPathInterfacePairs[] = {
    {"NewPath", "HOVNewSharedBezierPathProc"},
    {"Realloc", "HOVSharedBezierPathReallocProc"},
    {"ReallocGlyphs", "HOVSharedBezierPathReallocGlyphsProc"},
    {"Reset", "HOVSharedBezierPathResetProc"},
    {"GetState", "HOVSharedBezierPathGetStateProc"},
    {"", ""},
};
GlobalProcTable<5> gHOVSharedBezierPathInterface{};

// A single method that acts on something existing rather than creating it, so the one-procedure
// path is used here even though the interface name has no New in it.
constexpr NamePair kHOVDisplayListInterfacePairs[] = {
    {"PlayDisplayList", "HOVDisplayListPlayDisplayListProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVDisplayListInterface{};

// Creation, the type test and the working methods share one interface. PlayDisplayList stands at
// row 3 and goes with a ProcV3 procedure, unlike the method of the same name in the table above.
constexpr NamePair kHOVDisplayListPortInterfacePairs[] = {
    {"NewPort", "HOVDisplayListPortNewPortProcV7"},
    {"IsDisplayListPort", "HOVDisplayListPortIsDisplayListPortProc"},
    {"GetDisplayList", "HOVDisplayListPortGetDisplayListProc"},
    {"PlayDisplayList", "HOVDisplayListPortPlayDisplayListProcV3"},
    {"AddComment", "HOVDisplayListPortAddCommentProc"},
    {"GetOptions", "HOVDisplayListPortGetOptionsProc"},
    {"", ""},
};
GlobalProcTable<6> gHOVDisplayListPortInterface{};

// The method is NewFlatPort while its procedure is HOVFlatteningPortNewPortProc; the word Flat
// does not carry over. ShowPageB is the only row here with a version suffix.
constexpr NamePair kHOVFlatteningPortInterfacePairs[] = {
    {"NewFlatPort", "HOVFlatteningPortNewPortProc"},
    {"GetCompositeColorSpace", "HOVFlatteningPortGetCompositeColorSpaceProc"},
    {"IsFlatteningPort", "HOVFlatteningPortIsFlatteningPortProc"},
    {"ShowPageB", "HOVFlatteningPortShowPageBProcV2"},
    {"DefineSpotColorPlate", "HOVFlatteningPortDefineSpotColorPlateProc"},
    {"GetSettings", "HOVFlatteningPortGetSettingsProc"},
    {"", ""},
};
GlobalProcTable<6> gHOVFlatteningPortInterface{};

// GetFlatteningPortForCurrentTile goes with the shorter
// HOVFlatteningPortManagerGetFlatteningPortProc. GetSettings also appears in the table above with
// a different procedure.
constexpr NamePair kHOVFlatteningPortManagerInterfacePairs[] = {
    {"NewManager", "HOVFlatteningPortManagerNewManagerProc"},
    {"IsComplexityRun", "HOVFlatteningPortManagerIsComplexityRunProc"},
    {"NextTile", "HOVFlatteningPortManagerNextTileProc"},
    {"GetCurrentTile", "HOVFlatteningPortManagerGetCurrentTileProc"},
    {"GetNumberOfTiles", "HOVFlatteningPortManagerGetNumberOfTilesProc"},
    {"GetFlatteningPortForCurrentTile", "HOVFlatteningPortManagerGetFlatteningPortProc"},
    {"GetSettings", "HOVFlatteningPortManagerGetSettingsProc"},
    {"", ""},
};
GlobalProcTable<7> gHOVFlatteningPortManagerInterface{};

// After NewSettings in row 0 come eight setters in rows 1 to 8 and their eight getters in rows 9
// to 16, in the same order. A getter is thus eight rows after its setter: SetMaxImageSize is 5 and
// GetMaxImageSize is 13. The names do not always mirror each other, as SetFlattenerEventsHandler20
// and GetFlattenerEventsHandler show, so position is the more dependable link.
constexpr NamePair kHOVFlatSettingsInterfacePairs[] = {
    {"NewSettings", "HOVFlatSettingsNewSettingsProcV2"},
    {"SetUseComplexRegions", "HOVFlatSettingsSetUseComplexRegionsProc"},
    {"SetFlatteningLevel", "HOVFlatSettingsSetFlatteningLevelProc"},
    {"SetTextOptions", "HOVFlatSettingsSetTextOptionsProc"},
    {"SetPlanarMapOptions", "HOVFlatSettingsSetPlanarMapOptionsProc"},
    {"SetMaxImageSize", "HOVFlatSettingsSetMaxImageSizeProc"},
    {"SetFlattenerEventsHandler20", "HOVFlatSettingsSetFlattenerEventsHandler20Proc"},
    {"SetAdaptiveThreshold", "HOVFlatSettingsSetAdaptiveThresholdProc"},
    {"SetMinimumStrokePath", "HOVFlatSettingsSetMinStrokePathProc"},
    {"GetUseComplexRegions", "HOVFlatSettingsGetUseComplexRegionsProc"},
    {"GetFlatteningLevel", "HOVFlatSettingsGetFlatteningLevelProc"},
    {"GetTextOptions", "HOVFlatSettingsGetTextOptionsProc"},
    {"GetPlanarMapOptions", "HOVFlatSettingsGetPlanarMapOptionsProc"},
    {"GetMaxImageSize", "HOVFlatSettingsGetMaxImageSizeProc"},
    {"GetFlattenerEventsHandler", "HOVFlatSettingsGetFlattenerEventsHandlerProcV3"},
    {"GetAdaptiveThreshold", "HOVFlatSettingsGetAdaptiveThresholdProc"},
    {"GetMinimumStrokePath", "HOVFlatSettingsGetMinStrokePathProc"},
    {"", ""},
};
GlobalProcTable<17> gHOVFlatSettingsInterface{};

// NewPort is the method name in many of the port interfaces. What tells them apart in the lookup
// is the interface name and the procedure name, so both strings matter even though the method
// column looks the same.
constexpr NamePair kHOVNewGStatePortInterfacePairs[] = {
    {"NewPort", "HOVNewGStatePortProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewGStatePortInterface{};

constexpr NamePair kHOVNewGStateToGraphixPortInterfacePairs[] = {
    {"NewPort", "HOVNewGStateToGraphixPortProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewGStateToGraphixPortInterface{};

// Both rows end in ProcV3 and differ in the word before it, Window or Bounds.
constexpr NamePair kHOVNewCompositorInterfacePairs[] = {
    {"NewWindow", "HOVNewCompositorWindowProcV3"},
    {"NewBounds", "HOVNewCompositorBoundsProcV3"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewCompositorInterface{};

// Nineteen methods with three Start and End pairs at rows 4 and 5, 9 and 10, and 17 and 18. The
// names are close to each other, and StartCompositing, StartHOVCompositing and StartGDICompositing
// are three different slots.
constexpr NamePair kHOVCompositorInterfacePairs[] = {
    {"GetXUBError", "HOVCompositorGetXUBErrorProc"},
    {"SetXUBError", "HOVCompositorSetXUBErrorProc"},
    {"GetBounds", "HOVCompositorGetBoundsProc"},
    {"NeedsFullWindowCompositing", "HOVCompositorNeedsFullWindowCompositingProc"},
    {"StartCompositing", "HOVCompositorStartCompositingProc"},
    {"EndCompositing", "HOVCompositorEndCompositingProc"},
    {"GetChangedArea", "HOVCompositorGetChangedAreaProc"},
    {"SetClipArea", "HOVCompositorSetClipAreaProc"},
    {"ResizeWindow", "HOVCompositorResizeWindowProc"},
    {"StartHOVCompositing", "HOVCompositorStartHOVCompositingProcV2"},
    {"EndHOVCompositing", "HOVCompositorEndHOVCompositingProc"},
    {"GetLayerPort", "HOVCompositorGetLayerPortProcV4"},
    {"CompositeLayerPort", "HOVCompositorCompositeLayerPortProcV3"},
    {"GetCompositorImage", "HOVCompositorGetCompositorImageProcV2"},
    {"CacheCompositorImage", "HOVCompositorCacheCompositorImageProc"},
    {"HighlightBlendMode", "HOVCompositorHighlightBlendModeProc"},
    {"XORBlendMode", "HOVCompositorXORBlendModeProc"},
    {"StartGDICompositing", "HOVCompositorStartGDICompositingProc"},
    {"EndGDICompositing", "HOVCompositorEndGDICompositingProc"},
    {"", ""},
};
GlobalProcTable<19> gHOVCompositorInterface{};

constexpr NamePair kHOVNewRenderOptionsInterfacePairs[] = {
    {"NewRenderOptions", "HOVNewRenderOptionsProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewRenderOptionsInterface{};

// The setter and getter names cannot always be turned into one another: SetGreekInfo stands beside
// GetGreekSize, and SetWireFrameInfo beside GetWireFrameMode. PortOptions has neither prefix and
// takes a single row, which is why thirteen methods are an odd number.
constexpr NamePair kHOVRenderOptionsInterfacePairs[] = {
    {"SetColorConvertOptions", "HOVRenderOptionsSetColorConvertOptionsProc"},
    {"GetColorConvertOptions", "HOVRenderOptionsGetColorConvertOptionsProc"},
    {"PortOptions", "HOVRenderOptionsPortOptionsProc"},
    {"SetVisibility", "HOVRenderOptionsSetVisibilityProc"},
    {"GetVisibility", "HOVRenderOptionsGetVisibilityProc"},
    {"SetGreekInfo", "HOVRenderOptionsSetGreekInfoProc"},
    {"GetGreekSize", "HOVRenderOptionsGetGreekSizeProc"},
    {"SetWireFrameInfo", "HOVRenderOptionsSetWireFrameInfoProc"},
    {"GetWireFrameMode", "HOVRenderOptionsGetWireFrameModeProc"},
    {"SetLinearizationGamma", "HOVRenderOptionsSetLinearizationGammaProc"},
    {"GetLinearizationGamma", "HOVRenderOptionsGetLinearizationGammaProc"},
    {"SetGroupPortOptionsMask", "HOVRenderOptionsSetGroupPortOptionsMaskProc"},
    {"GetGroupPortOptionsMask", "HOVRenderOptionsGetGroupPortOptionsMaskProc"},
    {"", ""},
};
GlobalProcTable<13> gHOVRenderOptionsInterface{};

constexpr NamePair kHOVNewGraphixCapturePortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixCapturePortProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewGraphixCapturePortInterface{};

// The two procedure names differ only by Wnd in front of Proc, so one dropped syllable would turn
// the second row into a duplicate of the first.
constexpr NamePair kHOVNewGraphixRasterPortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixRasterPortProc"},
    {"NewWndPort", "HOVNewGraphixRasterPortWndProc"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewGraphixRasterPortInterface{};

// Two methods, so it goes through FetchProcTable and Load like the larger interfaces; only a table
// with a single row uses the shorter path.
constexpr NamePair kHOVGraphixRasterPortInterfacePairs[] = {
    {"IsGraphixRasterPort", "HOVGraphixRasterPortIsGraphixRasterPortProc"},
    {"GetMarkedBounds", "HOVGraphixRasterPortGetMarkedBoundsProc"},
    {"", ""},
};
GlobalProcTable<2> gHOVGraphixRasterPortInterface{};

constexpr NamePair kHOVNewGraphixToGStatePortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixToGStatePortProcV2"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewGraphixToGStatePortInterface{};

// One type test and nothing else. It takes the one-procedure path although it does not create an
// object.
constexpr NamePair kHOVGraphixToGStatePortInterfacePairs[] = {
    {"IsGraphixToGStatePort", "HOVGraphixToGStatePortIsGraphixToGStatePortProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVGraphixToGStatePortInterface{};

constexpr NamePair kHOVNewGraphixResourcePortInterfacePairs[] = {
    {"NewPort", "HOVNewGraphixResourcePortProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewGraphixResourcePortInterface{};

// Lists the same thirteen methods in the same order as kHOVResourcePortInterfacePairs, so HasText
// is row 5 in both. The procedures differ by prefix, HOVGraphixResourcePort here and
// HOVResourcePort there, and each table has a cache of its own. Keep the two in step when adding a
// method if that shared numbering is to hold.
constexpr NamePair kHOVGraphixResourcePortInterfacePairs[] = {
    {"HasTransparency", "HOVGraphixResourcePortHasTransparencyProc"},
    {"HasNonNormalBlendModes", "HOVGraphixResourcePortHasNonNormalBlendModesProc"},
    {"HasNonIsolatedBlends", "HOVGraphixResourcePortHasNonIsolatedBlendsProc"},
    {"HasNonInkPreservingBlendModes", "HOVGraphixResourcePortHasNonInkPreservingBlendModesProc"},
    {"HasOverPrint", "HOVGraphixResourcePortHasOverPrintProc"},
    {"HasText", "HOVGraphixResourcePortHasTextProc"},
    {"HasGradient", "HOVGraphixResourcePortHasGradientProc"},
    {"HasGradientMesh", "HOVGraphixResourcePortHasGradientMeshProc"},
    {"MarksProcessPlates", "HOVGraphixResourcePortMarksProcessPlatesProc"},
    {"MarksProcessPlatesNonWhite", "HOVGraphixResourcePortMarksProcessPlatesNonWhiteProc"},
    {"Has16BPCImage", "HOVGraphixResourcePortHas16BPCImageProc"},
    {"Allow16BPCRasterPort", "HOVGraphixResourcePortAllow16BPCRasterPortProc"},
    {"GetNthSpotColor", "HOVGraphixResourcePortGetNthSpotColorProcV2"},
    {"", ""},
};
GlobalProcTable<13> gHOVGraphixResourcePortInterface{};

// The first two rows put the version before the ending, as in NullPortV2Proc, and not after it as
// in ProcV2. The string is looked up as written, so the order of the two parts counts.
constexpr NamePair kHOVMultiPlexPortInterfacePairs[] = {
    {"NullPort", "HOVMultiPlexPortNullPortV2Proc"},
    {"NewPort", "HOVMultiPlexPortNewPortV2Proc"},
    {"AppendPort", "HOVMultiPlexPortAppendPortProc"},
    {"RemovePort", "HOVMultiPlexPortRemovePortProc"},
    {"", ""},
};
GlobalProcTable<4> gHOVMultiPlexPortInterface{};

// The interface name begins with HOVNewRasterPort, but the procedures use the HOVRasterPort
// prefix, with the version ahead of Proc. NewCompositePort is at V4 and the other three are at V3.
constexpr NamePair kHOVNewRasterPortInterfacePairs[] = {
    {"NewImagePort", "HOVRasterPortNewImagePortV3Proc"},
    {"NewWindowPort", "HOVRasterPortNewWindowPortV3Proc"},
    {"NewBitmapPort", "HOVRasterPortNewBitmapPortV3Proc"},
    {"NewCompositePort", "HOVRasterPortNewCompositePortV4Proc"},
    {"", ""},
};
GlobalProcTable<4> gHOVNewRasterPortInterface{};

// Thirty-five methods. In SetCursorProc and SetWinDCProc the ending belongs to the method name
// itself, not just to the procedure, so it must not be trimmed to match the other rows. Counted
// from 0 they are rows 19 and 21, with SetHalftoneOrigin between them.
constexpr NamePair kHOVRasterPortInterfacePairs[] = {
    {"IsRasterPort", "HOVRasterPortIsRasterPortProc"},
    {"Erase", "HOVRasterPortEraseProc"},
    {"SourceCopy", "HOVRasterPortSourceCopyProc"},
    {"SourceCopyPath", "HOVRasterPortSourceCopyPathProc"},
    {"InitClip", "HOVRasterPortInitClipProc"},
    {"SetDstProfile", "HOVRasterPortSetDstProfileProcV3"},
    {"GetImage", "HOVRasterPortGetImageProcV4"},
    {"GetImageData", "HOVRasterPortGetImageDataProcV2"},
    {"InFill", "HOVRasterPortInFillProc"},
    {"InEOFill", "HOVRasterPortInEOFillProc"},
    {"InStroke", "HOVRasterPortInStrokeProc"},
    {"InShow", "HOVRasterPortInShowProcV4"},
    {"MapPoint", "HOVRasterPortMapPointProc"},
    {"InverseMapPoint", "HOVRasterPortInverseMapPointProc"},
    {"CurrentClipShapeBounds", "HOVRasterPortCurrentClipShapeBoundsProc"},
    {"FillDevicePath", "HOVRasterPortFillDevicePathProc"},
    {"ClipDevicePath", "HOVRasterPortClipDevicePathProc"},
    {"SourceCopyDevicePath", "HOVRasterPortSourceCopyDevicePathProc"},
    {"CurrentClipDevicePath", "HOVRasterPortCurrentClipDevicePathProc"},
    {"SetCursorProc", "HOVRasterPortSetCursorProc"},
    {"SetHalftoneOrigin", "HOVRasterPortSetHalftoneOriginProc"},
    {"SetWinDCProc", "HOVRasterPortSetWinDCProcV2"},
    {"AttachCallbackData", "HOVRasterPortAttachCallbackDataProc"},
    {"GetCallbackData", "HOVRasterPortGetCallbackDataProc"},
    {"SetPatternCache", "HOVRasterPortSetPatternCacheProc"},
    {"ClipClass", "HOVRasterPortClipClassProc"},
    {"ClipClassDev", "HOVRasterPortClipClassDevProc"},
    {"SetXORMode", "HOVRasterPortSetXORModeProc"},
    {"PlatformDevice", "HOVRasterPortPlatformDeviceProcV2"},
    {"PlatformBlit", "HOVRasterPortPlatformBlitProcV2"},
    {"PlatformBitmap", "HOVRasterPortPlatformBitmapProcV2"},
    {"DefineSpotColorPlate", "HOVRasterPortDefineSpotColorPlateProc"},
    {"StartPainting", "HOVRasterPortStartPaintingProc"},
    {"EndPainting", "HOVRasterPortEndPaintingProc"},
    {"GetMarkedBounds", "HOVRasterPortGetMarkedBoundsProc"},
    {"", ""},
};
GlobalProcTable<35> gHOVRasterPortInterface{};

constexpr NamePair kHOVNewResourcePortInterfacePairs[] = {
    {"NewPort", "HOVNewResourcePortProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewResourcePortInterface{};

// The prefix is the only difference from the thirteen procedure names of
// kHOVGraphixResourcePortInterfacePairs. The last one carries ProcV2 in both tables.
constexpr NamePair kHOVResourcePortInterfacePairs[] = {
    {"HasTransparency", "HOVResourcePortHasTransparencyProc"},
    {"HasNonNormalBlendModes", "HOVResourcePortHasNonNormalBlendModesProc"},
    {"HasNonIsolatedBlends", "HOVResourcePortHasNonIsolatedBlendsProc"},
    {"HasNonInkPreservingBlendModes", "HOVResourcePortHasNonInkPreservingBlendModesProc"},
    {"HasOverPrint", "HOVResourcePortHasOverPrintProc"},
    {"HasText", "HOVResourcePortHasTextProc"},
    {"HasGradient", "HOVResourcePortHasGradientProc"},
    {"HasGradientMesh", "HOVResourcePortHasGradientMeshProc"},
    {"MarksProcessPlates", "HOVResourcePortMarksProcessPlatesProc"},
    {"MarksProcessPlatesNonWhite", "HOVResourcePortMarksProcessPlatesNonWhiteProc"},
    {"Has16BPCImage", "HOVResourcePortHas16BPCImageProc"},
    {"Allow16BPCRasterPort", "HOVResourcePortAllow16BPCRasterPortProc"},
    {"GetNthSpotColor", "HOVResourcePortGetNthSpotColorProcV2"},
    {"", ""},
};
GlobalProcTable<13> gHOVResourcePortInterface{};

// The interface name leaves out Win, while two of its methods and their procedures keep it:
// NewColorSpaceWinGDIPort and IsWinGDIPort. Creation is row 0 of the same table, not a separate
// interface.
constexpr NamePair kHOVGDIPortInterfacePairs[] = {
    {"NewColorSpaceWinGDIPort", "HOVGDIPortNewColorSpaceWinGDIPortProc"},
    {"IsWinGDIPort", "HOVGDIPortIsWinGDIPortProc"},
    {"SetHDC", "HOVGDIPortSetHDCProc"},
    {"SetColorSpace", "HOVGDIPortSetColorSpaceProc"},
    {"SetSmoothShadeResolution", "HOVGDIPortSetSmoothShadeResolutionProc"},
    {"SetProgress", "HOVGDIPortSetProgressProc"},
    {"", ""},
};
GlobalProcTable<6> gHOVGDIPortInterface{};

// Four creation methods with four different endings: ProcV5, ProcV6, ProcV2 and Proc. A change to
// one version leaves the other rows alone.
constexpr NamePair kHOVNewImageInterfacePairs[] = {
    {"NewAlloc", "HOVNewImageAllocProcV5"},
    {"NewImage", "HOVNewImageProcV6"},
    {"NewImageProducer", "HOVNewImageProducerProcV2"},
    {"NewDDB", "HOVNewImageDDBProc"},
    {"", ""},
};
GlobalProcTable<4> gHOVNewImageInterface{};

// Twenty-eight methods whose procedure names do not use Proc. Five have a version suffix:
// GetColorSpace, GetBitsPerPixel, GetBaseColorSpace, InstantiateImage and Resample. GetByteWidth
// is row 12 counted from 0, and the method of that name in kCHOVVirtualImageTilePairs is row 3
// there, with a different procedure.
constexpr NamePair kHOVImageInterfacePairs[] = {
    {"GetColorSpace", "HOVImageGetColorSpaceV3"},
    {"GetSharedBuffer", "HOVImageGetSharedBuffer"},
    {"PeekBaseAddr", "HOVImagePeekBaseAddr"},
    {"IsGPUImage", "HOVImageIsGPUImage"},
    {"IsLost", "HOVImageIsLost"},
    {"GetCPUPixels", "HOVImageGetCPUPixels"},
    {"GetBounds", "HOVImageGetBounds"},
    {"GetBufferSize", "HOVImageGetBufferSize"},
    {"InitBuffer", "HOVImageInitBuffer"},
    {"GetChromaKey", "HOVImageGetChromaKey"},
    {"GetMatteColor", "HOVImageGetMatteColor"},
    {"GetBitsPerPixel", "HOVImageGetBitsPerPixelV2"},
    {"GetByteWidth", "HOVImageGetByteWidth"},
    {"GetBaseColorSpace", "HOVImageGetBaseColorSpaceV3"},
    {"GetDecode", "HOVImageGetDecode"},
    {"GetOPI", "HOVImageGetOPI"},
    {"GetEncoding", "HOVImageGetEncoding"},
    {"IsVirtual", "HOVImageIsVirtual"},
    {"AnalyzeImage", "HOVImageAnalyzeImage"},
    {"IsSmoothDistiller", "HOVImageIsSmoothDistiller"},
    {"UsesLessThan256Colors", "HOVImageUsesLessThan256Colors"},
    {"ColorizeAlphaGrayImage", "HOVImageColorizeAlphaGrayImage"},
    {"GetVirtualImage", "HOVImageGetVirtualImage"},
    {"GetExistingCompressionParams", "HOVImageGetExistingCompressionParams"},
    {"IsJPEGProgressive", "HOVImageIsJPEGProgressive"},
    {"GetExistingCompressionStream", "HOVImageGetExistingCompressionStream"},
    {"InstantiateImage", "HOVImageInstantiateImageV3"},
    {"Resample", "HOVImageResampleV3"},
    {"", ""},
};
GlobalProcTable<28> gHOVImageInterface{};

constexpr NamePair kHOVNewImageListInterfacePairs[] = {
    {"NewImageList", "HOVNewImageListProcV3"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewImageListInterface{};

// Both AddImage and GetNthImage are at ProcV2, as in the function list, while the count keeps
// plain Proc.
constexpr NamePair kHOVImageListInterfacePairs[] = {
    {"AddImage", "HOVImageListAddImageProcV2"},
    {"GetNumImages", "HOVImageListGetNumImagesProc"},
    {"GetNthImage", "HOVImageListGetNthImageProcV2"},
    {"", ""},
};
GlobalProcTable<3> gHOVImageListInterface{};

// GetImage and GetChangedArea also occur in other interfaces, with other procedures. Here GetImage
// is row 0; in kHOVRasterPortInterfacePairs it is row 6.
constexpr NamePair kHOVLayerInterfacePairs[] = {
    {"GetImage", "HOVLayerGetImageProc"},
    {"GetImageList", "HOVLayerGetImageListProc"},
    {"GetAlphaImage", "HOVLayerGetAlphaImageProc"},
    {"GetChangedArea", "HOVLayerGetChangedAreaProc"},
    {"", ""},
};
GlobalProcTable<4> gHOVLayerInterface{};

// The procedure is the method name with HOV in front and has no ending. Adding Proc by analogy
// with the other creation tables would ask for a different name.
constexpr NamePair kHOVNewChangedAreaInterfacePairs[] = {
    {"NewChangedArea", "HOVNewChangedArea"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewChangedAreaInterface{};

// Four methods and none of the procedures has an ending. The count method is NumDeviceRects,
// without Get.
constexpr NamePair kHOVChangedAreaInterfacePairs[] = {
    {"AddDeviceRect", "HOVChangedAreaAddDeviceRect"},
    {"EraseAll", "HOVChangedAreaEraseAll"},
    {"NumDeviceRects", "HOVChangedAreaNumDeviceRects"},
    {"GetNthDeviceRect", "HOVChangedAreaGetNthDeviceRect"},
    {"", ""},
};
GlobalProcTable<4> gHOVChangedAreaInterface{};

// The iterator and tile created through the first two rows have name tables of their own further
// down, kCHOVVirtualImageIteratorPairs and kCHOVVirtualImageTilePairs, which are resolved through
// a container and not through a cached interface.
constexpr NamePair kHOVNewVirtualImageInterfacePairs[] = {
    {"NewVirtualImageIterator", "HOVNewVirtualImageIteratorProc"},
    {"NewVirtualImageTile", "HOVNewVirtualImageTileProcV2"},
    {"NewVirtualImageProducer", "HOVNewVirtualImageProducerProcV3"},
    {"", ""},
};
GlobalProcTable<3> gHOVNewVirtualImageInterface{};

// Digits at the end of a method are part of its name and have nothing to do with the version
// suffix: NewEPSServer2 goes with HOVNewEPSServer2ProcV3, and NewEPSServer3 with a name that has
// no suffix. The plain, 2 and 3 forms are three separate slots, rows 14 to 16.
constexpr NamePair kHOVNewPaintInterfacePairs[] = {
    {"NewConstantServer", "HOVNewConstantServerProcV3"},
    {"NewAxialShadingServer", "HOVNewAxialShadingServerProcV3"},
    {"NewRadialShadingServer", "HOVNewRadialShadingServerProcV3"},
    {"NewFunctionShadingServer", "HOVNewFunctionShadingServerProcV3"},
    {"NewMeshShadingServer", "HOVNewMeshShadingServerProcV4"},
    {"NewLatticeShadingServer", "HOVNewLatticeShadingServerProcV4"},
    {"NewPatternServer", "HOVNewPatternServerProcV8"},
    {"NewPatternGroupServer", "HOVNewPatternGroupServerProcV2"},
    {"NewSoftMaskServer", "HOVNewSoftMaskServerProcV3"},
    {"NewSoftMaskGroupServer", "HOVNewSoftMaskGroupServerProc"},
    {"NewImageServer", "HOVNewImageServerProcV4"},
    {"NewGradientServer", "HOVNewGradientServerProcV6"},
    {"NewCompositeServer", "HOVNewCompositeServerProcV4"},
    {"NewCompositeServer2", "HOVNewCompositeServer2Proc"},
    {"NewEPSServer", "HOVNewEPSServerProcV4"},
    {"NewEPSServer2", "HOVNewEPSServer2ProcV3"},
    {"NewEPSServer3", "HOVNewEPSServer3Proc"},
    {"", ""},
};
GlobalProcTable<17> gHOVNewPaintInterface{};

// The version stands before Proc in some rows and after it in others: GetImageParametersV4Proc,
// but GetEPSParametersProcV3. GetPatternParameters2V2Proc has both a method digit and a version.
// Order needs care as well, since GetEPSParameters2 at row 18 comes before GetEPSParameters at row
// 19, while the pattern pair at rows 11 and 12 runs the other way round.
constexpr NamePair kHOVPaintInterfacePairs[] = {
    {"GetType", "HOVPaintGetTypeProc"},
    {"GetFlags", "HOVPaintGetFlagsProc"},
    {"GetColorSpace", "HOVPaintGetColorSpaceProcV2"},
    {"GetBoundingBox", "HOVPaintGetBoundingBoxProc"},
    {"Equal", "HOVPaintEqualProc"},
    {"GetUniqueID", "HOVPaintGetUniqueIDProc"},
    {"GetConstantValues", "HOVPaintGetConstantValuesProc"},
    {"GetConstantColorValues", "HOVPaintGetConstantColorValuesProc"},
    {"GetConstantAlpha", "HOVPaintGetConstantAlphaProc"},
    {"GetImageParameters", "HOVPaintGetImageParametersV4Proc"},
    {"PatternHasGraphics", "HOVPaintPatternHasGraphicsProc"},
    {"GetPatternParameters", "HOVPaintGetPatternParametersV4Proc"},
    {"GetPatternParameters2", "HOVPaintGetPatternParameters2V2Proc"},
    {"GetAxialShadingParameters", "HOVPaintGetAxialShadingParametersV2Proc"},
    {"GetRadialShadingParameters", "HOVPaintGetRadialShadingParametersV2Proc"},
    {"GetFunctionShadingParameters", "HOVPaintGetFunctionShadingParametersV2Proc"},
    {"GetTriangleShadingParameters", "HOVPaintGetTriangleShadingParametersV3Proc"},
    {"GetLatticeShadingParameters", "HOVPaintGetLatticeShadingParametersV3Proc"},
    {"GetEPSParameters2", "HOVPaintGetEPSParameters2Proc"},
    {"GetEPSParameters", "HOVPaintGetEPSParametersProcV3"},
    {"GetEPSClient", "HOVPaintGetEPSClientProc"},
    {"NumCompositePaintServers", "HOVPaintNumCompositePaintServersProc"},
    {"GetPaintServerFromComposite", "HOVPaintGetPaintServerFromCompositeProc"},
    {"ConvertCompositeToProcess", "HOVPaintConvertCompositeToProcessProcV7"},
    {"IsGrayRGB", "HOVPaintIsGrayRGBProc"},
    {"EmitsNonBinaryColor", "HOVPaintEmitsNonBinaryColorProc"},
    {"EmitsNonBinaryAlpha", "HOVPaintEmitsNonBinaryAlphaProc"},
    {"Clone", "HOVPaintCloneProcV2"},
    {"CloneToNewCs", "HOVPaintCloneToNewCsProcV4"},
    {"", ""},
};
GlobalProcTable<29> gHOVPaintInterface{};

constexpr NamePair kHOVNewPaintListInterfacePairs[] = {
    {"NewPaintList", "HOVNewPaintListProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewPaintListInterface{};

// Has the add, count and nth layout of the other lists, here with no version suffix on any row.
constexpr NamePair kHOVPaintListInterfacePairs[] = {
    {"AddPaint", "HOVPaintListAddPaintProc"},
    {"GetNumPaints", "HOVPaintListGetNumPaintsProc"},
    {"GetNthPaint", "HOVPaintListGetNthPaintProc"},
    {"", ""},
};
GlobalProcTable<3> gHOVPaintListInterface{};

constexpr NamePair kHOVNewDictionaryInterfacePairs[] = {
    {"NewDictionary", "HOVNewDictionaryProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewDictionaryInterface{};

// Forty-one methods, the longest of the cached interfaces here. Several method names already begin
// with HOV, which gives procedures such as HOVUtilsHOVGradientNewV2. HOVMemStatsWrite is the
// exception, as its procedure is HOVUtilsMemStatsWriteProc without the second HOV.
constexpr NamePair kHOVUtilsInterfacePairs[] = {
    {"RegisterMonitorProc", "HOVUtilsRegisterMonitorProc"},
    {"UnregisterMonitorProc", "HOVUtilsUnregisterMonitorProc"},
    {"HOVGradientNew", "HOVUtilsHOVGradientNewV2"},
    {"HOVGradientSetColorStop", "HOVUtilsHOVGradientSetColorStop"},
    {"HOVGradientAddRef", "HOVUtilsHOVGradientAddRef"},
    {"HOVGradientRelease", "HOVUtilsHOVGradientRelease"},
    {"HOVGradientGetInfo", "HOVUtilsHOVGradientGetInfoV2"},
    {"HOVGradientGetColorStop", "HOVUtilsHOVGradientGetColorStopV2"},
    {"PaintImage", "HOVUtilsPaintImageV2"},
    {"WinInitImage", "HOVUtilsWinInitImageV3"},
    {"SetUncalProfile", "HOVUtilsSetUncalProfile"},
    {"SetUncalProfilePolicy", "HOVUtilsSetUncalProfilePolicyV3"},
    {"ResetDrawWindow", "HOVUtilsResetDrawWindowProc"},
    {"GetXFormCacheSizeMax", "HOVUtilsGetXFormCacheSizeMaxProc"},
    {"GetXFormCacheSizeUsed", "HOVUtilsGetXFormCacheSizeUsedProc"},
    {"SetXFormCacheSizeMax", "HOVUtilsSetXFormCacheSizeMaxProc"},
    {"FlushXFormCache", "HOVUtilsFlushXFormCacheProc"},
    {"FlushGlobalCaches", "HOVUtilsFlushGlobalCachesProc"},
    {"GetGlobalPalette", "HOVUtilsGetGlobalPaletteProc"},
    {"SetClientOptions", "HOVUtilsSetClientOptionsProc"},
    {"GYEnableTags", "HOVUtilsGYEnableTagsProc"},
    {"GYEnableWarningBroadcast", "HOVUtilsGYEnableWarningBroadcastProc"},
    {"GYPythonCallback", "HOVUtilsGYPythonCallbackProc"},
    {"GetHOVCounter", "HOVUtilsGetHOVCounterProc"},
    {"GetHOVCounterCount", "HOVUtilsGetHOVCounterCountProc"},
    {"GetHOVCounterAccumulator", "HOVUtilsGetHOVCounterAccumulatorProc"},
    {"GetHOVCounterNum", "HOVUtilsGetHOVCounterNumProc"},
    {"GetHOVCounterName", "HOVUtilsGetHOVCounterNameProc"},
    {"GetHOVMemStats", "HOVUtilsGetHOVMemStatsProc"},
    {"GetHOVMemStatsNumAllocs", "HOVUtilsGetHOVMemStatsNumAllocsProc"},
    {"GetHOVMemStatsCurAlloc", "HOVUtilsGetHOVMemStatsCurAllocProc"},
    {"GetHOVMemStatsNum", "HOVUtilsGetHOVMemStatsNumProc"},
    {"GetHOVMemStatsName", "HOVUtilsGetHOVMemStatsNameProc"},
    {"HOVMemStatsWrite", "HOVUtilsMemStatsWriteProc"},
    {"CheckGPUCompatibility", "HOVUtilsCheckGPUCompatibilityProc"},
    {"GetGPUInfo", "HOVUtilsGetGPUInfoProc"},
    {"GenerateGPUFailures", "HOVUtilsGenerateGPUFailuresProc"},
    {"GetBoundingBoxPrecision", "HOVUtilsGetBoundingBoxPrecisionProc"},
    {"SetBoundingBoxPrecision", "HOVUtilsSetBoundingBoxPrecisionProc"},
    {"GetQuelpSpotPolicy", "HOVUtilsGetQuelpSpotPolicyProc"},
    {"SetQuelpSpotPolicy", "HOVUtilsSetQuelpSpotPolicyProc"},
    {"", ""},
};
// The size has to follow any change to the long table above. With 41 rows and a smaller array
// here, filling every row would write past the end of procs.
GlobalProcTable<41> gHOVUtilsInterface{};

// Two versions of the same creation stay side by side: NewOPIV4 goes with ProcV4 and NewOPI with
// ProcV3. The newer one is row 0, so row order says nothing about age.
constexpr NamePair kHOVNewOPIInterfacePairs[] = {
    {"NewOPIV4", "HOVNewOPIProcV4"},
    {"NewOPI", "HOVNewOPIProcV3"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewOPIInterface{};

// The two setters come at the end, in rows 15 and 16, while the getters they match are in rows 2
// and 3. GetTiffASCIIField at row 6 and AppendTiffASCIIField at row 14 are split in the same way.
constexpr NamePair kHOVOPIInterfacePairs[] = {
    {"GetFileName", "HOVOPIGetFileName"},
    {"GetImageID", "HOVOPIGetImageID"},
    {"GetBeginDataCmt", "HOVOPIGetBeginDataCmt"},
    {"GetEndDataCmt", "HOVOPIGetEndDataCmt"},
    {"GetCropRect", "HOVOPIGetCropRect"},
    {"GetImageBounds", "HOVOPIGetImageBounds"},
    {"GetTiffASCIIField", "HOVOPIGetTiffASCIIField"},
    {"GetImageWidth", "HOVOPIGetImageWidth"},
    {"GetImageHeight", "HOVOPIGetImageHeight"},
    {"GetProxy", "HOVOPIGetProxy"},
    {"GetOmitImage", "HOVOPIGetOmitImage"},
    {"GetPageNumber", "HOVOPIGetPageNumber"},
    {"GetImageTint", "HOVOPIGetImageTint"},
    {"GetDataType", "HOVOPIGetDataType"},
    {"AppendTiffASCIIField", "HOVOPIAppendTiffASCIIField"},
    {"SetBeginDataCmt", "HOVOPISetBeginDataCmt"},
    {"SetEndDataCmt", "HOVOPISetEndDataCmt"},
    {"", ""},
};
GlobalProcTable<17> gHOVOPIInterface{};

// The creation procedure is at V5. The methods of the created client are listed separately in
// kCHOVEPSClientPairs.
constexpr NamePair kHOVNewEPSClientInterfacePairs[] = {
    {"NewEPSClient", "HOVNewEPSClientProcV5"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewEPSClientInterface{};

// Two pairs share each source line, read from left to right. The three lines hold five methods and
// the closing pair, which is why the cache below has five slots and not three. The V2 forms of New
// and Draw are methods of their own.
constexpr NamePair kHOVPrintMarksInterfacePairs[] = {
    {"New", "HOVPrintMarksNewProc"},           {"NewV2", "HOVPrintMarksNewV2Proc"},
    {"MarkInfo", "HOVPrintMarksMarkInfoProc"}, {"Draw", "HOVPrintMarksDrawProc"},
    {"DrawV2", "HOVPrintMarksDrawV2Proc"},     {"", ""},
};
GlobalProcTable<5> gHOVPrintMarksInterface{};

// The methods New and Info are very short, so the interface name does the telling apart; New is
// also row 0 of the print marks and print session tables.
constexpr NamePair kHOVPrintInfoInterfacePairs[] = {
    {"New", "HOVPrintInfoNewProc"},
    {"Info", "HOVPrintInfoInfoProc"},
    {"", ""},
};
GlobalProcTable<2> gHOVPrintInfoInterface{};

// The method ends in Client although the interface name does not. The methods of the client itself
// are in kCHOVPrintPSResInfoClientPairs.
constexpr NamePair kHOVNewPrintPSResInfoInterfacePairs[] = {
    {"NewPrintPSResInfoClient", "HOVNewPrintPSResInfoClientProc"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewPrintPSResInfoInterface{};

// Twenty-three methods. A W in the method name is not repeated in all of the procedures:
// NewPrintRecord goes with ProcV0-style plain Proc, NewPrintRecordW with ProcV1, NewPrintRecordDC
// with DCProcV1 and NewPrintRecordDCW with DCProcV2. In those rows the suffix alone separates the
// W form from the other, so mixing them up would still name an existing procedure from the list.
constexpr NamePair kHOVPrintSessionInterfacePairs[] = {
    {"New", "HOVPrintSessionNewProc"},
    {"ShowOSPrintDialog", "HOVPrintSessionShowOSPrintDialogProc"},
    {"BeginPrintPrintRec", "HOVPrintSessionBeginPrintPrintRecProcV1"},
    {"BeginPrint", "HOVPrintSessionBeginPrintProcV1"},
    {"GetNextPrintEvent", "HOVPrintSessionGetNextPrintEventProc"},
    {"SetPrintPageParams", "HOVPrintSessionSetPrintPageParamsProcV1"},
    {"NewDefaultPrintRecord", "HOVPrintSessionNewDefaultPrintRecordProc"},
    {"NewPrintRecord", "HOVPrintSessionNewPrintRecordProc"},
    {"NewPrintRecordW", "HOVPrintSessionNewPrintRecordProcV1"},
    {"NewPrintRecordDC", "HOVPrintSessionNewPrintRecordDCProcV1"},
    {"NewPrintRecordDCW", "HOVPrintSessionNewPrintRecordDCProcV2"},
    {"RestorePrintRecord", "HOVPrintSessionRestorePrintRecordProc"},
    {"GetExportFeatureAvailDict", "HOVPrintSessionGetExportFeatureAvailDictProc"},
    {"GetDirectFeatureAvailDict", "HOVPrintSessionGetDirectFeatureAvailDictProc"},
    {"GetAvailablePPDFiles", "HOVPrintSessionGetAvailablePPDFilesProc"},
    {"GetAvailablePPDFiles2", "HOVPrintSessionGetAvailablePPDFilesProcV2"},
    {"CreatePrinterListDict", "HOVPrintSessionCreatePrinterListDictProc"},
    {"PreflightPrintRec", "HOVPrintSessionPreflightPrintRecProc"},
    {"Preflight", "HOVPrintSessionPreflightProc"},
    {"RegisterResources", "HOVPrintSessionRegisterResourcesProc"},
    {"IsPrinterPostScriptW", "HOVPrintSessionIsPrinterPostScriptWProc"},
    {"ShowOSPageSetUpDialog", "HOVPrintSessionShowOSPageSetUpDialogProc"},
    {"IsPrinterXingW", "HOVPrintSessionIsPrinterXingWProc"},
    {"", ""},
};
GlobalProcTable<23> gHOVPrintSessionInterface{};

// The middle row wraps over two lines, so the three methods take up four lines. Its names add
// NonPS to those of the row above.
constexpr NamePair kHOVPrintParamsFactoryInterfacePairs[] = {
    {"CreateDefaultPrintJobParams", "HOVPrintParamsFactoryCreateDefaultPrintJobParamsProc"},
    {"CreateDefaultPrintJobParamsNonPS",
     "HOVPrintParamsFactoryCreateDefaultPrintJobParamsNonPSProc"},
    {"CreateDefaultPrintPageParams", "HOVPrintParamsFactoryCreateDefaultPrintPageParamsProc"},
    {"", ""},
};
GlobalProcTable<3> gHOVPrintParamsFactoryInterface{};

constexpr NamePair kHOVPPDFactoryInterfacePairs[] = {
    {"CreatePPDFromPPDFile", "HOVPPDFactoryCreatePPDFromPPDFileProc"},
    {"CreatePPDFileInfo", "HOVPPDFactoryCreatePPDFileInfoProc"},
    {"", ""},
};
GlobalProcTable<2> gHOVPPDFactoryInterface{};

// UpdatePrintRecord goes with HOVPrintRecordUpdatePrintRecordDictProc; Dict appears only on the
// procedure side. In the row above, both names have it.
constexpr NamePair kHOVPrintRecordInterfacePairs[] = {
    {"GetPrintRecordDict", "HOVPrintRecordGetPrintRecordDictProc"},
    {"UpdatePrintRecord", "HOVPrintRecordUpdatePrintRecordDictProc"},
    {"Flatten", "HOVPrintRecordFlattenProc"},
    {"GetPrintEnvironmentVariables", "HOVPrintRecordGetPrintEnvironmentVariablesProc"},
    {"", ""},
};
GlobalProcTable<4> gHOVPrintRecordInterface{};

// Creation is row 0 and is the only row with a version suffix, ProcV4. The capital P in
// TransParency is part of both strings of the last row and has to stay.
constexpr NamePair kHOVTrapRecorderPortInterfacePairs[] = {
    {"NewPort", "HOVTrapRecorderPortNewPortProcV4"},
    {"GetTrapDisplayList", "HOVTrapRecorderPortGetTrapDisplayListProc"},
    {"GetWEXTransParencyTrappingData", "HOVTrapRecorderPortGetWEXTransParencyTrappingDataProc"},
    {"", ""},
};
GlobalProcTable<3> gHOVTrapRecorderPortInterface{};

// Only the first procedure ends in Proc. The other two are the interface prefix followed by the
// method name.
constexpr NamePair kHOVPrintTrapPreviewerInterfacePairs[] = {
    {"NewTrapGenerator", "HOVPrintTrapPreviewerNewTrapGeneratorProc"},
    {"GetTrapRecorderForPage", "HOVPrintTrapPreviewerGetTrapRecorderForPage"},
    {"ComputeAndInjectTraps", "HOVPrintTrapPreviewerComputeAndInjectTraps"},
    {"", ""},
};
GlobalProcTable<3> gHOVPrintTrapPreviewerInterface{};

// The procedures drop the word Graphic that the methods end in: AppendSiblingGraphic goes with
// HOVGraphicBaseAppendSibling, and RemoveThisGraphic with HOVGraphicBaseRemove. In
// SetUserDataCallbackProc and GetGlobalUserDataCallbackProc, Proc is part of the method name.
constexpr NamePair kHOVGraphicBaseInterfacePairs[] = {
    {"GetParentGraphic", "HOVGraphicBaseGetParent"},
    {"SetUserData", "HOVGraphicBaseSetUserDataV2"},
    {"GetUserData", "HOVGraphicBaseGetUserDataV2"},
    {"SetUserDataCallbackProc", "HOVGraphicBaseSetUserDataCallbackProc"},
    {"GetGlobalUserDataCallbackProc", "HOVGraphicBaseGetGlobalUserDataCallbackProc"},
    {"SetOutlining", "HOVGraphicBaseSetOutlining"},
    {"GetOutlining", "HOVGraphicBaseGetOutlining"},
    {"AppendSiblingGraphic", "HOVGraphicBaseAppendSibling"},
    {"PrependSiblingGraphic", "HOVGraphicBasePrependSibling"},
    {"RemoveThisGraphic", "HOVGraphicBaseRemove"},
    {"ReplaceThisGraphic", "HOVGraphicBaseReplace"},
    {"", ""},
};
GlobalProcTable<11> gHOVGraphicBaseInterface{};

// The plain group is at V3 and the fill and stroke group has no suffix.
constexpr NamePair kHOVNewGraphicGroupInterfacePairs[] = {
    {"NewGroup", "HOVNewGraphicGroupV3"},
    {"NewFillAndStrokeGroup", "HOVNewGraphicFillAndStrokeGroup"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewGraphicGroupInterface{};

// Thirty-seven methods. Rows 25 to 28, the visibility setters and getters, use HOVGraphic
// procedures and not HOVGraphicGroup ones. They are the same four procedure names as in
// kHOVGraphicInterfacePairs, where they stand at rows 31 to 34, so a change of name has to be made
// in both tables.
constexpr NamePair kHOVGraphicGroupInterfacePairs[] = {
    {"SetGroupOptions", "HOVGraphicGroupSetGroupOptions"},
    {"GetGroupOptions", "HOVGraphicGroupGetGroupOptions"},
    {"IsFillAndStroke", "HOVGraphicGroupIsFillAndStroke"},
    {"SetGroupMatrix", "HOVGraphicGroupSetGroupMatrix"},
    {"GetGroupMatrix", "HOVGraphicGroupGetGroupMatrix"},
    {"SetGroupGraphic", "HOVGraphicGroupSetGroupGraphic"},
    {"GetGroupGraphic", "HOVGraphicGroupGetGroupGraphic"},
    {"SetGroupColorSpace", "HOVGraphicGroupSetGroupColorSpace"},
    {"GetGroupColorSpace", "HOVGraphicGroupGetGroupColorSpace"},
    {"SetGroupNamedDict", "HOVGraphicGroupSetGroupNamedDict"},
    {"GetGroupNamedDict", "HOVGraphicGroupGetGroupNamedDict"},
    {"GetBoundingBox", "HOVGraphicGroupGetBoundingBox"},
    {"AppendGraphic", "HOVGraphicGroupAppendGraphic"},
    {"AppendGraphicPath2", "HOVGraphicGroupAppendGraphicPathV2"},
    {"AppendPathPoints2", "HOVGraphicGroupAppendPathPointsV2"},
    {"PrependGraphic", "HOVGraphicGroupPrependGraphic"},
    {"FinalizeGroup", "HOVGraphicGroupFinalizeGroup"},
    {"IsFinalized", "HOVGraphicGroupIsFinalized"},
    {"FlushCache", "HOVGraphicGroupFlushCacheV2"},
    {"ClearDirtyRects", "HOVGraphicGroupClearDirtyRects"},
    {"AddDirtyRects", "HOVGraphicGroupAddDirtyRects"},
    {"InvalidateArtwork", "HOVGraphicGroupInvalidateArtwork"},
    {"IterateGraphics", "HOVGraphicGroupIterateGraphics"},
    {"HitGraphic", "HOVGraphicGroupHitGraphic"},
    {"HitPath", "HOVGraphicGroupHitPath"},
    {"SetVisibility", "HOVGraphicSetVisibility"},
    {"GetVisibility", "HOVGraphicGetVisibility"},
    {"SetBinaryVisibility", "HOVGraphicSetBinaryVisibility"},
    {"GetBinaryVisibility", "HOVGraphicGetBinaryVisibility"},
    {"AttachSymbol", "HOVGraphicGroupAttachSymbol"},
    {"IsSymbolDefinition", "HOVGraphicGroupIsSymbolDefinition"},
    {"IsSymbolInstance", "HOVGraphicGroupIsSymbolInstance"},
    {"SetDimming", "HOVGraphicGroupSetDimming"},
    {"GetDimming", "HOVGraphicGroupGetDimming"},
    {"GetDominantColorSpace", "HOVGraphicGroupGetDominantColorSpace"},
    {"SetPortOptionsAndMask", "HOVGraphicGroupSetPortOptionsAndMask"},
    {"GetPortOptionsAndMask", "HOVGraphicGroupGetPortOptionsAndMask"},
    {"", ""},
};
GlobalProcTable<37> gHOVGraphicGroupInterface{};

// The procedures repeat the method after the HOVNewGraphic prefix, which gives New twice, as in
// HOVNewGraphicNewHOVGraphicLeaf. The last two rows differ only in the Dict ending.
constexpr NamePair kHOVNewGraphicInterfacePairs[] = {
    {"NewHOVGraphicLeaf", "HOVNewGraphicNewHOVGraphicLeaf"},
    {"NewHOVFullGraphicLeaf", "HOVNewGraphicNewHOVFullGraphicLeafV2"},
    {"NewHOVGraphicMetadata", "HOVNewGraphicNewHOVGraphicMetadata"},
    {"NewHOVGraphicMetadataDict", "HOVNewGraphicNewHOVGraphicMetadataDict"},
    {"", ""},
};
GlobalProcTable<4> gHOVNewGraphicInterface{};

// Thirty-seven methods, the same number as the group table but with a different order, so slots of
// the two are not interchangeable: GetBoundingBox is row 20 here and row 11 there. SetSourceCopy
// has a V2 suffix and its getter has none.
constexpr NamePair kHOVGraphicInterfacePairs[] = {
    {"GetType", "HOVGraphicGetType"},
    {"SetOverPrint", "HOVGraphicSetOverPrint"},
    {"GetOverPrint", "HOVGraphicGetOverPrint"},
    {"SetBlendingMode", "HOVGraphicSetBlendingMode"},
    {"GetBlendingMode", "HOVGraphicGetBlendingMode"},
    {"SetColorServer", "HOVGraphicSetColorServer"},
    {"GetColorServer", "HOVGraphicGetColorServer"},
    {"SetColorServerAIS", "HOVGraphicSetColorServerAIS"},
    {"GetColorServerAIS", "HOVGraphicGetColorServerAIS"},
    {"SetAlphaServer", "HOVGraphicSetAlphaServer"},
    {"GetAlphaServer", "HOVGraphicGetAlphaServer"},
    {"SetAlpha", "HOVGraphicSetAlpha"},
    {"GetAlpha", "HOVGraphicGetAlpha"},
    {"SetAlphaAIS", "HOVGraphicSetAlphaAIS"},
    {"GetAlphaAIS", "HOVGraphicGetAlphaAIS"},
    {"SetPath", "HOVGraphicSetPath"},
    {"GetPath", "HOVGraphicGetPath"},
    {"SetSourceCopy", "HOVGraphicSetSourceCopyV2"},
    {"GetSourceCopy", "HOVGraphicGetSourceCopy"},
    {"GetMatteBeforeColorConvert", "HOVGraphicGetMatteBeforeColorConvert"},
    {"GetBoundingBox", "HOVGraphicGetBoundingBox"},
    {"InPath", "HOVGraphicInPathV2"},
    {"FlushCache", "HOVGraphicFlushCache"},
    {"SetRenderIntent", "HOVGraphicSetRenderIntent"},
    {"GetRenderIntent", "HOVGraphicGetRenderIntent"},
    {"SetOverPrintMode", "HOVGraphicSetOverPrintMode"},
    {"GetOverPrintMode", "HOVGraphicGetOverPrintMode"},
    {"SetBlackGeneration", "HOVGraphicSetBlackGeneration"},
    {"GetBlackGeneration", "HOVGraphicGetBlackGeneration"},
    {"SetUnderColorRemoval", "HOVGraphicSetUnderColorRemoval"},
    {"GetUnderColorRemoval", "HOVGraphicGetUnderColorRemoval"},
    {"SetVisibility", "HOVGraphicSetVisibility"},
    {"GetVisibility", "HOVGraphicGetVisibility"},
    {"SetBinaryVisibility", "HOVGraphicSetBinaryVisibility"},
    {"GetBinaryVisibility", "HOVGraphicGetBinaryVisibility"},
    {"SetDrawFixedSize", "HOVGraphicSetDrawFixedSize"},
    {"GetDrawFixedSize", "HOVGraphicGetDrawFixedSize"},
    {"", ""},
};
GlobalProcTable<37> gHOVGraphicInterface{};

// The procedures share the HOVGraphicGet prefix with kHOVGraphicInterfacePairs and do not carry
// the interface's own name. HOVGraphicGetMetadataType is thus distinct from HOVGraphicGetType by
// one word.
constexpr NamePair kHOVGraphicMetadataInterfacePairs[] = {
    {"GetMetadataType", "HOVGraphicGetMetadataType"},
    {"GetMetadataGState", "HOVGraphicGetMetadataGState"},
    {"GetMetadataDict", "HOVGraphicGetMetadataDict"},
    {"", ""},
};
GlobalProcTable<3> gHOVGraphicMetadataInterface{};

constexpr NamePair kHOVNewGraphicIteratorInterfacePairs[] = {
    {"NewHOVGraphicIterator", "HOVNewGraphicIteratorNewHOVGraphicIterator"},
    {"", ""},
};
GlobalProcTable<1> gHOVNewGraphicIteratorInterface{};

// RemoveCurGraphic and RemoveAndKeepCurGraphic are neighbouring rows, 6 and 7, with names that are
// easy to confuse. PeekCurGraphic and CloneCurGraphic at rows 4 and 5 are likewise two separate
// ways to reach the current graphic.
constexpr NamePair kHOVGraphicIteratorInterfacePairs[] = {
    {"Descend", "HOVGraphicIteratorDescend"},
    {"Ascend", "HOVGraphicIteratorAscend"},
    {"Advance", "HOVGraphicIteratorAdvance"},
    {"Retreat", "HOVGraphicIteratorRetreat"},
    {"PeekCurGraphic", "HOVGraphicIteratorPeekCurGraphic"},
    {"CloneCurGraphic", "HOVGraphicIteratorCloneCurGraphic"},
    {"RemoveCurGraphic", "HOVGraphicIteratorRemoveCurGraphic"},
    {"RemoveAndKeepCurGraphic", "HOVGraphicIteratorRemoveAndKeepCurGraphic"},
    {"AppendToCurGraphic", "HOVGraphicIteratorAppendToCurGraphic"},
    {"PrependToCurGraphic", "HOVGraphicIteratorPrependToCurGraphic"},
    {"ReplaceCurGraphic", "HOVGraphicIteratorReplaceCurGraphic"},
    {"", ""},
};
GlobalProcTable<11> gHOVGraphicIteratorInterface{};

constexpr NamePair kHOVStripeListInterfacePairs[] = {
    {"IsSymmetric", "HOVStripeListIsSymmetric"},
    {"AddStripe", "HOVStripeListAddStripe"},
    {"GetNumStripes", "HOVStripeListGetNumStripes"},
    {"GetNthStripe", "HOVStripeListGetNthStripe"},
    {"", ""},
};
GlobalProcTable<4> gHOVStripeListInterface{};

// Creation has its own interface, but the procedures use the HOVStripeList prefix of the table
// above, with New moved behind it: HOVStripeListNewEmptyStripeList.
constexpr NamePair kHOVNewStripeListInterfacePairs[] = {
    {"NewEmptyStripeList", "HOVStripeListNewEmptyStripeList"},
    {"NewSingleStripeList", "HOVStripeListNewSingleStripeList"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewStripeListInterface{};

// GetNumStripes is also a method of HOVStripeListInterface. There it is row 2 and here row 3, with
// a different procedure in each.
constexpr NamePair kHOVStrokeParameterInterfacePairs[] = {
    {"GetStrokeOptions", "HOVStrokeParameterGetStrokeOptions"},
    {"GetStrokeParams", "HOVStrokeParameterGetStrokeParams"},
    {"GetStripes", "HOVStrokeParameterGetStripes"},
    {"GetNumStripes", "HOVStrokeParameterGetNumStripes"},
    {"IsCompoundStroke", "HOVStrokeParameterIsCompoundStroke"},
    {"HasSymmetricStripes", "HOVStrokeParameterHasSymmetricStripes"},
    {"EnumerateStripes", "HOVStrokeParameterEnumerateStripes"},
    {"", ""},
};
GlobalProcTable<7> gHOVStrokeParameterInterface{};

// As with the stripe lists, the procedures keep the HOVStrokeParameter prefix without New,
// although the interface name has it.
constexpr NamePair kHOVNewStrokeParameterInterfacePairs[] = {
    {"NewStrokeParameters", "HOVStrokeParameterNewStrokeParameters"},
    {"NewStrokeStripesAndParameters", "HOVStrokeParameterNewStrokeStripesAndParameters"},
    {"", ""},
};
GlobalProcTable<2> gHOVNewStrokeParameterInterface{};

// Twenty-five methods; one wraps onto a second line. The 23 rows from CreateProfileSwapPipe on
// name the same methods as the last 23 rows of kKQLineMgrInterfacePairs, but not in the same
// order: CreateInkManageSegment is row 19 here and row 17 there. Some procedures end in Proc2 and
// one in ProcV3, so the 2 is not always preceded by V.
constexpr NamePair kKQLineUtilsInterfacePairs[] = {
    {"GetPipelineMgr", "KQLineUtilsGetPipelineMgrProc"},
    {"ResampleImage", "KQLineUtilsResampleImageProc2"},
    {"CreateProfileSwapPipe", "KQLineUtilsCreateProfileSwapPipeProc"},
    {"CreateGrayToKSegment", "KQLineUtilsCreateGrayToKSegmentProc"},
    {"CreateProcessConvSegment", "KQLineUtilsCreateProcessConvSegmentProc"},
    {"CreateTagUntagSegment", "KQLineUtilsCreateTagUntagSegmentProc"},
    {"CreateDPOESegment", "KQLineUtilsCreateDPOESegmentProc"},
    {"CreateSimOPSegment", "KQLineUtilsCreateSimOPSegmentProc"},
    {"CreateAlphaStripSegment", "KQLineUtilsCreateAlphaStripSegmentProc"},
    {"CreateStripOverprintSegment", "KQLineUtilsCreateStripOverprintSegmentProc"},
    {"CreateColorConvCacheMUXSegment", "KQLineUtilsCreateColorConvCacheMUXSegmentProc"},
    {"CreateMUXTerminatorSegment", "KQLineUtilsCreateMUXTerminatorSegmentProc"},
    {"CreateEPSOnlyProcessingSegment", "KQLineUtilsCreateEPSOnlyProcessingSegmentProc"},
    {"CreateSpotNormalizeSegment", "KQLineUtilsCreateSpotNormalizeSegmentProc"},
    {"CreateEPSDecoderSegment", "KQLineUtilsCreateEPSDecoderSegmentProc"},
    {"CreatePatternDecoderSegment2", "KQLineUtilsCreatePatternDecoderSegmentProc2"},
    {"CreatePatternDecoderSegment", "KQLineUtilsCreatePatternDecoderSegmentProcV3"},
    {"CreatePatternCollectorSegment", "KQLineUtilsCreatePatternCollectorSegmentProc"},
    {"CreateMTSegment", "KQLineUtilsCreateMTSegmentProc"},
    {"CreateInkManageSegment", "KQLineUtilsCreateInkManageSegmentProc"},
    {"CreateImageDownsampleSegment", "KQLineUtilsCreateImageDownsampleSegmentProc2"},
    {"CreateDecodeNormalizeSegment", "KQLineUtilsCreateDecodeNormalizeSegmentProc"},
    {"CreateImageCroppingSegment", "KQLineUtilsCreateImageCroppingSegmentProc"},
    {"CreateForceOPMToZeroForCalCMYKSegment",
     "KQLineUtilsCreateForceOPMToZeroForCalCMYKSegmentProc"},
    {"CreateType3FontUnrollSegment", "KQLineUtilsCreateType3FontUnrollSegmentProc"},
    {"", ""},
};
GlobalProcTable<25> gKQLineUtilsInterface{};

// Neither column has the HOV prefix, and the procedure is the method name with Proc and in two
// cases a version added. The External forms have one, V3 or V4, and the Basic forms do not.
constexpr NamePair kNewKQLineSegmentInterfacePairs[] = {
    {"NewExternalKQLineSegment", "NewExternalKQLineSegmentProcV3"},
    {"NewExternalKQColorConvSegment", "NewExternalKQColorConvSegmentProcV4"},
    {"NewBasicKQLineSegment", "NewBasicKQLineSegmentProc"},
    {"NewBasicKQColorConvSegment", "NewBasicKQColorConvSegmentProc"},
    {"", ""},
};
GlobalProcTable<4> gNewKQLineSegmentInterface{};

// Creation is part of the list interface itself, and its procedure is just KQLineSegmentListProc,
// without New. The order also differs from the HOV lists: counting is row 2, ReserveSize row 3 and
// fetching the nth row 4.
constexpr NamePair kKQLineSegmentListInterfacePairs[] = {
    {"NewSegmentList", "KQLineSegmentListProc"},
    {"AddKQLineSegment", "KQLineSegmentListAddKQLineSegmentProc"},
    {"GetNumSegments", "KQLineSegmentListGetNumSegmentsProc"},
    {"ReserveSize", "KQLineSegmentListReserveSizeProc"},
    {"GetNthKQLineSegment", "KQLineSegmentListGetNthKQLineSegmentProc"},
    {"", ""},
};
GlobalProcTable<5> gKQLineSegmentListInterface{};

// The creation procedure is KQLineErrorHandlerNewProc, with New behind the prefix and the rest of
// the method name left out.
constexpr NamePair kKQLineErrorHandlerInterfacePairs[] = {
    {"NewKQLineErrorHandler", "KQLineErrorHandlerNewProc"},
    {"Error", "KQLineErrorHandlerErrorProc"},
    {"", ""},
};
GlobalProcTable<2> gKQLineErrorHandlerInterface{};

// Thirty-five methods: twelve for the manager itself in rows 0 to 11, then the 23 Create rows.
// Apart from row 0 the procedures do not end in Proc, which keeps them distinct from the
// KQLineUtils procedures for methods of the same name. PrePendSegment has a second capital in both
// columns.
constexpr NamePair kKQLineMgrInterfacePairs[] = {
    {"NewMgr", "KQLineMgrNewProc"},
    {"IsPipelineEnabled", "KQLineMgrIsPipelineEnabled"},
    {"EnablePipeline", "KQLineMgrEnablePipeline"},
    {"AppendSegment", "KQLineMgrAppendSegment"},
    {"PrePendSegment", "KQLineMgrPrePendSegment"},
    {"InsertSegment", "KQLineMgrInsertSegment"},
    {"RemoveSegment", "KQLineMgrRemoveSegment"},
    {"GetNthSegment", "KQLineMgrGetNthSegment"},
    {"GetSegmentCount", "KQLineMgrGetSegmentCount"},
    {"GetEntrySegment", "KQLineMgrGetEntrySegment"},
    {"SetEntrySegment", "KQLineMgrSetEntrySegment"},
    {"InstallInHOVPort", "KQLineMgrInstallInHOVPort"},
    {"CreateProfileSwapPipe", "KQLineMgrCreateProfileSwapPipe"},
    {"CreateGrayToKSegment", "KQLineMgrCreateGrayToKSegmentV2"},
    {"CreateProcessConvSegment", "KQLineMgrCreateProcessConvSegmentV2"},
    {"CreateTagUntagSegment", "KQLineMgrCreateTagUntagSegmentV2"},
    {"CreateDPOESegment", "KQLineMgrCreateDPOESegment"},
    {"CreateInkManageSegment", "KQLineMgrCreateInkManageSegment"},
    {"CreateSimOPSegment", "KQLineMgrCreateSimOPSegment"},
    {"CreateAlphaStripSegment", "KQLineMgrCreateAlphaStripSegment"},
    {"CreateStripOverprintSegment", "KQLineMgrCreateStripOverprintSegment"},
    {"CreateColorConvCacheMUXSegment", "KQLineMgrCreateColorConvCacheMUXSegment"},
    {"CreateMUXTerminatorSegment", "KQLineMgrCreateMUXTerminatorSegment"},
    {"CreateEPSOnlyProcessingSegment", "KQLineMgrCreateEPSOnlyProcessingSegment"},
    {"CreateSpotNormalizeSegment", "KQLineMgrCreateSpotNormalizeSegment"},
    {"CreateEPSDecoderSegment", "KQLineMgrCreateEPSDecoderSegment"},
    {"CreatePatternDecoderSegment2", "KQLineMgrCreatePatternDecoderSegment2"},
    {"CreatePatternDecoderSegment", "KQLineMgrCreatePatternDecoderSegmentV3"},
    {"CreatePatternCollectorSegment", "KQLineMgrCreatePatternCollectorSegment"},
    {"CreateImageDownsampleSegment", "KQLineMgrCreateImageDownsampleSegment2"},
    {"CreateImageCroppingSegment", "KQLineMgrCreateImageCroppingSegment"},
    {"CreateDecodeNormalizeSegment", "KQLineMgrCreateDecodeNormalizeSegment"},
    {"CreateMTSegment", "KQLineMgrCreateMTSegment"},
    {"CreateForceOPMToZeroForCalCMYKSegment", "KQLineMgrCreateForceOPMToZeroForCalCMYKSegment"},
    {"CreateType3FontUnrollSegment", "KQLineMgrCreateType3FontUnrollSegment"},
    {"", ""},
};
GlobalProcTable<35> gKQLineMgrInterface{};

// MapPaint, MapShadingPaint and MapCompositePaint are three slots, rows 3 to 5, so the kind of
// paint decides which one a caller needs.
constexpr NamePair kKQInkMgrUtilsInterfacePairs[] = {
    {"NewInkMgrUtils", "KQInkMgrUtilsNewProc"},
    {"MapColorSpaceAndValue", "KQInkMgrUtilsMapColorSpaceAndValueProc"},
    {"MapImage", "KQInkMgrUtilsMapImageProc"},
    {"MapPaint", "KQInkMgrUtilsMapPaintProc"},
    {"MapShadingPaint", "KQInkMgrUtilsMapShadingPaintProc"},
    {"MapCompositePaint", "KQInkMgrUtilsMapCompositePaintProc"},
    {"ValidateNChannelColorSpace", "KQInkMgrUtilsValidateNChannelColorSpaceProc"},
    {"", ""},
};
GlobalProcTable<7> gKQInkMgrUtilsInterface{};

// Sixty-six methods, resolved through a container by LoadCHOVPortProcs, so there is no cache below
// it. Rows 60 to 63, Clone, CopyEntries, Get and Set, use ZELDictionary procedures in place of
// HOVPort ones. TextClip and TextClipNoList go with names that put List and NoList before Clip, so
// those two cannot be formed from the method.
constexpr NamePair kCHOVPortPairs[] = {
    {"GetPortType", "HOVPortGetPortTypeProc"},
    {"GetXUBError", "HOVPortGetXUBErrorProc"},
    {"SetXUBError", "HOVPortSetXUBErrorProc"},
    {"PortOptions", "HOVPortOptionsProcV3"},
    {"SetLinearizationFunction", "HOVPortSetLinearizationFunctionProc"},
    {"IsSpotColorPlate", "HOVPortIsSpotColorPlateProc"},
    {"IsSpotColorCs", "HOVPortIsSpotColorCsProc"},
    {"SetTextGridSize", "HOVPortSetTextGridSizeProc"},
    {"SetTransfer", "HOVPortSetTransferProc"},
    {"SetFlat", "HOVPortSetFlatProc"},
    {"SetSmoothness", "HOVPortSetSmoothnessProc"},
    {"SetHalftone", "HOVPortSetHalftoneProc"},
    {"SetColorConvertOptions", "HOVPortSetColorConvertOptionsProc"},
    {"GetColorConvertOptions", "HOVPortGetColorConvertOptionsProc"},
    {"SetRenderIntent", "HOVPortSetRenderIntentProc"},
    {"SetOverPrintMode", "HOVPortSetOverPrintModeProc"},
    {"SetUnderColorRemoval", "HOVPortSetUnderColorRemovalProc"},
    {"SetBlackGeneration", "HOVPortSetBlackGenerationProc"},
    {"NewPath", "HOVPortNewPathProc"},
    {"MoveTo", "HOVPortMoveToProc"},
    {"RMoveTo", "HOVPortRMoveToProc"},
    {"LineTo", "HOVPortLineToProc"},
    {"CurveTo", "HOVPortCurveToProc"},
    {"CurveToV", "HOVPortCurveToVProc"},
    {"ClosePath", "HOVPortClosePathProc"},
    {"Rect", "HOVPortRectProc"},
    {"Clip", "HOVPortClipProcV2"},
    {"EOClip", "HOVPortEOClipProcV2"},
    {"ClipPath", "HOVPortClipPathProc"},
    {"SetAlpha", "HOVPortSetAlphaProc"},
    {"SetAlphaServer", "HOVPortSetAlphaServerProcV4"},
    {"RemoveAlphaServer", "HOVPortRemoveAlphaServerProc"},
    {"StartTransparencyGroup", "HOVPortStartTransparencyGroupProcV2"},
    {"EndTransparencyGroup", "HOVPortEndTransparencyGroupProcV2"},
    {"SetOverPrint", "HOVPortSetOverPrintProc"},
    {"SetBlendingMode", "HOVPortSetBlendingModeProc"},
    {"GSave", "HOVPortGSaveProc"},
    {"GRestore", "HOVPortGRestoreProc"},
    {"Translate", "HOVPortTranslateProc"},
    {"Scale", "HOVPortScaleProc"},
    {"Concat", "HOVPortConcatProc"},
    {"Rotate", "HOVPortRotateProc"},
    {"SetLineWidth", "HOVPortSetLineWidthProc"},
    {"SetLineDash", "HOVPortSetLineDashProc"},
    {"SetLineCap", "HOVPortSetLineCapProc"},
    {"SetLineJoin", "HOVPortSetLineJoinProc"},
    {"SetMiterLimit", "HOVPortSetMiterLimitProc"},
    {"SetStrokeAdjust", "HOVPortSetStrokeAdjustProc"},
    {"SetColorServer", "HOVPortSetColorServerProcV4"},
    {"Fill", "HOVPortFillProcV2"},
    {"EOFill", "HOVPortEOFillProcV2"},
    {"FillPath", "HOVPortFillPathProc"},
    {"Stroke", "HOVPortStrokeProcV2"},
    {"StrokePath", "HOVPortStrokePathProc"},
    {"Image", "HOVPortImageProcV2"},
    {"Show", "HOVPortShowProcV5"},
    {"ShowNoList", "HOVPortShowNoListProcV5"},
    {"TextClip", "HOVPortTextListClipProc"},
    {"TextClipNoList", "HOVPortTextNoListClipProc"},
    {"ShadingFill", "HOVPortShadingFillProcV2"},
    {"Clone", "ZELDictionaryCloneProc"},
    {"CopyEntries", "ZELDictionaryCopyEntriesProc"},
    {"Get", "ZELDictionaryGetProc"},
    {"Set", "ZELDictionarySetProc"},
    {"BeginGroup", "HOVPortBeginGroupProc"},
    {"EndGroup", "HOVPortEndGroupProc"},
    {"", ""},
};

// Twenty-two methods. Rows 4 to 8, from GetRenderIntent to GetGStateColorOptions, use the HOVPort
// prefix, while the others use HOVGStatePort. StrokePath is also in the port table but with
// another procedure, so a table filled from one list cannot stand in for the other.
constexpr NamePair kCHOVGStatePortPairs[] = {
    {"IsGStatePort", "HOVGStatePortIsGStatePortProc"},
    {"GetMatrix", "HOVGStatePortGetMatrixProc"},
    {"GetTMLMatrix", "HOVGStatePortGetTMLMatrixProc"},
    {"GetStrokeParams", "HOVGStatePortGetStrokeParamsProc"},
    {"GetRenderIntent", "HOVPortGetRenderIntentProc"},
    {"GetOverPrintMode", "HOVPortGetOverPrintModeProc"},
    {"GetUnderColorRemoval", "HOVPortGetUnderColorRemovalProc"},
    {"GetBlackGeneration", "HOVPortGetBlackGenerationProc"},
    {"GetGStateColorOptions", "HOVPortGetGStateColorOptionsProc"},
    {"CurrentGStateLevel", "HOVGStatePortCurrentGStateLevelProc"},
    {"GetTransparencyGroupInfo", "HOVGStatePortGetTransparencyGroupInfoProc"},
    {"GetAlpha", "HOVGStatePortGetAlphaProc"},
    {"GetBlendingMode", "HOVGStatePortGetBlendingModeProc"},
    {"GetOverPrint", "HOVGStatePortGetOverPrintProc"},
    {"StrokePath", "HOVGStatePortStrokePathProc"},
    {"SimplifyPath", "HOVGStatePortSimplifyPathProc"},
    {"IteratePathSegs", "HOVGStatePortIteratePathSegsProc"},
    {"SetMatrix", "HOVGStatePortSetMatrixProc"},
    {"GetColorServer", "HOVGStatePortGetColorServerProcV3"},
    {"GetAlphaServer", "HOVGStatePortGetAlphaServerProcV3"},
    {"PSPassThrough", "HOVGStatePortPSPassThroughProcV2"},
    {"AddComment", "HOVGStatePortAddCommentProc"},
    {"", ""},
};

// Thirty-two methods. The prefix already ends in Port, which gives HOVGraphixPortPortOptionsProc
// with the word twice. GetPortColorSpace is the one procedure here without a Proc ending.
// StartDrawing and StartDrawingArea are separate rows, at ProcV3 and ProcV4.
constexpr NamePair kCHOVGraphixPortPairs[] = {
    {"GetPortType", "HOVGraphixPortGetPortTypeProc"},
    {"StartGroup", "HOVGraphixPortStartGroupProc"},
    {"EndGroup", "HOVGraphixPortEndGroupProc"},
    {"EndGroupGetImage", "HOVGraphixPortEndGroupGetImageProc"},
    {"DrawGraphic", "HOVGraphixPortDrawGraphicProc"},
    {"DrawArtworkIterator", "HOVGraphixPortDrawArtworkIteratorProc"},
    {"SetColorConvertOptions", "HOVGraphixPortSetColorConvertOptionsProc"},
    {"GetColorConvertOptions", "HOVGraphixPortGetColorConvertOptionsProc"},
    {"SetVisibility", "HOVGraphixPortSetVisibilityProc"},
    {"GetVisibility", "HOVGraphixPortGetVisibilityProc"},
    {"IsMarkingPort", "HOVGraphixPortIsMarkingPortProc"},
    {"StartDrawing", "HOVGraphixPortStartDrawingProcV3"},
    {"StartDrawingArea", "HOVGraphixPortStartDrawingAreaProcV4"},
    {"EndDrawing", "HOVGraphixPortEndDrawingProc"},
    {"SetDrawingMatrix", "HOVGraphixPortSetDrawingMatrixProc"},
    {"PortOptions", "HOVGraphixPortPortOptionsProc"},
    {"GetDeviceBounds", "HOVGraphixPortGetDeviceBoundsProc"},
    {"GetGroupDeviceBounds", "HOVGraphixPortGetGroupDeviceBoundsProc"},
    {"Erase", "HOVGraphixPortEraseProc"},
    {"GetChangedArea", "HOVGraphixPortGetChangedAreaProc"},
    {"CullWithDirtyRects", "HOVGraphixPortCullWithDirtyRectsProc"},
    {"SetGreekInfo", "HOVGraphixPortSetGreekInfoProc"},
    {"GetGreekSize", "HOVGraphixPortGetGreekSizeProc"},
    {"SetWireFrameInfo", "HOVGraphixPortSetWireFrameInfoProc"},
    {"GetWireFrameMode", "HOVGraphixPortGetWireFrameModeProc"},
    {"SetLinearizationGamma", "HOVGraphixPortSetLinearizationGammaProc"},
    {"GetLinearizationGamma", "HOVGraphixPortGetLinearizationGammaProc"},
    {"GetLayer", "HOVGraphixPortGetLayerProcV2"},
    {"GetPortColorSpace", "HOVGraphixPortGetPortColorSpace"},
    {"GetXUBError", "HOVGraphixPortGetXUBErrorProc"},
    {"SetXUBError", "HOVGraphixPortSetXUBErrorProc"},
    {"XORBlendMode", "HOVGraphixPortXORBlendModeProc"},
    {"", ""},
};

// The procedures have Container in their names after the iterator prefix, a word that does not
// occur in the methods.
constexpr NamePair kCHOVVirtualImageIteratorPairs[] = {
    {"GetTile", "HOVVirtualImageIteratorContainerGetTile"},
    {"GetTileImage", "HOVVirtualImageIteratorContainerGetTileImage"},
    {"", ""},
};

// GetProducer goes with HOVVirtualImageGetProducerProc, without Tile and with Proc; the other
// three rows have Tile and no Proc.
constexpr NamePair kCHOVVirtualImageTilePairs[] = {
    {"GetProducer", "HOVVirtualImageGetProducerProc"},
    {"GetBuffer", "HOVVirtualImageTileGetBuffer"},
    {"GetBounds", "HOVVirtualImageTileGetBounds"},
    {"GetByteWidth", "HOVVirtualImageTileGetByteWidth"},
    {"", ""},
};

// The procedures use HOVEPSContainer as their prefix, not HOVEPSClient. PlayArtwork and PlayEPS
// are at V2, and ExamineArtwork goes with a longer name ending in ForProperties.
constexpr NamePair kCHOVEPSClientPairs[] = {
    {"GetType", "HOVEPSContainerGetType"},
    {"PlayArtwork", "HOVEPSContainerPlayArtworkV2"},
    {"GetInjectionType", "HOVEPSContainerGetInjectionType"},
    {"GetEPSResourceServer", "HOVEPSContainerGetEPSResourceServer"},
    {"GetOPI", "HOVEPSContainerGetOPI"},
    {"GetFontPSStream", "HOVEPSContainerGetFontPSStream"},
    {"InjectEPSContent", "HOVEPSContainerInjectEPSContent"},
    {"ExamineArtwork", "HOVEPSContainerExamineArtworkForProperties"},
    {"PlayEPS", "HOVEPSContainerPlayEPSV2"},
    {"", ""},
};

// Twenty-one methods. MakePSVMAvail and its V2 form are both listed, and for FontResStatusChngV2
// the V2 belongs to the method name. QueryPrinterRes is different: there the V2 is found only on
// the procedure side.
constexpr NamePair kCHOVPrintDeviceControllerPairs[] = {
    {"MakePSVMAvail", "HOVPrintDeviceControllerMakePSVMAvail"},
    {"MakePSVMAvailV2", "HOVPrintDeviceControllerMakePSVMAvailV2"},
    {"FindPSResource", "HOVPrintDeviceControllerFindPSResource"},
    {"RegisterPSResource", "HOVPrintDeviceControllerRegisterPSResource"},
    {"GetASCIIStream", "HOVPrintDeviceControllerGetASCIIStream"},
    {"GetBinaryStream", "HOVPrintDeviceControllerGetBinaryStream"},
    {"GetCanDoBinary", "HOVPrintDeviceControllerGetCanDoBinary"},
    {"SetCanDoBinary", "HOVPrintDeviceControllerSetCanDoBinary"},
    {"GetTTFontDownload", "HOVPrintDeviceControllerGetTTFontDownload"},
    {"GetTTCIDFontAsType2", "HOVPrintDeviceControllerGetTTCIDFontAsType2"},
    {"GetDownloadAsianFonts", "HOVPrintDeviceControllerGetDownloadAsianFonts"},
    {"GetPSFontDownload", "HOVPrintDeviceControllerGetPSFontDownload"},
    {"GetPSSupportLevel", "HOVPrintDeviceControllerGetPSSupportLevel"},
    {"SetPSSupportLevel", "HOVPrintDeviceControllerSetPSSupportLevel"},
    {"GetPSVersion", "HOVPrintDeviceControllerGetPSVersion"},
    {"QueryPrinterRes", "HOVPrintDeviceControllerQueryPrinterResV2"},
    {"FontResStatusChngV2", "HOVPrintDeviceControllerFontResStatusChngV2"},
    {"GetProgress", "HOVPrintDeviceControllerGetProgress"},
    {"AbortJob", "HOVPrintDeviceControllerAbortJob"},
    {"GetFontSubstitutionPolicy", "HOVPrintDeviceControllerGetFontSubstitutionPolicy"},
    {"EmitType3GlyphDesc", "HOVPrintDeviceControllerEmitType3GlyphDesc"},
    {"", ""},
};

// The procedures leave out Client and use the HOVPrintPSResInfo prefix. Ink and NInk, and the
// Needed and Supplied rows, differ by a single word, so check both columns when editing.
constexpr NamePair kCHOVPrintPSResInfoClientPairs[] = {
    {"FontNeeded", "HOVPrintPSResInfoFontNeeded"},
    {"FontSupplied", "HOVPrintPSResInfoFontSupplied"},
    {"ProcNeeded", "HOVPrintPSResInfoProcNeeded"},
    {"ProcSupplied", "HOVPrintPSResInfoProcSupplied"},
    {"Ink", "HOVPrintPSResInfoInk"},
    {"NInk", "HOVPrintPSResInfoNInk"},
    {"RGBColor", "HOVPrintPSResInfoRGBColor"},
    {"CMYKCustomColor", "HOVPrintPSResInfoCMYKCustomColor"},
    {"CMYKProcessColor", "HOVPrintPSResInfoCMYKProcessColor"},
    {"ProcessColorsUsed", "HOVPrintPSResInfoProcessColorsUsed"},
    {"GetClient", "HOVPrintPSResInfoGetClient"},
    {"", ""},
};

// GetNextSegmentForMethod and OverridesMethod both deal with a method of a segment, while
// SetNextSegment sets the link. They are rows 1 to 3 of eight, all with the plain KQLineSegment
// prefix and no version suffix.
constexpr NamePair kCKQLineSegmentPairs[] = {
    {"Clone", "KQLineSegmentClone"},
    {"SetNextSegment", "KQLineSegmentSetNextSegment"},
    {"OverridesMethod", "KQLineSegmentOverridesMethod"},
    {"GetNextSegmentForMethod", "KQLineSegmentGetNextSegmentForMethod"},
    {"Initialize", "KQLineSegmentInitialize"},
    {"GetOverPrint", "KQLineSegmentGetOverPrint"},
    {"GetColorServer", "KQLineSegmentGetColorServer"},
    {"GetAlphaServer", "KQLineSegmentGetAlphaServer"},
    {"", ""},
};

// Thirteen methods with a prefix of their own, KQColorConvSegment. The overprint getter is
// GetCurrentOverPrint here and GetOverPrint in the table above, so the two tables do not share
// that row. WillConvert and WillConvertColorSpace are separate tests.
constexpr NamePair kCKQColorConvSegmentPairs[] = {
    {"ConvertPaint", "KQColorConvSegmentConvertPaint"},
    {"WillConvert", "KQColorConvSegmentWillConvert"},
    {"WillConvertColorSpace", "KQColorConvSegmentWillConvertColorSpace"},
    {"UsesHOVColorConversion", "KQColorConvSegmentUsesHOVColorConversion"},
    {"ConvertColors", "KQColorConvSegmentConvertColors"},
    {"ConvertOneColor", "KQColorConvSegmentConvertOneColor"},
    {"GetCurrentOverPrint", "KQColorConvSegmentGetCurrentOverPrint"},
    {"GetCurrentOverPrintMode", "KQColorConvSegmentGetCurrentOverPrintMode"},
    {"CloneToNewCSPossible", "KQColorConvSegmentCloneToNewCSPossible"},
    {"WillHandleAlphaChannels", "KQColorConvSegmentWillHandleAlphaChannels"},
    {"ConvertPattern", "KQColorConvSegmentConvertPattern"},
    {"ConvertEPSPaint", "KQColorConvSegmentConvertEPSPaint"},
    {"ConvertComposite", "KQColorConvSegmentConvertComposite"},
    {"", ""},
};

} // namespace

// The same literal is written out again in Load, which does not call Name. When an interface name
// changes, both must be changed, or the reported name and the one looked up would no longer agree.
const char* HOVNewColorProfileInterface::Name() noexcept {
    return "HOVNewColorProfileInterface";
}
// The array decays to a pointer here, so its length is lost. A caller has to use kCount or stop at
// the pair of empty strings. The table is static data and the pointer stays valid for the life of
// the program.
const NamePair* HOVNewColorProfileInterface::Pairs() noexcept {
    return kHOVNewColorProfileInterfacePairs;
}
// Fills the array that the caller passes, which needs room for kCount procedures. It neither reads
// nor updates validCount; that is left to the fetch functions. It matches the loader type that
// FetchProcTable takes, which is how GetProcTable can pass its address.
xub::XUBBool HOVNewColorProfileInterface::Load(XUBProc* table) {
    // The result is used as a condition and turned into an explicit 1 or 0, because the loader's
    // return type is XUBBool and not bool.
    return ResolveProcTable(kHOVNewColorProfileInterfacePairs, kCount,
                            "HOVNewColorProfileInterface", table)
               ? 1
               : 0;
}
// The array and count of one and the same cache are passed together, since the count only has
// meaning for the array it was stored with. Passing those of two different interfaces would
// compile but would let one of them vouch for the other.
XUBProc* HOVNewColorProfileInterface::GetProcTable() {
    return FetchProcTable(gHOVNewColorProfileInterface.procs,
                          gHOVNewColorProfileInterface.validCount,
                          &HOVNewColorProfileInterface::Load);
}
// The cache itself lives in the unnamed namespace, and this reference is the way to reach it from
// other code. It is not const, so a caller can alter both the procedures and the count.
GlobalProcTable<8>& HOVNewColorProfileInterface::Cache() noexcept {
    return gHOVNewColorProfileInterface;
}
// Null until InitProcs has succeeded. As a constant initialiser it takes effect before any dynamic
// initialisation, so a call to InitProcs made from the start-up code of another source file is not
// undone by this line.
XUBProc* HOVNewColorProfileInterface::sProcs = nullptr;
// Fetches on every call and does not stop early when sProcs is already set, so calling it again
// also refreshes the pointer. It reports failure by returning false and does not throw itself.
bool HOVNewColorProfileInterface::InitProcs() {
    // Assigned before the check, so a failed fetch replaces an earlier pointer with null and a
    // later reader does not go on using the old one.
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVColorProfileInterface::Name() noexcept {
    return "HOVColorProfileInterface";
}
const NamePair* HOVColorProfileInterface::Pairs() noexcept {
    return kHOVColorProfileInterfacePairs;
}
// The interface name here must be the one its 17 methods are registered under, not the HOVNew name
// of the creation interface.
xub::XUBBool HOVColorProfileInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVColorProfileInterfacePairs, kCount, "HOVColorProfileInterface",
                            table)
               ? 1
               : 0;
}
// Has no InitProcs beside it, so a caller keeps the returned pointer itself and has to test it for
// null.
XUBProc* HOVColorProfileInterface::GetProcTable() {
    return FetchProcTable(gHOVColorProfileInterface.procs, gHOVColorProfileInterface.validCount,
                          &HOVColorProfileInterface::Load);
}
// The size is part of the type: a reference to GlobalProcTable<17> cannot bind to a cache of
// another size, so a changed template argument that is not repeated here stops the build.
GlobalProcTable<17>& HOVColorProfileInterface::Cache() noexcept {
    return gHOVColorProfileInterface;
}

const char* HOVNewColorSpaceInterface::Name() noexcept {
    return "HOVNewColorSpaceInterface";
}
const NamePair* HOVNewColorSpaceInterface::Pairs() noexcept {
    return kHOVNewColorSpaceInterfacePairs;
}
xub::XUBBool HOVNewColorSpaceInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewColorSpaceInterfacePairs, kCount, "HOVNewColorSpaceInterface",
                            table)
               ? 1
               : 0;
}
// The two parts of the cache go in as separate arguments because FetchProcTable is not a template:
// the array becomes a plain pointer, and the size is known only to Load through kCount.
XUBProc* HOVNewColorSpaceInterface::GetProcTable() {
    return FetchProcTable(gHOVNewColorSpaceInterface.procs, gHOVNewColorSpaceInterface.validCount,
                          &HOVNewColorSpaceInterface::Load);
}
GlobalProcTable<9>& HOVNewColorSpaceInterface::Cache() noexcept {
    return gHOVNewColorSpaceInterface;
}
XUBProc* HOVNewColorSpaceInterface::sProcs = nullptr;
// The nine creation methods become available together or not at all, as the result is a single
// pointer to the whole table that is either null or set.
bool HOVNewColorSpaceInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVColorSpaceInterface::Name() noexcept {
    return "HOVColorSpaceInterface";
}
const NamePair* HOVColorSpaceInterface::Pairs() noexcept {
    return kHOVColorSpaceInterfacePairs;
}
xub::XUBBool HOVColorSpaceInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVColorSpaceInterfacePairs, kCount, "HOVColorSpaceInterface", table)
               ? 1
               : 0;
}
// For a table this long the reuse of the cache matters most, since a reload goes through Load and
// its 37 name pairs.
XUBProc* HOVColorSpaceInterface::GetProcTable() {
    return FetchProcTable(gHOVColorSpaceInterface.procs, gHOVColorSpaceInterface.validCount,
                          &HOVColorSpaceInterface::Load);
}
GlobalProcTable<37>& HOVColorSpaceInterface::Cache() noexcept {
    return gHOVColorSpaceInterface;
}

const char* HOVNewColorSpaceListInterface::Name() noexcept {
    return "HOVNewColorSpaceListInterface";
}
const NamePair* HOVNewColorSpaceListInterface::Pairs() noexcept {
    return kHOVNewColorSpaceListInterfacePairs;
}
// Not used by GetProcTable below, which looks up its one procedure directly. It remains the way to
// resolve the same row into an array of the caller's choosing, without touching the cache or its
// count.
xub::XUBBool HOVNewColorSpaceListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewColorSpaceListInterfacePairs, kCount,
                            "HOVNewColorSpaceListInterface", table)
               ? 1
               : 0;
}
// Calls FetchSingleProcedure with row 0 and the interface name, not with Load. Only that row is
// looked up, so a second method added to the table would stay unresolved on this path; the
// interface would have to change to FetchProcTable.
XUBProc* HOVNewColorSpaceListInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewColorSpaceListInterface.procs, gHOVNewColorSpaceListInterface.validCount,
        "HOVNewColorSpaceListInterface", kHOVNewColorSpaceListInterfacePairs[0]);
}
// Setting validCount to 0 through this reference makes the next GetProcTable look the procedure up
// again, because a stored 0 is not accepted as a match by FetchSingleProcedure.
GlobalProcTable<1>& HOVNewColorSpaceListInterface::Cache() noexcept {
    return gHOVNewColorSpaceListInterface;
}
XUBProc* HOVNewColorSpaceListInterface::sProcs = nullptr;
// On success sProcs is the address of the cache's own array. A later refresh through GetProcTable
// writes into that same array, so sProcs sees the new procedure without being assigned again.
bool HOVNewColorSpaceListInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVColorSpaceListInterface::Name() noexcept {
    return "HOVColorSpaceListInterface";
}
const NamePair* HOVColorSpaceListInterface::Pairs() noexcept {
    return kHOVColorSpaceListInterfacePairs;
}
xub::XUBBool HOVColorSpaceListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVColorSpaceListInterfacePairs, kCount, "HOVColorSpaceListInterface",
                            table)
               ? 1
               : 0;
}
// Three rows, so it takes the loader path although its creation interface, with one row, does not.
XUBProc* HOVColorSpaceListInterface::GetProcTable() {
    return FetchProcTable(gHOVColorSpaceListInterface.procs, gHOVColorSpaceListInterface.validCount,
                          &HOVColorSpaceListInterface::Load);
}
GlobalProcTable<3>& HOVColorSpaceListInterface::Cache() noexcept {
    return gHOVColorSpaceListInterface;
}

const char* HOVNewColorConvertInfoInterface::Name() noexcept {
    return "HOVNewColorConvertInfoInterface";
}
const NamePair* HOVNewColorConvertInfoInterface::Pairs() noexcept {
    return kHOVNewColorConvertInfoInterfacePairs;
}
xub::XUBBool HOVNewColorConvertInfoInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewColorConvertInfoInterfacePairs, kCount,
                            "HOVNewColorConvertInfoInterface", table)
               ? 1
               : 0;
}
// The name string here, the one in Load and the one in Name are three copies of the same literal.
// The one on this path decides what is looked up during normal use.
XUBProc* HOVNewColorConvertInfoInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewColorConvertInfoInterface.procs, gHOVNewColorConvertInfoInterface.validCount,
        "HOVNewColorConvertInfoInterface", kHOVNewColorConvertInfoInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewColorConvertInfoInterface::Cache() noexcept {
    return gHOVNewColorConvertInfoInterface;
}
XUBProc* HOVNewColorConvertInfoInterface::sProcs = nullptr;
// A false result comes from the one lookup having failed. Slot 0 of the cache is then null as
// well, because FetchSingleProcedure writes the result before testing it.
bool HOVNewColorConvertInfoInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVColorConvertInfoInterface::Name() noexcept {
    return "HOVColorConvertInfoInterface";
}
const NamePair* HOVColorConvertInfoInterface::Pairs() noexcept {
    return kHOVColorConvertInfoInterfacePairs;
}
xub::XUBBool HOVColorConvertInfoInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVColorConvertInfoInterfacePairs, kCount,
                            "HOVColorConvertInfoInterface", table)
               ? 1
               : 0;
}
// Source and destination colour space getters are rows 2 and 3 of the array this returns; nothing
// in the array itself names them.
XUBProc* HOVColorConvertInfoInterface::GetProcTable() {
    return FetchProcTable(gHOVColorConvertInfoInterface.procs,
                          gHOVColorConvertInfoInterface.validCount,
                          &HOVColorConvertInfoInterface::Load);
}
GlobalProcTable<4>& HOVColorConvertInfoInterface::Cache() noexcept {
    return gHOVColorConvertInfoInterface;
}

const char* HOVNewDataSourceInterface::Name() noexcept {
    return "HOVNewDataSourceInterface";
}
const NamePair* HOVNewDataSourceInterface::Pairs() noexcept {
    return kHOVNewDataSourceInterfacePairs;
}
xub::XUBBool HOVNewDataSourceInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewDataSourceInterfacePairs, kCount, "HOVNewDataSourceInterface",
                            table)
               ? 1
               : 0;
}
// The returned pointer is to an untyped procedure array. The caller must convert each slot to the
// right function type, and that type follows the version in the name table, ProcV2 for the float
// array form and ProcV3 for the others.
XUBProc* HOVNewDataSourceInterface::GetProcTable() {
    return FetchProcTable(gHOVNewDataSourceInterface.procs, gHOVNewDataSourceInterface.validCount,
                          &HOVNewDataSourceInterface::Load);
}
GlobalProcTable<5>& HOVNewDataSourceInterface::Cache() noexcept {
    return gHOVNewDataSourceInterface;
}
XUBProc* HOVNewDataSourceInterface::sProcs = nullptr;
// May be called before any other method of the class; it needs nothing set up beyond the cache,
// which starts out empty.
bool HOVNewDataSourceInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVDataSourceInterface::Name() noexcept {
    return "HOVDataSourceInterface";
}
const NamePair* HOVDataSourceInterface::Pairs() noexcept {
    return kHOVDataSourceInterfacePairs;
}
xub::XUBBool HOVDataSourceInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVDataSourceInterfacePairs, kCount, "HOVDataSourceInterface", table)
               ? 1
               : 0;
}
// The seven slots hold the type query next to the parameter getters, so a caller can read the type
// through slot 1 and then pick the getter for it from slots 2 to 6.
XUBProc* HOVDataSourceInterface::GetProcTable() {
    return FetchProcTable(gHOVDataSourceInterface.procs, gHOVDataSourceInterface.validCount,
                          &HOVDataSourceInterface::Load);
}
GlobalProcTable<7>& HOVDataSourceInterface::Cache() noexcept {
    return gHOVDataSourceInterface;
}

const char* HOVNewFunctionInterface::Name() noexcept {
    return "HOVNewFunctionInterface";
}
const NamePair* HOVNewFunctionInterface::Pairs() noexcept {
    return kHOVNewFunctionInterfacePairs;
}
xub::XUBBool HOVNewFunctionInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewFunctionInterfacePairs, kCount, "HOVNewFunctionInterface", table)
               ? 1
               : 0;
}
// Passes a function address and not a call, so Load runs only if RevalidateProcTable decides to
// invoke it.
XUBProc* HOVNewFunctionInterface::GetProcTable() {
    return FetchProcTable(gHOVNewFunctionInterface.procs, gHOVNewFunctionInterface.validCount,
                          &HOVNewFunctionInterface::Load);
}
GlobalProcTable<5>& HOVNewFunctionInterface::Cache() noexcept {
    return gHOVNewFunctionInterface;
}
XUBProc* HOVNewFunctionInterface::sProcs = nullptr;
bool HOVNewFunctionInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVFunctionInterface::Name() noexcept {
    return "HOVFunctionInterface";
}
const NamePair* HOVFunctionInterface::Pairs() noexcept {
    return kHOVFunctionInterfacePairs;
}
xub::XUBBool HOVFunctionInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVFunctionInterfacePairs, kCount, "HOVFunctionInterface", table) ? 1
                                                                                               : 0;
}
// Slots 5 to 9 correspond to the creation slots 0 to 4 of HOVNewFunctionInterface, but the two
// arrays are fetched and validated separately, each with its own count. Having one does not mean
// the other is available.
XUBProc* HOVFunctionInterface::GetProcTable() {
    return FetchProcTable(gHOVFunctionInterface.procs, gHOVFunctionInterface.validCount,
                          &HOVFunctionInterface::Load);
}
GlobalProcTable<12>& HOVFunctionInterface::Cache() noexcept {
    return gHOVFunctionInterface;
}

const char* HOVNewFunctionListInterface::Name() noexcept {
    return "HOVNewFunctionListInterface";
}
const NamePair* HOVNewFunctionListInterface::Pairs() noexcept {
    return kHOVNewFunctionListInterfacePairs;
}
xub::XUBBool HOVNewFunctionListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewFunctionListInterfacePairs, kCount,
                            "HOVNewFunctionListInterface", table)
               ? 1
               : 0;
}
// Goes straight to the lookup when the count has changed. With a stored count of 0 and a current
// count of 2, the first call looks up the procedure and stores 2; a second call at 2 returns the
// array at once.
XUBProc* HOVNewFunctionListInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewFunctionListInterface.procs, gHOVNewFunctionListInterface.validCount,
        "HOVNewFunctionListInterface", kHOVNewFunctionListInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewFunctionListInterface::Cache() noexcept {
    return gHOVNewFunctionListInterface;
}
XUBProc* HOVNewFunctionListInterface::sProcs = nullptr;
bool HOVNewFunctionListInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVFunctionListInterface::Name() noexcept {
    return "HOVFunctionListInterface";
}
const NamePair* HOVFunctionListInterface::Pairs() noexcept {
    return kHOVFunctionListInterfacePairs;
}
xub::XUBBool HOVFunctionListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVFunctionListInterfacePairs, kCount, "HOVFunctionListInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* HOVFunctionListInterface::GetProcTable() {
    return FetchProcTable(gHOVFunctionListInterface.procs, gHOVFunctionListInterface.validCount,
                          &HOVFunctionListInterface::Load);
}
GlobalProcTable<3>& HOVFunctionListInterface::Cache() noexcept {
    return gHOVFunctionListInterface;
}

const char* HOVNewHalftoneInterface::Name() noexcept {
    return "HOVNewHalftoneInterface";
}
const NamePair* HOVNewHalftoneInterface::Pairs() noexcept {
    return kHOVNewHalftoneInterfacePairs;
}
xub::XUBBool HOVNewHalftoneInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewHalftoneInterfacePairs, kCount, "HOVNewHalftoneInterface", table)
               ? 1
               : 0;
}
// Slot numbers are not halftone types: the slot for type 16 is 4.
XUBProc* HOVNewHalftoneInterface::GetProcTable() {
    return FetchProcTable(gHOVNewHalftoneInterface.procs, gHOVNewHalftoneInterface.validCount,
                          &HOVNewHalftoneInterface::Load);
}
GlobalProcTable<5>& HOVNewHalftoneInterface::Cache() noexcept {
    return gHOVNewHalftoneInterface;
}
XUBProc* HOVNewHalftoneInterface::sProcs = nullptr;
// The member is null before the first call, so readers of sProcs have to run this first and
// respect a false result.
bool HOVNewHalftoneInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVHalftoneInterface::Name() noexcept {
    return "HOVHalftoneInterface";
}
const NamePair* HOVHalftoneInterface::Pairs() noexcept {
    return kHOVHalftoneInterfacePairs;
}
xub::XUBBool HOVHalftoneInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVHalftoneInterfacePairs, kCount, "HOVHalftoneInterface", table) ? 1
                                                                                               : 0;
}
// To reach the parameters of type 16, use slot 6 here, two above its creation slot.
XUBProc* HOVHalftoneInterface::GetProcTable() {
    return FetchProcTable(gHOVHalftoneInterface.procs, gHOVHalftoneInterface.validCount,
                          &HOVHalftoneInterface::Load);
}
GlobalProcTable<8>& HOVHalftoneInterface::Cache() noexcept {
    return gHOVHalftoneInterface;
}

const char* HOVNewHalftoneListInterface::Name() noexcept {
    return "HOVNewHalftoneListInterface";
}
const NamePair* HOVNewHalftoneListInterface::Pairs() noexcept {
    return kHOVNewHalftoneListInterfacePairs;
}
xub::XUBBool HOVNewHalftoneListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewHalftoneListInterfacePairs, kCount,
                            "HOVNewHalftoneListInterface", table)
               ? 1
               : 0;
}
// CHOVNewHalftoneList::Init calls this once it needs the table and stores the result in its own
// sTable. A null result is turned into an exception there, not here.
XUBProc* HOVNewHalftoneListInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewHalftoneListInterface.procs, gHOVNewHalftoneListInterface.validCount,
        "HOVNewHalftoneListInterface", kHOVNewHalftoneListInterfacePairs[0]);
}
// Refers to the same array that CHOVNewHalftoneList::sTable points to after a successful Init, so
// a write to slot 0 through this reference is seen by that class too.
GlobalProcTable<1>& HOVNewHalftoneListInterface::Cache() noexcept {
    return gHOVNewHalftoneListInterface;
}

const char* HOVHalftoneListInterface::Name() noexcept {
    return "HOVHalftoneListInterface";
}
const NamePair* HOVHalftoneListInterface::Pairs() noexcept {
    return kHOVHalftoneListInterfacePairs;
}
xub::XUBBool HOVHalftoneListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVHalftoneListInterfacePairs, kCount, "HOVHalftoneListInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* HOVHalftoneListInterface::GetProcTable() {
    return FetchProcTable(gHOVHalftoneListInterface.procs, gHOVHalftoneListInterface.validCount,
                          &HOVHalftoneListInterface::Load);
}
GlobalProcTable<4>& HOVHalftoneListInterface::Cache() noexcept {
    return gHOVHalftoneListInterface;
}

const char* HOVNewDevicePathInterface::Name() noexcept {
    return "HOVNewDevicePathInterface";
}
const NamePair* HOVNewDevicePathInterface::Pairs() noexcept {
    return kHOVNewDevicePathInterfacePairs;
}
xub::XUBBool HOVNewDevicePathInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewDevicePathInterfacePairs, kCount, "HOVNewDevicePathInterface",
                            table)
               ? 1
               : 0;
}
// Two slots in table order: points first, then path. Both start with NewPath in their method
// names, so the position has to be checked against the name table.
XUBProc* HOVNewDevicePathInterface::GetProcTable() {
    return FetchProcTable(gHOVNewDevicePathInterface.procs, gHOVNewDevicePathInterface.validCount,
                          &HOVNewDevicePathInterface::Load);
}
GlobalProcTable<2>& HOVNewDevicePathInterface::Cache() noexcept {
    return gHOVNewDevicePathInterface;
}
XUBProc* HOVNewDevicePathInterface::sProcs = nullptr;
bool HOVNewDevicePathInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVDevicePathInterface::Name() noexcept {
    return "HOVDevicePathInterface";
}
const NamePair* HOVDevicePathInterface::Pairs() noexcept {
    return kHOVDevicePathInterfacePairs;
}
xub::XUBBool HOVDevicePathInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVDevicePathInterfacePairs, kCount, "HOVDevicePathInterface", table)
               ? 1
               : 0;
}
// The results depend on this interface's own name string in Load; the boolean operations it shares
// by name with HOVPathInterface do not mix, as each has a separate cache.
XUBProc* HOVDevicePathInterface::GetProcTable() {
    return FetchProcTable(gHOVDevicePathInterface.procs, gHOVDevicePathInterface.validCount,
                          &HOVDevicePathInterface::Load);
}
GlobalProcTable<7>& HOVDevicePathInterface::Cache() noexcept {
    return gHOVDevicePathInterface;
}

const char* HOVNewPathInterface::Name() noexcept {
    return "HOVNewPathInterface";
}
const NamePair* HOVNewPathInterface::Pairs() noexcept {
    return kHOVNewPathInterfacePairs;
}
xub::XUBBool HOVNewPathInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewPathInterfacePairs, kCount, "HOVNewPathInterface", table) ? 1
                                                                                             : 0;
}
XUBProc* HOVNewPathInterface::GetProcTable() {
    return FetchProcTable(gHOVNewPathInterface.procs, gHOVNewPathInterface.validCount,
                          &HOVNewPathInterface::Load);
}
GlobalProcTable<2>& HOVNewPathInterface::Cache() noexcept {
    return gHOVNewPathInterface;
}
XUBProc* HOVNewPathInterface::sProcs = nullptr;
// Returns whether the table is there, not whether it has changed. A caller that only looks at the
// result cannot tell a reused table from one that was loaded again.
bool HOVNewPathInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVPathInterface::Name() noexcept {
    return "HOVPathInterface";
}
const NamePair* HOVPathInterface::Pairs() noexcept {
    return kHOVPathInterfacePairs;
}
xub::XUBBool HOVPathInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPathInterfacePairs, kCount, "HOVPathInterface", table) ? 1 : 0;
}
// Same steps as for the device path, but with 17 slots, and the slots for operations of the same
// name are different ones.
XUBProc* HOVPathInterface::GetProcTable() {
    return FetchProcTable(gHOVPathInterface.procs, gHOVPathInterface.validCount,
                          &HOVPathInterface::Load);
}
GlobalProcTable<17>& HOVPathInterface::Cache() noexcept {
    return gHOVPathInterface;
}

const char* HOVSharedBezierPathInterface::Name() noexcept {
    return "HOVSharedBezierPathInterface";
}
const NamePair* HOVSharedBezierPathInterface::Pairs() noexcept {
    return kHOVSharedBezierPathInterfacePairs;
}
xub::XUBBool HOVSharedBezierPathInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVSharedBezierPathInterfacePairs, kCount,
                            "HOVSharedBezierPathInterface", table)
               ? 1
               : 0;
}
// One fetch gives both the creation method, slot 0, and the methods that work on the result, so
// there is no HOVNew class to prepare beforehand.
XUBProc* HOVSharedBezierPathInterface::GetProcTable() {
    return FetchProcTable(gHOVSharedBezierPathInterface.procs,
                          gHOVSharedBezierPathInterface.validCount,
                          &HOVSharedBezierPathInterface::Load);
}
GlobalProcTable<5>& HOVSharedBezierPathInterface::Cache() noexcept {
    return gHOVSharedBezierPathInterface;
}

const char* HOVDisplayListInterface::Name() noexcept {
    return "HOVDisplayListInterface";
}
const NamePair* HOVDisplayListInterface::Pairs() noexcept {
    return kHOVDisplayListInterfacePairs;
}
xub::XUBBool HOVDisplayListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVDisplayListInterfacePairs, kCount, "HOVDisplayListInterface", table)
               ? 1
               : 0;
}
// The one-procedure path without an InitProcs or sProcs. Each use goes through the count test, so
// after a changed count the next call here looks up the procedure afresh.
XUBProc* HOVDisplayListInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVDisplayListInterface.procs, gHOVDisplayListInterface.validCount,
                                "HOVDisplayListInterface", kHOVDisplayListInterfacePairs[0]);
}
GlobalProcTable<1>& HOVDisplayListInterface::Cache() noexcept {
    return gHOVDisplayListInterface;
}

const char* HOVDisplayListPortInterface::Name() noexcept {
    return "HOVDisplayListPortInterface";
}
const NamePair* HOVDisplayListPortInterface::Pairs() noexcept {
    return kHOVDisplayListPortInterfacePairs;
}
xub::XUBBool HOVDisplayListPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVDisplayListPortInterfacePairs, kCount,
                            "HOVDisplayListPortInterface", table)
               ? 1
               : 0;
}
// Creation is slot 0, and the test for the port type is slot 1. The slots for a port and for a
// plain display list come from different interfaces, and each has its own play method.
XUBProc* HOVDisplayListPortInterface::GetProcTable() {
    return FetchProcTable(gHOVDisplayListPortInterface.procs,
                          gHOVDisplayListPortInterface.validCount,
                          &HOVDisplayListPortInterface::Load);
}
GlobalProcTable<6>& HOVDisplayListPortInterface::Cache() noexcept {
    return gHOVDisplayListPortInterface;
}

const char* HOVFlatteningPortInterface::Name() noexcept {
    return "HOVFlatteningPortInterface";
}
const NamePair* HOVFlatteningPortInterface::Pairs() noexcept {
    return kHOVFlatteningPortInterfacePairs;
}
xub::XUBBool HOVFlatteningPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVFlatteningPortInterfacePairs, kCount, "HOVFlatteningPortInterface",
                            table)
               ? 1
               : 0;
}
// Can return null, and unlike the manager interface below it has no variant that throws, so the
// test is up to the caller.
XUBProc* HOVFlatteningPortInterface::GetProcTable() {
    return FetchProcTable(gHOVFlatteningPortInterface.procs, gHOVFlatteningPortInterface.validCount,
                          &HOVFlatteningPortInterface::Load);
}
GlobalProcTable<6>& HOVFlatteningPortInterface::Cache() noexcept {
    return gHOVFlatteningPortInterface;
}

const char* HOVFlatteningPortManagerInterface::Name() noexcept {
    return "HOVFlatteningPortManagerInterface";
}
const NamePair* HOVFlatteningPortManagerInterface::Pairs() noexcept {
    return kHOVFlatteningPortManagerInterfacePairs;
}
xub::XUBBool HOVFlatteningPortManagerInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVFlatteningPortManagerInterfacePairs, kCount,
                            "HOVFlatteningPortManagerInterface", table)
               ? 1
               : 0;
}
// The plain form leaves null for the caller to deal with. GetProcTableOrThrow builds on it for
// callers that cannot go on without the interface.
XUBProc* HOVFlatteningPortManagerInterface::GetProcTable() {
    return FetchProcTable(gHOVFlatteningPortManagerInterface.procs,
                          gHOVFlatteningPortManagerInterface.validCount,
                          &HOVFlatteningPortManagerInterface::Load);
}
GlobalProcTable<7>& HOVFlatteningPortManagerInterface::Cache() noexcept {
    return gHOVFlatteningPortManagerInterface;
}
// Wraps GetProcTable and turns a null table into a TMLException, so what it returns is not null.
// It stores nothing of its own, so every call goes through the normal fetch and its validity
// handling.
XUBProc* HOVFlatteningPortManagerInterface::GetProcTableOrThrow() {
    XUBProc* table = GetProcTable();
    // The only check made here is for the table as a whole; single slots are not looked at.
    if (table == nullptr) {
        throw TMLException("couldn't load flattening port manager interface");
    }
    return table;
}

const char* HOVFlatSettingsInterface::Name() noexcept {
    return "HOVFlatSettingsInterface";
}
const NamePair* HOVFlatSettingsInterface::Pairs() noexcept {
    return kHOVFlatSettingsInterfacePairs;
}
xub::XUBBool HOVFlatSettingsInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVFlatSettingsInterfacePairs, kCount, "HOVFlatSettingsInterface",
                            table)
               ? 1
               : 0;
}
// The slots run from creation at 0 through the setters to the getters, eight apart. The throwing
// form below returns the same array.
XUBProc* HOVFlatSettingsInterface::GetProcTable() {
    return FetchProcTable(gHOVFlatSettingsInterface.procs, gHOVFlatSettingsInterface.validCount,
                          &HOVFlatSettingsInterface::Load);
}
GlobalProcTable<17>& HOVFlatSettingsInterface::Cache() noexcept {
    return gHOVFlatSettingsInterface;
}
// Works like the method of the same name in HOVFlatteningPortManagerInterface. The message text is
// what tells the two failures apart, since both throw the same exception type.
XUBProc* HOVFlatSettingsInterface::GetProcTableOrThrow() {
    XUBProc* table = GetProcTable();
    if (table == nullptr) {
        throw TMLException("couldn't load flattening settings manager interface");
    }
    return table;
}

const char* HOVNewGStatePortInterface::Name() noexcept {
    return "HOVNewGStatePortInterface";
}
const NamePair* HOVNewGStatePortInterface::Pairs() noexcept {
    return kHOVNewGStatePortInterfacePairs;
}
xub::XUBBool HOVNewGStatePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGStatePortInterfacePairs, kCount, "HOVNewGStatePortInterface",
                            table)
               ? 1
               : 0;
}
// Interface name and row 0 are passed together. NewPort on its own would be ambiguous, because the
// next interface and several others have a method of that name.
XUBProc* HOVNewGStatePortInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVNewGStatePortInterface.procs,
                                gHOVNewGStatePortInterface.validCount, "HOVNewGStatePortInterface",
                                kHOVNewGStatePortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewGStatePortInterface::Cache() noexcept {
    return gHOVNewGStatePortInterface;
}
XUBProc* HOVNewGStatePortInterface::sProcs = nullptr;
// A true result means that slot 0 is filled, because FetchSingleProcedure returns the array only
// after a successful lookup or when the stored count still matches.
bool HOVNewGStatePortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVNewGStateToGraphixPortInterface::Name() noexcept {
    return "HOVNewGStateToGraphixPortInterface";
}
const NamePair* HOVNewGStateToGraphixPortInterface::Pairs() noexcept {
    return kHOVNewGStateToGraphixPortInterfacePairs;
}
xub::XUBBool HOVNewGStateToGraphixPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGStateToGraphixPortInterfacePairs, kCount,
                            "HOVNewGStateToGraphixPortInterface", table)
               ? 1
               : 0;
}
// Differs from HOVNewGStatePortInterface only in its strings and its cache. Using the other cache
// by mistake would overwrite slot 0 of that interface with a procedure of a different kind.
XUBProc* HOVNewGStateToGraphixPortInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewGStateToGraphixPortInterface.procs, gHOVNewGStateToGraphixPortInterface.validCount,
        "HOVNewGStateToGraphixPortInterface", kHOVNewGStateToGraphixPortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewGStateToGraphixPortInterface::Cache() noexcept {
    return gHOVNewGStateToGraphixPortInterface;
}
XUBProc* HOVNewGStateToGraphixPortInterface::sProcs = nullptr;
bool HOVNewGStateToGraphixPortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVNewCompositorInterface::Name() noexcept {
    return "HOVNewCompositorInterface";
}
const NamePair* HOVNewCompositorInterface::Pairs() noexcept {
    return kHOVNewCompositorInterfacePairs;
}
xub::XUBBool HOVNewCompositorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewCompositorInterfacePairs, kCount, "HOVNewCompositorInterface",
                            table)
               ? 1
               : 0;
}
// Two creation methods, so the loader path applies. The methods for the created compositor are in
// HOVCompositorInterface, which has to be fetched on its own.
XUBProc* HOVNewCompositorInterface::GetProcTable() {
    return FetchProcTable(gHOVNewCompositorInterface.procs, gHOVNewCompositorInterface.validCount,
                          &HOVNewCompositorInterface::Load);
}
GlobalProcTable<2>& HOVNewCompositorInterface::Cache() noexcept {
    return gHOVNewCompositorInterface;
}
XUBProc* HOVNewCompositorInterface::sProcs = nullptr;
bool HOVNewCompositorInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVCompositorInterface::Name() noexcept {
    return "HOVCompositorInterface";
}
const NamePair* HOVCompositorInterface::Pairs() noexcept {
    return kHOVCompositorInterfacePairs;
}
xub::XUBBool HOVCompositorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVCompositorInterfacePairs, kCount, "HOVCompositorInterface", table)
               ? 1
               : 0;
}
// Nineteen slots. Both error methods come first, at 0 and 1, ahead of those that do the
// compositing.
XUBProc* HOVCompositorInterface::GetProcTable() {
    return FetchProcTable(gHOVCompositorInterface.procs, gHOVCompositorInterface.validCount,
                          &HOVCompositorInterface::Load);
}
GlobalProcTable<19>& HOVCompositorInterface::Cache() noexcept {
    return gHOVCompositorInterface;
}

const char* HOVNewRenderOptionsInterface::Name() noexcept {
    return "HOVNewRenderOptionsInterface";
}
const NamePair* HOVNewRenderOptionsInterface::Pairs() noexcept {
    return kHOVNewRenderOptionsInterfacePairs;
}
xub::XUBBool HOVNewRenderOptionsInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewRenderOptionsInterfacePairs, kCount,
                            "HOVNewRenderOptionsInterface", table)
               ? 1
               : 0;
}
// A failed lookup makes this return null and leaves validCount alone, so a later call is not held
// back by the failure and tries again.
XUBProc* HOVNewRenderOptionsInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewRenderOptionsInterface.procs, gHOVNewRenderOptionsInterface.validCount,
        "HOVNewRenderOptionsInterface", kHOVNewRenderOptionsInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewRenderOptionsInterface::Cache() noexcept {
    return gHOVNewRenderOptionsInterface;
}
XUBProc* HOVNewRenderOptionsInterface::sProcs = nullptr;
bool HOVNewRenderOptionsInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVRenderOptionsInterface::Name() noexcept {
    return "HOVRenderOptionsInterface";
}
const NamePair* HOVRenderOptionsInterface::Pairs() noexcept {
    return kHOVRenderOptionsInterfacePairs;
}
xub::XUBBool HOVRenderOptionsInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVRenderOptionsInterfacePairs, kCount, "HOVRenderOptionsInterface",
                            table)
               ? 1
               : 0;
}
// The creation class has an InitProcs and this one does not; here the pointer is obtained by
// calling this method and is not kept in the class.
XUBProc* HOVRenderOptionsInterface::GetProcTable() {
    return FetchProcTable(gHOVRenderOptionsInterface.procs, gHOVRenderOptionsInterface.validCount,
                          &HOVRenderOptionsInterface::Load);
}
GlobalProcTable<13>& HOVRenderOptionsInterface::Cache() noexcept {
    return gHOVRenderOptionsInterface;
}

const char* HOVNewGraphixCapturePortInterface::Name() noexcept {
    return "HOVNewGraphixCapturePortInterface";
}
const NamePair* HOVNewGraphixCapturePortInterface::Pairs() noexcept {
    return kHOVNewGraphixCapturePortInterfacePairs;
}
xub::XUBBool HOVNewGraphixCapturePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphixCapturePortInterfacePairs, kCount,
                            "HOVNewGraphixCapturePortInterface", table)
               ? 1
               : 0;
}
// The array has one slot, so index 0 is the only one that may be read from the result.
XUBProc* HOVNewGraphixCapturePortInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewGraphixCapturePortInterface.procs, gHOVNewGraphixCapturePortInterface.validCount,
        "HOVNewGraphixCapturePortInterface", kHOVNewGraphixCapturePortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewGraphixCapturePortInterface::Cache() noexcept {
    return gHOVNewGraphixCapturePortInterface;
}
XUBProc* HOVNewGraphixCapturePortInterface::sProcs = nullptr;
bool HOVNewGraphixCapturePortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVNewGraphixRasterPortInterface::Name() noexcept {
    return "HOVNewGraphixRasterPortInterface";
}
const NamePair* HOVNewGraphixRasterPortInterface::Pairs() noexcept {
    return kHOVNewGraphixRasterPortInterfacePairs;
}
xub::XUBBool HOVNewGraphixRasterPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphixRasterPortInterfacePairs, kCount,
                            "HOVNewGraphixRasterPortInterface", table)
               ? 1
               : 0;
}
// Window and plain creation are slots of one table and so are refreshed together, not one at a
// time.
XUBProc* HOVNewGraphixRasterPortInterface::GetProcTable() {
    return FetchProcTable(gHOVNewGraphixRasterPortInterface.procs,
                          gHOVNewGraphixRasterPortInterface.validCount,
                          &HOVNewGraphixRasterPortInterface::Load);
}
GlobalProcTable<2>& HOVNewGraphixRasterPortInterface::Cache() noexcept {
    return gHOVNewGraphixRasterPortInterface;
}
XUBProc* HOVNewGraphixRasterPortInterface::sProcs = nullptr;
bool HOVNewGraphixRasterPortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVGraphixRasterPortInterface::Name() noexcept {
    return "HOVGraphixRasterPortInterface";
}
const NamePair* HOVGraphixRasterPortInterface::Pairs() noexcept {
    return kHOVGraphixRasterPortInterfacePairs;
}
xub::XUBBool HOVGraphixRasterPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphixRasterPortInterfacePairs, kCount,
                            "HOVGraphixRasterPortInterface", table)
               ? 1
               : 0;
}
// Only two slots: the type test at 0 and the marked bounds at 1. The marked bounds method of
// HOVRasterPortInterface is slot 34 of a different table.
XUBProc* HOVGraphixRasterPortInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphixRasterPortInterface.procs,
                          gHOVGraphixRasterPortInterface.validCount,
                          &HOVGraphixRasterPortInterface::Load);
}
GlobalProcTable<2>& HOVGraphixRasterPortInterface::Cache() noexcept {
    return gHOVGraphixRasterPortInterface;
}

const char* HOVNewGraphixToGStatePortInterface::Name() noexcept {
    return "HOVNewGraphixToGStatePortInterface";
}
const NamePair* HOVNewGraphixToGStatePortInterface::Pairs() noexcept {
    return kHOVNewGraphixToGStatePortInterfacePairs;
}
xub::XUBBool HOVNewGraphixToGStatePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphixToGStatePortInterfacePairs, kCount,
                            "HOVNewGraphixToGStatePortInterface", table)
               ? 1
               : 0;
}
// The reverse direction of HOVNewGStateToGraphixPortInterface by name; the two words change
// places. The strings are long and alike, so compare them as a whole when editing.
XUBProc* HOVNewGraphixToGStatePortInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewGraphixToGStatePortInterface.procs, gHOVNewGraphixToGStatePortInterface.validCount,
        "HOVNewGraphixToGStatePortInterface", kHOVNewGraphixToGStatePortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewGraphixToGStatePortInterface::Cache() noexcept {
    return gHOVNewGraphixToGStatePortInterface;
}
XUBProc* HOVNewGraphixToGStatePortInterface::sProcs = nullptr;
bool HOVNewGraphixToGStatePortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVGraphixToGStatePortInterface::Name() noexcept {
    return "HOVGraphixToGStatePortInterface";
}
const NamePair* HOVGraphixToGStatePortInterface::Pairs() noexcept {
    return kHOVGraphixToGStatePortInterfacePairs;
}
xub::XUBBool HOVGraphixToGStatePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphixToGStatePortInterfacePairs, kCount,
                            "HOVGraphixToGStatePortInterface", table)
               ? 1
               : 0;
}
// The procedure it fetches tests for the port type. An interface of a single test still has its
// own cache and count, separate from the creation interface above.
XUBProc* HOVGraphixToGStatePortInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVGraphixToGStatePortInterface.procs, gHOVGraphixToGStatePortInterface.validCount,
        "HOVGraphixToGStatePortInterface", kHOVGraphixToGStatePortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVGraphixToGStatePortInterface::Cache() noexcept {
    return gHOVGraphixToGStatePortInterface;
}

const char* HOVNewGraphixResourcePortInterface::Name() noexcept {
    return "HOVNewGraphixResourcePortInterface";
}
const NamePair* HOVNewGraphixResourcePortInterface::Pairs() noexcept {
    return kHOVNewGraphixResourcePortInterfacePairs;
}
xub::XUBBool HOVNewGraphixResourcePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphixResourcePortInterfacePairs, kCount,
                            "HOVNewGraphixResourcePortInterface", table)
               ? 1
               : 0;
}
// Looks up the creation procedure only. The thirteen query methods of such a port come from
// HOVGraphixResourcePortInterface and may fail or succeed independently of this one.
XUBProc* HOVNewGraphixResourcePortInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewGraphixResourcePortInterface.procs, gHOVNewGraphixResourcePortInterface.validCount,
        "HOVNewGraphixResourcePortInterface", kHOVNewGraphixResourcePortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewGraphixResourcePortInterface::Cache() noexcept {
    return gHOVNewGraphixResourcePortInterface;
}
XUBProc* HOVNewGraphixResourcePortInterface::sProcs = nullptr;
bool HOVNewGraphixResourcePortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVGraphixResourcePortInterface::Name() noexcept {
    return "HOVGraphixResourcePortInterface";
}
const NamePair* HOVGraphixResourcePortInterface::Pairs() noexcept {
    return kHOVGraphixResourcePortInterfacePairs;
}
xub::XUBBool HOVGraphixResourcePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphixResourcePortInterfacePairs, kCount,
                            "HOVGraphixResourcePortInterface", table)
               ? 1
               : 0;
}
// The slots have the same meaning by number as in HOVResourcePortInterface, but the procedures are
// others, so a port must be used with the table of its own kind.
XUBProc* HOVGraphixResourcePortInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphixResourcePortInterface.procs,
                          gHOVGraphixResourcePortInterface.validCount,
                          &HOVGraphixResourcePortInterface::Load);
}
GlobalProcTable<13>& HOVGraphixResourcePortInterface::Cache() noexcept {
    return gHOVGraphixResourcePortInterface;
}

const char* HOVMultiPlexPortInterface::Name() noexcept {
    return "HOVMultiPlexPortInterface";
}
const NamePair* HOVMultiPlexPortInterface::Pairs() noexcept {
    return kHOVMultiPlexPortInterfacePairs;
}
xub::XUBBool HOVMultiPlexPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVMultiPlexPortInterfacePairs, kCount, "HOVMultiPlexPortInterface",
                            table)
               ? 1
               : 0;
}
// Two of the four slots create, NullPort at 0 and NewPort at 1. The other two, at 2 and 3, add and
// remove ports.
XUBProc* HOVMultiPlexPortInterface::GetProcTable() {
    return FetchProcTable(gHOVMultiPlexPortInterface.procs, gHOVMultiPlexPortInterface.validCount,
                          &HOVMultiPlexPortInterface::Load);
}
GlobalProcTable<4>& HOVMultiPlexPortInterface::Cache() noexcept {
    return gHOVMultiPlexPortInterface;
}

const char* HOVNewRasterPortInterface::Name() noexcept {
    return "HOVNewRasterPortInterface";
}
const NamePair* HOVNewRasterPortInterface::Pairs() noexcept {
    return kHOVNewRasterPortInterfacePairs;
}
xub::XUBBool HOVNewRasterPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewRasterPortInterfacePairs, kCount, "HOVNewRasterPortInterface",
                            table)
               ? 1
               : 0;
}
// Here the four slots stand for four targets: image, window, bitmap and composite, in that order.
XUBProc* HOVNewRasterPortInterface::GetProcTable() {
    return FetchProcTable(gHOVNewRasterPortInterface.procs, gHOVNewRasterPortInterface.validCount,
                          &HOVNewRasterPortInterface::Load);
}
GlobalProcTable<4>& HOVNewRasterPortInterface::Cache() noexcept {
    return gHOVNewRasterPortInterface;
}
XUBProc* HOVNewRasterPortInterface::sProcs = nullptr;
bool HOVNewRasterPortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVRasterPortInterface::Name() noexcept {
    return "HOVRasterPortInterface";
}
const NamePair* HOVRasterPortInterface::Pairs() noexcept {
    return kHOVRasterPortInterfacePairs;
}
xub::XUBBool HOVRasterPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVRasterPortInterfacePairs, kCount, "HOVRasterPortInterface", table)
               ? 1
               : 0;
}
// With 35 slots, a row inserted near the top of the name table would change the meaning of most of
// the array. Adding at the end, before the closing pair, leaves the existing numbers alone.
XUBProc* HOVRasterPortInterface::GetProcTable() {
    return FetchProcTable(gHOVRasterPortInterface.procs, gHOVRasterPortInterface.validCount,
                          &HOVRasterPortInterface::Load);
}
GlobalProcTable<35>& HOVRasterPortInterface::Cache() noexcept {
    return gHOVRasterPortInterface;
}

const char* HOVNewResourcePortInterface::Name() noexcept {
    return "HOVNewResourcePortInterface";
}
const NamePair* HOVNewResourcePortInterface::Pairs() noexcept {
    return kHOVNewResourcePortInterfacePairs;
}
xub::XUBBool HOVNewResourcePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewResourcePortInterfacePairs, kCount,
                            "HOVNewResourcePortInterface", table)
               ? 1
               : 0;
}
// Takes the short path for its one method, while HOVResourcePortInterface with thirteen goes
// through Load.
XUBProc* HOVNewResourcePortInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewResourcePortInterface.procs, gHOVNewResourcePortInterface.validCount,
        "HOVNewResourcePortInterface", kHOVNewResourcePortInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewResourcePortInterface::Cache() noexcept {
    return gHOVNewResourcePortInterface;
}
XUBProc* HOVNewResourcePortInterface::sProcs = nullptr;
bool HOVNewResourcePortInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVResourcePortInterface::Name() noexcept {
    return "HOVResourcePortInterface";
}
const NamePair* HOVResourcePortInterface::Pairs() noexcept {
    return kHOVResourcePortInterfacePairs;
}
xub::XUBBool HOVResourcePortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVResourcePortInterfacePairs, kCount, "HOVResourcePortInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* HOVResourcePortInterface::GetProcTable() {
    return FetchProcTable(gHOVResourcePortInterface.procs, gHOVResourcePortInterface.validCount,
                          &HOVResourcePortInterface::Load);
}
GlobalProcTable<13>& HOVResourcePortInterface::Cache() noexcept {
    return gHOVResourcePortInterface;
}

const char* HOVGDIPortInterface::Name() noexcept {
    return "HOVGDIPortInterface";
}
const NamePair* HOVGDIPortInterface::Pairs() noexcept {
    return kHOVGDIPortInterfacePairs;
}
xub::XUBBool HOVGDIPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGDIPortInterfacePairs, kCount, "HOVGDIPortInterface", table) ? 1
                                                                                             : 0;
}
// Creation, the type test and the setters are in one table, so a single call makes all of them
// available.
XUBProc* HOVGDIPortInterface::GetProcTable() {
    return FetchProcTable(gHOVGDIPortInterface.procs, gHOVGDIPortInterface.validCount,
                          &HOVGDIPortInterface::Load);
}
GlobalProcTable<6>& HOVGDIPortInterface::Cache() noexcept {
    return gHOVGDIPortInterface;
}

const char* HOVNewImageInterface::Name() noexcept {
    return "HOVNewImageInterface";
}
const NamePair* HOVNewImageInterface::Pairs() noexcept {
    return kHOVNewImageInterfacePairs;
}
xub::XUBBool HOVNewImageInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewImageInterfacePairs, kCount, "HOVNewImageInterface", table) ? 1
                                                                                               : 0;
}
// The four creation slots are image memory, image, producer and DDB in table order. Because their
// versions differ, each needs a function type of its own at the call.
XUBProc* HOVNewImageInterface::GetProcTable() {
    return FetchProcTable(gHOVNewImageInterface.procs, gHOVNewImageInterface.validCount,
                          &HOVNewImageInterface::Load);
}
GlobalProcTable<4>& HOVNewImageInterface::Cache() noexcept {
    return gHOVNewImageInterface;
}
XUBProc* HOVNewImageInterface::sProcs = nullptr;
bool HOVNewImageInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVImageInterface::Name() noexcept {
    return "HOVImageInterface";
}
const NamePair* HOVImageInterface::Pairs() noexcept {
    return kHOVImageInterfacePairs;
}
xub::XUBBool HOVImageInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVImageInterfacePairs, kCount, "HOVImageInterface", table) ? 1 : 0;
}
// Fetches the methods for an existing image. It is separate from HOVNewImageInterface, with its
// own count, so the two can be refreshed at different moments.
XUBProc* HOVImageInterface::GetProcTable() {
    return FetchProcTable(gHOVImageInterface.procs, gHOVImageInterface.validCount,
                          &HOVImageInterface::Load);
}
GlobalProcTable<28>& HOVImageInterface::Cache() noexcept {
    return gHOVImageInterface;
}

const char* HOVNewImageListInterface::Name() noexcept {
    return "HOVNewImageListInterface";
}
const NamePair* HOVNewImageListInterface::Pairs() noexcept {
    return kHOVNewImageListInterfacePairs;
}
xub::XUBBool HOVNewImageListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewImageListInterfacePairs, kCount, "HOVNewImageListInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* HOVNewImageListInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVNewImageListInterface.procs,
                                gHOVNewImageListInterface.validCount, "HOVNewImageListInterface",
                                kHOVNewImageListInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewImageListInterface::Cache() noexcept {
    return gHOVNewImageListInterface;
}
XUBProc* HOVNewImageListInterface::sProcs = nullptr;
// Overwrites sProcs with whatever the fetch gave, including null, and derives the result from that
// member and not from a separate status.
bool HOVNewImageListInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVImageListInterface::Name() noexcept {
    return "HOVImageListInterface";
}
const NamePair* HOVImageListInterface::Pairs() noexcept {
    return kHOVImageListInterfacePairs;
}
xub::XUBBool HOVImageListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVImageListInterfacePairs, kCount, "HOVImageListInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVImageListInterface::GetProcTable() {
    return FetchProcTable(gHOVImageListInterface.procs, gHOVImageListInterface.validCount,
                          &HOVImageListInterface::Load);
}
GlobalProcTable<3>& HOVImageListInterface::Cache() noexcept {
    return gHOVImageListInterface;
}

const char* HOVLayerInterface::Name() noexcept {
    return "HOVLayerInterface";
}
const NamePair* HOVLayerInterface::Pairs() noexcept {
    return kHOVLayerInterfacePairs;
}
xub::XUBBool HOVLayerInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVLayerInterfacePairs, kCount, "HOVLayerInterface", table) ? 1 : 0;
}
XUBProc* HOVLayerInterface::GetProcTable() {
    return FetchProcTable(gHOVLayerInterface.procs, gHOVLayerInterface.validCount,
                          &HOVLayerInterface::Load);
}
GlobalProcTable<4>& HOVLayerInterface::Cache() noexcept {
    return gHOVLayerInterface;
}

const char* HOVNewChangedAreaInterface::Name() noexcept {
    return "HOVNewChangedAreaInterface";
}
const NamePair* HOVNewChangedAreaInterface::Pairs() noexcept {
    return kHOVNewChangedAreaInterfacePairs;
}
xub::XUBBool HOVNewChangedAreaInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewChangedAreaInterfacePairs, kCount, "HOVNewChangedAreaInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* HOVNewChangedAreaInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVNewChangedAreaInterface.procs,
                                gHOVNewChangedAreaInterface.validCount,
                                "HOVNewChangedAreaInterface", kHOVNewChangedAreaInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewChangedAreaInterface::Cache() noexcept {
    return gHOVNewChangedAreaInterface;
}
XUBProc* HOVNewChangedAreaInterface::sProcs = nullptr;
bool HOVNewChangedAreaInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVChangedAreaInterface::Name() noexcept {
    return "HOVChangedAreaInterface";
}
const NamePair* HOVChangedAreaInterface::Pairs() noexcept {
    return kHOVChangedAreaInterfacePairs;
}
xub::XUBBool HOVChangedAreaInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVChangedAreaInterfacePairs, kCount, "HOVChangedAreaInterface", table)
               ? 1
               : 0;
}
// Slot 2 counts the rectangles and slot 3 fetches one by position; the two are meant to be read
// from the same array.
XUBProc* HOVChangedAreaInterface::GetProcTable() {
    return FetchProcTable(gHOVChangedAreaInterface.procs, gHOVChangedAreaInterface.validCount,
                          &HOVChangedAreaInterface::Load);
}
GlobalProcTable<4>& HOVChangedAreaInterface::Cache() noexcept {
    return gHOVChangedAreaInterface;
}

const char* HOVNewVirtualImageInterface::Name() noexcept {
    return "HOVNewVirtualImageInterface";
}
const NamePair* HOVNewVirtualImageInterface::Pairs() noexcept {
    return kHOVNewVirtualImageInterfacePairs;
}
xub::XUBBool HOVNewVirtualImageInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewVirtualImageInterfacePairs, kCount,
                            "HOVNewVirtualImageInterface", table)
               ? 1
               : 0;
}
// One reload covers iterator, tile and producer creation, since all three share the stored count.
XUBProc* HOVNewVirtualImageInterface::GetProcTable() {
    return FetchProcTable(gHOVNewVirtualImageInterface.procs,
                          gHOVNewVirtualImageInterface.validCount,
                          &HOVNewVirtualImageInterface::Load);
}
GlobalProcTable<3>& HOVNewVirtualImageInterface::Cache() noexcept {
    return gHOVNewVirtualImageInterface;
}
XUBProc* HOVNewVirtualImageInterface::sProcs = nullptr;
bool HOVNewVirtualImageInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVNewPaintInterface::Name() noexcept {
    return "HOVNewPaintInterface";
}
const NamePair* HOVNewPaintInterface::Pairs() noexcept {
    return kHOVNewPaintInterfacePairs;
}
xub::XUBBool HOVNewPaintInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewPaintInterfacePairs, kCount, "HOVNewPaintInterface", table) ? 1
                                                                                               : 0;
}
// Seventeen creation slots with versions from none up to V8. The number in NewEPSServer3 is no
// guide to its position, which is slot 16.
XUBProc* HOVNewPaintInterface::GetProcTable() {
    return FetchProcTable(gHOVNewPaintInterface.procs, gHOVNewPaintInterface.validCount,
                          &HOVNewPaintInterface::Load);
}
GlobalProcTable<17>& HOVNewPaintInterface::Cache() noexcept {
    return gHOVNewPaintInterface;
}
XUBProc* HOVNewPaintInterface::sProcs = nullptr;
bool HOVNewPaintInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVPaintInterface::Name() noexcept {
    return "HOVPaintInterface";
}
const NamePair* HOVPaintInterface::Pairs() noexcept {
    return kHOVPaintInterfacePairs;
}
xub::XUBBool HOVPaintInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPaintInterfacePairs, kCount, "HOVPaintInterface", table) ? 1 : 0;
}
// Before taking a slot number from here, note that the second EPS parameter method comes before
// the first, at 18 and 19.
XUBProc* HOVPaintInterface::GetProcTable() {
    return FetchProcTable(gHOVPaintInterface.procs, gHOVPaintInterface.validCount,
                          &HOVPaintInterface::Load);
}
GlobalProcTable<29>& HOVPaintInterface::Cache() noexcept {
    return gHOVPaintInterface;
}

const char* HOVNewPaintListInterface::Name() noexcept {
    return "HOVNewPaintListInterface";
}
const NamePair* HOVNewPaintListInterface::Pairs() noexcept {
    return kHOVNewPaintListInterfacePairs;
}
xub::XUBBool HOVNewPaintListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewPaintListInterfacePairs, kCount, "HOVNewPaintListInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* HOVNewPaintListInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVNewPaintListInterface.procs,
                                gHOVNewPaintListInterface.validCount, "HOVNewPaintListInterface",
                                kHOVNewPaintListInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewPaintListInterface::Cache() noexcept {
    return gHOVNewPaintListInterface;
}
XUBProc* HOVNewPaintListInterface::sProcs = nullptr;
bool HOVNewPaintListInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVPaintListInterface::Name() noexcept {
    return "HOVPaintListInterface";
}
const NamePair* HOVPaintListInterface::Pairs() noexcept {
    return kHOVPaintListInterfacePairs;
}
xub::XUBBool HOVPaintListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPaintListInterfacePairs, kCount, "HOVPaintListInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVPaintListInterface::GetProcTable() {
    return FetchProcTable(gHOVPaintListInterface.procs, gHOVPaintListInterface.validCount,
                          &HOVPaintListInterface::Load);
}
GlobalProcTable<3>& HOVPaintListInterface::Cache() noexcept {
    return gHOVPaintListInterface;
}

const char* HOVNewDictionaryInterface::Name() noexcept {
    return "HOVNewDictionaryInterface";
}
const NamePair* HOVNewDictionaryInterface::Pairs() noexcept {
    return kHOVNewDictionaryInterfacePairs;
}
xub::XUBBool HOVNewDictionaryInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewDictionaryInterfacePairs, kCount, "HOVNewDictionaryInterface",
                            table)
               ? 1
               : 0;
}
// A dictionary interface of one method: only creation is fetched here. Methods named Clone,
// CopyEntries, Get and Set with dictionary procedures are found in kCHOVPortPairs.
XUBProc* HOVNewDictionaryInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVNewDictionaryInterface.procs,
                                gHOVNewDictionaryInterface.validCount, "HOVNewDictionaryInterface",
                                kHOVNewDictionaryInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewDictionaryInterface::Cache() noexcept {
    return gHOVNewDictionaryInterface;
}
XUBProc* HOVNewDictionaryInterface::sProcs = nullptr;
bool HOVNewDictionaryInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVUtilsInterface::Name() noexcept {
    return "HOVUtilsInterface";
}
const NamePair* HOVUtilsInterface::Pairs() noexcept {
    return kHOVUtilsInterfacePairs;
}
xub::XUBBool HOVUtilsInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVUtilsInterfacePairs, kCount, "HOVUtilsInterface", table) ? 1 : 0;
}
XUBProc* HOVUtilsInterface::GetProcTable() {
    return FetchProcTable(gHOVUtilsInterface.procs, gHOVUtilsInterface.validCount,
                          &HOVUtilsInterface::Load);
}
GlobalProcTable<41>& HOVUtilsInterface::Cache() noexcept {
    return gHOVUtilsInterface;
}
XUBProc* HOVUtilsInterface::sProcs = nullptr;
// The only InitProcs in this file on a class whose name has no New in it. As with the others, it
// has to succeed before sProcs is read, here for all 41 utility methods.
bool HOVUtilsInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVNewOPIInterface::Name() noexcept {
    return "HOVNewOPIInterface";
}
const NamePair* HOVNewOPIInterface::Pairs() noexcept {
    return kHOVNewOPIInterfacePairs;
}
xub::XUBBool HOVNewOPIInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewOPIInterfacePairs, kCount, "HOVNewOPIInterface", table) ? 1 : 0;
}
// Both versions of the creation are resolved with the one table. Slot 0 is the V4 form and slot 1
// the V3 form, and they need different function types.
XUBProc* HOVNewOPIInterface::GetProcTable() {
    return FetchProcTable(gHOVNewOPIInterface.procs, gHOVNewOPIInterface.validCount,
                          &HOVNewOPIInterface::Load);
}
GlobalProcTable<2>& HOVNewOPIInterface::Cache() noexcept {
    return gHOVNewOPIInterface;
}
XUBProc* HOVNewOPIInterface::sProcs = nullptr;
bool HOVNewOPIInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVOPIInterface::Name() noexcept {
    return "HOVOPIInterface";
}
const NamePair* HOVOPIInterface::Pairs() noexcept {
    return kHOVOPIInterfacePairs;
}
xub::XUBBool HOVOPIInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVOPIInterfacePairs, kCount, "HOVOPIInterface", table) ? 1 : 0;
}
XUBProc* HOVOPIInterface::GetProcTable() {
    return FetchProcTable(gHOVOPIInterface.procs, gHOVOPIInterface.validCount,
                          &HOVOPIInterface::Load);
}
GlobalProcTable<17>& HOVOPIInterface::Cache() noexcept {
    return gHOVOPIInterface;
}

const char* HOVNewEPSClientInterface::Name() noexcept {
    return "HOVNewEPSClientInterface";
}
const NamePair* HOVNewEPSClientInterface::Pairs() noexcept {
    return kHOVNewEPSClientInterfacePairs;
}
xub::XUBBool HOVNewEPSClientInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewEPSClientInterfacePairs, kCount, "HOVNewEPSClientInterface",
                            table)
               ? 1
               : 0;
}
// Row 0 is passed by reference and its two strings are read during the call. The empty pair behind
// it plays no part on this path.
XUBProc* HOVNewEPSClientInterface::GetProcTable() {
    return FetchSingleProcedure(gHOVNewEPSClientInterface.procs,
                                gHOVNewEPSClientInterface.validCount, "HOVNewEPSClientInterface",
                                kHOVNewEPSClientInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewEPSClientInterface::Cache() noexcept {
    return gHOVNewEPSClientInterface;
}
XUBProc* HOVNewEPSClientInterface::sProcs = nullptr;
bool HOVNewEPSClientInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVPrintMarksInterface::Name() noexcept {
    return "HOVPrintMarksInterface";
}
const NamePair* HOVPrintMarksInterface::Pairs() noexcept {
    return kHOVPrintMarksInterfacePairs;
}
xub::XUBBool HOVPrintMarksInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPrintMarksInterfacePairs, kCount, "HOVPrintMarksInterface", table)
               ? 1
               : 0;
}
// Five slots in reading order of the two-column table: New, NewV2, MarkInfo, Draw and DrawV2.
XUBProc* HOVPrintMarksInterface::GetProcTable() {
    return FetchProcTable(gHOVPrintMarksInterface.procs, gHOVPrintMarksInterface.validCount,
                          &HOVPrintMarksInterface::Load);
}
GlobalProcTable<5>& HOVPrintMarksInterface::Cache() noexcept {
    return gHOVPrintMarksInterface;
}

const char* HOVPrintInfoInterface::Name() noexcept {
    return "HOVPrintInfoInterface";
}
const NamePair* HOVPrintInfoInterface::Pairs() noexcept {
    return kHOVPrintInfoInterfacePairs;
}
xub::XUBBool HOVPrintInfoInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPrintInfoInterfacePairs, kCount, "HOVPrintInfoInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVPrintInfoInterface::GetProcTable() {
    return FetchProcTable(gHOVPrintInfoInterface.procs, gHOVPrintInfoInterface.validCount,
                          &HOVPrintInfoInterface::Load);
}
GlobalProcTable<2>& HOVPrintInfoInterface::Cache() noexcept {
    return gHOVPrintInfoInterface;
}

const char* HOVNewPrintPSResInfoInterface::Name() noexcept {
    return "HOVNewPrintPSResInfoInterface";
}
const NamePair* HOVNewPrintPSResInfoInterface::Pairs() noexcept {
    return kHOVNewPrintPSResInfoInterfacePairs;
}
xub::XUBBool HOVNewPrintPSResInfoInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewPrintPSResInfoInterfacePairs, kCount,
                            "HOVNewPrintPSResInfoInterface", table)
               ? 1
               : 0;
}
// Fetches the creation of the client, whereas the client's own methods are resolved by
// LoadCHOVPrintPSResInfoClientProcs, which needs a container to work on.
XUBProc* HOVNewPrintPSResInfoInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewPrintPSResInfoInterface.procs, gHOVNewPrintPSResInfoInterface.validCount,
        "HOVNewPrintPSResInfoInterface", kHOVNewPrintPSResInfoInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewPrintPSResInfoInterface::Cache() noexcept {
    return gHOVNewPrintPSResInfoInterface;
}
XUBProc* HOVNewPrintPSResInfoInterface::sProcs = nullptr;
bool HOVNewPrintPSResInfoInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVPrintSessionInterface::Name() noexcept {
    return "HOVPrintSessionInterface";
}
const NamePair* HOVPrintSessionInterface::Pairs() noexcept {
    return kHOVPrintSessionInterfacePairs;
}
xub::XUBBool HOVPrintSessionInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPrintSessionInterfacePairs, kCount, "HOVPrintSessionInterface",
                            table)
               ? 1
               : 0;
}
// The four creation methods with and without W are slots 7 to 10. Their function types follow the
// procedure versions, so the slot for a W form cannot be called with the type of the other.
XUBProc* HOVPrintSessionInterface::GetProcTable() {
    return FetchProcTable(gHOVPrintSessionInterface.procs, gHOVPrintSessionInterface.validCount,
                          &HOVPrintSessionInterface::Load);
}
GlobalProcTable<23>& HOVPrintSessionInterface::Cache() noexcept {
    return gHOVPrintSessionInterface;
}

const char* HOVPrintParamsFactoryInterface::Name() noexcept {
    return "HOVPrintParamsFactoryInterface";
}
const NamePair* HOVPrintParamsFactoryInterface::Pairs() noexcept {
    return kHOVPrintParamsFactoryInterfacePairs;
}
xub::XUBBool HOVPrintParamsFactoryInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPrintParamsFactoryInterfacePairs, kCount,
                            "HOVPrintParamsFactoryInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVPrintParamsFactoryInterface::GetProcTable() {
    return FetchProcTable(gHOVPrintParamsFactoryInterface.procs,
                          gHOVPrintParamsFactoryInterface.validCount,
                          &HOVPrintParamsFactoryInterface::Load);
}
GlobalProcTable<3>& HOVPrintParamsFactoryInterface::Cache() noexcept {
    return gHOVPrintParamsFactoryInterface;
}

const char* HOVPPDFactoryInterface::Name() noexcept {
    return "HOVPPDFactoryInterface";
}
const NamePair* HOVPPDFactoryInterface::Pairs() noexcept {
    return kHOVPPDFactoryInterfacePairs;
}
xub::XUBBool HOVPPDFactoryInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPPDFactoryInterfacePairs, kCount, "HOVPPDFactoryInterface", table)
               ? 1
               : 0;
}
// Two slots: one builds from a PPD file, the other gives file information.
XUBProc* HOVPPDFactoryInterface::GetProcTable() {
    return FetchProcTable(gHOVPPDFactoryInterface.procs, gHOVPPDFactoryInterface.validCount,
                          &HOVPPDFactoryInterface::Load);
}
GlobalProcTable<2>& HOVPPDFactoryInterface::Cache() noexcept {
    return gHOVPPDFactoryInterface;
}

const char* HOVPrintRecordInterface::Name() noexcept {
    return "HOVPrintRecordInterface";
}
const NamePair* HOVPrintRecordInterface::Pairs() noexcept {
    return kHOVPrintRecordInterfacePairs;
}
xub::XUBBool HOVPrintRecordInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPrintRecordInterfacePairs, kCount, "HOVPrintRecordInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVPrintRecordInterface::GetProcTable() {
    return FetchProcTable(gHOVPrintRecordInterface.procs, gHOVPrintRecordInterface.validCount,
                          &HOVPrintRecordInterface::Load);
}
GlobalProcTable<4>& HOVPrintRecordInterface::Cache() noexcept {
    return gHOVPrintRecordInterface;
}

const char* HOVTrapRecorderPortInterface::Name() noexcept {
    return "HOVTrapRecorderPortInterface";
}
const NamePair* HOVTrapRecorderPortInterface::Pairs() noexcept {
    return kHOVTrapRecorderPortInterfacePairs;
}
xub::XUBBool HOVTrapRecorderPortInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVTrapRecorderPortInterfacePairs, kCount,
                            "HOVTrapRecorderPortInterface", table)
               ? 1
               : 0;
}
// Slot 0 creates the port, and the other two read out what it holds. All come from a single fetch,
// and there is no InitProcs to call first.
XUBProc* HOVTrapRecorderPortInterface::GetProcTable() {
    return FetchProcTable(gHOVTrapRecorderPortInterface.procs,
                          gHOVTrapRecorderPortInterface.validCount,
                          &HOVTrapRecorderPortInterface::Load);
}
GlobalProcTable<3>& HOVTrapRecorderPortInterface::Cache() noexcept {
    return gHOVTrapRecorderPortInterface;
}

const char* HOVPrintTrapPreviewerInterface::Name() noexcept {
    return "HOVPrintTrapPreviewerInterface";
}
const NamePair* HOVPrintTrapPreviewerInterface::Pairs() noexcept {
    return kHOVPrintTrapPreviewerInterfacePairs;
}
xub::XUBBool HOVPrintTrapPreviewerInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVPrintTrapPreviewerInterfacePairs, kCount,
                            "HOVPrintTrapPreviewerInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVPrintTrapPreviewerInterface::GetProcTable() {
    return FetchProcTable(gHOVPrintTrapPreviewerInterface.procs,
                          gHOVPrintTrapPreviewerInterface.validCount,
                          &HOVPrintTrapPreviewerInterface::Load);
}
GlobalProcTable<3>& HOVPrintTrapPreviewerInterface::Cache() noexcept {
    return gHOVPrintTrapPreviewerInterface;
}

const char* HOVGraphicBaseInterface::Name() noexcept {
    return "HOVGraphicBaseInterface";
}
const NamePair* HOVGraphicBaseInterface::Pairs() noexcept {
    return kHOVGraphicBaseInterfacePairs;
}
xub::XUBBool HOVGraphicBaseInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphicBaseInterfacePairs, kCount, "HOVGraphicBaseInterface", table)
               ? 1
               : 0;
}
// The user data methods are slots 1 to 4 and those for siblings start at 7. These belong to the
// base interface; group and leaf graphics have further tables of their own.
XUBProc* HOVGraphicBaseInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphicBaseInterface.procs, gHOVGraphicBaseInterface.validCount,
                          &HOVGraphicBaseInterface::Load);
}
GlobalProcTable<11>& HOVGraphicBaseInterface::Cache() noexcept {
    return gHOVGraphicBaseInterface;
}

const char* HOVNewGraphicGroupInterface::Name() noexcept {
    return "HOVNewGraphicGroupInterface";
}
const NamePair* HOVNewGraphicGroupInterface::Pairs() noexcept {
    return kHOVNewGraphicGroupInterfacePairs;
}
xub::XUBBool HOVNewGraphicGroupInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphicGroupInterfacePairs, kCount,
                            "HOVNewGraphicGroupInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVNewGraphicGroupInterface::GetProcTable() {
    return FetchProcTable(gHOVNewGraphicGroupInterface.procs,
                          gHOVNewGraphicGroupInterface.validCount,
                          &HOVNewGraphicGroupInterface::Load);
}
GlobalProcTable<2>& HOVNewGraphicGroupInterface::Cache() noexcept {
    return gHOVNewGraphicGroupInterface;
}
XUBProc* HOVNewGraphicGroupInterface::sProcs = nullptr;
// Also prepares the fill and stroke creation, slot 1, because both forms are in the table behind
// sProcs.
bool HOVNewGraphicGroupInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVGraphicGroupInterface::Name() noexcept {
    return "HOVGraphicGroupInterface";
}
const NamePair* HOVGraphicGroupInterface::Pairs() noexcept {
    return kHOVGraphicGroupInterfacePairs;
}
xub::XUBBool HOVGraphicGroupInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphicGroupInterfacePairs, kCount, "HOVGraphicGroupInterface",
                            table)
               ? 1
               : 0;
}
// The four visibility slots here, 25 to 28, go with the same procedure names as slots 31 to 34 of
// HOVGraphicInterface. They are still resolved under this interface's name and kept in this cache.
XUBProc* HOVGraphicGroupInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphicGroupInterface.procs, gHOVGraphicGroupInterface.validCount,
                          &HOVGraphicGroupInterface::Load);
}
GlobalProcTable<37>& HOVGraphicGroupInterface::Cache() noexcept {
    return gHOVGraphicGroupInterface;
}

const char* HOVNewGraphicInterface::Name() noexcept {
    return "HOVNewGraphicInterface";
}
const NamePair* HOVNewGraphicInterface::Pairs() noexcept {
    return kHOVNewGraphicInterfacePairs;
}
xub::XUBBool HOVNewGraphicInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphicInterfacePairs, kCount, "HOVNewGraphicInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVNewGraphicInterface::GetProcTable() {
    return FetchProcTable(gHOVNewGraphicInterface.procs, gHOVNewGraphicInterface.validCount,
                          &HOVNewGraphicInterface::Load);
}
GlobalProcTable<4>& HOVNewGraphicInterface::Cache() noexcept {
    return gHOVNewGraphicInterface;
}
XUBProc* HOVNewGraphicInterface::sProcs = nullptr;
bool HOVNewGraphicInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVGraphicInterface::Name() noexcept {
    return "HOVGraphicInterface";
}
const NamePair* HOVGraphicInterface::Pairs() noexcept {
    return kHOVGraphicInterfacePairs;
}
xub::XUBBool HOVGraphicInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphicInterfacePairs, kCount, "HOVGraphicInterface", table) ? 1
                                                                                             : 0;
}
// Setters and getters for most properties are neighbours in this table, the setter first, so an
// index that is off by one reads a property where it should be written, or the other way round.
XUBProc* HOVGraphicInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphicInterface.procs, gHOVGraphicInterface.validCount,
                          &HOVGraphicInterface::Load);
}
GlobalProcTable<37>& HOVGraphicInterface::Cache() noexcept {
    return gHOVGraphicInterface;
}

const char* HOVGraphicMetadataInterface::Name() noexcept {
    return "HOVGraphicMetadataInterface";
}
const NamePair* HOVGraphicMetadataInterface::Pairs() noexcept {
    return kHOVGraphicMetadataInterfacePairs;
}
xub::XUBBool HOVGraphicMetadataInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphicMetadataInterfacePairs, kCount,
                            "HOVGraphicMetadataInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVGraphicMetadataInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphicMetadataInterface.procs,
                          gHOVGraphicMetadataInterface.validCount,
                          &HOVGraphicMetadataInterface::Load);
}
GlobalProcTable<3>& HOVGraphicMetadataInterface::Cache() noexcept {
    return gHOVGraphicMetadataInterface;
}

const char* HOVNewGraphicIteratorInterface::Name() noexcept {
    return "HOVNewGraphicIteratorInterface";
}
const NamePair* HOVNewGraphicIteratorInterface::Pairs() noexcept {
    return kHOVNewGraphicIteratorInterfacePairs;
}
xub::XUBBool HOVNewGraphicIteratorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewGraphicIteratorInterfacePairs, kCount,
                            "HOVNewGraphicIteratorInterface", table)
               ? 1
               : 0;
}
// The creation of the iterator is the single method here; moving and editing go through
// HOVGraphicIteratorInterface with its eleven slots.
XUBProc* HOVNewGraphicIteratorInterface::GetProcTable() {
    return FetchSingleProcedure(
        gHOVNewGraphicIteratorInterface.procs, gHOVNewGraphicIteratorInterface.validCount,
        "HOVNewGraphicIteratorInterface", kHOVNewGraphicIteratorInterfacePairs[0]);
}
GlobalProcTable<1>& HOVNewGraphicIteratorInterface::Cache() noexcept {
    return gHOVNewGraphicIteratorInterface;
}
XUBProc* HOVNewGraphicIteratorInterface::sProcs = nullptr;
bool HOVNewGraphicIteratorInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVGraphicIteratorInterface::Name() noexcept {
    return "HOVGraphicIteratorInterface";
}
const NamePair* HOVGraphicIteratorInterface::Pairs() noexcept {
    return kHOVGraphicIteratorInterfacePairs;
}
xub::XUBBool HOVGraphicIteratorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVGraphicIteratorInterfacePairs, kCount,
                            "HOVGraphicIteratorInterface", table)
               ? 1
               : 0;
}
// Movement occupies slots 0 to 3, in the order descend, ascend, advance, retreat. The slots after
// them act on the current graphic.
XUBProc* HOVGraphicIteratorInterface::GetProcTable() {
    return FetchProcTable(gHOVGraphicIteratorInterface.procs,
                          gHOVGraphicIteratorInterface.validCount,
                          &HOVGraphicIteratorInterface::Load);
}
GlobalProcTable<11>& HOVGraphicIteratorInterface::Cache() noexcept {
    return gHOVGraphicIteratorInterface;
}

const char* HOVStripeListInterface::Name() noexcept {
    return "HOVStripeListInterface";
}
const NamePair* HOVStripeListInterface::Pairs() noexcept {
    return kHOVStripeListInterfacePairs;
}
xub::XUBBool HOVStripeListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVStripeListInterfacePairs, kCount, "HOVStripeListInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVStripeListInterface::GetProcTable() {
    return FetchProcTable(gHOVStripeListInterface.procs, gHOVStripeListInterface.validCount,
                          &HOVStripeListInterface::Load);
}
GlobalProcTable<4>& HOVStripeListInterface::Cache() noexcept {
    return gHOVStripeListInterface;
}

const char* HOVNewStripeListInterface::Name() noexcept {
    return "HOVNewStripeListInterface";
}
const NamePair* HOVNewStripeListInterface::Pairs() noexcept {
    return kHOVNewStripeListInterfacePairs;
}
xub::XUBBool HOVNewStripeListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewStripeListInterfacePairs, kCount, "HOVNewStripeListInterface",
                            table)
               ? 1
               : 0;
}
// Empty and single forms are slots 0 and 1. The rest of the work on a stripe list is in the table
// of HOVStripeListInterface.
XUBProc* HOVNewStripeListInterface::GetProcTable() {
    return FetchProcTable(gHOVNewStripeListInterface.procs, gHOVNewStripeListInterface.validCount,
                          &HOVNewStripeListInterface::Load);
}
GlobalProcTable<2>& HOVNewStripeListInterface::Cache() noexcept {
    return gHOVNewStripeListInterface;
}
XUBProc* HOVNewStripeListInterface::sProcs = nullptr;
bool HOVNewStripeListInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* HOVStrokeParameterInterface::Name() noexcept {
    return "HOVStrokeParameterInterface";
}
const NamePair* HOVStrokeParameterInterface::Pairs() noexcept {
    return kHOVStrokeParameterInterfacePairs;
}
xub::XUBBool HOVStrokeParameterInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVStrokeParameterInterfacePairs, kCount,
                            "HOVStrokeParameterInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVStrokeParameterInterface::GetProcTable() {
    return FetchProcTable(gHOVStrokeParameterInterface.procs,
                          gHOVStrokeParameterInterface.validCount,
                          &HOVStrokeParameterInterface::Load);
}
GlobalProcTable<7>& HOVStrokeParameterInterface::Cache() noexcept {
    return gHOVStrokeParameterInterface;
}

const char* HOVNewStrokeParameterInterface::Name() noexcept {
    return "HOVNewStrokeParameterInterface";
}
const NamePair* HOVNewStrokeParameterInterface::Pairs() noexcept {
    return kHOVNewStrokeParameterInterfacePairs;
}
xub::XUBBool HOVNewStrokeParameterInterface::Load(XUBProc* table) {
    return ResolveProcTable(kHOVNewStrokeParameterInterfacePairs, kCount,
                            "HOVNewStrokeParameterInterface", table)
               ? 1
               : 0;
}
XUBProc* HOVNewStrokeParameterInterface::GetProcTable() {
    return FetchProcTable(gHOVNewStrokeParameterInterface.procs,
                          gHOVNewStrokeParameterInterface.validCount,
                          &HOVNewStrokeParameterInterface::Load);
}
GlobalProcTable<2>& HOVNewStrokeParameterInterface::Cache() noexcept {
    return gHOVNewStrokeParameterInterface;
}
XUBProc* HOVNewStrokeParameterInterface::sProcs = nullptr;
// True only if the fetch gave a table; both creation forms, with and without stripes, are then
// reached through sProcs.
bool HOVNewStrokeParameterInterface::InitProcs() {
    sProcs = GetProcTable();
    return sProcs != nullptr;
}

const char* KQLineUtilsInterface::Name() noexcept {
    return "KQLineUtilsInterface";
}
const NamePair* KQLineUtilsInterface::Pairs() noexcept {
    return kKQLineUtilsInterfacePairs;
}
xub::XUBBool KQLineUtilsInterface::Load(XUBProc* table) {
    return ResolveProcTable(kKQLineUtilsInterfacePairs, kCount, "KQLineUtilsInterface", table) ? 1
                                                                                               : 0;
}
// CKQLineUtils::Init is a user of this method and throws if it returns null.
XUBProc* KQLineUtilsInterface::GetProcTable() {
    return FetchProcTable(gKQLineUtilsInterface.procs, gKQLineUtilsInterface.validCount,
                          &KQLineUtilsInterface::Load);
}
GlobalProcTable<25>& KQLineUtilsInterface::Cache() noexcept {
    return gKQLineUtilsInterface;
}

const char* NewKQLineSegmentInterface::Name() noexcept {
    return "NewKQLineSegmentInterface";
}
const NamePair* NewKQLineSegmentInterface::Pairs() noexcept {
    return kNewKQLineSegmentInterfacePairs;
}
xub::XUBBool NewKQLineSegmentInterface::Load(XUBProc* table) {
    return ResolveProcTable(kNewKQLineSegmentInterfacePairs, kCount, "NewKQLineSegmentInterface",
                            table)
               ? 1
               : 0;
}
// Creates segments, but unlike most creation interfaces here it has no sProcs and no InitProcs, so
// the caller holds on to the pointer.
XUBProc* NewKQLineSegmentInterface::GetProcTable() {
    return FetchProcTable(gNewKQLineSegmentInterface.procs, gNewKQLineSegmentInterface.validCount,
                          &NewKQLineSegmentInterface::Load);
}
GlobalProcTable<4>& NewKQLineSegmentInterface::Cache() noexcept {
    return gNewKQLineSegmentInterface;
}

const char* KQLineSegmentListInterface::Name() noexcept {
    return "KQLineSegmentListInterface";
}
const NamePair* KQLineSegmentListInterface::Pairs() noexcept {
    return kKQLineSegmentListInterfacePairs;
}
xub::XUBBool KQLineSegmentListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kKQLineSegmentListInterfacePairs, kCount, "KQLineSegmentListInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* KQLineSegmentListInterface::GetProcTable() {
    return FetchProcTable(gKQLineSegmentListInterface.procs, gKQLineSegmentListInterface.validCount,
                          &KQLineSegmentListInterface::Load);
}
GlobalProcTable<5>& KQLineSegmentListInterface::Cache() noexcept {
    return gKQLineSegmentListInterface;
}

const char* KQLineErrorHandlerInterface::Name() noexcept {
    return "KQLineErrorHandlerInterface";
}
const NamePair* KQLineErrorHandlerInterface::Pairs() noexcept {
    return kKQLineErrorHandlerInterfacePairs;
}
xub::XUBBool KQLineErrorHandlerInterface::Load(XUBProc* table) {
    return ResolveProcTable(kKQLineErrorHandlerInterfacePairs, kCount,
                            "KQLineErrorHandlerInterface", table)
               ? 1
               : 0;
}
XUBProc* KQLineErrorHandlerInterface::GetProcTable() {
    return FetchProcTable(gKQLineErrorHandlerInterface.procs,
                          gKQLineErrorHandlerInterface.validCount,
                          &KQLineErrorHandlerInterface::Load);
}
GlobalProcTable<2>& KQLineErrorHandlerInterface::Cache() noexcept {
    return gKQLineErrorHandlerInterface;
}

const char* KQLineMgrInterface::Name() noexcept {
    return "KQLineMgrInterface";
}
const NamePair* KQLineMgrInterface::Pairs() noexcept {
    return kKQLineMgrInterfacePairs;
}
xub::XUBBool KQLineMgrInterface::Load(XUBProc* table) {
    return ResolveProcTable(kKQLineMgrInterfacePairs, kCount, "KQLineMgrInterface", table) ? 1 : 0;
}
// The slots for the Create methods begin at 12, after those of the manager itself. Their numbers
// do not match the ones in KQLineUtilsInterface.
XUBProc* KQLineMgrInterface::GetProcTable() {
    return FetchProcTable(gKQLineMgrInterface.procs, gKQLineMgrInterface.validCount,
                          &KQLineMgrInterface::Load);
}
GlobalProcTable<35>& KQLineMgrInterface::Cache() noexcept {
    return gKQLineMgrInterface;
}

const char* KQInkMgrUtilsInterface::Name() noexcept {
    return "KQInkMgrUtilsInterface";
}
const NamePair* KQInkMgrUtilsInterface::Pairs() noexcept {
    return kKQInkMgrUtilsInterfacePairs;
}
xub::XUBBool KQInkMgrUtilsInterface::Load(XUBProc* table) {
    return ResolveProcTable(kKQInkMgrUtilsInterfacePairs, kCount, "KQInkMgrUtilsInterface", table)
               ? 1
               : 0;
}
XUBProc* KQInkMgrUtilsInterface::GetProcTable() {
    return FetchProcTable(gKQInkMgrUtilsInterface.procs, gKQInkMgrUtilsInterface.validCount,
                          &KQInkMgrUtilsInterface::Load);
}
GlobalProcTable<7>& KQInkMgrUtilsInterface::Cache() noexcept {
    return gKQInkMgrUtilsInterface;
}

// Null means that no fetch has succeeded yet, and Init relies on that to decide whether there is
// anything to do.
XUBProc* CHOVNewHalftoneList::sTable = nullptr;
// Prepares the table on first use. It either returns true or throws, so the result is never false,
// in contrast to the InitProcs methods, which report failure through their return value.
bool CHOVNewHalftoneList::Init() {
    // Once a table is stored, later calls end here and do not go through GetProcTable. The
    // comparison with the unregister count is therefore made only when the interface is fetched,
    // not on each Init.
    if (sTable != nullptr) {
        return true;
    }
    sTable = HOVNewHalftoneListInterface::GetProcTable();
    // sTable is still null when this throws, so a later call starts again from the fetch.
    if (sTable == nullptr) {
        throw TMLException("couldn't construct CHOVNewHalftoneList");
    }
    return true;
}

XUBProc* CKQLineUtils::sTable = nullptr;
// Same scheme as CHOVNewHalftoneList::Init, for a table of 25 methods that is fetched through
// Load. It throws on failure and otherwise returns true.
bool CKQLineUtils::Init() {
    // Saves the fetch on every call after the first successful one.
    if (sTable != nullptr) {
        return true;
    }
    // Assigned directly; on failure this stores null, the value it had already, so nothing is left
    // half set.
    sTable = KQLineUtilsInterface::GetProcTable();
    if (sTable == nullptr) {
        throw TMLException("Couldn't initialize CKQLineUtils interface");
    }
    return true;
}

// Unlike the interfaces above, the procedures are resolved for a given container, so they go into
// the caller's table and not into a global one. The table needs room for 66 procedures. The value
// of required is passed on untouched, and whether the resolving succeeded comes back as 1 or 0.
xub::XUBBool LoadCHOVPortProcs(xub::XUBContainer container, std::int32_t required, XUBProc* table) {
    // There is no kCount here: 66 is written by hand and is the number of pairs without the
    // closing one, which makes an array of 67. Adding a method means raising it along with the
    // size of the table the caller supplies.
    return ResolveContainerProcTable(kCHOVPortPairs, 66, container, required, table) ? 1 : 0;
}
// Covers only the 22 methods of the graphics state port. Those of the general port are a separate
// list with a separate loader, so a container used in both ways needs two tables.
xub::XUBBool LoadCHOVGStatePortProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table) {
    return ResolveContainerProcTable(kCHOVGStatePortPairs, 22, container, required, table) ? 1 : 0;
}
// Fills 32 slots. The error methods are slots 29 and 30 here but 1 and 2 in the table of
// LoadCHOVPortProcs, so the two tables cannot be read with the same numbers.
xub::XUBBool LoadCHOVGraphixPortProcs(xub::XUBContainer container, std::int32_t required,
                                      XUBProc* table) {
    return ResolveContainerProcTable(kCHOVGraphixPortPairs, 32, container, required, table) ? 1 : 0;
}
// The smallest of these loaders, with two slots: the tile at 0 and its image at 1.
xub::XUBBool LoadCHOVVirtualImageIteratorProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table) {
    return ResolveContainerProcTable(kCHOVVirtualImageIteratorPairs, 2, container, required, table)
               ? 1
               : 0;
}
// Needs a table of four slots. The producer, slot 0, is the one whose procedure name is not tied
// to the tile prefix.
xub::XUBBool LoadCHOVVirtualImageTileProcs(xub::XUBContainer container, std::int32_t required,
                                           XUBProc* table) {
    return ResolveContainerProcTable(kCHOVVirtualImageTilePairs, 4, container, required, table) ? 1
                                                                                                : 0;
}
// Nine slots for the methods of an EPS client. Creating such a client goes through
// HOVNewEPSClientInterface, which is cached; these are not.
xub::XUBBool LoadCHOVEPSClientProcs(xub::XUBContainer container, std::int32_t required,
                                    XUBProc* table) {
    return ResolveContainerProcTable(kCHOVEPSClientPairs, 9, container, required, table) ? 1 : 0;
}
// Needs 21 slots. Both the plain and the V2 form of MakePSVMAvail are counted, as slots 0 and 1.
xub::XUBBool LoadCHOVPrintDeviceControllerProcs(xub::XUBContainer container, std::int32_t required,
                                                XUBProc* table) {
    return ResolveContainerProcTable(kCHOVPrintDeviceControllerPairs, 21, container, required,
                                     table)
               ? 1
               : 0;
}
// Eleven slots. If the literal were smaller than the number of pairs, the last rows, beginning
// with GetClient, would be left out of the request.
xub::XUBBool LoadCHOVPrintPSResInfoClientProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table) {
    return ResolveContainerProcTable(kCHOVPrintPSResInfoClientPairs, 11, container, required, table)
               ? 1
               : 0;
}
// Eight slots for the general methods of a segment. Colour conversion segments have their own list
// of names, loaded by the function below.
xub::XUBBool LoadCKQLineSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table) {
    return ResolveContainerProcTable(kCKQLineSegmentPairs, 8, container, required, table) ? 1 : 0;
}
// Fills thirteen slots from the colour conversion list alone; it does not include the eight
// general segment methods, which need a call to LoadCKQLineSegmentProcs with another table.
xub::XUBBool LoadCKQColorConvSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                          XUBProc* table) {
    return ResolveContainerProcTable(kCKQColorConvSegmentPairs, 13, container, required, table) ? 1
                                                                                                : 0;
}

} // namespace XUB_T_MT
