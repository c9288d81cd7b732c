// ShapeRecognizeTextureView: shows the recogniser's grid image in an interface image.
#pragma once

#include "engine/ui/image.h"
#include "geometry/drawing/shape_recognize_texture_controller.h"

class ShapeRecognizeTextureView : public engine::Component {
public:
    static void Describe(engine::Type<ShapeRecognizeTextureView>& type);

    // Listener of the controller's OnTextureUpdated.
    void OnTextureUpdated();
    // The grid image last handed over.
    const engine::Ref<engine::Texture2D>& Shown() const { return _shown; }

    engine::Ref<engine::RawImage> RawImage;
    engine::Ref<ShapeRecognizeTextureController> TextureController;

private:
    void Started() override;

    engine::Ref<engine::Texture2D> _shown;
};
