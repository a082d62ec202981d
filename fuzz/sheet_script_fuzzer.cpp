// libFuzzer harness for the sheet-language parser: every input either fills a sheet or raises
// an exception derived from std::exception (a stream_error_t for malformed text, the sheet's
// own errors for well-formed text that declares something impossible); anything else (a crash,
// a hang, a sanitizer report) is a finding. A sheet that parses is updated once, so that the
// compiled expressions run too.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "kvobraskflen/UI_Flen.hpp"
#include "script/sheet_t.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto sheet = std::make_shared<velmor::sheet_t>();
    velmor::sheet_t* raw = sheet.get();
    sheet->machine.install_variable_lookup([raw](velmor::name_t name) { return raw->get(name); });
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    kvobraskflen::UI_Flen flen(nullptr, nullptr);
    try {
        flen.ParseBraskScript(in, sheet, "fuzz");
        sheet->update();
    } catch (const std::exception&) {
        // A refused script, or a sheet that cannot be computed.
    }
    return 0;
}
