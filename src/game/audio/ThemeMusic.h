#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::UI::Core {
class Menu;
class Menus;
}
namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Themes {
class ThemeSelector;
}

namespace Game::Audio {

// Chooses the piece for what the player sees: the menu's on the menu screens, the level's theme's in play. A
// change of piece fades over the source's fadeSeconds; the screens that sit over either keep what plays.
class ThemeMusic : public Engine::Component {
public:
    using Piece = std::shared_ptr<const Engine::Midi::Score>;

    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<Quillon::UI::Core::Menus> menus;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Themes::ThemeSelector> themeSelector;
    std::vector<Engine::Ref<Quillon::UI::Core::Menu>> menuScreens;
    std::vector<Engine::Ref<Quillon::UI::Core::Menu>> neutralScreens;
    Piece menuPiece;
    std::map<std::string, Piece> themePieces; // by theme name; a theme without one gets the menu's

    // The piece that belongs to the screen shown (or being brought in) now.
    Piece Wanted() const;

protected:
    void Update(float deltaTime) override;

private:
    static bool Holds(const std::vector<Engine::Ref<Quillon::UI::Core::Menu>>& screens, const Quillon::UI::Core::Menu* menu);
};

} // namespace Game::Audio
