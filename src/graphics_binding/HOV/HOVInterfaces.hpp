#pragma once

// The interfaces of the graphics manager (HOV) and of the colour pipeline (KQ): for each one its
// (method, procedure) pairs in table order, its loader by name and its cached procedure table,
// fetched on first use and again whenever the binder's unregister count has moved since the last
// successful fetch. No lock guards these tables; two threads that both see a stale count both
// load and write the same procedures into the same slots. Also the container loaders of the
// graphics manager's and colour pipeline's container classes, for their per-class caches.

#include <cstddef>

#include "graphics_binding/XUB/ProcTable.hpp"

namespace XUB_T_MT {

/// The revalidating fetch of a cached table: valid while its stored count equals the binder's
/// count; otherwise loaded again, the count read before the load stored on success and entry 0
/// set to null on failure (the stored count then stays, so the next call tries again).
XUBProc* FetchProcTable(XUBProc* table, std::uint32_t& storedCount, InterfaceLoader loader);
/// The same for an interface with one procedure, whose pair is resolved in place.
XUBProc* FetchSingleProcedure(XUBProc* table, std::uint32_t& storedCount, const char* interfaceName,
                              const NamePair& pair);

/// One cached interface: `Name`, `kCount`, the pairs, the loader, the table and its getter.
#define XUB_T_MT_CACHED_INTERFACE(Type, Count, EXTRA)                                              \
    struct Type {                                                                                  \
        static constexpr std::size_t kCount = Count;                                               \
        static const char* Name() noexcept;                                                        \
        /** The (method, procedure) pairs, closed by two empty strings. */                         \
        static const NamePair* Pairs() noexcept;                                                   \
        /** Fills `table` by name; non-zero when every procedure was found. */                     \
        static xub::XUBBool Load(XUBProc* table);                                                  \
        /** The table after revalidation, or null when it cannot be fetched. */                    \
        static XUBProc* GetProcTable();                                                            \
        /** The table's storage (its address never changes) and its stored count. */               \
        static GlobalProcTable<Count>& Cache() noexcept;                                           \
        EXTRA                                                                                      \
    }

/// Availability check of the classes built on an interface: revalidates, records the result in
/// `sProcs` and answers whether it is not null.
#define XUB_T_MT_WITH_INIT_PROCS                                                                   \
    static bool InitProcs();                                                                       \
    static XUBProc* sProcs;
/// Getter that throws `TMLException` instead of answering null.
#define XUB_T_MT_WITH_THROWING_GETTER static XUBProc* GetProcTableOrThrow();
#define XUB_T_MT_PLAIN

XUB_T_MT_CACHED_INTERFACE(HOVNewColorProfileInterface, 8, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVColorProfileInterface, 17, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewColorSpaceInterface, 9, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVColorSpaceInterface, 37, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewColorSpaceListInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVColorSpaceListInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewColorConvertInfoInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVColorConvertInfoInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewDataSourceInterface, 5, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVDataSourceInterface, 7, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewFunctionInterface, 5, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVFunctionInterface, 12, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewFunctionListInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVFunctionListInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewHalftoneInterface, 5, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVHalftoneInterface, 8, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewHalftoneListInterface, 1, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVHalftoneListInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewDevicePathInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVDevicePathInterface, 7, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewPathInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVPathInterface, 17, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVSharedBezierPathInterface, 5, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVDisplayListInterface, 1, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVDisplayListPortInterface, 6, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVFlatteningPortInterface, 6, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVFlatteningPortManagerInterface, 7, XUB_T_MT_WITH_THROWING_GETTER);
XUB_T_MT_CACHED_INTERFACE(HOVFlatSettingsInterface, 17, XUB_T_MT_WITH_THROWING_GETTER);
XUB_T_MT_CACHED_INTERFACE(HOVNewGStatePortInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVNewGStateToGraphixPortInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVNewCompositorInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVCompositorInterface, 19, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewRenderOptionsInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVRenderOptionsInterface, 13, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphixCapturePortInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphixRasterPortInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVGraphixRasterPortInterface, 2, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphixToGStatePortInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVGraphixToGStatePortInterface, 1, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphixResourcePortInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVGraphixResourcePortInterface, 13, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVMultiPlexPortInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewRasterPortInterface, 4, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVRasterPortInterface, 35, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewResourcePortInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVResourcePortInterface, 13, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVGDIPortInterface, 6, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewImageInterface, 4, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVImageInterface, 28, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewImageListInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVImageListInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVLayerInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewChangedAreaInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVChangedAreaInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewVirtualImageInterface, 3, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVNewPaintInterface, 17, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVPaintInterface, 29, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewPaintListInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVPaintListInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewDictionaryInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVUtilsInterface, 41, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVNewOPIInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVOPIInterface, 17, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewEPSClientInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVPrintMarksInterface, 5, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVPrintInfoInterface, 2, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewPrintPSResInfoInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVPrintSessionInterface, 23, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVPrintParamsFactoryInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVPPDFactoryInterface, 2, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVPrintRecordInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVTrapRecorderPortInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVPrintTrapPreviewerInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVGraphicBaseInterface, 11, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphicGroupInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVGraphicGroupInterface, 37, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphicInterface, 4, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVGraphicInterface, 37, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVGraphicMetadataInterface, 3, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewGraphicIteratorInterface, 1, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVGraphicIteratorInterface, 11, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVStripeListInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewStripeListInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(HOVStrokeParameterInterface, 7, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(HOVNewStrokeParameterInterface, 2, XUB_T_MT_WITH_INIT_PROCS);
XUB_T_MT_CACHED_INTERFACE(KQLineUtilsInterface, 25, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(NewKQLineSegmentInterface, 4, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQLineSegmentListInterface, 5, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQLineErrorHandlerInterface, 2, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQLineMgrInterface, 35, XUB_T_MT_PLAIN);
XUB_T_MT_CACHED_INTERFACE(KQInkMgrUtilsInterface, 7, XUB_T_MT_PLAIN);

#undef XUB_T_MT_CACHED_INTERFACE
#undef XUB_T_MT_WITH_INIT_PROCS
#undef XUB_T_MT_WITH_THROWING_GETTER
#undef XUB_T_MT_PLAIN

/// One-time initialisation: the first success remembers the table for good (no revalidation
/// afterwards, even when the count moves); a failure throws `TMLException` and is tried again.
class CHOVNewHalftoneList {
public:
    static bool Init();
    /// A new halftone list (defined with the halftone wrappers).
    static xub::XUBContainer NewHalftoneList();
    static XUBProc* sTable;
};
class CKQLineSegment;
class CKQLineMgr;
class CHOVPort;
template <class Iface>
class THOVWrapper;
struct KQObject;
struct KQHolder;
template <class Kind>
class TXUBContainerRef;
struct HOVObjectKind;

/// The colour pipeline's utilities (wrappers defined in CKQLineUtils.cpp, with the argument types
/// of CKQLineUtils.hpp).
class CKQLineUtils {
public:
    static bool Init();
    static XUBProc* sTable;

    using Flag = std::uint8_t;
    using ByValue = TXUBContainerRef<HOVObjectKind>;

    static CKQLineMgr GetPipelineMgr(const CHOVPort& port);
    static THOVWrapper<HOVImageInterface> ResampleImage(const KQObject& image, std::int32_t a,
                                                        std::int32_t b, std::int32_t c, Flag flag,
                                                        std::int32_t d);
    static CKQLineSegment CreateProfileSwapPipe(const KQObject& o, Flag f1, Flag f2);
    static CKQLineSegment CreateGrayToKSegment(std::int32_t v, const KQObject& o, Flag f1, Flag f2);
    static CKQLineSegment CreateProcessConvSegment(const KQObject& o1, const KQObject& o2, Flag f1,
                                                   Flag f2, Flag f3, Flag f4, Flag f5, Flag f6,
                                                   Flag f7);
    static CKQLineSegment CreateTagUntagSegment(const KQObject& o, Flag f1, Flag f2, Flag f3,
                                                Flag f4, Flag f5, const KQHolder& holder);
    static CKQLineSegment CreateDPOESegment(const KQObject& o, Flag f1, Flag f2, std::int32_t v1,
                                            std::int32_t v2);
    static CKQLineSegment CreateSimOPSegment(const KQObject& o1, const KQObject& o2, Flag f1,
                                             Flag f2);
    static CKQLineSegment CreateAlphaStripSegment(const KQObject& o, Flag f1, Flag f2, Flag f3);
    static CKQLineSegment CreateStripOverprintSegment();
    static CKQLineSegment CreateColorConvCacheMUXSegment(ByValue o);
    static CKQLineSegment CreateMUXTerminatorSegment();
    static CKQLineSegment CreateEPSOnlyProcessingSegment(ByValue o);
    static CKQLineSegment CreateSpotNormalizeSegment(const KQObject& o, Flag f1, Flag f2, Flag f3,
                                                     Flag f4);
    static CKQLineSegment CreateEPSDecoderSegment(Flag f1, Flag f2, Flag f3);
    static CKQLineSegment CreatePatternDecoderSegment(bool b1, bool b2);
    static CKQLineSegment CreatePatternCollectorSegment();
    static CKQLineSegment CreateMTSegment();
    static CKQLineSegment CreateInkManageSegment(ByValue o1, const KQObject& o2, Flag f1, Flag f2);
    static CKQLineSegment CreateImageDownsampleSegment(std::uint64_t value);
    static CKQLineSegment CreateDecodeNormalizeSegment();
    static CKQLineSegment CreateForceOPMToZeroForCalCMYKSegment(const KQObject& o, Flag f1,
                                                                Flag f2);
    static CKQLineSegment CreateType3FontUnrollSegment();
};

// Container loaders of the container classes: (container, required, table), for the per-class
// caches. The tile and producer classes share one loader.
xub::XUBBool LoadCHOVPortProcs(xub::XUBContainer container, std::int32_t required, XUBProc* table);
xub::XUBBool LoadCHOVGStatePortProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table);
xub::XUBBool LoadCHOVGraphixPortProcs(xub::XUBContainer container, std::int32_t required,
                                      XUBProc* table);
xub::XUBBool LoadCHOVVirtualImageIteratorProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table);
xub::XUBBool LoadCHOVVirtualImageTileProcs(xub::XUBContainer container, std::int32_t required,
                                           XUBProc* table);
xub::XUBBool LoadCHOVEPSClientProcs(xub::XUBContainer container, std::int32_t required,
                                    XUBProc* table);
xub::XUBBool LoadCHOVPrintDeviceControllerProcs(xub::XUBContainer container, std::int32_t required,
                                                XUBProc* table);
xub::XUBBool LoadCHOVPrintPSResInfoClientProcs(xub::XUBContainer container, std::int32_t required,
                                               XUBProc* table);
xub::XUBBool LoadCKQLineSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                     XUBProc* table);
xub::XUBBool LoadCKQColorConvSegmentProcs(xub::XUBContainer container, std::int32_t required,
                                          XUBProc* table);

/// Number of procedures of each container class's table.
inline constexpr std::size_t kCHOVPortProcCount = 66;
inline constexpr std::size_t kCHOVGStatePortProcCount = 22;
inline constexpr std::size_t kCHOVGraphixPortProcCount = 32;
inline constexpr std::size_t kCHOVVirtualImageIteratorProcCount = 2;
inline constexpr std::size_t kCHOVVirtualImageTileProcCount = 4;
inline constexpr std::size_t kCHOVEPSClientProcCount = 9;
inline constexpr std::size_t kCHOVPrintDeviceControllerProcCount = 21;
inline constexpr std::size_t kCHOVPrintPSResInfoClientProcCount = 11;
inline constexpr std::size_t kCKQLineSegmentProcCount = 8;
inline constexpr std::size_t kCKQColorConvSegmentProcCount = 13;

} // namespace XUB_T_MT
