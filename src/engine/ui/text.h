// Text on the interface. Text is the plain kind; RichText adds a fractional size, outline and shadow
// drawn from the distance field, a shared look, and editable glyph quads.
#pragma once

#include "engine/object/asset.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/serializer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_shaping.h"

namespace engine {

ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

// The world's installed fonts and the atlas all text shares.
FontLibrary& UiFonts();

class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::string& FontName() const { return _font; }
    void SetFontName(std::string name);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool on, int minSize, int maxSize);
    float LineSpacing() const { return _lineSpacing; }

    // The laid-out characters, as they stand after the last layout.
    const TextLayout& Layout() const;
    // How often the text has been shaped: once for each change of its words or its font, however often
    // it is laid out again in a new box or at a new size.
    uint64_t ShapeCount() const { return _shapeCount; }
    // The box the text needs unwrapped (width) and wrapped in the current width (height).
    Vector2 PreferredSize() const;

    void BuildMesh(UiMesh& mesh) const override;
    UiBatch BatchStyle() const override;

protected:
    virtual TextSettings Settings() const;
    // Null (and an error logged once) when the font is not installed.
    const std::vector<const Font*>* Chain() const;
    void Invalidate() {
        _valid = false;
        _preferred.reset();
    }
    // Null when the font is not installed.
    const ShapedText* Shaped() const;
    void AddQuads(UiMesh& mesh, const std::vector<GlyphQuad>& quads) const;

    std::string _text;
    std::string _font{FontLibrary::kGameFont};
    mutable uint64_t _layoutCount = 0;   // rises with every new layout
    mutable bool _onlyUvsMoved = false;  // the last new layout differs only by the atlas having grown

private:
    int _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 72;
    float _lineSpacing = 1.0f;

    Vector2 MeasurePreferred() const;

    mutable TextLayout _layout;
    // Layout groups ask often; measuring lays the text out twice.
    mutable std::optional<Vector2> _preferred;
    mutable float _preferredWidth = 0.0f;
    mutable uint64_t _preferredAtlas = 0;
    mutable bool _valid = false;
    mutable Vector2 _laidOutSize{0.0f};
    mutable uint64_t _atlasSize = 0;
    mutable std::optional<ShapedText> _shaped;  // dropped when the words or the font change
    mutable uint64_t _shapeCount = 0;
    mutable std::vector<const Font*> _chain;
    mutable std::string _chainFont;
    mutable bool _fontMissing = false;
};

// A look that many rich texts share: editing it changes all of them.
class TextMaterial : public DataAsset {
public:
    static void Describe(Type<TextMaterial>& type);
    float outlineWidth = 0.0f;  // pixels at the text's size
    Color outlineColor = kBlack;
    Vector2 shadowOffset{0.0f};  // pixels; zero for none
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
};

class RichText : public Text {
public:
    static void Describe(Type<RichText>& type);

    float Size() const { return _size; }
    void SetSize(float size);
    void SetOutline(float width, const Color& color);
    void SetShadow(Vector2 offset, const Color& color);
    // A shared look overrides the text's own outline and shadow while it is set.
    TextMaterial* SharedMaterial() const { return _sharedMaterial.Get(); }
    void SetSharedMaterial(TextMaterial* material) { _sharedMaterial = material; }

    // One quad per character, to edit: visibility, colour and the four corners. Edits are drawn once
    // written back; a new layout (new text, size or box, or RebuildNow) replaces them.
    std::vector<GlyphQuad>& Characters();
    // Lays the text out at once, discarding edits.
    void RebuildNow();
    // Makes the edited quads the ones drawn.
    void WriteBack();

    void BuildMesh(UiMesh& mesh) const override;
    UiBatch BatchStyle() const override;

private:
    TextSettings Settings() const override;
    void Refresh() const;

    float _size = 36.0f;
    float _outlineWidth = 0.0f;
    Color _outlineColor = kBlack;
    Vector2 _shadowOffset{0.0f};
    Color _shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Ref<TextMaterial> _sharedMaterial;

    mutable std::vector<GlyphQuad> _editing;
    mutable std::vector<GlyphQuad> _drawn;
    mutable uint64_t _seenLayout = 0;
};

}  // namespace engine
