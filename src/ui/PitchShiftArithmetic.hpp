#pragma once

#include <cstdint>

/// The semitone and cent arithmetic of the pitch shifter's panel. The panel shows one stored
/// quantity, a frequency ratio, three ways (semitones, cents, ratio); these functions convert
/// between them with the panel's rounding. All work in double precision.
namespace oxcui::ui::pitchshift {

/// Rounds to a whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
std::int32_t MakeWhole(double x);

/// Rounds to hundredths, halves away from zero (12.125 gives 12.13).
double MakeHundredths(double x);

/// The frequency ratio of a transposition: 2 ^ ((cents / 100 + semitones) / 12).
double ConvertSemitoneAndCentsToRatio(double semitones, double cents);

/// The whole semitones below a ratio: floor(12 log2 r).
double ConvertRatioToSemitone(double ratio);

/// The cents above `ConvertRatioToSemitone`: the fraction of a semitone rounded to whole cents,
/// 0 to 100 inclusive (minus zero for an exact semitone step).
double ConvertRatioToCents(double ratio);

/// New semitones and cents for a ratio. `semitones` and `cents` carry the values shown now and
/// receive the new ones; the user's split between the two is kept when the ratio can still be
/// written with the shown semitones (within two of the plain split, cents within -100..100).
void ConvertRatioToSemitoneAndCents(double ratio, double& semitones, double& cents);

/// Rounds to a whole number of semitones: truncated toward zero, plus one above a half.
std::int16_t MakesureSemitonesIsInteger(double x);

} // namespace oxcui::ui::pitchshift
