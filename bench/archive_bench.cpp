// Reading each UI node archive of the library into its value tree, against pugixml parsing the
// same bytes with the same options (what the reader parses a document with when it is not
// plain). Each iteration times a batch of reads and then a batch of pugixml parses;
// "ratio_vs_pugixml" is reader over pugixml.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <string>

#include "Module/Module.hpp"
#include "kvoui/UI_NodeArchive.hpp"
#include "platform/ModuleResources.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds(clock_type::duration d) {
    return std::chrono::duration<double>(d).count();
}

const char* const archives[] = {
    "StereoExpander",  "Amplify",          "PitchShift",          "Doppler",
    "NotchFilter",     "AutoPitchCorrect", "GraphicPhaseShifter", "FFTFilter",
    "ScientificFilter"};

void BM_Archive(benchmark::State& state, const char* name) {
    const platform::EmbeddedResource* resource =
        platform::FindModuleResource(oxcui::module::GetModuleInstance(), name, "XML");
    if (resource == nullptr) {
        state.SkipWithError("no such archive");
        return;
    }
    const std::string archive = name;
    constexpr int batch = 20;
    double reader_s = 0, pugi_s = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (int i = 0; i < batch; ++i) {
            kvoui::ui::ArchiveDocument document =
                kvoui::ui::ParseNodeArchive(archive, resource->data, resource->size);
            benchmark::DoNotOptimize(document);
        }
        const auto t1 = clock_type::now();
        for (int i = 0; i < batch; ++i) {
            pugi::xml_document document;
            pugi::xml_parse_result result = document.load_buffer(
                resource->data, resource->size, pugi::parse_default | pugi::parse_declaration,
                pugi::encoding_utf8);
            benchmark::DoNotOptimize(result);
        }
        const auto t2 = clock_type::now();
        state.SetIterationTime(seconds(t1 - t0));
        reader_s += seconds(t1 - t0);
        pugi_s += seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations()) * batch;
    state.counters["reader_us"] = reader_s / n * 1e6;
    state.counters["pugixml_us"] = pugi_s / n * 1e6;
    state.counters["ratio_vs_pugixml"] = reader_s / pugi_s;
    state.counters["bytes"] = static_cast<double>(resource->size);
}

const bool registered = [] {
    for (const char* name : archives) {
        benchmark::RegisterBenchmark((std::string("archive/") + name).c_str(), BM_Archive, name)
            ->UseManualTime()
            ->MinTime(0.05)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
