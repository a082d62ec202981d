// The static members of the terminate list, defined in one file so that they are built in a
// fixed order at load: every one links at the head, so each walk visits them in the reverse of
// this order (the stream terminators first, the graphics-state port terminator last). The cache
// lists are constant-initialised and exist before any of them.

#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOV_CCO_keys.hpp"
#include "graphics_binding/KQ/KQContainerMethods.hpp"
#include "graphics_binding/XUB/LazyTerminate.hpp"

namespace XUB_T_MT {
namespace {

// Per-class cache lists of the wrapper classes, with the number of procedures of one table (the
// tile and producer classes share the tile table).
constinit XUBVTabListGeneric gGStatePortList = MakeVTabList(kCHOVGStatePortProcCount);
// `constinit` makes the build fail if a list ever came to need run-time construction. The
// terminators further down bind to these lists while the statics are being built, so a list that
// was itself built at load would add a second ordering rule between lists and terminators.
constinit XUBVTabListGeneric gGraphixPortList = MakeVTabList(kCHOVGraphixPortProcCount);
constinit XUBVTabListGeneric gVirtualImageProducerList =
    MakeVTabList(kCHOVVirtualImageTileProcCount);
constinit XUBVTabListGeneric gVirtualImageIteratorList =
    MakeVTabList(kCHOVVirtualImageIteratorProcCount);
// Same table size as the producer list but a separate object: tables cached for tile classes and
// for producer classes are kept apart, and each list has its own terminator.
constinit XUBVTabListGeneric gVirtualImageTileList = MakeVTabList(kCHOVVirtualImageTileProcCount);
constinit XUBVTabListGeneric gPortList = MakeVTabList(kCHOVPortProcCount);
constinit XUBVTabListGeneric gEPSClientList = MakeVTabList(kCHOVEPSClientProcCount);
constinit XUBVTabListGeneric gPrintDeviceControllerList =
    MakeVTabList(kCHOVPrintDeviceControllerProcCount);
constinit XUBVTabListGeneric gPrintPSResInfoClientList =
    MakeVTabList(kCHOVPrintPSResInfoClientProcCount);
constinit XUBVTabListGeneric gKQLineSegmentList = MakeVTabList(kCKQLineSegmentProcCount);
constinit XUBVTabListGeneric gKQColorConvSegmentList = MakeVTabList(kCKQColorConvSegmentProcCount);
// The size has to match what the loader fills in. `LoadVDRObjectProcs` resolves two procedures,
// Clone and IsEqual, into a table of this list, so a third pair there means raising both the
// loader's count and this number to 3.
constinit XUBVTabListGeneric gVDRObjectList = MakeVTabList(2);
// One slot, for Validate, matching the count of 1 that `LoadVDRValidatorProcs` passes on.
constinit XUBVTabListGeneric gVDRValidatorList = MakeVTabList(1);
constinit XUBVTabListGeneric gSimpleStreamList = MakeVTabList(2);
constinit XUBVTabListGeneric gRewindableStreamList = MakeVTabList(2);
// A list has a single table size. Positionable tables have three slots where the simple and
// rewindable ones have two, so these classes cannot share one list.
constinit XUBVTabListGeneric gPositionableStreamList = MakeVTabList(3);

// Container loaders of the lists held in `TDelVTabList` objects.

constexpr NamePair kConstDictionaryPairs[] = {{"Clone", "ZELDictionaryCloneProc"},
                                              {"CopyEntries", "ZELDictionaryCopyEntriesProc"},
                                              {"Get", "ZELDictionaryGetProc"},
                                              {"", ""}};
// Holds the Set procedure alone. Reading goes through the constant-dictionary table, so code that
// both reads and changes a dictionary needs a table from each of the two lists.
constexpr NamePair kDictionaryPairs[] = {{"Set", "ZELDictionarySetProc"}, {"", ""}};

// Twenty-two named procedures. The right-hand names follow no single pattern: GetGlyphs maps to a
// name ending in V2, while GetNthType3GlyphDesc and GetNthType3GlyphDescV2 are two separate
// entries. Write the procedure name out in full when adding a row instead of deriving it from the
// method name.
constexpr NamePair kGYTextPairs[] = {{"GetFont", "GYTextGetFont"},
                                     {"GetCharMatrix", "GYTextGetCharMatrix"},
                                     {"GetGlyphs", "GYTextGetGlyphsV2"},
                                     {"GetEncoding", "GYTextGetEncoding"},
                                     {"GetDesignVector", "GYTextGetDesignVector"},
                                     {"GetWritingDirection", "GYTextGetWritingDirection"},
                                     {"HasVertGlyphs", "GYTextHasVertGlyphs"},
                                     {"GetFlags", "GYTextGetFlags"},
                                     {"GetBoundingBox", "GYTextGetBoundingBox"},
                                     {"GetQuickBoundingBox", "GYTextGetQuickBoundingBox"},
                                     {"GetOrientedBBox", "GYTextGetOrientedBBox"},
                                     {"HasSyntheticBold", "GYTextHasSyntheticBold"},
                                     {"GetOutlines", "GYTextGetOutlines"},
                                     {"DoPlatformShow", "GYTextDoPlatformShow"},
                                     {"GetRasterWarningInfo", "GYTextGetRasterWarningInfo"},
                                     {"GetNumGlyphs", "GYTextGetNumGlyphs"},
                                     {"GetTextGlyphs", "GYTextGetTextGlyphs"},
                                     {"ReleaseGlyphPointers", "GYTextReleaseGlyphPointers"},
                                     {"GetHOVSetupInfo", "GYTextGetHOVSetupInfo"},
                                     {"GetNumType3GlyphDescs", "GYTextGetNumType3GlyphDescs"},
                                     {"GetNthType3GlyphDesc", "GYTextGetNthType3GlyphDesc"},
                                     {"GetNthType3GlyphDescV2", "GYTextGetNthType3GlyphDescV2"},
                                     {"", ""}};
// Suffixes are mixed here too: three names end in Proc, HasSyntheticBold has no suffix and
// GetTextImage asks for a V2 procedure.
constexpr NamePair kGYTextListPairs[] = {{"AddText", "GYTextListAddTextProc"},
                                         {"GetNumText", "GYTextListGetNumTextProc"},
                                         {"GetNthText", "GYTextListGetNthTextProc"},
                                         {"HasSyntheticBold", "GYTextListHasSyntheticBold"},
                                         {"GetTextImage", "GYTextListGetTextImageV2"},
                                         {"", ""}};
// AddText resolves to a ProcV2 name here and to a plain Proc name in the text-list table above, so
// the two tables cannot share rows although the method names agree.
constexpr NamePair kGYTextWithCTMListPairs[] = {{"AddText", "GYTextWithCTMListAddTextProcV2"},
                                                {"GetNumText", "GYTextWithCTMListGetNumTextProc"},
                                                {"GetNthText", "GYTextWithCTMListGetNthTextProc"},
                                                {"", ""}};
// Eight procedures, of which DoCharPath and EmitPS are bound to V2 names.
constexpr NamePair kGYPSEmitterPairs[] = {{"DownloadPSDicts", "GYPSEmitterDownloadPSDictsProc"},
                                          {"GetPDC", "GYPSEmitterGetPDCProc"},
                                          {"DocSetup", "GYPSEmitterDocSetupProc"},
                                          {"DocTrailer", "GYPSEmitterDocTrailerProc"},
                                          {"PageSetup", "GYPSEmitterPageSetupProc"},
                                          {"PageTrailer", "GYPSEmitterPageTrailerProc"},
                                          {"DoCharPath", "GYPSEmitterDoCharPathProcV2"},
                                          {"EmitPS", "GYPSEmitterEmitPSProcV2"},
                                          {"", ""}};

constexpr NamePair kDataStorePairs[] = {{"GetBlock", "XUBDataStoreGetBlockProcV2"}, {"", ""}};
// Covers GetSize only. GetBlock is resolved through the data-store table, so the two lists are
// loaded and kept independently of each other.
constexpr NamePair kSizedDataStorePairs[] = {{"GetSize", "XUBSizedDataStoreGetSizeProc"}, {"", ""}};
constexpr NamePair kDataBlockStreamPairs[] = {
    {"GetNextBlock", "XUBDataBlockStreamGetNextBlockProc"},
    {"Rewind", "XUBDataBlockStreamRewindProc"},
    {"", ""}};

} // namespace

// Writes the constructor and `List()` of one terminator class from a single list name. Both must
// refer to the same list: lookups fill the list that `List()` returns, and the terminator's base
// is given that list at construction. Naming it once rules out a terminator tied to a list that no
// lookup uses.
#define XUB_T_MT_CACHE_TERMINATE_DEFINE(Name, list)                                                \
    Name::Name() noexcept : CacheListTerminate(list) {}                                            \
    XUBVTabListGeneric& Name::List() noexcept {                                                    \
        return list;                                                                               \
    }

// The order of these definitions has no effect at run time; only the order of the objects further
// down decides the order of the walk. They stand outside the unnamed namespace because they define
// members of classes declared in the headers.
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVGStatePortTerminate, gGStatePortList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVGraphixPortTerminate, gGraphixPortList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVVirtualImageProducerTerminate, gVirtualImageProducerList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVVirtualImageIteratorTerminate, gVirtualImageIteratorList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVVirtualImageTileTerminate, gVirtualImageTileList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVPortTerminate, gPortList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVEPSClientTerminate, gEPSClientList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVPrintDeviceControllerTerminate, gPrintDeviceControllerList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CHOVPrintPSResInfoClientTerminate, gPrintPSResInfoClientList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(KQLineSegmentTerminate, gKQLineSegmentList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(KQColorConvSegmentTerminate, gKQColorConvSegmentList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CXUBSimpleStreamTerminate, gSimpleStreamList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CXUBRewindableStreamTerminate, gRewindableStreamList)
XUB_T_MT_CACHE_TERMINATE_DEFINE(CXUBPositionableStreamTerminate, gPositionableStreamList)

#undef XUB_T_MT_CACHE_TERMINATE_DEFINE

CVDRObjectTerminate::CVDRObjectTerminate() noexcept = default;
// The two VDR terminators are written out by hand because their defaulted constructors take no
// list, which the macro's form would pass. `List()` is static, so a handle can look up its class
// table without going through the terminator object.
XUBVTabListGeneric& CVDRObjectTerminate::List() noexcept {
    return gVDRObjectList;
}
CVDRValidatorTerminate::CVDRValidatorTerminate() noexcept = default;
XUBVTabListGeneric& CVDRValidatorTerminate::List() noexcept {
    return gVDRValidatorList;
}

namespace {

// The members, in the order of construction.

// 1. The wrapper caches of the graphics manager and of the colour pipeline.
CHOVGStatePortTerminate gGStatePortTerminate;
// Objects of one source file are built from top to bottom, so moving a line here changes the
// teardown order. With the 26 members below, the one built in place n is visited in place 27 - n:
// this one is built second and visited 25th.
CHOVGraphixPortTerminate gGraphixPortTerminate;
CHOVVirtualImageProducerTerminate gVirtualImageProducerTerminate;
CHOVVirtualImageIteratorTerminate gVirtualImageIteratorTerminate;
CHOVVirtualImageTileTerminate gVirtualImageTileTerminate;
CHOVPortTerminate gPortTerminate;
CHOVEPSClientTerminate gEPSClientTerminate;
CHOVPrintDeviceControllerTerminate gPrintDeviceControllerTerminate;
CHOVPrintPSResInfoClientTerminate gPrintPSResInfoClientTerminate;
// The two colour-pipeline caches are built after the nine graphics-manager ones, so a walk reaches
// them before any of those nine.
KQLineSegmentTerminate gKQLineSegmentTerminate;
KQColorConvSegmentTerminate gKQColorConvSegmentTerminate;

// 2. The dictionary tables (constant dictionaries first). The colour-conversion option keys
//    join the list here, right after them.
TDelVTabList<const_ZELDictionaryTraits::proctable_type>
    gConstDictionaryTables(&LoadFromContainer<kConstDictionaryPairs>);
// The pair array is a template argument, so each `LoadFromContainer` instantiation is a function
// of its own with its names built in. The list object then needs nothing but a plain function
// pointer. Built after the constant dictionaries, this member is visited before them.
TDelVTabList<ZELDictionaryTraits::proctable_type>
    gDictionaryTables(&LoadFromContainer<kDictionaryPairs>);
// Built 14th and so visited 13th: after the object-model, font and stream members, and before the
// two dictionary lists and the wrapper caches.
HOV_CCO_keys gColorConversionKeys;

// 3. The object-model caches.
CVDRObjectTerminate gVDRObjectTerminate;
// Validator tables have their own terminator because their list has one slot per table where the
// object list has two.
CVDRValidatorTerminate gVDRValidatorTerminate;

// 4. The font engine's per-object tables.
TDelVTabList<_t_GYTextInterface> gGYTextTables(&LoadFromContainer<kGYTextPairs>);
// The template argument is the table's struct type, so every accessor returns a list typed for its
// own interface, and mixing up two lists fails to compile.
TDelVTabList<_t_GYTextListInterface> gGYTextListTables(&LoadFromContainer<kGYTextListPairs>);
TDelVTabList<_t_GYTextWithCTMListInterface>
    gGYTextWithCTMListTables(&LoadFromContainer<kGYTextWithCTMListPairs>);
// Last of the four font members to be built, hence the first of them that a walk visits.
TDelVTabList<_t_GYPSEmitterInterface> gGYPSEmitterTables(&LoadFromContainer<kGYPSEmitterPairs>);

// 5. The data stores, then the stream caches.
TDelVTabList<XUBDataStoreTraits::proctable_type>
    gDataStoreTables(&LoadFromContainer<kDataStorePairs>);
// Built between the plain data stores and the block streams, so a walk visits the block streams
// first, then this list, then the plain stores.
TDelVTabList<XUBSizedDataStoreTraits::proctable_type>
    gSizedDataStoreTables(&LoadFromContainer<kSizedDataStorePairs>);
TDelVTabList<XUBDataBlockStreamTraits::proctable_type>
    gDataBlockStreamTables(&LoadFromContainer<kDataBlockStreamPairs>);
CXUBSimpleStreamTerminate gSimpleStreamTerminate;
CXUBRewindableStreamTerminate gRewindableStreamTerminate;
// The last member built is the head of the list, where each walk starts. A new member added below
// this line would be visited before all the existing ones.
CXUBPositionableStreamTerminate gPositionableStreamTerminate;

} // namespace

// Returns the namespace-scope object instead of a function-local static. A local static would be
// built on its first call, and the place in the terminate list would then depend on who asked
// first. The object is built during load, so callers should come after that point.
CHOVGStatePortTerminate& CHOVGStatePortTerminate::Instance() noexcept {
    return gGStatePortTerminate;
}
CHOVGraphixPortTerminate& CHOVGraphixPortTerminate::Instance() noexcept {
    return gGraphixPortTerminate;
}
CHOVVirtualImageProducerTerminate& CHOVVirtualImageProducerTerminate::Instance() noexcept {
    return gVirtualImageProducerTerminate;
}
CHOVVirtualImageIteratorTerminate& CHOVVirtualImageIteratorTerminate::Instance() noexcept {
    return gVirtualImageIteratorTerminate;
}
CHOVVirtualImageTileTerminate& CHOVVirtualImageTileTerminate::Instance() noexcept {
    return gVirtualImageTileTerminate;
}
CHOVPortTerminate& CHOVPortTerminate::Instance() noexcept {
    return gPortTerminate;
}
CHOVEPSClientTerminate& CHOVEPSClientTerminate::Instance() noexcept {
    return gEPSClientTerminate;
}
CHOVPrintDeviceControllerTerminate& CHOVPrintDeviceControllerTerminate::Instance() noexcept {
    return gPrintDeviceControllerTerminate;
}
CHOVPrintPSResInfoClientTerminate& CHOVPrintPSResInfoClientTerminate::Instance() noexcept {
    return gPrintPSResInfoClientTerminate;
}
KQLineSegmentTerminate& KQLineSegmentTerminate::Instance() noexcept {
    return gKQLineSegmentTerminate;
}
KQColorConvSegmentTerminate& KQColorConvSegmentTerminate::Instance() noexcept {
    return gKQColorConvSegmentTerminate;
}
// The accessors have to live beside the objects, since the objects are in an unnamed namespace and
// have no name that another source file could use.
CVDRObjectTerminate& CVDRObjectTerminate::Instance() noexcept {
    return gVDRObjectTerminate;
}
CVDRValidatorTerminate& CVDRValidatorTerminate::Instance() noexcept {
    return gVDRValidatorTerminate;
}
CXUBSimpleStreamTerminate& CXUBSimpleStreamTerminate::Instance() noexcept {
    return gSimpleStreamTerminate;
}
CXUBRewindableStreamTerminate& CXUBRewindableStreamTerminate::Instance() noexcept {
    return gRewindableStreamTerminate;
}
CXUBPositionableStreamTerminate& CXUBPositionableStreamTerminate::Instance() noexcept {
    return gPositionableStreamTerminate;
}

// The key holder's accessor is defined here, apart from its other members, because its only
// instance has to take its place in the build order above.
HOV_CCO_keys& HOV_CCO_keys::Instance() noexcept {
    return gColorConversionKeys;
}

// The table lists are reached through free functions because they are plain template objects with
// no class of their own to carry an `Instance()`. Every call returns the same object.
TDelVTabList<const_ZELDictionaryTraits::proctable_type>& ConstZELDictionaryTables() noexcept {
    return gConstDictionaryTables;
}
TDelVTabList<ZELDictionaryTraits::proctable_type>& ZELDictionaryTables() noexcept {
    return gDictionaryTables;
}
TDelVTabList<_t_GYTextInterface>& GYTextTables() noexcept {
    return gGYTextTables;
}
TDelVTabList<_t_GYTextListInterface>& GYTextListTables() noexcept {
    return gGYTextListTables;
}
TDelVTabList<_t_GYTextWithCTMListInterface>& GYTextWithCTMListTables() noexcept {
    return gGYTextWithCTMListTables;
}
TDelVTabList<_t_GYPSEmitterInterface>& GYPSEmitterTables() noexcept {
    return gGYPSEmitterTables;
}
// The three data-store accessors hand out three unrelated lists. A sized store's GetBlock is found
// through this one and its GetSize through the next.
TDelVTabList<XUBDataStoreTraits::proctable_type>& XUBDataStoreTables() noexcept {
    return gDataStoreTables;
}
TDelVTabList<XUBSizedDataStoreTraits::proctable_type>& XUBSizedDataStoreTables() noexcept {
    return gSizedDataStoreTables;
}
TDelVTabList<XUBDataBlockStreamTraits::proctable_type>& XUBDataBlockStreamTables() noexcept {
    return gDataBlockStreamTables;
}

} // namespace XUB_T_MT
