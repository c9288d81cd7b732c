// 3D simplex noise over a permutation that an integer seed varies.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

class Noise {
public:
    static constexpr int RandomSize = 256;
    static constexpr double F3 = 1.0 / 3.0;
    static constexpr double G3 = 1.0 / 6.0;
    static const std::array<int, 256> Source;
    static const std::array<std::array<int, 3>, 12> Grad3;

    Noise();
    explicit Noise(int seed);

    // Seed 0 keeps Source; any other seed XORs every entry with the seed's four bytes.
    void Randomize(int seed);
    // About -1..1; 0 at whole points whose coordinates sum to a multiple of 3.
    float Evaluate(const engine::Vector3& point) const;

    // Truncation toward zero, one less for every negative value: -2 gives -3.
    static int FastFloor(double x);
    static double Dot(const std::array<int, 3>& g, double x, double y, double z);
    // The four bytes of value, least significant first; buffer grows to 4 when shorter.
    static void UnpackLittleUint32(int value, std::vector<uint8_t>& buffer);

    const std::array<int, 512>& Permutation() const { return _random; }

private:
    std::array<int, 512> _random{};
};
