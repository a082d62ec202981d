#include "script/layout_slice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace velmor::layout_slice {

namespace {

using child_range = children_t;

// Room a container keeps before its first and after its last child: border plus margin.
struct frame_t {
    std::int32_t before;
    std::int32_t after;
};

frame_t frame_of(const layout_item_t& item, int s) {
    const layout_pair_t& border = item.attributes.extents.slice[s].border;
    const layout_pair_t& margin = item.attributes.slice[s].margin;
    return {border.first + margin.first, border.second + margin.second};
}

bool is_leaf(const layout_item_t& item) {
    return item.attributes.placement == place_leaf;
}

std::int32_t alignment_of(const layout_item_t& item, int s) {
    return item.attributes.slice[s].alignment;
}

bool suppressed(const layout_item_t& item, int s) {
    return item.attributes.slice[s].suppress_guides;
}

// Aligned by the start (lined up by forward guides, indented from the start).
bool by_start(std::int32_t a) {
    return a == align_left || a == align_fill;
}
// Aligned by the end (lined up by reverse guides, indented from the end).
bool by_end(std::int32_t a) {
    return a == align_right || a == align_fill_reverse;
}
// Contributes forward guides to the container's merge.
bool merges_forward(std::int32_t a) {
    return a == align_left || a == align_fill || a == align_fill_reverse;
}
// Contributes reverse guides to the container's merge.
bool merges_reverse(std::int32_t a) {
    return a == align_right || a == align_fill || a == align_fill_reverse;
}
bool is_flexible(std::int32_t a) {
    return a == align_center || a == align_proportional || a == align_fill ||
           a == align_fill_reverse;
}

// Where a child of an aligned container starts and ends, before guides move it.
struct bounds_t {
    std::int32_t lead;
    std::int32_t trail;
};

bounds_t aligned_bounds(const layout_item_t& child, int s, frame_t frame) {
    std::int32_t a = alignment_of(child, s);
    return {frame.before + (by_start(a) ? child.attributes.indent : 0),
            frame.after + (by_end(a) ? child.attributes.indent : 0)};
}

// Raises guide[slot + j] of the container to at least offset + the child's guide j.
void raise_guides(guide_set_t& container, std::size_t slot, const guide_set_t& child,
                  std::int32_t offset) {
    for (std::size_t j = 0; j < child.size() && slot + j < container.size(); ++j)
        container[slot + j] = std::max(container[slot + j], offset + child[j]);
}

void assign_guide(std::int32_t& guide, std::int32_t value, bool& changed) {
    if (guide != value) {
        guide = value;
        changed = true;
    }
}

// Sets a child's guides from the container's, starting at the container's guide `slot`. A
// leaf keeps its first guide: that one decides where the leaf sits, and the others follow the
// container. Returns the offset the first guide implies for a leaf (unchanged otherwise).
std::int32_t pull_guides(const guide_set_t& container, std::size_t& slot, guide_set_t& child,
                         bool leaf, std::int32_t offset, bool& changed) {
    std::size_t j = 0;
    if (leaf) {
        if (slot < container.size())
            offset = container[slot] - child[0];
        ++slot;
        j = 1;
    }
    for (; j < child.size(); ++j, ++slot) {
        if (slot < container.size())
            assign_guide(child[j], container[slot] - offset, changed);
    }
    return offset;
}

// Share of the slack for the next flexible child; the remainders of the integer divisions go
// to the last children served.
std::int32_t take_share(std::int32_t& slack, std::int32_t& flexible) {
    if (flexible <= 0)
        return 0;
    std::int32_t share = slack / flexible;
    --flexible;
    slack -= share;
    return share;
}

// Position of a proportionally aligned child in a stacking container: shifted by the part of
// its share that its distance from the start bears to the room not taken by it. Where that
// room is 0 the child is not shifted (the ratio has no value there; it is 0 in the limit of a
// child that alone fills the container).
std::int32_t proportional_position(std::int32_t offset, std::int32_t start, std::int32_t inner,
                                   std::int32_t natural, std::int32_t share) {
    double room = static_cast<double>(inner) - natural - share;
    if (room == 0.0)
        return offset;
    double shift = std::floor((static_cast<double>(offset) - start) / room * share + 0.5);
    double position = static_cast<double>(offset) + shift;
    // Out-of-range doubles do not convert to int32; far-off results are pinned to the range.
    position = std::clamp(position, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                          static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(position);
}

void merge_aligned(layout_item_t& item, const child_range& children, int s) {
    frame_t frame = frame_of(item, s);
    guide_set_t& forward = item.forward_guides[s];
    guide_set_t& reverse = item.reverse_guides[s];

    for (layout_item_t& child : children) {
        if (suppressed(child, s))
            continue;
        std::int32_t a = alignment_of(child, s);
        bounds_t b = aligned_bounds(child, s, frame);
        if (merges_forward(a))
            raise_guides(forward, 0, child.forward_guides[s], b.lead);
        if (merges_reverse(a))
            raise_guides(reverse, 0, child.reverse_guides[s], b.trail);
    }

    std::int32_t need = frame.before + frame.after;
    for (layout_item_t& child : children) {
        std::int32_t a = alignment_of(child, s);
        bounds_t b = aligned_bounds(child, s, frame);
        if (is_leaf(child) && !suppressed(child, s)) {
            const guide_set_t& cf = child.forward_guides[s];
            const guide_set_t& cr = child.reverse_guides[s];
            if (merges_forward(a) && !cf.empty() && !forward.empty())
                b.lead = forward[0] - cf[0];
            if (merges_reverse(a) && !cr.empty() && !reverse.empty())
                b.trail = reverse[0] - cr[0];
        }
        need = std::max(need, b.lead + child.natural_length[s] + b.trail);
    }
    item.content_length[s] = need;
    item.natural_length[s] = std::max(item.natural_length[s], need);
}

void merge_stacking(layout_item_t& item, const child_range& children, int s) {
    frame_t frame = frame_of(item, s);
    guide_set_t& forward = item.forward_guides[s];
    guide_set_t& reverse = item.reverse_guides[s];

    // Reverse guides, from the last child backwards. `extra` is the room that end-aligned
    // leaves need beyond their natural lengths to line up with the container's guides.
    std::int32_t offset = frame.after;
    std::int32_t extra = 0;
    std::size_t slot = 0;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        layout_item_t& child = *it;
        std::int32_t adjusted = offset;
        const guide_set_t& cr = child.reverse_guides[s];
        if (merges_reverse(alignment_of(child, s)) && !suppressed(child, s)) {
            raise_guides(reverse, slot, cr, offset);
            if (is_leaf(child) && !cr.empty() && slot < reverse.size()) {
                adjusted = reverse[slot] - cr[0];
                extra += adjusted - offset;
            }
            slot += cr.size();
        }
        offset = adjusted + child.natural_length[s] + child.spacing_before;
    }

    offset = frame.before;
    slot = 0;
    for (layout_item_t& child : children) {
        offset += child.spacing_before;
        const guide_set_t& cf = child.forward_guides[s];
        if (merges_forward(alignment_of(child, s)) && !suppressed(child, s)) {
            raise_guides(forward, slot, cf, offset);
            if (is_leaf(child) && !cf.empty() && slot < forward.size())
                offset = forward[slot] - cf[0];
            slot += cf.size();
        }
        offset += child.natural_length[s];
    }

    if (item.attributes.slice[s].balance_guides && forward.size() >= 3) {
        std::int32_t widest = forward[1] - forward[0];
        for (std::size_t i = 2; i < forward.size(); ++i)
            widest = std::max(widest, forward[i] - forward[i - 1]);
        for (std::size_t i = 1; i < forward.size(); ++i)
            forward[i] = forward[i - 1] + widest;
    }

    std::int32_t need = offset + frame.after + extra;
    item.content_length[s] = need;
    item.natural_length[s] = std::max(item.natural_length[s], need);
}

bool push_aligned(layout_item_t& item, const child_range& children, int s) {
    frame_t frame = frame_of(item, s);
    const guide_set_t& forward = item.forward_guides[s];
    const guide_set_t& reverse = item.reverse_guides[s];
    bool changed = false;

    for (layout_item_t& child : children) {
        if (suppressed(child, s))
            continue;
        std::int32_t a = alignment_of(child, s);
        bounds_t b = aligned_bounds(child, s, frame);
        bool leaf = is_leaf(child);
        guide_set_t& cf = child.forward_guides[s];
        guide_set_t& cr = child.reverse_guides[s];
        if (merges_forward(a) && !(leaf && cf.empty())) {
            std::size_t slot = 0;
            pull_guides(forward, slot, cf, leaf, b.lead, changed);
        }
        if (merges_reverse(a) && !(leaf && cr.empty())) {
            std::size_t slot = 0;
            pull_guides(reverse, slot, cr, leaf, b.trail, changed);
        }
    }
    return changed;
}

bool push_stacking(layout_item_t& item, const child_range& children, int s) {
    frame_t frame = frame_of(item, s);
    const guide_set_t& forward = item.forward_guides[s];
    const guide_set_t& reverse = item.reverse_guides[s];
    bool changed = false;

    std::int32_t offset = frame.after;
    std::size_t slot = 0;
    for (auto it = children.rbegin(); it != children.rend() && !changed; ++it) {
        layout_item_t& child = *it;
        guide_set_t& cr = child.reverse_guides[s];
        if (merges_reverse(alignment_of(child, s)) && !suppressed(child, s)) {
            bool leaf = is_leaf(child);
            if (!(leaf && cr.empty()))
                offset = pull_guides(reverse, slot, cr, leaf, offset, changed);
        }
        offset += child.natural_length[s] + child.spacing_before;
    }
    if (changed)
        return true;

    offset = frame.before;
    slot = 0;
    for (auto it = children.begin(); it != children.end() && !changed; ++it) {
        layout_item_t& child = *it;
        offset += child.spacing_before;
        guide_set_t& cf = child.forward_guides[s];
        if (merges_forward(alignment_of(child, s)) && !suppressed(child, s)) {
            bool leaf = is_leaf(child);
            if (!(leaf && cf.empty()))
                offset = pull_guides(forward, slot, cf, leaf, offset, changed);
        }
        offset += child.natural_length[s];
    }
    return changed;
}

void distribute_aligned(layout_item_t& item, const child_range& children, int s) {
    frame_t frame = frame_of(item, s);
    const guide_set_t& forward = item.forward_guides[s];
    const guide_set_t& reverse = item.reverse_guides[s];
    std::int32_t length = item.place.slice[s].length;
    std::int32_t start = frame.before;
    std::int32_t end = length - frame.after;

    for (layout_item_t& child : children) {
        std::int32_t a = alignment_of(child, s);
        place_data_t::slice_t& place = child.place.slice[s];
        if (a != align_fill)
            place.length = child.natural_length[s];
        std::int32_t lead = start + (by_start(a) ? child.attributes.indent : 0);
        std::int32_t trail = end - (by_end(a) ? child.attributes.indent : 0);
        bool guided = is_leaf(child) && !suppressed(child, s);
        if (by_start(a)) {
            const guide_set_t& cf = child.forward_guides[s];
            if (guided && !cf.empty() && !forward.empty())
                lead = forward[0] - cf[0];
            if (a == align_fill)
                place.length = trail - lead;
            place.position = lead;
        } else if (by_end(a)) {
            const guide_set_t& cr = child.reverse_guides[s];
            if (guided && !cr.empty() && !reverse.empty())
                trail = length - reverse[0] + cr[0];
            if (a == align_fill_reverse)
                place.length = trail - lead;
            place.position = trail - place.length;
        } else if (a == align_center || a == align_proportional) {
            place.position = (start + end - place.length) / 2;
        }
    }
}

void distribute_stacking(layout_item_t& item, const child_range& children, int s) {
    if (children.empty())
        return;
    frame_t frame = frame_of(item, s);
    const guide_set_t& forward = item.forward_guides[s];
    const guide_set_t& reverse = item.reverse_guides[s];
    std::int32_t length = item.place.slice[s].length;

    std::int32_t flexible = 0;
    for (layout_item_t& child : children) {
        if (is_flexible(alignment_of(child, s)))
            ++flexible;
    }
    std::int32_t slack = length - item.content_length[s];
    std::int32_t start = frame.before;
    std::int32_t end = length - frame.after;
    std::int32_t inner = length - frame.before - frame.after;

    // The end-aligned run that closes the container, served first, from the last child back.
    auto run = children.end();
    std::size_t slot = 0;
    while (run != children.begin()) {
        auto it = std::prev(run);
        layout_item_t& child = *it;
        std::int32_t a = alignment_of(child, s);
        if (!by_end(a))
            break;
        place_data_t::slice_t& place = child.place.slice[s];
        place.length = child.natural_length[s];
        const guide_set_t& cr = child.reverse_guides[s];
        if (!suppressed(child, s) && !cr.empty()) {
            if (is_leaf(child) && slot < reverse.size())
                end = length - (reverse[slot] - cr[0]);
            slot += cr.size();
        }
        if (a == align_fill_reverse)
            place.length = child.natural_length[s] + take_share(slack, flexible);
        place.position = end - place.length;
        end -= child.spacing_before + place.length;
        run = it;
    }

    std::int32_t offset = start;
    slot = 0;
    for (auto it = children.begin(); it != run; ++it) {
        layout_item_t& child = *it;
        std::int32_t a = alignment_of(child, s);
        place_data_t::slice_t& place = child.place.slice[s];
        offset += child.spacing_before;
        if (a != align_fill)
            place.length = child.natural_length[s];
        std::int32_t share = 0;
        if (a == align_center || a == align_proportional || a == align_fill)
            share = take_share(slack, flexible);
        switch (a) {
        case align_left:
        case align_fill: {
            const guide_set_t& cf = child.forward_guides[s];
            if (!suppressed(child, s) && !cf.empty()) {
                if (is_leaf(child) && slot < forward.size())
                    offset = forward[slot] - cf[0];
                slot += cf.size();
            }
            if (a == align_fill)
                place.length = child.natural_length[s] + share;
            place.position = offset;
            break;
        }
        case align_right:
        case align_fill_reverse:
            throw std::logic_error("Right align item before other item.");
        case align_center:
            place.position = offset + share / 2;
            offset += share;
            break;
        case align_proportional:
            place.position =
                proportional_position(offset, start, inner, child.natural_length[s], share);
            offset += share;
            break;
        default:
            break;
        }
        offset += place.length;
    }
}

} // namespace

bool is_stacking(const layout_item_t& item, int slice) {
    std::int32_t placement = item.attributes.placement;
    return (placement == place_row && slice == layout_horizontal) ||
           (placement == place_column && slice == layout_vertical);
}

void calculate(layout_item_t& item, const child_range& children, int s) {
    if (is_leaf(item))
        return;

    for (layout_item_t& child : children) {
        slice_attributes_t& attributes = child.attributes.slice[s];
        if (attributes.alignment == align_default)
            attributes.alignment = item.attributes.slice[s].child_alignment;
        if (!is_leaf(child))
            continue;
        const extents_t::slice_t& extents = child.attributes.extents.slice[s];
        if (by_start(attributes.alignment)) {
            child.forward_guides[s] = extents.guides;
        } else if (by_end(attributes.alignment)) {
            guide_set_t& reverse = child.reverse_guides[s];
            reverse.resize(extents.guides.size());
            for (std::size_t i = 0; i < reverse.size(); ++i)
                reverse[i] = extents.length - extents.guides[extents.guides.size() - 1 - i];
        }
    }

    bool stacking = is_stacking(item, s);
    if (stacking) {
        // An empty spacing list puts no gaps between the children.
        const std::vector<std::int32_t>& spacing = item.attributes.spacing;
        std::size_t i = 0;
        for (layout_item_t& child : children) {
            child.spacing_before = spacing.empty() ? 0 : spacing[std::min(i, spacing.size() - 1)];
            ++i;
        }
    }

    std::size_t forward_count = 0;
    std::size_t reverse_count = 0;
    for (layout_item_t& child : children) {
        slice_attributes_t& attributes = child.attributes.slice[s];
        if (attributes.suppress_guides)
            continue;
        std::size_t f = 0;
        std::size_t r = 0;
        switch (attributes.alignment) {
        case align_left:
            f = child.forward_guides[s].size();
            break;
        case align_right:
            r = child.reverse_guides[s].size();
            break;
        case align_fill:
        case align_fill_reverse:
            f = child.forward_guides[s].size();
            r = child.reverse_guides[s].size();
            break;
        default:
            // Centred and proportional items cannot be lined up by guides.
            attributes.suppress_guides = true;
            continue;
        }
        if (stacking) {
            forward_count += f;
            reverse_count += r;
        } else {
            forward_count = std::max(forward_count, f);
            reverse_count = std::max(reverse_count, r);
        }
    }
    item.forward_guides[s].assign(forward_count, 0);
    item.reverse_guides[s].assign(reverse_count, 0);
}

void merge_content(layout_item_t& item, const child_range& children, int s) {
    if (is_leaf(item))
        return;
    if (is_stacking(item, s))
        merge_stacking(item, children, s);
    else
        merge_aligned(item, children, s);
}

bool push_guides(layout_item_t& item, const child_range& children, int s) {
    if (is_leaf(item))
        return false;
    if (is_stacking(item, s))
        return push_stacking(item, children, s);
    return push_aligned(item, children, s);
}

void distribute(layout_item_t& item, const child_range& children, int s) {
    if (is_leaf(item))
        return;
    if (is_stacking(item, s))
        distribute_stacking(item, children, s);
    else
        distribute_aligned(item, children, s);
}

} // namespace velmor::layout_slice
