#include "Module/ComponentUIFactory.hpp"

namespace oxcui::module {

ComponentUIFactory& ComponentUIFactory::GetInstance() {
    static ComponentUIFactory factory;
    return factory;
}

ComponentUIFactory::ComponentUIFactory() = default;

ComponentUIFactory::~ComponentUIFactory() = default;

void ComponentUIFactory::RegisterFactoryFunction(const UTF16String& componentID,
                                                 FactoryFunction function) {
    if (function.empty()) {
        return;
    }
    functions_.emplace(componentID, std::move(function)); // keeps an existing entry
}

boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
ComponentUIFactory::CreateViewForComponent(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) const {
    boost::intrusive_ptr<controls::AudioComponentEditorViewBase> view;
    if (!filter) {
        return view;
    }
    const UTF16String key = filter->GetComponentID();
    const auto found = functions_.lower_bound(key);
    if (found == functions_.end() || found->first != key) {
        return view;
    }
    view = found->second(filter);
    return view;
}

bool ComponentUIFactory::IsRegistered(const UTF16String& componentID) const {
    return functions_.find(componentID) != functions_.end();
}

std::vector<UTF16String> ComponentUIFactory::GetRegisteredComponentIDs() const {
    std::vector<UTF16String> ids;
    ids.reserve(functions_.size());
    for (const auto& entry : functions_) {
        ids.push_back(entry.first);
    }
    return ids;
}

ComponentUIFactoryRegistrar::ComponentUIFactoryRegistrar(const UTF16String& componentID,
                                                         FactoryFunction function) {
    ComponentUIFactory::GetInstance().RegisterFactoryFunction(componentID, std::move(function));
}

ComponentUIFactoryRegistrar::~ComponentUIFactoryRegistrar() = default;

} // namespace oxcui::module
