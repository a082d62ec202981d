#include "kvobraskflen/UI_Flen.hpp"

#include <cstring>
#include <deque>
#include <istream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "kvobraskflen/LayoutParser.hpp"
#include "kvobraskflen/LayoutRecipe.hpp"
#include "kvobraskflen/ScriptLexer.hpp"
#include "kvobraskflen/SheetParser.hpp"
#include "script/sheet_t.hpp"

namespace kvobraskflen {

namespace {

constexpr std::size_t kMaxScriptSize = 16u << 20;

// The alignment and placement names a layout may write bare; the view installs a lookup of
// its own that answers the same names.
velmor::any_regular_t ReflectedLayoutName(velmor::name_t name) {
    static const char* const kNames[] = {
        "align_left",         "align_right", "align_top", "align_bottom", "align_center",
        "align_proportional", "align_fill",  "place_row", "place_column", "place_overlay"};
    for (const char* known : kNames) {
        if (std::strcmp(name.c_str(), known) == 0)
            return velmor::any_regular_t(name);
    }
    throw std::runtime_error("Variable lookup failed");
}

/// The scripts parsed so far in this process, by source name and text: parsing depends on
/// nothing else, so a text read again (the same panel opened again) is built from the parsed
/// form. Holds the most recent `kKept` texts of each language, `kKeptBytes` of text at most
/// (a longer text is parsed each time).
template <class Recipe>
class RecipeCache {
public:
    std::shared_ptr<const Recipe> Get(std::string_view text, const std::string& sourceName) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto found = recipes_.find(View(sourceName, text));
            if (found != recipes_.end())
                return found->second;
        }
        std::string whole(text);
        std::shared_ptr<const Recipe> recipe =
            Recipe::Parse(whole, std::make_shared<const std::string>(sourceName));
        if (whole.size() > kKeptBytes)
            return recipe;
        std::lock_guard<std::mutex> lock(mutex_);
        const auto placed = recipes_.emplace(Key(sourceName, std::move(whole)), recipe);
        if (placed.second) {
            order_.push_back(placed.first);
            bytes_ += placed.first->first.second.size();
            while (order_.size() > kKept || bytes_ > kKeptBytes) {
                bytes_ -= order_.front()->first.second.size();
                recipes_.erase(order_.front());
                order_.pop_front();
            }
        }
        return placed.first->second;
    }

private:
    static constexpr std::size_t kKept = 64;
    static constexpr std::size_t kKeptBytes = 4u << 20;
    using Key = std::pair<std::string, std::string>;
    using View = std::pair<std::string_view, std::string_view>;
    struct Less {
        using is_transparent = void;
        static View Of(const Key& k) { return View(k.first, k.second); }
        static const View& Of(const View& v) { return v; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Of(a) < Of(b);
        }
    };
    using Map = std::map<Key, std::shared_ptr<const Recipe>, Less>;
    std::mutex mutex_;
    Map recipes_;
    std::deque<typename Map::iterator> order_;
    std::size_t bytes_ = 0;
};

/// Scripts are small and the parsers keep the text whole (as `ReadWholeStream` does).
void CheckSize(std::string_view text, const std::string& sourceName) {
    if (text.size() > kMaxScriptSize)
        throw velmor::stream_error_t(
            "script text too large",
            velmor::line_position_t(1, 1, std::make_shared<const std::string>(sourceName)));
}

RecipeCache<SheetRecipe>& SheetRecipes() {
    static RecipeCache<SheetRecipe> cache;
    return cache;
}

RecipeCache<LayoutRecipe>& LayoutRecipes() {
    static RecipeCache<LayoutRecipe> cache;
    return cache;
}

} // namespace

UI_Flen::UI_Flen(const kvoui::pintel::SupplierInterface* supplier, kvoui::ui::UI_Node* node)
    : supplier_(supplier), node_(node) {
    layoutMachine_.install_variable_lookup(&ReflectedLayoutName);
}

UI_Flen::~UI_Flen() = default;

std::shared_ptr<velmor::sheet_t> UI_Flen::ParseBraskScript(std::istream& in,
                                                           std::shared_ptr<velmor::sheet_t> sheet,
                                                           const std::string& sourceName) {
    const std::string text =
        ReadWholeStream(in, std::make_shared<const std::string>(sourceName), kMaxScriptSize);
    return ParseBraskText(text, std::move(sheet), sourceName);
}

std::shared_ptr<velmor::sheet_t> UI_Flen::ParseBraskText(std::string_view text,
                                                         std::shared_ptr<velmor::sheet_t> sheet,
                                                         const std::string& sourceName) {
    if (!sheet)
        sheet = std::make_shared<velmor::sheet_t>();
    CheckSize(text, sourceName);
    SheetRecipes().Get(text, sourceName)->Apply(*sheet);
    return sheet;
}

void UI_Flen::SetResourceProvider(ResourceProvider provider) {
    provider_ = std::move(provider);
}

velmor::virtual_machine_t& UI_Flen::GetLayoutEngineVM() {
    return layoutMachine_;
}

void UI_Flen::SetClientWidgetAdpaterFactory(ClientWidgetAdapterFactory factory) {
    factory_ = std::move(factory);
}

std::unique_ptr<UI_KVOFlenRoot>
UI_Flen::ParseFlenScript(std::istream& in, std::shared_ptr<velmor::sheet_t> sheet,
                         std::shared_ptr<velmor::sheet_t> layoutSheet,
                         const std::string& sourceName) {
    const std::string text =
        ReadWholeStream(in, std::make_shared<const std::string>(sourceName), kMaxScriptSize);
    return ParseFlenText(text, std::move(sheet), std::move(layoutSheet), sourceName);
}

std::unique_ptr<UI_KVOFlenRoot> UI_Flen::ParseFlenText(std::string_view text,
                                                       std::shared_ptr<velmor::sheet_t> sheet,
                                                       std::shared_ptr<velmor::sheet_t> layoutSheet,
                                                       const std::string& sourceName) {
    CheckSize(text, sourceName);
    const std::shared_ptr<const LayoutRecipe> recipe = LayoutRecipes().Get(text, sourceName);
    LayoutParseContext context;
    context.machine = &layoutMachine_;
    context.factory = factory_;
    context.provider = provider_;
    context.supplier = supplier_;
    context.sheet = std::move(sheet);
    context.layoutSheet = std::move(layoutSheet);
    std::unique_ptr<UI_KVOFlenRoot> root = BuildLayout(*recipe, context);
    if (root && node_ && root->GetRootNode())
        node_->ChildPushBack(root->GetRootNode());
    return root;
}

void UI_Flen::Release(UI_KVOFlenRoot* root) {
    if (root)
        root->Release();
}

} // namespace kvobraskflen
