#include "graphics_binding/HOV/HOVPath.hpp"

namespace XUB_T_MT {

namespace {
using C = xub::XUBContainer;
using U = std::uintptr_t;
using NewPathI = HOVNewPathInterface;

std::uint32_t PathFlags(bool f0, bool f1, bool f2, bool f3) {
    return PackFlags({f0, f1, f2, f3}, {0, 2, 3, 1});
}
} // namespace

C CHOVNewPath::NewPath(U a, U b, U c, U d, bool f0, bool f1, bool f2, bool f3, std::int32_t e,
                       const CHOVHandle& handle) {
    return CallFactory<NewPathI, U, U, U, U, std::uint32_t, std::int32_t, C>(
        XUB_T_MT_SLOT(NewPathI, "NewPath"), a, b, c, d, PathFlags(f0, f1, f2, f3), e, handle.get());
}

C CHOVNewPath::NewPath(const HOVPathPoints& points, U d, bool f0, bool f1, bool f2, bool f3,
                       std::int32_t e, const CHOVHandle& handle) {
    return NewPath(points.Count(), reinterpret_cast<U>(points.aux),
                   reinterpret_cast<U>(points.start), d, f0, f1, f2, f3, e, handle);
}

C CHOVNewPath::NewTextPath(U text, U value, bool t0, bool t1) {
    return CallFactory<NewPathI, U, U, std::uint32_t>(XUB_T_MT_SLOT(NewPathI, "NewTextPath"), text,
                                                      value, PackFlags({t0, t1}, {2, 1}));
}

C CHOVNewDevicePath::NewPathPoints(U count, U aux, U start, U value) {
    return CallFactory<HOVNewDevicePathInterface, U, U, U, U>(
        XUB_T_MT_SLOT(HOVNewDevicePathInterface, "NewPathPoints"), count, aux, start, value);
}

C CHOVNewDevicePath::NewPathPoints(const HOVPathPoints& points, U value) {
    return NewPathPoints(points.Count(), reinterpret_cast<U>(points.aux),
                         reinterpret_cast<U>(points.start), value);
}

C CHOVNewDevicePath::NewPathPath(const CHOVHandle& path, U value) {
    return CallFactory<HOVNewDevicePathInterface, C, U>(
        XUB_T_MT_SLOT(HOVNewDevicePathInterface, "NewPathPath"), path.get(), value);
}

} // namespace XUB_T_MT
