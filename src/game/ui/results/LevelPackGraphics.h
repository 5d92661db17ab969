#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine::UI {
class Image;
class Text;
}
namespace Quillon::Assets {
class LocalizedTemplateText;
}
namespace Game::Persistence {
struct LevelPack;
}

namespace Game::UI::Results {

// The pack emblem of the result screens: a disc in the pack's colour with its number, a ring around it once the
// pack is completed, and a group of elements for each of the two occasions.
class LevelPackGraphics : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> numberText;
    Engine::Ref<Engine::UI::Image> circle;
    Engine::Ref<Engine::UI::Image> ring;
    Engine::Ref<Engine::SceneObject> unlockedGroup;
    Engine::Ref<Engine::SceneObject> completedGroup;
    // The screen's line naming the pack ("Pack {0} completed!"), when it has one.
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> caption;

    void SetColorAndNumber(const Persistence::LevelPack& levelPack);
    void ConfigureForUnlocked(const Persistence::LevelPack& levelPack);
    void ConfigureForCompletion(const Persistence::LevelPack& levelPack);
};

} // namespace Game::UI::Results
