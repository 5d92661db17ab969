#pragma once
#include "app/HeadlessText.h"
#include "app/Options.h"
#include "engine/audio/Audio.h"

namespace App {

// What a run without a window plays on while it lives: no audio device (the sounds asked for are kept), and texts
// measured as the window would draw them.
struct HeadlessBackEnds {
    HeadlessBackEnds();
    ~HeadlessBackEnds();
    HeadlessBackEnds(const HeadlessBackEnds&) = delete;
    HeadlessBackEnds& operator=(const HeadlessBackEnds&) = delete;

    Engine::NullAudioOutput audio;
    HeadlessText text;
};

// Runs the real level scene with the null back ends (no window, no audio device) for --frames frames at 1/60 s
// and reports what it ran. With --level it opens that level. Without --data-dir it keeps progress in a scratch
// folder, so a check run never touches the player's progress.
int RunHeadless(const Options& options);

} // namespace App
