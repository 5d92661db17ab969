#pragma once

namespace Quillon::Audio {

// Tags of scene objects that the framework looks up by tag.
struct QLNTags {
    // The single object carrying the game's Fx component.
    static constexpr const char* FX = "Fx";
    // Developer-tool objects.
    static constexpr const char* EDIT = "Edit";
    static constexpr const char* DEBUG_OPTIONS = "Debug Options";
};

} // namespace Quillon::Audio
