// The panel scripts embedded in the library: every pair loads from the module's resources and
// parses; each sheet has the cells the script-driven view binds by name, computes what its
// panel writes back, and asks for the response curve with its graph's content width.

#include <algorithm>
#include <regex>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Module/Module.hpp"
#include "controls/BraskFlenScriptResources.hpp"
#include "kvobraskflen/UI_KVOFlenRoot.hpp"
#include "kvobraskflen/UI_Flen.hpp"
#include "oxc/ComponentTable.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvocore/ModuleResources.hpp"
#include "kvoui/controls/UI_Button.hpp"
#include "kvoui/controls/UI_Popup.hpp"
#include "script/dictionary_t.hpp"
#include "script/function_pack_t.hpp"
#include "script/sheet_t.hpp"
#include "script/string_t.hpp"
#include "uit/controls/UI_CurveEditor.hpp"
#include "uit/flen/AdapterFactory.hpp"

namespace {

using velmor::any_regular_t;
using velmor::array_t;
using velmor::dictionary_t;
using velmor::name_t;

/// One pair and the cells the code relies on: parameter indices with "in" and "out" cells (the
/// rest of 0 to count - 1 have none), the reserved input cells, the identifiers the code looks
/// up in the layout, and the content width the sheet asks the response curve for (0: none).
struct PanelCase {
    const char* baseName;
    /// The component whose view uses the pair, by the stand-in host's short name (none for the
    /// stretch panel, which no registration uses).
    const char* component;
    int count;
    std::vector<int> noIn;
    int firstOut, lastOut;
    std::vector<int> noOut;
    std::vector<const char*> reserved;
    std::vector<const char*> identifiers;
    int curveSize;
};

std::vector<PanelCase> Panels() {
    return {
        {"AdaptiveNoiseReductionUI", "AdaptiveNoiseReduction", 9, {}, 0, 7, {}, {}, {}, 0},
        {"AutoClickRemoverUI", "AutoClickRemover", 3, {}, 0, 1, {}, {}, {}, 0},
        {"AutoPhaseCorrectionUI", "AutoPhaseCorrection", 13, {}, 0, 11, {}, {},
         {"Checkbox_globalTimeShift", "Popup_TimeResolution", "Popup_Responsiveness", "Popup_AnalysisSize"}, 0},
        {"CenterChannelExtractUI", "CenterChannelExtract", 22, {}, 0, 19, {}, {"sample_rate"}, {}, 0},
        {"ChannelMixerUI", "ChannelMixer", 65, {}, 1, 64, {}, {}, {}, 0},
        {"ChorusUI", "Chorus", 13, {}, 0, 12, {}, {}, {}, 0},
        {"DelayUI", "Delay", 8, {}, 0, 6, {}, {"sample_rate"}, {}, 0},
        {"DynamicsUI", "Dynamics", 32, {}, 0, 31, {}, {"sample_rate", "suspended"},
         {"CurveEditor", "AddPointButton", "DeletePointButton", "InvertButton"}, 370},
        {"EchoUI", "Echo", 18, {}, 0, 16, {}, {"sample_rate"}, {}, 0},
        {"FlangerUI", "Flanger", 10, {}, 0, 9, {}, {}, {}, 0},
        {"FullReverbUI", "FullReverb", 28, {}, 0, 21, {}, {"sample_rate"}, {}, 380},
        {"GraphicEQ10Bands", "GraphicEQ10Bands", 15, {3}, 0, 13, {3}, {}, {}, 0},
        {"GraphicEQ20BandsUI", "GraphicEQ20Bands", 25, {3}, 0, 23, {3}, {}, {}, 0},
        {"GraphicEQ30BandsUI", "GraphicEQ30Bands", 35, {3}, 0, 33, {3}, {}, {}, 0},
        {"HardLimiterUI", "HardLimiter", 5, {}, 0, 4, {}, {}, {}, 0},
        {"IntraClipUI", "IntraClipComponent", 8, {}, 0, 7, {}, {}, {}, 0},
        {"ParametricEQ", "ParametricEQ", 45, {31}, 0, 44, {31, 43}, {"sample_rate"}, {}, 570},
        {"ReverbUI", "Reverb", 9, {}, 0, 6, {}, {}, {}, 0},
        {"StretchUI", nullptr, 21, {}, 0, 18, {}, {"current_duration"}, {}, 0},
        {"StudioReverbUI", "StudioReverb", 13, {8}, 0, 10, {8}, {}, {}, 0},
    };
}

const char* const kReservedInputs[] = {"sample_rate", "suspended", "current_duration"};

std::string Resource(const char* baseName, const char16_t* type) {
    UTF16String name;
    kvocore::utility::AsciiToUTF16(name, baseName, std::strlen(baseName));
    kvocore::utility::BinaryData bytes;
    EXPECT_TRUE(kvocore::utility::GetBinaryFromModule(oxcui::module::GetModuleInstance(), name,
                                                      UTF16String(type), bytes))
        << baseName;
    return std::string(bytes.begin(), bytes.end());
}

name_t Cell(const char* prefix, int i) { return name_t((prefix + std::to_string(i)).c_str()); }

/// A sheet with the functions the panel sheets call: get_curve_data answers a flat curve of
/// the requested size and records the sizes asked for.
class PanelSheet {
public:
    explicit PanelSheet(const std::string& text) : sheet_(std::make_shared<velmor::sheet_t>()) {
        velmor::sheet_t* raw = sheet_.get();
        sheet_->machine.install_variable_lookup([raw](name_t name) { return raw->get(name); });
        pack_.add_unnamed(name_t("get_curve_data"), [this](const array_t& args) {
            const dictionary_t& d = args.at(0).cast<dictionary_t>();
            int size = 0;
            velmor::dictionary_try_get_integer(d, name_t("size"), size);
            sizes.insert(size);
            return any_regular_t(array_t(static_cast<std::size_t>(size), any_regular_t(0.0)));
        });
        pack_.install_into(sheet_->machine);
        std::istringstream in(text);
        kvobraskflen::UI_Flen flen(nullptr, nullptr);
        flen.ParseBraskScript(in, sheet_, "property model description");
        sheet_->update();
    }

    std::shared_ptr<velmor::sheet_t> Shared() const { return sheet_; }
    velmor::sheet_t& operator*() { return *sheet_; }
    velmor::sheet_t* operator->() { return sheet_.get(); }

    /// As the view pushes the filter's values: set, reinitialise, update.
    void Push(const std::vector<std::pair<const char*, double>>& cells) {
        for (const auto& [name, value] : cells) {
            sheet_->set(name_t(name), any_regular_t(value));
        }
        sheet_->reinitialize_interface_cells();
        sheet_->update();
    }
    /// As a control writes its cell.
    void Control(const char* name, any_regular_t value) {
        sheet_->set(name_t(name), std::move(value));
        sheet_->update();
    }
    double Number(const char* name) { return sheet_->get(name_t(name)).cast<double>(); }
    double Out(int i) { return sheet_->get(Cell("out", i)).cast<double>(); }
    double In(int i) { return sheet_->get(Cell("in", i)).cast<double>(); }

    std::set<int> sizes;

private:
    std::shared_ptr<velmor::sheet_t> sheet_;
    velmor::function_pack_t pack_;
};

TEST(PanelScriptsTest, EveryPairIsSevenBitAsciiWithCrLfLines) {
    for (const PanelCase& panel : Panels()) {
        for (const char16_t* type : {u"brk", u"flen"}) {
            const std::string text = Resource(panel.baseName, type);
            ASSERT_FALSE(text.empty()) << panel.baseName;
            EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << panel.baseName;
            for (std::size_t k = 0; k < text.size(); ++k) {
                const unsigned char c = static_cast<unsigned char>(text[k]);
                ASSERT_LT(c, 0x80) << panel.baseName << " byte " << k;
                ASSERT_NE(c, 0) << panel.baseName << " byte " << k;
                if (c == '\n') {
                    ASSERT_TRUE(k > 0 && text[k - 1] == '\r') << panel.baseName << " byte " << k;
                }
                if (c == '\r') {
                    ASSERT_TRUE(k + 1 < text.size() && text[k + 1] == '\n') << panel.baseName;
                }
            }
        }
    }
}

TEST(PanelScriptsTest, EverySheetHasTheParameterAndReservedCellsOfItsPanel) {
    for (const PanelCase& panel : Panels()) {
        SCOPED_TRACE(panel.baseName);
        PanelSheet sheet(Resource(panel.baseName, u"brk"));
        for (int i = 0; i < panel.count + 2; ++i) {
            const bool in = i < panel.count &&
                            std::find(panel.noIn.begin(), panel.noIn.end(), i) == panel.noIn.end();
            const bool out = i >= panel.firstOut && i <= panel.lastOut &&
                             std::find(panel.noOut.begin(), panel.noOut.end(), i) == panel.noOut.end();
            EXPECT_EQ(sheet->has_input(Cell("in", i)), in) << "in" << i;
            EXPECT_EQ(sheet->has_interface(Cell("out", i)), out) << "out" << i;
            // "out" cells are computed, never settable.
            EXPECT_FALSE(sheet->has_input(Cell("out", i))) << "out" << i;
        }
        for (const char* reserved : kReservedInputs) {
            const bool declared = std::find_if(panel.reserved.begin(), panel.reserved.end(),
                                               [&](const char* r) { return std::string(r) == reserved; }) !=
                                  panel.reserved.end();
            EXPECT_EQ(sheet->has_input(name_t(reserved)), declared) << reserved;
        }
        EXPECT_EQ(sheet->has_input(name_t("time_format")), std::string(panel.baseName) == "StretchUI");
        if (panel.curveSize != 0) {
            EXPECT_EQ(sheet.sizes, std::set<int>{panel.curveSize});
        } else {
            EXPECT_TRUE(sheet.sizes.empty());
        }
    }
}

// Opened with its defaults, a panel computes for every parameter it writes exactly the value it
// read: nothing is written back until a control moves. Likewise with every parameter at 1.
TEST(PanelScriptsTest, EverySheetWritesBackTheValuesItReadUntilAControlMoves) {
    for (const PanelCase& panel : Panels()) {
        SCOPED_TRACE(panel.baseName);
        for (bool ones : {false, true}) {
            PanelSheet sheet(Resource(panel.baseName, u"brk"));
            if (ones) {
                std::vector<std::string> names;
                for (int i = 0; i < panel.count; ++i) {
                    if (sheet->has_input(Cell("in", i))) {
                        names.push_back("in" + std::to_string(i));
                    }
                }
                std::vector<std::pair<const char*, double>> cells;
                for (const std::string& n : names) {
                    cells.emplace_back(n.c_str(), 1.0);
                }
                sheet.Push(cells);
            }
            for (int i = panel.firstOut; i <= panel.lastOut; ++i) {
                // The dynamics panel's tab parameter is always written back as 0.
                const bool fixed = std::string(panel.baseName) == "DynamicsUI" && i == 16;
                if (!sheet->has_interface(Cell("out", i)) || fixed) {
                    continue;
                }
                EXPECT_EQ(static_cast<float>(sheet.Out(i)), static_cast<float>(sheet.In(i)))
                    << "out" << i << (ones ? " (all ones)" : " (defaults)");
            }
        }
    }
}

/// Parses a layout script as the view does: over the panel's sheet, with the toolkit's widget
/// adapters, the module's images, and the channel-name functions of a stereo filter.
std::unique_ptr<kvobraskflen::UI_KVOFlenRoot> ParseLayout(const std::string& text, PanelSheet& sheet,
                                                          velmor::function_pack_t& pack) {
    pack.add_unnamed(name_t("get_input_channel_abbrev"), [](const array_t& args) {
        const int channel = static_cast<int>(args.at(0).cast<double>());
        return any_regular_t(velmor::string_t(channel == 0 ? "L" : channel == 1 ? "R" : ""));
    });
    pack.add_unnamed(name_t("get_output_channel_abbrev_array"), [](const array_t&) {
        array_t items;
        for (int channel : {0, 1}) {
            dictionary_t item;
            item[name_t("name")] = any_regular_t(velmor::string_t(channel == 0 ? "L" : "R"));
            item[name_t("value")] = any_regular_t(static_cast<double>(channel));
            items.push_back(any_regular_t(std::move(item)));
        }
        return any_regular_t(std::move(items));
    });
    kvobraskflen::UI_Flen flen(nullptr, nullptr);
    flen.SetResourceProvider([](name_t file) {
        return oxcui::controls::ReadNamedModuleResource(file, oxcui::module::GetModuleInstance());
    });
    pack.install_into(flen.GetLayoutEngineVM());
    flen.SetClientWidgetAdpaterFactory(uit::flen::GetAdapterFactoryProc());
    std::istringstream in(text);
    return flen.ParseFlenScript(in, sheet.Shared(), nullptr);
}

// Every layout parses over its sheet into a tree of controls whose top node is the layout's
// view, and the controls that code looks up by identifier are there with their types.
TEST(PanelScriptsTest, EveryLayoutParsesOverItsSheetWithTheIdentifiedControls) {
    for (const PanelCase& panel : Panels()) {
        SCOPED_TRACE(panel.baseName);
        PanelSheet sheet(Resource(panel.baseName, u"brk"));
        velmor::function_pack_t pack;
        std::unique_ptr<kvobraskflen::UI_KVOFlenRoot> root;
        try {
            root = ParseLayout(Resource(panel.baseName, u"flen"), sheet, pack);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->GetRootNode(), nullptr);
        for (const char* identifier : panel.identifiers) {
            UTF16String wide;
            kvocore::utility::AsciiToUTF16(wide, identifier, std::strlen(identifier));
            const auto control = root->GetViewHolder().GetControl(wide);
            ASSERT_NE(control, nullptr) << identifier;
            const std::string id = identifier;
            kvoui::ui::UI_Node* node = control.get();
            if (id == "CurveEditor") {
                EXPECT_NE(dynamic_cast<uit::controls::UI_CurveEditor*>(node), nullptr);
            } else if (id.rfind("Popup_", 0) == 0) {
                EXPECT_NE(dynamic_cast<kvoui::controls::UI_Popup*>(node), nullptr) << identifier;
            } else if (id.rfind("Checkbox_", 0) == 0) {
                EXPECT_NE(dynamic_cast<kvoui::controls::UI_Checkbox*>(node), nullptr);
            } else {
                EXPECT_NE(dynamic_cast<kvoui::controls::UI_Button*>(node), nullptr) << identifier;
            }
        }
        kvobraskflen::UI_Flen::Release(root.get());
    }
}

// The stand-in host opens each panel with its defaults: its component's stand-in filter starts
// with the values the sheet's parameter cells start with.
TEST(PanelScriptsTest, EveryStandInComponentStartsWithItsPanelsDefaults) {
    for (const PanelCase& panel : Panels()) {
        if (panel.component == nullptr) {
            continue;
        }
        SCOPED_TRACE(panel.baseName);
        const oxc::ComponentDescription* component = oxc::FindComponent(panel.component);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->parameterCount, panel.count);
        const auto filter = oxc::CreateStandInFilter(*component);
        PanelSheet sheet(Resource(panel.baseName, u"brk"));
        for (int i = 0; i < panel.count; ++i) {
            if (sheet->has_input(Cell("in", i))) {
                EXPECT_EQ(filter->GetParameterValue(i), static_cast<float>(sheet.In(i))) << "in" << i;
            }
        }
    }
}

// The images a layout names by file name are PNG resources of the module, each with its dark
// variant ("_D" before the extension); the dynamics and parametric-equalizer layouts name them.
TEST(PanelScriptsTest, EveryImageALayoutNamesIsAResourceInBothVariants) {
    const std::regex image("\"([A-Za-z_]+)\\.png\"");
    std::set<std::string> named;
    for (const PanelCase& panel : Panels()) {
        const std::string text = Resource(panel.baseName, u"flen");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), image); it != std::sregex_iterator();
             ++it) {
            named.insert((*it)[1]);
        }
    }
    EXPECT_EQ(named, (std::set<std::string>{"P_Minus_N", "P_Plus_N", "P_Reset_Sm_N", "SP_Invert_Sm_N",
                                            "SP_HighShelf_FirstOrder_Sm_N", "SP_HighShelf_SecondOrder_Sm_N",
                                            "SP_LowShelf_FirstOrder_Sm_N", "SP_LowShelf_SecondOrder_Sm_N"}));
    for (const std::string& name : named) {
        for (const std::string& variant : {name, name + "_D"}) {
            UTF16String wide;
            kvocore::utility::AsciiToUTF16(wide, variant.c_str(), variant.size());
            kvocore::utility::BinaryData bytes;
            ASSERT_TRUE(kvocore::utility::GetBinaryFromModule(oxcui::module::GetModuleInstance(), wide,
                                                              u"png", bytes))
                << variant;
            ASSERT_GT(bytes.size(), 8u);
            EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG") << variant;
        }
    }
}

} // namespace
