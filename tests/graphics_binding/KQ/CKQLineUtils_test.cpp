#include "graphics_binding/KQ/CKQLineUtils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"
#include "graphics_binding/KQ/kq_port_methods.hpp"

namespace {

namespace binder = engines::binder;
using gfx_test::Fake;
using xub::XUBContainer;

// What the stand-in utility procedures saw and what they answer.
std::vector<std::uint64_t> gArgs;
XUBContainer gSegment = nullptr; // handed out with a new reference
XUBContainer gManager = nullptr; // answered without a reference
XUBContainer gNewManager = nullptr;
int gReleasedOnCall = 0; // references of the by-value object seen inside the call

XUBContainer HandOut(XUBContainer c) {
    if (c != nullptr) {
        XUB_T_MT::binder::ContainerAddRef(c);
    }
    return c;
}

xub::XUBError Downsample(XUBContainer* out, std::uint64_t value, std::int32_t last) {
    gArgs = {value, static_cast<std::uint64_t>(last)};
    *out = HandOut(gSegment);
    return nullptr;
}
xub::XUBError PatternDecoder(XUBContainer* out, std::int32_t a, std::int32_t b) {
    gArgs = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)};
    *out = HandOut(gSegment);
    return nullptr;
}
xub::XUBError ProfileSwap(XUBContainer* out, XUBContainer o, std::int32_t a, std::int32_t b) {
    gArgs = {reinterpret_cast<std::uintptr_t>(o), static_cast<std::uint64_t>(a),
             static_cast<std::uint64_t>(b)};
    *out = HandOut(gSegment);
    return nullptr;
}
xub::XUBError MuxSegment(XUBContainer* out, XUBContainer o) {
    gReleasedOnCall = binder::ContainerReferences(o);
    *out = HandOut(gSegment);
    return nullptr;
}
xub::XUBError Failing(XUBContainer* out) {
    *out = nullptr;
    return XUB_T_MT::binder::NewError("pipeline refused", "KQ", 7, 0, 0);
}
XUBContainer PipelineMgr(XUBContainer) {
    return gManager;
}
XUBContainer NewMgr() {
    gNewManager = binder::NewContainer("KQMgr");
    return gNewManager;
}

class KQLineUtilsTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        XUB_T_MT::CKQLineUtils::sTable = nullptr;
        std::vector<binder::MethodEntry> methods;
        for (const auto* names : {&gfx_test::kCHOVPortMethods, &gfx_test::kCKQLineSegmentMethods}) {
            for (const auto& [method, procedure] : *names) {
                methods.push_back({method, procedure, Fake<1>()});
            }
        }
        binder::DefineImplementation("KQUtilsSegment", methods);
        gfx_test::Publish<XUB_T_MT::KQLineUtilsInterface>(
            {
                {"CreateImageDownsampleSegment", reinterpret_cast<xub::XUBProc>(&Downsample)},
                {"CreatePatternDecoderSegment", reinterpret_cast<xub::XUBProc>(&PatternDecoder)},
                {"CreateProfileSwapPipe", reinterpret_cast<xub::XUBProc>(&ProfileSwap)},
                {"CreateColorConvCacheMUXSegment", reinterpret_cast<xub::XUBProc>(&MuxSegment)},
                {"CreateMTSegment", reinterpret_cast<xub::XUBProc>(&Failing)},
                {"GetPipelineMgr", reinterpret_cast<xub::XUBProc>(&PipelineMgr)},
            },
            Fake<2>());
        gfx_test::Publish<XUB_T_MT::KQLineMgrInterface>(
            {{"NewMgr", reinterpret_cast<xub::XUBProc>(&NewMgr)}}, Fake<2>());
        gSegment = binder::NewContainer("KQUtilsSegment");
        gManager = nullptr;
        gNewManager = nullptr;
        gArgs.clear();
    }
    void TearDown() override {
        XUB_T_MT::binder::ContainerRelease(gSegment);
        StartedBinder::TearDown();
        XUB_T_MT::CKQLineUtils::sTable = nullptr;
    }
};

TEST_F(KQLineUtilsTest, CreatorsPassTheirArgumentsAndWrapTheNewSegment) {
    using Utils = XUB_T_MT::CKQLineUtils;
    XUBContainer object = binder::NewContainer("KQUtilsObject");
    XUB_T_MT::CHOVHandle handle(object, true);
    struct Case {
        const char* name;
        XUB_T_MT::CKQLineSegment (*create)(const XUB_T_MT::CHOVHandle&);
        std::vector<std::uint64_t> args;
    };
    const std::uint64_t objectWord = reinterpret_cast<std::uintptr_t>(object);
    const Case cases[] = {
        {"downsample passes 60 last",
         [](const XUB_T_MT::CHOVHandle&) {
             return Utils::CreateImageDownsampleSegment(0x123456789);
         },
         {0x123456789, 60}},
        {"pattern decoder passes 1 for any true",
         [](const XUB_T_MT::CHOVHandle&) {
             return Utils::CreatePatternDecoderSegment(true, false);
         },
         {1, 0}},
        {"flags widen unchanged",
         [](const XUB_T_MT::CHOVHandle& h) { return Utils::CreateProfileSwapPipe(h, 2, 255); },
         {objectWord, 2, 255}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        {
            XUB_T_MT::CKQLineSegment segment = test.create(handle);
            EXPECT_EQ(gArgs, test.args);
            EXPECT_EQ(segment.Segment(), gSegment);
            EXPECT_NE(segment.segmentProcs, nullptr);
            EXPECT_EQ(binder::ContainerReferences(gSegment), 3);
        }
        // The reference the procedure handed out went with the handle.
        EXPECT_EQ(binder::ContainerReferences(gSegment), 1);
    }
}

TEST_F(KQLineUtilsTest, ByValueObjectIsReleasedAndNullSegmentGivesAnEmptyHandle) {
    XUBContainer object = binder::NewContainer("KQUtilsObject");
    {
        XUB_T_MT::CHOVHandle handle(object, true);
        XUB_T_MT::CKQLineSegment segment =
            XUB_T_MT::CKQLineUtils::CreateColorConvCacheMUXSegment(handle);
        EXPECT_EQ(gReleasedOnCall, 2);
        EXPECT_EQ(binder::ContainerReferences(object), 1);
    }
    EXPECT_EQ(binder::ContainerReferences(object), -1);

    XUB_T_MT::binder::ContainerRelease(gSegment);
    gSegment = nullptr;
    XUB_T_MT::CKQLineSegment empty = XUB_T_MT::CKQLineUtils::CreateImageDownsampleSegment(1);
    EXPECT_EQ(empty.Segment(), nullptr);
    EXPECT_EQ(empty.get(), nullptr);
}

TEST_F(KQLineUtilsTest, ErrorResultIsThrown) {
    try {
        XUB_T_MT::CKQLineUtils::CreateMTSegment();
        FAIL() << "no exception";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_STREQ(e.what(), "pipeline refused");
    }
}

TEST_F(KQLineUtilsTest, PipelineManagerOfAPortOrANewOne) {
    XUBContainer port = binder::NewContainer("KQUtilsSegment");
    XUB_T_MT::CHOVPort portHandle(port);
    XUB_T_MT::binder::ContainerRelease(port);
    {
        XUB_T_MT::CKQLineMgr fresh = XUB_T_MT::CKQLineUtils::GetPipelineMgr(portHandle);
        EXPECT_NE(gNewManager, nullptr);
        EXPECT_EQ(fresh.get(), gNewManager);
        EXPECT_NE(fresh.procs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(gNewManager), 1);
    }
    // The new manager's creation reference went with the handle: nothing is left behind.
    EXPECT_EQ(binder::ContainerReferences(gNewManager), -1);

    gManager = binder::NewContainer("KQMgr");
    {
        XUB_T_MT::CKQLineMgr existing = XUB_T_MT::CKQLineUtils::GetPipelineMgr(portHandle);
        EXPECT_EQ(existing.get(), gManager);
        EXPECT_EQ(binder::ContainerReferences(gManager), 2);
    }
    EXPECT_EQ(binder::ContainerReferences(gManager), 1);
    XUB_T_MT::binder::ContainerRelease(gManager);
}

TEST_F(KQLineUtilsTest, MissingInterfaceFailsEveryWrapper) {
    binder::UnregisterInterface(XUB_T_MT::KQLineUtilsInterface::Name());
    for (int i = 0; i < 2; ++i) {
        try {
            i == 0 ? XUB_T_MT::CKQLineUtils::CreateMTSegment()
                   : XUB_T_MT::CKQLineUtils::CreateImageDownsampleSegment(1);
            FAIL() << "no exception";
        } catch (const TMLException& e) {
            EXPECT_STREQ(e.what(), "Couldn't initialize CKQLineUtils interface");
        }
    }
    EXPECT_EQ(XUB_T_MT::CKQLineUtils::sTable, nullptr);
}

} // namespace

// --- against the engine's live objects --------------------------------------------------------

namespace {

class KQLineUtilsEngineTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        XUB_T_MT::CKQLineUtils::sTable = nullptr;
        image_ = engines::NewObject(engines::detail::kHOVObject);
        live_ = binder::LiveContainers();
    }
    void TearDown() override {
        EXPECT_EQ(binder::LiveContainers(), live_);
        XUB_T_MT::binder::ContainerRelease(image_);
        HOVStarted::TearDown();
    }
    XUBContainer image_ = nullptr;
    int live_ = 0;
};

// The resampled image is the engine's new object: the wrapper adopts its reference, so the
// image is gone with the wrapper.
TEST_F(KQLineUtilsEngineTest, ResampleImageAdoptsTheNewImage) {
    XUB_T_MT::CHOVHandle source(image_);
    {
        const auto resampled =
            XUB_T_MT::CKQLineUtils::ResampleImage(XUB_T_MT::KQObject(source), 1, -2, 3, 255, 4);
        ASSERT_NE(resampled.get(), nullptr);
        EXPECT_NE(resampled.get(), image_);
        EXPECT_EQ(binder::ContainerReferences(resampled.get()), 1);
        EXPECT_NE(resampled.procs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(image_), 2); // the caller's handle only
    }
    EXPECT_EQ(engines::LastEngineCall("KQLineUtilsInterface.ResampleImage").words,
              (std::vector<std::uint64_t>{reinterpret_cast<std::uintptr_t>(image_), 1,
                                          static_cast<std::uint64_t>(-2), 3, 255, 4}));
}

// A port without a manager gets the line manager's new one, adopted; segments are the engine's
// new objects, held twice by their handle (port part and segment part).
TEST_F(KQLineUtilsEngineTest, NewManagerAndSegmentsComeBackWithTheirOwnReferences) {
    XUBContainer port = engines::NewObject(engines::detail::kHOVGStatePortObject);
    {
        const XUB_T_MT::CHOVPort handle(port);
        const XUB_T_MT::CKQLineMgr manager = XUB_T_MT::CKQLineUtils::GetPipelineMgr(handle);
        ASSERT_NE(manager.get(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(manager.get()), 1);
        EXPECT_NE(manager.procs, nullptr);

        const XUB_T_MT::CKQLineSegment segment = XUB_T_MT::CKQLineUtils::CreateMTSegment();
        ASSERT_NE(segment.Segment(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(segment.Segment()), 2);
        EXPECT_NE(segment.segmentProcs, nullptr);
        EXPECT_NE(segment.portProcs, nullptr);
    }
    XUB_T_MT::binder::ContainerRelease(port);
}

} // namespace
