#pragma once

#include <boost/intrusive_ptr.hpp>

#include "kvoui/pintel/DrawingInterfaces.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"

namespace kvoui::pintel {

/// A drawing context: the supplier that makes drawing objects and the surface they are drawn
/// on. It owns neither; both must outlive the context (a drawing pass makes one on its stack).
class Pintel {
public:
    Pintel(const SupplierInterface* supplier, SurfaceInterface* surface)
        : supplier_(supplier), surface_(surface) {}
    virtual ~Pintel() = default;

    Pintel(const Pintel&) = delete;
    Pintel& operator=(const Pintel&) = delete;

    const SupplierInterface* GetSupplier() const { return supplier_; }
    /// The surface, with a reference held by the caller for as long as it keeps the pointer.
    boost::intrusive_ptr<SurfaceInterface> GetSurface() const {
        return boost::intrusive_ptr<SurfaceInterface>(surface_);
    }
    SurfaceInterface* GetSurfacePtr() const { return surface_; }

private:
    const SupplierInterface* supplier_;
    SurfaceInterface* surface_;
};

} // namespace kvoui::pintel
