/*
 * Breaks text into lines, cuts each line into runs of one face, and measures or draws the runs
 * with SDL_ttf. Measure and Render take the same path: FaceForPattern picks the style's face,
 * Lines wraps, SplitRuns assigns faces and Metrics gives the height. Font handles come from Font,
 * which finds the face's file through Resolve and caches the handle by face and size. Faces are
 * indices into files_, the built-in ones first and those opened for patterns after them. Open has
 * to succeed first; Tick, FontsArrived and Close can close handles, so none should be kept across
 * them.
 */
#include "engine/sdl/TextRasterizer.h"

#include "engine/Background.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {
constexpr int MAX_PIXEL_SIZE = 512;

bool IsSpace(std::uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }

// Chinese and Japanese break between any two characters; Korean, like Latin, breaks at spaces.
bool IsCjk(std::uint32_t c)
{
    ScriptClass s = ClassifyCodePoint(c);
    return s == ScriptClass::HAN || s == ScriptClass::KANA;
}

// The loop runs one step past the end so that the piece after the last '\n' is stored too:
// "a\r\nb" gives "a" and "b", "a\n" gives "a" and an empty line, and an empty text gives one empty
// line. The views point into text, which must outlive them.
std::vector<std::string_view> SplitHardLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            std::string_view line = text.substr(start, i - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back(line);
            start = i + 1;
        }
    }
    return lines;
}

std::string_view TrimTrailingSpaces(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
} // namespace

// The entries cover the text without gaps, each offset being the previous offset plus length, so
// SplitRuns and Lines can cut the original bytes at them. A malformed or cut-off sequence takes
// one byte, and decoding goes on at the next.
std::vector<CodePoint> DecodeUtf8(std::string_view text)
{
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        std::uint32_t value = 0xFFFD;
        std::size_t length = 1;
        // The lead byte's high bits give the number of continuation bytes; 99 marks a byte that
        // cannot start a character.
        std::size_t need = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 99;
        if (need == 0) {
            value = b;
        } else if (need != 99 && i + need < text.size()) {
            // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. For
            // E0 B8 81 that is 0, then 0x38, then 0x38 << 6 | 1 = U+0E01.
            std::uint32_t v = b & (0x3F >> need);
            bool good = true;
            for (std::size_t k = 1; k <= need; ++k) {
                auto c = static_cast<unsigned char>(text[i + k]);
                if ((c >> 6) != 0x2) {
                    good = false;
                    break;
                }
                v = (v << 6) | (c & 0x3F);
            }
            if (good) {
                value = v;
                length = need + 1;
            }
        }
        out.push_back({value, i, length});
        i += length;
    }
    return out;
}

TextRasterizer::~TextRasterizer() { Close(); }

bool TextRasterizer::Open(std::string* error)
{
    Close();
    if (TTF_Init() != 0) {
        if (error) *error = std::string("Text rasteriser unavailable: ") + TTF_GetError();
        return false;
    }
    // Only the Latin face is looked for now; the Thai and CJK faces on the first text that needs them, since
    // each look-up costs the first frame a few milliseconds.
    files_.assign(FONT_FACE_COUNT, std::string());
    resolved_.assign(FONT_FACE_COUNT, false);
    // get() waits for an unfinished look-up and empties the future, so one started ahead serves a
    // single Open.
    files_[std::size_t(FontFace::LATIN)] = latinAhead_.valid() ? latinAhead_.get() : FindFontFile(FontFace::LATIN);
    resolved_[std::size_t(FontFace::LATIN)] = true;
    if (files_[std::size_t(FontFace::LATIN)].empty()) {
        if (error) *error = "No Latin font found";
        // open_ is still false, so Close would not balance the TTF_Init above.
        TTF_Quit();
        return false;
    }
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    shapes_ = major > 0 || minor > 0;
    if (!shapes_) Log::Warning("Display - SDL_ttf has no HarfBuzz; Thai marks may not be placed correctly");
    open_ = true;
    return true;
}

void TextRasterizer::FindLatinAhead()
{
    if (!latinAhead_.valid()) latinAhead_ = RunInBackground([] { return FindFontFile(FontFace::LATIN); });
}

// Fonts have to be closed while SDL_ttf is still up, and TTF_Quit is called only to match a
// successful Open, so closing twice does no harm. latinAhead_ is left alone, because Open calls
// this first and then takes its result.
void TextRasterizer::Close()
{
    for (auto& [key, entry] : fonts_)
        if (entry.font) TTF_CloseFont(entry.font);
    fonts_.clear();
    patternFaces_.clear();
    files_.clear();
    resolved_.clear();
    waiting_.clear();
    if (open_) TTF_Quit();
    open_ = false;
}

// Finds a built-in face's file once. Indices past resolved_ are pattern faces, whose file
// FaceForPattern has already stored. The face ends up with its own file or the Latin one and stays
// marked, so a missing font is searched for and logged once, not for every character.
void TextRasterizer::Resolve(int face) const
{
    if (face < 0 || std::size_t(face) >= resolved_.size() || resolved_[std::size_t(face)]) return;
    resolved_[std::size_t(face)] = true;
    std::string file = FindFontFile(FontFace(face));
    if (file.empty() && FontPending(FontFace(face))) {
        // On its way: the Latin face stands in until FontsArrived.
        if (waiting_.size() < resolved_.size()) waiting_.resize(resolved_.size(), false);
        waiting_[std::size_t(face)] = true;
        file = files_[std::size_t(FontFace::LATIN)];
    } else if (file.empty()) {
        const char* names[] = {"Latin", "Thai", "Chinese and Japanese", "Korean"};
        Log::Warning(std::string("Display - no font for ") + names[std::size_t(face)]
            + " text; it falls back to the Latin face");
        file = files_[std::size_t(FontFace::LATIN)];
    }
    files_[std::size_t(face)] = file;
}

// Clears both marks so that the next Resolve searches again, and closes the face's handles, since
// Font would otherwise go on returning the Latin file opened under that face's key.
bool TextRasterizer::FontsArrived()
{
    bool any = false;
    for (std::size_t face = 0; face < waiting_.size(); ++face) {
        if (!waiting_[face]) continue;
        waiting_[face] = false;
        resolved_[face] = false;
        any = true;
        for (auto it = fonts_.begin(); it != fonts_.end();) {
            if (it->first.first == int(face)) {
                if (it->second.font) TTF_CloseFont(it->second.font);
                it = fonts_.erase(it);
            } else {
                ++it;
            }
        }
    }
    return any;
}

const std::string& TextRasterizer::FontFile(FontFace face) const
{
    Resolve(int(face));
    return files_[std::size_t(face)];
}

bool TextRasterizer::FaceOpened(FontFace face) const
{
    for (const auto& [key, entry] : fonts_)
        if (key.first == int(face) && entry.font) return true;
    return false;
}

void TextRasterizer::Tick()
{
    ++tick_;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A face last used at tick 100 is closed at tick 701, the first with a difference above
        // 600; Font renews lastUsed on each hit.
        if (tick_ - it->second.lastUsed > CLOSE_AFTER_TICKS) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

int TextRasterizer::FaceForPattern(const std::string& pattern)
{
    if (pattern.empty() || !open_) return -1;
    auto it = patternFaces_.find(pattern);
    if (it != patternFaces_.end()) return it->second;
    std::string file = FindFontFile(pattern);
    int face = -1;
    if (!file.empty()) {
        for (std::size_t i = 0; i < files_.size(); ++i)
            if ((i >= resolved_.size() || resolved_[i]) && !(i < waiting_.size() && waiting_[i]) && files_[i] == file)
                face = int(i);
        if (face < 0) {
            files_.push_back(file);
            face = int(files_.size() - 1);
        }
    }
    patternFaces_[pattern] = face;
    return face;
}

TTF_Font* TextRasterizer::Font(int face, int pixelSize)
{
    if (!open_ || face < 0 || std::size_t(face) >= files_.size()) return nullptr;
    Resolve(face);
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto key = std::make_pair(face, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        it->second.lastUsed = tick_;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFont(files_[std::size_t(face)].c_str(), pixelSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    else Log::Warning("Display - cannot open font " + files_[std::size_t(face)]);
    fonts_[key] = {font, tick_};
    if (!font && face != int(FontFace::LATIN)) return Font(int(FontFace::LATIN), pixelSize);
    return font;
}

// Works in three passes: give each character with a script a face, let neutral characters inherit
// one, then join neighbours with equal faces. The runs' texts put end to end are the line again,
// byte for byte, malformed bytes included.
std::vector<TextRasterizer::Run> TextRasterizer::SplitRuns(std::string_view line, int preferredFace, int pixelSize)
{
    std::vector<Run> runs;
    std::vector<CodePoint> points = DecodeUtf8(line);
    if (points.empty()) return runs;
    constexpr int NONE = -1;
    auto provides = [&](int face, std::uint32_t c) {
        TTF_Font* f = Font(face, pixelSize);
        return f && TTF_GlyphIsProvided32(f, c);
    };
    std::vector<int> faces(points.size(), NONE);
    std::vector<ScriptClass> scripts(points.size(), ScriptClass::NEUTRAL);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ScriptClass s = ClassifyCodePoint(points[i].value);
        scripts[i] = s;
        if (s == ScriptClass::NEUTRAL) continue;
        if (preferredFace >= 0 && provides(preferredFace, points[i].value)) {
            faces[i] = preferredFace;
            continue;
        }
        // The other faces are tried only when this one lacks the glyph, because asking a face
        // opens it. If none of them has it, the script's own face stays.
        int face = int(FaceFor(s));
        // A symbol the script's face lacks may still be in another one.
        if (!provides(face, points[i].value))
            for (FontFace other : {FontFace::LATIN, FontFace::CJK, FontFace::KOREAN, FontFace::THAI})
                if (provides(int(other), points[i].value)) {
                    face = int(other);
                    break;
                }
        faces[i] = face;
    }
    // Neutral characters join the run before them; leading ones join the first run.
    int current = preferredFace >= 0 ? preferredFace : int(FontFace::LATIN);
    for (int f : faces)
        if (f != NONE) {
            current = f;
            break;
        }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The Latin fallback does not change current, so a neutral symbol missing from a Thai face
        // gets a Latin run and the neutral characters after it go back to Thai.
        if (faces[i] == NONE)
            faces[i] = provides(current, points[i].value) ? current : int(FontFace::LATIN);
        else
            current = faces[i];
    }
    std::size_t start = 0;
    for (std::size_t i = 1; i <= points.size(); ++i) {
        if (i == points.size() || faces[i] != faces[start]) {
            // The first character with a script names the script the run is shaped with; a run of
            // neutral ones alone counts as Latin.
            ScriptClass script = ScriptClass::LATIN;
            for (std::size_t k = start; k < i; ++k)
                if (scripts[k] != ScriptClass::NEUTRAL) {
                    script = scripts[k];
                    break;
                }
            std::size_t from = points[start].offset;
            std::size_t to = i == points.size() ? line.size() : points[i].offset;
            runs.push_back({faces[start], script, std::string(line.substr(from, to - from))});
            start = i;
        }
    }
    return runs;
}

// Sums the widths of the separately shaped runs. Render moves on by the same TTF_SizeUTF8 widths,
// so a line aligned by this total ends where the drawing does.
int TextRasterizer::LineWidth(std::string_view line, int preferredFace, int pixelSize)
{
    int total = 0;
    for (const Run& run : SplitRuns(line, preferredFace, pixelSize)) {
        TTF_Font* font = Font(run.face, pixelSize);
        if (!font) continue;
        // Handles are shared between runs, so the script an earlier run left on the font must be
        // replaced before sizing.
        TTF_SetFontScriptName(font, ScriptCode(run.script));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

TextRasterizer::LineMetrics TextRasterizer::Metrics(const std::vector<Run>& runs, int pixelSize)
{
    LineMetrics m;
    auto add = [&](int face) {
        if (TTF_Font* font = Font(face, pixelSize)) {
            m.ascent = std::max(m.ascent, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number below the baseline; it is kept
            // positive here so that ascent + descent is the line's height.
            m.descent = std::max(m.descent, -TTF_FontDescent(font));
        }
    };
    add(int(FontFace::LATIN)); // every line is at least as tall as a Latin one, so mixed texts line up
    for (const Run& run : runs) add(run.face);
    return m;
}

std::vector<std::string> TextRasterizer::Lines(std::string_view text, const TextStyle& style)
{
    return Lines(text, FaceForPattern(style.font), style.pixelSize, style.maxWidth);
}

// Wraps greedily: start to lastFit is the longest stretch known to fit, and each further break is
// tried by measuring everything from start again, since the widths of shaped pieces need not add
// up. With maxWidth 0 or less only '\n' breaks, and empty lines are kept as they are.
std::vector<std::string> TextRasterizer::Lines(std::string_view text, int preferredFace, int pixelSize, int maxWidth)
{
    std::vector<std::string> lines;
    for (std::string_view hard : SplitHardLines(text)) {
        if (maxWidth <= 0 || hard.empty()) {
            lines.emplace_back(hard);
            continue;
        }
        // Break opportunities: after a space, and on either side of a Chinese or Japanese character.
        std::vector<CodePoint> points = DecodeUtf8(hard);
        // Byte offsets where a line may start: "ab 漢字 c" gives 3, 6 and 10, then 11 for the end.
        // None of the inner ones falls before a space, so spaces stay at the end of the line they
        // follow, where they are trimmed.
        std::vector<std::size_t> breaks;
        for (std::size_t i = 1; i < points.size(); ++i) {
            bool afterSpace = IsSpace(points[i - 1].value) && !IsSpace(points[i].value);
            bool cjk = IsCjk(points[i - 1].value) || IsCjk(points[i].value);
            if (afterSpace || (cjk && !IsSpace(points[i].value))) breaks.push_back(points[i].offset);
        }
        breaks.push_back(hard.size());
        std::size_t start = 0, lastFit = 0;
        for (std::size_t k = 0; k < breaks.size(); ++k) {
            std::size_t b = breaks[k];
            std::string_view candidate = TrimTrailingSpaces(hard.substr(start, b - start));
            if (LineWidth(candidate, preferredFace, pixelSize) <= maxWidth) {
                lastFit = b;
                continue;
            }
            // k is at least 1 here, since an earlier break set lastFit, so stepping back cannot
            // wrap around. The second try begins with lastFit equal to start, so it either fits or
            // takes the other branch, and the loop moves on.
            if (lastFit > start) {
                lines.emplace_back(TrimTrailingSpaces(hard.substr(start, lastFit - start)));
                start = lastFit;
                --k; // measure this break again from the new line's start
            } else {
                // One word wider than the box: it gets a line of its own.
                lines.emplace_back(candidate);
                start = lastFit = b;
            }
        }
        if (start < hard.size()) lines.emplace_back(TrimTrailingSpaces(hard.substr(start)));
    }
    return lines;
}

int TextRasterizer::Width(std::string_view text, const std::string& font, int pixelSize)
{
    if (!open_ || pixelSize <= 0) return 0;
    int face = FaceForPattern(font);
    int width = 0;
    for (std::string_view line : SplitHardLines(text)) width = std::max(width, LineWidth(line, face, pixelSize));
    return width;
}

int TextRasterizer::LineHeight(const std::string& font, int pixelSize)
{
    if (!open_ || pixelSize <= 0) return 0;
    std::vector<Run> runs;
    int face = FaceForPattern(font);
    // An empty run is enough to bring the preferred face's height in beside the Latin one, since
    // Metrics reads only the face.
    if (face >= 0) runs.push_back({face, ScriptClass::LATIN, {}});
    LineMetrics m = Metrics(runs, pixelSize);
    return m.ascent + m.descent;
}

TextSize TextRasterizer::Measure(std::string_view text, const TextStyle& style)
{
    TextSize size;
    if (!open_ || style.pixelSize <= 0) return size;
    int face = FaceForPattern(style.font);
    auto lines = Lines(text, face, style.pixelSize, style.maxWidth);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineMetrics m = Metrics(SplitRuns(lines[i], face, style.pixelSize), style.pixelSize);
        size.width = std::max(size.width, LineWidth(lines[i], face, style.pixelSize));
        int height = m.ascent + m.descent;
        // Spacing applies between lines; the last one keeps its own height.
        size.height += i + 1 < lines.size() ? int(std::lround(float(height) * style.lineSpacing)) : height;
    }
    return size;
}

TextBitmap TextRasterizer::Render(std::string_view text, const TextStyle& style)
{
    TextBitmap bitmap;
    if (!open_ || style.pixelSize <= 0) return bitmap;
    const int size = style.pixelSize;
    const int preferred = FaceForPattern(style.font);
    struct Line {
        std::vector<Run> runs;
        int width;
        LineMetrics metrics;
        int top;
    };
    std::vector<Line> lines;
    auto texts = Lines(text, preferred, size, style.maxWidth);
    int top = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Line line{SplitRuns(texts[i], preferred, size), LineWidth(texts[i], preferred, size), {}, top};
        line.metrics = Metrics(line.runs, size);
        int height = line.metrics.ascent + line.metrics.descent;
        bitmap.width = std::max(bitmap.width, line.width);
        bitmap.height = top + height;
        top += int(std::lround(float(height) * style.lineSpacing));
        lines.push_back(std::move(line));
    }
    if (bitmap.width <= 0 || bitmap.height <= 0) return TextBitmap{0, bitmap.height, {}};
    // White under zero alpha: filtering at a glyph's edge then blends towards transparent white
    // instead of a dark fringe.
    bitmap.rgba.assign(std::size_t(bitmap.width) * std::size_t(bitmap.height) * 4, 255);
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) bitmap.rgba[i] = 0;

    for (const Line& line : lines) {
        // Lines are aligned within the widest line, not within maxWidth; placing the whole block
        // in its box is left to the caller, as TextQuads does.
        int x = style.alignment == LineAlignment::LEFT ? 0
            : style.alignment == LineAlignment::CENTER ? (bitmap.width - line.width) / 2
                                                       : bitmap.width - line.width;
        int baseline = line.top + line.metrics.ascent;
        for (const Run& run : line.runs) {
            TTF_Font* font = Font(run.face, size);
            if (!font) continue;
            TTF_SetFontScriptName(font, ScriptCode(run.script));
            int advance = 0, h = 0;
            TTF_SizeUTF8(font, run.text.c_str(), &advance, &h);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            // RGBA32 puts the bytes in memory as R, G, B, A on either byte order, which the alpha
            // offset of 3 below relies on.
            SDL_Surface* rgba = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (glyphs) SDL_FreeSurface(glyphs);
            if (rgba && SDL_LockSurface(rgba) == 0) {
                // Coverage only: runs never darken each other's edges.
                int y0 = baseline - TTF_FontAscent(font);
                for (int y = 0; y < rgba->h; ++y) {
                    int ty = y0 + y;
                    if (ty < 0 || ty >= bitmap.height) continue;
                    // SDL may pad its rows, so the step is the pitch, not the width times 4.
                    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch);
                    std::uint8_t* dstRow = bitmap.rgba.data() + std::size_t(ty) * std::size_t(bitmap.width) * 4;
                    for (int px = 0; px < rgba->w; ++px) {
                        int tx = x + px;
                        if (tx < 0 || tx >= bitmap.width) continue;
                        std::uint8_t& dst = dstRow[std::size_t(tx) * 4 + 3];
                        dst = std::max(dst, src[std::size_t(px) * 4 + 3]);
                    }
                }
                SDL_UnlockSurface(rgba);
            }
            if (rgba) SDL_FreeSurface(rgba);
            // Moves on even when the run gave no surface, so the runs after it keep their measured
            // places.
            x += advance;
        }
    }
    return bitmap;
}

} // namespace Engine::Sdl
