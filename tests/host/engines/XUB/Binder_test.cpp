// The stand-in interface binder and engines, seen from a client that uses only the numbered
// entry points and the lookup procedure.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "engines/Engines.hpp"
#include "engines/XUB/XUBInterface.hpp"

namespace {

namespace binder = engines::binder;

template <class Sig>
Sig Find(xub::XUBLookupProc lookup, const char* iface, const char* method, const char* proc) {
    return reinterpret_cast<Sig>(lookup(iface, method, proc));
}

class StandInBinder : public ::testing::Test {
protected:
    void SetUp() override {
        lookup_ = engines::XUBOrdinal11(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
        ASSERT_NE(lookup_, nullptr);
    }
    void TearDown() override { engines::XUBOrdinal4(); }
    xub::XUBLookupProc lookup_ = nullptr;
};

TEST_F(StandInBinder, BootstrapProceduresAndTheUnregisterCount) {
    for (const char* name : {"XUBRegisterProcAddress", "XUBReportError", "XUBUnregisterInterface",
                             "XUBGetUnregisterCountAddr", "XUBIsMultiThreaded"}) {
        EXPECT_NE(lookup_("XUB", name, name), nullptr) << name;
    }
    EXPECT_EQ(lookup_("XUB", "XUBReportError", "Other"), nullptr);
    auto countAddr = Find<xub::XUBGetUnregisterCountAddrProc>(
        lookup_, "XUB", "XUBGetUnregisterCountAddr", "XUBGetUnregisterCountAddr");
    const volatile std::uint32_t* count = countAddr();
    EXPECT_NE(*count, 0u);
    auto reg = Find<xub::XUBRegisterProcAddressProc>(lookup_, "XUB", "XUBRegisterProcAddress",
                                                     "XUBRegisterProcAddress");
    auto unreg = Find<xub::XUBUnregisterInterfaceProc>(lookup_, "XUB", "XUBUnregisterInterface",
                                                       "XUBUnregisterInterface");
    auto proc = reinterpret_cast<xub::XUBProc>(&engines::XUBOrdinal4);
    EXPECT_NE(reg("Suite", "M", "P", proc), 0);
    EXPECT_EQ(reg("Suite", "M", "P", nullptr), 0);
    EXPECT_EQ(lookup_("Suite", "M", "P"), proc);
    const std::uint32_t before = *count;
    EXPECT_NE(unreg("Suite"), 0);
    EXPECT_EQ(*count, before + 1);
    EXPECT_EQ(lookup_("Suite", "M", "P"), nullptr);
    auto report = Find<xub::XUBReportErrorProc>(lookup_, "XUB", "XUBReportError", "XUBReportError");
    binder::ClearReportedErrors();
    report("something went wrong");
    EXPECT_EQ(binder::ReportedErrors(), std::vector<std::string>{"something went wrong"});
}

TEST_F(StandInBinder, AtomsAreInternedAndCounted) {
    auto newAtom = Find<xub::XUBNewStringAtomProc>(lookup_, "XUBStringInterface", "NewStringAtom",
                                                   "XUBNewStringAtomProc");
    auto text = Find<xub::XUBGetCStringProc>(lookup_, "XUBStringInterface", "GetCString",
                                             "XUBGetCStringProc");
    auto drop = Find<xub::XUBDeleteStringAtomProc>(lookup_, "XUBStringInterface",
                                                   "DeleteStringAtom", "XUBDeleteStringAtomProc");
    const int live = binder::LiveAtoms();
    xub::XUBStringAtom a = newAtom("shared text");
    xub::XUBStringAtom b = newAtom(text(a));
    EXPECT_EQ(a, b);
    EXPECT_EQ(text(a), text(b));
    EXPECT_EQ(binder::AtomReferences(a), 2);
    drop(a);
    drop(b);
    EXPECT_EQ(binder::LiveAtoms(), live);
}

TEST_F(StandInBinder, ContainersCarryTheirSignatureInThePrimaryInstance) {
    auto offset = Find<xub::XUBGetOffsetToPrimaryInstProc>(lookup_, "XUBContainerInterface",
                                                           "GetOffsetToPrimaryInstance",
                                                           "XUBGetOffsetToPrimaryInstProc")();
    auto addRef = Find<xub::XUBAddRefContainerProc>(lookup_, "XUBContainerInterface", "AddRef",
                                                    "XUBAddRefContainerV2Proc");
    auto release = Find<xub::XUBReleaseContainerProc>(lookup_, "XUBContainerInterface", "Release",
                                                      "XUBReleaseContainerProc");
    auto getMethod = Find<xub::XUBGetMethodProc>(lookup_, "XUBContainerInterface", "GetMethod",
                                                 "XUBGetMethodV3Proc");
    auto newAtom = Find<xub::XUBNewStringAtomProc>(lookup_, "XUBStringInterface", "NewStringAtom",
                                                   "XUBNewStringAtomProc");
    auto proc = reinterpret_cast<xub::XUBProc>(&engines::XUBOrdinal4);
    binder::DefineImplementation("StandInImpl", {{"Go", "StandInGoProc", proc}});
    xub::XUBContainer c = binder::NewContainer("StandInImpl");
    xub::XUBContainer d = binder::NewContainer("StandInImpl");
    const char* sig =
        reinterpret_cast<const char* const*>(reinterpret_cast<const char*>(c) + offset)[1];
    EXPECT_STREQ(sig, "StandInImpl");
    EXPECT_EQ(sig, binder::SignatureOf(d));

    xub::XUBProc found = nullptr;
    EXPECT_EQ(getMethod(&found, c, newAtom("Go"), newAtom("StandInGoProc"), 0), nullptr);
    EXPECT_EQ(found, proc);
    EXPECT_EQ(getMethod(&found, c, newAtom("Stop"), newAtom("StandInStopProc"), 1), nullptr);
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(addRef(nullptr), 0);
    EXPECT_NE(addRef(c), 0);
    EXPECT_EQ(binder::ContainerReferences(c), 2);
    release(c);
    release(c);
    EXPECT_EQ(binder::ContainerReferences(c), -1);
    release(d);
    release(nullptr);
}

TEST_F(StandInBinder, MemoryComesFromTheAcquiringClientsCallbacks) {
    engines::XUBOrdinal4();
    static int allocations = 0;
    static int frees = 0;
    allocations = frees = 0;
    lookup_ = engines::XUBOrdinal11(
        0, 0,
        [](std::uint64_t n) -> void* {
            ++allocations;
            return ::operator new(n);
        },
        nullptr,
        [](void* p) {
            ++frees;
            ::operator delete(p);
        },
        nullptr, nullptr, 2);
    auto alloc =
        Find<xub::XUBMemAllocProc>(lookup_, "XUBMemoryInterface", "Alloc", "XUBMemAllocProc");
    auto free = Find<xub::XUBMemFreeProc>(lookup_, "XUBMemoryInterface", "Free", "XUBMemFreeProc");
    void* p = alloc(24);
    free(p);
    free(nullptr);
    EXPECT_EQ(allocations, 1);
    EXPECT_EQ(frees, 1);
}

TEST(StandInBinderRelease, LastReleaseUnregistersTheBindersInterfaces) {
    const std::uint32_t before = binder::UnregisterCount();
    xub::XUBLookupProc lookup =
        engines::XUBOrdinal11(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 3);
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(binder::IsRegistered("XUBErrorInterface"));
    engines::XUBOrdinal4();
    EXPECT_FALSE(binder::IsRegistered("XUBErrorInterface"));
    EXPECT_GT(binder::UnregisterCount(), before);
    binder::SetAcquireRefused(true);
    EXPECT_EQ(engines::XUBOrdinal11(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 4), nullptr);
    binder::SetAcquireRefused(false);
}

TEST_F(StandInBinder, EnginesCheckTheirStartArgumentsAndPublishByName) {
    std::uint32_t record[21] = {1, 0x6D546872, 1};
    std::uint32_t wrong[21] = {1, 0x6D546872, 2};
    EXPECT_EQ(engines::DUNOrdinal7(lookup_, 0, wrong), 0);
    ASSERT_NE(engines::DUNOrdinal7(lookup_, 0, record), 0);
    EXPECT_NE(lookup_("DUNInterface2", "MakeCalRGB", "DUN_MakeCalRGBProc2"), nullptr);
    EXPECT_NE(lookup_("DUNInterface2", "RegisterApplication", "DUN_RegisterApplicationProc"),
              nullptr);
    engines::DUNOrdinal4();
    EXPECT_EQ(lookup_("DUNInterface2", "MakeCalRGB", "DUN_MakeCalRGBProc2"), nullptr);

    EXPECT_EQ(engines::HOVOrdinal3(lookup_, 0x41A10, 1, 0), 0);
    ASSERT_NE(engines::HOVOrdinal3(lookup_, 0x41A11, 1, 0), 0);
    EXPECT_EQ(engines::PublishedProcedures(engines::Engine::HOV).size(), 727u);
    EXPECT_NE(
        lookup_("HOVNewColorSpaceListInterface", "NewColorSpaceList", "HOVNewColorSpaceListProcV2"),
        nullptr);
    engines::HOVOrdinal4();
    EXPECT_FALSE(engines::IsStarted(engines::Engine::HOV));

    EXPECT_EQ(engines::GlyphorOrdinal1(lookup_, 9, 0, 0), 0);
    EXPECT_NE(engines::GlyphorOrdinal1(lookup_, 10, 0, 0), 0);
    engines::GlyphorOrdinal3();
}

} // namespace
