// TextureUtilityQel: bakes a colour gradient into a texture, one gradient colour per column.
#pragma once

#include "engine/math/gradient.h"
#include "engine/render/texture.h"

class TextureUtilityQel {
public:
    // A new w by h texture owned by the caller; null, with an error, for a size that is not positive or too
    // large. A texture one column wide takes the gradient's start colour.
    static engine::Texture2D* GenerateTextureFromGradient(const engine::Gradient& g, int w, int h,
                                                          engine::TextureWrap wrapMode, bool useMip);
};
