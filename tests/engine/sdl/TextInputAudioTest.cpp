// Back-end parts that need no display: fonts and text layout, the event pump, PNG output, the mixer.
#include "engine/audio/Audio.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/FluidScoreStream.h"
#include "engine/sdl/MixerAudioOutput.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlTextLayout.h"
#include "engine/sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// The same sentence shapes in every script the game ships.
const char* const SAMPLES[] = {
    "Level 12 complete!",
    "Уровень 12 пройден",
    "ด่านที่ 12 สำเร็จแล้ว",
    "第十二关 已完成",
    "レベル12をクリアしました",
    "레벨 12 완료",
};

// Opens a fresh rasteriser for each test. Where that fails, for instance without usable fonts, the
// skip in SetUp keeps the test body from running, so such a machine reports skipped tests and not
// failures.
class TextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        if (!text.Open(&error)) GTEST_SKIP() << error;
    }
    TextRasterizer text;
};

TEST(Fonts, CodePointsFallIntoTheirScripts)
{
    struct Case {
        std::uint32_t codePoint;
        ScriptClass script;
        FontFace face;
    } cases[] = {
        {'A', ScriptClass::LATIN, FontFace::LATIN},
        {'7', ScriptClass::NEUTRAL, FontFace::LATIN},
        {' ', ScriptClass::NEUTRAL, FontFace::LATIN},
        {0x00E9, ScriptClass::LATIN, FontFace::LATIN},    // é
        {0x0416, ScriptClass::CYRILLIC, FontFace::LATIN}, // Ж
        {0x0E14, ScriptClass::THAI, FontFace::THAI},
        {0x0E48, ScriptClass::THAI, FontFace::THAI},      // a tone mark
        {0x4E2D, ScriptClass::HAN, FontFace::CJK},
        {0x30EC, ScriptClass::KANA, FontFace::CJK},
        {0xB808, ScriptClass::HANGUL, FontFace::KOREAN},
        {0x3002, ScriptClass::HAN, FontFace::CJK},        // ideographic full stop
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyCodePoint(c.codePoint), c.script) << std::hex << c.codePoint;
        // Neutral characters take the face of the text around them, so FaceFor is not asked about
        // them and the face given in their rows is not compared.
        if (c.script != ScriptClass::NEUTRAL) {
            EXPECT_EQ(FaceFor(c.script), c.face) << std::hex << c.codePoint;
        }
    }
}

TEST(Fonts, Utf8DecodingSurvivesBrokenBytes)
{
    // The bytes are one for 'a', two for U+00E9, three for U+4E2D, then a lone FF and the first
    // two bytes of a three-byte character. Each byte that cannot be decoded gives one replacement
    // character, so three good and three bad make six points.
    auto points = DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD\xFF\xE4\xB8");
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0].value, 'a');
    EXPECT_EQ(points[1].value, 0xE9u);
    EXPECT_EQ(points[2].value, 0x4E2Du);
    EXPECT_EQ(points[3].value, 0xFFFDu); // stray byte
    EXPECT_EQ(points[4].value, 0xFFFDu); // truncated sequence, one byte at a time
    EXPECT_EQ(points[5].value, 0xFFFDu);
    // Offsets count bytes, not characters: one byte for 'a' and two for the next character put the
    // third at 3.
    EXPECT_EQ(points[2].offset, 3u);
}

TEST_F(TextFixture, EveryScriptHasAFaceWithAllItsGlyphs)
{
    EXPECT_TRUE(text.Shapes()) << "SDL_ttf without HarfBuzz cannot place Thai marks";
    for (FontFace face : {FontFace::LATIN, FontFace::THAI, FontFace::CJK, FontFace::KOREAN})
        EXPECT_FALSE(text.FontFile(face).empty());
    EXPECT_NE(text.FontFile(FontFace::THAI), text.FontFile(FontFace::LATIN));
    EXPECT_NE(text.FontFile(FontFace::CJK), text.FontFile(FontFace::LATIN));
    for (const char* sample : SAMPLES) {
        auto runs = text.SplitRuns(sample, -1, 24);
        ASSERT_FALSE(runs.empty()) << sample;
        // Joining the runs must give the sample back, which shows that splitting neither loses,
        // repeats nor reorders text.
        std::string joined;
        for (const auto& run : runs) {
            joined += run.text;
            // The chosen file is opened separately from the rasteriser, so the glyph check asks
            // the font itself and does not rely on what the rasteriser reports.
            TTF_Font* font = TTF_OpenFont(text.FontFile(FontFace(run.face)).c_str(), 24);
            ASSERT_NE(font, nullptr);
            for (const CodePoint& p : DecodeUtf8(run.text))
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, p.value)) << sample << " U+" << std::hex << p.value;
            TTF_CloseFont(font);
        }
        EXPECT_EQ(joined, sample);
    }
}

TEST_F(TextFixture, TheLargeFacesOpenOnlyForTextsThatNeedThem)
{
    TextStyle style;
    style.pixelSize = 32;
    // Cyrillic, the star and the ellipsis must all be found without opening a large face. The
    // order of the steps matters: each check that a face is still closed has to come before the
    // first text that needs it.
    text.Render("Play - Level 12, 3/5 ★ …", style);
    text.Render("Уровень 12", style);
    EXPECT_TRUE(text.FaceOpened(FontFace::LATIN));
    for (FontFace face : {FontFace::THAI, FontFace::CJK, FontFace::KOREAN})
        EXPECT_FALSE(text.FaceOpened(face)) << int(face);
    text.Render("日本語", style);
    EXPECT_TRUE(text.FaceOpened(FontFace::CJK));
    EXPECT_FALSE(text.FaceOpened(FontFace::KOREAN));
    text.Render("한국어", style);
    EXPECT_TRUE(text.FaceOpened(FontFace::KOREAN));
}

// A face no text has asked for in a while (the language screen's names in their own scripts) is closed, and
// opens again, drawing the same, when a text needs it.
TEST_F(TextFixture, FacesLongUnusedCloseAndOpenAgainWhenNeeded)
{
    TextStyle style;
    style.pixelSize = 28;
    // Kept as the reference picture, drawn before the face is closed, to compare with the one
    // drawn after it has opened again.
    const TextBitmap japanese = text.Render("日本語", style);
    text.Render("한국어", style);
    ASSERT_TRUE(text.FaceOpened(FontFace::CJK));
    // Runs one tick more than the limit, so the Japanese and Korean faces, unused all the while,
    // pass it. Drawing a Latin text before each tick keeps that face in use, which shows that
    // closing depends on use and not on age alone.
    for (std::uint64_t i = 0; i <= TextRasterizer::CLOSE_AFTER_TICKS; ++i) {
        text.Render("Settings", style);
        text.Tick();
    }
    EXPECT_TRUE(text.FaceOpened(FontFace::LATIN)) << "in use";
    EXPECT_FALSE(text.FaceOpened(FontFace::CJK));
    EXPECT_FALSE(text.FaceOpened(FontFace::KOREAN));
    const TextBitmap again = text.Render("日本語", style);
    EXPECT_TRUE(text.FaceOpened(FontFace::CJK));
    EXPECT_EQ(again.width, japanese.width);
    EXPECT_EQ(again.rgba, japanese.rgba);
}

TEST_F(TextFixture, MixedScriptsSplitIntoRunsWithNeutralsJoiningTheirNeighbours)
{
    // The digits and first space have no script before them and wait for the Thai that follows.
    // The space after the Thai stays with the run already begun, and only the Latin letters start
    // a second one.
    auto runs = text.SplitRuns("12 ด่าน OK", -1, 24);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, int(FontFace::THAI)); // leading digits go with the first script
    EXPECT_EQ(runs[0].text, "12 ด่าน ");
    EXPECT_EQ(runs[0].script, ScriptClass::THAI);
    EXPECT_EQ(runs[1].face, int(FontFace::LATIN));
    EXPECT_EQ(runs[1].text, "OK");
}

TEST_F(TextFixture, SamplesRenderWithInk)
{
    for (const char* sample : SAMPLES) {
        TextStyle style;
        style.pixelSize = 32;
        TextBitmap bitmap = text.Render(sample, style);
        // Measure must agree with the bitmap Render makes, or layout would reserve the wrong room
        // for the text.
        TextSize size = text.Measure(sample, style);
        EXPECT_EQ(bitmap.width, size.width) << sample;
        EXPECT_EQ(bitmap.height, size.height) << sample;
        ASSERT_GT(bitmap.width, 100) << sample;
        int inked = 0;
        // Looks at the alpha byte of each RGBA pixel, at index 3, 7, 11 and so on, and counts
        // those more than half opaque. A bitmap of the right size but with nothing drawn would
        // fail here.
        for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) inked += bitmap.rgba[i] > 128;
        EXPECT_GT(inked, 200) << sample;
    }
}

TEST_F(TextFixture, LinesBreakAtNewlinesSpacesAndBetweenIdeographs)
{
    TextStyle style;
    style.pixelSize = 20;
    // Limits are measured with the font in use and not written as numbers, so the cases hold for
    // whichever font was found. They are also exact fits: a line just as wide as the limit must
    // not break.
    int twoWords = text.Width("one two", "", 20);
    int threeWords = text.Width("one two three", "", 20);
    ASSERT_GT(threeWords, twoWords);

    struct Case {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", twoWords, {"one two", "three"}},
        {"one two three", threeWords, {"one two three"}},
        {"one\ntwo three", threeWords, {"one", "two three"}},
        {"unbreakable", 5, {"unbreakable"}}, // too wide, but never split inside a word
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        // A limit of 0 means no wrapping. With the width of "one two" as the limit, "three" goes
        // to a second line and the space at the break belongs to neither line. An empty text still
        // gives one empty line.
        style.maxWidth = c.maxWidth;
        EXPECT_EQ(text.Lines(c.text, style), c.lines) << c.text << " at " << c.maxWidth;
    }
    // Chinese breaks between characters.
    style.maxWidth = text.Width("第十二", "", 20);
    // There are no spaces among these seven characters, and the limit is just the width of the
    // first three, so the first line must hold exactly those.
    auto lines = text.Lines("第十二关已完成", style);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "第十二");
}

TEST_F(TextFixture, LayoutMeasuresLikeTheRasteriser)
{
    SdlTextLayout layout(text);
    EXPECT_FLOAT_EQ(layout.MeasureWidth("", "", 40.0f), 0.0f);
    float wide = layout.MeasureWidth("ABCD", "", 40.0f);
    // The width of a text with several lines is that of its widest line, here the second.
    EXPECT_FLOAT_EQ(layout.MeasureWidth("AB\nABCD", "", 40.0f), wide);
    EXPECT_FLOAT_EQ(wide, float(text.Width("ABCD", "", 40)));
    // Twice the size, about twice the width (hinting moves a pixel or two).
    EXPECT_NEAR(layout.MeasureWidth("ABCD", "", 80.0f), 2.0f * wide, 4.0f);
    EXPECT_GT(layout.LineHeight("", 40.0f), 40.0f);
    EXPECT_GT(layout.MeasureWidth("ด่านที่", "", 40.0f), 0.0f);
    // A named font is used where it has the glyphs; Thai in a Latin-only font still falls back.
    EXPECT_GT(layout.MeasureWidth("ด่านที่", "DejaVu Sans", 40.0f), 0.0f);
}

// Builds one SDL event of each kind the pump handles.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    // Motion and button data are separate members of the SDL_Event union, so the one that belongs
    // to the type has to be filled. SDL marks mouse events it makes from touches with
    // SDL_TOUCH_MOUSEID in the which field.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window units, so
// the pump has to scale the two differently.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Makes key presses only. A repeat other than 0 marks one that SDL sends while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint16 mod = 0, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

class PumpFixture : public ::testing::Test {
protected:
    // All events of one call share a new PumpResult, so flags do not carry over from an earlier
    // call. What the pump remembers, such as pressed fingers, and what waits in the queue do last
    // between calls.
    PumpResult Feed(std::initializer_list<SDL_Event> events)
    {
        PumpResult result;
        // A high-density window: 300x500 units over 600x1000 pixels.
        for (const SDL_Event& e : events) pump.Handle(e, {300.0f, 500.0f}, {600.0f, 1000.0f}, result);
        return result;
    }
    // Empties the queue and keeps the pointer events in order; input of other kinds is taken out
    // with them and dropped.
    std::vector<PointerInput> Pointers()
    {
        std::vector<PointerInput> out;
        for (const InputEvent& e : queue.TakeAll())
            if (auto* p = std::get_if<PointerInput>(&e)) out.push_back(*p);
        return out;
    }
    // Declared before the pump, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    InputQueue queue;
    EventPump pump{queue};
};

TEST_F(PumpFixture, MousePressesBecomePointerZeroInPixels)
{
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 15, 25), Mouse(SDL_MOUSEBUTTONUP, 15, 25)});
    auto p = Pointers();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].phase, PointerPhase::DOWN);
    // There are two pixels to a window unit in both directions, so (10, 20) becomes (20, 40).
    EXPECT_EQ(p[0].screenPosition, glm::vec2(20.0f, 40.0f));
    EXPECT_EQ(p[1].phase, PointerPhase::MOVE);
    EXPECT_EQ(p[2].phase, PointerPhase::UP);
    EXPECT_EQ(p[2].pointerId, 0);
}

TEST_F(PumpFixture, TouchesCountOnceAndGetTheirOwnIds)
{
    // Three of the eight events are mouse copies of the touches and must be dropped, or a tap
    // would count twice. Finger 77 gets id 1 and finger 78 id 2; when 77 lifts, its id is free for
    // 79. Id 0 stays with the mouse.
    Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Mouse(SDL_MOUSEBUTTONDOWN, 150, 125, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f),
        Mouse(SDL_MOUSEMOTION, 150, 250, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
        Mouse(SDL_MOUSEBUTTONUP, 150, 250, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 79, 0.2f, 0.2f)});
    auto p = Pointers();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].pointerId, 1);
    // Half of 600 pixels and a quarter of 1000.
    EXPECT_EQ(p[0].screenPosition, glm::vec2(300.0f, 250.0f));
    EXPECT_EQ(p[1].pointerId, 2);
    EXPECT_EQ(p[2].phase, PointerPhase::MOVE);
    EXPECT_EQ(p[2].pointerId, 1);
    EXPECT_EQ(p[3].phase, PointerPhase::UP);
    EXPECT_EQ(p[4].pointerId, 1); // a freed id is given again
}

TEST_F(PumpFixture, WithoutMultiTouchOnlyTheFirstFingerCounts)
{
    pump.SetMultiTouch(false);
    // The second finger goes down, moves and lifts while the first is held. None of that may come
    // through, and above all its lifting must not end the first finger's press.
    Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
        Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Finger(SDL_FINGERUP, 2, 0.2f, 0.2f),
        Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    auto p = Pointers();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].phase, PointerPhase::DOWN);
    EXPECT_EQ(p[1].phase, PointerPhase::UP);
}

TEST_F(PumpFixture, KeysMapToTheGamesKeysWithModifiers)
{
    PumpResult result = Feed({Key(SDLK_ESCAPE), Key(SDLK_z, KMOD_LCTRL), Key(SDLK_BACKSPACE), Key(SDLK_r),
        Key(SDLK_h), Key(SDLK_r, 0, 1), Key(SDLK_q), Key(SDLK_F11)});
    std::vector<KeyInput> keys;
    for (const InputEvent& e : queue.TakeAll())
        if (auto* k = std::get_if<KeyInput>(&e)) keys.push_back(*k);
    ASSERT_EQ(keys.size(), 6u); // the repeat and the unused key are dropped
    EXPECT_EQ(keys[0].key, KeyCode::ESCAPE);
    EXPECT_EQ(keys[1].key, KeyCode::Z);
    EXPECT_TRUE(keys[1].ctrl);
    EXPECT_EQ(keys[2].key, KeyCode::BACKSPACE);
    EXPECT_FALSE(keys[2].ctrl);
    EXPECT_EQ(keys[3].key, KeyCode::R);
    EXPECT_EQ(keys[4].key, KeyCode::H);
    EXPECT_EQ(keys[5].key, KeyCode::F11);
    // F11 does both: it is queued as a key and also sets the flag.
    EXPECT_TRUE(result.toggleFullscreen);
    EXPECT_FALSE(result.quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Feed({quit}).quit);
    // Q quits only together with Ctrl, on either side; the plain Q above left quit unset. TakeAll
    // has already emptied the queue, so the last check sees only what these later events added.
    EXPECT_TRUE(Feed({Key(SDLK_q, KMOD_LCTRL)}).quit);
    EXPECT_TRUE(Feed({Key(SDLK_q, KMOD_RCTRL)}).quit);
    EXPECT_TRUE(queue.TakeAll().empty()) << "the quitting key reaches no screen";
}

SDL_Event Window(Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST_F(PumpFixture, WindowEventsSetTheirFlagsAndOnlyThePlayersCountAsInput)
{
    // Each row names the one flag its event should set, as a pointer to member, or nullptr where
    // it should set none.
    const struct {
        SDL_Event event;
        bool PumpResult::* flag;
        bool input;
    } table[] = {{Window(SDL_WINDOWEVENT_RESIZED), &PumpResult::resized, false},
                 {Window(SDL_WINDOWEVENT_SIZE_CHANGED), &PumpResult::resized, false},
                 {Window(SDL_WINDOWEVENT_EXPOSED), &PumpResult::exposed, false},
                 {Window(SDL_WINDOWEVENT_RESTORED), &PumpResult::exposed, false},
                 {Window(SDL_WINDOWEVENT_FOCUS_LOST), &PumpResult::focusLost, false},
                 {Window(SDL_WINDOWEVENT_FOCUS_GAINED), &PumpResult::focusGained, false},
                 {Window(SDL_WINDOWEVENT_CLOSE), &PumpResult::quit, false},
                 {Mouse(SDL_MOUSEMOTION, 1, 1), nullptr, true},
                 {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), nullptr, true},
                 {Key(SDLK_y), nullptr, true}};
    // Lists the flags to compare for every row, so that a flag set by mistake is noticed too. In a
    // row with nullptr none of them matches, and all must be false. A flag missing from this list
    // goes unchecked.
    const bool PumpResult::* all[] = {&PumpResult::quit, &PumpResult::resized, &PumpResult::exposed,
                                      &PumpResult::focusLost, &PumpResult::focusGained, &PumpResult::toggleFullscreen};
    for (const auto& row : table) {
        const PumpResult result = Feed({row.event});
        for (const auto flag : all) EXPECT_EQ(result.*flag, flag == row.flag) << int(row.event.type);
        EXPECT_EQ(result.input, row.input) << int(row.event.type);
    }
}

TEST_F(PumpFixture, OnlyTheLeftButtonPressesAndAReleaseWithoutAPressIsDropped)
{
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    // Of the five events only the third and fourth count: the first release has no press before
    // it, the right button is ignored, and the last release comes when the button is already up.
    Feed({Mouse(SDL_MOUSEBUTTONUP, 10, 10), right, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10),
          Mouse(SDL_MOUSEBUTTONUP, 10, 10)});
    const auto p = Pointers();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].phase, PointerPhase::DOWN);
    EXPECT_EQ(p[1].phase, PointerPhase::UP);
}

// Gives an empty picture when the file cannot be read, which the caller's comparison of sizes then
// catches.
Pixels ReadPng(const std::string& path)
{
    Pixels pixels;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
    // The format has to be set between the two read calls and before the buffer is sized, since
    // PNG_IMAGE_SIZE depends on it. For 3 by 2 pixels in RGBA it gives 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    pixels.width = int(image.width);
    pixels.height = int(image.height);
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) return Pixels{};
    return pixels;
}

TEST(Screenshot, PngKeepsEveryPixelAndReportsUnwritablePaths)
{
    Pixels picture;
    picture.width = 3;
    picture.height = 2;
    // Every pixel differs, and width and height are unequal, so swapped rows, columns or channels
    // would show. The last pixel is half transparent, to check that alpha is kept and the colour
    // beside it is unchanged.
    picture.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 128};
    auto path = (std::filesystem::temp_directory_path() / "meadowstep_png_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, picture, &error)) << error;
    Pixels back = ReadPng(path);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, picture.rgba);
    std::filesystem::remove(path);

    // The file cannot be created because its directory does not exist; an empty picture must be
    // refused even where the path is good.
    EXPECT_FALSE(WritePng((std::filesystem::temp_directory_path() / "no-such-dir" / "x.png").string(), picture, &error));
    EXPECT_NE(error.find("Cannot write"), std::string::npos);
    EXPECT_FALSE(WritePng(path, Pixels{}, &error));
}

std::shared_ptr<AudioClip> Tone(float seconds, int channels)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 22050;
    clip->channels = channels;
    // Samples are counted over all channels: two seconds in stereo are 44100 frames and 88200
    // values. All have the same level, as the tests look at how clips are handled and not at how
    // they sound.
    clip->samples.assign(std::size_t(seconds * 22050.0f) * std::size_t(channels), 1000);
    return clip;
}

TEST(Mixer, WithoutADeviceTheGameStaysOnTheNullOutput)
{
    // Set before Open, because SDL reads the driver name when audio starts. It holds for the whole
    // process, so each mixer test unsets it on every way out, including before a skip.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerAudioOutput mixer;
    std::string error;
    EXPECT_FALSE(mixer.Open(&error));
    EXPECT_FALSE(error.empty());
    // A failed Open must leave the null output as the current one, so that callers can go on
    // playing sounds without asking whether there is a device.
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&AudioOutput::Current()), nullptr);
    mixer.PlayOneShot(Tone(0.1f, 1), 1.0f); // harmless while closed
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Mixer, OneShotsOverlapBeyondTheFirstChannelsAndMusicLoops)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioOutput mixer;
    std::string error;
    if (!mixer.Open(&error)) {
        unsetenv("SDL_AUDIODRIVER");
        GTEST_SKIP() << error;
    }
    auto mono = Tone(2.0f, 1);
    auto stereo = Tone(2.0f, 2);
    // Starts eight clips more than there are channels at first. Each lasts two seconds, so the
    // early ones are still sounding when the last begin, and the mixer has to add channels. Mono
    // and stereo take turns.
    for (int i = 0; i < MixerAudioOutput::INITIAL_CHANNELS + 8; ++i) mixer.PlayOneShot(i % 2 ? mono : stereo, 0.5f);
    EXPECT_GT(mixer.ChannelCount(), MixerAudioOutput::INITIAL_CHANNELS);
    auto music = Tone(1.0f, 2);
    mixer.PlayMusic(music, 0.7f);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    // Muting and changing the volume must not stop the music, only make it quieter.
    mixer.SetMuted(true);
    mixer.SetMusicVolume(0.3f);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    // Broken clips are ignored, not played.
    auto empty = std::make_shared<AudioClip>();
    mixer.PlayOneShot(empty, 1.0f);
    auto odd = Tone(0.1f, 1);
    odd->channels = 5;
    mixer.PlayOneShot(odd, 1.0f);
    // Gives up the test's own hold on the clip while shots of it may still be sounding, before the
    // mixer collects and closes.
    mono.reset();
    mixer.Collect();
    mixer.Close();
    unsetenv("SDL_AUDIODRIVER");
}

// Pieces: the first starts, a second fades in over the first, and the first is taken up again where it was left
// (on the game's own voices when the sound font named is missing, as here).
TEST(Mixer, PiecesCrossfadeAndAreTakenUpWhereTheyWereLeft)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioOutput mixer;
    std::string error;
    if (!mixer.Open(&error)) {
        unsetenv("SDL_AUDIODRIVER");
        GTEST_SKIP() << error;
    }
    // The font list is shared by all streams, so it is cleared again at the end of the test.
    FluidScoreStream::SetSoundFonts({"/no/such/font.sf2"});
    auto piece = [](const char* name) {
        Midi::Writer w(120.0);
        // Notes start every 240 ticks and last 200, climbing through twelve semitones from 60 to
        // 71 and starting over.
        for (int i = 0; i < 64; ++i) w.Note(i * 240, 200, 0, 60 + i % 12, 90);
        auto score = std::make_shared<Midi::Score>(Midi::Read(w.Bytes(name, 64 * 240), name));
        score->name = name;
        return std::shared_ptr<const Midi::Score>(score);
    };
    const auto first = piece("first"), second = piece("second");
    mixer.PlayScore(first, 1.0f, 0.2f);
    // A score is made ready apart from the call that asks for it. Waiting here lets the checks
    // that follow see the piece already started.
    mixer.FinishPendingScore();
    EXPECT_TRUE(mixer.IsMusicPlaying());
    EXPECT_EQ(mixer.StreamsPlaying(), 1u);
    // Lets the first piece play on past 0.2 seconds, so that the place kept for it can be told
    // from the beginning.
    SDL_Delay(300);
    mixer.PlayScore(second, 1.0f, 0.2f);
    mixer.FinishPendingScore();
    EXPECT_EQ(mixer.CurrentScore(), second);
    EXPECT_EQ(mixer.StreamsPlaying(), 2u) << "both sound while they cross";
    // Waits for the fade to end, pumping the mixer on each turn, but for no more than 50 turns of
    // 20 ms, about a second, so a stream that never ends fails the check below and does not hang
    // the test.
    for (int i = 0; i < 50 && mixer.StreamsPlaying() > 1; ++i) {
        SDL_Delay(20);
        mixer.Pump();
    }
    EXPECT_EQ(mixer.StreamsPlaying(), 1u);
    EXPECT_GT(mixer.PlaceOf(first).seconds, 0.2);
    // A place is kept when a piece is left. The second is still playing, so there is none for it
    // yet and the answer is the beginning.
    EXPECT_EQ(mixer.PlaceOf(second).seconds, 0.0);
    // Asked for the first and back for the second before the first is ready: the second simply goes on.
    mixer.PlayScore(first, 1.0f, 0.2f);
    mixer.PlayScore(second, 1.0f, 0.2f);
    mixer.FinishPendingScore();
    EXPECT_EQ(mixer.StreamsPlaying(), 1u);
    EXPECT_EQ(mixer.CurrentScore(), second);
    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    FluidScoreStream::SetSoundFonts({});
    mixer.Close();
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
