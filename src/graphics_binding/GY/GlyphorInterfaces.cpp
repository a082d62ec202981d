// The name tables of the font engine's interfaces, and their cached procedure tables.

#include "graphics_binding/GY/GlyphorInterfaces.hpp"

namespace XUB_T_MT {

constexpr NamePair kGYGDICacheInterfacePairs[] = {
    {"NewGDICache", "GYGDICacheNewGDICacheProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYGDICacheInterface, kGYGDICacheInterfacePairs);

constexpr NamePair kGYNewTextInterfacePairs[] = {
    {"NewText", "GYNewTextProcV3"},
    {"NewCPText", "GYNewTextCPProcV2"},
    {"NewFontInstText", "GYNewTextFontInstanceProcV3"},
    {"NewFontInstCPText", "GYNewTextFontInstanceCPProcV2"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYNewTextInterface, kGYNewTextInterfacePairs);

constexpr NamePair kGYNewTextListInterfacePairs[] = {
    {"NewTextList", "GYNewTextListProc"},
    {"NewEmptyTextList", "GYNewTextListEmptyProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYNewTextListInterface, kGYNewTextListInterfacePairs);

constexpr NamePair kGYNewTextWithCTMListInterfacePairs[] = {
    {"NewTextList", "GYNewTextWithCTMListProcV2"},
    {"NewEmptyTextList", "GYNewTextWithCTMListEmptyProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYNewTextWithCTMListInterface,
                                 kGYNewTextWithCTMListInterfacePairs);

constexpr NamePair kGYBaseInterfacePairs[] = {
    {"AddRef", "GYBaseAddRefProc"},
    {"Release", "GYBaseReleaseProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYBaseInterface, kGYBaseInterfacePairs);

constexpr NamePair kGYFontDictInterfacePairs[] = {
    {"Type3FontInfoNewBBoxMatrix", "GYType3FontInfoNewBBoxMatrixProcV2"},
    {"Type3FontInfoNew", "GYType3FontInfoNewProc"},
    {"Type3FontInfoSetFontMatrix", "GYType3FontInfoSetFontMatrixProc"},
    {"Type3FontInfoSetFontBBox", "GYType3FontInfoSetFontBBoxProc"},
    {"Type3FontInfoSetFlags", "GYType3FontInfoSetFlagsProc"},
    {"Type3FontInfoAddGlyph", "GYType3FontInfoAddGlyphProc"},
    {"Type3FontInfoGetFontMatrix", "GYType3FontInfoGetFontMatrixProc"},
    {"Type3FontInfoGetNthGlyphInfo", "GYType3FontInfoGetNthGlyphInfo"},
    {"SVGFontInfoNew", "GYSVGFontInfoNewProc"},
    {"SVGFontInfoSetUnitsPerEm", "GYSVGFontInfoSetUnitsPerEmProc"},
    {"SVGFontInfoAddGlyph", "GYSVGFontInfoAddGlyphProc"},
    {"SVGFontInfoAddKern", "GYSVGFontInfoAddKernProc"},
    {"CSSPreferencesNew", "GYCSSPreferencesNewProc"},
    {"CSSPreferencesAddGenericFontFamily", "GYCSSPreferencesAddGenericFontFamilyProc"},
    {"CSSPreferencesAddLastDitchFont", "GYCSSPreferencesAddLastDitchFontProc"},
    {"CSSFontPropertiesNew", "GYCSSFontPropertiesNewProc"},
    {"CSSFontPropertiesAddFontFamilyName", "GYCSSFontPropertiesAddFontFamilyNameProc"},
    {"CSSFontPropertiesAddFontFamily", "GYCSSFontPropertiesAddFontFamilyProc"},
    {"CSSFontPropertiesAddFontStyle", "GYCSSFontPropertiesAddFontStyleProc"},
    {"CSSFontPropertiesAddFontVariant", "GYCSSFontPropertiesAddFontVariantProc"},
    {"CSSFontPropertiesAddFontWeight", "GYCSSFontPropertiesAddFontWeightProc"},
    {"CSSFontPropertiesAddFontWeightNumber", "GYCSSFontPropertiesAddFontWeightNumberProc"},
    {"CSSFontPropertiesAddFontStretch", "GYCSSFontPropertiesAddFontStretchProc"},
    {"CSSFontPropertiesAddFontSize", "GYCSSFontPropertiesAddFontSizeProc"},
    {"CSSFontPropertiesAddFontSizeInPoints", "GYCSSFontPropertiesAddFontSizeInPointsProc"},
    {"CSSFontPropertiesGetNumFontFamilyValues", "GYCSSFontPropertiesGetNumFontFamilyValuesProc"},
    {"CSSFontPropertiesGetNthFontFamilyValue", "GYCSSFontPropertiesGetNthFontFamilyValueProc"},
    {"CSSFontPropertiesGetNumFontStyles", "GYCSSFontPropertiesGetNumFontStylesProc"},
    {"CSSFontPropertiesGetNthFontStyle", "GYCSSFontPropertiesGetNthFontStyleProc"},
    {"CSSFontPropertiesGetNumFontVariants", "GYCSSFontPropertiesGetNumFontVariantsProc"},
    {"CSSFontPropertiesGetNthFontVariant", "GYCSSFontPropertiesGetNthFontVariantProc"},
    {"CSSFontPropertiesGetNumFontWeightNumbers", "GYCSSFontPropertiesGetNumFontWeightNumbersProc"},
    {"CSSFontPropertiesGetNthFontWeightNumber", "GYCSSFontPropertiesGetNthFontWeightNumberProc"},
    {"CSSFontPropertiesGetNumFontStretchValues", "GYCSSFontPropertiesGetNumFontStretchValuesProc"},
    {"CSSFontPropertiesGetNthFontStretchValue", "GYCSSFontPropertiesGetNthFontStretchValueProc"},
    {"CSSFontDescriptionNew", "GYCSSFontDescriptionNewProc"},
    {"CSSFontDescriptionAdd", "GYCSSFontDescriptionAddProc"},
    {"CSSFontDescriptionSetHasSourceURL", "GYCSSFontDescriptionSetHasSourceURLProc"},
    {"CSSFontDescriptionAddSourceLocal", "GYCSSFontDescriptionAddSourceLocalProc"},
    {"CSSFontDescriptionAddFont", "GYCSSFontDescriptionAddFontProc"},
    {"CSSFontDescriptionsNew", "GYCSSFontDescriptionsNewProc"},
    {"CSSFontDescriptionsAdd", "GYCSSFontDescriptionsAddProc"},
    {"CSSFontDescriptionsGetNumFontDescriptions",
     "GYCSSFontDescriptionsGetNumFontDescriptionsProc"},
    {"CSSFontDescriptionsGetNthFontDescription", "CSSFontDescriptionsGetNthFontDescriptionProc"},
    {"FallbackFontSetNewCSS_", "GYFallbackFontSetNewCSS_Proc"},
    {"FallbackFontSetGetNextFontPartition_", "GYFallbackFontSetGetNextFontPartition_Proc"},
    {"FallbackFontSetNewCSS", "GYFallbackFontSetNewCSSProc"},
    {"FallbackFontSetGetNextFontPartition", "GYFallbackFontSetGetNextFontPartitionProc"},
    {"FallbackFontSetFindFont", "GYFallbackFontSetFindFontProc"},
    {"ComponentFontsNew", "GYComponentFontsNewProc"},
    {"ComponentFontsAdd", "GYComponentFontsAddProc"},
    {"FontValuesNew", "GYFontValuesNewProc"},
    {"FontValuesSetFontName", "GYFontValuesSetFontNameProc"},
    {"FontValuesSetWritingScript", "GYFontValuesSetWritingScriptProc"},
    {"FontValuesSetFontDesc", "GYFontValuesSetFontDescProc"},
    {"FontValuesSetWasEmbedded", "GYFontValuesSetWasEmbeddedProc"},
    {"FontValuesSetSubstituteData", "GYFontValuesSetSubstituteDataProc"},
    {"FontValuesSetWinLOGFONT", "GYFontValuesSetWinLOGFONTProc"},
    {"FontValuesSetCSSFontProperties", "GYFontValuesSetCSSFontPropertiesProc"},
    {"NewFont", "GYFontDictNewFontProcV2"},
    {"NewSizedStreamFont", "GYFontDictNewSizedStreamFontProc"},
    {"NewFauxFont", "GYFontDictNewFauxFontProc"},
    {"NewSyntheticFont", "GYFontDictNewSyntheticFontProc"},
    {"NewCompositeFont", "GYFontDictNewCompositeFontProc"},
    {"NewType3Font", "GYFontDictNewType3FontProc"},
    {"NewSVGFont", "GYFontDictNewSVGFontProc"},
    {"NewCopiedFont", "GYFontDictNewCopiedFontProc"},
    {"NewSubstituteFont", "GYFontDictNewSubstituteFontProcV2"},
    {"GetNumValidGlyphIDRanges", "GYFontDictGetNumValidGlyphIDRangesProc"},
    {"GetNthValidGlyphIDRange", "GYFontDictGetNthValidGlyphIDRangeProc"},
    {"StreamFont", "GYFontDictStreamFontProc"},
    {"GetShadowFont", "GYFontDictGetShadowFontProc"},
    {"GetFontStatus", "GYFontDictGetFontStatusProc"},
    {"SetValue", "GYFontDictSetValueProc"},
    {"GetValue", "GYFontDictGetValueProc"},
    {"IsKeyDefined", "GYFontDictIsKeyDefinedProc"},
    {"UndefineKey", "GYFontDictUndefineKeyProc"},
    {"GetFontName", "GYFontDictGetFontNameProc"},
    {"GetFamilyName", "GYFontDictGetFamilyNameProc"},
    {"GetStyleName", "GYFontDictGetStyleNameProc"},
    {"GetFullName", "GYFontDictGetFullNameProc"},
    {"GetWinMenuName", "GYFontDictGetWinMenuNameProc"},
    {"GetPlatformMenuName", "GYFontDictGetPlatformMenuNameProc"},
    {"GetSWFFontDesc", "GYFontDictGetSWFFontDescProc"},
    {"GetBoldTogglePSName", "GYFontDictGetBoldTogglePSNameProc"},
    {"GetItalicTogglePSName", "GYFontDictGetItalicTogglePSNameProc"},
    {"GetFontTechnology", "GYFontDictGetFontTechnologyProc"},
    {"GetFontType", "GYFontDictGetFontTypeProc"},
    {"IsCFF", "GYFontDictIsCFFProc"},
    {"IsSING", "GYFontDictIsSINGProc"},
    {"IsOpenTypeOrTrueType", "GYFontDictIsOpenTypeOrTrueTypeProc"},
    {"HasOutlines", "GYFontDictHasOutlinesProc"},
    {"WasEmbedded", "GYFontDictWasEmbeddedProc"},
    {"GetSubstituteData", "GYFontDictGetSubstituteDataProc"},
    {"GetPermissions", "GYFontDictGetPermissionsProc"},
    {"GetEmbeddingBitfield", "GYFontDictGetEmbeddingBitfieldProc"},
    {"GetCopyrightString", "GYFontDictGetCopyrightStringProc"},
    {"GetTrademarkString", "GYFontDictGetTrademarkStringProc"},
    {"GetLicenseDescription", "GYFontDictGetLicenseDescriptionProc"},
    {"GetLicenseInfoURL", "GYFontDictGetLicenseInfoURLProc"},
    {"GetVersion", "GYFontDictGetVersionProc"},
    {"GetVersionString", "GYFontDictGetVersionStringProc"},
    {"GetFontID", "GYFontDictGetFontIDProc"},
    {"GetVendorID", "GYFontDictGetVendorIDProc"},
    {"GetWritingScript", "GYFontDictGetWritingScriptProc"},
    {"GetNumCodePages", "GYFontDictGetNumCodePagesProc"},
    {"GetNthCodePage", "GYFontDictGetNthCodePageProc"},
    {"GetROS", "GYFontDictGetROSProc"},
    {"GetNumGlyphs", "GYFontDictGetNumGlyphsProc"},
    {"GetNotdefGlyphID", "GYFontDictGetNotdefGlyphIDProc"},
    {"GetNumGlyphNames", "GYFontDictGetNumGlyphNamesProc"},
    {"GetNthGlyphName", "GYFontDictGetNthGlyphNameProc"},
    {"UsesStandardEncoding", "GYFontDictUsesStandardEncodingProc"},
    {"GetNthDefaultT1EncGlyphName", "GYFontDictGetNthDefaultT1EncGlyphNameProc"},
    {"GetNthPlatformT1EncGlyphName", "GYFontDictGetNthPlatformT1EncGlyphNameProc"},
    {"GetNumAvailablecmaps", "GYFontDictGetNumAvailablecmapsProc"},
    {"GetNthAvailablecmap", "GYFontDictGetNthAvailablecmapProc"},
    {"GetCMapFromFONDName", "GYFontDictGetCMapFromFONDNameProc"},
    {"GetCharSetVariant", "GYFontDictGetCharSetVariantProc"},
    {"GetUnitsPerEm", "GYFontDictGetUnitsPerEmProc"},
    {"GetHorizontalMetrics", "GYFontDictGetHorizontalMetricsProc"},
    {"GetQZMHorizontalMetrics", "GYFontDictGetQZMHorizontalMetricsProc"},
    {"GetPlatformHorizontalMetrics", "GYFontDictGetPlatformHorizontalMetricsProc"},
    {"GetUnderlineInfo", "GYFontDictGetUnderlineInfoProc"},
    {"GetIdeoUnderlineInfo", "GYFontDictGetIdeoUnderlineInfoProc"},
    {"GetIdeoEmBBox", "GYFontDictGetIdeoEmBBoxProc"},
    {"GetICFBox", "GYFontDictGetICFBoxProc"},
    {"GetFontBBox", "GYFontDictGetFontBBoxProc"},
    {"GetJRKBaselineShift", "GYFontDictGetJRKBaselineShiftProc"},
    {"HasWidthsOnly", "GYFontDictHasWidthsOnlyProc"},
    {"HasPropRoman", "GYFontDictHasPropRomanProc"},
    {"CJKHasPropHorizMetrics", "GYFontDictCJKHasPropHorizMetricsProc"},
    {"CJKHasPropVertMetrics", "GYFontDictCJKHasPropVertMetricsProc"},
    {"GetWeightClass", "GYFontDictGetWeightClassProc"},
    {"GetWidthClass", "GYFontDictGetWidthClassProc"},
    {"GetAngleClass", "GYFontDictGetAngleClassProc"},
    {"GetItalicAngle", "GYFontDictGetItalicAngleProc"},
    {"GetStyle", "GYFontDictGetStyleProc"},
    {"GetCSSFontProperties", "GYFontDictGetCSSFontPropertiesProc"},
    {"GetType3FontInfo", "GYFontDictGetType3FontInfoProc"},
    {"GetFontDesc", "GYFontDictGetFontDescProc"},
    {"GetSyntheticStyle", "GYFontDictGetSyntheticStyleProc"},
    {"GetNumJRKComponents", "GYFontDictGetNumJRKComponentsProc"},
    {"GetNthJRKComponent", "GYFontDictGetNthJRKComponentProc"},
    {"GetNthJRKMatrix", "GYFontDictGetNthJRKMatrixProc"},
    {"GetNthJRKEncoding", "GYFontDictGetNthJRKEncodingProc"},
    {"GetJRKRLBL", "GYFontDictGetJRKRLBLProc"},
    {"GetJRKCFMA", "GYFontDictGetJRKCFMAProc"},
    {"BuildJRKV", "GYFontDictBuildJRKVProc"},
    {"GetJRKVMajor", "GYFontDictGetJRKVMajorProc"},
    {"GetJRKVMinor", "GYFontDictGetJRKVMinorProc"},
    {"GetNumJRKVComponents", "GYFontDictGetNumJRKVComponentsProc"},
    {"GetNthJRKVType", "GYFontDictGetNthJRKVTypeProc"},
    {"GetNthJRKVName", "GYFontDictGetNthJRKVNameProc"},
    {"GetNthJRKVVersionString", "GYFontDictGetNthJRKVVersionStringProc"},
    {"GetUnicodeCMapNameAsJRKComponent", "GYFontDictGetUnicodeCMapNameAsJRKComponentProc"},
    {"GetNumDesignAxes", "GYFontDictGetNumDesignAxesProc"},
    {"GetNthDesignAxesName", "GYFontDictGetNthDesignAxesNameProc"},
    {"GetNumInstalledMMInstances", "GYFontDictGetNumInstalledMMInstancesProc"},
    {"GetInstalledMMInstanceDVs", "GYFontDictGetInstalledMMInstanceDVsProc"},
    {"GetNthInstalledMMInstanceName", "GYFontDictGetNthInstalledMMInstanceNameProc"},
    {"GetDesignAxesLimits", "GYFontDictGetDesignAxesLimitsProc"},
    {"GetDefaultDesignVector", "GYFontDictGetDefaultDesignVectorProc"},
    {"IsOSFont", "GYFontDictIsOSFontProc"},
    {"GetWinLOGFONT", "GYFontDictGetWinLOGFONTProc"},
    {"GetNumPaths", "GYFontDictGetNumPathsProc"},
    {"GetNthPath", "GYFontDictGetNthPathProc"},
    {"GetNumAvailableBitmapSizes", "GYFontDictGetNumAvailableBitmapSizesProc"},
    {"GetAvailableBitmapSizes", "GYFontDictGetAvailableBitmapSizesProc"},
    {"GYGlyphIDIsCFFGlyphID", "GYFontDictGYGlyphIDIsCFFGlyphIDProc"},
    {"GYGlyphIDToCFFGlyphID", "GYFontDictGYGlyphIDToCFFGlyphIDProc"},
    {"CFFGlyphIDToGYGlyphID", "GYFontDictCFFGlyphIDToGYGlyphIDProc"},
    {"GetComponentIndexAndGlyphID", "GYFontDictGetComponentIndexAndGlyphIDProc"},
    {"GetJRKGlyphID", "GYFontDictGetJRKGlyphIDProc"},
    {"IsProcessFeaturesCompatible", "GYFontDictIsProcessFeaturesCompatibleProc"},
    {"GetNumLanguageSystems", "GYFontDictGetNumLanguageSystemsProc"},
    {"GetNthLanguageSystem", "GYFontDictGetNthLanguageSystemProc"},
    {"HasFeature", "GYFontDictHasFeatureProc"},
    {"GetNumFeatures", "GYFontDictGetNumFeaturesProc"},
    {"GetNthFeature", "GYFontDictGetNthFeatureProc"},
    {"GetNumAlternates", "GYFontDictGetNumAlternatesProc"},
    {"GetGlyphClassValues", "GYFontDictGetGlyphClassValuesProc"},
    {"GetNumFeatureResults", "GYFontDictGetNumFeatureResultsProc"},
    {"GetNthFeatureResult", "GYFontDictGetNthFeatureResultProc"},
    {"IsScriptPresent", "GYFontDictIsScriptPresentProc"},
    {"IsFeaturePresent", "GYFontDictIsFeaturePresentProc"},
    {"EnumerateUVS", "GYFontDictEnumerateUVSProc"},
    {"StreamForPDF", "GYFontDictStreamForPDFProc"},
    {"StreamOTForPDF", "GYFontDictStreamOTForPDFProc"},
    {"StreamOptimizedTTForPDF", "GYFontDictStreamOptimizedTTForPDFProc"},
    {"StreamForSWF", "GYFontDictStreamForSWFProc"},
    {"StreamForLayout", "GYFontDictStreamForLayoutProc"},
    {"FontValuesSetFamilyName", "GYFontValuesSetFamilyNameProc"},
    {"FontValuesSetStyleName", "GYFontValuesSetStyleNameProc"},
    {"FontValuesSetFullName", "GYFontValuesSetFullNameProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYFontDictInterface, kGYFontDictInterfacePairs);

constexpr NamePair kGYCMapInterfacePairs[] = {
    {"NewCMap", "GYCMapNewCMapProc"},
    {"NewCMapWithParent", "GYCMapNewCMapWithParentProc"},
    {"StreamCMap", "GYCMapStreamCMapProc"},
    {"GetWritingDirection", "GYCMapGetWritingDirectionProc"},
    {"GetName", "GYCMapGetNameProc"},
    {"GetROS", "GYCMapGetROSProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYCMapInterface, kGYCMapInterfacePairs);

constexpr NamePair kGYEncodingInterfacePairs[] = {
    {"NewFromPreDefEncoding", "GYEncodingNewFromPreDefEncodingProc"},
    {"NewFromGYCMap", "GYEncodingNewFromGYCMapProc"},
    {"NewFromGlyphNames", "GYEncodingNewFromGlyphNamesProc"},
    {"NewFromCodePage", "GYEncodingNewFromCodePageProc"},
    {"NewFromcmap", "GYEncodingNewFromcmapProc"},
    {"NewEncodingInstance", "GYEncodingNewEncodingInstanceProc"},
    {"GetWhichPreDefined", "GYEncodingGetWhichPreDefinedProc"},
    {"GetNthName", "GYEncodingGetNthNameProc"},
    {"UseGlyphNamesWithTrueType", "GYEncodingUseGlyphNamesWithTrueTypeProc"},
    {"GetSFNTEncoding", "GYEncodingGetSFNTEncodingProc"},
    {"GetCMap", "GYEncodingGetCMapProc"},
    {"UseCMapWithTrueType", "GYEncodingUseCMapWithTrueTypeProc"},
    {"GetCodePage", "GYEncodingGetCodePageProc"},
    {"GetCharacterBoundaries", "GYEncodingGetCharacterBoundariesProc"},
    {"ResolveGlyphNamesWithPostTable", "GYEncodingResolveGlyphNamesWithPostTableProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYEncodingInterface, kGYEncodingInterfacePairs);

constexpr NamePair kGYNewPSEmitterInterfacePairs[] = {
    {"NewPSEmitter", "GYNewPSEmitterNewPSEmitterProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYNewPSEmitterInterface, kGYNewPSEmitterInterfacePairs);

constexpr NamePair kGYFontSetInterfacePairs[] = {
    {"NewProc", "GYFontSetNewProc"},
    {"NewProcLink", "GYFontSetNewProcLink"},
    {"HasSystemFontSet", "GYFontSetHasSystemFontSetProc"},
    {"AddSystemFontSet", "GYFontSetAddSystemProc"},
    {"AddDirectories", "GYFontSetAddDirectoriesProc"},
    {"AddFont", "GYFontSetAddFontProc"},
    {"AddCMap", "GYFontSetAddCMapProc"},
    {"RemoveFont", "GYFontSetRemoveFontProc"},
    {"FindFontSimple", "GYFontSetFindFontSimpleProc"},
    {"FindFont", "GYFontSetFindFontProc"},
    {"FindFontByID", "GYFontSetFindFontByIDProc"},
    {"SWFDeviceFontLookup", "GYFontSetSWFDeviceFontLookupProc"},
    {"SWFFontLookup", "GYFontSetSWFFontLookupProc"},
    {"FindPSNamePlat", "GYFontSetFindPSNamePlatProc"},
    {"FindPSNameUni", "GYFontSetFindPSNameUniProc"},
    {"FindNames", "GYFontSetFindNamesProc"},
    {"FindCMap", "GYFontSetFindCMapProc"},
    {"FindScript", "GYFontSetFindScriptProc"},
    {"FindCMapFromFontName", "GYFontSetFindCMapFromFontNameProc"},
    {"GetNumAvailableCMaps", "GYFontSetGetNumAvailableCMapsProc"},
    {"GetNthAvailableCMap", "GYFontSetGetNthAvailableCMapProc"},
    {"MemberTest", "GYFontSetMemberTestProc"},
    {"Sync", "GYFontSetSyncProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYFontSetInterface, kGYFontSetInterfacePairs);

constexpr NamePair kGYFamilyInterfacePairs[] = {
    {"GetNumFonts", "GYFamilyGetNumFontsProc"},
    {"GetNthFont", "GYFamilyGetNthFontProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYFamilyInterface, kGYFamilyInterfacePairs);

constexpr NamePair kGYFamilyListInterfacePairs[] = {
    {"NewList", "GYFamilyListNewListProc"},
    {"SameBucket", "GYFamilyListSameBucketProc"},
    {"GetNumFamilies", "GYFamilyListGetNumFamsProc"},
    {"FindFamilyIndex", "GYFamilyListFindFamilyIndexProc"},
    {"GetNthFamily", "GYFamilyListGetNthFamilyProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYFamilyListInterface, kGYFamilyListInterfacePairs);

constexpr NamePair kGYPSFontGeneratorInterfacePairs[] = {
    {"NewPSFontGenerator", "GYPSFontGeneratorNewPSFontGeneratorProcV2"},
    {"StreamProcSet", "GYPSFontGeneratorStreamProcSetProc"},
    {"DownloadIncr", "GYPSFontGeneratorDownloadIncrProc"},
    {"ClearIncrGlyphList", "GYPSFontGeneratorClearIncrGlyphListProc"},
    {"GetRasterWarningInfo", "GYPSFontGeneratorGetRasterWarningInfoProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYPSFontGeneratorInterface, kGYPSFontGeneratorInterfacePairs);

constexpr NamePair kGYFontInstanceInterfacePairs[] = {
    {"NewFontInstance", "GYFontInstanceNewFontInstanceProcV3"},
    {"GetFont", "GYFontInstanceGetFontProc"},
    {"GetMatrix", "GYFontInstanceGetMatrixProc"},
    {"GetWritingDirection", "GYFontInstanceGetWritingDirectionProc"},
    {"GetEncoding", "GYFontInstanceGetEncodingProc"},
    {"GetDesignVector", "GYFontInstanceGetDesignVectorProc"},
    {"GetGlyphID", "GYFontInstanceGetGlyphIDProcV2"},
    {"GetNumGlyphIDs", "GYFontInstanceGetNumGlyphIDsProcV2"},
    {"GetGlyphIDs", "GYFontInstanceGetGlyphIDsProcV2"},
    {"GetWidth", "GYFontInstanceGetWidthProc"},
    {"GetWidths", "GYFontInstanceGetWidthsProc"},
    {"GetXPSVerticalGlyphMetrics", "GYFontInstanceGetXPSVerticalGlyphMetricsProc"},
    {"GetBBox", "GYFontInstanceGetBBoxProc"},
    {"GetBaselineDeltas", "GYFontInstanceGetBaselineDeltasProc"},
    {"ApplyFeatures", "GYFontInstanceApplyFeaturesProcV2"},
    {"ProcessFeatures", "GYFontInstanceProcessFeaturesProc"},
    {"GetRasterWarningInfo", "GYFontInstanceGetRasterWarningInfoProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYFontInstanceInterface, kGYFontInstanceInterfacePairs);

constexpr NamePair kGYTranslatorInterfacePairs[] = {
    {"NewTranslator", "GYTranslatorNewTranslatorProc"},
    {"GetEncoding", "GYTranslatorGetEncodingProc"},
    {"GetFont", "GYTranslatorGetFontProc"},
    {"TranslateEncoding", "GYTranslatorTranslateEncodingProc"},
    {"TranslateGlyphID", "GYTranslatorTranslateGlyphIDProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYTranslatorInterface, kGYTranslatorInterfacePairs);

constexpr NamePair kGYUniSupportInterfacePairs[] = {
    {"GetSupportedVersion", "GYUniSupportGetSupportedVersionProc"},
    {"ConvertUTF", "GYUniSupportConvertUTFProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYUniSupportInterface, kGYUniSupportInterfacePairs);

constexpr NamePair kGYUniPropertiesInterfacePairs[] = {
    {"GetGeneralProperty", "GYUniPropertiesGetGeneralPropertyProc"},
    {"GetBidirectionalProperty", "GYUniPropertiesGetBidirectionalPropertyProc"},
    {"GetCombiningClassProperty", "GYUniPropertiesGetCombiningClassPropertyProc"},
    {"GetIsMirroredProperty", "GYUniPropertiesGetIsMirroredPropertyProc"},
    {"GetMirrorProperty", "GYUniPropertiesGetMirrorPropertyProc"},
    {"GetUppercaseProperty", "GYUniPropertiesGetUppercasePropertyProc"},
    {"GetLowercaseProperty", "GYUniPropertiesGetLowercasePropertyProc"},
    {"GetTitlecaseProperty", "GYUniPropertiesGetTitlecasePropertyProc"},
    {"GetFoldcaseProperty", "GYUniPropertiesGetFoldcasePropertyProc"},
    {"GetDisplayableProperty", "GYUniPropertiesGetDisplayablePropertyProc"},
    {"GetTranscodingHintProperty", "GYUniPropertiesGetTranscodingHintPropertyProc"},
    {"GetEastAsianWidthProperty", "GYUniPropertiesGetEastAsianWidthPropertyProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYUniPropertiesInterface, kGYUniPropertiesInterfacePairs);

constexpr NamePair kGYGlyphAccessInterfacePairs[] = {
    {"NewGlyphAccess", "GYGlyphAccessNewGlyphAccessProc"},
    {"GetGlyphID", "GYGlyphAccessGetGlyphIDProc"},
    {"GetTranslator", "GYGlyphAccessGetTranslatorProc"},
    {"GetFeatures", "GYGlyphAccessGetFeaturesProc"},
    {"GetLanguageSystem", "GYGlyphAccessGetLanguageSystemProc"},
    {"GetNumAccessPaths", "GYGlyphAccessGetNumAccessPathsProc"},
    {"GetNthAccessPath", "GYGlyphAccessGetNthAccessPathProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYGlyphAccessInterface, kGYGlyphAccessInterfacePairs);

constexpr NamePair kGYRasterWarningInterfacePairs[] = {
    {"RecoverableWarning", "GYRasterWarningRecoverableWarningProc"},
    {"FontWideWarning", "GYRasterWarningFontWideWarningProc"},
    {"GetText", "GYRasterWarningGetTextProc"},
    {"GetInstance", "GYRasterWarningGetInstanceProc"},
    {"GetPSFontGenerator", "GYRasterWarningGetPSFontGeneratorProc"},
    {"GetGlyphID", "GYRasterWarningGetGlyphIDProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYRasterWarningInterface, kGYRasterWarningInterfacePairs);

constexpr NamePair kGYFeatureHarvestInterfacePairs[] = {
    {"NewFeatureHarvest", "GYFeatureHarvestNewFeatureHarvestProc"},
    {"GetNumHarvestedGlyphs", "GYFeatureHarvestGetNumHarvestedGlyphsProc"},
    {"GetNthHarvestedGlyph", "GYFeatureHarvestGetNthHarvestedGlyphProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYFeatureHarvestInterface, kGYFeatureHarvestInterfacePairs);

constexpr NamePair kGYCustomKernInterfacePairs[] = {
    {"NewCustomKern", "GYCustomKernNewCustomKernProc"},
    {"NewFromStream", "GYCustomKernNewFromStreamProc"},
    {"GetUnitsPerEm", "GYCustomKernGetUnitsPerEmProc"},
    {"GetNumKernPairs", "GYCustomKernGetNumKernPairsProc"},
    {"GetNthKernPair", "GYCustomKernGetNthKernPairProc"},
    {"AddKernPair", "GYCustomKernAddKernPairProc"},
    {"DeleteKernPair", "GYCustomKernDeleteKernPairProc"},
    {"GetGlyphInfo", "GYCustomKernGetGlyphInfoProc"},
    {"AddGlyphInfo", "GYCustomKernAddGlyphInfoProc"},
    {"DeleteGlyphInfo", "GYCustomKernDeleteGlyphInfoProc"},
    {"StreamKernData", "GYCustomKernStreamKernDataProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(GYCustomKernInterface, kGYCustomKernInterfacePairs);

} // namespace XUB_T_MT
