/*
 * Multiplies a graphic's own colour by a tint that fades in unscaled time, worked out at each
 * read.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/Time.h"

DEFINE_COMPONENT(Graphic)

void Graphic::CrossFadeColor(Color tint, float seconds) { _tint.FadeTo(tint, seconds, Time::UnscaledNow()); }

Color Graphic::ShownColor() const { return _color * _tint.Value(Time::UnscaledNow()); }

void Graphic::Describe(Fields& f) { FIELDS(f, _color, _gray, _touch); }
