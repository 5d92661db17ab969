/*
 * Holds the table of JSON members that each screen's layout may contain and hands it out in the
 * form that ScreenLayout::Load gives to Engine::RefuseUnlistedMembers. The table is keyed by
 * screen, then by the path of the element within its file, while the kit's members stand in one
 * set shared by all screens. LayoutScreens turns the table's keys into the names CheckAllLayouts
 * walks, and LayoutMembers looks up one screen's list, so a single entry both puts a screen's file
 * in the start-up check and says what it may hold. Both answers are built on first use and stay
 * unchanged afterwards.
 */
#include "app/screens/LayoutMembers.h"

namespace App::Screens {

namespace {

// The kit's own members (ScreenKit.h), which any element of any layout may carry.
const std::set<std::string> KIT = {
    "align",       "anchor",   "anchorMax",  "anchorMin",    "color",        "disabledTint", "fontSize",
    "label",       "mark",     "markSize",   "minFontSize",  "pivot",        "position",     "shade",
    "shadeMinWidth", "shadePadding", "size", "textColor",    "wide",         "wideAspect",   "icon",
};

// Every other member each layout's builder reads, by the element that holds it ("" the file's root, "rows" an
// element, "lines[]" each entry of a list, "coinFlow.mainMovementCurve" a record inside an element). A name that is
// not listed for its element is a misspelling, a leftover or a member put in the wrong element, and the game
// refuses to start with it. A builder that reads a new member adds it here, under its element.
const std::map<std::string, std::map<std::string, std::set<std::string>>> SCREENS = {
    {"controls",
     {
         {"",
          {"action", "backButton", "controller", "controllerHeading", "heading", "keyboard", "keyboardHeading",
           "lines", "rows", "settingsEntry", "title", "veilColor"}},
         {"action", {"x"}},
         {"controller", {"x"}},
         {"keyboard", {"x"}},
         {"lines[]", {"action", "controller", "keyboard"}},
         {"rows", {"first", "spacing"}},
     }},
    {"developer",
     {
         {"", {"notice", "noticeSeconds", "stats", "text"}},
     }},
    {"editor",
     {
         {"",
          {"button", "markScale", "notice", "secondRow", "selectedToolColor", "themeLabel", "toolButton", "toolColor",
           "toolRow1", "toolRow2", "toolRow3", "topRow", "verdict", "wideAspect"}},
         {"secondRow", {"buttonWidth", "spacing"}},
         {"toolRow1", {"buttonWidth", "spacing"}},
         {"toolRow2", {"buttonWidth", "spacing"}},
         {"toolRow3", {"buttonWidth", "spacing"}},
         {"topRow", {"buttonWidth", "spacing"}},
     }},
    {"game",
     {
         {"",
          {"attentionArrow", "buttonShow", "choiceLabel", "choiceShow", "coinHintButton", "coinHintIcon",
           "coinInventory", "deadEndNotice", "deadEndRestartButton", "deadEndUndoButton", "deadEndWarning",
           "freeHintIcon", "hintButton", "hintDeadEnd", "hintDeadEndBackdrop", "levelTitle", "mainMenuButton",
           "movesLeft", "notEnoughCoins", "refillCountdown", "refillHighlight", "restartButton", "tutorialArrow",
           "tutorialPages", "tutorialText", "tutorialVeil", "undoButton", "undoToGoodMoveButton", "videoHintButton",
           "videoHintIcon", "wideAspect"}},
         {"attentionArrow",
          {"bobCurve", "bobDistance", "bobDuration", "glyph", "inCurve", "inDuration", "removeDuration"}},
         {"buttonShow", {"transformations"}},
         {"buttonShow.transformations[]", {"applyToX", "applyToY", "curve", "oneValue", "type", "zeroValue"}},
         {"buttonShow.transformations[].curve", {"curve", "duration"}},
         {"choiceShow", {"transformations"}},
         {"choiceShow.transformations[]", {"applyToX", "applyToY", "curve", "oneValue", "type", "zeroValue"}},
         {"choiceShow.transformations[].curve", {"curve", "duration"}},
         {"coinHintIcon", {"glyph"}},
         {"coinInventory", {"amount", "coin", "hiddenY", "shownY"}},
         {"freeHintIcon", {"glyph"}},
         {"refillHighlight", {"transformations"}},
         {"refillHighlight.transformations[]", {"applyToX", "applyToY", "curve", "oneValue", "type", "zeroValue"}},
         {"refillHighlight.transformations[].curve", {"curve", "duration"}},
         {"tutorialArrow", {"bobCurve", "bobDistance", "bobDuration", "glyph", "inCurve", "inDuration"}},
         {"tutorialVeil", {"fadeDuration"}},
         {"videoHintIcon", {"glyph"}},
     }},
    {"help",
     {
         {"",
          {"backButton", "creatures", "goal", "keys", "movement", "picture", "pictureBackground", "rows",
           "settingsEntry", "title", "veilColor"}},
         {"creatures[]", {"kind", "part", "text"}},
         {"movement", {"x"}},
         {"picture", {"x"}},
         {"pictureBackground", {"x"}},
         {"rows", {"first", "spacing"}},
     }},
    {"language",
     {
         {"", {"backButton", "languageButton", "title", "veilColor"}},
         {"languageButton", {"columns", "defaultColor", "selectedColor", "selectedTextColor", "spacing"}},
     }},
    {"loading",
     {
         {"", {"background", "creature", "delay", "grow", "title"}},
         {"grow", {"duration", "fromScale", "linger", "toScale"}},
     }},
    {"main",
     {
         {"",
          {"coinInventory", "createButton", "dailyPuzzleButton", "levelButton", "levelButtonColors", "levelButtonFace",
           "levelEdge", "levelLock", "levelNotEnoughCoins", "levelNumber", "levelPacks", "levelPrice",
           "levelPriceCoin", "levelSelector", "levelSelectorAnimation", "levelStar", "myLevelsButton", "packButton",
           "packCriteria", "packLock", "packNewBanner", "packNewBannerText", "packNumber", "packProgressBar",
           "packProgressFill", "packRing", "packStar", "packsPerRow", "rateButton", "resumeButton",
           "settingsButton", "socialMediaButton", "veilColor", "wideAspect"}},
         {"coinInventory", {"amount", "coin", "hiddenY", "shownY", "startShown"}},
         {"levelButtonColors",
          {"completedBackgroundColorMultiplier", "currentEdgeColor", "lockedBackgroundColor", "lockedTextColor",
           "pressedBackgroundColor", "pressedBackgroundColorIntensity", "unlockableBackgroundColor",
           "unlockedBackgroundColor", "unlockedEdgeColorMultiplier"}},
         {"levelSelector",
          {"decelerationRate", "elasticity", "margin", "movementThreshold", "scrollSensitivity", "spacing",
           "visibilityMargin"}},
         {"levelSelectorAnimation", {"duration", "fromScale"}},
         {"packButton", {"lockedBackgroundColor", "lockedTextColor", "spacing", "unlockedTextColor"}},
         {"packProgressBar", {"maximumIfLtOne", "minimumIfGtZero"}},
     }},
    {"mylevels",
     {
         {"",
          {"backButton", "cancelDeleteButton", "confirmDeleteButton", "confirmPanel", "confirmText", "empty",
           "newButton", "nextPageButton", "notice", "pageLabel", "previousPageButton", "row", "rowButton", "rowDetail",
           "rowName", "rowStar", "rows", "title", "veilColor"}},
         {"rowButton", {"firstX", "spacing"}},
         {"rows", {"spacing"}},
     }},
    {"notice",
     {
         {"",
          {"anchor", "background", "busyText", "fontSize", "keptAsideFontSize", "keptAsideSeconds", "keptAsideText",
           "position", "size", "text", "textColor"}},
     }},
    {"results",
     {
         {"",
          {"DeathMenu", "HintTutorialCompletedMenu", "LevelCompletedMenu", "PackCompletedMenu", "RateMenu", "badge",
           "badgeCoin", "badgeText", "buttonBottom", "buttonMiddle", "buttonTop", "coinDisplay", "coinFlow",
           "compliments", "emblem", "emblemCircle", "emblemGlow", "emblemNumber", "emblemRing", "emblemSparkle",
           "emblemSparkles", "line", "message", "notice", "panel", "subtitle", "title"}},
         {"DeathMenu", {"panel"}},
         {"HintTutorialCompletedMenu", {"panel"}},
         {"LevelCompletedMenu", {"badge", "panel"}},
         {"PackCompletedMenu", {"badge", "emblemSparkle", "line"}},
         {"PackCompletedMenu.emblemSparkle", {"positions"}},
         {"RateMenu", {"message", "panel"}},
         {"coinDisplay", {"amount", "coin", "hiddenY", "shownY"}},
         {"coinFlow",
          {"count", "mainMovementCurve", "originMaxOffsetMultiplier", "originOffsetCurve", "particleSize",
           "spawnDuration"}},
         {"coinFlow.mainMovementCurve", {"curve", "duration"}},
         {"coinFlow.originOffsetCurve", {"curve", "duration"}},
         {"emblemSparkle", {"positions"}},
         {"line", {"shiftWhenAbsent"}},
     }},
    {"settings",
     {
         {"",
          {"backButton", "deadEndWarningButton", "developerButton", "fxVolume", "languageButton", "musicButton",
           "musicVolume", "privacyButton", "soundButton", "switchIndicator", "title", "veilColor", "volumeLevel",
           "volumeStepButton", "volumeStepLabel", "websiteButton"}},
         {"developerButton", {"onColor"}},
         {"fxVolume", {"stepOffset"}},
         {"musicVolume", {"stepOffset"}},
         {"switchIndicator", {"disabledColor", "enabledColor"}},
     }},
    {"welcome",
     {
         {"", {"greeting", "mainMenuButton", "playButton", "title", "veilColor"}},
         {"playButton", {"aloneDelta"}},
     }},
};

} // namespace

// The names are the keys of SCREENS, so no second list has to be kept in step: a screen entered
// there is loaded by CheckAllLayouts without further work, and its file must then exist or the
// check fails. The result is a reference to one shared vector, not a fresh copy for each caller.
const std::vector<std::string>& LayoutScreens()
{
    // A function-local static is built once, on the first call, even if several threads arrive
    // together. The build reads SCREENS, which is itself set up during static initialisation, so
    // this function and LayoutMembers must not be called from another source file's global
    // initialiser, where the table might not exist yet.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // A std::map is walked in key order, so the names come out sorted however the table is
        // written: "controls" first, "welcome" last. CheckAllLayouts loads in this order, so of
        // two bad files the alphabetically earlier one is reported.
        for (const auto& [screen, members] : SCREENS) all.push_back(screen);
        return all;
    }();
    return names;
}

// Looks the screen up by its exact, case-sensitive name among lists prepared on the first call. A
// name without an entry is no error here: it gets the strict fallback list. The returned reference
// points to static storage, so it stays valid after the call and across calls for other screens.
const Engine::MemberList& LayoutMembers(const std::string& screen)
{
    // SCREENS is const, so the finished lists are assembled in a map of their own, once rather
    // than at each load. The map is const after the build and its entries do not move, which is
    // what allows a reference to one of them to be returned.
    static const std::map<std::string, Engine::MemberList> lists = [] {
        std::map<std::string, Engine::MemberList> all;
        for (const auto& [name, objects] : SCREENS) {
            // The list needs its own copy of the screen's paths, since the next step adds a name
            // and SCREENS stays as written. For "welcome" the root set grows from five names to
            // six. "editor", "game" and "main" already name "wideAspect" themselves, and inserting
            // it into a set again changes nothing.
            all[name] = Engine::MemberList{objects, KIT, true};
            // Any layout may say from which shape on its wide variants apply.
            all[name].objects[""].insert("wideAspect");
        }
        return all;
    }();
    // Serves a screen that has no entry in SCREENS: apart from the kit's members, its root may
    // hold "wideAspect" and nothing else. A file with, say, a "title" at its root is therefore
    // refused until the screen and its elements are entered in the table.
    static const Engine::MemberList none{{{"", {"wideAspect"}}}, KIT, true};
    // An absent name shows as the end iterator, which must not be dereferenced, so it is compared
    // before `second` is read.
    const auto it = lists.find(screen);
    return it != lists.end() ? it->second : none;
}

} // namespace App::Screens
