/*
 * Keeps pictures as bytes with the bottom row first and moves them to and from files. Load turns
 * the decoder's rows over and picks a format from the channel count; WritePng turns them back
 * while encoding. SetPixel and SetBytes raise a version number with each accepted change, which
 * lets a holder of the texture notice it. Load reports failure by throwing, whereas SetBytes and
 * WritePng log an error and return false.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/device/regular_file.h"
#include "engine/log/log.h"
#include "engine/object/world_base.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

// Clamping comes first so that the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

DESCRIBE(Texture, Asset) {}
DESCRIBE(Texture2D, Texture) {}
DESCRIBE(RenderTexture, Texture) {}

// Pictures in the content folder load as textures by path.
static const bool kPngLoader = [] {
    RegisterFileLoader("png", [](WorldBase& world, const std::string&, const std::string& file) -> Object* {
        return &world.CreateAsset<Texture2D>(Texture2D::Load(file));
    });
    return true;
}();

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _format(format), _mipChain(mipChain) {
    // Negative sizes become 0 and leave the byte array empty. Otherwise all bytes start at 255,
    // which makes a new RGBA8 texture opaque white.
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _bytes.assign(size_t(_width) * size_t(_height) * size_t(Channels()), 255);
}

Texture2D Texture2D::Load(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The final 0 asks for the channels the file has, and `channels` receives their number.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 0);
    if (!data) {
        throw std::runtime_error(fmt::format("{}: cannot read picture ({})", path, stbi_failure_reason()));
    }
    // Grey with alpha has two channels and no format of its own, so it widens to RGBA8; plain grey
    // becomes R8.
    const TextureFormat format = channels == 4 || channels == 2 ? TextureFormat::RGBA8
                                 : channels == 3                ? TextureFormat::RGB8
                                                                : TextureFormat::R8;
    Texture2D texture(width, height, format);
    const int out = texture.Channels();
    // The file stores the top row first; we keep the bottom row first.
    for (int y = 0; y < height; ++y) {
        // With a height of 4, y = 0 reads row 3 of the file and y = 3 reads row 0.
        const stbi_uc* row = data + size_t(height - 1 - y) * size_t(width) * size_t(channels);
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p = row + size_t(x) * size_t(channels);
            uint8_t* q = texture._bytes.data() + (size_t(y) * size_t(width) + size_t(x)) * size_t(out);
            if (channels == 2) {
                q[0] = q[1] = q[2] = p[0];
                q[3] = p[1];
            } else {
                // Here `out` equals `channels`, since only the two-channel case changes the count.
                for (int c = 0; c < out; ++c) q[c] = p[c];
            }
        }
    }
    // The decoder's buffer is ours to release, and the pixels have been copied out by now.
    stbi_image_free(data);
    return texture;
}

int Texture2D::Channels() const {
    switch (_format) {
        case TextureFormat::RGBA8:
            return 4;
        case TextureFormat::RGB8:
            return 3;
        case TextureFormat::R8:
            return 1;
    }
    return 4;
}

Color Texture2D::GetPixel(int x, int y) const { return GetMipPixel(0, x, y); }

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // A write outside the picture is ignored and leaves the version alone.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const int n = Channels();
    uint8_t* p = _bytes.data() + (size_t(y) * size_t(_width) + size_t(x)) * size_t(n);
    p[0] = ToByte(color.r);
    // R8 keeps only the red value, and RGB8 drops alpha.
    if (n >= 3) p[1] = ToByte(color.g), p[2] = ToByte(color.b);
    if (n == 4) p[3] = ToByte(color.a);
    ++_version;
}

bool Texture2D::SetBytes(std::vector<uint8_t> bytes) {
    // The size must match exactly: a 4 x 2 RGB8 texture takes 24 bytes and nothing else.
    if (bytes.size() != size_t(_width) * size_t(_height) * size_t(Channels())) {
        Log::Error(fmt::format("texture of {}x{} refused {} bytes", _width, _height, bytes.size()));
        return false;
    }
    _bytes = std::move(bytes);
    ++_version;
    return true;
}

RenderTexture::RenderTexture(int width, int height, bool depth) : _depth(depth) {
    // At least one pixel each way, unlike Texture2D, which may be empty.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _wrap = TextureWrap::Clamp;
}

Color PixelImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool WritePng(const std::string& path, const PixelImage& image) {
    // Also protects the pointer arithmetic below, which needs at least one row and a full buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
        Log::Error(fmt::format("{}: no picture to write", path));
        return false;
    }
    // For a width of 4 and a height of 3 the stride is 16: writing starts at byte 32, then steps
    // back to 16 and 0.
    const int stride = image.width * 4;
    // Bottom row first in memory; a negative stride from the last row writes the top row first.
    const uint8_t* last = image.rgba.data() + size_t(image.height - 1) * size_t(stride);
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // This text stands when encoding fails, because the file write is then not attempted.
    std::string reason = "cannot encode the picture";
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, last, -stride) ||
        !WriteRegularFile(path, png, reason)) {
        Log::Error(fmt::format("{}: cannot write picture ({})", path, reason));
        return false;
    }
    return true;
}

}  // namespace engine
