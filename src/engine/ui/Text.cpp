/*
 * Splits a nine-way anchor into its horizontal and vertical parts and works out the room a text
 * needs. The width comes from the current TextLayout and is cached; the height is computed on each
 * call from the line breaks.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace Engine::UI {

HorizontalAlignment HorizontalOf(TextAnchor anchor)
{
    switch (anchor) {
    case TextAnchor::UPPER_LEFT:
    case TextAnchor::MIDDLE_LEFT:
    case TextAnchor::LOWER_LEFT: return HorizontalAlignment::LEFT;
    case TextAnchor::UPPER_CENTER:
    case TextAnchor::MIDDLE_CENTER:
    case TextAnchor::LOWER_CENTER: return HorizontalAlignment::CENTER;
    default: return HorizontalAlignment::RIGHT;
    }
}

VerticalAlignment VerticalOf(TextAnchor anchor)
{
    switch (anchor) {
    case TextAnchor::UPPER_LEFT:
    case TextAnchor::UPPER_CENTER:
    case TextAnchor::UPPER_RIGHT: return VerticalAlignment::UPPER;
    case TextAnchor::MIDDLE_LEFT:
    case TextAnchor::MIDDLE_CENTER:
    case TextAnchor::MIDDLE_RIGHT: return VerticalAlignment::MIDDLE;
    default: return VerticalAlignment::LOWER;
    }
}

float Text::PreferredWidth() const
{
    TextLayout& layout = TextLayout::Current();
    // The layout's address is part of the key, so installing another layout forces a new
    // measurement. Line spacing is not, as it does not affect width.
    if (measuredSize_ != fontSize || measuredText_ != text_ || measuredFont_ != font || measuredLayout_ != &layout) {
        measuredWidth_ = text_.empty() ? 0.0f : layout.MeasureWidth(text_, font, float(fontSize));
        measuredText_ = text_;
        measuredFont_ = font;
        measuredSize_ = fontSize;
        measuredLayout_ = &layout;
    }
    return measuredWidth_;
}

float Text::PreferredHeight() const
{
    if (text_.empty()) return 0.0f;
    // A trailing '\n' counts as a further line. Two lines with a line height of 48 and spacing 1
    // give 96.
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return float(lines) * TextLayout::Current().LineHeight(font, float(fontSize)) * lineSpacing;
}

} // namespace Engine::UI
