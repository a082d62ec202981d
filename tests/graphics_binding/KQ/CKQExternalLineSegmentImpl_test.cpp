#include "graphics_binding/KQ/CKQExternalLineSegmentImpl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/KQ/KQPipeline.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"
#include "graphics_binding/KQ/CKQExternalColorConvSegmentImpl.hpp"
#include "graphics_binding/KQ/KQInterfaces.hpp"
#include "graphics_binding/KQ/external_segment_client.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
namespace pipeline = engines::kq_pipeline;
using gfx_test::ClientLine;
using gfx_test::gClientLog;
using gfx_test::gClientsDestroyed;
using gfx_test::TestClient;
using gfx_test::Throws;
using Reports = std::vector<std::string>;
using xub::XUBContainer;
using XUB_T_MT::CKQLineSegment;

// --- the pipeline's interface, kept for good once found (so the missing case comes first) -----

using NewKQSegmentTest = gfx_test::StartedBinder;

TEST_F(NewKQSegmentTest, MissingInterfaceThrowsAndOnlyTheOwningFormsDeleteTheClient) {
    try {
        XUB_T_MT::NewKQLineSegmentProcs();
        GTEST_SKIP() << "an earlier test of this process found the interface";
    } catch (const TMLException&) {
    }
    gClientsDestroyed = 0;
    struct Form {
        bool colorConv;
        bool owned;
    };
    int deleted = 0;
    for (const Form form :
         {Form{false, false}, Form{false, true}, Form{true, false}, Form{true, true}}) {
        SCOPED_TRACE(testing::Message() << form.colorConv << form.owned);
        auto* client = new TestClient(CKQLineSegment());
        try {
            if (form.colorConv && form.owned) {
                CKQLineSegment segment(client, XUB_T_MT::OwnClient{});
            } else if (form.colorConv) {
                CKQLineSegment segment(client);
            } else if (form.owned) {
                CKQLineSegment segment(static_cast<XUB_T_MT::CKQExternalLineSegmentImpl*>(client),
                                       XUB_T_MT::OwnClient{});
            } else {
                CKQLineSegment segment(static_cast<XUB_T_MT::CKQExternalLineSegmentImpl*>(client));
            }
            FAIL() << "no exception";
        } catch (const TMLException& e) {
            EXPECT_STREQ(e.what(), "couldn't construct NewKQLineSegment");
        }
        deleted += form.owned ? 1 : 0;
        EXPECT_EQ(gClientsDestroyed, deleted);
        if (!form.owned) {
            delete client;
            ++deleted;
        }
    }

    // Once the engine is up, the basic segments are its new objects, and the table found once
    // is not looked up again.
    ASSERT_NE(engines::HOVOrdinal3(lookup_, 0x41A11, 1, 0), 0);
    const XUBContainer line = XUB_T_MT::NewBasicKQLineSegment();
    EXPECT_STREQ(binder::SignatureOf(line), pipeline::kBasicLineSegment.signature);
    EXPECT_EQ(binder::ContainerReferences(line), 1);
    XUB_T_MT::binder::ContainerRelease(line);
    binder::ClearLookupLog();
    const XUBContainer conv = XUB_T_MT::NewBasicKQColorConvSegment();
    EXPECT_STREQ(binder::SignatureOf(conv), pipeline::kBasicColorConvSegment.signature);
    XUB_T_MT::binder::ContainerRelease(conv);
    EXPECT_EQ(binder::LookupCount(XUB_T_MT::NewKQLineSegmentInterface::Name()), 0);
    engines::HOVOrdinal4();
}

TEST(LineSegmentRecord, SizeThenAnEntryInEverySlot) {
    const kq::LineSegmentRecord line = XUB_T_MT::MakeLineSegmentRecord();
    EXPECT_EQ(line.size, 480u);
    const kq::ColorConvSegmentRecord conv = XUB_T_MT::MakeColorConvSegmentRecord();
    EXPECT_EQ(conv.size, 96u);
    for (xub::XUBProc entry : line.entries) {
        EXPECT_NE(entry, nullptr);
    }
    for (xub::XUBProc entry : conv.entries) {
        EXPECT_NE(entry, nullptr);
    }
}

// --- against the stand-in pipeline's live segments ----------------------------------------------

class ExternalSegmentTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        live_ = binder::LiveContainers();
        base_ = CKQLineSegment(XUB_T_MT::NewBasicKQLineSegment());
        paint_ = engines::NewObject(engines::detail::kHOVObject);
        // Ports implement the constant-dictionary class as well.
        dictionary_ = engines::NewObject(engines::detail::kHOVPortObject);
        gClientLog.clear();
        gfx_test::gClientThrows = Throws::Nothing;
        gClientsDestroyed = 0;
    }
    void TearDown() override {
        gfx_test::gClientThrows = Throws::Nothing;
        base_ = CKQLineSegment();
        XUB_T_MT::binder::ContainerRelease(paint_);
        XUB_T_MT::binder::ContainerRelease(dictionary_);
        EXPECT_EQ(binder::LiveContainers(), live_);
        HOVStarted::TearDown();
    }

    int live_ = 0;
    CKQLineSegment base_;
    XUBContainer paint_ = nullptr;
    XUBContainer dictionary_ = nullptr;
};

TEST_F(ExternalSegmentTest, EachClientFormMakesASegmentHeldTwiceThatDestroysItsClientOnce) {
    const XUBContainer object = engines::NewObject(engines::detail::kHOVObject);
    struct Form {
        bool colorConv;
        bool owned;
    };
    for (const Form form :
         {Form{false, false}, Form{false, true}, Form{true, false}, Form{true, true}}) {
        SCOPED_TRACE(testing::Message() << form.colorConv << form.owned);
        gClientsDestroyed = 0;
        const int made = pipeline::ExternalSegmentsMade();
        const int destroyed = pipeline::ClientObjectsDestroyed();
        auto* client =
            new TestClient(base_, XUB_T_MT::CHOVHandle(object), 0x1122334455667788u, -3, 4);
        {
            XUB_T_MT::CKQExternalLineSegmentImpl* lineClient = client;
            const CKQLineSegment segment =
                form.colorConv ? (form.owned ? CKQLineSegment(client, XUB_T_MT::OwnClient{})
                                             : CKQLineSegment(client))
                               : (form.owned ? CKQLineSegment(lineClient, XUB_T_MT::OwnClient{})
                                             : CKQLineSegment(lineClient));
            ASSERT_NE(segment.Segment(), nullptr);
            EXPECT_EQ(segment.get(), segment.Segment());
            EXPECT_EQ(binder::ContainerReferences(segment.Segment()), 2);
            EXPECT_NE(segment.segmentProcs, nullptr);
            EXPECT_NE(segment.portProcs, nullptr);
            EXPECT_EQ(pipeline::ExternalSegmentsMade(), made + 1);

            const pipeline::ExternalSegment* kept = pipeline::FindExternal(segment.Segment());
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->client, static_cast<void*>(client));
            EXPECT_EQ(kept->colorConv, form.colorConv);
            const kq::LineSegmentRecord line = XUB_T_MT::MakeLineSegmentRecord();
            EXPECT_EQ(kept->line.size, 480u);
            for (std::size_t i = 0; i < kq::kLineSegmentEntryCount; ++i) {
                EXPECT_EQ(kept->line.entries[i], line.entries[i]) << i;
            }
            if (form.colorConv) {
                EXPECT_EQ(kept->container, object);
                EXPECT_EQ(kept->value, 0x1122334455667788u);
                EXPECT_EQ(kept->first, -3);
                EXPECT_EQ(kept->second, 4);
                EXPECT_EQ(kept->colorConvRecord.size, 96u);
                EXPECT_EQ(kept->colorConvRecord.entries[3],
                          XUB_T_MT::MakeColorConvSegmentRecord().entries[3]);
                // The test's, the client's and the pipeline's references.
                EXPECT_EQ(binder::ContainerReferences(object), 3);
            } else {
                EXPECT_EQ(kept->base, base_.get());
                // The test's two, the client's two and the pipeline's.
                EXPECT_EQ(binder::ContainerReferences(base_.get()), 5);
            }
            EXPECT_EQ(gClientsDestroyed, 0);
        }
        EXPECT_EQ(gClientsDestroyed, 1);
        EXPECT_EQ(pipeline::ClientObjectsDestroyed(), destroyed + 1);
        EXPECT_EQ(binder::ContainerReferences(base_.get()), 2);
        EXPECT_EQ(binder::ContainerReferences(object), 1);
    }
    XUB_T_MT::binder::ContainerRelease(object);
}

// --- the entries, called as the pipeline calls them ----------------------------------------------

/// What an entry is called with: the record and the client object the pipeline passes, and a
/// paint and a dictionary to hand in.
struct Context {
    const kq::LineSegmentRecord* record;
    void* client;
    XUBContainer paint;
    XUBContainer dictionary;
};

template <std::size_t E, class... A>
std::int64_t CallEntry(const Context& c, A... args) {
    const auto entry = reinterpret_cast<kq::LineEntry<E>>(c.record->entries[E]);
    using R = std::invoke_result_t<kq::LineEntry<E>, void*, A...>;
    if constexpr (std::is_void_v<R>) {
        entry(c.client, args...);
        return 0;
    } else if constexpr (std::is_pointer_v<R>) {
        return reinterpret_cast<std::int64_t>(entry(c.client, args...));
    } else {
        return static_cast<std::int64_t>(entry(c.client, args...));
    }
}

struct LineRow {
    std::size_t entry;
    std::int64_t (*call)(const Context&);
    std::string line; // what the client writes
    std::int64_t result;
};

template <std::size_t E>
std::int64_t Words(const Context& c) {
    return CallEntry<E>(c, E * 10 + 1, E * 10 + 2);
}
template <std::size_t E>
LineRow WordsRow(int slot) {
    return {E, &Words<E>, ClientLine(slot, E * 10 + 1, E * 10 + 2), 0};
}

// Every entry whose client operation takes words, flags, floats, a paint or a dictionary; the
// entries that take or give segments follow in their own tests.
std::vector<LineRow> LineRows() {
    using std::int32_t;
    return {
        {3, [](const Context& c) { return CallEntry<3>(c, int32_t{7}); }, ClientLine(3, 7), 1},
        WordsRow<9>(6),
        WordsRow<10>(7),
        WordsRow<11>(8),
        WordsRow<12>(9),
        {13, [](const Context& c) { return CallEntry<13>(c, 131, 132, 133, 0.5f, 1.5f, -2.5f); },
         ClientLine(10, 131, 132, 133, 0.5f, 1.5f, -2.5f), 0},
        {14, [](const Context& c) { return CallEntry<14>(c, 141, 142, 143, 4.25f); },
         ClientLine(11, 141, 142, 143, 4.25f), 0},
        WordsRow<15>(12),
        {16, [](const Context& c) { return CallEntry<16>(c, 161, 162, 163, 6.5f); },
         ClientLine(13, 161, 162, 163, 6.5f), 0},
        WordsRow<17>(14),
        WordsRow<18>(15),
        WordsRow<19>(16),
        // Any non-zero flag is true.
        {20, [](const Context& c) { return CallEntry<20>(c, 201, 202, int32_t{2}, int32_t{0}); },
         ClientLine(20 - 3, 201, 202, true, false), 0},
        WordsRow<21>(18),
        {22, [](const Context& c) { return CallEntry<22>(c, 221, int32_t{-1}); },
         ClientLine(19, 221, true), 0},
        // The paint is held by the client's handle during the call; the flag passed on is
        // true whatever the pipeline's.
        {23, [](const Context& c) { return CallEntry<23>(c, c.paint, std::uint64_t{231}, 0); },
         ClientLine(20, 2, true, 231), 0},
        WordsRow<24>(21),
        {25, [](const Context& c) { return CallEntry<25>(c, int32_t{0}, 252); },
         ClientLine(22, false, 252), 0},
        WordsRow<26>(23),
        WordsRow<27>(24),
        WordsRow<28>(25),
        WordsRow<29>(26),
        WordsRow<30>(27),
        WordsRow<31>(28),
        WordsRow<32>(29),
        WordsRow<33>(30),
        WordsRow<34>(31),
        WordsRow<35>(32),
        WordsRow<36>(33),
        WordsRow<37>(34),
        WordsRow<38>(35),
        WordsRow<39>(36),
        {40, [](const Context& c) { return CallEntry<40>(c, int32_t{5}, 402); },
         ClientLine(37, true, 402), 0},
        {41, [](const Context& c) { return CallEntry<41>(c, c.paint, std::uint64_t{411}, 1); },
         ClientLine(38, 2, true, 411), 0},
        // Entries 42 to 54 in the pipeline's order of slots.
        WordsRow<42>(40),
        WordsRow<43>(41),
        WordsRow<44>(39),
        WordsRow<45>(43),
        WordsRow<46>(42),
        WordsRow<47>(44),
        WordsRow<48>(46),
        WordsRow<49>(48),
        WordsRow<50>(49),
        WordsRow<51>(50),
        WordsRow<52>(51),
        WordsRow<53>(45),
        WordsRow<54>(47),
        {55, [](const Context& c) { return CallEntry<55>(c, c.dictionary); }, ClientLine(52, 2), 0},
        {57, [](const Context& c) { return CallEntry<57>(c, int32_t{0}, 572); },
         ClientLine(54, false, 572), 0},
        WordsRow<58>(55),
    };
}

TEST_F(ExternalSegmentTest, EntriesReachTheirSlotsWithTheirArgumentsAndFlagsConverted) {
    const CKQLineSegment segment(new TestClient(base_));
    const pipeline::ExternalSegment* kept = pipeline::FindExternal(segment.Segment());
    ASSERT_NE(kept, nullptr);
    const Context c{&kept->line, kept->client, paint_, dictionary_};
    for (const LineRow& row : LineRows()) {
        SCOPED_TRACE(row.entry);
        gClientLog.clear();
        EXPECT_EQ(row.call(c), row.result);
        EXPECT_EQ(gClientLog, std::vector<std::string>{row.line});
    }
    EXPECT_EQ(binder::ContainerReferences(paint_), 1);
    EXPECT_EQ(binder::ContainerReferences(dictionary_), 1);
    EXPECT_EQ(binder::ReportedErrors(), Reports{});
}

TEST_F(ExternalSegmentTest, ThrowingClientGivesTheEntrysFailureResultAndIsReported) {
    const CKQLineSegment segment(new TestClient(base_));
    const pipeline::ExternalSegment* kept = pipeline::FindExternal(segment.Segment());
    const Context c{&kept->line, kept->client, paint_, dictionary_};
    gfx_test::gClientThrows = Throws::StdException;
    const std::vector<LineRow> rows = LineRows();
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(row.call(c), 0);
    }
    EXPECT_EQ(gClientLog, std::vector<std::string>{});
    EXPECT_EQ(binder::ReportedErrors(), Reports(rows.size(), "client failed"));
    EXPECT_EQ(binder::ContainerReferences(paint_), 1);

    // An exception that is not a standard one has no text of its own.
    binder::ClearReportedErrors();
    gfx_test::gClientThrows = Throws::Integer;
    EXPECT_EQ(CallEntry<3>(c, 1), 0);
    EXPECT_EQ(binder::ReportedErrors(), Reports{"unknown XUB error"});
}

TEST_F(ExternalSegmentTest, EntriesRefuseAMissingClient) {
    const kq::LineSegmentRecord record = XUB_T_MT::MakeLineSegmentRecord();
    const Context c{&record, nullptr, paint_, dictionary_};
    for (const LineRow& row : LineRows()) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(row.call(c), 0);
    }
    // The entries with outputs clear them.
    auto* junk = reinterpret_cast<XUBContainer>(8);
    EXPECT_EQ(CallEntry<1>(c), 0);
    XUBContainer out = junk;
    CallEntry<4>(c, 1, &out);
    EXPECT_EQ(out, nullptr);
    std::int32_t overprint = 5;
    CallEntry<6>(c, &overprint);
    EXPECT_EQ(overprint, 0);
    for (XUBContainer (*call)(const Context&) :
         {+[](const Context& c) {
              XUBContainer o = reinterpret_cast<XUBContainer>(8);
              CallEntry<7>(c, &o);
              return o;
          },
          +[](const Context& c) {
              XUBContainer o = reinterpret_cast<XUBContainer>(8);
              CallEntry<8>(c, &o);
              return o;
          },
          +[](const Context& c) {
              XUBContainer o = reinterpret_cast<XUBContainer>(8);
              CallEntry<56>(c, &o);
              return o;
          }}) {
        EXPECT_EQ(call(c), nullptr);
    }
    CallEntry<2>(c, base_.get());
    CallEntry<5>(c, base_.get(), paint_, paint_, dictionary_);
    CallEntry<0>(c);
    EXPECT_EQ(gClientLog, std::vector<std::string>{});
    EXPECT_EQ(binder::ReportedErrors(), Reports{});
    EXPECT_EQ(binder::ContainerReferences(base_.get()), 2);
}

// Segments, lists, managers and ports the pipeline passes in are held by the client's handles
// for the call, each with a reference of its own (a segment's handle with two); a container the
// handle refuses fails the entry, reported, before the client is reached.
TEST_F(ExternalSegmentTest, ContainersPassedInAreWrappedWithReferencesOfTheirOwn) {
    const CKQLineSegment segment(new TestClient(base_));
    const XUBContainer s = segment.Segment();
    const CKQLineSegment other(XUB_T_MT::NewBasicKQLineSegment());
    const XUBContainer list = engines::NewObject(engines::detail::kHOVObject);
    const XUBContainer manager = engines::NewObject(engines::detail::kHOVObject);
    const XUBContainer port = engines::NewObject(engines::detail::kHOVPortObject);

    pipeline::CallLineEntry<2>(s, other.Segment());
    pipeline::CallLineEntry<5>(s, other.Segment(), list, manager, port);
    EXPECT_EQ(gClientLog, (std::vector<std::string>{ClientLine(2, 4), ClientLine(5, 4, 2, 2, 2)}));
    EXPECT_EQ(binder::ContainerReferences(other.Segment()), 2);
    for (XUBContainer c : {list, manager, port}) {
        EXPECT_EQ(binder::ContainerReferences(c), 1);
    }

    // A list given where the port goes is no port; a null segment cannot be wrapped.
    gClientLog.clear();
    pipeline::CallLineEntry<5>(s, other.Segment(), list, manager, list);
    pipeline::CallLineEntry<2>(s, XUBContainer{nullptr});
    EXPECT_EQ(gClientLog, std::vector<std::string>{});
    EXPECT_EQ(binder::ReportedErrors(), (Reports{"invalid container", "invalid container"}));
    for (XUBContainer c : {other.Segment(), list, manager, port}) {
        EXPECT_EQ(binder::ContainerReferences(c), c == other.Segment() ? 2 : 1);
        if (c != other.Segment()) {
            XUB_T_MT::binder::ContainerRelease(c);
        }
    }
}

// A segment the client gives back is handed over with both of its handle's references: a clone
// nobody else holds reaches the pipeline alive and without references, the pipeline takes its
// own, and the clone and its client go with the pipeline's release. A segment the client keeps
// reaches the pipeline with the client's references only.
TEST_F(ExternalSegmentTest, SegmentsGivenBackAreHandedOver) {
    auto* client = new TestClient(base_);
    const CKQLineSegment segment(client);
    client->clone = CKQLineSegment(new TestClient(base_));
    client->next = CKQLineSegment(XUB_T_MT::NewBasicKQLineSegment());

    const XUBContainer clone = pipeline::CallLineEntry<1>(segment.Segment());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(binder::ContainerReferences(clone), 0);
    EXPECT_NE(pipeline::FindExternal(clone), nullptr);
    EXPECT_EQ(gClientsDestroyed, 0);
    XUB_T_MT::binder::ContainerAddRef(clone);
    XUB_T_MT::binder::ContainerRelease(clone);
    EXPECT_EQ(binder::ContainerReferences(clone), -1);
    EXPECT_EQ(gClientsDestroyed, 1);

    XUBContainer next = nullptr;
    pipeline::CallLineEntry<4>(segment.Segment(), 9, &next);
    EXPECT_EQ(next, client->next.Segment());
    EXPECT_EQ(binder::ContainerReferences(next), 2);

    // An empty handle gives the pipeline nothing.
    EXPECT_EQ(pipeline::CallLineEntry<1>(segment.Segment()), nullptr);
    EXPECT_EQ(gClientLog,
              (std::vector<std::string>{ClientLine(1), ClientLine(4, 9), ClientLine(1)}));
}

// The object of entry 56 is lent: the client's handle is given back before the pipeline sees it.
TEST_F(ExternalSegmentTest, BorrowedObjectReachesThePipelineWithoutAReference) {
    auto* client = new TestClient(base_);
    const CKQLineSegment segment(client);
    client->borrowed = XUB_T_MT::CHOVHandle(paint_);
    XUBContainer object = nullptr;
    EXPECT_EQ(pipeline::CallLineEntry<56>(segment.Segment(), &object), nullptr);
    EXPECT_EQ(object, paint_);
    EXPECT_EQ(binder::ContainerReferences(paint_), 2);
}

// Asked for its overprint setting and servers, the external segment calls its client's entries,
// which ask the client's base segment: the servers come back lent by the base, and the caller's
// handle holds a reference of its own.
TEST_F(ExternalSegmentTest, BaseSegmentAnswersOverprintAndLendsTheServers) {
    const CKQLineSegment segment(new TestClient(base_));
    engines::ClearEngineCalls();
    EXPECT_EQ(segment.GetOverPrint(), 1);
    const XUB_T_MT::CHOVPaint color = segment.GetColorServer();
    const XUB_T_MT::CHOVPaint alpha = segment.GetAlphaServer();
    EXPECT_EQ(color.get(), base_.GetColorServer().get());
    EXPECT_EQ(alpha.get(), base_.GetAlphaServer().get());
    EXPECT_NE(color.get(), alpha.get());
    EXPECT_NE(color.procs, nullptr);
    EXPECT_EQ(binder::ContainerReferences(color.get()), 2);
    const std::vector<std::string> calls = engines::EngineCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6),
              (std::vector<std::string>{
                  "KQExternalLineSegment.GetOverPrint", "KQBasicLineSegment.GetOverPrint",
                  "KQExternalLineSegment.GetColorServer", "KQBasicLineSegment.GetColorServer",
                  "KQExternalLineSegment.GetAlphaServer", "KQBasicLineSegment.GetAlphaServer"}));

    // A client without a base segment fails inside the entry: reported, and no server.
    const CKQLineSegment bare(new TestClient(CKQLineSegment()));
    EXPECT_EQ(bare.GetColorServer().get(), nullptr);
    EXPECT_EQ(bare.GetOverPrint(), 0);
    EXPECT_EQ(binder::ReportedErrors(), (Reports{"invalid container", "invalid container"}));
}

} // namespace
