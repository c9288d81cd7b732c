// A picture for the interface: a part of a texture, its size in pixels and the borders that a sliced
// image keeps unstretched.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/object/asset.h"

namespace engine {

class Sprite : public DataAsset {
public:
    static void Describe(Type<Sprite>& type);

    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string path) { _texture = std::move(path); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    // x, y, width, height in 0..1 of the texture, from its bottom left.
    Vector4 UvRect() const { return _uvRect; }
    void SetUvRect(Vector4 rect) { _uvRect = rect; }
    // Pixels kept whole at the left, bottom, right and top when sliced.
    Vector4 Border() const { return _border; }
    void SetBorder(Vector4 border) { _border = border; }

private:
    std::string _texture;  // a content path
    Vector2 _size{100.0f, 100.0f};
    Vector4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    Vector4 _border{0.0f};
};

}  // namespace engine
