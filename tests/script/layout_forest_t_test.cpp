#include "script/layout_forest_t.hpp"

#include "script/layout_solver_t.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

using visit_t = layout_forest_t::visit_t;
using edge_t = layout_forest_t::edge_t;

// Items are told apart by their indent, used here as a label.
class ForestTest : public ::testing::Test {
protected:
    visit_t add(visit_t parent, int label, bool to_front = false, bool container = true) {
        item_attributes_t a;
        a.indent = label;
        a.placement = place_row;
        return solver.add_layout_item(parent, a, container, nullptr, to_front);
    }
    // The last child of the parent's node (or the end of the top level for an empty visit).
    visit_t add_last(visit_t parent, int label) {
        return add(parent.empty() ? parent : visit_t{parent.node, edge_t::trailing}, label);
    }

    // The full order as text: "+n" for a leading and "-n" for a trailing visit.
    std::string full_order() {
        layout_forest_t& f = solver.forest();
        std::string out;
        for (visit_t v = f.next_visible(f.root()); v != f.end_visit(); v = f.next_visible(v))
            out += (v.leading() ? "+" : "-") + std::to_string(v.item().attributes.indent) + " ";
        return out;
    }
    std::string backward_order() {
        layout_forest_t& f = solver.forest();
        std::string out;
        for (visit_t v = f.prev(f.end_visit()); v != f.root(); v = f.prev(v))
            out += (v.leading() ? "+" : "-") + std::to_string(v.item().attributes.indent) + " ";
        return out;
    }
    std::string preorder() {
        std::string out;
        solver.forest().for_each_preorder([&](layout_item_t& item, const auto&) {
            out += std::to_string(item.attributes.indent) + " ";
        });
        return out;
    }
    std::string postorder() {
        std::string out;
        solver.forest().for_each_postorder([&](layout_item_t& item, const auto&) {
            out += std::to_string(item.attributes.indent) + " ";
        });
        return out;
    }
    static std::string children(visit_t parent, bool backward = false) {
        auto range = layout_forest_t::children(parent);
        std::string out;
        if (backward) {
            for (auto it = range.rbegin(); it != range.rend(); ++it)
                out += std::to_string(it->attributes.indent) + " ";
        } else {
            for (layout_item_t& item : range)
                out += std::to_string(item.attributes.indent) + " ";
        }
        return out;
    }

    layout_solver_t solver;
};

TEST_F(ForestTest, EmptyForest) {
    layout_forest_t& f = solver.forest();
    EXPECT_TRUE(f.empty());
    EXPECT_EQ(f.count(), 0u);
    EXPECT_EQ(f.first_top_level(), f.end_visit());
    EXPECT_TRUE(layout_forest_t::children(f.root()).empty());
    EXPECT_EQ(full_order(), "");
}

TEST_F(ForestTest, VisitsEachNodeBeforeAndAfterItsChildren) {
    visit_t a = add_last({}, 1);
    add_last(a, 2);
    visit_t c = add_last(a, 3);
    add_last(c, 4);
    add_last({}, 5);
    EXPECT_EQ(full_order(), "+1 +2 -2 +3 +4 -4 -3 -1 +5 -5 ");
    EXPECT_EQ(backward_order(), "-5 +5 -1 -3 -4 +4 +3 -2 +2 +1 ");
    EXPECT_EQ(preorder(), "1 2 3 4 5 ");
    EXPECT_EQ(postorder(), "2 4 3 1 5 ");
    EXPECT_EQ(children(a), "2 3 ");
    EXPECT_EQ(children(a, true), "3 2 ");
    EXPECT_EQ(children(solver.forest().root()), "1 5 ");
    EXPECT_EQ(solver.forest().count(), 5u);
}

TEST_F(ForestTest, AddsToTheFrontOrBeforeAVisit) {
    visit_t p = add_last({}, 1);
    add_last(p, 3);
    add(p, 2, true); // first child of p
    visit_t last = add_last(p, 5);
    add(last, 4);     // before 5's leading visit: its sibling
    add({}, 0, true); // first top-level item
    add({}, 9);       // end of the top level
    EXPECT_EQ(preorder(), "0 1 2 3 4 5 9 ");
    EXPECT_EQ(children(p), "2 3 4 5 ");
    visit_t leaf = add(p, 7, true);
    add(leaf, 6, true); // to the front of a childless node
    EXPECT_EQ(children(leaf), "6 ");
}

TEST_F(ForestTest, AnItemAddedAsNoContainerIsALeaf) {
    visit_t v = add({}, 1, false, false);
    EXPECT_EQ(v.item().attributes.placement, place_leaf);
    EXPECT_TRUE(v.item().visible);
    EXPECT_TRUE(v.item().forward_guides[0].empty());
    visit_t w = add({}, 2, false, true);
    EXPECT_EQ(w.item().attributes.placement, place_row);
}

TEST_F(ForestTest, HiddenSubtreesAreSkippedByEveryRange) {
    visit_t a = add_last({}, 1);
    visit_t b = add_last(a, 2);
    add_last(b, 3);
    visit_t c = add_last(a, 4);
    visit_t d = add_last(a, 5);
    b.item().visible = false;
    d.item().visible = false;
    EXPECT_EQ(full_order(), "+1 +4 -4 -1 ");
    EXPECT_EQ(preorder(), "1 4 ");
    EXPECT_EQ(postorder(), "4 1 ");
    EXPECT_EQ(children(a), "4 ");
    EXPECT_EQ(children(a, true), "4 ");
    c.item().visible = false;
    EXPECT_TRUE(layout_forest_t::children(a).empty());
    EXPECT_EQ(preorder(), "1 ");
    // Hidden nodes still count.
    EXPECT_EQ(solver.forest().count(), 5u);
}

TEST_F(ForestTest, EraseUnlinksTheSubtreeAndKeepsTheCount) {
    visit_t a = add_last({}, 1);
    visit_t b = add_last(a, 2);
    add_last(b, 3);
    add_last(b, 4);
    add_last(a, 5);
    layout_forest_t& f = solver.forest();
    ASSERT_EQ(f.count(), 5u);
    f.erase(b);
    EXPECT_EQ(f.count(), 2u);
    EXPECT_EQ(full_order(), "+1 +5 -5 -1 ");
    f.erase(f.next({a.node, edge_t::leading}));
    EXPECT_EQ(full_order(), "+1 -1 ");
    EXPECT_TRUE(layout_forest_t::children(a).empty());
    f.clear();
    EXPECT_TRUE(f.empty());
    EXPECT_EQ(f.count(), 0u);
    add_last({}, 6);
    EXPECT_EQ(f.count(), 1u);
}

TEST_F(ForestTest, NodesOfManyBlocksAndReusedStorageHoldTheirOwnItems) {
    // More nodes than the first blocks hold, then erased subtrees whose storage the next nodes
    // take: every item is the one added, and a new item starts as a default one whatever the
    // erased item held.
    layout_forest_t& f = solver.forest();
    std::vector<visit_t> tops;
    for (int i = 0; i < 150; ++i) {
        tops.push_back(add_last({}, i));
        add_last(tops.back(), 1000 + i);
    }
    ASSERT_EQ(f.count(), 300u);
    for (int i = 0; i < 150; i += 2) {
        layout_item_t& item = tops[i].item();
        const std::int32_t guides[] = {5, 6};
        item.forward_guides.assign(0, guides);
        item.place.horizontal().guides = {1, 2};
        item.place.vertical().length = 9;
        f.erase(tops[i]);
    }
    ASSERT_EQ(f.count(), 150u);
    std::vector<visit_t> added;
    for (int i = 0; i < 100; ++i)
        added.push_back(add_last({}, 2000 + i));
    std::string expected;
    for (int i = 1; i < 150; i += 2)
        expected += std::to_string(i) + " " + std::to_string(1000 + i) + " ";
    for (int i = 0; i < 100; ++i)
        expected += std::to_string(2000 + i) + " ";
    EXPECT_EQ(preorder(), expected);
    EXPECT_EQ(f.count(), 250u);
    for (visit_t v : added) {
        const layout_item_t& item = v.item();
        EXPECT_TRUE(item.visible);
        EXPECT_EQ(item.placeable, nullptr);
        EXPECT_TRUE(item.forward_guides[0].empty());
        EXPECT_TRUE(item.place.horizontal().guides.empty());
        EXPECT_EQ(item.place.vertical().length, 0);
        EXPECT_TRUE(layout_forest_t::children(v).empty());
    }
}

TEST(GuidePair, EachListIsSetAloneAndCopiesAreDeep) {
    using list = std::vector<std::int32_t>;
    auto lists = [](const guide_pair_t& g) {
        return std::pair(list(g[0].begin(), g[0].end()), list(g[1].begin(), g[1].end()));
    };
    // Each step sets one slice's list; both lists are checked after it.
    struct step {
        int slice;
        list values;
        list first, second;
    };
    const step steps[] = {
        {1, {7}, {}, {7}},
        {0, {1, 2, 3}, {1, 2, 3}, {7}},
        {0, {4, 5, 6}, {4, 5, 6}, {7}},
        {1, {8, 9}, {4, 5, 6}, {8, 9}},
        {0, {}, {}, {8, 9}},
        {1, {}, {}, {}},
        {0, {}, {}, {}},
        {0, {3}, {3}, {}},
    };
    guide_pair_t g;
    EXPECT_TRUE(g[0].empty() && g[1].empty());
    for (const step& st : steps) {
        g.assign(st.slice, st.values);
        EXPECT_EQ(lists(g), std::pair(st.first, st.second)) << st.slice << " " << st.values.size();
    }
    guide_pair_t copy = g;
    const std::int32_t other[] = {4};
    copy.assign(1, other);
    EXPECT_EQ(lists(g), std::pair(list{3}, list{}));
    EXPECT_EQ(lists(copy), std::pair(list{3}, list{4}));
    g = copy;
    EXPECT_EQ(lists(g), lists(copy));
    guide_pair_t moved = std::move(copy);
    EXPECT_EQ(lists(moved), std::pair(list{3}, list{4}));
    moved = guide_pair_t();
    EXPECT_TRUE(moved[0].empty() && moved[1].empty());
}

} // namespace
} // namespace velmor
