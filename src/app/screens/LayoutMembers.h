#pragma once
#include <string>
#include <vector>

namespace App::Screens {

// The members the builders read in data/config/screens/<screen>.json, by name, wherever they stand in the file.
bool IsLayoutMember(const std::string& screen, const std::string& name);
// The screens whose layouts the game reads, each checked in full while the scene is built.
const std::vector<std::string>& LayoutScreens();

} // namespace App::Screens
