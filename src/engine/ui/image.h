// Pictures on the interface: Image shows a sprite (or plain colour) whole, sliced or partly filled;
// RawImage shows any texture through a uv rectangle.
#pragma once

#include "engine/object/ref_serializer.h"
#include "engine/ref/ref.h"
#include "engine/reflect/serializer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    enum class ImageType { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: horizontal Left, Right; vertical Bottom, Top; radial 90 BottomLeft, TopLeft,
    // TopRight, BottomRight; radial 180 and 360 Bottom, Left, Top, Right.
    FRIEND_ENUM_NAMES(ImageType, Simple, Sliced, Filled)
    FRIEND_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    void SetImageType(ImageType type) { _type = type; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // The area the fill covers, as a fraction of the element's rectangle.
    float FilledArea() const;

    void BuildMesh(UiMesh& mesh) const override;
    UiBatch BatchStyle() const override;

private:
    void BuildSliced(UiMesh& mesh, const UiRect& rect, const TextRect& uv) const;
    void BuildFilled(UiMesh& mesh, const UiRect& rect, const TextRect& uv) const;
    TextRect SpriteUv() const;

    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string path) { _texture = std::move(path); }
    // A texture made at run time (a render texture, pixels a game writes), shown in place of the path while
    // it exists.
    engine::Texture* RuntimeTexture() const { return _runtimeTexture.Get(); }
    void SetRuntimeTexture(Ref<engine::Texture> texture) { _runtimeTexture = texture; }
    Vector4 UvRect() const { return _uvRect; }
    void SetUvRect(Vector4 rect) { _uvRect = rect; }

    void BuildMesh(UiMesh& mesh) const override;
    UiBatch BatchStyle() const override;

private:
    std::string _texture;  // a content path
    Ref<engine::Texture> _runtimeTexture;
    Vector4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
