#include "engine/ui/text/font.h"

#include <algorithm>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb-ot.h>
#include <harfbuzz/hb.h>

namespace engine {

FontError::FontError(std::filesystem::path file, const std::string& reason)
    : std::runtime_error(fmt::format("font {}: {}", file.string(), reason)), _file(std::move(file)) {}

// Each font has its own FreeType instance, so fonts share no state and can be dropped in any order. The
// shaper reads the tables through the same face and keeps a reference to it.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;  // reused by every run, so shaping allocates only as texts grow
    hb_language_t language = nullptr;

    ~Face() {
        if (buffer) hb_buffer_destroy(buffer);
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font(const std::filesystem::path& file, int faceIndex) : _face(std::make_unique<Face>()), _file(file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw FontError(file, "no such file");
    if (FT_Init_FreeType(&_face->library) != 0) throw FontError(file, "the font library did not start");
    if (FT_New_Face(_face->library, file.c_str(), faceIndex, &_face->face) != 0) {
        throw FontError(file, "not a font file, or a damaged one");
    }
    FT_Face face = _face->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw FontError(file, "not a scalable font");
    if (FT_Set_Pixel_Sizes(face, 0, kSdfSize) != 0) throw FontError(file, "cannot be sized");
    FT_Int spread = kSdfSpread;
    FT_Property_Set(_face->library, "bsdf", "spread", &spread);
    FT_Property_Set(_face->library, "sdf", "spread", &spread);

    _family = face->family_name ? face->family_name : file.stem().string();
    _style = face->style_name ? face->style_name : "Regular";
    _name = _family + " " + _style;
    _unitsPerEm = static_cast<float>(face->units_per_EM);
    _ascender = static_cast<float>(face->ascender) / _unitsPerEm;
    _descender = static_cast<float>(face->descender) / _unitsPerEm;
    _lineHeight = static_cast<float>(face->height) / _unitsPerEm;

    _face->shaper = hb_ft_font_create_referenced(face);
    // Advances from the font's own metrics, in font units: the same at every size, unhinted, and free of
    // the pixel size the face is set to for the distance fields.
    hb_ot_font_set_funcs(_face->shaper);
    hb_font_set_scale(_face->shaper, face->units_per_EM, face->units_per_EM);
    _face->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(_face->buffer)) throw FontError(file, "no memory to shape with");
    // Fixed rather than taken from the process's locale, so that a text shapes the same on every machine.
    _face->language = hb_language_from_string("und", -1);
}

Font::~Font() = default;

uint32_t Font::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(_face->face, static_cast<FT_ULong>(character));
}

float Font::Advance(uint32_t glyph) const {
    if (const auto found = _advances.find(glyph); found != _advances.end()) return found->second;
    FT_Fixed advance = 0;
    float ems = 0.0f;
    if (FT_Get_Advance(_face->face, glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
        ems = static_cast<float>(advance) / _unitsPerEm;
    }
    _advances.emplace(glyph, ems);
    return ems;
}

void Font::Shape(std::u32string_view text, size_t begin, size_t count, std::vector<ShapedGlyph>& out) const {
    if (count == 0 || begin + count > text.size()) return;
    hb_buffer_t* buffer = _face->buffer;
    hb_buffer_clear_contents(buffer);
    static_assert(sizeof(char32_t) == sizeof(uint32_t));
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(count));
    // Every language the game ships runs left to right. Clusters by character keep a mark apart from its
    // base, so that each character still finds its own glyph.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, _face->language);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->shaper, buffer, nullptr, 0);
    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    out.reserve(out.size() + length);
    for (unsigned i = 0; i < length; ++i) {
        out.push_back({infos[i].codepoint, infos[i].cluster,
                       static_cast<float>(positions[i].x_advance) / _unitsPerEm,
                       static_cast<float>(positions[i].x_offset) / _unitsPerEm,
                       static_cast<float>(positions[i].y_offset) / _unitsPerEm});
    }
}

GlyphSdf Font::RenderSdf(uint32_t glyph) const {
    FT_Face face = _face->face;
    GlyphSdf sdf;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return sdf;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return sdf;
    // Rendering the coverage first sends the field through the bitmap rasteriser, which copes with
    // overlapping contours; the outline one leaves seams where contours cross.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return sdf;
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return sdf;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return sdf;
    const FT_Bitmap& bitmap = slot->bitmap;
    sdf.width = static_cast<int>(bitmap.width);
    sdf.height = static_cast<int>(bitmap.rows);
    sdf.left = slot->bitmap_left;
    sdf.top = slot->bitmap_top;
    sdf.pixels.resize(static_cast<size_t>(sdf.width) * sdf.height);
    for (int row = 0; row < sdf.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + sdf.width, sdf.pixels.begin() + static_cast<ptrdiff_t>(row) * sdf.width);
    }
    return sdf;
}

}  // namespace engine
