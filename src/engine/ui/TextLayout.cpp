/*
 * Measures text widths and line heights for the interface. Current hands out one shared layout,
 * creating the FreeType one on first use unless SetCurrent has installed another. The FreeType
 * layout turns a font name into a face, through fontconfig or, with MEADOW_NO_FONTCONFIG, from one
 * font file, and keeps it for later calls. Without a usable face it falls back on an estimate that
 * counts characters. Both ways of measuring decode UTF-8 with the same helper and return the width
 * of the widest line.
 */
#include "engine/ui/TextLayout.h"

#ifdef MEADOW_NO_FONTCONFIG
#include "engine/Resources.h"
#else
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <map>
#include <vector>

namespace Engine::UI {

namespace {

#ifndef MEADOW_NO_FONTCONFIG
constexpr const char* DEFAULT_FONT = "DejaVu Sans";
#endif

// Decodes UTF-8; malformed bytes come out as U+FFFD so a broken text still measures.
std::vector<char32_t> DecodeUtf8(std::string_view s)
{
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 starts two bytes, while a stray
        // continuation byte such as 0x80 gives 0.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits. For C3 A9 it keeps 3, and the loop makes (3 << 6) |
        // 0x29 = 0xE9.
        char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
            // own: C3 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Empty until asked for or installed. The FreeType default is made only when nobody installed another layout
// first: it loads a font configuration of its own, a good part of the window's start-up time.
std::shared_ptr<TextLayout>& CurrentLayout()
{
    static std::shared_ptr<TextLayout> layout;
    return layout;
}

} // namespace

// Size 40 gives 48. The FreeType layout uses this too when it has no usable face.
float TextLayout::LineHeight(const std::string&, float fontSize) { return fontSize * 1.2f; }

TextLayout& TextLayout::Current()
{
    // The returned reference lasts only as long as the layout does; SetCurrent may release it.
    if (!CurrentLayout()) CurrentLayout() = std::make_shared<FreeTypeTextLayout>();
    return *CurrentLayout();
}

// Null puts the default back (made on its next use).
void TextLayout::SetCurrent(std::shared_ptr<TextLayout> layout) { CurrentLayout() = std::move(layout); }

float EstimatedTextLayout::MeasureWidth(std::string_view utf8, const std::string&, float fontSize)
{
    std::size_t widest = 0, current = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\n') {
            widest = std::max(widest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    // The last line has no newline to close it, so it is compared here. "abc\nde" counts as 3
    // characters.
    return float(std::max(widest, current)) * AVERAGE_ADVANCE * fontSize;
}

struct FreeTypeTextLayout::Impl {
    FT_Library library = nullptr;
#ifndef MEADOW_NO_FONTCONFIG
    // Our own configuration rather than the library-wide one, so it is released with the layout.
    FcConfig* config = nullptr;
#endif
    // Null face: the font was looked for and not found.
    std::map<std::string, FT_Face> faces;
    EstimatedTextLayout estimate;

    ~Impl()
    {
        // Faces go before the library, because FT_Done_FreeType destroys the faces it still owns
        // and closing them afterwards would touch freed memory.
        for (auto& entry : faces)
            if (entry.second) FT_Done_Face(entry.second);
        if (library) FT_Done_FreeType(library);
#ifndef MEADOW_NO_FONTCONFIG
        if (config) FcConfigDestroy(config);
#endif
    }

#ifdef MEADOW_NO_FONTCONFIG
    // Without a font configuration (the browser build) every pattern measures with the game's own Latin face.
    FT_Face Face(const std::string& font)
    {
        if (!library) return nullptr;
        auto found = faces.find(font);
        if (found != faces.end()) return found->second;
        FT_Face face = nullptr;
        const std::string file = (Resources::Root() / "fonts" / "DejaVuSans.ttf").string();
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) face = nullptr;
        // Each font name gets its own entry, although the file is the same for all of them.
        faces.emplace(font, face);
        return face;
    }
#else
    FT_Face Face(const std::string& font)
    {
        if (!library || !config) return nullptr;
        auto found = faces.find(font);
        // A stored null is an answer too, so a missing font costs one search and not one per
        // measurement.
        if (found != faces.end()) return found->second;
        FT_Face face = nullptr;
        const std::string pattern = font.empty() ? DEFAULT_FONT : font;
        if (FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
            // Fontconfig expects both substitutions before a match: the configuration's rules
            // first, then defaults for what is still unset.
            FcConfigSubstitute(config, request, FcMatchPattern);
            FcDefaultSubstitute(request);
            FcResult result = FcResultNoMatch;
            if (FcPattern* match = FcFontMatch(config, request, &result)) {
                FcChar8* file = nullptr;
                int index = 0;
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                    // A collection file holds several faces, and the index picks one; it stays 0
                    // when the match names none.
                    FcPatternGetInteger(match, FC_INDEX, 0, &index);
                    if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) face = nullptr;
                }
                // The file string belongs to the match, so the pattern may go only after the face
                // has been opened.
                FcPatternDestroy(match);
            }
            FcPatternDestroy(request);
        }
        faces.emplace(font, face);
        return face;
    }
#endif
};

FreeTypeTextLayout::FreeTypeTextLayout() : impl_(std::make_unique<Impl>())
{
    // On failure the null library makes Face return null, and measuring goes on with the estimate.
    if (FT_Init_FreeType(&impl_->library) != 0) impl_->library = nullptr;
#ifndef MEADOW_NO_FONTCONFIG
    impl_->config = FcInitLoadConfigAndFonts();
#endif
}

// Defined here because destroying the unique_ptr needs the complete Impl.
FreeTypeTextLayout::~FreeTypeTextLayout() = default;

bool FreeTypeTextLayout::HasFont(const std::string& font) { return impl_->Face(font) != nullptr; }

float FreeTypeTextLayout::MeasureWidth(std::string_view utf8, const std::string& font, float fontSize)
{
    FT_Face face = impl_->Face(font);
    // A face that is not scalable can have no units per em, which would divide by zero below.
    if (!face || face->units_per_EM == 0) return impl_->estimate.MeasureWidth(utf8, font, fontSize);
    // Widths are summed in whole font units and scaled once at the end, so one face serves every
    // size. With 2048 units per em, 1024 units at size 32 are 16.
    const float unitsToSize = fontSize / float(face->units_per_EM);
    const bool kerning = FT_HAS_KERNING(face);
    long widest = 0, current = 0;
    FT_UInt previous = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\n') {
            widest = std::max(widest, current);
            current = 0;
            // Clearing the previous glyph keeps kerning from reaching across a line break.
            previous = 0;
            continue;
        }
        const FT_UInt glyph = FT_Get_Char_Index(face, cp);
        // Glyph 0 stands for a character the face lacks; it takes no part in kerning, but its
        // advance still counts.
        if (kerning && previous && glyph) {
            FT_Vector delta{0, 0};
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &delta) == 0) current += delta.x;
        }
        FT_Fixed advance = 0;
        // FT_LOAD_NO_SCALE gives the advance in font units, matching the unscaled kerning, so the
        // two can be added.
        if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0) current += long(advance);
        previous = glyph;
    }
    return float(std::max(widest, current)) * unitsToSize;
}

float FreeTypeTextLayout::LineHeight(const std::string& font, float fontSize)
{
    FT_Face face = impl_->Face(font);
    if (!face || face->units_per_EM == 0) return TextLayout::LineHeight(font, fontSize);
    // The face's height is its line distance in font units: 2400 of 2048 per em at size 32 gives
    // 37.5.
    return float(face->height) * fontSize / float(face->units_per_EM);
}

} // namespace Engine::UI
