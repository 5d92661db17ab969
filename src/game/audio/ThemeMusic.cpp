/*
 * Each update works out the piece for the screen shown and starts it only if the source holds
 * another or has stopped. Polling means menus and levels need not announce changes. A screen in
 * neither list counts as play.
 */
#include "game/audio/ThemeMusic.h"

#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/themes/ThemeSelector.h"

namespace Game::Audio {

bool ThemeMusic::Holds(const std::vector<Engine::Ref<Quillon::UI::Core::Menu>>& screens,
                       const Quillon::UI::Core::Menu* menu)
{
    for (const auto& screen : screens)
        if (screen.Get() == menu) return true;
    return false;
}

ThemeMusic::Piece ThemeMusic::Wanted() const
{
    const Quillon::UI::Core::Menu* shown = nullptr;
    if (auto* m = menus.Get()) {
        // The piece changes as the next screen starts to come in, not after it has arrived.
        shown = m->DestinationMenu() && m->CurrentTransition() ? m->DestinationMenu() : m->CurrentMenu();
    }
    if (shown && Holds(menuScreens, shown)) return menuPiece;
    if (shown && Holds(neutralScreens, shown)) {
        // Returning the source's own score makes Update see no change, so the music runs on.
        auto* s = source.Get();
        return s && s->score ? s->score : menuPiece;
    }
    auto* level = currentLevel.Get();
    auto* selector = themeSelector.Get();
    if (!level || !selector) return menuPiece;
    auto it = themePieces.find(selector->SelectTheme(level->id).name);
    return it != themePieces.end() ? it->second : menuPiece;
}

void ThemeMusic::Update(float)
{
    auto* s = source.Get();
    if (!s) return;
    Piece wanted = Wanted();
    // A null piece leaves the source untouched; without the score comparison, Play would be called
    // again on every update.
    if (!wanted || (wanted == s->score && s->IsPlaying())) return;
    s->score = std::move(wanted);
    s->loop = true;
    s->Play();
}

} // namespace Game::Audio
