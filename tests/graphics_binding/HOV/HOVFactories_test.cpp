#include "graphics_binding/HOV/HOVFactories.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using gfx_test::Word;
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

struct Case {
    const char* interfaceName;
    const char* method;
    std::function<C(const gb::CHOVHandle&)> call;
    std::function<W(const gb::CHOVHandle&)> words;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"HOVNewColorProfileInterface", "NewRGBProfile",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewRGBProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewGrayProfile",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewGrayProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewCMYKProfile",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewCMYKProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewLabProfile",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewLabProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewICCProfileFromData",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorProfile::NewICCProfileFromData(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewColorProfileInterface", "NewICCProfileV2",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewICCProfileV2(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewColorProfileInterface", "NewProfileSequence",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorProfile::NewProfileSequence(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewColorProfileInterface", "NewProfileSequenceTransform",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorProfile::NewProfileSequenceTransform(21, 22, -33);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22, static_cast<std::uint64_t>(-33)};
         }},
        {"HOVNewColorConvertInfoInterface", "NewColorConvertInfo",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorConvertInfo::NewColorConvertInfo(h, h, 23);
         },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), Word(h.get()), 23};
         }},
        {"HOVNewDataSourceInterface", "NewSampleFunctionDataSource",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewSampleFunctionDataSource(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewDataSourceInterface", "NewStreamMeshDataSource",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewStreamMeshDataSource(h, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), 22};
         }},
        {"HOVNewDataSourceInterface", "NewFloatStreamMeshDataSource",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewFloatStreamMeshDataSource(h, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), 22};
         }},
        {"HOVNewDataSourceInterface", "NewFloatArrayMeshDataSource",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewFloatArrayMeshDataSource(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewDataSourceInterface", "NewBitArrayMeshDataSource",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewBitArrayMeshDataSource(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewSampledFunction",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewSampledFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewInterpFunction",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewInterpFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewStitchFunction",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewStitchFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewPCFunction",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewPCFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewPolynomialFunction",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewPolynomialFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionListInterface", "NewFunctionList",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunctionList::NewFunctionList(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewGStatePortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGStatePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewGStateToGraphixPortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGStateToGraphixPort::NewPort(h, -5); },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), static_cast<std::uint64_t>(-5)};
         }},
        {"HOVNewCompositorInterface", "NewWindow",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewCompositor::NewWindow(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewCompositorInterface", "NewBounds",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewCompositor::NewBounds(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewRenderOptionsInterface", "NewRenderOptions",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRenderOptions::NewRenderOptions(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewGraphixCapturePortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixCapturePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewGraphixRasterPortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixRasterPort::NewPort(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewGraphixRasterPortInterface", "NewWndPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixRasterPort::NewWndPort(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewGraphixToGStatePortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixToGStatePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewGraphixResourcePortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixResourcePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewImageInterface", "NewAlloc",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewAlloc(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewImageInterface", "NewImage",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewImage(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewImageInterface", "NewImageProducer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewImageProducer(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewImageInterface", "NewDDB",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewDDB(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewImageListInterface", "NewImageList",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImageList::NewImageList(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewChangedAreaInterface", "NewChangedArea",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewChangedArea::NewChangedArea(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewPaintInterface", "NewConstantServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewConstantServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewAxialShadingServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewAxialShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewRadialShadingServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewRadialShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewFunctionShadingServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewFunctionShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewMeshShadingServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewMeshShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewLatticeShadingServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewLatticeShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewPatternServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewPatternServer(h, 22); },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), 22};
         }},
        {"HOVNewPaintInterface", "NewPatternGroupServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewPatternGroupServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewSoftMaskServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewSoftMaskServer(h, 22); },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), 22};
         }},
        {"HOVNewPaintInterface", "NewSoftMaskGroupServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewSoftMaskGroupServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewImageServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewImageServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewGradientServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewGradientServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewCompositeServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewCompositeServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewCompositeServer2",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewCompositeServer2(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewEPSServer",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewEPSServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewEPSServer2",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewEPSServer2(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewEPSServer3",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewEPSServer3(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintListInterface", "NewPaintList",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaintList::NewPaintList(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewDictionaryInterface", "NewDictionary",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewDictionary::NewDictionary(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewRasterPortInterface", "NewImagePort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewImagePort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewRasterPortInterface", "NewWindowPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewWindowPort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewRasterPortInterface", "NewBitmapPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewBitmapPort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewRasterPortInterface", "NewCompositePort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewCompositePort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewResourcePortInterface", "NewPort",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewResourcePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewOPIInterface", "NewOPIV4",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewOPI::NewOPIV4(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVGraphicLeaf",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphic::NewHOVGraphicLeaf(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVFullGraphicLeaf",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphic::NewHOVFullGraphicLeaf(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVGraphicMetadata",
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphic::NewHOVGraphicMetadata(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVGraphicMetadataDict",
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewGraphic::NewHOVGraphicMetadataDict(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
    };
    return cases;
}

using HOVFactoriesTest = gfx_test::HOVStarted;

// Every factory runs against the engine, which hands out a live object with one reference for
// the caller; giving it back leaves the binder with the objects it had.
TEST_F(HOVFactoriesTest, EveryFactoryReachesItsProcedureAndHandsOutALiveObject) {
    gb::CHOVHandle h(engines::NewObject(engines::detail::kHOVObject), true);
    const int live = binder::LiveContainers();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.interfaceName) + "." + c.method);
        engines::ClearEngineCallLog();
        C made = c.call(h);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(binder::ContainerReferences(made), 1);
        const auto calls = engines::EngineCallLog();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, std::string(c.interfaceName) + "." + c.method);
        EXPECT_EQ(calls[0].words, c.words(h));
        gb::binder::ContainerRelease(made);
        EXPECT_EQ(binder::LiveContainers(), live);
    }
}

TEST_F(HOVFactoriesTest, FactoriesOfAMissingInterfaceReturnNullAndCallNothing) {
    gb::CHOVHandle h;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.interfaceName) + "." + c.method);
        MakeUnavailable(c.interfaceName);
        engines::ClearEngineCallLog();
        EXPECT_EQ(c.call(h), nullptr);
        EXPECT_TRUE(engines::EngineCallLog().empty());
    }
}

} // namespace
