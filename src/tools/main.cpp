/*
 * Hands the command line and the standard streams to RunLevelTool.
 */
#include "tools/LevelTool.h"

#include <iostream>

int main(int argc, char** argv) { return Tools::RunLevelTool(argc, argv, std::cout, std::cerr); }
