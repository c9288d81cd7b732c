// One brush stamp composed over the source texture: the brush centred at _PaintUV.xy, _BrushScaleX by
// _BrushScaleY texture units, tinted by _PaintColor and blended by its alpha; an axis whose wrap flag
// (_PaintUV.z for u, .w for v) is 1 wraps across the edge, and _RepeatX / _RepeatY cover a whole axis.
#pragma queue 2000
#pragma property _BrushScaleX 0.2
#pragma property _BrushScaleY 0.2
#pragma property _PaintColor 1 0 0 1

#include "brush_stamp.glsli"

#ifdef FRAGMENT
uniform float _BrushScaleX;
uniform float _BrushScaleY;
uniform float _RepeatX;
uniform float _RepeatY;

void main() {
    fragColor = BrushStamp(vec2(_BrushScaleX, _BrushScaleY), bvec2(_PaintUV.z > 0.5, _PaintUV.w > 0.5),
                           bvec2(_RepeatX > 0.5, _RepeatY > 0.5));
}
#endif
