#pragma once

// The font engine's global interfaces: for each one its (method, procedure) pairs in slot order,
// its loader by name, its cached procedure table and the getter that loads the table on first use
// and again whenever the binder's unregister count has moved. `Slot` names the table entries.
// The interfaces whose objects come back from factory calls also have a pass-through getter
// that runs the getter and hands its argument back unchanged.

#include <cstddef>

#include "graphics_binding/XUB/CachedInterface.hpp"

namespace XUB_T_MT {

#define XUB_T_MT_GLYPHOR_PASS_THROUGH                                                              \
    /** Runs the getter and returns `value` unchanged. */                                          \
    template <class T>                                                                             \
    static T PassThrough(T value) {                                                                \
        GetProcTable();                                                                            \
        return value;                                                                              \
    }

struct GYGDICacheInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(1)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewGDICache = 0,
        };
    };
};

struct GYNewTextInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(4)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewText = 0,
            NewCPText,
            NewFontInstText,
            NewFontInstCPText,
        };
    };
};

struct GYNewTextListInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(2)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewTextList = 0,
            NewEmptyTextList,
        };
    };
};

struct GYNewTextWithCTMListInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(2)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewTextList = 0,
            NewEmptyTextList,
        };
    };
};

struct GYBaseInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(2)
    struct Slot {
        enum : std::size_t {
            AddRef = 0,
            Release,
        };
    };
};

struct GYFontDictInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(195)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            Type3FontInfoNewBBoxMatrix = 0,
            Type3FontInfoNew,
            Type3FontInfoSetFontMatrix,
            Type3FontInfoSetFontBBox,
            Type3FontInfoSetFlags,
            Type3FontInfoAddGlyph,
            Type3FontInfoGetFontMatrix,
            Type3FontInfoGetNthGlyphInfo,
            SVGFontInfoNew,
            SVGFontInfoSetUnitsPerEm,
            SVGFontInfoAddGlyph,
            SVGFontInfoAddKern,
            CSSPreferencesNew,
            CSSPreferencesAddGenericFontFamily,
            CSSPreferencesAddLastDitchFont,
            CSSFontPropertiesNew,
            CSSFontPropertiesAddFontFamilyName,
            CSSFontPropertiesAddFontFamily,
            CSSFontPropertiesAddFontStyle,
            CSSFontPropertiesAddFontVariant,
            CSSFontPropertiesAddFontWeight,
            CSSFontPropertiesAddFontWeightNumber,
            CSSFontPropertiesAddFontStretch,
            CSSFontPropertiesAddFontSize,
            CSSFontPropertiesAddFontSizeInPoints,
            CSSFontPropertiesGetNumFontFamilyValues,
            CSSFontPropertiesGetNthFontFamilyValue,
            CSSFontPropertiesGetNumFontStyles,
            CSSFontPropertiesGetNthFontStyle,
            CSSFontPropertiesGetNumFontVariants,
            CSSFontPropertiesGetNthFontVariant,
            CSSFontPropertiesGetNumFontWeightNumbers,
            CSSFontPropertiesGetNthFontWeightNumber,
            CSSFontPropertiesGetNumFontStretchValues,
            CSSFontPropertiesGetNthFontStretchValue,
            CSSFontDescriptionNew,
            CSSFontDescriptionAdd,
            CSSFontDescriptionSetHasSourceURL,
            CSSFontDescriptionAddSourceLocal,
            CSSFontDescriptionAddFont,
            CSSFontDescriptionsNew,
            CSSFontDescriptionsAdd,
            CSSFontDescriptionsGetNumFontDescriptions,
            CSSFontDescriptionsGetNthFontDescription,
            FallbackFontSetNewCSS_,
            FallbackFontSetGetNextFontPartition_,
            FallbackFontSetNewCSS,
            FallbackFontSetGetNextFontPartition,
            FallbackFontSetFindFont,
            ComponentFontsNew,
            ComponentFontsAdd,
            FontValuesNew,
            FontValuesSetFontName,
            FontValuesSetWritingScript,
            FontValuesSetFontDesc,
            FontValuesSetWasEmbedded,
            FontValuesSetSubstituteData,
            FontValuesSetWinLOGFONT,
            FontValuesSetCSSFontProperties,
            NewFont,
            NewSizedStreamFont,
            NewFauxFont,
            NewSyntheticFont,
            NewCompositeFont,
            NewType3Font,
            NewSVGFont,
            NewCopiedFont,
            NewSubstituteFont,
            GetNumValidGlyphIDRanges,
            GetNthValidGlyphIDRange,
            StreamFont,
            GetShadowFont,
            GetFontStatus,
            SetValue,
            GetValue,
            IsKeyDefined,
            UndefineKey,
            GetFontName,
            GetFamilyName,
            GetStyleName,
            GetFullName,
            GetWinMenuName,
            GetPlatformMenuName,
            GetSWFFontDesc,
            GetBoldTogglePSName,
            GetItalicTogglePSName,
            GetFontTechnology,
            GetFontType,
            IsCFF,
            IsSING,
            IsOpenTypeOrTrueType,
            HasOutlines,
            WasEmbedded,
            GetSubstituteData,
            GetPermissions,
            GetEmbeddingBitfield,
            GetCopyrightString,
            GetTrademarkString,
            GetLicenseDescription,
            GetLicenseInfoURL,
            GetVersion,
            GetVersionString,
            GetFontID,
            GetVendorID,
            GetWritingScript,
            GetNumCodePages,
            GetNthCodePage,
            GetROS,
            GetNumGlyphs,
            GetNotdefGlyphID,
            GetNumGlyphNames,
            GetNthGlyphName,
            UsesStandardEncoding,
            GetNthDefaultT1EncGlyphName,
            GetNthPlatformT1EncGlyphName,
            GetNumAvailablecmaps,
            GetNthAvailablecmap,
            GetCMapFromFONDName,
            GetCharSetVariant,
            GetUnitsPerEm,
            GetHorizontalMetrics,
            GetQZMHorizontalMetrics,
            GetPlatformHorizontalMetrics,
            GetUnderlineInfo,
            GetIdeoUnderlineInfo,
            GetIdeoEmBBox,
            GetICFBox,
            GetFontBBox,
            GetJRKBaselineShift,
            HasWidthsOnly,
            HasPropRoman,
            CJKHasPropHorizMetrics,
            CJKHasPropVertMetrics,
            GetWeightClass,
            GetWidthClass,
            GetAngleClass,
            GetItalicAngle,
            GetStyle,
            GetCSSFontProperties,
            GetType3FontInfo,
            GetFontDesc,
            GetSyntheticStyle,
            GetNumJRKComponents,
            GetNthJRKComponent,
            GetNthJRKMatrix,
            GetNthJRKEncoding,
            GetJRKRLBL,
            GetJRKCFMA,
            BuildJRKV,
            GetJRKVMajor,
            GetJRKVMinor,
            GetNumJRKVComponents,
            GetNthJRKVType,
            GetNthJRKVName,
            GetNthJRKVVersionString,
            GetUnicodeCMapNameAsJRKComponent,
            GetNumDesignAxes,
            GetNthDesignAxesName,
            GetNumInstalledMMInstances,
            GetInstalledMMInstanceDVs,
            GetNthInstalledMMInstanceName,
            GetDesignAxesLimits,
            GetDefaultDesignVector,
            IsOSFont,
            GetWinLOGFONT,
            GetNumPaths,
            GetNthPath,
            GetNumAvailableBitmapSizes,
            GetAvailableBitmapSizes,
            GYGlyphIDIsCFFGlyphID,
            GYGlyphIDToCFFGlyphID,
            CFFGlyphIDToGYGlyphID,
            GetComponentIndexAndGlyphID,
            GetJRKGlyphID,
            IsProcessFeaturesCompatible,
            GetNumLanguageSystems,
            GetNthLanguageSystem,
            HasFeature,
            GetNumFeatures,
            GetNthFeature,
            GetNumAlternates,
            GetGlyphClassValues,
            GetNumFeatureResults,
            GetNthFeatureResult,
            IsScriptPresent,
            IsFeaturePresent,
            EnumerateUVS,
            StreamForPDF,
            StreamOTForPDF,
            StreamOptimizedTTForPDF,
            StreamForSWF,
            StreamForLayout,
            FontValuesSetFamilyName,
            FontValuesSetStyleName,
            FontValuesSetFullName,
        };
    };
};

struct GYCMapInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(6)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewCMap = 0,
            NewCMapWithParent,
            StreamCMap,
            GetWritingDirection,
            GetName,
            GetROS,
        };
    };
};

struct GYEncodingInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(15)
    struct Slot {
        enum : std::size_t {
            NewFromPreDefEncoding = 0,
            NewFromGYCMap,
            NewFromGlyphNames,
            NewFromCodePage,
            NewFromcmap,
            NewEncodingInstance,
            GetWhichPreDefined,
            GetNthName,
            UseGlyphNamesWithTrueType,
            GetSFNTEncoding,
            GetCMap,
            UseCMapWithTrueType,
            GetCodePage,
            GetCharacterBoundaries,
            ResolveGlyphNamesWithPostTable,
        };
    };
};

struct GYNewPSEmitterInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(1)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewPSEmitter = 0,
        };
    };
};

struct GYFontSetInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(23)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewProc = 0,
            NewProcLink,
            HasSystemFontSet,
            AddSystemFontSet,
            AddDirectories,
            AddFont,
            AddCMap,
            RemoveFont,
            FindFontSimple,
            FindFont,
            FindFontByID,
            SWFDeviceFontLookup,
            SWFFontLookup,
            FindPSNamePlat,
            FindPSNameUni,
            FindNames,
            FindCMap,
            FindScript,
            FindCMapFromFontName,
            GetNumAvailableCMaps,
            GetNthAvailableCMap,
            MemberTest,
            Sync,
        };
    };
};

struct GYFamilyInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(2)
    struct Slot {
        enum : std::size_t {
            GetNumFonts = 0,
            GetNthFont,
        };
    };
};

struct GYFamilyListInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(5)
    struct Slot {
        enum : std::size_t {
            NewList = 0,
            SameBucket,
            GetNumFamilies,
            FindFamilyIndex,
            GetNthFamily,
        };
    };
};

struct GYPSFontGeneratorInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(5)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewPSFontGenerator = 0,
            StreamProcSet,
            DownloadIncr,
            ClearIncrGlyphList,
            GetRasterWarningInfo,
        };
    };
};

struct GYFontInstanceInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(17)
    struct Slot {
        enum : std::size_t {
            NewFontInstance = 0,
            GetFont,
            GetMatrix,
            GetWritingDirection,
            GetEncoding,
            GetDesignVector,
            GetGlyphID,
            GetNumGlyphIDs,
            GetGlyphIDs,
            GetWidth,
            GetWidths,
            GetXPSVerticalGlyphMetrics,
            GetBBox,
            GetBaselineDeltas,
            ApplyFeatures,
            ProcessFeatures,
            GetRasterWarningInfo,
        };
    };
};

struct GYTranslatorInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(5)
    struct Slot {
        enum : std::size_t {
            NewTranslator = 0,
            GetEncoding,
            GetFont,
            TranslateEncoding,
            TranslateGlyphID,
        };
    };
};

struct GYUniSupportInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(2)
    struct Slot {
        enum : std::size_t {
            GetSupportedVersion = 0,
            ConvertUTF,
        };
    };
};

struct GYUniPropertiesInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(12)
    struct Slot {
        enum : std::size_t {
            GetGeneralProperty = 0,
            GetBidirectionalProperty,
            GetCombiningClassProperty,
            GetIsMirroredProperty,
            GetMirrorProperty,
            GetUppercaseProperty,
            GetLowercaseProperty,
            GetTitlecaseProperty,
            GetFoldcaseProperty,
            GetDisplayableProperty,
            GetTranscodingHintProperty,
            GetEastAsianWidthProperty,
        };
    };
};

struct GYGlyphAccessInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(7)
    struct Slot {
        enum : std::size_t {
            NewGlyphAccess = 0,
            GetGlyphID,
            GetTranslator,
            GetFeatures,
            GetLanguageSystem,
            GetNumAccessPaths,
            GetNthAccessPath,
        };
    };
};

struct GYRasterWarningInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(6)
    struct Slot {
        enum : std::size_t {
            RecoverableWarning = 0,
            FontWideWarning,
            GetText,
            GetInstance,
            GetPSFontGenerator,
            GetGlyphID,
        };
    };
};

struct GYFeatureHarvestInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(3)
    XUB_T_MT_GLYPHOR_PASS_THROUGH
    struct Slot {
        enum : std::size_t {
            NewFeatureHarvest = 0,
            GetNumHarvestedGlyphs,
            GetNthHarvestedGlyph,
        };
    };
};

struct GYCustomKernInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(11)
    struct Slot {
        enum : std::size_t {
            NewCustomKern = 0,
            NewFromStream,
            GetUnitsPerEm,
            GetNumKernPairs,
            GetNthKernPair,
            AddKernPair,
            DeleteKernPair,
            GetGlyphInfo,
            AddGlyphInfo,
            DeleteGlyphInfo,
            StreamKernData,
        };
    };
};

#undef XUB_T_MT_GLYPHOR_PASS_THROUGH

} // namespace XUB_T_MT
