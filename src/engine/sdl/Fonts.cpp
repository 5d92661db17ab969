/*
 * Decides which font face a character needs and finds a file for that face. ClassifyCodePoint
 * gives the script, FaceFor turns it into a face and FindFontFile into a path, while ScriptCode
 * names the script for the shaper. With fontconfig, a list of patterns is tried in order until a
 * font proves to hold a sample character. Under MEADOW_NO_FONTCONFIG the files have fixed names in
 * one folder, and a missing CJK or Korean one is requested from the page, with FontPending telling
 * whether it is still awaited.
 */
#include "engine/sdl/Fonts.h"

#ifdef MEADOW_NO_FONTCONFIG
#include "engine/Resources.h"

#include <emscripten.h>
#include <filesystem>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace Engine::Sdl {

// The first range that fits wins, so the order matters: half-width katakana (U+FF66 to U+FF9F)
// must be tested before the wider U+FF00 to U+FFEF range of HAN. What no range claims, such as
// U+00E9 or Greek, ends as LATIN.
ScriptClass ClassifyCodePoint(std::uint32_t c)
{
    if (c < 0x80) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return letter ? ScriptClass::LATIN : ScriptClass::NEUTRAL;
    }
    if (c >= 0x0400 && c <= 0x052F) return ScriptClass::CYRILLIC;
    if (c >= 0x0E00 && c <= 0x0E7F) return ScriptClass::THAI;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F)
        || (c >= 0xAC00 && c <= 0xD7FF))
        return ScriptClass::HANGUL;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return ScriptClass::KANA;
    // East Asian punctuation counts as HAN, not NEUTRAL: the ideographic comma U+3001 asks for the
    // CJK face whatever stands beside it.
    if ((c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3190 && c <= 0x9FFF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF)
        || c >= 0x20000)
        return ScriptClass::HAN;
    // The signs U+00D7 and U+00F7 stand among accented Latin letters, so they are picked out one
    // by one.
    if ((c >= 0x2000 && c <= 0x206F) || c == 0x00A0 || (c >= 0x00A1 && c <= 0x00BF) || c == 0x00D7
        || c == 0x00F7)
        return ScriptClass::NEUTRAL;
    return ScriptClass::LATIN;
}

FontFace FaceFor(ScriptClass script)
{
    switch (script) {
    case ScriptClass::THAI: return FontFace::THAI;
    case ScriptClass::HAN:
    case ScriptClass::KANA: return FontFace::CJK;
    case ScriptClass::HANGUL: return FontFace::KOREAN;
    // CYRILLIC and NEUTRAL end here along with LATIN.
    default: return FontFace::LATIN;
    }
}

const char* ScriptCode(ScriptClass script)
{
    switch (script) {
    case ScriptClass::CYRILLIC: return "Cyrl";
    case ScriptClass::THAI: return "Thai";
    case ScriptClass::HAN: return "Hani";
    // KANA holds both hiragana and katakana, and both are given this one code.
    case ScriptClass::KANA: return "Hira";
    case ScriptClass::HANGUL: return "Hang";
    default: return "Latn";
    }
}

#ifdef MEADOW_NO_FONTCONFIG
// The browser build ships its faces in the game's fonts/ folder. The Latin and Thai faces come with the page;
// the Chinese, Japanese and Korean ones are fetched when a text first needs them, and until they have arrived
// such text takes the Latin face (FontsArrived tells the rasteriser to look again).
namespace {
const char* FileName(FontFace face)
{
    switch (face) {
    case FontFace::LATIN: return "DejaVuSans.ttf";
    case FontFace::THAI: return "Loma.ttf";
    case FontFace::CJK: return "DroidSansFallbackFull.ttf";
    case FontFace::KOREAN: return "NanumGothic.ttf";
    }
    return "DejaVuSans.ttf";
}
} // namespace

std::string FindFontFile(FontFace face)
{
    const std::filesystem::path file = Resources::Root() / "fonts" / FileName(face);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file.string();
    // The request does not wait for the file, so this call still returns empty; a later call finds
    // the file once it is in place.
    if (face == FontFace::CJK || face == FontFace::KOREAN) {
        // The page's loader fetches the file into place once and says when it is there.
        EM_ASM({ if (Module.meadowWantFont) Module.meadowWantFont(UTF8ToString($0), UTF8ToString($1)); },
               FileName(face), file.string().c_str());
    }
    return {};
}

bool FontPending(FontFace face)
{
    if (face != FontFace::CJK && face != FontFace::KOREAN) return false;
    // A page that does not define the hook yields 0, so nothing is reported as pending.
    return EM_ASM_INT({ return Module.meadowFontPending && Module.meadowFontPending(UTF8ToString($0)) ? 1 : 0; },
                      FileName(face)) != 0;
}

// Patterns name the Latin family; every other face is chosen by script.
std::string FindFontFile(const std::string& pattern)
{
    if (pattern.empty()) return {};
    return FindFontFile(FontFace::LATIN);
}
#else
// Fontconfig deals in fonts already installed, so there is nothing to wait for.
bool FontPending(FontFace) { return false; }

namespace {
struct Query {
    const char* pattern;
    // Fontconfig answers with its nearest font even when that font lacks the language asked for;
    // this character exposes such an answer.
    FcChar32 sample; // a character the font must have
};

// Preferred families first; the language alone lets fontconfig pick any installed face that covers it.
std::string Match(const Query& query)
{
    std::string result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.pattern));
    if (!pattern) return result;
    // Fontconfig needs both substitutions, the configuration's rules and then the defaults, before
    // it can match a pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult outcome = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &outcome);
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars
            && FcCharSetHasChar(chars, query.sample);
        // `file` points into `match`, so it is copied into the string before the pattern is
        // destroyed.
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}
} // namespace

std::string FindFontFile(FontFace face)
{
    // The first two ask for the Cyrillic letter U+0416; the last settles for a face that has just
    // the Latin letters.
    static const Query latin[] = {{"DejaVu Sans:style=Book:lang=ru", 0x0416}, {"sans-serif:lang=ru", 0x0416},
        {"sans-serif:lang=en", 'A'}};
    static const Query thai[] = {{"Loma:lang=th", 0x0E01}, {"Garuda:lang=th", 0x0E01},
        {"sans-serif:lang=th", 0x0E01}};
    static const Query cjk[] = {{"Droid Sans Fallback:lang=zh-cn", 0x4E2D}, {"sans-serif:lang=zh-cn", 0x4E2D},
        {"sans-serif:lang=ja", 0x4E2D}};
    // The sample is a Hangul syllable, so a Droid Sans Fallback without Hangul is turned down and
    // NanumGothic is tried next.
    static const Query korean[] = {{"Droid Sans Fallback:lang=ko", 0xD55C}, {"NanumGothic:lang=ko", 0xD55C},
        {"sans-serif:lang=ko", 0xD55C}};
    // Calling FcInit again once it has loaded its configuration does nothing and succeeds.
    if (!FcInit()) return {};
    auto first = [](const auto& queries) {
        for (const Query& q : queries) {
            std::string file = Match(q);
            if (!file.empty()) return file;
        }
        return std::string();
    };
    switch (face) {
    case FontFace::LATIN: return first(latin);
    case FontFace::THAI: return first(thai);
    case FontFace::CJK: return first(cjk);
    case FontFace::KOREAN: return first(korean);
    }
    return {};
}

// Takes fontconfig's nearest match without checking any character, so a family that is not
// installed can still yield some other font's file.
std::string FindFontFile(const std::string& pattern)
{
    if (pattern.empty() || !FcInit()) return {};
    std::string result;
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!p) return result;
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult outcome = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, p, &outcome)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(p);
    return result;
}

#endif

} // namespace Engine::Sdl
