#include "geometry/drawing/shape_recognize_texture_view.h"

DESCRIBE(ShapeRecognizeTextureView, engine::Component) {
    FIELDS(RawImage, TextureController);
    OPERATIONS(OnTextureUpdated);
}

void ShapeRecognizeTextureView::Started() {
    TextureController->OnTextureUpdated.AddListener(this, &ShapeRecognizeTextureView::OnTextureUpdated);
}

// The interface image draws pictures from content paths only, so the grid image is held here for it.
void ShapeRecognizeTextureView::OnTextureUpdated() { _shown = TextureController->Texture; }
