#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace Tools {

// meadowstep-levels: validate, simulate, solve and verify level files. Returns the exit code: 0 fine, 1 a level
// is invalid, unsolved or (with --require-optimal) not optimal, 2 bad input, 3 the solver's compact model and the
// move engine disagree.
int RunLevelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int RunLevelTool(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace Tools
