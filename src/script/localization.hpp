#pragma once

#include <cstdint>
#include <string>

#include <boost/function.hpp>

namespace velmor {

/// A routine that turns a localisation key ("$$$/Group/Name=Default text") into the text to
/// show.
using localization_routine_t = boost::function<std::string(const std::string&)>;

/// Registers the process-wide localisation routine, replacing (and destroying) one registered
/// before; an empty callable empties the slot. Register before scripts run: the slot takes no
/// lock, and every call is expected on the thread that evaluates scripts.
void SetLocalizationRoutine(localization_routine_t routine);

/// True when a routine is registered.
bool HasLocalizationRoutine();

/// A number that changes with every `SetLocalizationRoutine`: while it stays the same and no
/// routine is registered, localising a text gives the text itself.
std::uint64_t LocalizationVersion();

/// Calls the registered routine with `key` and returns its result unchanged. Throws
/// std::runtime_error("Attempting to call an unregistered localization routine.") when none is
/// registered; exceptions of the routine pass through.
std::string CallLocalizationRoutine(const std::string& key);

} // namespace velmor
