#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "kvocore/Trace.hpp"
#include "platform/EmbeddedResource.hpp"
#include "platform/Module.hpp"
#include "platform/ModuleResources.hpp"

namespace testsupport {

/// Panel scripts (and any other resources) served under a module handle for the life of the
/// object, the way the library's embedded resources are: lookups by (name, type) ignore case.
///
/// With its own handle (the default) nothing else answers for it. Given an existing module's
/// handle, the texts added here are found before that module's own resources, which are put
/// back as they were when the object goes (`restore` lists the module's tables in their order).
class ScopedScriptResources {
public:
    struct Table {
        const platform::EmbeddedResource* table;
        std::size_t count;
    };

    ScopedScriptResources() : module_(&tag_), restore_() {}
    ScopedScriptResources(platform::HINSTANCE module, std::vector<Table> restore)
        : module_(module), restore_(std::move(restore)) {}
    ~ScopedScriptResources() {
        platform::UnregisterModuleResources(module_);
        for (const Table& t : restore_) {
            platform::RegisterModuleResources(module_, t.table, t.count);
        }
    }
    ScopedScriptResources(const ScopedScriptResources&) = delete;
    ScopedScriptResources& operator=(const ScopedScriptResources&) = delete;

    /// Serves `bytes` as resource `name` of `type`.
    void Add(const std::string& name, const std::string& type, const std::string& bytes) {
        names_.push_back(name);
        types_.push_back(type);
        texts_.push_back(bytes);
        Publish();
    }
    /// Serves a sheet script ("brk") and a layout script ("flen") under `baseName`.
    void AddPanel(const std::string& baseName, const std::string& sheet,
                  const std::string& layout) {
        Add(baseName, "brk", sheet);
        Add(baseName, "flen", layout);
    }

    platform::HINSTANCE GetModule() const { return module_; }

private:
    void Publish() {
        entries_.clear();
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            entries_.push_back({names_[i].c_str(), types_[i].c_str(),
                                reinterpret_cast<const unsigned char*>(texts_[i].data()),
                                texts_[i].size()});
        }
        entries_.push_back({nullptr, nullptr, nullptr, 0});
        platform::UnregisterModuleResources(module_);
        platform::RegisterModuleResources(module_, entries_.data(), entries_.size() - 1);
        for (const Table& t : restore_) {
            platform::RegisterModuleResources(module_, t.table, t.count);
        }
    }

    int tag_ = 0;
    platform::HINSTANCE module_;
    std::vector<Table> restore_;
    // Deques: the texts stay where they are while more are added.
    std::deque<std::string> names_, types_, texts_;
    std::vector<platform::EmbeddedResource> entries_;
};

/// Collects trace lines while it lives, with tracing switched on for every category.
class ScopedTraceCapture {
public:
    ScopedTraceCapture() {
        previous_ = kvocore::debug::SetTraceSink(
            [this](const std::string& line) { lines_.push_back(line); });
        kvocore::debug::SetTraceEnabled(true);
    }
    ~ScopedTraceCapture() {
        kvocore::debug::SetTraceEnabled(false);
        kvocore::debug::SetTraceSink(previous_);
    }
    ScopedTraceCapture(const ScopedTraceCapture&) = delete;
    ScopedTraceCapture& operator=(const ScopedTraceCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    kvocore::debug::TraceSink previous_;
    std::vector<std::string> lines_;
};

} // namespace testsupport
