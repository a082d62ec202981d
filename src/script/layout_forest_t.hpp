#pragma once

#include "script/layout_item_t.hpp"

#include <cstddef>
#include <iterator>

namespace velmor {

/// The tree a layout solver works on: layout items held in nodes that are each visited twice in
/// the full order of the forest, once before their children (leading visit) and once after them
/// (trailing visit). A sentinel closes the ring of visits: its leading visit comes before the
/// first top-level item and its trailing visit after the last.
///
/// The passes of the solver see only visible items: a step that lands on the leading visit of a
/// hidden item jumps past that item's trailing visit, so hidden subtrees are skipped whole.
class layout_forest_t {
public:
    enum class edge_t { leading, trailing };

    /// The links of a node: for each of its two visits the node of the previous and of the next
    /// visit in the full order. Which visit of that node is meant follows from the shape.
    struct node_base_t {
        node_base_t* prev_link[2];
        node_base_t* next_link[2];
        bool sentinel = false;
    };

    /// A forest node: links and the item.
    struct node_t : node_base_t {
        layout_item_t item;
    };

    /// A position in the full order: a node and one of its two visits. A default visit is empty.
    struct visit_t {
        node_base_t* node = nullptr;
        edge_t edge = edge_t::leading;

        bool empty() const { return node == nullptr; }
        bool leading() const { return edge == edge_t::leading; }
        /// The leading visit of the same node (before its children).
        visit_t leading_visit() const { return {node, edge_t::leading}; }
        /// The trailing visit of the same node: inserting before it appends a last child.
        visit_t trailing_visit() const { return {node, edge_t::trailing}; }
        /// The item of the visit's node; the node must not be the sentinel.
        layout_item_t& item() const { return static_cast<node_t*>(node)->item; }
        friend bool operator==(const visit_t&, const visit_t&) = default;
    };

    /// The visible children of an item, first to last; walking backwards gives last to first.
    class child_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = layout_item_t;
        using difference_type = std::ptrdiff_t;
        using pointer = layout_item_t*;
        using reference = layout_item_t&;

        child_iterator() = default;
        /// At the leading visit of a child, or at the trailing visit of the parent (the end).
        explicit child_iterator(visit_t at) : at_(at) {}

        reference operator*() const { return at_.item(); }
        pointer operator->() const { return &at_.item(); }
        child_iterator& operator++() {
            at_ = next_visible({at_.node, edge_t::trailing});
            return *this;
        }
        child_iterator operator++(int) {
            child_iterator old = *this;
            ++*this;
            return old;
        }
        child_iterator& operator--();
        child_iterator operator--(int) {
            child_iterator old = *this;
            --*this;
            return old;
        }
        visit_t visit() const { return at_; }
        friend bool operator==(const child_iterator&, const child_iterator&) = default;

    private:
        visit_t at_;
    };

    /// A range of visible children.
    struct child_range {
        child_iterator first;
        child_iterator last;

        child_iterator begin() const { return first; }
        child_iterator end() const { return last; }
        bool empty() const { return first == last; }
        std::reverse_iterator<child_iterator> rbegin() const {
            return std::reverse_iterator<child_iterator>(last);
        }
        std::reverse_iterator<child_iterator> rend() const {
            return std::reverse_iterator<child_iterator>(first);
        }
    };

    /// An empty forest: no nodes, a stored count of 0.
    layout_forest_t();
    /// Erases every node.
    ~layout_forest_t();
    layout_forest_t(const layout_forest_t&) = delete;
    layout_forest_t& operator=(const layout_forest_t&) = delete;

    bool empty() const;
    /// The number of nodes, hidden ones included. A stored count of 0 on a non-empty forest
    /// means the nodes have not been counted: they are counted once and the number is kept.
    std::size_t count();

    /// The sentinel's leading visit: the place before the first top-level item.
    visit_t root() const { return {sentinel(), edge_t::leading}; }
    /// The sentinel's trailing visit: the end of the top level and of the full order.
    visit_t end_visit() const { return {sentinel(), edge_t::trailing}; }
    /// The first top-level node's leading visit, or end_visit() when the forest is empty.
    visit_t first_top_level() const { return next(root()); }

    /// The next visit in the full order, hidden items included.
    static visit_t next(visit_t at) {
        if (at.leading()) {
            node_base_t* n = at.node->next_link[0];
            if (n == at.node)
                return {at.node, edge_t::trailing};
            return {n, edge_t::leading};
        }
        // The node after a trailing visit is the next sibling when its leading visit follows
        // this one, and the parent otherwise.
        node_base_t* n = at.node->next_link[1];
        if (n->prev_link[0] == at.node)
            return {n, edge_t::leading};
        return {n, edge_t::trailing};
    }
    /// The previous visit in the full order, hidden items included.
    static visit_t prev(visit_t at);

    /// From `at` onwards, jump past every hidden item whose leading visit is landed on.
    static visit_t skip_hidden(visit_t at) {
        while (at.leading() && !at.node->sentinel && !at.item().visible)
            at = next({at.node, edge_t::trailing});
        return at;
    }
    /// The next visit in the full order, hidden subtrees skipped.
    static visit_t next_visible(visit_t at) { return skip_hidden(next(at)); }

    /// Inserts a new childless node before the visit `before` and returns its leading visit.
    /// Before a container's trailing visit the node becomes its last child; before an item's
    /// leading visit its previous sibling.
    visit_t insert(visit_t before, const layout_item_t& item);
    /// Erases the node of `at` together with its subtree.
    void erase(visit_t at);
    /// Erases every node.
    void clear();

    /// The visible children of the node of `parent` (the sentinel gives the top level).
    static child_range children(visit_t parent);

    /// Calls f(layout_item_t&, child_range) for every visible item, an item before its children.
    template <class F>
    void for_each_preorder(F&& f) {
        for (visit_t v = next_visible(root()); v != end_visit(); v = next_visible(v)) {
            if (v.leading())
                f(v.item(), children(v));
        }
    }
    /// Calls f(layout_item_t&, child_range) for every visible item, an item after its children.
    template <class F>
    void for_each_postorder(F&& f) {
        for (visit_t v = next_visible(root()); v != end_visit(); v = next_visible(v)) {
            if (!v.leading())
                f(v.item(), children(v));
        }
    }

private:
    friend class layout_solver_t;

    /// As insert, with the item made in its node from a placeable and attributes.
    visit_t insert(visit_t before, poly_copyable_interface* placeable,
                   const item_attributes_t& attributes);
    /// Links a node made in storage from allocate() before the visit `before`.
    visit_t link(visit_t before, node_t* node);
    /// Storage for one node: an erased node's, or the next of the newest block.
    void* allocate();
    /// Gives the storage of a node (destroyed, or never made) back for reuse.
    void release(void* storage);

    node_base_t* sentinel() const { return const_cast<node_base_t*>(&sentinel_); }

    std::size_t count_ = 0;
    node_base_t sentinel_;
    /// Nodes are made in blocks, each holding more nodes than the one before up to a bound, so
    /// that a forest takes a few allocations and not one per node. The blocks are kept while
    /// the forest lives; the storage of erased nodes is reused first.
    struct block_t {
        block_t* next;
    };
    block_t* blocks_ = nullptr;
    /// The storage of erased nodes, each holding the next in its first bytes.
    void* spare_ = nullptr;
    /// The storage of the newest block not yet used, and how many nodes it holds.
    unsigned char* unused_ = nullptr;
    std::size_t unused_count_ = 0;
    /// How many nodes the next block holds.
    std::size_t next_block_ = 8;
};

} // namespace velmor
