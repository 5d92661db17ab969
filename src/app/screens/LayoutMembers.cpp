#include "app/screens/LayoutMembers.h"

#include <map>
#include <set>

namespace App::Screens {

namespace {

// The kit's own members (ScreenKit.h), which any element of any layout may carry.
const std::set<std::string> KIT = {
    "align",       "anchor",   "anchorMax",  "anchorMin",    "color",        "disabledTint", "fontSize",
    "label",       "mark",     "markSize",   "minFontSize",  "pivot",        "position",     "shade",
    "shadeMinWidth", "shadePadding", "size", "textColor",    "wide",         "wideAspect",
};

// Every other member name each layout's builder reads: its elements, and the settings and nested records inside
// them. A name that is not here is a misspelling or a leftover, and the game refuses to start with it. A builder
// that reads a new member adds its name here.
const std::map<std::string, std::set<std::string>> SCREENS = {
    {"controls",
     {
        "action", "backButton", "controller", "controllerHeading", "first", "heading", "keyboard", "keyboardHeading",
        "lines", "rows", "settingsEntry", "spacing", "title", "veilColor", "x",
     }},
    {"developer",
     {
        "notice", "noticeSeconds", "stats", "text",
     }},
    {"editor",
     {
        "button", "buttonWidth", "markScale", "notice", "secondRow", "selectedToolColor", "spacing", "themeLabel",
        "toolButton", "toolColor", "toolRow1", "toolRow2", "toolRow3", "topRow", "verdict",
     }},
    {"game",
     {
        "amount", "applyToX", "applyToY", "attentionArrow", "bobCurve", "bobDistance", "bobDuration", "buttonShow",
        "choiceLabel", "choiceShow", "coin", "coinHintButton", "coinHintIcon", "coinInventory", "curve",
        "deadEndNotice", "deadEndRestartButton", "deadEndUndoButton", "deadEndWarning", "duration", "fadeDuration",
        "freeHintIcon", "glyph", "hiddenY", "hintButton", "hintDeadEnd", "hintDeadEndBackdrop", "inCurve",
        "inDuration", "levelTitle", "mainMenuButton", "movesLeft", "notEnoughCoins", "oneValue", "refillCountdown",
        "refillHighlight", "removeDuration", "restartButton", "shownY", "transformations", "tutorialArrow",
        "tutorialPages", "tutorialText", "tutorialVeil", "type", "undoButton", "undoToGoodMoveButton",
        "videoHintButton", "videoHintIcon", "zeroValue",
     }},
    {"help",
     {
        "backButton", "creatures", "first", "goal", "keys", "kind", "movement", "part", "picture",
        "pictureBackground", "rows", "settingsEntry", "spacing", "text", "title", "veilColor", "x",
     }},
    {"language",
     {
        "backButton", "columns", "defaultColor", "languageButton", "selectedColor", "selectedTextColor", "spacing",
        "title", "veilColor",
     }},
    {"loading",
     {
        "background", "creature", "delay", "duration", "fromScale", "grow", "linger", "title", "toScale",
     }},
    {"main",
     {
        "amount", "coin", "coinInventory", "completedBackgroundColorMultiplier", "createButton", "currentEdgeColor",
        "dailyPuzzleButton", "decelerationRate", "duration", "elasticity", "fromScale", "levelButton",
        "levelButtonColors", "levelButtonFace", "levelEdge", "levelLock", "levelNotEnoughCoins", "levelNumber",
        "levelPacks", "levelPrice", "levelPriceCoin", "levelSelector", "levelSelectorAnimation", "levelStar",
        "lockedBackgroundColor", "lockedTextColor", "margin", "maximumIfLtOne", "minimumIfGtZero",
        "movementThreshold", "myLevelsButton", "packButton", "packCriteria", "packLock", "packNewBanner",
        "packNewBannerText", "packNumber", "packProgressBar", "packProgressFill", "packRing", "packStar",
        "packsPerRow", "pressedBackgroundColor", "pressedBackgroundColorIntensity", "rateButton", "resumeButton",
        "scrollSensitivity", "settingsButton", "shownY", "socialMediaButton", "spacing", "startShown",
        "unlockableBackgroundColor", "unlockedBackgroundColor", "unlockedEdgeColorMultiplier",
        "unlockedTextColor", "veilColor", "visibilityMargin",
     }},
    {"mylevels",
     {
        "backButton", "cancelDeleteButton", "confirmDeleteButton", "confirmPanel", "confirmText", "empty", "firstX",
        "newButton", "nextPageButton", "notice", "pageLabel", "previousPageButton", "row", "rowButton", "rowDetail",
        "rowName", "rowStar", "rows", "spacing", "title", "veilColor",
     }},
    {"results",
     {
        "DeathMenu", "HintTutorialCompletedMenu", "LevelCompletedMenu", "PackCompletedMenu", "RateMenu", "amount",
        "badge", "badgeCoin", "badgeText", "buttonBottom", "buttonMiddle", "buttonTop", "coin", "coinDisplay",
        "coinFlow", "compliments", "count", "curve", "duration", "emblem", "emblemCircle", "emblemGlow",
        "emblemNumber", "emblemRing", "emblemSparkle", "emblemSparkles", "hiddenY", "line", "mainMovementCurve",
        "message", "notice", "originMaxOffsetMultiplier", "originOffsetCurve", "panel", "particleSize", "positions",
        "shiftWhenAbsent", "shownY", "spawnDuration", "subtitle", "title",
     }},
    {"settings",
     {
        "backButton", "deadEndWarningButton", "developerButton", "disabledColor", "enabledColor", "fxVolume",
        "languageButton", "musicButton", "musicVolume", "onColor", "privacyButton", "soundButton", "stepOffset",
        "switchIndicator", "title", "veilColor", "volumeLevel", "volumeStepButton", "volumeStepLabel",
        "websiteButton",
     }},
    {"welcome",
     {
        "aloneDelta", "greeting", "mainMenuButton", "playButton", "title", "veilColor",
     }},
};

} // namespace

const std::vector<std::string>& LayoutScreens()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [screen, members] : SCREENS) all.push_back(screen);
        return all;
    }();
    return names;
}

bool IsLayoutMember(const std::string& screen, const std::string& name)
{
    if (KIT.count(name)) return true;
    const auto it = SCREENS.find(screen);
    return it != SCREENS.end() && it->second.count(name);
}

} // namespace App::Screens
