#pragma once

#include <vector>

#include "kvomediatypes/AudioChannelDescription.hpp"

namespace kvoaudiofilterhost {

/// One input or output bus of a filter: its channel layout.
class AudioFilterBusDescription {
public:
    AudioFilterBusDescription() = default;
    explicit AudioFilterBusDescription(std::vector<kvomediatypes::AudioChannelDescription> layout)
        : layout_(std::move(layout)) {}

    /// The channels of the bus, in order.
    const std::vector<kvomediatypes::AudioChannelDescription>& GetLayout() const noexcept {
        return layout_;
    }

private:
    std::vector<kvomediatypes::AudioChannelDescription> layout_;
};

} // namespace kvoaudiofilterhost
