/*
 * Deletes a counted object, flagging it first so that references dropped during its destructors
 * cannot delete it again.
 */
#include "kvocore/RefCountedObject.hpp"

namespace kvocore::utility {

void RefCountedObject::Destroy() const noexcept {
    beingDestroyed_ = true;
    delete this;
}

} // namespace kvocore::utility
