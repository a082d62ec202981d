#include "script/localization.hpp"

#include <stdexcept>

namespace velmor {

namespace {

// Created, empty, by whichever operation runs first; destroyed when the library is unloaded.
localization_routine_t& routine_slot() {
    static localization_routine_t slot;
    return slot;
}

std::uint64_t& version_slot() {
    static std::uint64_t version = 0;
    return version;
}

} // namespace

void SetLocalizationRoutine(localization_routine_t routine) {
    localization_routine_t previous(routine);
    previous.swap(routine_slot());
    ++version_slot();
    // `previous` now holds the old routine and is destroyed here.
}

std::uint64_t LocalizationVersion() {
    return version_slot();
}

bool HasLocalizationRoutine() {
    return !routine_slot().empty();
}

std::string CallLocalizationRoutine(const std::string& key) {
    const localization_routine_t& slot = routine_slot();
    if (slot.empty()) {
        throw std::runtime_error("Attempting to call an unregistered localization routine.");
    }
    return slot(key);
}

} // namespace velmor
