/*
 * Computes 3D simplex noise from a seeded permutation. Randomize fills _random from Source, and
 * both constructors go through it, so Evaluate always has a filled table. Evaluate finds the
 * tetrahedron around a point, picks a gradient for each of its four corners through that table and
 * sums their fading contributions. It changes no state, so equal seeds and points give equal
 * values.
 */
#include "geometry/noise/noise.h"

const std::array<int, 256> Noise::Source = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Each gradient has one zero and two entries of 1 or -1, pointing from a cube's centre to the
// middle of an edge. Evaluate picks one with a remainder by 12, so that number must match the
// table's size.
const std::array<std::array<int, 3>, 12> Noise::Grad3 = {{{1, 1, 0},
                                                          {-1, 1, 0},
                                                          {1, -1, 0},
                                                          {-1, -1, 0},
                                                          {1, 0, 1},
                                                          {-1, 0, 1},
                                                          {1, 0, -1},
                                                          {-1, 0, -1},
                                                          {0, 1, 1},
                                                          {0, -1, 1},
                                                          {0, 1, -1},
                                                          {0, -1, -1}}};

Noise::Noise() : Noise(0) {}

Noise::Noise(int seed) { Randomize(seed); }

// The four bytes are folded into one value before the XOR. Seed 258 has bytes 2, 1, 0, 0 and gives
// 3; seeds whose bytes cancel, such as 257 or -1, give 0 and so the same noise as seed 0. XOR with
// one byte keeps distinct entries distinct and within 0 to 255.
void Noise::Randomize(int seed) {
    int mix = 0;
    if (seed != 0) {
        std::vector<uint8_t> bytes;
        UnpackLittleUint32(seed, bytes);
        mix = bytes[0] ^ bytes[1] ^ bytes[2] ^ bytes[3];
    }
    // The second half repeats the first, so that Evaluate can add an offset and a table value to
    // an index without wrapping it.
    for (int i = 0; i < RandomSize; ++i) {
        _random[static_cast<size_t>(i)] = Source[static_cast<size_t>(i)] ^ mix;
        _random[static_cast<size_t>(i) + RandomSize] = _random[static_cast<size_t>(i)];
    }
}

int Noise::FastFloor(double x) { return x < 0 ? static_cast<int>(x) - 1 : static_cast<int>(x); }

double Noise::Dot(const std::array<int, 3>& g, double x, double y, double z) {
    return g[0] * x + g[1] * y + g[2] * z;
}

void Noise::UnpackLittleUint32(int value, std::vector<uint8_t>& buffer) {
    if (buffer.size() < 4) buffer.resize(4);
    // Shifting the unsigned form gives the plain bit pattern for negative values too: -1 yields
    // four bytes of 255.
    const auto bits = static_cast<uint32_t>(value);
    for (size_t b = 0; b < 4; ++b) buffer[b] = static_cast<uint8_t>((bits >> (8 * b)) & 0xFFu);
}

float Noise::Evaluate(const engine::Vector3& point) const {
    const double x = point.x;
    const double y = point.y;
    const double z = point.z;
    // Skewing turns the tetrahedra into parts of unit cubes, so flooring finds the cell. For (0.5,
    // 0.25, 0), s is 0.25 and the cell is (0, 0, 0).
    const double s = (x + y + z) * F3;
    const int i = FastFloor(x + s);
    const int j = FastFloor(y + s);
    const int k = FastFloor(z + s);
    // Undoes the skew for the cell's corner, leaving x0, y0 and z0 as the distances from it in the
    // original space.
    const double t = (i + j + k) * G3;
    const double x0 = x - (i - t);
    const double y0 = y - (j - t);
    const double z0 = z - (k - t);
    int i1, j1, k1, i2, j2, k2;
    // The order of the three distances tells which of the cube's six tetrahedra holds the point.
    // The path steps first along the largest, then along the second largest: (0.5, 0.25, 0) goes
    // through (1, 0, 0) and (1, 1, 0) to (1, 1, 1).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }
    // Each further step along the path adds another G3 from the unskewing; at the last corner -1 +
    // 3 * G3 comes to -0.5.
    const double corners[4][3] = {{x0, y0, z0},
                                  {x0 - i1 + G3, y0 - j1 + G3, z0 - k1 + G3},
                                  {x0 - i2 + 2.0 * G3, y0 - j2 + 2.0 * G3, z0 - k2 + 2.0 * G3},
                                  {x0 - 0.5, y0 - 0.5, z0 - 0.5}};
    const int offsets[4][3] = {{0, 0, 0}, {i1, j1, k1}, {i2, j2, k2}, {1, 1, 1}};
    // Masking brings negative cells into 0 to 255 as well, and makes the gradients repeat every
    // 256 cells on each axis.
    const int ii = i & 255;
    const int jj = j & 255;
    const int kk = k & 255;
    double sum = 0.0;
    for (int c = 0; c < 4; ++c) {
        const double cx = corners[c][0];
        const double cy = corners[c][1];
        const double cz = corners[c][2];
        double tc = 0.6 - cx * cx - cy * cy - cz * cz;
        // A corner too far away adds nothing. It must be skipped before the squaring below, which
        // would turn a negative weight positive.
        if (tc <= 0.0) continue;
        // Each lookup feeds the next, so the gradient depends on all three coordinates. The
        // largest index is 255 + 1 + 255 = 511, the last entry of the doubled table.
        const int r3 = _random[static_cast<size_t>(kk) + offsets[c][2]];
        const int r2 = _random[static_cast<size_t>(jj) + offsets[c][1] + r3];
        const int g = _random[static_cast<size_t>(ii) + offsets[c][0] + r2] % 12;
        // Together with the next line this raises the weight to the fourth power, so that a
        // contribution fades out smoothly at its limit.
        tc *= tc;
        sum += tc * tc * Dot(Grad3[static_cast<size_t>(g)], cx, cy, cz);
    }
    return static_cast<float>(32.0 * sum);
}
