#include "graphics_binding/GY/GlyphorInterfaces.hpp"

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {
namespace {
constexpr NamePair kGYGDICacheInterfacePairs[] = {
    {"NewGDICache", "GYGDICacheNewGDICacheProc"},
    {"", ""},
};
GlobalProcTable<1> gGYGDICacheInterface{};

constexpr NamePair kGYNewTextInterfacePairs[] = {
    {"NewText", "GYNewTextProcV3"},
    {"NewCPText", "GYNewTextCPProcV2"},
    {"NewFontInstText", "GYNewTextFontInstanceProcV3"},
    {"NewFontInstCPText", "GYNewTextFontInstanceCPProcV2"},
    {"", ""},
};
GlobalProcTable<4> gGYNewTextInterface{};

constexpr NamePair kGYNewTextListInterfacePairs[] = {
    {"NewTextList", "GYNewTextListProc"},
    {"NewEmptyTextList", "GYNewTextListEmptyProc"},
    {"", ""},
};
GlobalProcTable<2> gGYNewTextListInterface{};

constexpr NamePair kGYNewTextWithCTMListInterfacePairs[] = {
    {"NewTextList", "GYNewTextWithCTMListProcV2"},
    {"NewEmptyTextList", "GYNewTextWithCTMListEmptyProc"},
    {"", ""},
};
GlobalProcTable<2> gGYNewTextWithCTMListInterface{};

constexpr NamePair kGYBaseInterfacePairs[] = {
    {"AddRef", "GYBaseAddRefProc"},
    {"Release", "GYBaseReleaseProc"},
    {"", ""},
};
GlobalProcTable<2> gGYBaseInterface{};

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
GlobalProcTable<195> gGYFontDictInterface{};

constexpr NamePair kGYCMapInterfacePairs[] = {
    {"NewCMap", "GYCMapNewCMapProc"},
    {"NewCMapWithParent", "GYCMapNewCMapWithParentProc"},
    {"StreamCMap", "GYCMapStreamCMapProc"},
    {"GetWritingDirection", "GYCMapGetWritingDirectionProc"},
    {"GetName", "GYCMapGetNameProc"},
    {"GetROS", "GYCMapGetROSProc"},
    {"", ""},
};
GlobalProcTable<6> gGYCMapInterface{};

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
GlobalProcTable<15> gGYEncodingInterface{};

constexpr NamePair kGYNewPSEmitterInterfacePairs[] = {
    {"NewPSEmitter", "GYNewPSEmitterNewPSEmitterProc"},
    {"", ""},
};
GlobalProcTable<1> gGYNewPSEmitterInterface{};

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
GlobalProcTable<23> gGYFontSetInterface{};

constexpr NamePair kGYFamilyInterfacePairs[] = {
    {"GetNumFonts", "GYFamilyGetNumFontsProc"},
    {"GetNthFont", "GYFamilyGetNthFontProc"},
    {"", ""},
};
GlobalProcTable<2> gGYFamilyInterface{};

constexpr NamePair kGYFamilyListInterfacePairs[] = {
    {"NewList", "GYFamilyListNewListProc"},
    {"SameBucket", "GYFamilyListSameBucketProc"},
    {"GetNumFamilies", "GYFamilyListGetNumFamsProc"},
    {"FindFamilyIndex", "GYFamilyListFindFamilyIndexProc"},
    {"GetNthFamily", "GYFamilyListGetNthFamilyProc"},
    {"", ""},
};
GlobalProcTable<5> gGYFamilyListInterface{};

constexpr NamePair kGYPSFontGeneratorInterfacePairs[] = {
    {"NewPSFontGenerator", "GYPSFontGeneratorNewPSFontGeneratorProcV2"},
    {"StreamProcSet", "GYPSFontGeneratorStreamProcSetProc"},
    {"DownloadIncr", "GYPSFontGeneratorDownloadIncrProc"},
    {"ClearIncrGlyphList", "GYPSFontGeneratorClearIncrGlyphListProc"},
    {"GetRasterWarningInfo", "GYPSFontGeneratorGetRasterWarningInfoProc"},
    {"", ""},
};
GlobalProcTable<5> gGYPSFontGeneratorInterface{};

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
GlobalProcTable<17> gGYFontInstanceInterface{};

constexpr NamePair kGYTranslatorInterfacePairs[] = {
    {"NewTranslator", "GYTranslatorNewTranslatorProc"},
    {"GetEncoding", "GYTranslatorGetEncodingProc"},
    {"GetFont", "GYTranslatorGetFontProc"},
    {"TranslateEncoding", "GYTranslatorTranslateEncodingProc"},
    {"TranslateGlyphID", "GYTranslatorTranslateGlyphIDProc"},
    {"", ""},
};
GlobalProcTable<5> gGYTranslatorInterface{};

constexpr NamePair kGYUniSupportInterfacePairs[] = {
    {"GetSupportedVersion", "GYUniSupportGetSupportedVersionProc"},
    {"ConvertUTF", "GYUniSupportConvertUTFProc"},
    {"", ""},
};
GlobalProcTable<2> gGYUniSupportInterface{};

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
GlobalProcTable<12> gGYUniPropertiesInterface{};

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
GlobalProcTable<7> gGYGlyphAccessInterface{};

constexpr NamePair kGYRasterWarningInterfacePairs[] = {
    {"RecoverableWarning", "GYRasterWarningRecoverableWarningProc"},
    {"FontWideWarning", "GYRasterWarningFontWideWarningProc"},
    {"GetText", "GYRasterWarningGetTextProc"},
    {"GetInstance", "GYRasterWarningGetInstanceProc"},
    {"GetPSFontGenerator", "GYRasterWarningGetPSFontGeneratorProc"},
    {"GetGlyphID", "GYRasterWarningGetGlyphIDProc"},
    {"", ""},
};
GlobalProcTable<6> gGYRasterWarningInterface{};

constexpr NamePair kGYFeatureHarvestInterfacePairs[] = {
    {"NewFeatureHarvest", "GYFeatureHarvestNewFeatureHarvestProc"},
    {"GetNumHarvestedGlyphs", "GYFeatureHarvestGetNumHarvestedGlyphsProc"},
    {"GetNthHarvestedGlyph", "GYFeatureHarvestGetNthHarvestedGlyphProc"},
    {"", ""},
};
GlobalProcTable<3> gGYFeatureHarvestInterface{};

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
GlobalProcTable<11> gGYCustomKernInterface{};

} // namespace

const char* GYGDICacheInterface::Name() noexcept {
    return "GYGDICacheInterface";
}
const NamePair* GYGDICacheInterface::Pairs() noexcept {
    return kGYGDICacheInterfacePairs;
}
xub::XUBBool GYGDICacheInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYGDICacheInterfacePairs, kCount, "GYGDICacheInterface", table) ? 1
                                                                                             : 0;
}
XUBProc* GYGDICacheInterface::GetProcTable() {
    return FetchProcTable(gGYGDICacheInterface.procs, gGYGDICacheInterface.validCount,
                          &GYGDICacheInterface::Load);
}
GlobalProcTable<1>& GYGDICacheInterface::Cache() noexcept {
    return gGYGDICacheInterface;
}

const char* GYNewTextInterface::Name() noexcept {
    return "GYNewTextInterface";
}
const NamePair* GYNewTextInterface::Pairs() noexcept {
    return kGYNewTextInterfacePairs;
}
xub::XUBBool GYNewTextInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYNewTextInterfacePairs, kCount, "GYNewTextInterface", table) ? 1 : 0;
}
XUBProc* GYNewTextInterface::GetProcTable() {
    return FetchProcTable(gGYNewTextInterface.procs, gGYNewTextInterface.validCount,
                          &GYNewTextInterface::Load);
}
GlobalProcTable<4>& GYNewTextInterface::Cache() noexcept {
    return gGYNewTextInterface;
}

const char* GYNewTextListInterface::Name() noexcept {
    return "GYNewTextListInterface";
}
const NamePair* GYNewTextListInterface::Pairs() noexcept {
    return kGYNewTextListInterfacePairs;
}
xub::XUBBool GYNewTextListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYNewTextListInterfacePairs, kCount, "GYNewTextListInterface", table)
               ? 1
               : 0;
}
XUBProc* GYNewTextListInterface::GetProcTable() {
    return FetchProcTable(gGYNewTextListInterface.procs, gGYNewTextListInterface.validCount,
                          &GYNewTextListInterface::Load);
}
GlobalProcTable<2>& GYNewTextListInterface::Cache() noexcept {
    return gGYNewTextListInterface;
}

const char* GYNewTextWithCTMListInterface::Name() noexcept {
    return "GYNewTextWithCTMListInterface";
}
const NamePair* GYNewTextWithCTMListInterface::Pairs() noexcept {
    return kGYNewTextWithCTMListInterfacePairs;
}
xub::XUBBool GYNewTextWithCTMListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYNewTextWithCTMListInterfacePairs, kCount,
                            "GYNewTextWithCTMListInterface", table)
               ? 1
               : 0;
}
XUBProc* GYNewTextWithCTMListInterface::GetProcTable() {
    return FetchProcTable(gGYNewTextWithCTMListInterface.procs,
                          gGYNewTextWithCTMListInterface.validCount,
                          &GYNewTextWithCTMListInterface::Load);
}
GlobalProcTable<2>& GYNewTextWithCTMListInterface::Cache() noexcept {
    return gGYNewTextWithCTMListInterface;
}

const char* GYBaseInterface::Name() noexcept {
    return "GYBaseInterface";
}
const NamePair* GYBaseInterface::Pairs() noexcept {
    return kGYBaseInterfacePairs;
}
xub::XUBBool GYBaseInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYBaseInterfacePairs, kCount, "GYBaseInterface", table) ? 1 : 0;
}
XUBProc* GYBaseInterface::GetProcTable() {
    return FetchProcTable(gGYBaseInterface.procs, gGYBaseInterface.validCount,
                          &GYBaseInterface::Load);
}
GlobalProcTable<2>& GYBaseInterface::Cache() noexcept {
    return gGYBaseInterface;
}

const char* GYFontDictInterface::Name() noexcept {
    return "GYFontDictInterface";
}
const NamePair* GYFontDictInterface::Pairs() noexcept {
    return kGYFontDictInterfacePairs;
}
xub::XUBBool GYFontDictInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYFontDictInterfacePairs, kCount, "GYFontDictInterface", table) ? 1
                                                                                             : 0;
}
XUBProc* GYFontDictInterface::GetProcTable() {
    return FetchProcTable(gGYFontDictInterface.procs, gGYFontDictInterface.validCount,
                          &GYFontDictInterface::Load);
}
GlobalProcTable<195>& GYFontDictInterface::Cache() noexcept {
    return gGYFontDictInterface;
}

const char* GYCMapInterface::Name() noexcept {
    return "GYCMapInterface";
}
const NamePair* GYCMapInterface::Pairs() noexcept {
    return kGYCMapInterfacePairs;
}
xub::XUBBool GYCMapInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYCMapInterfacePairs, kCount, "GYCMapInterface", table) ? 1 : 0;
}
XUBProc* GYCMapInterface::GetProcTable() {
    return FetchProcTable(gGYCMapInterface.procs, gGYCMapInterface.validCount,
                          &GYCMapInterface::Load);
}
GlobalProcTable<6>& GYCMapInterface::Cache() noexcept {
    return gGYCMapInterface;
}

const char* GYEncodingInterface::Name() noexcept {
    return "GYEncodingInterface";
}
const NamePair* GYEncodingInterface::Pairs() noexcept {
    return kGYEncodingInterfacePairs;
}
xub::XUBBool GYEncodingInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYEncodingInterfacePairs, kCount, "GYEncodingInterface", table) ? 1
                                                                                             : 0;
}
XUBProc* GYEncodingInterface::GetProcTable() {
    return FetchProcTable(gGYEncodingInterface.procs, gGYEncodingInterface.validCount,
                          &GYEncodingInterface::Load);
}
GlobalProcTable<15>& GYEncodingInterface::Cache() noexcept {
    return gGYEncodingInterface;
}

const char* GYNewPSEmitterInterface::Name() noexcept {
    return "GYNewPSEmitterInterface";
}
const NamePair* GYNewPSEmitterInterface::Pairs() noexcept {
    return kGYNewPSEmitterInterfacePairs;
}
xub::XUBBool GYNewPSEmitterInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYNewPSEmitterInterfacePairs, kCount, "GYNewPSEmitterInterface", table)
               ? 1
               : 0;
}
XUBProc* GYNewPSEmitterInterface::GetProcTable() {
    return FetchProcTable(gGYNewPSEmitterInterface.procs, gGYNewPSEmitterInterface.validCount,
                          &GYNewPSEmitterInterface::Load);
}
GlobalProcTable<1>& GYNewPSEmitterInterface::Cache() noexcept {
    return gGYNewPSEmitterInterface;
}

const char* GYFontSetInterface::Name() noexcept {
    return "GYFontSetInterface";
}
const NamePair* GYFontSetInterface::Pairs() noexcept {
    return kGYFontSetInterfacePairs;
}
xub::XUBBool GYFontSetInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYFontSetInterfacePairs, kCount, "GYFontSetInterface", table) ? 1 : 0;
}
XUBProc* GYFontSetInterface::GetProcTable() {
    return FetchProcTable(gGYFontSetInterface.procs, gGYFontSetInterface.validCount,
                          &GYFontSetInterface::Load);
}
GlobalProcTable<23>& GYFontSetInterface::Cache() noexcept {
    return gGYFontSetInterface;
}

const char* GYFamilyInterface::Name() noexcept {
    return "GYFamilyInterface";
}
const NamePair* GYFamilyInterface::Pairs() noexcept {
    return kGYFamilyInterfacePairs;
}
xub::XUBBool GYFamilyInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYFamilyInterfacePairs, kCount, "GYFamilyInterface", table) ? 1 : 0;
}
XUBProc* GYFamilyInterface::GetProcTable() {
    return FetchProcTable(gGYFamilyInterface.procs, gGYFamilyInterface.validCount,
                          &GYFamilyInterface::Load);
}
GlobalProcTable<2>& GYFamilyInterface::Cache() noexcept {
    return gGYFamilyInterface;
}

const char* GYFamilyListInterface::Name() noexcept {
    return "GYFamilyListInterface";
}
const NamePair* GYFamilyListInterface::Pairs() noexcept {
    return kGYFamilyListInterfacePairs;
}
xub::XUBBool GYFamilyListInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYFamilyListInterfacePairs, kCount, "GYFamilyListInterface", table)
               ? 1
               : 0;
}
XUBProc* GYFamilyListInterface::GetProcTable() {
    return FetchProcTable(gGYFamilyListInterface.procs, gGYFamilyListInterface.validCount,
                          &GYFamilyListInterface::Load);
}
GlobalProcTable<5>& GYFamilyListInterface::Cache() noexcept {
    return gGYFamilyListInterface;
}

const char* GYPSFontGeneratorInterface::Name() noexcept {
    return "GYPSFontGeneratorInterface";
}
const NamePair* GYPSFontGeneratorInterface::Pairs() noexcept {
    return kGYPSFontGeneratorInterfacePairs;
}
xub::XUBBool GYPSFontGeneratorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYPSFontGeneratorInterfacePairs, kCount, "GYPSFontGeneratorInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* GYPSFontGeneratorInterface::GetProcTable() {
    return FetchProcTable(gGYPSFontGeneratorInterface.procs, gGYPSFontGeneratorInterface.validCount,
                          &GYPSFontGeneratorInterface::Load);
}
GlobalProcTable<5>& GYPSFontGeneratorInterface::Cache() noexcept {
    return gGYPSFontGeneratorInterface;
}

const char* GYFontInstanceInterface::Name() noexcept {
    return "GYFontInstanceInterface";
}
const NamePair* GYFontInstanceInterface::Pairs() noexcept {
    return kGYFontInstanceInterfacePairs;
}
xub::XUBBool GYFontInstanceInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYFontInstanceInterfacePairs, kCount, "GYFontInstanceInterface", table)
               ? 1
               : 0;
}
XUBProc* GYFontInstanceInterface::GetProcTable() {
    return FetchProcTable(gGYFontInstanceInterface.procs, gGYFontInstanceInterface.validCount,
                          &GYFontInstanceInterface::Load);
}
GlobalProcTable<17>& GYFontInstanceInterface::Cache() noexcept {
    return gGYFontInstanceInterface;
}

const char* GYTranslatorInterface::Name() noexcept {
    return "GYTranslatorInterface";
}
const NamePair* GYTranslatorInterface::Pairs() noexcept {
    return kGYTranslatorInterfacePairs;
}
xub::XUBBool GYTranslatorInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYTranslatorInterfacePairs, kCount, "GYTranslatorInterface", table)
               ? 1
               : 0;
}
XUBProc* GYTranslatorInterface::GetProcTable() {
    return FetchProcTable(gGYTranslatorInterface.procs, gGYTranslatorInterface.validCount,
                          &GYTranslatorInterface::Load);
}
GlobalProcTable<5>& GYTranslatorInterface::Cache() noexcept {
    return gGYTranslatorInterface;
}

const char* GYUniSupportInterface::Name() noexcept {
    return "GYUniSupportInterface";
}
const NamePair* GYUniSupportInterface::Pairs() noexcept {
    return kGYUniSupportInterfacePairs;
}
xub::XUBBool GYUniSupportInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYUniSupportInterfacePairs, kCount, "GYUniSupportInterface", table)
               ? 1
               : 0;
}
XUBProc* GYUniSupportInterface::GetProcTable() {
    return FetchProcTable(gGYUniSupportInterface.procs, gGYUniSupportInterface.validCount,
                          &GYUniSupportInterface::Load);
}
GlobalProcTable<2>& GYUniSupportInterface::Cache() noexcept {
    return gGYUniSupportInterface;
}

const char* GYUniPropertiesInterface::Name() noexcept {
    return "GYUniPropertiesInterface";
}
const NamePair* GYUniPropertiesInterface::Pairs() noexcept {
    return kGYUniPropertiesInterfacePairs;
}
xub::XUBBool GYUniPropertiesInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYUniPropertiesInterfacePairs, kCount, "GYUniPropertiesInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* GYUniPropertiesInterface::GetProcTable() {
    return FetchProcTable(gGYUniPropertiesInterface.procs, gGYUniPropertiesInterface.validCount,
                          &GYUniPropertiesInterface::Load);
}
GlobalProcTable<12>& GYUniPropertiesInterface::Cache() noexcept {
    return gGYUniPropertiesInterface;
}

const char* GYGlyphAccessInterface::Name() noexcept {
    return "GYGlyphAccessInterface";
}
const NamePair* GYGlyphAccessInterface::Pairs() noexcept {
    return kGYGlyphAccessInterfacePairs;
}
xub::XUBBool GYGlyphAccessInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYGlyphAccessInterfacePairs, kCount, "GYGlyphAccessInterface", table)
               ? 1
               : 0;
}
XUBProc* GYGlyphAccessInterface::GetProcTable() {
    return FetchProcTable(gGYGlyphAccessInterface.procs, gGYGlyphAccessInterface.validCount,
                          &GYGlyphAccessInterface::Load);
}
GlobalProcTable<7>& GYGlyphAccessInterface::Cache() noexcept {
    return gGYGlyphAccessInterface;
}

const char* GYRasterWarningInterface::Name() noexcept {
    return "GYRasterWarningInterface";
}
const NamePair* GYRasterWarningInterface::Pairs() noexcept {
    return kGYRasterWarningInterfacePairs;
}
xub::XUBBool GYRasterWarningInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYRasterWarningInterfacePairs, kCount, "GYRasterWarningInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* GYRasterWarningInterface::GetProcTable() {
    return FetchProcTable(gGYRasterWarningInterface.procs, gGYRasterWarningInterface.validCount,
                          &GYRasterWarningInterface::Load);
}
GlobalProcTable<6>& GYRasterWarningInterface::Cache() noexcept {
    return gGYRasterWarningInterface;
}

const char* GYFeatureHarvestInterface::Name() noexcept {
    return "GYFeatureHarvestInterface";
}
const NamePair* GYFeatureHarvestInterface::Pairs() noexcept {
    return kGYFeatureHarvestInterfacePairs;
}
xub::XUBBool GYFeatureHarvestInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYFeatureHarvestInterfacePairs, kCount, "GYFeatureHarvestInterface",
                            table)
               ? 1
               : 0;
}
XUBProc* GYFeatureHarvestInterface::GetProcTable() {
    return FetchProcTable(gGYFeatureHarvestInterface.procs, gGYFeatureHarvestInterface.validCount,
                          &GYFeatureHarvestInterface::Load);
}
GlobalProcTable<3>& GYFeatureHarvestInterface::Cache() noexcept {
    return gGYFeatureHarvestInterface;
}

const char* GYCustomKernInterface::Name() noexcept {
    return "GYCustomKernInterface";
}
const NamePair* GYCustomKernInterface::Pairs() noexcept {
    return kGYCustomKernInterfacePairs;
}
xub::XUBBool GYCustomKernInterface::Load(XUBProc* table) {
    return ResolveProcTable(kGYCustomKernInterfacePairs, kCount, "GYCustomKernInterface", table)
               ? 1
               : 0;
}
XUBProc* GYCustomKernInterface::GetProcTable() {
    return FetchProcTable(gGYCustomKernInterface.procs, gGYCustomKernInterface.validCount,
                          &GYCustomKernInterface::Load);
}
GlobalProcTable<11>& GYCustomKernInterface::Cache() noexcept {
    return gGYCustomKernInterface;
}

} // namespace XUB_T_MT
