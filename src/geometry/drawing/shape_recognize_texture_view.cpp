/*
 * Follows the controller's OnTextureUpdated event, keeping the latest grid image as the shown one
 * and passing it to the interface image if one is set.
 */
#include "geometry/drawing/shape_recognize_texture_view.h"

DESCRIBE(ShapeRecognizeTextureView, engine::Component) {
    FIELDS(RawImage, TextureController);
    OPERATIONS(OnTextureUpdated);
}

void ShapeRecognizeTextureView::Started() {
    TextureController->OnTextureUpdated.AddListener(this, &ShapeRecognizeTextureView::OnTextureUpdated);
}

void ShapeRecognizeTextureView::OnTextureUpdated() {
    _shown = TextureController->Texture;
    if (RawImage) RawImage->SetRuntimeTexture(engine::Ref<engine::Texture>(_shown.Get()));
}
