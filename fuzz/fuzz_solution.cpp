// Solution texts: the parser and the strict check that level files get.
#include "FuzzInput.h"

#include "engine/Error.h"
#include "game/levels/LevelCheck.h"
#include "game/solutions/SolutionFactory.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    const std::string text = Fuzz::Text(data, size);
    const auto problems = Game::Levels::SolutionProblems(text, 200, 200);
    try {
        if (auto solution = Game::Solutions::SolutionFactory::Create(text)) {
            for (const auto& move : solution->moves) (void)move.DebugOutput();
        } else if (!text.empty()) {
            std::abort(); // only the empty text has no solution
        }
    } catch (const Engine::DataError&) {
        if (problems.empty()) std::abort(); // the check must refuse whatever the parser refuses
    }
    return 0;
}
