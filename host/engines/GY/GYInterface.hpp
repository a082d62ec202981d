#pragma once

// The calling interface of the font engine beyond the binder's: the handle type of its objects.
// Both the font engine's stand-in (host/engines/GY) and the graphics binding's font-engine layer
// are written against it, so that a procedure declared with a font-engine object is told apart
// from one declared with a binder container.

namespace gy {

/// An opaque, reference-counted font-engine object (a font dictionary, font set, CMap,
/// encoding, text, ...); its count moves through the engine's base interface.
struct GYObjectBody;
using GYObject = GYObjectBody*;

} // namespace gy
