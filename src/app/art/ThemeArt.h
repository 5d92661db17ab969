#pragma once
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/render/Mesh.h"
#include "game/assets/Theme.h"
#include "game/themes/PackThemeConfiguration.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Game::Themes {
class ThemeSelector;
}

namespace App::Art {

// One theme's look as data/config/themes.json describes it.
struct ThemeLook {
    std::string name;
    glm::vec4 grass{0.4f, 0.7f, 0.3f, 1.0f};
    glm::vec4 grassDark{0.3f, 0.55f, 0.2f, 1.0f};
    glm::vec4 soil{0.45f, 0.3f, 0.18f, 1.0f};
    glm::vec4 goal{1.0f, 0.8f, 0.2f, 1.0f};
    glm::vec4 goalAccent{1.0f, 1.0f, 0.9f, 1.0f};
    // Tile top: "grass", "sand", "stone" or "snow" (ThemeSurfaces).
    std::string tileStyle = "grass";
    // "fence", "hedge", "stone", "ice" or "reeds".
    std::string wallStyle = "fence";
    glm::vec4 wall{0.6f, 0.45f, 0.3f, 1.0f};
    glm::vec4 wallAccent{0.45f, 0.32f, 0.2f, 1.0f};
    glm::vec4 levelButtonColor{1.0f};
    // Background pictures: a sky gradient, a skyline ("hills", "dunes", "peaks") and small details
    // ("flowers", "leaves", "stars", "petals", "snow", "clouds").
    std::string backgroundShape = "hills";
    glm::vec4 skyTop{0.5f, 0.75f, 0.95f, 1.0f};
    glm::vec4 skyBottom{0.85f, 0.95f, 1.0f, 1.0f};
    glm::vec4 hills{0.4f, 0.65f, 0.3f, 1.0f};
    glm::vec4 detail{1.0f, 1.0f, 1.0f, 1.0f};
    std::string detailStyle = "flowers";
    Engine::Json environmentParticles = Engine::Json::object();

    static ThemeLook FromJson(const Engine::Json& json, const std::string& source);
};

// Tile atlas: grass top, goal face and soil side, side by side.
std::shared_ptr<Engine::Texture> MakeTileTexture(const ThemeLook& look);
// 4 x 3 background pictures of the theme.
std::shared_ptr<Engine::Texture> MakeBackgroundAtlas(const ThemeLook& look, int uCount, int vCount);

Engine::Template MakeSlotTemplate(const ThemeLook& look);
Engine::Template MakeWallTemplate(const ThemeLook& look);
Engine::Template MakeEnvironmentParticles(const ThemeLook& look);
std::shared_ptr<Game::Assets::Theme> MakeTheme(const ThemeLook& look, int uCount, int vCount);

// Every theme of data/config/themes.json, the default one and the pack table.
struct ThemeLibrary {
    static constexpr const char* RESOURCE = "config/themes.json";
    static constexpr int MAX_ATLAS_SIDE = 16;
    int uCount = 4;
    int vCount = 3;
    std::vector<std::shared_ptr<Game::Assets::Theme>> themes;
    std::shared_ptr<Game::Assets::Theme> defaultTheme;
    std::vector<Game::Themes::PackThemeConfiguration> packs;

    // A bad file is a DataError naming it.
    static ThemeLibrary Load();
    static ThemeLibrary FromJson(const Engine::Json& json, const std::string& source);
    void Configure(Game::Themes::ThemeSelector& selector) const;
};

// The drawing states of a level's sky, tiles and walls, for the renderer to prepare before the game scene first
// draws (their textures stay unpainted).
std::vector<Engine::Material> LevelDrawingStates(const ThemeLibrary& library);

} // namespace App::Art
