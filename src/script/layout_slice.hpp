#pragma once

#include "script/layout_item_t.hpp"

#include <compare>
#include <cstddef>
#include <iterator>

namespace velmor {

/// The per-container arithmetic of one slice: alignment, guides, spacing, margins, lengths and
/// positions of a container's visible children. Each step takes the container, the range of its
/// visible children and the slice index; each does nothing on a leaf. A container stacks its
/// children along a slice when it is a row in slice 0 or a column in slice 1, and aligns them
/// otherwise.
namespace layout_slice {

/// The visible children of a container, first to last, as the solver lists them for a solve:
/// a view over item pointers whose iterators give the items.
class children_t {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = layout_item_t;
        using difference_type = std::ptrdiff_t;
        using pointer = layout_item_t*;
        using reference = layout_item_t&;

        iterator() = default;
        explicit iterator(layout_item_t* const* at) : at_(at) {}

        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) { return iterator(at_++); }
        iterator& operator--() {
            --at_;
            return *this;
        }
        iterator operator--(int) { return iterator(at_--); }
        iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(iterator a, iterator b) { return a.at_ - b.at_; }
        reference operator[](difference_type n) const { return *at_[n]; }
        friend bool operator==(iterator a, iterator b) { return a.at_ == b.at_; }
        friend auto operator<=>(iterator a, iterator b) { return a.at_ <=> b.at_; }

    private:
        layout_item_t* const* at_ = nullptr;
    };

    children_t() = default;
    children_t(layout_item_t* const* first, std::size_t count)
        : first_(first), last_(first + count) {}

    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(last_); }
    std::reverse_iterator<iterator> rbegin() const {
        return std::reverse_iterator<iterator>(end());
    }
    std::reverse_iterator<iterator> rend() const {
        return std::reverse_iterator<iterator>(begin());
    }
    bool empty() const { return first_ == last_; }

private:
    layout_item_t* const* first_ = nullptr;
    layout_item_t* const* last_ = nullptr;
};

/// Resolves align_default children, seeds the guide lists of leaf children from their extents,
/// hands out the spacing of a stacking container and sizes the container's guide lists.
void calculate(layout_item_t& item, const children_t& children, int slice);

/// Merges the children's guides into the container's and sets its content and natural length.
void merge_content(layout_item_t& item, const children_t& children, int slice);

/// Pushes the container's guides back down to its children; true when a child guide changed.
bool push_guides(layout_item_t& item, const children_t& children, int slice);

/// Gives the children their lengths and positions relative to the container, whose own length
/// must be known. A stacking container throws std::logic_error when an end-aligned child stands
/// before a child with another alignment.
void distribute(layout_item_t& item, const children_t& children, int slice);

/// True when the item stacks its children along the slice.
bool is_stacking(const layout_item_t& item, int slice);

} // namespace layout_slice

} // namespace velmor
