#pragma once

#include <algorithm>

namespace kvocore::geom {

/// A point in node coordinates (x to the right, y downwards).
template <typename T>
struct PointT {
    T x{};
    T y{};

    PointT() = default;
    PointT(T xValue, T yValue) : x(xValue), y(yValue) {}

    friend bool operator==(const PointT& a, const PointT& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const PointT& a, const PointT& b) { return !(a == b); }
};

/// A rectangle as left, top, width and height; the frames of nodes are given in the parent's
/// coordinates. Width and height may be negative (an empty, inverted rectangle); nothing here
/// normalises them.
template <typename T>
struct RectT {
    T left{};
    T top{};
    T width{};
    T height{};

    RectT() = default;
    RectT(T l, T t, T w, T h) : left(l), top(t), width(w), height(h) {}

    T Right() const { return left + width; }
    T Bottom() const { return top + height; }
    bool IsEmpty() const { return !(width > T{}) || !(height > T{}); }

    /// True when the point lies inside; the right and bottom edges are outside.
    bool Contains(const PointT<T>& p) const {
        return p.x >= left && p.y >= top && p.x < Right() && p.y < Bottom();
    }

    /// The overlap of two rectangles; an empty rectangle (width or height 0) when they do not meet.
    RectT Intersect(const RectT& o) const {
        const T l = std::max(left, o.left);
        const T t = std::max(top, o.top);
        const T r = std::min(Right(), o.Right());
        const T b = std::min(Bottom(), o.Bottom());
        return RectT(l, t, std::max(T{}, r - l), std::max(T{}, b - t));
    }

    RectT Offset(T dx, T dy) const { return RectT(left + dx, top + dy, width, height); }

    friend bool operator==(const RectT& a, const RectT& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const RectT& a, const RectT& b) { return !(a == b); }
};

} // namespace kvocore::geom
