// Image effects: components on a camera's object that rework the camera's finished picture, in component
// order, the last one writing the camera's target (or the window).
#pragma once

#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;
struct CameraFrame;

class ImageEffect : public Component {
public:
    static void Describe(Type<ImageEffect>& type);

private:
    // `source` holds the picture so far; write `destination` (null: the window) in full. Called only by a
    // renderer that draws pixels, with the camera's depth pictures bound as "_CameraDepthTexture" and
    // "_CameraDepthNormalsTexture" when its depth texture mode asks for them.
    virtual void RenderImage(RenderTexture& source, RenderTexture* destination) = 0;

    friend class ImageEffectChain;
};

// Hands a camera's picture through the enabled image effects on its object.
class ImageEffectChain {
public:
    // Sets `frame.imageEffects` when `camera`'s object carries an enabled image effect; else leaves the frame
    // as it is. Each effect but the last writes a pooled temporary the next one reads.
    static void Attach(Camera& camera, CameraFrame& frame);
    // One picture through one effect, as the chain hands it on; for pictures that no camera drew.
    static void Run(ImageEffect& effect, RenderTexture& source, RenderTexture* destination) {
        effect.RenderImage(source, destination);
    }
};

}  // namespace engine
