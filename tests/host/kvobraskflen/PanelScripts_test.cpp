// Every panel-script pair of the library parses: the sheet into a sheet that updates, the
// layout into a bound tree that lays out, with the standard functions stood in for.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "kvobraskflen/UI_Flen.hpp"
#include "script/dictionary_t.hpp"
#include "script/sheet_t.hpp"
#include "script/stream_error_t.hpp"
#include "script/string_t.hpp"
#include "uit/flen/AdapterFactory.hpp"

namespace {

using velmor::any_regular_t;
using velmor::name_t;

// The view's functions as the panels call them, on a stereo filter.
any_regular_t StandardFunction(name_t name, const velmor::array_t& args) {
    const std::string f = name.c_str();
    if (f == "get_output_channel_abbrev_array" || f == "get_output_channel_name_array") {
        velmor::array_t items;
        // Two entries stand for a stereo output: L with value 0 and R with value 1, each a
        // dictionary of name and value.
        for (double i : {0.0, 1.0}) {
            velmor::dictionary_t d;
            d[name_t("name")] = any_regular_t(velmor::string_t(std::string(i == 0 ? "L" : "R")));
            d[name_t("value")] = any_regular_t(i);
            items.push_back(any_regular_t(d));
        }
        return any_regular_t(items);
    }
    // The two array functions must be matched first, since their names also start with "get_" and
    // contain "channel"; here they would yield a single string instead of an array.
    if (f.rfind("get_", 0) == 0 && f.find("channel") != std::string::npos)
        return any_regular_t(velmor::string_t(std::string("L")));
    if (f == "get_curve_data") {
        std::int32_t size = 0;
        velmor::dictionary_try_get_integer(args.at(0).cast<velmor::dictionary_t>(), name_t("size"),
                                           size);
        // The clamp comes before the cast: a size of -1 gives an empty array, where casting it
        // directly to size_t would ask for an enormous one.
        return any_regular_t(
            velmor::array_t(static_cast<std::size_t>(std::max(size, 0)), any_regular_t(0.0)));
    }
    // Handing back the first argument lets an expression wrapped in trace keep its value.
    if (f == "trace")
        return args.at(0);
    throw std::runtime_error("Function '" + f + "' not defined.");
}

// Layout keywords evaluate to their own names and are tested before the sheet, so a cell with the
// same name would be hidden by them. Other names are read from the sheet, or throw when it is
// null.
any_regular_t Reflected(name_t name, velmor::sheet_t* sheet) {
    static const char* const kNames[] = {
        "align_left",         "align_right", "align_top", "align_bottom", "align_center",
        "align_proportional", "align_fill",  "place_row", "place_column", "place_overlay"};
    for (const char* n : kNames) {
        if (std::string(name.c_str()) == n)
            return any_regular_t(name);
    }
    if (sheet)
        return sheet->get(name);
    throw std::runtime_error("Variable lookup failed");
}

std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps line ends as stored. A file that can't be opened gives an empty string,
    // not an exception.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PanelScripts, EveryPairParsesBindsAndLaysOut) {
    const std::filesystem::path dir(OXCUI_PANEL_DIR);
    int pairs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".brk")
            continue;
        const std::string base = entry.path().stem().string();
        SCOPED_TRACE(base);
        // Counted before parsing, so a pair that fails still counts towards the total below.
        ++pairs;
        auto sheet = std::make_shared<velmor::sheet_t>();
        velmor::sheet_t* raw = sheet.get();
        // The sheet's own machine holds this lambda, so it captures a raw pointer; a captured
        // shared_ptr would form a cycle and keep the sheet alive.
        sheet->machine.install_variable_lookup([raw](name_t n) { return Reflected(n, raw); });
        sheet->machine.install_unnamed_function_lookup(&StandardFunction);
        // Handlers inside the loop let the remaining pairs run after one throws.
        try {
            kvobraskflen::UI_Flen sheetParser(nullptr, nullptr);
            std::istringstream sheetText(Read(entry.path()));
            sheetParser.ParseBraskScript(sheetText, sheet, "property model description");
            sheet->update();

            kvobraskflen::UI_Flen layoutParser(nullptr, nullptr);
            // With no sheet passed, a name looked up here resolves only if it is a layout keyword.
            layoutParser.GetLayoutEngineVM().install_variable_lookup(
                [](name_t n) { return Reflected(n, nullptr); });
            layoutParser.GetLayoutEngineVM().install_unnamed_function_lookup(&StandardFunction);
            layoutParser.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
            std::filesystem::path layoutPath = entry.path();
            layoutPath.replace_extension(".flen");
            std::istringstream layoutText(Read(layoutPath));
            auto root = layoutParser.ParseFlenScript(layoutText, sheet, nullptr);
            // Unlike the EXPECT checks, this one leaves the test at once, skipping the remaining
            // pairs.
            ASSERT_TRUE(root);
            auto& holder = root->GetViewHolder();
            holder.GetRecalcLayoutSlot() = [&holder] {
                holder.GetLayoutSolver().solve_layout(0, 0, 0);
            };
            auto size = holder.GetLayoutSolver().solve_layout(0, 0, 0);
            EXPECT_GT(size.first, 100);
            EXPECT_GT(size.second, 40);
            // Queued calls run while the tree still exists, as holder is a reference obtained from
            // root.
            kvobraskflen::FlushDeferredCalls(holder.GetUpdateQueue());
            kvobraskflen::UI_Flen::Release(root.get());
        } catch (const velmor::stream_error_t& e) {
            ADD_FAILURE() << velmor::format_stream_error(e);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The exact count makes an empty directory fail, and must change whenever a pair is added or
    // removed.
    EXPECT_EQ(pairs, 20);
}

} // namespace
