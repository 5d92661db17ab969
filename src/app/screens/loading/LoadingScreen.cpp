/*
 * Instantiates one Loading object with its own canvas, the title, a scaling creature and the
 * loader that is given the next scene's name and the delay.
 */
#include "app/screens/loading/LoadingScreen.h"

#include "app/screens/MenuButtons.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/animation/ScaleAnimation.h"
#include "framework/ui/DelayedSceneLoader.h"

namespace App::Screens {

void BuildLoadingScene(Engine::Scene& scene, const std::string& next)
{
    const ScreenLayout layout = ScreenLayout::Load("loading");
    // Both captures are references, which relies on Instantiate running this function before it
    // returns; a template kept for later would need copies, since the layout is a local.
    scene.Instantiate(Engine::Template{"Loading", [&layout, &next](Engine::SceneObject& root) {
        root.AddComponent<Engine::UI::Canvas>();
        Engine::UI::RectTransform::Of(root);
        MakePanel(root, "Background", layout, layout.Element("background"));
        MakeTitle(root, "Title", layout, "title", "game_title");
        Engine::UI::Image& creature = MakeIcon(root, "Creature", layout, layout.Element("creature"), "creature");
        const Engine::Json& grow = layout.Element("grow");
        auto* animation = creature.GetSceneObject().AddComponent<Quillon::Animation::ScaleAnimation>();
        // Both axes follow the same value, so the creature keeps its proportions between fromScale
        // and toScale.
        animation->applyToX = animation->applyToY = true;
        animation->zeroValue = layout.Number(grow, "fromScale");
        animation->oneValue = layout.Number(grow, "toScale");
        animation->loops = 0;
        animation->duration = layout.Number(grow, "duration");
        animation->loopLinger = layout.Number(grow, "linger");
        auto* loader = root.AddComponent<Quillon::UI::Core::DelayedSceneLoader>();
        loader->sceneToLoad = next;
        loader->delay = layout.Number(layout.json, "delay");
    }});
}

} // namespace App::Screens
