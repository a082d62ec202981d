#include "script/layout_forest_t.hpp"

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
    while (!at.leading() && !at.node->sentinel && !at.item().visible)
        at = layout_forest_t::prev({at.node, layout_forest_t::edge_t::leading});
    return at;
}

} // namespace

layout_forest_t::child_iterator& layout_forest_t::child_iterator::operator--() {
    visit_t before = skip_hidden_backward(prev(at_));
    at_ = {before.node, edge_t::leading};
    return *this;
}

layout_forest_t::layout_forest_t() {
    sentinel_.sentinel = true;
    sentinel_.prev_link[lead] = sentinel_.prev_link[trail] = &sentinel_;
    sentinel_.next_link[lead] = sentinel_.next_link[trail] = &sentinel_;
}

layout_forest_t::~layout_forest_t() {
    clear();
}

bool layout_forest_t::empty() const {
    return sentinel_.next_link[lead] == &sentinel_;
}

std::size_t layout_forest_t::count() {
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
        if (m == at.node)
            return {at.node, edge_t::leading};
        return {m, edge_t::trailing};
    }
    node_base_t* m = at.node->prev_link[lead];
    if (m->next_link[trail] == at.node)
        return {m, edge_t::trailing};
    return {m, edge_t::leading};
}

layout_forest_t::visit_t layout_forest_t::insert(visit_t before, const layout_item_t& item) {
    bool was_empty = empty();
    auto* node = new node_t{{}, item};

    visit_t after = prev(before);
    node->prev_link[lead] = after.node;
    node->next_link[trail] = before.node;
    node->next_link[lead] = node;
    node->prev_link[trail] = node;
    after.node->next_link[index(after.edge)] = node;
    before.node->prev_link[index(before.edge)] = node;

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
        bool last = done == top;
        if (!last)
            v = next(v);
        delete static_cast<node_t*>(done);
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
    child_iterator last(visit_t{p, edge_t::trailing});
    child_iterator first(next_visible({p, edge_t::leading}));
    return {first, last};
}

} // namespace velmor
