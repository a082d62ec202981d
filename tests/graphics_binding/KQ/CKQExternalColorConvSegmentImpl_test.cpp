/*
 * Calls the colour-conversion entries with which the pipeline reaches an external segment's
 * client, and checks what arrives at the client and what comes back. Rows() pairs each call with
 * the line the client should log and the outputs expected; one test runs the rows with a working
 * client, another with a throwing one. A last test calls entries straight from the record with a
 * null client. The log, the throw mode and the reported errors are shared state, so the fixture
 * resets the first two and the tests compare complete lists.
 */
#include "graphics_binding/KQ/CKQExternalColorConvSegmentImpl.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engines/HOV/HOVObjectKinds.hpp"
#include "engines/KQ/KQPipeline.hpp"
#include "engines/TypedProcedure.hpp"
#include "engines/XUB/Binder.hpp"
#include "graphics_binding/HOV/hov_fixture.hpp"
#include "graphics_binding/KQ/external_segment_client.hpp"

namespace {

namespace binder = engines::binder;
namespace pipeline = engines::kq_pipeline;
using gfx_test::ClientLine;
using gfx_test::gClientLog;
using gfx_test::TestClient;
using gfx_test::Throws;
using Reports = std::vector<std::string>;
using xub::XUBContainer;

/// What a colour-conversion entry gave back: its result, the container it handed over and
/// the flag it stored (7 when it stored none).
struct Outcome {
    std::int64_t result = 0;
    XUBContainer out = nullptr;
    // 7 is neither 0 nor 1, so a flag that was never stored can be told from a stored false.
    std::int32_t answer = 7;
};

struct Row {
    std::size_t entry;
    // The segment is passed at call time, and each call makes its own Outcome, so the same rows
    // serve both the working and the throwing client.
    std::function<Outcome(XUBContainer segment)> call;
    std::string line; // what the client writes
    bool handsOver;   // the client's result is handed over through `out`
    std::int32_t answer;
};

class ColorConvEntriesTest : public gfx_test::HOVStarted {
protected:
    void SetUp() override {
        HOVStarted::SetUp();
        // Taken before the objects are made, so TearDown can require that everything created from
        // here on is gone.
        live_ = binder::LiveContainers();
        paint_ = engines::NewObject(engines::detail::kHOVObject);
        space_ = engines::NewObject(engines::detail::kHOVObject);
        other_ = engines::NewObject(engines::detail::kHOVObject);
        result_ = engines::NewObject(engines::detail::kHOVObject);
        client_ = new TestClient();
        // Both handles hold the same object, so result_ has three references from here on: the
        // test's and one for each of these results.
        client_->paintResult = XUB_T_MT::CHOVPaint(result_);
        client_->colorSpaceResult = XUB_T_MT::CHOVColorSpace(result_);
        // The segment takes charge of the client and destroys it at its own end, so client_ is
        // never deleted here.
        segment_ = XUB_T_MT::CKQLineSegment(client_);
        gClientLog.clear();
        gfx_test::gClientThrows = Throws::Nothing;
    }
    void TearDown() override {
        gfx_test::gClientThrows = Throws::Nothing;
        // Emptied first: this destroys the client and its two handles on result_, which would
        // otherwise still count as live in the check below.
        segment_ = XUB_T_MT::CKQLineSegment();
        for (XUBContainer c : {paint_, space_, other_, result_}) {
            XUB_T_MT::binder::ContainerRelease(c);
        }
        EXPECT_EQ(binder::LiveContainers(), live_);
        HOVStarted::TearDown();
    }

    // Entry n logs slot n + 55, so entry 1 gives 56 and entry 10 gives 65. The 2 logged for a
    // wrapped container is its reference count during the call: the test's reference and the
    // handle's own.
    std::vector<Row> Rows() {
        using std::int32_t;
        using P = pipeline::ExternalSegment;
        (void)sizeof(P);
        // Only the address is of use: it is a recognisable non-null pointer to pass through the
        // entries.
        void* data = &live_;
        const XUBContainer paint = paint_;
        const XUBContainer space = space_;
        const XUBContainer other = other_;
        // Adapts a call that fills an Outcome through pointers into one that returns it, starting
        // each time from a null container and the flag 7.
        auto out = [](auto f) {
            return [f](XUBContainer s) {
                Outcome o;
                o.result = f(s, o);
                return o;
            };
        };
        return {
            // Only the low 32 bits of the value are zero: it is true.
            {1, out([=](XUBContainer s, Outcome& o) {
                 // Cut down to 32 bits, 0x100000000 would become 0 and be logged as false. This
                 // entry has no flag to store, so the answer stays 7.
                 return reinterpret_cast<std::int64_t>(pipeline::CallColorConvEntry<1>(
                     s, &o.out, paint, std::uint64_t{1} << 32, int32_t{0}, data));
             }),
             ClientLine(56, 2, true, false, data), true, 7},
            {2, out([=](XUBContainer s, Outcome& o) {
                 // The flag 3 must arrive as true. The expected line uses &live_ for a non-null
                 // flag pointer, although the call passes &o.answer.
                 return reinterpret_cast<std::int64_t>(
                     pipeline::CallColorConvEntry<2>(s, &o.out, paint, int32_t{3}, &o.answer));
             }),
             ClientLine(56 + 1, 2, true, &live_), true, 1},
            // Without a flag to fill the client gets none and nothing is stored.
            {2, out([=](XUBContainer s, Outcome& o) {
                 return reinterpret_cast<std::int64_t>(pipeline::CallColorConvEntry<2>(
                     s, &o.out, paint, int32_t{0}, static_cast<int32_t*>(nullptr)));
             }),
             ClientLine(57, 2, false, static_cast<bool*>(nullptr)), true, 7},
            {3, out([=](XUBContainer s, Outcome& o) {
                 return reinterpret_cast<std::int64_t>(
                     pipeline::CallColorConvEntry<3>(s, &o.out, space, int32_t{0}, &o.answer));
             }),
             ClientLine(58, 2, false, &live_), true, 1},
            {4, out([=](XUBContainer s, Outcome& o) {
                 // Hands over no container, just a flag; the null pointer result is cast so that
                 // it compares as 0 like the integer ones.
                 return reinterpret_cast<std::int64_t>(
                     pipeline::CallColorConvEntry<4>(s, &o.answer, space));
             }),
             ClientLine(59, 2), false, 1},
            {5, out([=](XUBContainer s, Outcome&) {
                 // Two containers are wrapped, while the numbers and pointers, the null one
                 // included, must arrive unchanged and in order.
                 return reinterpret_cast<std::int64_t>(pipeline::CallColorConvEntry<5>(
                     s, space, other, int32_t{1}, data, int32_t{2}, nullptr, int32_t{3}, data));
             }),
             ClientLine(60, 2, 2, 1, data, 2, static_cast<void*>(nullptr), 3, data), false, 7},
            {6, out([=](XUBContainer s, Outcome&) {
                 return reinterpret_cast<std::int64_t>(
                     pipeline::CallColorConvEntry<6>(s, space, other, 61, 62, 63));
             }),
             ClientLine(61, 2, 2, 61, 62, 63), false, 7},
            {7, out([](XUBContainer s, Outcome& o) {
                 return pipeline::CallColorConvEntry<7>(s, &o.answer);
             }),
             ClientLine(62), false, 1},
            {8, out([](XUBContainer s, Outcome& o) {
                 // The one row that expects a stored 0, which shows that false is written and not
                 // merely left out.
                 return pipeline::CallColorConvEntry<8>(s, &o.answer);
             }),
             ClientLine(63), false, 0},
            {9, out([=](XUBContainer s, Outcome& o) {
                 return reinterpret_cast<std::int64_t>(
                     pipeline::CallColorConvEntry<9>(s, &o.answer, paint));
             }),
             ClientLine(64, 2), false, 1},
            {10, out([](XUBContainer s, Outcome& o) {
                 return pipeline::CallColorConvEntry<10>(s, &o.answer);
             }),
             ClientLine(65), false, 1},
        };
    }

    int live_ = 0;
    XUBContainer paint_ = nullptr;
    XUBContainer space_ = nullptr;
    XUBContainer other_ = nullptr;
    XUBContainer result_ = nullptr;
    TestClient* client_ = nullptr;
    XUB_T_MT::CKQLineSegment segment_;
};

// Each entry reaches its slot with the pipeline's containers wrapped (a reference of the
// handle's own during the call) and its flags converted; a converted object is handed over
// (the client keeps its own reference, the pipeline gets none), a flag is stored as 0 or 1, and
// every result is null.
TEST_F(ColorConvEntriesTest, EntriesReachTheirSlotsAndHandTheirResultsOver) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.line);
        // Cleared for each row, so comparing the whole log proves that the entry made exactly one
        // client call.
        gClientLog.clear();
        const Outcome o = row.call(segment_.Segment());
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.out, row.handsOver ? result_ : nullptr);
        EXPECT_EQ(o.answer, row.answer);
        EXPECT_EQ(gClientLog, std::vector<std::string>{row.line});
        // A count of 4 would mean that the handle used for handing over had left its reference
        // behind.
        EXPECT_EQ(binder::ContainerReferences(result_), 3); // the test's and the client's two
    }
    for (XUBContainer c : {paint_, space_, other_}) {
        EXPECT_EQ(binder::ContainerReferences(c), 1);
    }
    EXPECT_EQ(binder::ReportedErrors(), Reports{});
}

// A throwing client leaves the flag as it was and hands nothing over; the failure is reported
// and the result is null (0) all the same.
TEST_F(ColorConvEntriesTest, ThrowingClientIsReportedAndLeavesTheFlag) {
    gfx_test::gClientThrows = Throws::StdException;
    // Kept in a variable because the number of rows is also the number of reports expected: 11, as
    // entry 2 appears twice.
    const std::vector<Row> rows = Rows();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const Outcome o = row.call(segment_.Segment());
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.out, nullptr);
        EXPECT_EQ(o.answer, 7);
    }
    // The client throws before it logs, so no row leaves a line.
    EXPECT_EQ(gClientLog, std::vector<std::string>{});
    EXPECT_EQ(binder::ReportedErrors(), Reports(rows.size(), "client failed"));
    EXPECT_EQ(binder::ContainerReferences(result_), 3);
}

TEST_F(ColorConvEntriesTest, EntriesRefuseAMissingClient) {
    const kq::ColorConvSegmentRecord record = XUB_T_MT::MakeColorConvSegmentRecord();
    // A non-null start value makes it visible that the entry clears the output; the pointer is
    // only compared, not followed.
    XUBContainer out = reinterpret_cast<XUBContainer>(8);
    std::int32_t answer = 7;
    // The record keeps its entries as untyped procedures, so the index and the number in the
    // cast's type must agree for the call to have the right signature.
    EXPECT_EQ(reinterpret_cast<kq::ColorConvEntry<1>>(record.entries[1])(nullptr, &out, paint_, 1,
                                                                         1, nullptr),
              nullptr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(reinterpret_cast<kq::ColorConvEntry<9>>(record.entries[9])(nullptr, &answer, paint_),
              nullptr);
    EXPECT_EQ(reinterpret_cast<kq::ColorConvEntry<7>>(record.entries[7])(nullptr, &answer), 0);
    // Unlike the container output, which is set to null, the flag is left as the caller had it.
    EXPECT_EQ(answer, 7);
    // Returns nothing to compare, so the empty log and report list below are its check.
    reinterpret_cast<kq::ColorConvEntry<0>>(record.entries[0])(nullptr);
    EXPECT_EQ(gClientLog, std::vector<std::string>{});
    // A null client is refused silently, whereas a throwing one is reported.
    EXPECT_EQ(binder::ReportedErrors(), Reports{});
}

} // namespace
