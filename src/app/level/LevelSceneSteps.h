#pragma once

namespace Game::Levels {
struct InputSettings;
}

namespace App::Level {

class LevelScene;
struct LevelSceneOptions;

// The steps of LevelScene::Build that make the level object and connect the scene's parts once they all exist,
// in the order the build calls them.
void AddLevelObject(LevelScene& s, const Game::Levels::InputSettings& input);
void ConnectScreensToPlay(LevelScene& s);
void ConnectRating(LevelScene& s);
void CountPlayerChoices(LevelScene& s);
void ConnectDeadEndWarning(LevelScene& s, const LevelSceneOptions& options);
void ConnectStartScreens(LevelScene& s);
void ConnectOwnLevels(LevelScene& s);

} // namespace App::Level
