#pragma once

// The kinds of live objects the stand-in font engine hands out (engines/TypedProcedure.hpp),
// for tests that make such objects themselves. Font-engine objects are binder containers
// underneath: their base interface's AddRef and Release move the container's count, and a
// font-engine object handle is one the typed procedures fill and look at.

#include <type_traits>

#include "engines/GY/GYInterface.hpp"
#include "engines/TypedProcedure.hpp"

namespace engines {

template <>
struct IsObjectHandle<gy::GYObject> : std::true_type {};

} // namespace engines

namespace engines::detail {

/// Font dictionaries (what the font factories make and the lookups find), font sets, CMaps and
/// encodings; the name calls and the boundary test answer for their own kind.
extern const ObjectKind kGYFontDictObject;
extern const ObjectKind kGYFontSetObject;
extern const ObjectKind kGYCMapObject;
extern const ObjectKind kGYEncodingObject;
/// Every other font-engine object (caches, font values, CSS descriptions, fallback sets, ...).
extern const ObjectKind kGYObject;
/// Texts, text lists, text lists with matrices and PostScript emitters, each implementing its
/// container class.
extern const ObjectKind kGYTextObject;
extern const ObjectKind kGYTextListObject;
extern const ObjectKind kGYTextWithCTMListObject;
extern const ObjectKind kGYPSEmitterObject;
/// The images and display lists it renders: graphics-manager objects, reached through that
/// engine's interface tables, that the text or font they come from lends.
extern const ObjectKind kGYGraphicObject;

/// The name of every glyph the engine describes; the engine holds one reference of its atom
/// from its start to its end and lends it.
inline constexpr const char* kGYGlyphName = "stand-in glyph";
/// The name of every font its set finds by name, an atom handed over with the font.
inline constexpr const char* kGYFoundFontName = "StandIn-Regular";

/// The font engine's object kinds and its own atoms: made at its start, given back at its end.
void StartGlyphorObjects();
void StopGlyphorObjects();

/// A font-engine object as the binder container it is, and back.
inline xub::XUBContainer ContainerOf(gy::GYObject object) {
    return reinterpret_cast<xub::XUBContainer>(object);
}
inline gy::GYObject GYObjectOf(xub::XUBContainer container) {
    return reinterpret_cast<gy::GYObject>(container);
}

} // namespace engines::detail
