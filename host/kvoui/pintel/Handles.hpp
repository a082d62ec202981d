#pragma once

#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"
#include "kvoui/pintel/DrawingInterfaces.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/utility/SharedPImpl.hpp"

namespace kvoui::pintel {

/// A font made through a supplier; empty when made with a null supplier.
class FontP : public utility::SharedPImpl<FontInterface> {
public:
    FontP() = default;
    FontP(const SupplierInterface* supplier, const UTF16String& name, const UTF16String& style,
          float size) {
        if (supplier != nullptr) {
            impl_ = supplier->CreateFont(name, style, size);
        }
    }
};

/// A pen of a colour and a width made through a supplier; empty with a null supplier.
class PenP : public utility::SharedPImpl<PenInterface> {
public:
    PenP() = default;
    PenP(const SupplierInterface* supplier, const ColorRGBA& color, float width) {
        if (supplier != nullptr) {
            impl_ = supplier->CreatePen(color, width);
        }
    }
};

/// A new, empty path made through a supplier; empty with a null supplier.
class PathP : public utility::SharedPImpl<PathInterface> {
public:
    PathP() = default;
    explicit PathP(const SupplierInterface* supplier) {
        if (supplier != nullptr) {
            impl_ = supplier->CreatePath();
        }
    }
};

/// A brush of a colour made through a supplier; empty with a null supplier.
class BrushP : public utility::SharedPImpl<BrushInterface> {
public:
    BrushP() = default;
    BrushP(const SupplierInterface* supplier, const ColorRGBA& color) {
        if (supplier != nullptr) {
            impl_ = supplier->CreateBrush(color);
        }
    }
};

} // namespace kvoui::pintel

namespace kvoui::utils {

/// Adds `rect` to `path` as a closed rectangle (move to the top left, lines clockwise, close).
/// Does nothing to an empty handle.
inline void FormRect(pintel::PathP& path, const pintel::RectF& rect) {
    if (path) {
        path->AddRect(rect);
    }
}

} // namespace kvoui::utils
