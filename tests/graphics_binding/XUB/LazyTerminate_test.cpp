/*
 * Checks the linked list of objects that are started, ended or reset together with the XUB client.
 * A member links itself at the head when constructed and unlinks when destroyed; XUBAcquire walks
 * the list with Initialize, XUBClientTerminate with Terminate, and LazyTerminateForgetAll with
 * Reset. Recorder members write their calls to one shared log, which the tests clear before the
 * step they examine. The later tests follow the procedure table lists, which are members too,
 * through the same calls.
 */
#include "graphics_binding/XUB/LazyTerminate.hpp"
#include "graphics_binding/HOV/HOV_CCO_keys.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBClient.hpp"
#include "graphics_binding/XUB/XUBErrors.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

using gfx_test::Fake;
namespace binder = engines::binder;

std::vector<std::string> gCalls;

/// A member that records its calls; its `Initialize` answers as told.
class Recorder : public XUB_T_MT::LazyTerminate {
public:
    Recorder(std::string name, bool answer, bool throws = false)
        : name_(std::move(name)), answer_(answer), throws_(throws) {}
    bool Initialize() override {
        // Logged before the throw, so a refused start still appears in the log.
        gCalls.push_back(name_ + ".Initialize");
        if (throws_) {
            throw std::runtime_error("refused");
        }
        return answer_;
    }
    void Terminate() override { gCalls.push_back(name_ + ".Terminate"); }
    void Reset() override { gCalls.push_back(name_ + ".Reset"); }

private:
    std::string name_;
    bool answer_;
    bool throws_;
};

// Follows the next pointers from the head, which gives the order in which the list's walks visit
// the members.
std::vector<XUB_T_MT::LazyTerminate*> Members() {
    std::vector<XUB_T_MT::LazyTerminate*> members;
    for (auto* m = XUB_T_MT::TerminateList().head; m != nullptr; m = m->next) {
        members.push_back(m);
    }
    return members;
}

TEST(LazyTerminateList, StaticMembersAreWalkedInReverseOfConstruction) {
    const auto members = Members();
    // The number is exact, so adding or removing a static member means changing it here, along
    // with the positions checked below.
    ASSERT_EQ(members.size(), 26u);
    EXPECT_EQ(XUB_T_MT::TerminateList().count, 26u);
    // The member constructed last stands at the head, so the front of this list is the newest and
    // the back the oldest.
    EXPECT_EQ(members.front(), &XUB_T_MT::CXUBPositionableStreamTerminate::Instance());
    EXPECT_EQ(members[1], &XUB_T_MT::CXUBRewindableStreamTerminate::Instance());
    EXPECT_EQ(members[3], &XUB_T_MT::XUBDataBlockStreamTables());
    EXPECT_EQ(members[6], &XUB_T_MT::GYPSEmitterTables());
    EXPECT_EQ(members[9], &XUB_T_MT::GYTextTables());
    EXPECT_EQ(members[10], &XUB_T_MT::CVDRValidatorTerminate::Instance());
    EXPECT_EQ(members[12], &XUB_T_MT::HOV_CCO_keys::Instance().AsMember());
    EXPECT_EQ(members[13], &XUB_T_MT::ZELDictionaryTables());
    EXPECT_EQ(members[14], &XUB_T_MT::ConstZELDictionaryTables());
    EXPECT_EQ(members[15], &XUB_T_MT::KQColorConvSegmentTerminate::Instance());
    EXPECT_EQ(members.back(), &XUB_T_MT::CHOVGStatePortTerminate::Instance());
    EXPECT_EQ(members.back()->next, nullptr);
    EXPECT_EQ(members.front()->previous, nullptr);
    EXPECT_EQ(XUB_T_MT::CHOVPortTerminate::List().procedureCount, 66u);
    EXPECT_EQ(XUB_T_MT::GYTextTables().procedureCount, 22u);
    EXPECT_EQ(XUB_T_MT::ConstZELDictionaryTables().procedureCount, 3u);
}

TEST(LazyTerminateList, DestructionOnlyUnlinks) {
    gCalls.clear();
    const auto count = XUB_T_MT::TerminateList().count;
    {
        Recorder a("a", true);
        Recorder b("b", true);
        EXPECT_EQ(XUB_T_MT::TerminateList().count, count + 2);
        EXPECT_EQ(XUB_T_MT::TerminateList().head, &b);
    }
    // b and then a unlinked themselves at the end of the scope, which restores the old head. No
    // Terminate or Reset was logged, so ending a member's work is left to the list walks.
    EXPECT_EQ(XUB_T_MT::TerminateList().count, count);
    EXPECT_EQ(XUB_T_MT::TerminateList().head,
              &XUB_T_MT::CXUBPositionableStreamTerminate::Instance());
    EXPECT_TRUE(gCalls.empty());
}

TEST(LazyTerminateStart, FailingInitializeTerminatesOnlyTheMembersBeforeIt) {
    struct Case {
        bool throws;
    };
    // An Initialize that answers false and one that throws must have the same outcome: no lookup,
    // and Terminate for first and second but not for third, which never started.
    for (const Case c : {Case{false}, Case{true}}) {
        gCalls.clear();
        // Built last, walked first: first, second, third.
        Recorder third("third", false, c.throws);
        Recorder second("second", true);
        Recorder first("first", true);
        EXPECT_EQ(XUB_T_MT::XUBAcquire(0, 0, nullptr), nullptr);
        EXPECT_EQ(XUB_T_MT::XUBClient().lookup, nullptr);
        EXPECT_EQ(gCalls, (std::vector<std::string>{"first.Initialize", "second.Initialize",
                                                    "third.Initialize", "first.Terminate",
                                                    "second.Terminate"}));
        // The exception from the throwing case must not stay behind as a pending error.
        EXPECT_EQ(XUB_T_MT::CatchAllError().error, nullptr);
        XUB_T_MT::XUBRelease();
    }
}

using LazyTerminateTest = gfx_test::StartedBinder;

TEST_F(LazyTerminateTest, TerminateAndForgetWalksReachEveryMember) {
    gCalls.clear();
    // Built after the fixture started the binder, so its Initialize is not run and the log holds
    // only the later walks.
    Recorder late("late", true);
    XUB_T_MT::LazyTerminateForgetAll();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Reset"}));
    // Forgetting points the release-type entries at procedures that do nothing.
    const int live = binder::LiveAtoms();
    xub::XUBStringAtom atom = XUB_T_MT::binder::NewStringAtom("forgotten");
    XUB_T_MT::binder::DeleteStringAtom(atom);
    // The delete above reached a procedure that does nothing, so the new atom is still counted.
    EXPECT_EQ(binder::LiveAtoms(), live + 1);
    gCalls.clear();
    // Forgetting does not unlink the members, so this walk still reaches late.
    XUB_T_MT::XUBClientTerminate();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Terminate"}));
}

TEST_F(LazyTerminateTest, DelVTabListTerminateDeletesEveryNodeAndResetOnlyForgets) {
    auto& tables = XUB_T_MT::ZELDictionaryTables();
    binder::DefineImplementation("DictA", {{"Set", "ZELDictionarySetProc", Fake<1>()}});
    binder::DefineImplementation("DictB", {{"Set", "ZELDictionarySetProc", Fake<2>()}});
    binder::DefineImplementation("DictC", {{"Set", "ZELDictionarySetProc", Fake<3>()}});
    binder::DefineImplementation("DictNone", {});
    std::vector<xub::XUBContainer> dicts = {binder::NewContainer("DictA"),
                                            binder::NewContainer("DictB"),
                                            binder::NewContainer("DictC")};
    // Taken once the three containers exist, so that the differences below count only table nodes,
    // one block for each.
    const int blocks = binder::LiveBlocks();
    for (std::size_t i = 0; i < dicts.size(); ++i) {
        EXPECT_EQ(tables.FindTable(dicts[i])->Set, (i == 0   ? Fake<1>()
                                                    : i == 1 ? Fake<2>()
                                                             : Fake<3>()));
    }
    EXPECT_EQ(tables.count, 3u);
    EXPECT_EQ(binder::LiveBlocks(), blocks + 3);

    xub::XUBContainer none = binder::NewContainer("DictNone");
    EXPECT_THROW(tables.Find(none), XUB_T_MT::CXUBError);
    XUB_T_MT::binder::ContainerRelease(none);
    // The failed load keeps its node even though Find threw and the container is gone, so there
    // are now four nodes and four blocks.
    EXPECT_EQ(tables.count, 4u);

    // Reset drops only the head pointer and frees nothing: the count stays 4 and so do the blocks.
    // The head is kept here and put back so that Terminate can reach the nodes and delete them.
    XUB_T_MT::XUBVTabGeneric* head = tables.head;
    tables.Reset();
    EXPECT_EQ(tables.head, nullptr);
    EXPECT_EQ(tables.count, 4u);
    EXPECT_EQ(binder::LiveBlocks(), blocks + 4);
    tables.head = head;

    tables.Terminate();
    EXPECT_EQ(tables.head, nullptr);
    EXPECT_EQ(tables.count, 0u);
    EXPECT_EQ(binder::LiveBlocks(), blocks);
    for (auto d : dicts) {
        XUB_T_MT::binder::ContainerRelease(d);
    }
}

TEST_F(LazyTerminateTest, ClientTerminateEmptiesTheWrapperCaches) {
    auto& list = XUB_T_MT::CHOVVirtualImageIteratorTerminate::List();
    binder::DefineImplementation("IteratorImpl", {});
    xub::XUBContainer c = binder::NewContainer("IteratorImpl");
    // Answers success without filling the table, because only the presence of a node matters in
    // this test.
    auto loader = [](xub::XUBContainer, std::int32_t, xub::XUBProc*) -> xub::XUBBool { return 1; };
    ASSERT_NE(XUB_T_MT::ClassProcTableCacheFind(list, c, loader), nullptr);
    EXPECT_EQ(list.count, 1u);
    XUB_T_MT::XUBClientTerminate();
    // The list belongs to a static member, so the client's walk empties it without the test
    // calling Terminate on it.
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.head, nullptr);
    XUB_T_MT::binder::ContainerRelease(c);
}

} // namespace
