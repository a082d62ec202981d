/*
 * Checks the port handles and the factories behind them against live engine objects: which
 * procedure is called with which words, which tables a handle binds and how many references
 * remain. A raw container from a factory carries one reference that the caller must release, while
 * a handle built over a raw container adds its own and drops it at the end of its scope. Handles
 * therefore live in inner blocks, and the raw release follows. Where a test takes an interface
 * away, it does so in its final stage, after the normal path has run.
 */
#include "graphics_binding/HOV/CHOVPort.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/HOVFactories.hpp"
#include "graphics_binding/HOV/HOVFlattening.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"

namespace {

namespace gb = XUB_T_MT;
namespace binder = engines::binder;
namespace kinds = engines::detail;
using C = xub::XUBContainer;
using W = std::vector<std::uint64_t>;

// The engine's log keeps arguments as 64-bit words, so comparing with this value checks the
// identity of the object.
std::uint64_t Word(C c) {
    return reinterpret_cast<std::uintptr_t>(c);
}

/// The graphics manager up; every test ends with the binder holding the objects it started with.
class PortTest : public gfx_test::HOVStarted {
protected:
    // The order matters: the object is made once the engine is up, the count is taken after it so
    // that the baseline includes it, and the log is cleared last so that no set-up call shows in a
    // test.
    void SetUp() override {
        HOVStarted::SetUp();
        object_ = engines::NewObject(kinds::kHOVObject);
        live_ = binder::LiveContainers();
        engines::ClearEngineCallLog();
    }
    // The count is compared while `object_` is still alive, because the baseline includes it. The
    // object is then released before the base fixture shuts down.
    void TearDown() override {
        EXPECT_EQ(binder::LiveContainers(), live_);
        gb::binder::ContainerRelease(object_);
        HOVStarted::TearDown();
    }

    static std::vector<std::string> Calls() { return engines::EngineCalls(); }

    C object_ = nullptr;
    int live_ = 0;
};

// Both callers of the capture-port factory pass (new port out, object) to one engine procedure.
TEST_F(PortTest, BothCapturePortCallersAgreeOnTheFactoryProcedure) {
    C raw = gb::CHOVNewGraphixCapturePort::NewPort(gb::CHOVHandle(object_));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(binder::ContainerReferences(raw), 1);
    // Only the object shows up in the logged words; the out pointer for the new port does not.
    EXPECT_EQ(engines::LastEngineCall("HOVNewGraphixCapturePortInterface.NewPort").words,
              W{Word(object_)});
    gb::binder::ContainerRelease(raw);

    engines::ClearEngineCallLog();
    {
        gb::CHOVGraphixPort port = gb::CHOVGraphixPort::NewCapturePort(object_);
        ASSERT_NE(port.get(), nullptr);
        EXPECT_NE(port.graphixProcs, nullptr);
        // The factory's reference is the handle's: no second one is taken.
        EXPECT_EQ(binder::ContainerReferences(port.get()), 1);
        EXPECT_EQ(engines::LastEngineCall("HOVNewGraphixCapturePortInterface.NewPort").words,
                  W{Word(object_)});
    }
    // The exact list shows that binding the port's table adds no logged call and that the factory
    // ran once.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HOVNewGraphixCapturePortInterface.NewPort"}));

    // With the interface gone the factory answers with an empty handle instead of throwing.
    MakeUnavailable("HOVNewGraphixCapturePortInterface");
    EXPECT_EQ(gb::CHOVGraphixPort::NewCapturePort(object_).get(), nullptr);
}

TEST_F(PortTest, GStatePortOverACapturePortGivesTheCapturePortBack) {
    C port = gb::CHOVGStatePort::NewOverCapturePort(object_, 7);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(binder::ContainerReferences(port), 1);
    // Two objects were made on the way but only one may remain: a capture port still held would
    // give `live_ + 2`.
    EXPECT_EQ(binder::LiveContainers(), live_ + 1); // the capture port is gone again
    const auto capture = engines::LastEngineCall("HOVNewGraphixCapturePortInterface.NewPort");
    EXPECT_EQ(capture.words, W{Word(object_)});
    const auto gstate = engines::LastEngineCall("HOVNewGStateToGraphixPortInterface.NewPort");
    ASSERT_EQ(gstate.words.size(), 2u);
    // The second word is the 7 given to NewOverCapturePort, passed on unchanged.
    EXPECT_EQ(gstate.words[1], 7u);
    {
        gb::CHOVGStatePort handle(port);
        EXPECT_NE(handle.gstateProcs, nullptr);
    }
    gb::binder::ContainerRelease(port);

    // Without the converting interface nothing is made, not even the capture port.
    engines::ClearEngineCallLog();
    MakeUnavailable("HOVNewGStateToGraphixPortInterface");
    EXPECT_EQ(gb::CHOVGStatePort::NewOverCapturePort(object_, 7), nullptr);
    // The empty log proves that the converting interface is looked up before the capture port is
    // made, so there is nothing to undo on this path.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PortTest, FlatteningPortFromANewPortIsRecognisedAndBound) {
    gb::CHOVHandle target(object_);
    {
        gb::CHOVFlatteningGStatePort flat =
            gb::CHOVFlatteningGStatePort::NewFlatPort(target, target, 3);
        ASSERT_NE(flat.get(), nullptr);
        EXPECT_EQ(binder::ContainerReferences(flat.get()), 1);
        EXPECT_NE(flat.portProcs, nullptr);
        EXPECT_NE(flat.gstateProcs, nullptr);
        EXPECT_NE(flat.flatteningProcs, nullptr);

        // The conversion returns a handle on the same container, not a new port.
        gb::CHOVFlatteningGStatePort again = gb::CHOVFlatteningGStatePort::FromGStatePort(flat);
        EXPECT_EQ(again.get(), flat.get());
        // Binding again is harmless: it arrives at the same table.
        again.Bind();
        EXPECT_EQ(again.flatteningProcs, flat.flatteningProcs);
    }
    // A graphics-state port that is no flattening port converts to an empty handle.
    C plain = engines::NewObject(kinds::kHOVGStatePortObject);
    {
        gb::CHOVGStatePort gstate(plain);
        EXPECT_EQ(gb::CHOVFlatteningGStatePort::FromGStatePort(gstate).get(), nullptr);
        // The test's reference and that of `gstate`; the refused conversion left none behind.
        EXPECT_EQ(binder::ContainerReferences(plain), 2);
    }
    gb::binder::ContainerRelease(plain);

    MakeUnavailable("HOVFlatteningPortInterface");
    EXPECT_EQ(gb::CHOVFlatteningGStatePort::NewFlatPort(target, target, 3).get(), nullptr);
}

// The display list is lent by its port: the wrapper holds a reference of its own, and the
// paint servers made over it leave the list with the port's reference only.
TEST_F(PortTest, DisplayListOfAPortIsLentAndFeedsThePaintServers) {
    C port = engines::NewObject(kinds::kHOVGStatePortObject);
    {
        gb::CHOVDisplayListPort handle(port);
        ASSERT_NE(handle.displayListProcs, nullptr);
        // This raw pointer outlives the handle it is taken from. It stays valid because the port
        // keeps its own reference until it is released at the end.
        C list = nullptr;
        {
            gb::CHOVDisplayList lent = handle.GetDisplayList();
            list = lent.get();
            ASSERT_NE(list, nullptr);
            EXPECT_NE(lent.procs, nullptr);
            // One reference is the port's and one belongs to `lent`.
            EXPECT_EQ(binder::ContainerReferences(list), 2);
            // The temporary handle drops its reference at the end of the statement, so asking
            // twice yields the same list and leaves the count as it was.
            EXPECT_EQ(handle.GetDisplayList().get(), list);
        }
        EXPECT_EQ(binder::ContainerReferences(list), 1);

        // The factories are given the port but pass its display list to the engine, as the first
        // logged word shows. The different numbers 41 and 42 would reveal a mix-up between the two
        // calls.
        C pattern = gb::CHOVNewPaint::NewPatternServer(handle, 41);
        C mask = gb::CHOVNewPaint::NewSoftMaskServer(handle, 42);
        EXPECT_EQ(engines::LastEngineCall("HOVNewPaintInterface.NewPatternServer").words,
                  (W{Word(list), 41}));
        EXPECT_EQ(engines::LastEngineCall("HOVNewPaintInterface.NewSoftMaskServer").words,
                  (W{Word(list), 42}));
        EXPECT_EQ(binder::ContainerReferences(pattern), 1);
        EXPECT_EQ(binder::ContainerReferences(mask), 1);
        EXPECT_EQ(binder::ContainerReferences(list), 1);
        gb::binder::ContainerRelease(pattern);
        gb::binder::ContainerRelease(mask);
        handle.Bind();
        EXPECT_NE(handle.displayListProcs, nullptr);
    }
    // The port gives its list back when it goes.
    gb::binder::ContainerRelease(port);
}

TEST_F(PortTest, PrintDeviceControllerBindsOnlyItsClass) {
    C controller = engines::NewObject(kinds::kHOVPrintDeviceControllerObject);
    {
        gb::CHOVPrintDeviceController handle(controller);
        ASSERT_NE(handle.procs, nullptr);
        EXPECT_EQ(binder::ContainerReferences(controller), 2);
        // Remembered to show that a second Bind keeps the table already bound.
        XUB_T_MT::XUBProc* first = handle.procs;
        handle.Bind();
        EXPECT_EQ(handle.procs, first);
    }
    gb::binder::ContainerRelease(controller);

    C other = engines::NewObject(kinds::kHOVGraphixPortObject);
    // The braces matter: with parentheses the statement would declare a new variable named `other`
    // instead of building a handle from the container.
    EXPECT_THROW(gb::CHOVPrintDeviceController{other}, gb::CXUBError);
    // When a constructor throws, the destructor of that class does not run, so a count of 1 shows
    // that a reference taken during the attempt was given back on the way out.
    EXPECT_EQ(binder::ContainerReferences(other), 1);
    gb::binder::ContainerRelease(other);
}

} // namespace
