#include "graphics_binding/HOV/HOVFactories.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
using gfx_test::gCall;
using gfx_test::gCallCount;
using gfx_test::Word;
using C = xub::XUBContainer;
using E = xub::XUBError;
using U = std::uintptr_t;
using W = std::vector<std::uint64_t>;

C gOut = nullptr;

/// An engine factory procedure of any parameter list: records them, hands out `gOut`.
template <class... P>
E FakeFactory(C* out, P... p) {
    gfx_test::Record("factory", p...);
    *out = gOut;
    return nullptr;
}

struct Case {
    const char* interfaceName;
    const char* method;
    xub::XUBProc fake;
    std::function<C(const gb::CHOVHandle&)> call;
    std::function<W(const gb::CHOVHandle&)> words;
};

template <class... P>
xub::XUBProc FakeOf() {
    return reinterpret_cast<xub::XUBProc>(&FakeFactory<P...>);
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"HOVNewColorProfileInterface", "NewRGBProfile", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewRGBProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewGrayProfile", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewGrayProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewCMYKProfile", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewCMYKProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewLabProfile", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewLabProfile(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewColorProfileInterface", "NewICCProfileFromData", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorProfile::NewICCProfileFromData(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewColorProfileInterface", "NewICCProfileV2", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewColorProfile::NewICCProfileV2(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewColorProfileInterface", "NewProfileSequence", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorProfile::NewProfileSequence(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewColorProfileInterface", "NewProfileSequenceTransform", FakeOf<U, U, std::int32_t>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorProfile::NewProfileSequenceTransform(21, 22, -33);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22, static_cast<std::uint64_t>(-33)};
         }},
        {"HOVNewColorConvertInfoInterface", "NewColorConvertInfo", FakeOf<C, C, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewColorConvertInfo::NewColorConvertInfo(h, h, 23);
         },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), Word(h.get()), 23};
         }},
        {"HOVNewDataSourceInterface", "NewSampleFunctionDataSource", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewSampleFunctionDataSource(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewDataSourceInterface", "NewStreamMeshDataSource", FakeOf<C, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewStreamMeshDataSource(h, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), 22};
         }},
        {"HOVNewDataSourceInterface", "NewFloatStreamMeshDataSource", FakeOf<C, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewFloatStreamMeshDataSource(h, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{Word(h.get()), 22};
         }},
        {"HOVNewDataSourceInterface", "NewFloatArrayMeshDataSource", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewFloatArrayMeshDataSource(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewDataSourceInterface", "NewBitArrayMeshDataSource", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewDataSource::NewBitArrayMeshDataSource(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewSampledFunction", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewSampledFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewInterpFunction", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewInterpFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewStitchFunction", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewStitchFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewPCFunction", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewPCFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionInterface", "NewPolynomialFunction", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunction::NewPolynomialFunction(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewFunctionListInterface", "NewFunctionList", FakeOf<>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewFunctionList::NewFunctionList(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewGStatePortInterface", "NewPort", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGStatePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewGStateToGraphixPortInterface", "NewPort", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGStateToGraphixPort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewCompositorInterface", "NewWindow", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewCompositor::NewWindow(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewCompositorInterface", "NewBounds", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewCompositor::NewBounds(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewRenderOptionsInterface", "NewRenderOptions", FakeOf<>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRenderOptions::NewRenderOptions(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewGraphixCapturePortInterface", "NewPort", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixCapturePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewGraphixRasterPortInterface", "NewPort", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixRasterPort::NewPort(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewGraphixRasterPortInterface", "NewWndPort", FakeOf<U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixRasterPort::NewWndPort(21); },
         [](const gb::CHOVHandle& h) { return W{21}; }},
        {"HOVNewGraphixToGStatePortInterface", "NewPort", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixToGStatePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewGraphixResourcePortInterface", "NewPort", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphixResourcePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewImageInterface", "NewAlloc", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewAlloc(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewImageInterface", "NewImage", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewImage(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewImageInterface", "NewImageProducer", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewImageProducer(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewImageInterface", "NewDDB", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImage::NewDDB(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewImageListInterface", "NewImageList", FakeOf<>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewImageList::NewImageList(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewChangedAreaInterface", "NewChangedArea", FakeOf<>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewChangedArea::NewChangedArea(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewPaintInterface", "NewConstantServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewConstantServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewAxialShadingServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewAxialShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewRadialShadingServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewRadialShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewFunctionShadingServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewFunctionShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewMeshShadingServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewMeshShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewLatticeShadingServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewLatticeShadingServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewPatternServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewPatternServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewPatternGroupServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewPatternGroupServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewSoftMaskServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewSoftMaskServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewSoftMaskGroupServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewSoftMaskGroupServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewImageServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewImageServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewGradientServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewGradientServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewCompositeServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewCompositeServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewCompositeServer2", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewCompositeServer2(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewEPSServer", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewEPSServer(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewEPSServer2", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewEPSServer2(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintInterface", "NewEPSServer3", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaint::NewEPSServer3(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewPaintListInterface", "NewPaintList", FakeOf<>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewPaintList::NewPaintList(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewDictionaryInterface", "NewDictionary", FakeOf<>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewDictionary::NewDictionary(); },
         [](const gb::CHOVHandle& h) { return W{}; }},
        {"HOVNewRasterPortInterface", "NewImagePort", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewImagePort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewRasterPortInterface", "NewWindowPort", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewWindowPort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewRasterPortInterface", "NewBitmapPort", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewBitmapPort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewRasterPortInterface", "NewCompositePort", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewRasterPort::NewCompositePort(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewResourcePortInterface", "NewPort", FakeOf<C>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewResourcePort::NewPort(h); },
         [](const gb::CHOVHandle& h) { return W{Word(h.get())}; }},
        {"HOVNewOPIInterface", "NewOPIV4", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewOPI::NewOPIV4(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVGraphicLeaf", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphic::NewHOVGraphicLeaf(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVFullGraphicLeaf", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphic::NewHOVFullGraphicLeaf(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVGraphicMetadata", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) { return gb::CHOVNewGraphic::NewHOVGraphicMetadata(21, 22); },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
        {"HOVNewGraphicInterface", "NewHOVGraphicMetadataDict", FakeOf<U, U>(),
         [](const gb::CHOVHandle& h) {
             return gb::CHOVNewGraphic::NewHOVGraphicMetadataDict(21, 22);
         },
         [](const gb::CHOVHandle& h) {
             return W{21, 22};
         }},
    };
    return cases;
}

class HOVFactoriesTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        gOut = binder::NewContainer("HOVTestObject");
    }
    void TearDown() override {
        gb::binder::ContainerRelease(gOut);
        HOVStarted::TearDown();
    }
};

TEST_F(HOVFactoriesTest, EveryFactoryReachesItsProcedureWithItsArguments) {
    gb::CHOVHandle h(binder::NewContainer("HOVTestArgument"), true);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.interfaceName) + "." + c.method);
        Replace(c.interfaceName, c.method, c.fake);
        gCallCount = 0;
        EXPECT_EQ(c.call(h), gOut);
        EXPECT_EQ(gCallCount, 1);
        EXPECT_EQ(gCall.words, c.words(h));
        EXPECT_EQ(binder::ContainerReferences(gOut), 1); // the caller holds the engine's reference
    }
}

TEST_F(HOVFactoriesTest, FactoriesOfAMissingInterfaceReturnNullAndCallNothing) {
    gb::CHOVHandle h;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.interfaceName) + "." + c.method);
        MakeUnavailable(c.interfaceName);
        gCallCount = 0;
        EXPECT_EQ(c.call(h), nullptr);
        EXPECT_EQ(gCallCount, 0);
    }
}

} // namespace
