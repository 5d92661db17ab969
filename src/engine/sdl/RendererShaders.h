#pragma once

// The GLSL sources of the renderer's programs.
namespace Engine::Sdl::Shaders {

// The mesh programs, without their first lines: the renderer puts the version and the LIT and TEXTURED
// switches before each.
extern const char* const MESH_VERTEX;
extern const char* const MESH_FRAGMENT;
// The interface's flat and textured quads, without their first lines: the version and the TEXTURED switch.
extern const char* const OVERLAY_VERTEX;
extern const char* const OVERLAY_FRAGMENT;
// One triangle over the whole viewport, sampling a picture the size of the window.
extern const char* const LAYER_VERTEX;
// The static layer's colour and depth.
extern const char* const LAYER_FRAGMENT;
// The kept frame's colour.
extern const char* const FRAME_FRAGMENT;

} // namespace Engine::Sdl::Shaders
