#pragma once

#include <boost/intrusive_ptr.hpp>

#include "controls/AudioComponentEditorViewBase.hpp"

/// The factory function of the script-driven effects, registered with `resourceBaseName` bound:
/// widens the name, takes the module's instance and drawing supplier and returns the finished
/// `oxcui::controls::BraskFlenAudioComponentEditorView`. Its exceptions pass to the caller.
boost::intrusive_ptr<oxcui::controls::AudioComponentEditorViewBase>
BraskFlenViewCreator(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                     const char* resourceBaseName);
