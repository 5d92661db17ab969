/*
 * Prints the progress record the game would start from, for use on the command line. Settings come
 * first, because the file key and the rules for checking the record are taken from them. JSON goes
 * to standard output and a settings error to standard error, so the output can be piped.
 */
#include "game/persistence/DumpProgress.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "game/persistence/Progress.h"

#include <iostream>

namespace Game::Persistence {

int DumpProgress()
{
    ProgressSettings settings;
    try {
        settings = ProgressSettings::Load();
    } catch (const Engine::DataError& e) {
        // Without settings the record cannot be checked, so nothing is printed to standard output.
        std::cerr << "meadowstep: " << e.what() << std::endl;
        return 1;
    }
    // Read as the game would, with the same checks and repairs, but nothing on disk changes.
    std::optional<ProgressFile> stored = Quillon::Progress::ProgressFileIo<ProgressFile>::Read(
        Progress::CreateFilePath(Progress::MAIN_FILE_NAME), Progress::CreateFilePath(Progress::BACKUP_FILE_NAME), settings.key,
        Progress::RecordParser(ProgressRules{settings.levelPacks, settings.videoHints.capacity}));
    // Reached with no value when neither file gave a usable record.
    ProgressFile file = stored.value_or(Progress::DefaultFile(settings.videoHints.capacity));
    std::cout << Engine::JsonText::Compact(Engine::Json(file)) << std::endl;
    return 0;
}

} // namespace Game::Persistence
