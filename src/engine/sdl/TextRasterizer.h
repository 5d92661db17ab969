#pragma once
#include "engine/sdl/Fonts.h"

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

enum class LineAlignment { LEFT, CENTER, RIGHT };

// A rasterised text block: white, with the glyph coverage in alpha (tinted when drawn), rows from the top.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// How a block of text is laid out, in pixels.
struct TextStyle {
    // A fontconfig pattern tried first for every character it has; empty: the faces chosen by script alone.
    std::string font;
    int pixelSize = 16;
    // Lines wrap at this width (0: only at '\n').
    int maxWidth = 0;
    LineAlignment alignment = LineAlignment::LEFT;
    float lineSpacing = 1.0f;
};

// Lays out and rasterises text with SDL_ttf, shaped by HarfBuzz. A string is cut into runs by script; each run
// uses the face of its script (DejaVu Sans for Latin and Cyrillic, a Thai face, a CJK face) unless the style's
// font has the characters, and is shaped on its own. Lines break at '\n' and, given a width, after spaces and
// between Chinese or Japanese characters.
class TextRasterizer {
public:
    TextRasterizer() = default;
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Needs no display. False (with the reason) when SDL_ttf cannot start or no Latin font exists; a missing
    // Thai or CJK face only logs a warning, and such text falls back to the Latin face.
    bool Open(std::string* error = nullptr);
    // Starts looking the Latin face up on a worker, for the next Open to take: the look-up costs a few
    // milliseconds, which the window's opening can hide.
    void FindLatinAhead();
    void Close();
    bool IsOpen() const { return open_; }
    // True when SDL_ttf shapes through HarfBuzz.
    bool Shapes() const { return shapes_; }
    // Looked up on first use (the Latin face when opening).
    const std::string& FontFile(FontFace face) const;
    // Whether the face has been opened at any size: the Thai, Chinese and Japanese, and Korean faces (several
    // megabytes each) open only for a text that needs them.
    bool FaceOpened(FontFace face) const;
    // Faces that stood in for a font still on its way are looked up again; true when there were any (the
    // texts drawn with them are to be drawn again).
    bool FontsArrived();
    // Once a frame: a face at a size no text has asked for in CLOSE_AFTER_TICKS ticks is closed (the faces of
    // a language screen's names, a language no longer in use), to open again when a text needs it.
    void Tick();
    static constexpr std::uint64_t CLOSE_AFTER_TICKS = 600;

    TextSize Measure(std::string_view text, const TextStyle& style);
    TextBitmap Render(std::string_view text, const TextStyle& style);
    // The lines the text breaks into.
    std::vector<std::string> Lines(std::string_view text, const TextStyle& style);
    // Width of the widest '\n'-separated line, unwrapped.
    int Width(std::string_view text, const std::string& font, int pixelSize);
    // Baseline to baseline at line spacing 1.
    int LineHeight(const std::string& font, int pixelSize);

    struct Run {
        int face; // a FontFace, or a face opened for a style's font
        ScriptClass script;
        std::string text;
    };
    std::vector<Run> SplitRuns(std::string_view line, int preferredFace, int pixelSize);
    // The face for a style's font pattern (-1 for none).
    int FaceForPattern(const std::string& pattern);

private:
    TTF_Font* Font(int face, int pixelSize);
    int LineWidth(std::string_view line, int preferredFace, int pixelSize);
    struct LineMetrics {
        int ascent = 0;
        int descent = 0;
    };
    LineMetrics Metrics(const std::vector<Run>& runs, int pixelSize);
    std::vector<std::string> Lines(std::string_view text, int preferredFace, int pixelSize, int maxWidth);

    bool open_ = false;
    bool shapes_ = false;
    void Resolve(int face) const;

    // Per face; the built-in faces are found on first use.
    mutable std::vector<std::string> files_;
    std::future<std::string> latinAhead_;
    mutable std::vector<bool> resolved_;
    mutable std::vector<bool> waiting_; // faces standing in with the Latin one until their file arrives
    std::map<std::string, int> patternFaces_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::pair<int, int>, OpenFont> fonts_;
    std::uint64_t tick_ = 0;
};

// UTF-8 to code points with the byte offset of each; a bad byte reads as U+FFFD.
struct CodePoint {
    std::uint32_t value;
    std::size_t offset;
    std::size_t length;
};
std::vector<CodePoint> DecodeUtf8(std::string_view text);

} // namespace Engine::Sdl
