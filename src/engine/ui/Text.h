#pragma once
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::UI {

enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

enum class HorizontalAlignment { LEFT, CENTER, RIGHT };
enum class VerticalAlignment { UPPER, MIDDLE, LOWER };

HorizontalAlignment HorizontalOf(TextAnchor anchor);
VerticalAlignment VerticalOf(TextAnchor anchor);

// A text drawn in its rectangle with one of nine alignments. Texts take no pointer events unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    // A fontconfig pattern; empty: the default font.
    std::string font;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    float lineSpacing = 1.0f;
    // A shade drawn behind the text's lines, so it reads over a busy or light picture; transparent: none.
    // It reaches shadePadding local units beyond the lines and fades with the text.
    glm::vec4 shade{0.0f};
    float shadePadding = 10.0f;
    // The shade is at least this wide (local units), so that stacked texts can share one column of shade.
    float shadeMinWidth = 0.0f;

    // Above 0: a line too wide for the box is drawn smaller, down to this size, so that it keeps clear of the
    // box's sides (a word running over a button's edge reads as cut off).
    int minFontSize = 0;
    static constexpr float FIT_MARGIN = 0.06f; // of the box's width, at each side

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The width the current content needs on one line per '\n', from the current text layout, in local units.
    // Cached until the text, font or size changes.
    float PreferredWidth() const;
    // The size the text is drawn at in a box of the given width (local units): its font size, or smaller as
    // minFontSize allows when its widest line would not fit with a small margin at each side.
    int FittedFontSize(float boxWidth) const;

private:
    std::string text_;
    mutable std::string measuredText_;
    mutable std::string measuredFont_;
    mutable int measuredSize_ = -1;
    mutable const void* measuredLayout_ = nullptr;
    mutable float measuredWidth_ = 0.0f;
    // The last fit, kept while the text, its sizes, the box and the layout stay the same.
    mutable std::string fittedText_, fittedFont_;
    mutable float fittedBox_ = -1.0f;
    mutable int fittedFrom_ = -1, fittedMin_ = -1, fittedSize_ = 0;
    mutable const void* fittedLayout_ = nullptr;
};

} // namespace Engine::UI
