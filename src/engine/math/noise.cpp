/*
 * Computes 2D and 3D gradient noise from one shared, lazily built permutation table. Each
 * coordinate is split into a lattice cell and an offset inside it, and chained table lookups turn
 * the cell's corners into hashes. Each hash picks a gradient, whose dot product with the offset
 * from that corner is blended across the cell using faded weights. The result depends on the
 * coordinates alone, as the table does not change once built.
 */
#include "engine/math/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/scalar.h"

namespace engine {

namespace {

// A fixed shuffle of 0..255, made once from a constant seed so that every build agrees.
struct Permutation {
    // The 256 entries stored twice, so a lookup may add a cell index to an entry without wrapping:
    // the largest index used is 255 + 255 + 1 = 511.
    std::array<uint8_t, 512> values{};

    Permutation() {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        uint32_t state = 0x9E3779B9u;
        // A Fisher-Yates shuffle: each step swaps entry i with one at 0..i, so the table stays a
        // permutation.
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            // Takes the high half of the product to scale state into 0..i without a modulo.
            // Changing this or the generator changes the noise everywhere.
            const auto j = static_cast<size_t>((uint64_t{state} * static_cast<uint64_t>(i + 1)) >> 32);
            std::swap(p[static_cast<size_t>(i)], p[j]);
        }
        for (size_t i = 0; i < 512; ++i) values[i] = p[i & 255];
    }

    int operator[](int i) const { return values[static_cast<size_t>(i)]; }
};

const Permutation& Table() {
    // Built on the first call; C++ makes this initialisation thread-safe.
    static const Permutation table;
    return table;
}

// The lattice cell (0..255) and the offset inside it; non-finite input is treated as 0.
struct Cell {
    int index = 0;
    float offset = 0.0f;
};

Cell CellOf(float v) {
    if (!std::isfinite(v)) return {};
    const float floor = std::floor(v);
    float wrapped = std::fmod(floor, 256.0f);
    // fmod keeps the sign of its input. For v = -0.25 the floor is -1, which wraps to cell 255
    // with offset 0.75, so the pattern runs on unbroken through zero.
    if (wrapped < 0.0f) wrapped += 256.0f;
    return {static_cast<int>(wrapped) & 255, v - floor};
}

// Rises from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells
// join without visible creases. Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The dot product of (x, y) with one of eight directions, four diagonal and four along the axes,
// picked by the low three bits.
float Gradient2(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Gradient3(int hash, float x, float y, float z) {
    // The twelve edge directions of a cube; the last four repeat some so that 16 cases cover them evenly.
    switch (hash & 15) {
        case 0:
        case 12:
            return x + y;
        case 1:
        case 13:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x + z;
        case 5:
            return -x + z;
        case 6:
            return x - z;
        case 7:
            return -x - z;
        case 8:
            return y + z;
        case 9:
        case 14:
            return -y + z;
        case 10:
            return y - z;
        default:
            return -y - z;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const Cell cx = CellOf(x);
    const Cell cy = CellOf(y);
    const float fx = cx.offset;
    const float fy = cy.offset;
    const Permutation& p = Table();
    // Hashes x first and then adds y: a leads to the two corners at the left of the cell and b to
    // those at the right, with + 1 stepping up in y.
    const int a = p[cx.index] + cy.index;
    const int b = p[cx.index + 1] + cy.index;
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = LerpUnclamped(Gradient2(p[a], fx, fy), Gradient2(p[b], fx - 1.0f, fy), u);
    const float top =
        LerpUnclamped(Gradient2(p[a + 1], fx, fy - 1.0f), Gradient2(p[b + 1], fx - 1.0f, fy - 1.0f), u);
    // The raw value stays within about -1..1.
    return Clamp01(0.5f + 0.5f * LerpUnclamped(bottom, top, v));
}

float GradientNoise(float x, float y, float z) {
    const Cell cx = CellOf(x);
    const Cell cy = CellOf(y);
    const Cell cz = CellOf(z);
    const float fx = cx.offset;
    const float fy = cy.offset;
    const float fz = cz.offset;
    const Permutation& p = Table();
    // The first letter stands for the x side and the second for the y side; + 1 on the final
    // lookup steps in z. The blend below runs along x, then y, then z.
    const int a = p[cx.index] + cy.index;
    const int aa = p[a] + cz.index;
    const int ab = p[a + 1] + cz.index;
    const int b = p[cx.index + 1] + cy.index;
    const int ba = p[b] + cz.index;
    const int bb = p[b + 1] + cz.index;
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float w = Fade(fz);
    const auto lerp = [](float from, float to, float t) { return LerpUnclamped(from, to, t); };
    return lerp(
        lerp(lerp(Gradient3(p[aa], fx, fy, fz), Gradient3(p[ba], fx - 1, fy, fz), u),
             lerp(Gradient3(p[ab], fx, fy - 1, fz), Gradient3(p[bb], fx - 1, fy - 1, fz), u), v),
        lerp(lerp(Gradient3(p[aa + 1], fx, fy, fz - 1), Gradient3(p[ba + 1], fx - 1, fy, fz - 1), u),
             lerp(Gradient3(p[ab + 1], fx, fy - 1, fz - 1), Gradient3(p[bb + 1], fx - 1, fy - 1, fz - 1), u),
             v),
        w);
}

}  // namespace engine
