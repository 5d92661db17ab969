#pragma once
#include "app/art/MeshBuilder.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace App::Art {

struct ThemeLook;

// The kinds of surface a theme may choose; the painting and modelling of each lives here so that a new kind is
// one more case in one place.
bool IsTileStyle(const std::string& style);       // "grass", "sand", "stone", "snow"
bool IsWallStyle(const std::string& style);       // "fence", "hedge", "stone", "ice", "reeds"
bool IsBackgroundShape(const std::string& shape); // "hills", "dunes", "peaks"
bool IsDetailStyle(const std::string& style);     // "flowers", "leaves", "stars", "petals", "snow", "clouds"

// The top face of a tile at pixel (x, y) of an S x S square; n is the theme's smooth noise there.
glm::vec4 TileTopColor(const ThemeLook& look, int x, int y, int S, float n, std::uint32_t seed);

// The wall's model, centred on the edge, running along x.
void BuildWall(MeshBuilder& b, const ThemeLook& look);

// Height (0 at the picture's top, 1 at its foot) of the far skyline at u (0..1, seamless).
float FarSkyline(const std::string& shape, float u, float base, float phase);
// Where a detail of the picture goes: its height for a random v (0..1), given the skyline's base.
float DetailHeight(const std::string& style, float v, float base);

} // namespace App::Art
