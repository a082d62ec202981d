#pragma once

#include "kvocore/RefCountedObject.hpp"

namespace kvoaudiofilterhost {

/// Describes one filter parameter: converts between the value a control shows (display) and
/// the value the filter stores. Shared by intrusive pointer.
class AudioFilterParameterInfo : public kvocore::utility::RefCountedObject {
public:
    ~AudioFilterParameterInfo() override = default;

    /// The stored value of a displayed value.
    virtual float DisplayToStored(float display) const = 0;
    /// The displayed value of a stored value.
    virtual float StoredToDisplay(float stored) const = 0;
};

} // namespace kvoaudiofilterhost
