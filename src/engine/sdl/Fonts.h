#pragma once
#include <cstdint>
#include <string>

namespace Engine::Sdl {

// The faces the game's thirteen languages need. Latin covers Cyrillic and Greek too; CJK covers Chinese and
// Japanese. Korean has a face of its own: the CJK fallback face as packaged has no Hangul syllables.
enum class FontFace { LATIN, THAI, CJK, KOREAN };
inline constexpr int FONT_FACE_COUNT = 4;

// Which face a code point asks for; NEUTRAL for spaces, digits and punctuation, which take their neighbours'.
enum class ScriptClass { NEUTRAL, LATIN, CYRILLIC, THAI, HAN, KANA, HANGUL };
ScriptClass ClassifyCodePoint(std::uint32_t codePoint);
FontFace FaceFor(ScriptClass script);
// The ISO 15924 code that the shaper is given for a run of this script.
const char* ScriptCode(ScriptClass script);

// The font file for a face, found through fontconfig; empty when the system has no font for it.
std::string FindFontFile(FontFace face);
// The file fontconfig picks for a pattern ("DejaVu Sans", "sans-serif:lang=th"); empty when none.
std::string FindFontFile(const std::string& pattern);
// True while a face that is fetched on first need is on its way (the browser build's CJK and Korean faces).
bool FontPending(FontFace face);

} // namespace Engine::Sdl
