#include "oxc/NoteNames.hpp"

#include <string>

namespace oxcore::utility {

namespace {

constexpr const char16_t* kSharpNames[12] = {u"A",  u"A#", u"B", u"C",  u"C#", u"D",
                                             u"D#", u"E",  u"F", u"F#", u"G",  u"G#"};
constexpr const char16_t* kFlatNames[12] = {u"A",  u"Bb", u"B", u"C",  u"Db", u"D",
                                            u"Eb", u"E",  u"F", u"Gb", u"G",  u"Ab"};

} // namespace

UTF16String& GetNoteString(UTF16String& out, int note, int octave, bool useFlats) {
    // Wrapped without overflow for any int, negative numbers included.
    const int wrapped = static_cast<int>(((static_cast<long long>(note) % 12) + 12) % 12);
    out = (useFlats ? kFlatNames : kSharpNames)[wrapped];
    if (octave >= 0) {
        for (char c : std::to_string(octave)) {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

} // namespace oxcore::utility
