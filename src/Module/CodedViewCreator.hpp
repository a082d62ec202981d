#pragma once

#include <boost/intrusive_ptr.hpp>

#include "controls/AudioComponentEditorViewBase.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"

namespace oxcui::module {

/// The creation pattern of the coded views, for their factory functions: constructs a `View`
/// with the filter, calls its `Init` once and returns it with one reference. Exceptions from
/// the constructor or from `Init` pass to the caller; the half-built view is destroyed.
///
/// The view is held by the returned pointer from the start (not by a plain pointer during
/// `Init`), so that a reference which `Init` takes and drops again cannot destroy it, and a
/// failing `Init` does not leak it.
template <class View>
boost::intrusive_ptr<controls::AudioComponentEditorViewBase>
CreateCodedEditorView(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter) {
    boost::intrusive_ptr<View> view(new View(std::move(filter)));
    view->Init();
    return view;
}

} // namespace oxcui::module
