#include "graphics_binding/KQ/CKQLineSegment.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"
#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"
#include "graphics_binding/KQ/kq_port_methods.hpp"

namespace {

namespace binder = engines::binder;
using gfx_test::Fake;
using gfx_test::MethodNames;

// Containers that answer the type tests with non-zero.
std::set<xub::XUBContainer> gGStatePorts;
std::set<xub::XUBContainer> gFlatteningPorts;

std::int32_t IsGStatePort(xub::XUBContainer c) {
    return gGStatePorts.count(c) != 0 ? 1 : 0;
}
std::int32_t IsFlatteningPort(xub::XUBContainer c) {
    return gFlatteningPorts.count(c) != 0 ? 1 : 0;
}

// A flattening manager over `gTiles` tiles, all shown through the same port.
int gTiles = 0;
int gTile = 0;
xub::XUBContainer gTilePort = nullptr;
std::vector<std::string> gTileLog;

xub::XUBError TilePort(xub::XUBContainer, xub::XUBContainer* out) {
    *out = gTilePort;
    return nullptr;
}
xub::XUBError NextTile(xub::XUBContainer, std::int32_t* more) {
    ++gTile;
    *more = gTile < gTiles ? 1 : 0;
    gTileLog.push_back("next");
    return nullptr;
}
xub::XUBError ShowPageB(xub::XUBContainer a, xub::XUBContainer b, xub::XUBContainer page) {
    gTileLog.push_back("show " + std::to_string(gTile) +
                       (a == gTilePort && b == gTilePort ? " port" : " other") +
                       (page == reinterpret_cast<xub::XUBContainer>(&gTiles) ? " page" : ""));
    return nullptr;
}

void Append(std::vector<binder::MethodEntry>& out, const MethodNames& names) {
    for (const auto& [method, procedure] : names) {
        xub::XUBProc address = Fake<100>();
        if (method == "IsGStatePort") {
            address = reinterpret_cast<xub::XUBProc>(&IsGStatePort);
        } else if (method == "Clone") {
            address = Fake<101>();
        } else if (method == "GetPortType") {
            address = Fake<102>();
        } else if (method == "ConvertPaint") {
            address = Fake<103>();
        }
        out.push_back({method, procedure, address});
    }
}

void Define(const std::string& signature, std::initializer_list<const MethodNames*> classes) {
    std::vector<binder::MethodEntry> methods;
    for (const MethodNames* names : classes) {
        Append(methods, *names);
    }
    binder::DefineImplementation(signature, std::move(methods));
}

class KQSegmentTest : public gfx_test::StartedBinder {
protected:
    void SetUp() override {
        StartedBinder::SetUp();
        using namespace gfx_test;
        Define("KQPort", {&kCHOVPortMethods});
        Define("KQGStatePort", {&kCHOVPortMethods, &kCHOVGStatePortMethods});
        Define("KQGraphixPort", {&kCHOVGraphixPortMethods});
        Define("KQLine", {&kCHOVPortMethods, &kCKQLineSegmentMethods});
        Define("KQConv",
               {&kCHOVPortMethods, &kCKQLineSegmentMethods, &kCKQColorConvSegmentMethods});
        Define("KQLineNoPort", {&kCKQLineSegmentMethods});
        gfx_test::Publish<XUB_T_MT::HOVFlatteningPortInterface>(
            {{"IsFlatteningPort", gfx_test::P(&IsFlatteningPort)},
             {"ShowPageB", gfx_test::P(&ShowPageB)}},
            Fake<110>());
        gfx_test::Publish<XUB_T_MT::HOVDisplayListPortInterface>({}, Fake<111>());
        gGStatePorts.clear();
        gFlatteningPorts.clear();
    }
    void TearDown() override {
        for (auto c : owned_) {
            XUB_T_MT::binder::ContainerRelease(c);
        }
        StartedBinder::TearDown();
    }

    // A container that the test holds one reference of until the end.
    xub::XUBContainer Make(const std::string& signature) {
        xub::XUBContainer c = binder::NewContainer(signature);
        owned_.push_back(c);
        return c;
    }

    std::vector<xub::XUBContainer> owned_;
};

TEST_F(KQSegmentTest, SegmentHoldsTwoReferencesAndBothTables) {
    xub::XUBContainer c = Make("KQLine");
    XUB_T_MT::binder::ContainerAddRef(c);
    {
        XUB_T_MT::CKQLineSegment segment(c); // takes over the reference just added
        EXPECT_EQ(binder::ContainerReferences(c), 3);
        EXPECT_EQ(segment.get(), c);
        EXPECT_EQ(segment.Segment(), c);
        EXPECT_EQ(segment.segmentProcs[0], Fake<101>());
        EXPECT_EQ(segment.portProcs[0], Fake<102>());

        XUB_T_MT::CKQLineSegment copy(segment);
        EXPECT_EQ(binder::ContainerReferences(c), 5);
        EXPECT_EQ(copy.segmentProcs, segment.segmentProcs);
        copy.Bind();
        EXPECT_EQ(copy.segmentProcs, segment.segmentProcs);
    }
    EXPECT_EQ(binder::ContainerReferences(c), 1);
}

TEST_F(KQSegmentTest, NullSegmentRaisesTheConstructorTextAndTakesNoReference) {
    try {
        XUB_T_MT::CKQLineSegment segment(nullptr);
        FAIL() << "no exception";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "null KQLineSegment passed to CKQLineSegment constructor");
    }
    EXPECT_EQ(binder::GetContainerCalls().addRef, 0);
    EXPECT_EQ(binder::GetContainerCalls().lastRelease, nullptr);

    XUB_T_MT::CKQLineSegment empty;
    try {
        empty.Bind();
        FAIL() << "no exception";
    } catch (const TMLException& e) {
        EXPECT_STREQ(e.what(), "null container passed to CKQLineSegment");
    }
}

// A failed lookup gives back every reference taken, the one taken over included: the container
// made with one reference for the constructor is destroyed.
TEST_F(KQSegmentTest, FailedLookupGivesBackTheTakenOverReference) {
    struct Case {
        const char* signature;
        bool colorConv;
    };
    for (const Case& test :
         {Case{"KQPort", false}, Case{"KQLineNoPort", false}, Case{"KQLine", true}}) {
        SCOPED_TRACE(test.signature);
        xub::XUBContainer c = binder::NewContainer(test.signature);
        try {
            if (test.colorConv) {
                XUB_T_MT::CKQColorConvSegment segment(c);
            } else {
                XUB_T_MT::CKQLineSegment segment(c);
            }
            FAIL() << "no exception";
        } catch (const XUB_T_MT::CXUBError& e) {
            EXPECT_STREQ(e.what(), "invalid container");
        }
        EXPECT_EQ(binder::ContainerReferences(c), -1);
    }
}

TEST_F(KQSegmentTest, ColorConvSegmentBindsItsThirdTable) {
    xub::XUBContainer c = Make("KQConv");
    XUB_T_MT::binder::ContainerAddRef(c);
    XUB_T_MT::CKQColorConvSegment segment(c);
    EXPECT_EQ(segment.colorConvProcs[0], Fake<103>());
    EXPECT_EQ(segment.segmentProcs[0], Fake<101>());
    segment.Bind();
    EXPECT_EQ(segment.colorConvProcs[0], Fake<103>());
    EXPECT_EQ(binder::ContainerReferences(c), 3);
}

TEST_F(KQSegmentTest, TypeTestedConversionsEmptyTheHandleAndDropTheCopiedReference) {
    struct Case {
        bool gstate;
        bool flattening;
    };
    for (const Case& test :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << test.gstate << test.flattening);
        xub::XUBContainer c = Make("KQGStatePort");
        if (test.gstate) {
            gGStatePorts.insert(c);
        }
        if (test.flattening) {
            gFlatteningPorts.insert(c);
        }
        XUB_T_MT::CHOVPort port(c);
        XUB_T_MT::CHOVGStatePort gstate = XUB_T_MT::CHOVGStatePort::FromPort(port);
        EXPECT_EQ(gstate.get(), test.gstate ? c : nullptr);
        EXPECT_EQ(gstate.gstateProcs != nullptr, test.gstate);
        EXPECT_EQ(binder::ContainerReferences(c), test.gstate ? 3 : 2);

        XUB_T_MT::CHOVGStatePort direct(c);
        XUB_T_MT::CHOVFlatteningGStatePort flat =
            XUB_T_MT::CHOVFlatteningGStatePort::FromGStatePort(direct);
        bool isFlat = test.gstate && test.flattening;
        EXPECT_EQ(flat.get(), isFlat ? c : nullptr);
        EXPECT_EQ(flat.flatteningProcs != nullptr, isFlat);
        EXPECT_EQ(binder::ContainerReferences(c), (test.gstate ? 4 : 3) + (isFlat ? 1 : 0));
    }
}

TEST_F(KQSegmentTest, PortHandlesFromContainers) {
    xub::XUBContainer c = Make("KQGStatePort");
    {
        XUB_T_MT::CHOVDisplayListPort list(c);
        EXPECT_NE(list.portProcs, nullptr);
        XUB_T_MT::CHOVFlatteningGStatePort flat(c);
        EXPECT_NE(flat.gstateProcs, nullptr);
        EXPECT_NE(flat.flatteningProcs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(c), 3);
    }
    EXPECT_EQ(binder::ContainerReferences(c), 1);

    // Wrong class, rejected and null containers: "invalid container", nothing kept.
    xub::XUBContainer rejected = Make("KQPort");
    binder::RejectContainer(rejected, true);
    for (xub::XUBContainer bad :
         {Make("KQGraphixPort"), rejected, static_cast<xub::XUBContainer>(nullptr)}) {
        EXPECT_THROW(XUB_T_MT::CHOVGStatePort{bad}, XUB_T_MT::CXUBError);
        if (bad != nullptr && bad != rejected) {
            EXPECT_EQ(binder::ContainerReferences(bad), 1);
        }
    }
}

TEST_F(KQSegmentTest, GraphixPortOwnership) {
    xub::XUBContainer c = Make("KQGraphixPort");
    {
        XUB_T_MT::CHOVGraphixPort held(c, false);
        EXPECT_EQ(binder::ContainerReferences(c), 2);
        XUB_T_MT::binder::ContainerAddRef(c);
        XUB_T_MT::CHOVGraphixPort adopted(c, true);
        EXPECT_EQ(binder::ContainerReferences(c), 3);
        EXPECT_NE(adopted.graphixProcs, nullptr);
    }
    EXPECT_EQ(binder::ContainerReferences(c), 1);
}

TEST_F(KQSegmentTest, TileWalkShowsEachPageOnceAndStops) {
    gTilePort = Make("KQGStatePort");
    xub::XUBProc manager[7] = {};
    manager[2] = reinterpret_cast<xub::XUBProc>(&NextTile);
    manager[5] = reinterpret_cast<xub::XUBProc>(&TilePort);
    struct Case {
        int tiles;
        std::vector<std::string> log;
    };
    for (const Case& test : {Case{1, {"show 0 port page", "next"}},
                             Case{2, {"show 0 port page", "next", "show 1 port page", "next"}}}) {
        gTiles = test.tiles;
        gTile = 0;
        gTileLog.clear();
        XUB_T_MT::ShowAllTiles(nullptr, manager, reinterpret_cast<xub::XUBContainer>(&gTiles));
        EXPECT_EQ(gTileLog, test.log);
        EXPECT_EQ(binder::ContainerReferences(gTilePort), 1);
    }
}

TEST_F(KQSegmentTest, DictionaryWithoutReadTableIsInvalid) {
    try {
        XUB_T_MT::ConstZELDictionaryClassTable(Make("KQLineNoPort"));
        FAIL() << "no exception";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_STREQ(e.what(), "invalid container");
    }
}

} // namespace

// --- the colour-conversion segment's conversions, against the stand-in pipeline ----------------

namespace {

using XUB_T_MT::CHOVHandle;
using XUB_T_MT::CKQColorConvSegment;

class KQConversionTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        live_ = binder::LiveContainers();
        segment_ = CKQColorConvSegment(XUB_T_MT::NewBasicKQColorConvSegment());
        source_ = engines::NewObject(engines::detail::kHOVObject);
        group_ = engines::NewObject(engines::detail::kHOVGraphicGroup);
    }
    void TearDown() override {
        segment_ = CKQColorConvSegment();
        XUB_T_MT::binder::ContainerRelease(source_);
        XUB_T_MT::binder::ContainerRelease(group_);
        EXPECT_EQ(binder::LiveContainers(), live_);
        HOVStarted::TearDown();
    }

    int live_ = 0;
    CKQColorConvSegment segment_;
    xub::XUBContainer source_ = nullptr;
    xub::XUBContainer group_ = nullptr;
};

// The results are lent by the segment: a filled handle holds a reference of its own, and filling
// it again gives the previous one back. A handle not passed is left alone.
TEST_F(KQConversionTest, CompositeIntoADisplayListFillsTheHandlesAskedFor) {
    XUB_T_MT::CHOVDisplayList list;
    XUB_T_MT::CHOVPaint paint;
    XUB_T_MT::CHOVFunction function;
    XUB_T_MT::CHOVColorSpace untouched(source_);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        segment_.ConvertComposite(CHOVHandle(source_), 5, list, &paint, nullptr, &function);
        for (const CHOVHandle* h :
             {static_cast<const CHOVHandle*>(&list), static_cast<const CHOVHandle*>(&paint),
              static_cast<const CHOVHandle*>(&function)}) {
            ASSERT_NE(h->get(), nullptr);
            EXPECT_EQ(binder::ContainerReferences(h->get()), 2); // the segment's and the handle's
        }
        EXPECT_NE(list.get(), paint.get());
        EXPECT_NE(list.procs, nullptr);
        EXPECT_NE(paint.procs, nullptr);
        EXPECT_NE(function.procs, nullptr);
        EXPECT_EQ(untouched.get(), source_);
    }
    EXPECT_EQ(engines::LastEngineCall("KQColorConvSegment.ConvertComposite").words,
              (std::vector<std::uint64_t>{reinterpret_cast<std::uintptr_t>(segment_.Segment()),
                                          reinterpret_cast<std::uintptr_t>(source_), 5}));
}

TEST_F(KQConversionTest, CompositeIntoAGraphicKeepsOnlyAGroup) {
    XUB_T_MT::CHOVGraphicGroup graphic;
    XUB_T_MT::CHOVColorSpace space;
    segment_.ConvertComposite(CHOVHandle(group_), 0, graphic, nullptr, &space);
    ASSERT_NE(graphic.get(), nullptr);
    EXPECT_NE(graphic.procs, nullptr);
    EXPECT_NE(graphic.groupProcs, nullptr);
    EXPECT_NE(space.get(), nullptr);
    const xub::XUBContainer previous = graphic.get();

    // A leaf graphic leaves the handle empty, its previous group given back.
    segment_.ConvertComposite(CHOVHandle(source_), 0, graphic);
    EXPECT_EQ(graphic.get(), nullptr);
    EXPECT_EQ(binder::ContainerReferences(previous), 1);
}

TEST_F(KQConversionTest, EPSPaintGivesADisplayListPort) {
    XUB_T_MT::CHOVDisplayListPort port;
    XUB_T_MT::CHOVPaint paint;
    segment_.ConvertEPSPaint(CHOVHandle(source_), 3, &port, &paint);
    ASSERT_NE(port.get(), nullptr);
    EXPECT_NE(port.portProcs, nullptr);
    EXPECT_NE(port.displayListProcs, nullptr);
    EXPECT_EQ(binder::ContainerReferences(port.get()), 2);
    EXPECT_NE(paint.get(), nullptr);
    segment_.ConvertEPSPaint(CHOVHandle(source_), 3, nullptr);
    EXPECT_EQ(binder::ContainerReferences(port.get()), 2);
}

// A segment of the test's own, to give an error result or no results at all.
bool gConversionFails = false;
xub::XUBError TestConvertComposite(xub::XUBContainer, xub::XUBContainer, std::uintptr_t,
                                   xub::XUBContainer* list, xub::XUBContainer* paint,
                                   xub::XUBContainer* space, xub::XUBContainer* function,
                                   xub::XUBContainer* graphic) {
    for (xub::XUBContainer* out : {list, paint, space, function, graphic}) {
        if (out != nullptr) {
            *out = nullptr;
        }
    }
    return gConversionFails ? gfx_test::EngineError("conversion failed") : nullptr;
}

TEST_F(KQConversionTest, ErrorResultIsThrownAndANullResultEmptiesTheHandle) {
    std::vector<binder::MethodEntry> methods;
    for (const auto* names : {&gfx_test::kCHOVPortMethods, &gfx_test::kCKQLineSegmentMethods,
                              &gfx_test::kCKQColorConvSegmentMethods}) {
        for (const auto& [method, procedure] : *names) {
            methods.push_back(
                {method, procedure,
                 method == "ConvertComposite" ? gfx_test::P(&TestConvertComposite) : Fake<1>()});
        }
    }
    binder::DefineImplementation("KQTestConversion", methods);
    const CKQColorConvSegment segment(binder::NewContainer("KQTestConversion"));

    XUB_T_MT::CHOVDisplayList list;
    XUB_T_MT::CHOVPaint paint;
    segment_.ConvertComposite(CHOVHandle(source_), 0, list, &paint);
    const xub::XUBContainer lent = list.get();
    gConversionFails = true;
    try {
        segment.ConvertComposite(CHOVHandle(source_), 0, list, &paint);
        FAIL() << "no exception";
    } catch (const XUB_T_MT::CXUBError& e) {
        EXPECT_STREQ(e.what(), "conversion failed");
    }
    EXPECT_EQ(list.get(), lent);
    gConversionFails = false;
    segment.ConvertComposite(CHOVHandle(source_), 0, list, &paint);
    EXPECT_EQ(list.get(), nullptr);
    EXPECT_EQ(paint.get(), nullptr);
    EXPECT_EQ(binder::ContainerReferences(lent), 1);

    // An empty segment handle has no table to convert with.
    EXPECT_THROW(CKQColorConvSegment().ConvertComposite(CHOVHandle(source_), 0, list),
                 XUB_T_MT::CXUBError);
}

} // namespace
