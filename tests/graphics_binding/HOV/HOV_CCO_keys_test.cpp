/*
 * Checks how the shared key table takes, keeps and gives back one string atom per key as it is
 * started, restarted, terminated, reset and destroyed. The fixture starts the binder, which builds
 * the keys, and each test then drives the table through AsMember(), the link that also puts it on
 * the terminate list. Results are read from three sides: the entries themselves, the reference
 * count of each atom and the binder's number of live atoms. The table outlives a single test, so a
 * test that makes it forget its references has to return them itself.
 */
#include "graphics_binding/HOV/HOV_CCO_keys.hpp"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/XUB/Binder.hpp"
#include "graphics_binding/XUB/XUBInterfaces.hpp"
#include "graphics_binding/XUB/binder_fixture.hpp"

namespace {

namespace binder = engines::binder;
using XUB_T_MT::HOV_CCO_keys;

// Walks the links instead of reading the list's own count, so the destruction test can check the
// two against each other.
std::size_t Members() {
    std::size_t n = 0;
    for (auto* m = XUB_T_MT::TerminateList().head; m != nullptr; m = m->next) {
        ++n;
    }
    return n;
}

bool AllEmpty(const HOV_CCO_keys& keys) {
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        if (keys.Key(i).GetAtom() != nullptr || keys.Key(i).GetText() != nullptr) {
            return false;
        }
    }
    return true;
}

// The handles are copied without taking references, and empty entries are skipped, so a table that
// was never started gives an empty vector.
std::vector<xub::XUBStringAtom> Atoms(const HOV_CCO_keys& keys) {
    std::vector<xub::XUBStringAtom> atoms;
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        if (keys.Key(i).GetAtom() != nullptr) {
            atoms.push_back(keys.Key(i).GetAtom());
        }
    }
    return atoms;
}

/// Gives back atoms that a holder forgot, so that later tests find fresh ones.
void Forgotten(const std::vector<xub::XUBStringAtom>& atoms) {
    for (xub::XUBStringAtom atom : atoms) {
        XUB_T_MT::binder::DeleteStringAtom(atom);
    }
}

class CCOKeys : public gfx_test::StartedBinder {
protected:
    HOV_CCO_keys& keys = HOV_CCO_keys::Instance();
};

/// References each key's atom holds beyond those the test itself took: the test holds one
/// extra reference of every atom, so that the atoms outlive the entries (the binder shares one
/// atom per text, and other holders in the process may hold the same texts).
struct HeldAtoms {
    // The reference is added before the count is read, so the baseline includes the test's own.
    // With no other holder it is 2; after the entry lets go it is 1, and Dropped gives 2 - 1 = 1.
    explicit HeldAtoms(const HOV_CCO_keys& keys) {
        for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
            atoms[i] = XUB_T_MT::binder::StringAddRef(keys.Key(i).GetAtom());
            references[i] = binder::AtomReferences(atoms[i]);
        }
    }
    ~HeldAtoms() {
        for (xub::XUBStringAtom atom : atoms) {
            XUB_T_MT::binder::DeleteStringAtom(atom);
        }
    }
    // Positive when references went away since construction, negative when some were added, 0 when
    // takes and releases balance.
    int Dropped(std::size_t i) const { return references[i] - binder::AtomReferences(atoms[i]); }

    xub::XUBStringAtom atoms[HOV_CCO_keys::kCount];
    int references[HOV_CCO_keys::kCount];
};

TEST_F(CCOKeys, ClientStartBuildsEveryKeyWithOneReferenceAndTerminateGivesThemBack) {
    // A null atom stops the test here, before HeldAtoms would add a reference to it.
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        ASSERT_NE(keys.Key(i).GetAtom(), nullptr) << i;
        EXPECT_STREQ(keys.Key(i).GetText(), HOV_CCO_keys::KeyText(i)) << i;
    }
    // The loop compares the entries with the table's own texts; these literals also pin which text
    // belongs to which index.
    EXPECT_STREQ(keys.Key(21).GetText(), "HOVCCOQuelpSpotPrintingSpecializations");
    EXPECT_STREQ(keys.Key(17).GetText(), "HOVCCOInkList");
    EXPECT_STREQ(keys.Key(0).GetText(), "HOVCCODefaultGrayProfile");
    EXPECT_STREQ(keys.Key(27).GetText(), "HOVCCOXClrCMYKProfile");

    const HeldAtoms held(keys);
    keys.AsMember().Terminate();
    EXPECT_TRUE(AllEmpty(keys));
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        EXPECT_EQ(held.Dropped(i), 1) << i;
    }

    // Terminate on empty entries calls nothing.
    keys.AsMember().Terminate();
    EXPECT_TRUE(AllEmpty(keys));
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        // Still 1 in total: a second release of the same reference would show as 2.
        EXPECT_EQ(held.Dropped(i), 1) << i;
    }

    // A later start builds them again.
    EXPECT_TRUE(keys.AsMember().Initialize());
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        // The test's reference kept the atom alive, and the binder shares one atom per text, so
        // the rebuilt entry gets the same handle.
        EXPECT_EQ(keys.Key(i).GetAtom(), held.atoms[i]) << i;
        EXPECT_EQ(held.Dropped(i), 0) << i;
    }
}

TEST_F(CCOKeys, InitializeAgainReplacesEachKeyAndKeepsOneReference) {
    const HeldAtoms held(keys);
    const int live = binder::LiveAtoms();
    EXPECT_TRUE(keys.AsMember().Initialize());
    EXPECT_EQ(binder::LiveAtoms(), live);
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        // Each entry takes a new reference and gives up its old one. Keeping the old one as well
        // would give -1 here.
        EXPECT_EQ(held.Dropped(i), 0) << i;
    }
    keys.AsMember().Terminate();
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        EXPECT_EQ(held.Dropped(i), 1) << i;
    }
}

TEST_F(CCOKeys, FailedAtomThrowsBadAllocationAndLeavesTheEntriesAsTheyWere) {
    struct Case {
        const char* name;
        bool terminatedFirst;
    };
    for (const Case c : {Case{"empty entries", true}, Case{"entries holding atoms", false}}) {
        SCOPED_TRACE(c.name);
        if (c.terminatedFirst) {
            // This case leaves the entries empty, so the next one has to initialize them before it
            // can test filled entries.
            keys.AsMember().Terminate();
        } else {
            ASSERT_TRUE(keys.AsMember().Initialize());
        }
        xub::XUBStringAtom before[HOV_CCO_keys::kCount];
        for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
            before[i] = keys.Key(i).GetAtom();
        }
        // Counted after the case's setup, so a difference below can only come from the failed
        // call.
        const int live = binder::LiveAtoms();
        binder::FailNextAtoms(1);
        try {
            keys.AsMember().Initialize();
            ADD_FAILURE() << "no exception";
        } catch (const std::bad_alloc& e) {
            EXPECT_STREQ(e.what(), "bad allocation");
        }
        EXPECT_EQ(binder::LiveAtoms(), live);
        for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
            EXPECT_EQ(keys.Key(i).GetAtom(), before[i]) << i;
        }
    }
}

TEST_F(CCOKeys, FailedStartOfTheWalkGivesTheKeysBack) {
    // The keys come before the dictionary tables in the walk; a refused start terminates them.
    keys.AsMember().Terminate();
    const int live = binder::LiveAtoms();
    binder::FailNextAtoms(1);
    EXPECT_FALSE(XUB_T_MT::LazyTerminateInitializeAll());
    EXPECT_TRUE(AllEmpty(keys));
    EXPECT_EQ(binder::LiveAtoms(), live);
}

TEST_F(CCOKeys, ResetForgetsWithoutCallingTheBinder) {
    const HeldAtoms held(keys);
    keys.AsMember().Reset();
    EXPECT_TRUE(AllEmpty(keys));
    for (std::size_t i = 0; i < HOV_CCO_keys::kCount; ++i) {
        // The entries are empty but the counts have not moved, which tells Reset from Terminate,
        // where this value is 1.
        EXPECT_EQ(held.Dropped(i), 0) << i;
    }
    // The forgotten references are the binder's now; give them back for the other tests.
    for (xub::XUBStringAtom atom : held.atoms) {
        // Returns the reference the entry had; the one HeldAtoms took is released separately by
        // its destructor.
        XUB_T_MT::binder::DeleteStringAtom(atom);
    }
}

TEST_F(CCOKeys, DestructionReleasesNothingAndOnlyUnlinks) {
    // With the shared table empty, its references cannot keep the atoms alive, so a release by the
    // local table's destructor could show in the live count.
    keys.AsMember().Terminate();
    const std::size_t members = Members();
    const auto count = XUB_T_MT::TerminateList().count;
    struct Case {
        const char* name;
        int initialized;  // 0: never started, 1: started, 2: started then terminated
    };
    for (const Case c : {Case{"never started", 0}, Case{"started", 1}, Case{"terminated", 2}}) {
        SCOPED_TRACE(c.name);
        int liveBefore = 0;
        std::vector<xub::XUBStringAtom> held;
        {
            HOV_CCO_keys local;
            EXPECT_EQ(XUB_T_MT::TerminateList().head, &local.AsMember());
            EXPECT_EQ(XUB_T_MT::TerminateList().count, count + 1);
            EXPECT_TRUE(AllEmpty(local));
            if (c.initialized >= 1) {
                ASSERT_TRUE(local.AsMember().Initialize());
            }
            if (c.initialized == 2) {
                local.AsMember().Terminate();
            }
            liveBefore = binder::LiveAtoms();
            // The handles must be copied out before the scope ends, since the entries are gone
            // with the local table.
            held = Atoms(local);
        }
        EXPECT_EQ(binder::LiveAtoms(), liveBefore);
        // Only the "started" case has atoms to return; in the other two the vector is empty.
        Forgotten(held);
        EXPECT_EQ(Members(), members);
        EXPECT_EQ(XUB_T_MT::TerminateList().count, count);
    }
}

} // namespace
