#pragma once
#include "engine/ConfigReader.h"

#include <string>
#include <vector>

namespace App::Screens {

// The members the builders read in data/config/screens/<screen>.json, element by element.
const Engine::MemberList& LayoutMembers(const std::string& screen);
// The screens whose layouts the game reads, each checked in full while the scene is built.
const std::vector<std::string>& LayoutScreens();

} // namespace App::Screens
