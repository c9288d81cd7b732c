// One brush stamp composed over a drawing on a cylinder: the brush centred at _PaintUV.xy, _BrushScale texture
// units across on both axes, tinted by _PaintColor and blended by its alpha; u wraps round the cylinder when
// _PaintUV.z is 1, and _RepeatY covers the whole of v. Texels outside the stamp are returned unchanged.
#pragma queue 2000
#pragma property _BrushScale 1
#pragma property _PaintColor 1 0 0 1

#include "brush_stamp.glsli"

#ifdef FRAGMENT
uniform float _BrushScale;
uniform float _RepeatY;

void main() {
    fragColor = BrushStamp(vec2(_BrushScale), bvec2(_PaintUV.z > 0.5, false), bvec2(false, _RepeatY > 0.5));
}
#endif
