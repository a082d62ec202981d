#pragma once

// The kinds of live objects the stand-in graphics manager hands out (engines/TypedProcedure.hpp):
// what its factories make and its getters lend, for tests that make such objects themselves.

#include "engines/TypedProcedure.hpp"

namespace engines::detail {

/// An object its wrappers reach through interface tables only (colour spaces, paints, ...).
extern const ObjectKind kHOVObject;
/// A graphic whose type is the group type.
extern const ObjectKind kHOVGraphicGroup;
/// Ports: a plain port, a graphics-state port, a flattening port (a graphics-state port that
/// the flattening interface recognises), a graphix port; each implements the port classes of
/// its kind.
extern const ObjectKind kHOVPortObject;
extern const ObjectKind kHOVGStatePortObject;
extern const ObjectKind kHOVFlatteningPortObject;
extern const ObjectKind kHOVGraphixPortObject;
/// A colour-pipeline line segment (a port as well), and a colour-conversion segment.
extern const ObjectKind kKQLineSegmentObject;
extern const ObjectKind kKQColorConvSegmentObject;
/// A print device controller and a virtual image, each implementing its class.
extern const ObjectKind kHOVPrintDeviceControllerObject;
extern const ObjectKind kHOVVirtualImageObject;

/// Defines the kinds' implementations in the binder (at the engine's start).
void DefineHOVObjectKinds();

} // namespace engines::detail
