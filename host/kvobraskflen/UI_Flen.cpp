#include "kvobraskflen/UI_Flen.hpp"

#include <cstdint>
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
#include "platform/ModuleResources.hpp"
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
/// (a longer text is parsed each time). The text of a module resource (`resource`) is kept as
/// it is, until a table of resources is registered or unregistered; any other is copied.
template <class Recipe>
class RecipeCache {
public:
    std::shared_ptr<const Recipe> Get(std::string_view text, const std::string& sourceName,
                                      bool resource) {
        std::uint64_t version;
        {
            // The version is read under the lock, so that no other thread can forget the
            // entries of a newer one in between.
            std::lock_guard<std::mutex> lock(mutex_);
            version = platform::ModuleResourcesVersion();
            ForgetResourcesBefore(version);
            const auto found = recipes_.find(View(sourceName, text));
            if (found != recipes_.end())
                return found->second.recipe;
        }
        Entry entry;
        entry.sourceName = std::make_shared<const std::string>(sourceName);
        std::string_view kept = text;
        if (resource) {
            // The parsers read a string: a copy for the parse only.
            entry.recipe = Recipe::Parse(std::string(text), entry.sourceName);
        } else {
            // The copy read is the one kept: its characters stay where they are.
            entry.text = std::make_unique<const std::string>(text);
            entry.recipe = Recipe::Parse(*entry.text, entry.sourceName);
            kept = *entry.text;
        }
        if (text.size() > kKeptBytes)
            return entry.recipe;
        std::lock_guard<std::mutex> lock(mutex_);
        ForgetResourcesBefore(platform::ModuleResourcesVersion());
        if (resource && version != version_)
            return entry.recipe; // the resources changed while it was parsed
        const View key(*entry.sourceName, kept);
        const auto placed = recipes_.emplace(key, std::move(entry));
        if (placed.second) {
            order_.push_back(placed.first);
            bytes_ += placed.first->first.second.size();
            while (order_.size() > kKept || bytes_ > kKeptBytes) {
                bytes_ -= order_.front()->first.second.size();
                recipes_.erase(order_.front());
                order_.pop_front();
            }
        }
        return placed.first->second.recipe;
    }

private:
    static constexpr std::size_t kKept = 64;
    static constexpr std::size_t kKeptBytes = 4u << 20;
    /// A source name and a text: the entry's own, or a module resource's.
    using View = std::pair<std::string_view, std::string_view>;
    struct Entry {
        std::shared_ptr<const std::string> sourceName;
        /// The copy of a text that is no module resource.
        std::unique_ptr<const std::string> text;
        std::shared_ptr<const Recipe> recipe;
    };
    using Map = std::map<View, Entry>;

    /// Drops the entries that view resources when the tables of resources have changed since
    /// `version_` (their bytes may be gone), before any look-up compares a text with them.
    void ForgetResourcesBefore(std::uint64_t version) {
        if (version <= version_)
            return;
        version_ = version;
        std::deque<typename Map::iterator> order;
        for (const typename Map::iterator& i : order_) {
            if (i->second.text) {
                order.push_back(i);
            } else {
                bytes_ -= i->first.second.size();
                recipes_.erase(i);
            }
        }
        order_ = std::move(order);
    }

    std::mutex mutex_;
    Map recipes_;
    std::deque<typename Map::iterator> order_;
    std::size_t bytes_ = 0;
    std::uint64_t version_ = 0;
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
    return ParseBrask(text, std::move(sheet), sourceName, false);
}

std::shared_ptr<velmor::sheet_t>
UI_Flen::ParseBraskResourceText(std::string_view text, std::shared_ptr<velmor::sheet_t> sheet,
                                const std::string& sourceName) {
    return ParseBrask(text, std::move(sheet), sourceName, true);
}

std::shared_ptr<velmor::sheet_t> UI_Flen::ParseBrask(std::string_view text,
                                                     std::shared_ptr<velmor::sheet_t> sheet,
                                                     const std::string& sourceName, bool resource) {
    if (!sheet)
        sheet = std::make_shared<velmor::sheet_t>();
    CheckSize(text, sourceName);
    SheetRecipes().Get(text, sourceName, resource)->Apply(*sheet);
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
    return ParseFlen(text, std::move(sheet), std::move(layoutSheet), sourceName, false);
}

std::unique_ptr<UI_KVOFlenRoot>
UI_Flen::ParseFlenResourceText(std::string_view text, std::shared_ptr<velmor::sheet_t> sheet,
                               std::shared_ptr<velmor::sheet_t> layoutSheet,
                               const std::string& sourceName) {
    return ParseFlen(text, std::move(sheet), std::move(layoutSheet), sourceName, true);
}

std::unique_ptr<UI_KVOFlenRoot> UI_Flen::ParseFlen(std::string_view text,
                                                   std::shared_ptr<velmor::sheet_t> sheet,
                                                   std::shared_ptr<velmor::sheet_t> layoutSheet,
                                                   const std::string& sourceName, bool resource) {
    CheckSize(text, sourceName);
    const std::shared_ptr<const LayoutRecipe> recipe =
        LayoutRecipes().Get(text, sourceName, resource);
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
