/*
 * Solves a layout along one slice, horizontal or vertical as work.slice says, on an array of slots
 * instead of the forest itself. Attributes and measured extents are first copied into slots by
 * prepare and load, after which calculate sizes each container's guide lists from its children.
 * Lengths and guides then rise from children to container in merge_content, push_guides hands the
 * merged guides back down and reports whether one changed, and distribute turns a container's
 * length into child lengths and positions. Since apply_overhang needs positions relative to the
 * container, it belongs before adjust, which shifts them by the container's own position; store
 * copies slots back to items. Calculating, merging and overhang read finished children, while
 * distributing and adjusting read a finished container, so the order in which slots are visited
 * matters.
 */
#include "script/layout_slice.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace velmor::layout_slice {

namespace {

using guides_t = std::span<std::int32_t>;

// Stands for the container of an item that has none; a real slot could only have this index if
// there were 2^32 slots.
constexpr std::uint32_t no_parent = ~std::uint32_t(0);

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
// These alignments take a share of the slack in a stacking container. The set has to match the
// places where distribute_stacking calls take_share: an alignment counted here that took no share
// would leave part of the slack unspent.
bool is_flexible(std::int32_t a) {
    return a == align_center || a == align_proportional || a == align_fill ||
           a == align_fill_reverse;
}

// A new guide list of `size` zeros at the end of the pool; returns where it starts.
std::uint32_t allocate(work_t& work, std::size_t size) {
    // The start is handed out as an index because resize may move the pool; a span into the pool
    // taken before this call must not be used after it.
    const std::size_t at = work.guides.size();
    work.guides.resize(at + size);
    return static_cast<std::uint32_t>(at);
}

// Copies a guide list into a vector of the items, reusing its storage.
void copy_guides(guides_t from, guide_set_t& to) {
    to.resize(from.size());
    for (std::size_t j = 0; j < from.size(); ++j)
        to[j] = from[j];
}

// Where a child of an aligned container starts and ends, before guides move it.
struct bounds_t {
    std::int32_t lead;
    std::int32_t trail;
};

// The indent goes to the side the child is aligned by. With a frame of (10, 10) and an indent of
// 5, align_fill gives (15, 10), align_right gives (10, 15) and align_center gives (10, 10).
bounds_t aligned_bounds(const slot_t& child, layout_pair_t frame) {
    std::int32_t a = child.alignment;
    return {frame.first + (by_start(a) ? child.indent : 0),
            frame.second + (by_end(a) ? child.indent : 0)};
}

// Raises guide[slot + j] of the container to at least offset + the child's guide j.
void raise_guides(guides_t container, std::size_t slot, guides_t child, std::int32_t offset) {
    // Child guides beyond the end of the container's list are dropped. A guide is never lowered: a
    // container guide of 30 stays 30 when a child at offset 5 offers its guide 20, so the order in
    // which children sharing a guide are merged does not matter.
    for (std::size_t j = 0; j < child.size() && slot + j < container.size(); ++j)
        container[slot + j] = std::max(container[slot + j], offset + child[j]);
}

// The flag is set and never cleared here, so one flag can collect changes over many guides and
// children.
void assign_guide(std::int32_t& guide, std::int32_t value, bool& changed) {
    if (guide != value) {
        guide = value;
        changed = true;
    }
}

// Sets a child's guides from the container's, starting at the container's guide `slot`. A
// leaf keeps its first guide: that one decides where the leaf sits, and the others follow the
// container. Returns the offset the first guide implies for a leaf (unchanged otherwise).
std::int32_t pull_guides(guides_t container, std::size_t& slot, guides_t child, bool leaf,
                         std::int32_t offset, bool& changed) {
    // For a leaf with guides {10, 25} and container guides {30, 50}, the offset becomes 30 - 10 =
    // 20 and the second guide becomes 50 - 20 = 30. The first guide of a leaf is read without a
    // check, so callers must not pass a leaf with an empty list.
    std::size_t j = 0;
    if (leaf) {
        if (slot < container.size())
            offset = container[slot] - child[0];
        ++slot;
        j = 1;
    }
    // The slot moves on even past the end of the container's list, so the caller's count stays in
    // step with the sizes of the children's lists.
    for (; j < child.size(); ++j, ++slot) {
        if (slot < container.size())
            assign_guide(child[j], container[slot] - offset, changed);
    }
    return offset;
}

// Share of the slack for the next flexible child; the remainders of the integer divisions go
// to the last children served.
std::int32_t take_share(std::int32_t& slack, std::int32_t& flexible) {
    // A slack of 10 over three children gives 3, then 7 / 2 = 3, then 4, so the last child served
    // takes what is left and the whole slack is spent. A negative slack works the same way and
    // shrinks the children: -3, -3, -4.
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
    // Converting the first operand makes the whole subtraction run in double, where int32 lengths
    // cannot overflow.
    double room = static_cast<double>(inner) - natural - share;
    if (room == 0.0)
        return offset;
    // With offset 40, start 0, inner 200, natural 50 and share 50, the room is 100 and the shift
    // is 40 / 100 * 50 = 20, which gives position 60. A child at the start is not shifted, and one
    // whose distance from the start equals the room is shifted by its whole share. Adding 0.5
    // before floor rounds halves upwards.
    double shift = std::floor((static_cast<double>(offset) - start) / room * share + 0.5);
    double position = static_cast<double>(offset) + shift;
    // Out-of-range doubles do not convert to int32; far-off results are pinned to the range.
    position = std::clamp(position, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                          static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(position);
}

// Children of an aligned container overlap, so they share guide slots from 0 and the container
// needs the largest room of a single child, not the sum. The guides are merged in a loop of their
// own because a later child can still raise the first guide, which decides where earlier leaves
// sit.
void merge_aligned(work_t& work, slot_t& item, std::span<const std::uint32_t> children) {
    layout_pair_t frame = item.frame;
    guides_t forward = work.forward_of(item);
    guides_t reverse = work.reverse_of(item);

    for (std::uint32_t c : children) {
        const slot_t& child = work.slots[c];
        if (child.suppressed)
            continue;
        std::int32_t a = child.alignment;
        bounds_t b = aligned_bounds(child, frame);
        if (merges_forward(a))
            raise_guides(forward, 0, work.forward_of(child), b.lead);
        if (merges_reverse(a))
            raise_guides(reverse, 0, work.reverse_of(child), b.trail);
    }

    // Starting from the frame gives a container without children a content length of its margins
    // and borders.
    std::int32_t need = frame.first + frame.second;
    for (std::uint32_t c : children) {
        const slot_t& child = work.slots[c];
        std::int32_t a = child.alignment;
        bounds_t b = aligned_bounds(child, frame);
        // A leaf is moved so that its first guide meets the container's. Two start-aligned leaves
        // with first guides 10 and 30, natural lengths 50 and 40 and no frame merge to a guide of
        // 30: the first leaf moves to 20 and needs 70, the second stays at 0 and needs 40, so the
        // need is 70.
        if (child.leaf && !child.suppressed) {
            guides_t cf = work.forward_of(child);
            guides_t cr = work.reverse_of(child);
            if (merges_forward(a) && !cf.empty() && !forward.empty())
                b.lead = forward[0] - cf[0];
            if (merges_reverse(a) && !cr.empty() && !reverse.empty())
                b.trail = reverse[0] - cr[0];
        }
        need = std::max(need, b.lead + child.natural + b.trail);
    }
    item.content = need;
    item.natural = std::max(item.natural, need);
}

// Children of a stack follow one another, so each contributing child has guide slots of its own:
// reverse slots are numbered from the last child back, forward slots from the first child on. Both
// passes must step over the same list sizes that calculate added up.
void merge_stacking(work_t& work, slot_t& item, std::span<const std::uint32_t> children) {
    layout_pair_t frame = item.frame;
    guides_t forward = work.forward_of(item);
    guides_t reverse = work.reverse_of(item);

    // Reverse guides, from the last child backwards. `extra` is the room that end-aligned
    // leaves need beyond their natural lengths to line up with the container's guides.
    std::int32_t offset = frame.second;
    std::int32_t extra = 0;
    std::size_t slot = 0;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const slot_t& child = work.slots[*it];
        std::int32_t adjusted = offset;
        guides_t cr = work.reverse_of(child);
        if (merges_reverse(child.alignment) && !child.suppressed) {
            raise_guides(reverse, slot, cr, offset);
            // With offset 10, a first reverse guide of 5 and a container guide already at 25, the
            // leaf has to end 20 from the container's end, which adds 10 to `extra`. The guide can
            // be above offset + cr[0] when an earlier merge raised it or push_guides set it from
            // the container above.
            if (child.leaf && !cr.empty() && slot < reverse.size()) {
                adjusted = reverse[slot] - cr[0];
                extra += adjusted - offset;
            }
            slot += cr.size();
        }
        offset = adjusted + child.natural + child.spacing_before;
    }

    offset = frame.first;
    slot = 0;
    for (std::uint32_t c : children) {
        const slot_t& child = work.slots[c];
        offset += child.spacing_before;
        guides_t cf = work.forward_of(child);
        if (merges_forward(child.alignment) && !child.suppressed) {
            raise_guides(forward, slot, cf, offset);
            // A leaf moved to meet its guide carries the following children with it, so this shift
            // is already in `offset` and needs no counterpart to `extra`.
            if (child.leaf && !cf.empty() && slot < forward.size())
                offset = forward[slot] - cf[0];
            slot += cf.size();
        }
        offset += child.natural;
    }

    // Balancing widens each gap between forward guides to the widest one and keeps the first
    // guide: {0, 20, 70, 100} becomes {0, 50, 100, 150}. With fewer than three guides there is at
    // most one gap, and nothing to even out. The new guides do not enter the `offset` computed
    // above; they reach the children through push_stacking.
    if (item.balance && forward.size() >= 3) {
        std::int32_t widest = forward[1] - forward[0];
        for (std::size_t i = 2; i < forward.size(); ++i)
            widest = std::max(widest, forward[i] - forward[i - 1]);
        for (std::size_t i = 1; i < forward.size(); ++i)
            forward[i] = forward[i - 1] + widest;
    }

    std::int32_t need = offset + frame.second + extra;
    item.content = need;
    item.natural = std::max(item.natural, need);
}

// Hands the merged guides to the children, using the same bounds as merge_aligned. Each child
// starts at slot 0, and the offset that pull_guides returns is not needed because no child's place
// depends on another's.
bool push_aligned(work_t& work, const slot_t& item, std::span<const std::uint32_t> children) {
    layout_pair_t frame = item.frame;
    guides_t forward = work.forward_of(item);
    guides_t reverse = work.reverse_of(item);
    bool changed = false;

    for (std::uint32_t c : children) {
        const slot_t& child = work.slots[c];
        if (child.suppressed)
            continue;
        std::int32_t a = child.alignment;
        bounds_t b = aligned_bounds(child, frame);
        bool leaf = child.leaf;
        guides_t cf = work.forward_of(child);
        guides_t cr = work.reverse_of(child);
        // A leaf without guides is left out because pull_guides reads its first guide; a container
        // with an empty list simply has nothing to set.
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

// Retraces the offsets of merge_stacking while handing out guides, and stops after the first child
// whose guides changed. A changed guide can alter the natural length of a child container at its
// next merge, so offsets worked out beyond that child would rest on an outdated length.
bool push_stacking(work_t& work, const slot_t& item, std::span<const std::uint32_t> children) {
    layout_pair_t frame = item.frame;
    guides_t forward = work.forward_of(item);
    guides_t reverse = work.reverse_of(item);
    bool changed = false;

    std::int32_t offset = frame.second;
    std::size_t slot = 0;
    for (auto it = children.rbegin(); it != children.rend() && !changed; ++it) {
        const slot_t& child = work.slots[*it];
        guides_t cr = work.reverse_of(child);
        if (merges_reverse(child.alignment) && !child.suppressed) {
            bool leaf = child.leaf;
            // The returned offset is kept, so children further from the end are measured from
            // where this leaf really sits.
            if (!(leaf && cr.empty()))
                offset = pull_guides(reverse, slot, cr, leaf, offset, changed);
        }
        offset += child.natural + child.spacing_before;
    }
    // The forward pass is left for a later call, when the lengths have been merged again.
    if (changed)
        return true;

    offset = frame.first;
    slot = 0;
    for (auto it = children.begin(); it != children.end() && !changed; ++it) {
        const slot_t& child = work.slots[*it];
        offset += child.spacing_before;
        guides_t cf = work.forward_of(child);
        if (merges_forward(child.alignment) && !child.suppressed) {
            bool leaf = child.leaf;
            if (!(leaf && cf.empty()))
                offset = pull_guides(forward, slot, cf, leaf, offset, changed);
        }
        offset += child.natural;
    }
    return changed;
}

// Places each child on its own within the container's length, which must be final by now.
// Positions are relative to the container's start.
void distribute_aligned(work_t& work, const slot_t& item, std::span<const std::uint32_t> children) {
    layout_pair_t frame = item.frame;
    guides_t forward = work.forward_of(item);
    guides_t reverse = work.reverse_of(item);
    std::int32_t length = item.length;
    std::int32_t start = frame.first;
    std::int32_t end = length - frame.second;

    for (std::uint32_t c : children) {
        slot_t& child = work.slots[c];
        std::int32_t a = child.alignment;
        // The length of an align_fill child depends on where it starts, so it is set below once
        // guides have fixed `lead`.
        if (a != align_fill)
            child.length = child.natural;
        std::int32_t lead = start + (by_start(a) ? child.indent : 0);
        std::int32_t trail = end - (by_end(a) ? child.indent : 0);
        bool guided = child.leaf && !child.suppressed;
        if (by_start(a)) {
            guides_t cf = work.forward_of(child);
            if (guided && !cf.empty() && !forward.empty())
                lead = forward[0] - cf[0];
            // Filling takes the room between the two bounds whatever the natural length is: a
            // container of length 200 with a frame of (10, 10) and an indent of 5 gives 190 - 15 =
            // 175.
            if (a == align_fill)
                child.length = trail - lead;
            child.position = lead;
        } else if (by_end(a)) {
            guides_t cr = work.reverse_of(child);
            // In a container of length 200 with a first reverse guide of 30, a leaf whose own is
            // 10 ends at 200 - 30 + 10 = 180, which puts its guide at 170, that is 30 from the
            // container's end.
            if (guided && !cr.empty() && !reverse.empty())
                trail = length - reverse[0] + cr[0];
            if (a == align_fill_reverse)
                child.length = trail - lead;
            child.position = trail - child.length;
        } else if (a == align_center || a == align_proportional) {
            // Both alignments centre the child between the frame's edges here: from 10 to 190 a
            // child of length 60 sits at (10 + 190 - 60) / 2 = 70.
            child.position = (start + end - child.length) / 2;
        }
    }
}

// Places the children one after another, working inwards from both ends: first the closing run of
// end-aligned children from the last one back, then the rest from the first one on. The two parts
// share one slack, so the children at the end take their shares first.
void distribute_stacking(work_t& work, const slot_t& item,
                         std::span<const std::uint32_t> children) {
    if (children.empty())
        return;
    layout_pair_t frame = item.frame;
    guides_t forward = work.forward_of(item);
    guides_t reverse = work.reverse_of(item);
    std::int32_t length = item.length;

    std::int32_t flexible = 0;
    for (std::uint32_t c : children) {
        if (is_flexible(work.slots[c].alignment))
            ++flexible;
    }
    // The content length comes from merge_content, which must have run on the current guides. A
    // length of 130 over a content of 100 leaves 30 to share; a container shorter than its content
    // leaves a negative slack.
    std::int32_t slack = length - item.content;
    std::int32_t start = frame.first;
    std::int32_t end = length - frame.second;
    std::int32_t inner = length - frame.first - frame.second;

    // The end-aligned run that closes the container, served first, from the last child back.
    std::size_t run = children.size();
    std::size_t slot = 0;
    // The run ends at the first child, seen from the end, that is not end-aligned; `run` is then
    // the number of children left for the second loop.
    while (run != 0) {
        slot_t& child = work.slots[children[run - 1]];
        std::int32_t a = child.alignment;
        if (!by_end(a))
            break;
        child.length = child.natural;
        guides_t cr = work.reverse_of(child);
        if (!child.suppressed && !cr.empty()) {
            if (child.leaf && slot < reverse.size())
                end = length - (reverse[slot] - cr[0]);
            // Guides of a child container are counted too, although they do not move it, so that
            // the next leaf finds its own slot.
            slot += cr.size();
        }
        if (a == align_fill_reverse)
            child.length = child.natural + take_share(slack, flexible);
        child.position = end - child.length;
        // The gap before this child lies between it and the child in front, so it is taken off
        // together with the length.
        end -= child.spacing_before + child.length;
        --run;
    }

    std::int32_t offset = start;
    slot = 0;
    for (std::size_t k = 0; k != run; ++k) {
        slot_t& child = work.slots[children[k]];
        std::int32_t a = child.alignment;
        offset += child.spacing_before;
        if (a != align_fill)
            child.length = child.natural;
        std::int32_t share = 0;
        // An align_fill_reverse child takes no share here: it is either in the run and already
        // served, or it raises the error below.
        if (a == align_center || a == align_proportional || a == align_fill)
            share = take_share(slack, flexible);
        switch (a) {
        case align_left:
        case align_fill: {
            guides_t cf = work.forward_of(child);
            if (!child.suppressed && !cf.empty()) {
                // Only a leaf is moved to its guide. A child container stays at the running
                // offset, since its guides were set from that offset by push_stacking.
                if (child.leaf && slot < forward.size())
                    offset = forward[slot] - cf[0];
                slot += cf.size();
            }
            // Here the share becomes length; for centred and proportional children it becomes
            // empty room around an unchanged length.
            if (a == align_fill)
                child.length = child.natural + share;
            child.position = offset;
            break;
        }
        case align_right:
        case align_fill_reverse:
            // An end-aligned child reaches this point only if a child that is not end-aligned
            // follows it, as in left, right, left. The children before it have already been given
            // new positions by then.
            throw std::logic_error("Right align item before other item.");
        case align_center:
            // Half of the share goes before the child and the rest after it: a share of 7 puts 3
            // before and 4 after.
            child.position = offset + share / 2;
            offset += share;
            break;
        case align_proportional:
            child.position = proportional_position(offset, start, inner, child.natural, share);
            // The whole share is used up wherever the child sits within it, so the next child
            // starts at the same place as after a centred one.
            offset += share;
            break;
        default:
            break;
        }
        offset += child.length;
    }
}

} // namespace

// Appends the slot of an item and fills it from the attributes alone; load adds the measured
// values. The container must be prepared before its children, because a leaf looks up its
// container's slot here.
void prepare(work_t& work, const layout_item_t& item, std::uint32_t parent) {
    const int s = work.slice;
    const item_attributes_t& attributes = item.attributes;
    const slice_attributes_t& own = attributes.slice[s];
    slot_t& slot = work.slots.emplace_back();
    slot.frame = own.margin;
    slot.indent = attributes.indent;
    slot.alignment = own.alignment;
    slot.child_alignment = own.child_alignment;
    slot.leaf = attributes.placement == place_leaf;
    slot.stacking = (attributes.placement == place_row && s == layout_horizontal) ||
                    (attributes.placement == place_column && s == layout_vertical);
    slot.suppressed = own.suppress_guides;
    slot.balance = own.balance_guides;
    slot.relative = attributes.child_positions_relative;

    // A container's lists are sized anew by its own setup, and a leaf in a container gets the
    // list its alignment lines it up by from its extents: only the other lists carry over from
    // the previous solve.
    slot.keep_forward = slot.leaf;
    slot.keep_reverse = slot.leaf;
    // The default alignment is resolved here only to choose the lists; calculate stores the
    // resolved value in the slot. An align_left or align_fill leaf gets its forward list from its
    // extents and keeps its reverse list, align_right and align_fill_reverse do the opposite, and
    // a centred leaf keeps both.
    if (slot.leaf && parent != no_parent && !work.slots[parent].leaf) {
        std::int32_t a =
            slot.alignment == align_default ? work.slots[parent].child_alignment : slot.alignment;
        slot.keep_forward = !by_start(a);
        slot.keep_reverse = by_start(a) || !by_end(a);
    }
}

// Fills a prepared slot with the item's measurements and guide lists. It adds to the frame that
// prepare set, so it must run once per prepare, or the borders would count twice.
void load(work_t& work, std::uint32_t at, const layout_item_t& item) {
    const int s = work.slice;
    const extents_t::slice_t& extents = item.attributes.extents.slice[s];
    slot_t& slot = work.slots[at];
    slot.natural = extents.length;
    slot.content = item.content_length[s];
    slot.spacing_before = item.spacing_before;
    // Only children are given a length by distribute, so an item in no container keeps this
    // measured length unless it is set elsewhere.
    slot.length = extents.length;
    slot.position = item.place.slice[s].position;
    slot.overhang = extents.overhang;
    slot.border = extents.border;
    slot.frame.first += extents.border.first;
    slot.frame.second += extents.border.second;

    // The lists a leaf in a container lines up by start from its extents (the guides from its
    // start, or from its end listed from the end inwards); the others carry over.
    const guide_set_t& guides = extents.guides;
    const auto n = static_cast<std::uint32_t>(guides.size());
    if (slot.keep_forward) {
        const std::span<const std::int32_t> forward = item.forward_guides[s];
        slot.forward_count = static_cast<std::uint32_t>(forward.size());
        slot.forward = allocate(work, slot.forward_count);
        for (std::uint32_t j = 0; j < slot.forward_count; ++j)
            work.guides[slot.forward + j] = forward[j];
    } else {
        slot.forward_count = slot.leaf ? n : 0;
        slot.forward = allocate(work, slot.forward_count);
        for (std::uint32_t j = 0; j < slot.forward_count; ++j)
            work.guides[slot.forward + j] = guides[j];
    }
    if (slot.keep_reverse) {
        const std::span<const std::int32_t> reverse = item.reverse_guides[s];
        slot.reverse_count = static_cast<std::uint32_t>(reverse.size());
        slot.reverse = allocate(work, slot.reverse_count);
        for (std::uint32_t j = 0; j < slot.reverse_count; ++j)
            work.guides[slot.reverse + j] = reverse[j];
    } else {
        slot.reverse_count = slot.leaf ? n : 0;
        slot.reverse = allocate(work, slot.reverse_count);
        // Distances from the start become distances from the end, in reverse order: guides {10,
        // 40} in a length of 100 become {60, 90}.
        for (std::uint32_t j = 0; j < slot.reverse_count; ++j)
            work.guides[slot.reverse + j] = extents.length - guides[n - 1 - j];
    }
}

// Writes one slot back to its item. Without `placed` the placement gets the measured guides, as
// the merged ones belong to no final position yet.
void store(work_t& work, std::uint32_t at, bool placed) {
    const int s = work.slice;
    {
        // Items and slots are parallel arrays: the same index names the same item in both.
        layout_item_t& item = *work.items[at];
        const slot_t& slot = work.slots[at];
        slice_attributes_t& own = item.attributes.slice[s];
        // The resolved alignment and the suppression set by calculate go into the attributes, so a
        // later prepare starts from them.
        own.alignment = slot.alignment;
        own.suppress_guides = slot.suppressed;
        item.spacing_before = slot.spacing_before;
        item.natural_length[s] = slot.natural;
        item.content_length[s] = slot.content;
        guides_t forward = work.forward_of(slot);
        guides_t reverse = work.reverse_of(slot);
        // These are the lists that load takes up again in the next solve for a leaf marked to keep
        // them.
        item.forward_guides.assign(s, forward);
        item.reverse_guides.assign(s, reverse);
        place_data_t::slice_t& place = item.place.slice[s];
        place.length = slot.length;
        place.position = slot.position;
        place.overhang = slot.overhang;
        // The placement's guides: by the item's own alignment once the slice is solved, and
        // otherwise (and for items that no guides line up) the measured ones.
        const std::int32_t a = slot.alignment;
        if (placed && (a == align_left || a == align_fill)) {
            copy_guides(forward, place.guides);
        } else if (placed && (a == align_right || a == align_fill_reverse)) {
            // This undoes the reversal made in load, using the final length: reverse guides {60,
            // 90} in a length of 100 give {10, 40} again. The length therefore has to be stored
            // before the guides.
            place.guides.resize(reverse.size());
            for (std::size_t j = 0; j < reverse.size(); ++j)
                place.guides[j] = place.length - reverse[reverse.size() - 1 - j];
        } else {
            place.guides = item.attributes.extents.slice[s].guides;
        }
    }
}

void store(work_t& work, bool placed) {
    for (std::uint32_t i = 0; i < work.slots.size(); ++i)
        store(work, i, placed);
}

// Readies a container for merging: it settles the children's alignments and gaps, then reserves
// guide lists of the right size. Child containers must be done first, because load leaves their
// guide counts at 0 until their own call.
void calculate(work_t& work, std::uint32_t at) {
    if (work.slots[at].leaf)
        return;
    const std::span<const std::uint32_t> children = work.children_of(at);
    const std::int32_t child_alignment = work.slots[at].child_alignment;

    // A leaf child's guide list by its alignment was seeded from its extents when it was
    // loaded.
    for (std::uint32_t c : children) {
        slot_t& child = work.slots[c];
        if (child.alignment == align_default)
            child.alignment = child_alignment;
    }

    const bool stacking = work.slots[at].stacking;
    if (stacking) {
        // An empty spacing list puts no gaps between the children.
        const std::vector<std::int32_t>& spacing = work.items[at]->attributes.spacing;
        // The last entry serves the remaining children too: spacing {0, 5} gives three children
        // the gaps 0, 5 and 5.
        std::size_t i = 0;
        for (std::uint32_t c : children) {
            work.slots[c].spacing_before =
                spacing.empty() ? 0 : spacing[std::min(i, spacing.size() - 1)];
            ++i;
        }
    }

    std::size_t forward_count = 0;
    std::size_t reverse_count = 0;
    // These counts have to agree with merges_forward and merges_reverse, which decide how far the
    // merging and pushing steps move through the lists.
    for (std::uint32_t c : children) {
        slot_t& child = work.slots[c];
        if (child.suppressed)
            continue;
        std::size_t f = 0;
        std::size_t r = 0;
        switch (child.alignment) {
        case align_left:
            f = child.forward_count;
            break;
        case align_right:
            r = child.reverse_count;
            break;
        case align_fill:
        case align_fill_reverse:
            f = child.forward_count;
            r = child.reverse_count;
            break;
        default:
            // Centred and proportional items cannot be lined up by guides.
            child.suppressed = true;
            continue;
        }
        // Stacked children line up by separate guides, so their counts add up; overlapping
        // children share theirs, so the longest list decides. Lists of 2 and 3 guides give 5 in a
        // stack and 3 otherwise.
        if (stacking) {
            forward_count += f;
            reverse_count += r;
        } else {
            forward_count = std::max(forward_count, f);
            reverse_count = std::max(reverse_count, r);
        }
    }
    slot_t& item = work.slots[at];
    // The new lists start as zeros and merging only raises them, so a merged guide does not fall
    // below 0.
    item.forward = allocate(work, forward_count);
    item.forward_count = static_cast<std::uint32_t>(forward_count);
    item.reverse = allocate(work, reverse_count);
    item.reverse_count = static_cast<std::uint32_t>(reverse_count);
}

// Reads the children's natural lengths and guides, so child containers have to be merged before
// the container that holds them.
void merge_content(work_t& work, std::uint32_t at) {
    slot_t& item = work.slots[at];
    if (item.leaf)
        return;
    if (item.stacking)
        merge_stacking(work, item, work.children_of(at));
    else
        merge_aligned(work, item, work.children_of(at));
}

// Returns true if a child's guide was changed, which means that the lengths merged from the old
// guides may no longer hold. A child container's list written here is in turn the source for its
// own call.
bool push_guides(work_t& work, std::uint32_t at) {
    const slot_t& item = work.slots[at];
    if (item.leaf)
        return false;
    if (item.stacking)
        return push_stacking(work, item, work.children_of(at));
    return push_aligned(work, item, work.children_of(at));
}

void distribute(work_t& work, std::uint32_t at) {
    const slot_t& item = work.slots[at];
    if (item.leaf)
        return;
    if (item.stacking)
        distribute_stacking(work, item, work.children_of(at));
    else
        distribute_aligned(work, item, work.children_of(at));
}

// Raises an item's overhang so that it covers what its children stick out by. It needs the
// children's own overhangs and their positions relative to the item, so it belongs after
// distribute, after the child containers' calls and before adjust.
void apply_overhang(work_t& work, std::uint32_t at) {
    slot_t& item = work.slots[at];
    const std::span<const std::uint32_t> children = work.children_of(at);
    // A leaf or a container without visible children keeps the overhang it was measured with,
    // which its slot still holds.
    if (children.empty() || item.leaf)
        return;
    // In a stack only the first and the last child are looked at: a first child at position 2 with
    // an overhang of 5 sticks out by 3.
    if (item.stacking) {
        const slot_t& first = work.slots[children.front()];
        const slot_t& last = work.slots[children.back()];
        item.overhang.first = std::max(item.overhang.first, first.overhang.first - first.position);
        item.overhang.second = std::max(
            item.overhang.second, last.position + last.length + last.overhang.second - item.length);
        return;
    }
    // The values are the smallest distances from the item's edges to what the children cover, at
    // most the border. With a border of 4, a child at 1 with an overhang of 3 gives -2 and so an
    // overhang of 2, while children further in than the border give -4, which can leave the
    // overhang negative.
    std::int32_t m1 = item.border.first;
    std::int32_t m2 = item.border.second;
    for (std::uint32_t c : children) {
        const slot_t& child = work.slots[c];
        m1 = std::min(m1, child.position - child.overhang.first);
        m2 = std::min(m2, item.length - child.overhang.second - child.length - child.position);
    }
    item.overhang.first = std::max(item.overhang.first, -m1);
    item.overhang.second = std::max(item.overhang.second, -m2);
}

// Moves the children from positions relative to the container to the coordinates its own position
// is in. Containers must come before their contents, so that the position added is already
// shifted, and each may be handled only once.
void adjust(work_t& work, std::uint32_t at, std::int32_t options) {
    const slot_t& item = work.slots[at];
    // Children asked to be relative stay so only while `options` is 0; another value shifts them
    // regardless.
    if (options == 0 && item.relative)
        return;
    for (std::uint32_t c : work.children_of(at))
        work.slots[c].position += item.position;
}

} // namespace velmor::layout_slice
