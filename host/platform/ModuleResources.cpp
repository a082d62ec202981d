/*
 * Keeps one process-wide list of resource tables, tagged with the handle of the module that
 * registered them, and searches it by name and type. Registration, removal and lookup take the
 * same mutex, while the version counter is read without it. A lookup hands out a pointer into the
 * module's own table, not a copy, so a caller that keeps the pointer compares versions to learn
 * whether it may have gone stale.
 */
#include "platform/ModuleResources.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct RegisteredTable {
    HINSTANCE module;
    const EmbeddedResource* table;
    std::size_t count;
};

struct Registry {
    std::mutex mutex;
    std::vector<RegisteredTable> tables;
    /// Counts the registrations and unregistrations (read without the mutex).
    std::atomic<std::uint64_t> version{0};
};

// Function-local so that modules may register from their load-time constructors in any order.
Registry& TheRegistry() {
    static Registry* registry = new Registry; // never destroyed: unload order is not ours
    return *registry;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, const char* b) {
    if (b == nullptr) {
        return false;
    }
    const std::string_view bv(b);
    return a.size() == bv.size() &&
           std::equal(a.begin(), a.end(), bv.begin(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

} // namespace

void RegisterModuleResources(HINSTANCE module, const EmbeddedResource* table, std::size_t count) {
    // A null handle or table is ignored and leaves the version as it was, so a module without
    // resources may still register.
    if (module == nullptr || table == nullptr) {
        return;
    }
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.tables.push_back({module, table, count});
    registry.version.fetch_add(1, std::memory_order_release);
}

void UnregisterModuleResources(HINSTANCE module) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.tables, [module](const RegisteredTable& t) { return t.module == module; });
    // The version moves even when no table matched.
    registry.version.fetch_add(1, std::memory_order_release);
}

std::uint64_t ModuleResourcesVersion() {
    return TheRegistry().version.load(std::memory_order_acquire);
}

const EmbeddedResource* FindModuleResource(HINSTANCE module, std::string_view name,
                                           std::string_view type) {
    if (module == nullptr) {
        return nullptr;
    }
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (const RegisteredTable& t : registry.tables) {
        if (t.module != module) {
            continue;
        }
        // The scan ends at the count or at the first null name, so a count that includes the
        // closing all-null entry does no harm.
        for (std::size_t i = 0; i < t.count && t.table[i].name != nullptr; ++i) {
            if (EqualIgnoringCase(name, t.table[i].name) &&
                EqualIgnoringCase(type, t.table[i].type)) {
                return &t.table[i];
            }
        }
    }
    return nullptr;
}

} // namespace platform
