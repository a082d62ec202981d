#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/Engines.hpp"
#include "engines/EnginesCatalogue.hpp"
#include "graphics_binding/DUN/CDUN.hpp"
#include "graphics_binding/HOV/HOVContainerMethods.hpp"
#include "graphics_binding/HOV/HOVInterfaces.hpp"
#include "graphics_binding/KQ/KQContainerMethods.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"

// The stand-in engines keep a catalogue of their own of what they publish; the binding keeps its
// name tables. The two are checked against each other here, both ways, so that a name wrong in
// one of them cannot pass.

namespace {

namespace gb = XUB_T_MT;
using Pairs = std::vector<std::pair<std::string, std::string>>;

struct LibraryTable {
    std::string interfaceName;
    Pairs pairs;
};

Pairs PairsOf(const gb::NamePair* p) {
    Pairs result;
    for (; p->method[0] != '\0'; ++p) {
        result.emplace_back(p->method, p->procedure);
    }
    return result;
}

template <class Iface>
LibraryTable Table() {
    return {Iface::Name(), PairsOf(Iface::Pairs())};
}

/// The engine's entries of one interface, in publishing order.
Pairs Published(engines::Engine engine, const std::string& interfaceName) {
    Pairs result;
    for (const auto& p : engines::PublishedProcedures(engine)) {
        if (interfaceName == p.interfaceName) {
            result.emplace_back(p.method, p.procedure);
        }
    }
    return result;
}

std::set<std::string> InterfacesOf(engines::Engine engine) {
    std::set<std::string> names;
    for (const auto& p : engines::PublishedProcedures(engine)) {
        names.insert(p.interfaceName);
    }
    return names;
}

const std::vector<LibraryTable>& GraphicsManagerTables() {
    static const std::vector<LibraryTable> tables = {
        Table<gb::HOVNewColorProfileInterface>(),
        Table<gb::HOVColorProfileInterface>(),
        Table<gb::HOVNewColorSpaceInterface>(),
        Table<gb::HOVColorSpaceInterface>(),
        Table<gb::HOVNewColorSpaceListInterface>(),
        Table<gb::HOVColorSpaceListInterface>(),
        Table<gb::HOVNewColorConvertInfoInterface>(),
        Table<gb::HOVColorConvertInfoInterface>(),
        Table<gb::HOVNewDataSourceInterface>(),
        Table<gb::HOVDataSourceInterface>(),
        Table<gb::HOVNewFunctionInterface>(),
        Table<gb::HOVFunctionInterface>(),
        Table<gb::HOVNewFunctionListInterface>(),
        Table<gb::HOVFunctionListInterface>(),
        Table<gb::HOVNewHalftoneInterface>(),
        Table<gb::HOVHalftoneInterface>(),
        Table<gb::HOVNewHalftoneListInterface>(),
        Table<gb::HOVHalftoneListInterface>(),
        Table<gb::HOVNewDevicePathInterface>(),
        Table<gb::HOVDevicePathInterface>(),
        Table<gb::HOVNewPathInterface>(),
        Table<gb::HOVPathInterface>(),
        Table<gb::HOVSharedBezierPathInterface>(),
        Table<gb::HOVDisplayListInterface>(),
        Table<gb::HOVDisplayListPortInterface>(),
        Table<gb::HOVFlatteningPortInterface>(),
        Table<gb::HOVFlatteningPortManagerInterface>(),
        Table<gb::HOVFlatSettingsInterface>(),
        Table<gb::HOVNewGStatePortInterface>(),
        Table<gb::HOVNewGStateToGraphixPortInterface>(),
        Table<gb::HOVNewCompositorInterface>(),
        Table<gb::HOVCompositorInterface>(),
        Table<gb::HOVNewRenderOptionsInterface>(),
        Table<gb::HOVRenderOptionsInterface>(),
        Table<gb::HOVNewGraphixCapturePortInterface>(),
        Table<gb::HOVNewGraphixRasterPortInterface>(),
        Table<gb::HOVGraphixRasterPortInterface>(),
        Table<gb::HOVNewGraphixToGStatePortInterface>(),
        Table<gb::HOVGraphixToGStatePortInterface>(),
        Table<gb::HOVNewGraphixResourcePortInterface>(),
        Table<gb::HOVGraphixResourcePortInterface>(),
        Table<gb::HOVMultiPlexPortInterface>(),
        Table<gb::HOVNewRasterPortInterface>(),
        Table<gb::HOVRasterPortInterface>(),
        Table<gb::HOVNewResourcePortInterface>(),
        Table<gb::HOVResourcePortInterface>(),
        Table<gb::HOVGDIPortInterface>(),
        Table<gb::HOVNewImageInterface>(),
        Table<gb::HOVImageInterface>(),
        Table<gb::HOVNewImageListInterface>(),
        Table<gb::HOVImageListInterface>(),
        Table<gb::HOVLayerInterface>(),
        Table<gb::HOVNewChangedAreaInterface>(),
        Table<gb::HOVChangedAreaInterface>(),
        Table<gb::HOVNewVirtualImageInterface>(),
        Table<gb::HOVNewPaintInterface>(),
        Table<gb::HOVPaintInterface>(),
        Table<gb::HOVNewPaintListInterface>(),
        Table<gb::HOVPaintListInterface>(),
        Table<gb::HOVNewDictionaryInterface>(),
        Table<gb::HOVUtilsInterface>(),
        Table<gb::HOVNewOPIInterface>(),
        Table<gb::HOVOPIInterface>(),
        Table<gb::HOVNewEPSClientInterface>(),
        Table<gb::HOVPrintMarksInterface>(),
        Table<gb::HOVPrintInfoInterface>(),
        Table<gb::HOVNewPrintPSResInfoInterface>(),
        Table<gb::HOVPrintSessionInterface>(),
        Table<gb::HOVPrintParamsFactoryInterface>(),
        Table<gb::HOVPPDFactoryInterface>(),
        Table<gb::HOVPrintRecordInterface>(),
        Table<gb::HOVTrapRecorderPortInterface>(),
        Table<gb::HOVPrintTrapPreviewerInterface>(),
        Table<gb::HOVGraphicBaseInterface>(),
        Table<gb::HOVNewGraphicGroupInterface>(),
        Table<gb::HOVGraphicGroupInterface>(),
        Table<gb::HOVNewGraphicInterface>(),
        Table<gb::HOVGraphicInterface>(),
        Table<gb::HOVGraphicMetadataInterface>(),
        Table<gb::HOVNewGraphicIteratorInterface>(),
        Table<gb::HOVGraphicIteratorInterface>(),
        Table<gb::HOVStripeListInterface>(),
        Table<gb::HOVNewStripeListInterface>(),
        Table<gb::HOVStrokeParameterInterface>(),
        Table<gb::HOVNewStrokeParameterInterface>(),
        Table<gb::KQLineUtilsInterface>(),
        Table<gb::NewKQLineSegmentInterface>(),
        Table<gb::KQLineSegmentListInterface>(),
        Table<gb::KQLineErrorHandlerInterface>(),
        Table<gb::KQLineMgrInterface>(),
        Table<gb::KQInkMgrUtilsInterface>()};
    return tables;
}

TEST(EngineCatalogue, GraphicsManagerPublishesEveryTableOfTheBindingAndNothingElse) {
    std::set<std::string> library;
    for (const LibraryTable& t : GraphicsManagerTables()) {
        SCOPED_TRACE(t.interfaceName);
        library.insert(t.interfaceName);
        EXPECT_EQ(Published(engines::Engine::HOV, t.interfaceName), t.pairs);
    }
    EXPECT_EQ(InterfacesOf(engines::Engine::HOV), library);
}

// The font engine's catalogue is checked in tests/graphics_binding/GY.
TEST(EngineCatalogue, ColourEnginePublishesTheBindingsNames) {
    EXPECT_EQ(Published(engines::Engine::DUN, "DUNInterface2"), PairsOf(gb::CDUN::Pairs()));
    EXPECT_EQ(InterfacesOf(engines::Engine::DUN), std::set<std::string>{"DUNInterface2"});
}

Pairs ClassOf(const engines::detail::ClassMethod* methods, std::size_t count) {
    Pairs result;
    for (std::size_t i = 0; i < count; ++i) {
        result.emplace_back(methods[i].method, methods[i].procedure);
    }
    return result;
}

// The container classes the stand-in's live objects implement.
TEST(EngineCatalogue, LiveObjectsImplementTheBindingsContainerClasses) {
    namespace d = engines::detail;
    EXPECT_EQ(ClassOf(d::kHOVPortClass, d::kHOVPortClassCount), PairsOf(gb::kCHOVPortPairs));
    EXPECT_EQ(ClassOf(d::kHOVGStatePortClass, d::kHOVGStatePortClassCount),
              PairsOf(gb::kCHOVGStatePortPairs));
    EXPECT_EQ(ClassOf(d::kHOVGraphixPortClass, d::kHOVGraphixPortClassCount),
              PairsOf(gb::kCHOVGraphixPortPairs));
    EXPECT_EQ(ClassOf(d::kHOVPrintDeviceControllerClass, d::kHOVPrintDeviceControllerClassCount),
              PairsOf(gb::kCHOVPrintDeviceControllerPairs));
    EXPECT_EQ(ClassOf(d::kHOVVirtualImageClass, d::kHOVVirtualImageClassCount),
              PairsOf(gb::kCHOVVirtualImageTilePairs));
    EXPECT_EQ(ClassOf(d::kKQLineSegmentClass, d::kKQLineSegmentClassCount),
              PairsOf(gb::kCKQLineSegmentPairs));
    EXPECT_EQ(ClassOf(d::kKQColorConvSegmentClass, d::kKQColorConvSegmentClassCount),
              PairsOf(gb::kCKQColorConvSegmentPairs));
}

} // namespace
