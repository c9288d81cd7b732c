/*
 * Turns a string and a font name into coloured quads in stages, each cached: the font chain, the
 * shaped glyphs, then the layout for the current box. Setters only drop what they make stale, and
 * the work is done when a getter, BuildMesh or BatchStyle next asks for it. All texts share the
 * atlas from UiFonts, so growth caused by one text makes the others lay out again. RichText keeps
 * two further copies of the quads, one to edit and one to draw, and compares layout counts to know
 * when to replace them.
 */
#include "engine/ui/text.h"

#include "engine/log/log.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(Text, Graphic) {
    FIELDS(_text, _font, _fontSize, _alignment, _wrap, _bestFit, _minSize, _maxSize, _lineSpacing);
    OPERATIONS(SetText, SetFontSize);
}

DESCRIBE(TextMaterial, DataAsset) { FIELDS(outlineWidth, outlineColor, shadowOffset, shadowColor); }

DESCRIBE(RichText, Text) {
    FIELDS(_size, _outlineWidth, _outlineColor, _shadowOffset, _shadowColor, _sharedMaterial);
    OPERATIONS(SetSize, RebuildNow);
}

namespace {
struct UiFontStatics {
    std::unique_ptr<FontLibrary> library;
};
}  // namespace

FontLibrary& UiFonts() {
    auto& statics = WorldBase::Current().Statics<UiFontStatics>();
    if (!statics.library) statics.library = std::make_unique<FontLibrary>();
    return *statics.library;
}

// Setting the same words again returns early, which keeps the layout and, in a RichText, the edits
// made to its characters.
void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _shaped.reset();
    Invalidate();
}

void Text::SetFontName(std::string name) {
    // Compared before the move below overwrites the old name; glyph indices belong to one font, so
    // a new name makes the shaped text useless.
    if (name != _font) _shaped.reset();
    _font = std::move(name);
    Invalidate();
}

void Text::SetFontSize(int size) {
    _fontSize = std::max(size, 1);
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    Invalidate();
}

// A reversed pair collapses to the smaller value: 20 and 10 give 10 to 10. Neither bound goes
// below 1.
void Text::SetBestFit(bool on, int minSize, int maxSize) {
    _bestFit = on;
    _minSize = std::max(1, std::min(minSize, maxSize));
    _maxSize = std::max(_minSize, maxSize);
    Invalidate();
}

TextSettings Text::Settings() const {
    TextSettings settings;
    settings.fontSize = static_cast<float>(std::max(_fontSize, 1));
    settings.anchor = _alignment;
    settings.wrap = _wrap;
    settings.lineSpacing = _lineSpacing;
    settings.bestFit = _bestFit;
    // Ordered again here, so the layout gets a proper range even if the fields were not set
    // through SetBestFit.
    settings.minSize = static_cast<float>(std::min(_minSize, _maxSize));
    settings.maxSize = static_cast<float>(std::max(_minSize, _maxSize));
    settings.color = kWhite;  // the graphic's colour is applied when drawing
    return settings;
}

// Both outcomes are remembered for the name in _chainFont. A missing font is therefore looked up
// and logged once, and is not tried again until the name changes.
const std::vector<const Font*>* Text::Chain() const {
    if (_chainFont == _font && !_chain.empty()) return &_chain;
    if (_chainFont == _font && _fontMissing) return nullptr;
    _chainFont = _font;
    try {
        _chain = UiFonts().Chain(_font);
        _fontMissing = false;
        return &_chain;
    } catch (const FontError& error) {
        _chain.clear();
        _fontMissing = true;
        Log::Error(fmt::format("no font \"{}\" for the text: {}", _font, error.what()), this);
        return nullptr;
    }
}

// Shaped glyphs are measured in ems, so a new size or box reuses them and only the layout is
// redone.
const ShapedText* Text::Shaped() const {
    const auto* chain = Chain();
    if (!chain) return nullptr;
    if (!_shaped) {
        _shaped = ShapeText(_text, *chain);
        ++_shapeCount;
    }
    return &*_shaped;
}

const TextLayout& Text::Layout() const {
    const RectTransform* transform = Rect();
    const UiRect rect = transform ? transform->Rect() : UiRect{};
    const Vector2 size{rect.width, rect.height};
    GlyphAtlas& atlas = UiFonts().Atlas();
    // Only the size of the box is compared, so moving it costs nothing. The atlas version counts
    // because growth changes the uvs of glyphs already placed.
    if (_valid && size == _laidOutSize && _atlasSize == atlas.SizeVersion()) return _layout;
    // Must be read before the cached size is overwritten. A layout still valid at the same size
    // gets here only because the atlas version differs.
    _onlyUvsMoved = _valid && size == _laidOutSize;
    const ShapedText* shaped = Shaped();
    _layout = shaped ? LayoutText(*shaped, atlas, Settings(), rect) : TextLayout{};
    _laidOutSize = size;
    // Laying out may grow the atlas; the uvs just computed already account for it.
    _atlasSize = atlas.SizeVersion();
    _valid = true;
    ++_layoutCount;
    return _layout;
}

Vector2 Text::PreferredSize() const {
    const RectTransform* box = Rect();
    const float boxWidth = box ? box->Rect().width : 0.0f;
    // The width is part of the key because it decides the wrapped height; the height of the box
    // plays no part.
    if (_preferred && _preferredWidth == boxWidth && _preferredAtlas == UiFonts().Atlas().SizeVersion()) {
        return *_preferred;
    }
    _preferred = MeasurePreferred();
    _preferredWidth = boxWidth;
    _preferredAtlas = UiFonts().Atlas().SizeVersion();
    return *_preferred;
}

// Measures at the set size, ignoring best fit, and in up to two passes. A text 300 wide in a
// wrapping box of 200 returns width 300 from the first pass and the height of its lines at 200
// from the second.
Vector2 Text::MeasurePreferred() const {
    const ShapedText* shaped = _text.empty() ? nullptr : Shaped();
    if (!shaped) return {0.0f, 0.0f};
    TextSettings settings = Settings();
    settings.wrap = false;
    settings.bestFit = false;
    constexpr float kUnbounded = 1.0e6f;
    const TextLayout wide =
        LayoutText(*shaped, UiFonts().Atlas(), settings, {0.0f, 0.0f, kUnbounded, kUnbounded});
    float height = wide.bounds.height;
    if (_wrap) {
        const RectTransform* transform = Rect();
        const float width = transform ? transform->Rect().width : kUnbounded;
        // A box with no width yet, or one wide enough for the text, keeps the unwrapped height.
        if (width > 0.0f && width < wide.bounds.width) {
            TextSettings wrapped = Settings();
            wrapped.bestFit = false;
            height = LayoutText(*shaped, UiFonts().Atlas(), wrapped, {0.0f, 0.0f, width, kUnbounded})
                         .bounds.height;
        }
    }
    return {wide.bounds.width, height};
}

void Text::AddQuads(UiMesh& mesh, const std::vector<GlyphQuad>& quads) const {
    const Color tint = GetColor();
    for (const GlyphQuad& quad : quads) {
        if (!quad.visible) continue;
        // Colours multiply, so a character edited to alpha 0.5 in a text of alpha 0.5 is drawn at
        // 0.25.
        const Color color{quad.color.r * tint.r, quad.color.g * tint.g, quad.color.b * tint.b,
                          quad.color.a * tint.a};
        mesh.AddQuad(quad.positions, quad.uvs, color);
    }
}

void Text::BuildMesh(UiMesh& mesh) const { AddQuads(mesh, Layout().quads); }

UiBatch Text::BatchStyle() const {
    UiBatch style;
    style.kind = UiMaterialKind::Text;
    style.atlas = &UiFonts().Atlas();
    const auto* chain = Chain();
    style.text.face = chain && !chain->empty() ? chain->front() : nullptr;
    // Taken from the layout rather than the setting, so the style matches the quads that layout
    // produced.
    style.text.fontSize = Layout().fontSize;
    return style;
}

// ---------------------------------------------------------------- rich text

void RichText::SetSize(float size) {
    // The finite test is needed for NaN, which would pass the comparison with zero. A refused
    // value leaves the old size in place.
    if (!std::isfinite(size) || size <= 0.0f) return;
    _size = size;
    Invalidate();
}

TextSettings RichText::Settings() const {
    TextSettings settings = Text::Settings();
    // Replaces the whole-number size, so SetFontSize does not change how large a rich text is laid
    // out.
    settings.fontSize = _size;
    return settings;
}

// Outline and shadow travel in the batch style, not in the quads, so no new layout is needed and
// character edits survive.
void RichText::SetOutline(float width, const Color& color) {
    _outlineWidth = std::max(width, 0.0f);
    _outlineColor = color;
}

void RichText::SetShadow(Vector2 offset, const Color& color) {
    _shadowOffset = offset;
    _shadowColor = color;
}

// Brings both quad lists up to date with the layout; an unchanged count means there is nothing to
// do.
void RichText::Refresh() const {
    Layout();
    if (_seenLayout == _layoutCount) return;
    _seenLayout = _layoutCount;
    const std::vector<GlyphQuad>& fresh = Layout().quads;
    // Characters hands out the list itself, so a caller may have changed its length; uvs are
    // copied by index only when all three lengths agree.
    if (_onlyUvsMoved && fresh.size() == _editing.size() && fresh.size() == _drawn.size()) {
        // The atlas grew: the glyphs moved in it, and the edits stay.
        for (size_t i = 0; i < fresh.size(); ++i) _editing[i].uvs = _drawn[i].uvs = fresh[i].uvs;
        return;
    }
    _editing = fresh;
    _drawn = _editing;
}

std::vector<GlyphQuad>& RichText::Characters() {
    Refresh();
    return _editing;
}

void RichText::RebuildNow() {
    // Clearing the valid flag also makes the next layout count as a full one, so Refresh replaces
    // the edits instead of keeping them.
    Invalidate();
    Refresh();
}

void RichText::WriteBack() {
    // If the text was changed after the edits, this replaces them first, and the fresh quads are
    // what gets drawn.
    Refresh();
    _drawn = _editing;
}

void RichText::BuildMesh(UiMesh& mesh) const {
    Refresh();
    AddQuads(mesh, _drawn);
}

UiBatch RichText::BatchStyle() const {
    UiBatch style = Text::BatchStyle();
    // The shared look is taken whole; its values are not mixed with the text's own.
    if (_sharedMaterial) {
        style.text.outlineWidth = _sharedMaterial->outlineWidth;
        style.text.outlineColor = _sharedMaterial->outlineColor;
        style.text.shadowOffset = _sharedMaterial->shadowOffset;
        style.text.shadowColor = _sharedMaterial->shadowColor;
    } else {
        style.text.outlineWidth = _outlineWidth;
        style.text.outlineColor = _outlineColor;
        style.text.shadowOffset = _shadowOffset;
        style.text.shadowColor = _shadowColor;
    }
    return style;
}

}  // namespace engine
