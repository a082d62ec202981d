#pragma once

namespace oxc::components {

/// Implemented by components that keep values per channel: for some parameter indices they
/// supply a value of their own in place of the plain parameter value. Views find it by dynamic
/// cast from the filter.
class MultiChannelComponentBase {
public:
    virtual ~MultiChannelComponentBase() = default;

    /// True when the component supplies a value of its own for `index`; it is stored in `value`.
    virtual bool GetChannelParameterValue(int index, float& value) const = 0;
};

} // namespace oxc::components
