#pragma once
#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <string>

namespace App::Art {

// Shared materials: parts are coloured by their vertex colours, so most things share one lit material.
std::shared_ptr<Engine::Material> LitMaterial();
std::shared_ptr<Engine::Material> UnlitMaterial();
// Transparent, lit or not, drawn without writing depth; queue orders transparent layers.
std::shared_ptr<Engine::Material> TranslucentMaterial(const std::string& name, bool lit, int queue = 0);
// A soft round shadow for creatures.
std::shared_ptr<Engine::Material> ShadowMaterial();

// Meshes are made once per name and shared by every instance.
std::shared_ptr<Engine::Mesh> CachedMesh(const std::string& name, const std::function<std::shared_ptr<Engine::Mesh>()>& make);

} // namespace App::Art
