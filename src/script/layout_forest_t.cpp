/*
 * Stores a forest of layout items as one closed chain of visits, in which each node is passed
 * twice: leading before its children, trailing after them. A link is indexed by the edge it leaves
 * from, and the edge it arrives at is worked out by looking at the neighbour's links. Inserting
 * and erasing splice this chain around a sentinel that stands above the top-level items. Nodes
 * live in blocks owned by the forest, and storage of erased nodes is reused before new blocks are
 * made.
 */
#include "script/layout_forest_t.hpp"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace velmor {

namespace {

constexpr int lead = 0;
constexpr int trail = 1;

int index(layout_forest_t::edge_t edge) {
    return edge == layout_forest_t::edge_t::leading ? lead : trail;
}

// Walking backwards, a step that lands on the trailing visit of a hidden item jumps to the
// visit before that item's leading visit.
layout_forest_t::visit_t skip_hidden_backward(layout_forest_t::visit_t at) {
    // Loops because the visit reached may again be the trailing one of a hidden item. The sentinel
    // is tested before `item()` is asked for.
    while (!at.leading() && !at.node->sentinel && !at.item().visible)
        at = layout_forest_t::prev({at.node, layout_forest_t::edge_t::leading});
    return at;
}

} // namespace

std::int32_t* guide_pair_t::copy_of(const std::int32_t* block) {
    if (block == nullptr)
        return nullptr;
    // A block holds the two sizes, then the guides of slice 0, then those of slice 1: sizes 3 and
    // 2 make 2 + 3 + 2 = 7 integers.
    const std::size_t n = 2 + static_cast<std::size_t>(block[0]) + block[1];
    auto* copy = new std::int32_t[n];
    std::copy(block, block + n, copy);
    return copy;
}

// Gives slice `s` room for `size` guides and keeps the other slice's. The new entries are
// uninitialised, so the caller must fill them all; two empty slices need no block.
std::span<std::int32_t> guide_pair_t::resize(int s, std::size_t size) {
    const std::span<const std::int32_t> other = std::as_const(*this)[1 - s];
    std::int32_t* block = nullptr;
    if (size + other.size() != 0) {
        block = new std::int32_t[2 + size + other.size()];
        block[s] = static_cast<std::int32_t>(size);
        block[1 - s] = static_cast<std::int32_t>(other.size());
        // Slice 1 starts after slice 0: `resize(0, 3)` copies the other guides to index 5, while
        // `resize(1, 3)` copies them to index 2.
        std::copy(other.begin(), other.end(), block + 2 + (s == 0 ? size : 0));
    }
    // Only now, since `other` still pointed into the old block during the copy.
    delete[] block_;
    block_ = block;
    return (*this)[s];
}

// Stepping back from a child, or from the end, reaches the trailing visit of the sibling before
// it, which is turned into its leading visit. From the first visible child it would land on the
// parent, so the start of a range must not be decremented.
layout_forest_t::child_iterator& layout_forest_t::child_iterator::operator--() {
    visit_t before = skip_hidden_backward(prev(at_));
    at_ = {before.node, edge_t::leading};
    return *this;
}

layout_forest_t::layout_forest_t() {
    sentinel_.sentinel = true;
    // In an empty forest the sentinel links to itself, which `empty()` tests. Nodes store its
    // address, so it must not move while they are linked.
    sentinel_.prev_link[lead] = sentinel_.prev_link[trail] = &sentinel_;
    sentinel_.next_link[lead] = sentinel_.next_link[trail] = &sentinel_;
}

layout_forest_t::~layout_forest_t() {
    // Items are destroyed first, while the blocks that hold them still exist.
    clear();
    while (blocks_ != nullptr) {
        block_t* next = blocks_->next;
        ::operator delete(blocks_);
        blocks_ = next;
    }
}

bool layout_forest_t::empty() const {
    return sentinel_.next_link[lead] == &sentinel_;
}

std::size_t layout_forest_t::count() {
    // A `count_` of 0 means either empty or not counted yet; the walk counts leading visits, so
    // each item once.
    if (count_ == 0 && !empty()) {
        std::size_t n = 0;
        for (visit_t v = next(root()); v != end_visit(); v = next(v)) {
            if (v.leading())
                ++n;
        }
        count_ = n;
    }
    return count_;
}

layout_forest_t::visit_t layout_forest_t::prev(visit_t at) {
    if (!at.leading()) {
        node_base_t* m = at.node->prev_link[trail];
        // No last child: the visit before is the node's own leading one.
        if (m == at.node)
            return {at.node, edge_t::leading};
        return {m, edge_t::trailing};
    }
    node_base_t* m = at.node->prev_link[lead];
    // If `m` is followed by this node, it is the previous sibling and was left at its trailing
    // edge; otherwise it is the parent, entered at its leading edge.
    if (m->next_link[trail] == at.node)
        return {m, edge_t::trailing};
    return {m, edge_t::leading};
}

namespace {

// The bound on the nodes of one block (about 30 KB).
constexpr std::size_t max_block = 64;
// Where a block's nodes start: after its header, aligned for a node.
constexpr std::size_t block_header = (sizeof(void*) + alignof(layout_forest_t::node_t) - 1) /
                                     alignof(layout_forest_t::node_t) *
                                     alignof(layout_forest_t::node_t);

// A new item of a placeable and attributes, returned to be made in place. Every member is
// named so that the attributes are copied as they are made, not made empty and assigned; the
// others take the values a default item has.
layout_item_t item_of(poly_copyable_interface* placeable, const item_attributes_t& attributes) {
    return layout_item_t{.placeable = placeable,
                         .placeable_cache = {},
                         .visible = true,
                         .spacing_before = 0,
                         .attributes = attributes,
                         .natural_length = {},
                         .content_length = {},
                         .forward_guides = {},
                         .reverse_guides = {},
                         .place = {}};
}

} // namespace

// Takes released storage first, then the unused rest of the newest block, then a new block. Sizes
// double up to the bound: after a block of 16 come 32, 64 and again 64.
void* layout_forest_t::allocate() {
    if (spare_ != nullptr) {
        void* storage = spare_;
        spare_ = *static_cast<void**>(storage);
        return storage;
    }
    if (unused_count_ == 0) {
        const std::size_t n = next_block_;
        auto* block = static_cast<block_t*>(::operator new(block_header + n * sizeof(node_t)));
        block->next = blocks_;
        blocks_ = block;
        unused_ = reinterpret_cast<unsigned char*>(block) + block_header;
        unused_count_ = n;
        next_block_ = std::min(2 * n, max_block);
    }
    void* storage = unused_;
    unused_ += sizeof(node_t);
    --unused_count_;
    return storage;
}

// The first bytes of the storage become the link of the spare list, so the node in it must already
// be destroyed or never have been made.
void layout_forest_t::release(void* storage) {
    *static_cast<void**>(storage) = spare_;
    spare_ = storage;
}

layout_forest_t::visit_t layout_forest_t::insert(visit_t before, const layout_item_t& item) {
    void* storage = allocate();
    node_t* node;
    try {
        node = new (storage) node_t{{}, item};
    } catch (...) {
        // Copying the item can throw; nothing is linked yet, so returning the storage leaves the
        // forest as it was.
        release(storage);
        throw;
    }
    return link(before, node);
}

layout_forest_t::visit_t layout_forest_t::insert(visit_t before, poly_copyable_interface* placeable,
                                                 const item_attributes_t& attributes) {
    void* storage = allocate();
    node_t* node;
    try {
        node = new (storage) node_t{{}, item_of(placeable, attributes)};
    } catch (...) {
        release(storage);
        throw;
    }
    return link(before, node);
}

// Splices a childless node in just before the visit `before`. With `before` the trailing visit of
// `p`, it becomes the last child of `p`; with the leading visit, the previous sibling of `p`.
layout_forest_t::visit_t layout_forest_t::link(visit_t before, node_t* node) {
    bool was_empty = empty();

    visit_t after = prev(before);
    node->prev_link[lead] = after.node;
    node->next_link[trail] = before.node;
    node->next_link[lead] = node;
    node->prev_link[trail] = node;
    after.node->next_link[index(after.edge)] = node;
    before.node->prev_link[index(before.edge)] = node;

    // An unknown count stays 0 and is left for `count()`; `was_empty` had to be read before the
    // links changed.
    if (count_ != 0 || was_empty)
        ++count_;
    return {node, edge_t::leading};
}

void layout_forest_t::erase(visit_t at) {
    node_base_t* top = at.node;
    visit_t before = prev({top, edge_t::leading});
    visit_t after = next({top, edge_t::trailing});

    // Free the subtree, each node at its trailing visit (after its children), before the
    // surrounding links no longer lead into it.
    visit_t v{top, edge_t::leading};
    for (;;) {
        if (v.leading()) {
            v = next(v);
            continue;
        }
        node_base_t* done = v.node;
        // The step onward reads the links of `done`, so it comes before the destruction. At `top`
        // there is no step, as it would leave the subtree.
        bool last = done == top;
        if (!last)
            v = next(v);
        static_cast<node_t*>(done)->~node_t();
        release(done);
        if (count_ != 0)
            --count_;
        if (last)
            break;
    }

    before.node->next_link[index(before.edge)] = after.node;
    after.node->prev_link[index(after.edge)] = before.node;
}

void layout_forest_t::clear() {
    while (!empty())
        erase(first_top_level());
}

layout_forest_t::child_range layout_forest_t::children(visit_t parent) {
    node_base_t* p = parent.node;
    // The end is the parent's own trailing visit, which also follows its leading visit when it has
    // no children, giving an empty range.
    child_iterator last(visit_t{p, edge_t::trailing});
    child_iterator first(next_visible({p, edge_t::leading}));
    return {first, last};
}

} // namespace velmor
