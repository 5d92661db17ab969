/*
 * Splits a text anchor into its horizontal and vertical alignment, and measures a text through the
 * current TextLayout to find its width and the font size that fits a box. FittedFontSize builds on
 * PreferredWidth, and both keep their last result in mutable members next to the inputs it came
 * from.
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
    // Font and size are public fields that change without notice, so the inputs are compared at
    // each call. The layout's address is part of the key, because another layout may measure
    // differently.
    if (measuredSize_ != fontSize || measuredText_ != text_ || measuredFont_ != font || measuredLayout_ != &layout) {
        measuredWidth_ = text_.empty() ? 0.0f : layout.MeasureWidth(text_, font, float(fontSize));
        measuredText_ = text_;
        measuredFont_ = font;
        measuredSize_ = fontSize;
        measuredLayout_ = &layout;
    }
    return measuredWidth_;
}

int Text::FittedFontSize(float boxWidth) const
{
    // Fitting only shrinks: a minimum of 0 or one not below fontSize turns it off.
    if (minFontSize <= 0 || minFontSize >= fontSize || text_.empty()) return fontSize;
    const float room = boxWidth * (1.0f - 2.0f * FIT_MARGIN);
    const float width = PreferredWidth();
    if (width <= room || width <= 0.0f) return fontSize;
    TextLayout& layout = TextLayout::Current();
    if (fittedBox_ == boxWidth && fittedFrom_ == fontSize && fittedMin_ == minFontSize && fittedLayout_ == &layout &&
        fittedText_ == text_ && fittedFont_ == font)
        return fittedSize_;
    // Widths grow with the size (nearly in proportion); step down until the line fits.
    int size = std::max(minFontSize, int(float(fontSize) * room / width));
    while (size > minFontSize && layout.MeasureWidth(text_, font, float(size)) > room) --size;
    // The stored size may be minFontSize with the line still too wide, as the search stops there.
    fittedText_ = text_;
    fittedFont_ = font;
    fittedBox_ = boxWidth;
    fittedFrom_ = fontSize;
    fittedMin_ = minFontSize;
    fittedLayout_ = &layout;
    fittedSize_ = size;
    return size;
}

} // namespace Engine::UI
