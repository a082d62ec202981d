#include "script/layout_solver_t.hpp"

#include "script/layout_slice.hpp"
#include "script/poly_placeable_interface.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace velmor {

namespace {

// Where a dynamic type's interfaces sit in its objects, found by casting once: for objects of
// one dynamic type, seen through the same base (the one `top` bytes into the object), each cast
// gives the same place in the object, or nothing.
struct cast_record_t {
    static constexpr std::ptrdiff_t absent = PTRDIFF_MIN;
    const std::type_info* type;
    std::ptrdiff_t top;
    std::ptrdiff_t placeable;
    std::ptrdiff_t twopass;
};

template <class T>
std::ptrdiff_t offset_of(const T* p, const char* whole) {
    return p ? reinterpret_cast<const char*>(p) - whole : cast_record_t::absent;
}

template <class T>
T* at_offset(char* whole, std::ptrdiff_t offset) {
    return offset == cast_record_t::absent ? nullptr : reinterpret_cast<T*>(whole + offset);
}

// The item's placeable as the interfaces the solver calls (null where it offers none). An item
// is two-pass when its placeable casts to the two-pass interface. The casts of each dynamic
// type are made once and kept in `casts`.
const layout_item_t::placeable_cache_t& interfaces_of(layout_item_t& item,
                                                      std::vector<cast_record_t>& casts) {
    layout_item_t::placeable_cache_t& cache = item.placeable_cache;
    const std::type_info* type = item.placeable ? &typeid(*item.placeable) : nullptr;
    if (cache.source != item.placeable || cache.source_type != type) {
        poly_placeable_interface* placeable = nullptr;
        poly_placeable_twopass_interface* twopass = nullptr;
        if (item.placeable) {
            char* whole = static_cast<char*>(dynamic_cast<void*>(item.placeable));
            const std::ptrdiff_t top = reinterpret_cast<char*>(item.placeable) - whole;
            const cast_record_t* record = nullptr;
            for (const cast_record_t& known : casts) {
                if (known.type == type && known.top == top) {
                    record = &known;
                    break;
                }
            }
            if (record == nullptr) {
                casts.push_back(
                    {type, top,
                     offset_of(dynamic_cast<poly_placeable_interface*>(item.placeable), whole),
                     offset_of(dynamic_cast<poly_placeable_twopass_interface*>(item.placeable),
                               whole)});
                record = &casts.back();
            }
            placeable = at_offset<poly_placeable_interface>(whole, record->placeable);
            twopass = at_offset<poly_placeable_twopass_interface>(whole, record->twopass);
        }
        cache.source = item.placeable;
        cache.source_type = type;
        cache.placeable = placeable;
        cache.twopass = twopass;
    }
    return cache;
}

// The first `done` items in `post` take their placement, placement guides and natural length
// along the slice from their extents, as a pass that had started them from their extents
// leaves them when a placeable throws before the slice is solved.
void copy_to_place(layout_item_t* const* pre, const std::uint32_t* post, std::size_t done, int s) {
    for (std::size_t k = 0; k < done; ++k) {
        layout_item_t& item = *pre[post[k]];
        const extents_t::slice_t& extents = item.attributes.extents.slice[s];
        place_data_t::slice_t& place = item.place.slice[s];
        place.length = extents.length;
        place.overhang = extents.overhang;
        place.guides = extents.guides;
        item.natural_length[s] = extents.length;
    }
}

} // namespace

struct layout_solver_t::order_t {
    /// The visible items, each before its children.
    std::vector<layout_item_t*> pre;
    /// Positions in `pre`, each item after its children.
    std::vector<std::uint32_t> post;
    /// For the item at each position of `pre`: where its children start in `children`, and how
    /// many there are.
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> count;
    /// The positions of the children of every item, each item's together and first to last.
    std::vector<std::uint32_t> children;
    /// The interfaces of each item's placeable, by position in `pre`: looked up once a solve.
    std::vector<poly_placeable_interface*> placeable;
    std::vector<poly_placeable_twopass_interface*> twopass;

    /// The position of each item's parent, or `none`.
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    std::vector<std::uint32_t> parent;
    /// Scratch of the listing: the items open on the walk.
    std::vector<std::uint32_t> open;
    /// The working state of each slice, kept between solves for its storage.
    std::array<layout_slice::work_t, 2> work;
    /// The interfaces of each dynamic type of placeable met, kept between solves.
    std::vector<cast_record_t> casts;

    /// Lists the visible items of `forest`, hidden subtrees left out as the forest's own
    /// passes leave them out, and calls at_trailing(position) for each item after its children,
    /// before the item joins `post`.
    template <class F>
    void list(layout_forest_t& forest, F&& at_trailing) {
        pre.clear();
        post.clear();
        parent.clear();
        open.clear();
        placeable.clear();
        twopass.clear();
        for (int s = 0; s < 2; ++s) {
            work[s].slice = s;
            work[s].slots.clear();
            work[s].guides.clear();
        }
        for (layout_forest_t::visit_t v = layout_forest_t::next_visible(forest.root());
             v != forest.end_visit(); v = layout_forest_t::next_visible(v)) {
            if (v.leading()) {
                const auto at = static_cast<std::uint32_t>(pre.size());
                pre.push_back(&v.item());
                const layout_item_t::placeable_cache_t& interfaces = interfaces_of(v.item(), casts);
                placeable.push_back(interfaces.placeable);
                twopass.push_back(interfaces.twopass);
                parent.push_back(open.empty() ? none : open.back());
                layout_slice::prepare(work[0], v.item(), parent.back());
                layout_slice::prepare(work[1], v.item(), parent.back());
                open.push_back(at);
            } else {
                at_trailing(open.back());
                post.push_back(open.back());
                open.pop_back();
            }
        }
        const std::size_t n = pre.size();
        count.assign(n, 0);
        for (std::uint32_t p : parent) {
            if (p != none)
                ++count[p];
        }
        first.resize(n);
        std::uint32_t start = 0;
        for (std::size_t i = 0; i < n; ++i) {
            first[i] = start;
            start += count[i];
        }
        // Children in preorder are in sibling order; `open` counts each item's filled places.
        children.resize(start);
        open.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = parent[i];
            if (p != none)
                children[first[p] + open[p]++] = static_cast<std::uint32_t>(i);
        }
        for (layout_slice::work_t& w : work) {
            w.items = pre.data();
            w.first = first.data();
            w.count = count.data();
            w.children = children.data();
        }
    }
};

layout_solver_t::layout_solver_t()
    : forest_(std::make_unique<layout_forest_t>()), order_(std::make_unique<order_t>()) {}

layout_solver_t::~layout_solver_t() = default;

layout_forest_t::visit_t layout_solver_t::add_layout_item(layout_forest_t::visit_t parent,
                                                          const item_attributes_t& attributes,
                                                          bool container,
                                                          poly_copyable_interface* placeable,
                                                          bool to_front) {
    if (parent.empty())
        parent = forest_->end_visit();
    layout_forest_t::visit_t before = parent;
    if (to_front)
        before = layout_forest_t::next({parent.node, layout_forest_t::edge_t::leading});

    // The item is made in its node: the attributes (with their guide and spacing vectors)
    // are copied once.
    const layout_forest_t::visit_t at = forest_->insert(before, placeable, attributes);
    if (!container)
        at.item().attributes.placement = place_leaf;
    return at;
}

layout_solver_t::result_type layout_solver_t::solve_layout(std::int32_t options, std::int32_t width,
                                                           std::int32_t height) {
    return solve(true, options, width, height);
}

layout_solver_t::result_type layout_solver_t::solve_layout_without_measure(std::int32_t options,
                                                                           std::int32_t width,
                                                                           std::int32_t height) {
    return solve(false, options, width, height);
}

layout_solver_t::result_type layout_solver_t::solve(bool measure, std::int32_t options,
                                                    std::int32_t width, std::int32_t height) {
    layout_forest_t& forest = *forest_;
    order_t& order = *order_;
    layout_slice::work_t& horizontal = order.work[layout_horizontal];
    layout_slice::work_t& vertical = order.work[layout_vertical];

    // Each pass over the items does what it can of one item while the item is at hand: list it,
    // measure it and load its horizontal slot; store its horizontal results, let it measure its
    // height and load its vertical slot; store its vertical results and place it. When a
    // placeable throws, the items are left as if each pass were run over all of them in turn.
    try {
        order.list(forest, [&order, &horizontal, measure](std::uint32_t i) {
            layout_item_t& item = *order.pre[i];
            if (measure) {
                extents_t& extents = item.attributes.extents;
                extents.slice[0].reset();
                extents.slice[1].reset();
                if (poly_placeable_interface* placeable = order.placeable[i])
                    placeable->measure(extents);
            }
            layout_slice::load(horizontal, i, item);
        });
    } catch (...) {
        copy_to_place(order.pre.data(), order.post.data(), order.post.size(), layout_horizontal);
        throw;
    }
    const std::size_t n = order.pre.size();
    layout_item_t* const* pre = order.pre.data();
    const std::uint32_t* post = order.post.data();

    solve_slice(layout_horizontal, options, width);

    std::size_t done = 0;
    try {
        for (; done < n; ++done) {
            const std::uint32_t i = post[done];
            layout_item_t& item = *pre[i];
            layout_slice::store(horizontal, i, true);
            if (poly_placeable_twopass_interface* twopass = order.twopass[i]) {
                extents_t copy = item.attributes.extents;
                twopass->measure_vertical(copy, item.place);
                item.attributes.extents.slice[layout_vertical] =
                    std::move(copy.slice[layout_vertical]);
            }
            layout_slice::load(vertical, i, item);
        }
    } catch (...) {
        for (std::size_t k = done + 1; k < n; ++k)
            layout_slice::store(horizontal, post[k], true);
        copy_to_place(pre, post, done, layout_vertical);
        throw;
    }

    solve_slice(layout_vertical, options, height);

    std::uint32_t at = 0;
    try {
        for (; at < n; ++at) {
            layout_slice::store(vertical, at, true);
            if (poly_placeable_interface* placeable = order.placeable[at])
                placeable->place(pre[at]->place);
        }
    } catch (...) {
        for (std::uint32_t k = at + 1; k < n; ++k)
            layout_slice::store(vertical, k, true);
        throw;
    }

    if (forest.empty())
        return {0, 0};
    const layout_item_t& top = forest.first_top_level().item();
    return {top.place.slice[layout_horizontal].length, top.place.slice[layout_vertical].length};
}

void layout_solver_t::solve_slice(int s, std::int32_t options, std::int32_t requested) {
    layout_forest_t& forest = *forest_;
    order_t& order = *order_;
    const auto n = static_cast<std::uint32_t>(order.pre.size());
    layout_slice::work_t& work = order.work[s];

    try {
        // An item's own step comes after its children's merges, and a container's step changes
        // only its children and its own guide lists: each item is set up and merged in one
        // visit.
        for (std::uint32_t i : order.post) {
            layout_slice::calculate(work, i);
            layout_slice::merge_content(work, i);
        }

        // Guides pushed down move children, which moves the guides merged up: repeat until
        // nothing changes, bounded so that a tree whose guides never settle still ends.
        std::size_t limit = forest.count() + 1;
        for (std::size_t iteration = 0; iteration < limit; ++iteration) {
            bool changed = false;
            for (std::uint32_t i = 0; i < n; ++i)
                changed = layout_slice::push_guides(work, i) || changed;
            for (std::uint32_t i : order.post)
                layout_slice::merge_content(work, i);
            if (!changed)
                break;
        }

        // The first top-level item is sized by the request when it is visible, and then it is
        // the first listed.
        if (n != 0 && order.pre[0] == &forest.first_top_level().item()) {
            layout_slice::slot_t& top = work.slots[0];
            top.length = requested != 0 ? requested : top.natural;
        }
        for (std::uint32_t i = 0; i < n; ++i)
            layout_slice::distribute(work, i);
    } catch (...) {
        // What the steps did so far stays with the items, as if they had worked on them.
        layout_slice::store(work, false);
        throw;
    }

    for (std::uint32_t i : order.post)
        layout_slice::apply_overhang(work, i);
    for (std::uint32_t i = 0; i < n; ++i)
        layout_slice::adjust(work, i, options);
}

} // namespace velmor
