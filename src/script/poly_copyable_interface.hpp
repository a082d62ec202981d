#pragma once

#include <memory>
#include <typeinfo>

namespace velmor {

/// Base of the polymorphic objects the layout forest holds by pointer: a copyable object of a
/// type known only at run time. The solver itself never calls these operations; they let a
/// binding copy and identify the placeables it hands to the forest.
class poly_copyable_interface {
public:
    virtual ~poly_copyable_interface() = default;

    /// A new object of the same dynamic type holding a copy of this one.
    virtual std::unique_ptr<poly_copyable_interface> clone() const = 0;
    /// The dynamic type of what the object holds.
    virtual const std::type_info& type_info() const = 0;

protected:
    poly_copyable_interface() = default;
    poly_copyable_interface(const poly_copyable_interface&) = default;
    poly_copyable_interface& operator=(const poly_copyable_interface&) = default;
};

} // namespace velmor
