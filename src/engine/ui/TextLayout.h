#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI {

// Measures text the way it will be drawn. Sizes are in the text's own units: a font size of 40 lays out glyphs
// 40 units high, and the widths come back in the same units.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    // Width of the widest line ('\n' separates lines). `font` is a fontconfig pattern ("DejaVu Sans",
    // "sans-serif:lang=th"); empty means the default font.
    virtual float MeasureWidth(std::string_view utf8, const std::string& font, float fontSize) = 0;
    // Distance between two baselines.
    virtual float LineHeight(const std::string& font, float fontSize);

    // The layout texts measure with. Starts as a FreeTypeTextLayout; the desktop back end installs its own.
    static TextLayout& Current();
    static void SetCurrent(std::shared_ptr<TextLayout> layout);
};

// A guess from the number of characters, for when no font can be found.
class EstimatedTextLayout : public TextLayout {
public:
    static constexpr float AVERAGE_ADVANCE = 0.55f; // of the font size, per character
    float MeasureWidth(std::string_view utf8, const std::string& font, float fontSize) override;
};

// Measures with the real fonts through fontconfig and FreeType (advances plus kerning, no shaping); falls back to
// the estimate when the font cannot be found or read.
class FreeTypeTextLayout : public TextLayout {
public:
    FreeTypeTextLayout();
    ~FreeTypeTextLayout() override;
    float MeasureWidth(std::string_view utf8, const std::string& font, float fontSize) override;
    float LineHeight(const std::string& font, float fontSize) override;
    // True when the font resolves to a file FreeType can open.
    bool HasFont(const std::string& font);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine::UI
