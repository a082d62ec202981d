#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvocore/UTF16String.hpp"

namespace oxcui::module {

/// Makes the finished editor view of an effect instance; may be empty.
using FactoryFunction = boost::function<boost::intrusive_ptr<controls::AudioComponentEditorViewBase>(
    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter>)>;

/// The library's factory of editor views: one factory function per component ID, filled by the
/// static registrations of the library's load. Not guarded: registrations run on the loader's
/// thread, requests on the host's UI thread.
class OXCUI_EXPORT ComponentUIFactory {
public:
    /// The one factory, constructed (empty) by the first call and destroyed at unload.
    static ComponentUIFactory& GetInstance();

    ComponentUIFactory(const ComponentUIFactory&) = delete;
    ComponentUIFactory& operator=(const ComponentUIFactory&) = delete;

    /// Registers `function` under `componentID`. An empty function is ignored; an ID that is
    /// registered already keeps its first function. Nothing is reported in either case.
    void RegisterFactoryFunction(const UTF16String& componentID, FactoryFunction function);

    /// The editor view for `filter`: empty for a null filter or an unregistered component ID,
    /// otherwise what the registered function returns. Its exceptions pass to the caller.
    boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
    CreateViewForComponent(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) const;

    /// True when a function is registered under exactly this ID.
    bool IsRegistered(const UTF16String& componentID) const;
    /// The registered IDs, in the map's order (16-bit code units compared as unsigned numbers).
    std::vector<UTF16String> GetRegisteredComponentIDs() const;
    std::size_t GetRegisteredCount() const noexcept { return functions_.size(); }

private:
    ComponentUIFactory();
    ~ComponentUIFactory();

    std::map<UTF16String, FactoryFunction> functions_;
};

/// A static registration: its constructor hands one (component ID, function) pair to the
/// factory; its destructor does nothing, so the registration lasts as long as the factory.
class OXCUI_EXPORT ComponentUIFactoryRegistrar {
public:
    ComponentUIFactoryRegistrar(const UTF16String& componentID, FactoryFunction function);
    ~ComponentUIFactoryRegistrar();

    ComponentUIFactoryRegistrar(const ComponentUIFactoryRegistrar&) = delete;
    ComponentUIFactoryRegistrar& operator=(const ComponentUIFactoryRegistrar&) = delete;
};

} // namespace oxcui::module
