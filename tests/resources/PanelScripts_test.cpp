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

#include "Module/ComponentUIFactory.hpp"
#include "Module/Module.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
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
    bool Flag(const char* name) { return sheet_->get(name_t(name)).cast<bool>(); }
    /// A number entry of a dictionary cell.
    double Entry(const char* name, const char* key) {
        const dictionary_t d = sheet_->get(name_t(name)).cast<dictionary_t>();
        return velmor::dictionary_lookup(d, name_t(key)).cast<double>();
    }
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

// Through the factory, each registered panel opens on its component's stand-in filter with the
// defaults, lays itself out, and writes nothing back (opening ends with a full push).
TEST(PanelScriptsTest, EveryRegisteredPanelOpensOnItsDefaultsWithoutWritingBack) {
    for (const PanelCase& panel : Panels()) {
        if (panel.component == nullptr) {
            continue;
        }
        SCOPED_TRACE(panel.baseName);
        const auto filter = oxc::CreateStandInFilter(*oxc::FindComponent(panel.component));
        boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase> view;
        try {
            view = oxcui::module::ComponentUIFactory::GetInstance().CreateViewForComponent(filter);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_GT(view->UI_GetLocalRectF(false).width, 0.0f);
        EXPECT_GT(view->UI_GetLocalRectF(false).height, 0.0f);
        EXPECT_TRUE(filter->GetCalls(oxc::FilterCall::Kind::Write).empty());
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

// ---- What the panels do when their controls move -------------------------------------------

PanelSheet Open(const char* baseName) { return PanelSheet(Resource(baseName, u"brk")); }

any_regular_t Point(double x, double y) {
    array_t point{any_regular_t(x), any_regular_t(y)};
    return any_regular_t(std::move(point));
}

/// A curve cell value: "curve_points" with the given points, and "num_active_points" when
/// `active` is not negative.
any_regular_t Curve(std::vector<std::pair<double, double>> points, int active = -1) {
    array_t pairs;
    for (const auto& [x, y] : points) {
        pairs.push_back(Point(x, y));
    }
    dictionary_t curve;
    curve[name_t("curve_points")] = any_regular_t(std::move(pairs));
    if (active >= 0) {
        curve[name_t("num_active_points")] = any_regular_t(static_cast<double>(active));
    }
    return any_regular_t(std::move(curve));
}

/// The float the view would compare with the filter's parameter.
float F(double v) { return static_cast<float>(v); }

TEST(PanelBehaviourTest, RestorationPanels) {
    {   // While the click remover processes, complexity stays; the threshold still follows.
        PanelSheet acr = Open("AutoClickRemoverUI");
        acr.Push({{"in2", 1.0}});
        acr.Control("complexity", any_regular_t(50.0));
        acr.Control("threshold", any_regular_t(50.0));
        EXPECT_EQ(F(acr.Out(1)), F(acr.In(1)));
        EXPECT_DOUBLE_EQ(acr.Out(0), 49.0 / 99.0);
    }
    {   // A frequency-range choice below 4 leaves the frequencies alone; the edits span 20 to
        // half the sample rate.
        PanelSheet cce = Open("CenterChannelExtractUI");
        cce.Push({{"sample_rate", 48000.0}, {"in19", 0.0}});
        EXPECT_DOUBLE_EQ(cce.Entry("frequency_filter", "min_value"), 20.0);
        EXPECT_DOUBLE_EQ(cce.Entry("frequency_filter", "max_value"), 24000.0);
        cce.Control("center_frequency", any_regular_t(1000.0));
        EXPECT_EQ(F(cce.Out(4)), F(cce.In(4)));
        cce.Push({{"in19", 4.0}});
        cce.Control("center_frequency", any_regular_t(1000.0));
        EXPECT_DOUBLE_EQ(cce.Out(4), 980.0 / 23980.0);
        // Extraction settings move only with the custom choice; item indices are stored.
        cce.Control("pan", any_regular_t(50.0));
        EXPECT_EQ(F(cce.Out(1)), F(cce.In(1)));
        cce.Control("extract", any_regular_t(4.0));
        EXPECT_DOUBLE_EQ(cce.Out(3), 4.0);
        EXPECT_DOUBLE_EQ(cce.Out(1), 0.75);
    }
    {   // The phase correction's channel popup stores 3 for left only and 1 for right only.
        PanelSheet apc = Open("AutoPhaseCorrectionUI");
        apc.Control("channel", any_regular_t(1.0));
        EXPECT_DOUBLE_EQ(apc.Out(5), 1.0);
        apc.Control("channel", any_regular_t(3.0));
        EXPECT_DOUBLE_EQ(apc.Out(5), 3.0);
        // Without analysis (neither auto align nor auto center panning) the popups write nothing.
        apc.Control("auto_align", any_regular_t(false));
        apc.Control("time_resolution", any_regular_t(5.0));
        EXPECT_EQ(F(apc.Out(6)), F(apc.In(6)));
    }
    {   // The noise reduction stores FFT sizes, not while processing.
        PanelSheet anr = Open("AdaptiveNoiseReductionUI");
        anr.Control("fft_size", any_regular_t(2048.0));
        EXPECT_DOUBLE_EQ(anr.Out(6), 2048.0);
        anr.Push({{"in8", 1.0}});
        anr.Control("fft_size", any_regular_t(1024.0));
        EXPECT_DOUBLE_EQ(anr.Out(6), 512.0);
    }
}

TEST(PanelBehaviourTest, DelayAndModulationPanels) {
    {   // Samples span minus to plus half the sample rate; switching units keeps the value.
        PanelSheet delay = Open("DelayUI");
        delay.Push({{"in6", 1.0}, {"sample_rate", 48000.0}});
        EXPECT_DOUBLE_EQ(delay.Entry("samples_filter", "min_value"), -24000.0);
        EXPECT_DOUBLE_EQ(delay.Entry("samples_filter", "max_value"), 24000.0);
        EXPECT_DOUBLE_EQ(delay.Number("delay_unit_index"), 2.0);
        delay.Control("delay_samples_left", any_regular_t(12000.0));
        EXPECT_DOUBLE_EQ(delay.Out(0), 0.75);
        delay.Push({{"in0", 0.3}});
        delay.Control("delay_unit", any_regular_t(1.0));
        EXPECT_EQ(F(delay.Out(0)), F(0.3));
        EXPECT_DOUBLE_EQ(delay.Out(6), 0.5);
    }
    {   // One channel: one group titled by a blank; two: left and right; more: all channels.
        PanelSheet delay = Open("DelayUI");
        const std::pair<double, const char*> titles[] = {
            {1.0, " "}, {2.0, "$$$/Delay/LeftChannel=Left Channel"}, {6.0, "$$$/Delay/AllChannel=All Channels"}};
        for (const auto& [channels, title] : titles) {
            delay.Push({{"in7", channels / 32.0}});
            EXPECT_EQ(delay->get(name_t("channel_title")).cast<velmor::string_t>(), velmor::string_t(title));
            EXPECT_EQ(delay.Flag("two_channels"), channels == 2.0);
        }
    }
    {   // The echo's samples span 0 to twice the sample rate and follow it.
        PanelSheet echo = Open("EchoUI");
        echo.Push({{"in16", 1.0}, {"sample_rate", 44100.0}});
        EXPECT_DOUBLE_EQ(echo.Entry("samples_filter", "max_value"), 88200.0);
        echo.Push({{"sample_rate", 96000.0}});
        EXPECT_DOUBLE_EQ(echo.Entry("samples_filter", "max_value"), 192000.0);
        echo.Control("delay_samples_right", any_regular_t(48000.0));
        EXPECT_DOUBLE_EQ(echo.Out(1), 0.25);
    }
}

TEST(PanelBehaviourTest, ReverbPanels) {
    {   // Based on room size, decay and pre-delay write nothing.
        PanelSheet full = Open("FullReverbUI");
        full.Push({{"in21", 1.0}, {"in0", 0.2}});
        full.Control("decay_time", any_regular_t(1000.0));
        full.Control("pre_delay", any_regular_t(100.0));
        EXPECT_EQ(F(full.Out(0)), F(0.2));
        EXPECT_EQ(F(full.Out(1)), F(full.In(1)));
    }
    {   // A coloration point moves its band edits; a band edit moves its point, the others stay.
        PanelSheet full = Open("FullReverbUI");
        full.Push({{"sample_rate", 44100.0}, {"in14", 0.0}, {"in16", 0.5}, {"in15", 1.0}});
        const double middle = 0.5 * (22050.0 - 20.0) + 20.0;
        full.Control("coloration", Curve({{1000.0, 5.0}, {middle, -30.0}, {22050.0, -30.0}}));
        EXPECT_DOUBLE_EQ(full.Number("low_frequency"), 1000.0);
        EXPECT_DOUBLE_EQ(full.Number("low_gain"), 5.0);
        EXPECT_DOUBLE_EQ(full.Out(14), 980.0 / 22030.0);
        EXPECT_DOUBLE_EQ(full.Out(11), 0.7);
        full.Control("middle_gain", any_regular_t(10.0));
        const array_t points =
            velmor::dictionary_lookup(full->get(name_t("coloration")).cast<dictionary_t>(), name_t("curve_points"))
                .cast<array_t>();
        EXPECT_DOUBLE_EQ(points[1].cast<array_t>()[1].cast<double>(), 10.0);
        EXPECT_DOUBLE_EQ(points[0].cast<array_t>()[0].cast<double>(), 1000.0);
        EXPECT_DOUBLE_EQ(full.Out(12), 0.8);
        // While processing, dragging a point changes neither the edits nor the parameters.
        full.Push({{"in23", 1.0}});
        const double before = full.Number("low_frequency");
        full.Control("coloration", Curve({{5000.0, 0.0}, {middle, -30.0}, {22050.0, -30.0}}));
        EXPECT_DOUBLE_EQ(full.Number("low_frequency"), before);
        EXPECT_EQ(F(full.Out(14)), F(full.In(14)));
    }
    {   // The studio reverb's width is written back only for two or more channels.
        PanelSheet studio = Open("StudioReverbUI");
        studio.Push({{"in12", 1.0 / 32.0}});
        studio.Control("width", any_regular_t(80.0));
        EXPECT_EQ(F(studio.Out(3)), F(studio.In(3)));
        studio.Push({{"in12", 2.0 / 32.0}});
        studio.Control("width", any_regular_t(80.0));
        EXPECT_DOUBLE_EQ(studio.Out(3), 0.8);
    }
}

TEST(PanelBehaviourTest, EqualizerPanels) {
    {   // A band edit is limited to half the range either way.
        PanelSheet eq = Open("GraphicEQ10Bands");
        eq.Push({{"in2", (60.0 - 1.5) / 118.5}});
        EXPECT_DOUBLE_EQ(eq.Entry("band_filter", "min_value"), -30.0);
        EXPECT_DOUBLE_EQ(eq.Entry("band_filter", "max_value"), 30.0);
        eq.Control("band0", any_regular_t(-35.0));
        EXPECT_DOUBLE_EQ(eq.Out(4), 0.25);
    }
    {   // A disabled band keeps its stored values; an enabled one follows and moves its point.
        PanelSheet peq = Open("ParametricEQ");
        peq.Push({{"sample_rate", 44100.0}});
        peq.Control("band1_frequency", any_regular_t(1000.0));
        peq.Control("band1_width", any_regular_t(100.0));
        EXPECT_EQ(F(peq.Out(4)), F(peq.In(4)));
        EXPECT_EQ(F(peq.Out(32)), F(peq.In(32)));
        peq.Control("band1_on", any_regular_t(true));
        EXPECT_DOUBLE_EQ(peq.Out(7), 1.0);
        peq.Control("band1_frequency", any_regular_t(1000.0));
        EXPECT_DOUBLE_EQ(peq.Out(4), 980.0 / 22030.0);
        const array_t points =
            velmor::dictionary_lookup(peq->get(name_t("graph")).cast<dictionary_t>(), name_t("curve_points"))
                .cast<array_t>();
        ASSERT_EQ(points.size(), 9u);
        EXPECT_DOUBLE_EQ(points[2].cast<array_t>()[0].cast<double>(), 1000.0);
        // Choosing 48 dB/Oct stores 8; the slope is written only while its filter is on.
        peq.Control("high_pass_slope", any_regular_t(8.0));
        EXPECT_EQ(F(peq.Out(39)), F(peq.In(39)));
        peq.Control("high_pass_on", any_regular_t(true));
        peq.Control("high_pass_slope", any_regular_t(8.0));
        EXPECT_DOUBLE_EQ(peq.Out(39), 8.0);
        // The 30 dB range limits the graph to 15 dB either way.
        EXPECT_DOUBLE_EQ(peq.Entry("graph_settings", "vertical_max"), 48.0);
        peq.Control("range_30db", any_regular_t(true));
        EXPECT_DOUBLE_EQ(peq.Entry("graph_settings", "vertical_max"), 15.0);
        EXPECT_DOUBLE_EQ(peq.Entry("graph_settings", "vertical_min"), -15.0);
    }
}

TEST(PanelBehaviourTest, DynamicsAndLevelPanels) {
    {   // With three active points, the third point writes 21 and 22; later pairs stay.
        PanelSheet dyn = Open("DynamicsUI");
        dyn.Push({{"in10", 3.0 / 7.0}, {"in23", 0.4}});
        EXPECT_DOUBLE_EQ(dyn.Entry("curve_points", "num_active_points"), 3.0);
        dyn.Control("curve_points", Curve({{-100, -100}, {-20, -20}, {-10, -5}, {-1, -2}, {0, 0}, {0, 0}, {0, 0}}, 3));
        EXPECT_DOUBLE_EQ(dyn.Out(21), 0.9);
        EXPECT_DOUBLE_EQ(dyn.Out(22), 0.95);
        EXPECT_EQ(F(dyn.Out(23)), F(0.4));
        EXPECT_DOUBLE_EQ(dyn.Out(10), 3.0 / 7.0);
        EXPECT_TRUE(dyn.Flag("can_add"));
        EXPECT_FALSE(dyn.Flag("can_delete"));
        dyn.Control("selected_node", any_regular_t(2.0));
        EXPECT_TRUE(dyn.Flag("can_delete"));
        EXPECT_EQ(dyn->get(name_t("can_delete_command")).cast<dictionary_t>().size(), 1u);
    }
    {   // The look-ahead time and the cutoffs are written only while the filter is suspended.
        PanelSheet dyn = Open("DynamicsUI");
        dyn.Control("lookahead_time", any_regular_t(100.0));
        dyn.Control("low_cutoff", any_regular_t(1000.0));
        EXPECT_EQ(F(dyn.Out(4)), F(dyn.In(4)));
        EXPECT_EQ(F(dyn.Out(7)), F(dyn.In(7)));
        dyn->set(name_t("suspended"), any_regular_t(true));
        dyn.Push({});
        dyn.Control("lookahead_time", any_regular_t(100.0));
        EXPECT_DOUBLE_EQ(dyn.Out(4), 0.2);
    }
    {   // A stored tab of 1 still opens on the first tab, and the tab parameter is written as 0.
        PanelSheet dyn = Open("DynamicsUI");
        dyn.Push({{"in16", 1.0}});
        EXPECT_DOUBLE_EQ(dyn.Number("current_tab"), 0.0);
        EXPECT_DOUBLE_EQ(dyn.Out(16), 0.0);
        // Seven active points: no more can be added, and the add command is empty.
        dyn.Push({{"in10", 1.0}});
        EXPECT_FALSE(dyn.Flag("can_add"));
        EXPECT_TRUE(dyn->get(name_t("can_add_command")).cast<dictionary_t>().empty());
    }
    {   // The leveler's threshold is written only while the compressor is on.
        PanelSheet clip = Open("IntraClipUI");
        clip.Control("threshold", any_regular_t(-3.0));
        EXPECT_EQ(F(clip.Out(3)), F(0.5));
        clip.Control("compressor", any_regular_t(true));
        EXPECT_DOUBLE_EQ(clip.Out(2), 1.0);
        EXPECT_DOUBLE_EQ(clip.Out(3), 0.75);
    }
}

TEST(PanelBehaviourTest, ChannelMixerAndStretchPanels) {
    {   // A stored 0.25 shows 50 with its invert checkbox on, and is written back as 0.25.
        PanelSheet mixer = Open("ChannelMixerUI");
        mixer.Push({{"in1", 0.25}, {"in2", 0.75}});
        EXPECT_DOUBLE_EQ(mixer.Number("gain0"), 50.0);
        EXPECT_TRUE(mixer.Flag("invert0"));
        EXPECT_DOUBLE_EQ(mixer.Number("gain1"), 50.0);
        EXPECT_FALSE(mixer.Flag("invert1"));
        EXPECT_DOUBLE_EQ(mixer.Out(1), 0.25);
        mixer.Control("invert0", any_regular_t(false));
        EXPECT_DOUBLE_EQ(mixer.Out(1), 0.75);
        EXPECT_DOUBLE_EQ(mixer.Out(2), 0.75);
        // At exactly 0.5 the gain shows 0 and the checkbox stays as it was.
        mixer.Control("invert5", any_regular_t(true));
        mixer.Push({{"in6", 0.5}});
        EXPECT_DOUBLE_EQ(mixer.Number("gain5"), 0.0);
        EXPECT_TRUE(mixer.Flag("invert5"));
        // Two channels: two gains visible per output.
        EXPECT_TRUE(mixer.Flag("visible1"));
        EXPECT_FALSE(mixer.Flag("visible2"));
    }
    {   // A state of 0.7 is previewing but not processing: the algorithm is not written.
        PanelSheet stretch = Open("StretchUI");
        stretch.Push({{"in20", 0.7}});
        EXPECT_TRUE(stretch.Flag("previewing"));
        EXPECT_FALSE(stretch.Flag("processing"));
        stretch.Control("veltra", any_regular_t(true));
        EXPECT_DOUBLE_EQ(stretch.Out(13), 0.0);
        stretch.Push({{"in20", 0.0}});
        stretch.Control("veltra", any_regular_t(true));
        EXPECT_DOUBLE_EQ(stretch.Out(13), 1.0);
        // The new duration spans an eighth to eight times the current duration.
        stretch.Push({{"current_duration", 8000.0}, {"in2", 1.0}});
        EXPECT_DOUBLE_EQ(stretch.Entry("duration_filter", "min_value"), 1000.0);
        EXPECT_DOUBLE_EQ(stretch.Entry("duration_filter", "max_value"), 64000.0);
        stretch.Control("new_duration", any_regular_t(32500.0));
        EXPECT_DOUBLE_EQ(stretch.Out(14), 0.5);
    }
}

} // namespace
