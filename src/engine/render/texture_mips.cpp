/*
 * Builds a Texture2D's smaller levels on the CPU and reads them. MipCount and MipSize fix the
 * shape of the chain, MipBytes fills all lower levels at once into a cache stamped with the
 * texture's version, and GetMipPixel reads one texel through both.
 */
#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

int Texture2D::MipCount() const {
    if (!_mipChain) return 1;
    int levels = 1;
    // A 5 x 3 picture goes 5, 2, 1, which makes three levels.
    for (int size = std::max(_width, _height); size > 1; size >>= 1) ++levels;
    return levels;
}

Vector2Int Texture2D::MipSize(int level) const {
    if (level < 0 || level >= MipCount()) return {0, 0};
    if (level == 0) return {_width, _height};
    return {std::max(1, _width >> level), std::max(1, _height >> level)};
}

const std::vector<uint8_t>& Texture2D::MipBytes(int level) const {
    static const std::vector<uint8_t> kNone;
    if (level == 0) return _bytes;
    if (level < 0 || level >= MipCount()) return kNone;
    // _mipsVersion starts at 0 and _version at 1, so the first read builds. A rebuild replaces the
    // vectors, so a reference from an earlier call does not outlive a change to the texture.
    if (_mipsVersion != _version || _mips.size() != size_t(MipCount() - 1)) {
        const size_t n = size_t(Channels());
        // Sized before the loop, so the references to the level above and the one being filled
        // stay valid.
        _mips.assign(size_t(MipCount() - 1), {});
        for (int l = 1; l < MipCount(); ++l) {
            const std::vector<uint8_t>& above = l == 1 ? _bytes : _mips[size_t(l - 2)];
            const Vector2Int from = MipSize(l - 1), to = MipSize(l);
            std::vector<uint8_t>& level = _mips[size_t(l - 1)];
            level.resize(size_t(to.x) * size_t(to.y) * n);
            for (int y = 0; y < to.y; ++y) {
                // A side of one texel above has no second row or column to take.
                const int y0 = std::min(2 * y, from.y - 1), y1 = std::min(2 * y + 1, from.y - 1);
                for (int x = 0; x < to.x; ++x) {
                    const int x0 = std::min(2 * x, from.x - 1), x1 = std::min(2 * x + 1, from.x - 1);
                    const auto at = [&](int sx, int sy) {
                        return above.data() + (size_t(sy) * size_t(from.x) + size_t(sx)) * n;
                    };
                    const uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
                    uint8_t* out = level.data() + (size_t(y) * size_t(to.x) + size_t(x)) * n;
                    // Adding 2 rounds to nearest: 0, 0, 1, 1 gives 4 / 4 = 1 instead of 0.
                    for (size_t k = 0; k < n; ++k)
                        out[k] = static_cast<uint8_t>((unsigned(a[k]) + b[k] + c[k] + d[k] + 2) / 4);
                }
            }
        }
        _mipsVersion = _version;
    }
    return _mips[size_t(level - 1)];
}

Color Texture2D::GetMipPixel(int level, int x, int y) const {
    const Vector2Int size = MipSize(level);
    // A level outside the chain has size (0, 0), so this returns before MipBytes is indexed.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return kClear;
    const int n = Channels();
    const uint8_t* p = MipBytes(level).data() + (size_t(y) * size_t(size.x) + size_t(x)) * size_t(n);
    if (n == 1) return {p[0] / 255.0f, p[0] / 255.0f, p[0] / 255.0f, 1.0f};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, n == 4 ? p[3] / 255.0f : 1.0f};
}

}  // namespace engine
