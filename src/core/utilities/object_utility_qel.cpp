/*
 * Switches a material between four blend modes by looking up one table row and writing all its
 * values to the material.
 */
#include "core/utilities/object_utility_qel.h"

#include "engine/render/material.h"

void StandardShaderUtilityQel::ChangeRenderMode(engine::Material& material, BlendMode blendMode) {
    struct Mode {
        float mode;
        int source, destination, zwrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    // Blend codes: 0 zero, 1 one, 5 source alpha, 10 one minus source alpha.
    static constexpr Mode kModes[] = {
        {0, 1, 0, 1, false, false, false, -1},
        {1, 1, 0, 1, true, false, false, 2450},
        {2, 5, 10, 0, false, true, false, 3000},
        {3, 1, 10, 0, false, false, true, 3000},
    };
    // The enum value is the row number, so the table order must match BlendMode. A value cast from
    // outside 0 to 3 leaves the material untouched.
    const int index = static_cast<int>(blendMode);
    if (index < 0 || index > 3) return;
    const Mode& m = kModes[index];
    material.SetFloat("_Mode", m.mode);
    material.SetInt("_SrcBlend", m.source);
    material.SetInt("_DstBlend", m.destination);
    material.SetInt("_ZWrite", m.zwrite);
    material.SetBlend(m.source, m.destination);
    material.SetZWrite(m.zwrite == 1);
    // Keywords are switched off as well as on, so going from Fade to Opaque leaves no
    // _ALPHABLEND_ON behind.
    const auto keyword = [&](const char* name, bool on) {
        on ? material.EnableKeyword(name) : material.DisableKeyword(name);
    };
    keyword("_ALPHATEST_ON", m.alphaTest);
    keyword("_ALPHABLEND_ON", m.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", m.premultiply);
    material.SetRenderQueue(m.queue);
}
