#pragma once

#include "kvocore/UTF16String.hpp"

namespace oxcore::utility {

/// The name of a note of the twelve-tone scale, for key choosers: note 0 is A, and each number
/// above goes up a semitone (1 A#, 2 B, 3 C, ... 11 G#); numbers outside 0 to 11 wrap round.
/// `octave` is appended as a number when it is 0 or more (-1: no octave). With `useFlats`
/// the black keys are named as flats (Bb) instead of sharps (A#). Writes the name into `out`
/// and returns it.
UTF16String& GetNoteString(UTF16String& out, int note, int octave, bool useFlats);

} // namespace oxcore::utility
