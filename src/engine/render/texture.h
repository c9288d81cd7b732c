// Pictures for materials: CPU pixels uploaded lazily, and render textures that cameras and passes draw into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/render/gpu_resource.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Bilinear, Point };
enum class TextureFormat { RGBA8, RGB8, R8 };

class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;
    Texture(Texture&& other) noexcept { MoveFrom(other); }
    Texture& operator=(Texture&& other) noexcept {
        MoveFrom(other);
        return *this;
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap, ++_version; }
    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter, ++_version; }

    uint64_t Version() const { return _version; }
    GpuResource* Gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { _gpu = std::move(gpu); }
    // Frees the uploaded copy; twice is harmless.
    void Destroy() { _gpu.reset(); }

protected:
    void MoveFrom(Texture& other) {
        _width = other._width, _height = other._height;
        _wrap = other._wrap, _filter = other._filter;
        _version = std::max(_version, other._version) + 1;
        _gpu = std::move(other._gpu);
    }

    int _width = 0;
    int _height = 0;
    TextureWrap _wrap = TextureWrap::Repeat;
    TextureFilter _filter = TextureFilter::Bilinear;
    uint64_t _version = 1;
    mutable std::unique_ptr<GpuResource> _gpu;
};

// Pixels kept on the CPU with rows from the bottom, as drawing reads them.
class Texture2D : public Texture {
public:
    static void Describe(Type<Texture2D>& type);

    // With a mip chain, drawing samples a chain of levels each half the size of the one above, down to one
    // texel.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA8, bool mipChain = false);
    Texture2D(Texture2D&& other) noexcept
        : Texture(std::move(other)),
          _format(other._format),
          _mipChain(other._mipChain),
          _bytes(std::move(other._bytes)) {}
    // Reads a PNG; throws std::runtime_error naming the file when it is missing or corrupt.
    static Texture2D Load(const std::string& path);

    TextureFormat Format() const { return _format; }
    int Channels() const;
    // Outside the picture a read gives clear and a write does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Raw bytes, Channels() per pixel, bottom row first.
    const std::vector<uint8_t>& Bytes() const { return _bytes; }
    // Refused (false) unless the size is width x height x channels.
    bool SetBytes(std::vector<uint8_t> bytes);
    // Marks the pixels for upload; SetPixel and SetBytes do it too.
    void Apply() { ++_version; }

    bool HasMipChain() const { return _mipChain; }
    // 1 without a mip chain; with one, floor(log2(max(width, height))) + 1.
    int MipCount() const;
    // Level n is max(1, size >> n) on each axis; (0, 0) outside the chain.
    Vector2Int MipSize(int level) const;
    // Level 0 is Bytes(); the others are box-filtered from it on the CPU when first read after a change
    // (the GPU builds its own). A level outside the chain has no bytes.
    const std::vector<uint8_t>& MipBytes(int level) const;
    // Clear outside the level, as GetPixel.
    Color GetMipPixel(int level, int x, int y) const;

private:
    TextureFormat _format;
    bool _mipChain = false;
    std::vector<uint8_t> _bytes;
    mutable std::vector<std::vector<uint8_t>> _mips;  // levels 1 and down, of _mipsVersion
    mutable uint64_t _mipsVersion = 0;
};

// A colour and depth target; read back through the renderer.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture(int width, int height, bool depth = true);
    bool HasDepth() const { return _depth; }

private:
    bool _depth;
};

// Pixels read back: RGBA8, bottom row first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Color Pixel(int x, int y) const;
};

// Writes a PNG with the top row first; false (and an error naming the file) when it cannot.
bool WritePng(const std::string& path, const PixelImage& image);

}  // namespace engine
