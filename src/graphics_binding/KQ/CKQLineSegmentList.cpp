#include "graphics_binding/KQ/CKQLineSegmentList.hpp"

#include "graphics_binding/KQ/KQInterfaces.hpp"

namespace XUB_T_MT {

CKQLineSegmentList::CKQLineSegmentList(xub::XUBContainer container)
    : ref(container), procs(KQLineSegmentListInterface::GetProcTable()) {}

} // namespace XUB_T_MT
