/*
 * Holds a table of the member names that the shared tuning files may use, and checks those files
 * among the resources against it. The outer key of the table is a resource path, the middle key a
 * place inside that JSON document, and the innermost set the names accepted there.
 * CheckConfigMembers walks the table, loading, parsing and checking one file per turn. The emitter
 * set has to stay defined above the table: objects of one translation unit are initialised in
 * order of definition, and the table copies the set while it is being built.
 */
#include "app/ConfigMembers.h"

#include "engine/ConfigReader.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <map>
#include <set>
#include <string>

namespace App {

namespace {

// What one particle emitter may be given (the art's effects and the themes' weather share the reader).
const std::set<std::string> EMITTER = {
    "angularVelocity", "boxSize", "bursts", "destroyWhenDone", "direction", "drag", "duration", "emissionRate",
    "emissionRateOverDistance", "emitting", "endColor", "endColorMultiplier", "endSizeMultiplier", "gravity",
    "look", "looping", "maxParticles", "playOnAwake", "radius", "shape", "simulationSpace", "spreadAngle",
    "startColor", "startColorA", "startColorB", "startLifetime", "startRotation", "startSize", "startSpeed",
};

// The members of each tuning file, object by object, for the files that several readers share or whose reader
// takes what it knows: the one place that says what such a file may hold. A reader that takes a new member
// adds it here, under its object. creatures.json, input.json and progress.json have a reader of their own that
// refuses what it does not read.
const std::map<std::string, std::map<std::string, std::set<std::string>>> FILES = {
    {"config/app.json",
     {
         {"",
          {"analytics", "analyticsMaxBytes", "fps", "keepScreenAwake", "links", "maxDeltaTime", "multiTouch",
           "privacyPolicyUrl", "restAfter", "restAnimationFps", "restFps", "websiteUrl"}},
         {"links", {"socialMediaAppId", "socialMediaAppUrl", "socialMediaUrl", "storeUrl"}},
     }},
    {"config/art.json",
     {
         {"", {"animation", "creatures", "effects", "egg", "pointer", "selection"}},
         {"animation", {"creatureScale", "idleCycle", "moveCycle", "squashDepth", "squashDuration"}},
         {"creatures",
          {"BEETLE", "BUMBLEBEE", "BUTTERFLY", "CATERPILLAR", "COCKROACH", "GRASSHOPPER", "LADYBUG", "SNAIL", "SPIDER"}},
         {"creatures.BEETLE", {"dark", "egg", "moveCycle", "shell", "shine"}},
         {"creatures.BUMBLEBEE", {"body", "egg", "moveCycle", "stripe", "wing"}},
         {"creatures.BUTTERFLY", {"body", "edge", "egg", "moveCycle", "spot", "wing"}},
         {"creatures.CATERPILLAR", {"body", "bodyAlt", "dot", "egg", "eye", "head", "moveCycle"}},
         {"creatures.COCKROACH", {"body", "dark", "egg", "moveCycle", "shield"}},
         {"creatures.GRASSHOPPER", {"body", "egg", "eye", "leg", "moveCycle", "wing"}},
         {"creatures.LADYBUG", {"cheek", "egg", "head", "moveCycle", "shell", "spot"}},
         {"creatures.SNAIL", {"body", "egg", "eye", "moveCycle", "shell", "shellDark"}},
         {"creatures.SPIDER", {"body", "egg", "eye", "leg", "mark", "moveCycle"}},
         {"effects", {"*"}},
         {"effects.*[]", EMITTER},
         {"effects.*[].angularVelocity", {"max", "min"}},
         {"effects.*[].bursts[]", {"count", "time"}},
         {"effects.*[].startLifetime", {"max", "min"}},
         {"effects.*[].startRotation", {"max", "min"}},
         {"effects.*[].startSize", {"max", "min"}},
         {"effects.*[].startSpeed", {"max", "min"}},
         {"egg", {"shell"}},
         {"pointer", {"cuff", "glove", "tapDistance", "tapPeriod"}},
         {"selection", {"color", "pulseAmount", "pulsePeriod"}},
     }},
    {"config/deadends.json",
     {
         {"",
          {"questionMegabytes", "questionMilliseconds", "questionMillisecondsInAFrame", "questionStates",
           "warnInPacksUpTo"}},
     }},
    {"config/hints.json",
     {
         {"",
          {"attentionArrowFrequency", "coinDisplay", "hintTutorialLevel", "notEnoughCoinsSeconds",
           "restartsBeforeFirstAttentionArrow"}},
         {"coinDisplay", {"countCurve", "countDuration", "inCurve", "inDuration", "outCurve", "outDuration"}},
     }},
    {"config/legs.json",
     {
         {"",
          {"bounceToBounce", "bounceToFall", "bounceToGround", "characterRotationDuration", "crawl", "crawlToStop",
           "fallScaleCurve", "fly", "flyToBounce", "flyToFall", "goalReachedAnimationDuration",
           "goalReachedCharacterScaleCurve", "goalReachedTileRotationCurve", "groundToFall", "hatch", "jump",
           "jumpToBounce", "jumpToFall", "land", "pushed", "retreatDelayStopDurationMultiplier", "retreatStopDuration",
           "retreatTravelDistance", "retreatWalkDuration", "standardFallDuration", "stop", "takeOff", "walk"}},
         {"bounceToBounce", {"translationXz", "translationY"}},
         {"bounceToFall", {"translationXz", "translationY"}},
         {"bounceToGround", {"translationXz", "translationY"}},
         {"crawl", {"scaleY", "translationXz", "wallTranslationY"}},
         {"crawlToStop", {"scaleY", "translationXz", "wallTranslationY"}},
         {"fly", {"translationXz", "translationY"}},
         {"flyToBounce", {"translationXz", "translationY"}},
         {"flyToFall", {"translationXz", "translationY"}},
         {"groundToFall", {"translationXz", "translationY"}},
         {"hatch", {"characterScale", "duration"}},
         {"jump", {"translationXz", "translationY"}},
         {"jumpToBounce", {"translationXz", "translationY"}},
         {"jumpToFall", {"translationXz", "translationY"}},
         {"land", {"translationXz", "translationY"}},
         {"pushed", {"translationXz", "translationY"}},
         {"stop", {"translationXz", "translationY"}},
         {"takeOff", {"translationXz", "translationY"}},
         {"walk", {"translationXz", "translationY"}},
     }},
    {"config/levelscene.json",
     {
         {"", {"cameraRigEuler", "inputPlaneSize", "menuTransitionDuration"}},
     }},
    {"config/mix.json",
     {
         {"", {"effects"}},
         {"effects", {"byName", "loudness", "peak"}},
         {"effects.byName", {"*"}},
     }},
    {"config/music.json",
     {
         {"", {"crossfadeSeconds", "menu", "pieces", "soundFonts", "themes", "volume"}},
         {"pieces[]", {"file", "gain", "name"}},
         {"themes", {"*"}},
     }},
    // Each pack's entry is its reader's to check.
    {"config/packs.json",
     {
         {"", {"packs"}},
         {"packs[]", {"*"}},
     }},
    {"config/presentation.json",
     {
         {"", {"camera", "intro", "window"}},
         {"camera",
          {"cameraZSpan", "fieldOfView", "framing", "levelWidthSpan", "standardAspect", "tallExtremeAspect",
           "tallExtremeZMultiplier", "wideExtremeAspect", "wideExtremeZMultiplier"}},
         {"camera.cameraZSpan", {"from", "to"}},
         {"camera.framing",
          {"creatureHeight", "creatureReach", "margin", "maxPullBack", "pointerHeight", "reachByKind", "verticalSteps"}},
         {"camera.framing.reachByKind", {"*"}},
         {"camera.levelWidthSpan", {"from", "to"}},
         {"intro", {"delayMax", "delayRandomness", "scaleCurve", "scaleDuration"}},
         {"intro.delayRandomness", {"from", "to"}},
         {"window", {"minimumHeight", "minimumWidth", "multisamples"}},
     }},
    {"config/results.json",
     {
         {"", {"restartsBeforeDisplaying", "showAfterLevels"}},
     }},
    {"config/shortcuts.json",
     {
         {"[]", {"button", "key"}},
     }},
    {"config/themes.json",
     {
         {"", {"backgroundAtlas", "default", "packs", "themes"}},
         {"backgroundAtlas", {"uCount", "vCount"}},
         {"packs[]", {"packNo", "ranges"}},
         {"packs[].ranges[]", {"levelNo", "theme"}},
         {"themes[]",
          {"background", "environmentParticles", "goal", "goalAccent", "grass", "grassDark", "levelButtonColor",
           "name", "soil", "tile", "wall"}},
         {"themes[].background", {"detail", "details", "hills", "shape", "skyBottom", "skyTop"}},
         {"themes[].environmentParticles", EMITTER},
         {"themes[].environmentParticles.angularVelocity", {"max", "min"}},
         {"themes[].environmentParticles.bursts[]", {"count", "time"}},
         {"themes[].environmentParticles.startLifetime", {"max", "min"}},
         {"themes[].environmentParticles.startRotation", {"max", "min"}},
         {"themes[].environmentParticles.startSize", {"max", "min"}},
         {"themes[].environmentParticles.startSpeed", {"max", "min"}},
         {"themes[].wall", {"accent", "color", "style"}},
     }},
};

} // namespace

// A place in a document is written as a path from its root: the empty path is the root object, a
// dot steps into a member, [] stands for the elements of an array and * for a member of any name.
// A nested object with a list of its own thus appears twice: in config/themes.json, "wall" is a
// name under "themes[]", and "themes[].wall" then lists accent, color and style. Nothing is caught
// or returned here, so an exception over one file reaches the caller and leaves the files after it
// unchecked.
void CheckConfigMembers()
{
    // A std::map is walked in key order, so the files are taken by name however the table is
    // arranged: config/app.json first, config/themes.json last. If two files cannot be parsed, the
    // caller hears of the one whose name sorts first. A file without an entry is not opened here,
    // so a new tuning file is covered only once it has one. Both names bind by reference into the
    // constant table, which spares a copy of the nested maps.
    for (const auto& [source, objects] : FILES) {
        // The loaded text goes straight to the parser with no branch for a missing file, unlike
        // AppConfig in CommandLine.cpp, which takes a missing config/app.json as an empty object.
        // Text that is not valid JSON ends in an Engine::DataError, before the names in that file
        // are looked at. The path is passed a second time as the label for the text, since the
        // text itself does not say where it came from.
        const Engine::Json json = Engine::JsonText::Parse(Engine::Resources::LoadTextOrFail(source), source);
        // Only this file's part of the table is handed over, so a name listed for one file is not
        // thereby allowed in another. For config/app.json the part has two keys, the empty path
        // and "links": "storeUrl" is listed inside "links", but the same name at the root is
        // unlisted. The sets carry names alone, so types and ranges stay with the readers;
        // "analyticsMaxBytes" set to 10 has a listed name, and it is AnalyticsMaxBytes that
        // rejects the value for being under 1024.
        Engine::RefuseUnlistedMembers(json, source, Engine::MemberList{objects, {}, false});
    }
}

} // namespace App
