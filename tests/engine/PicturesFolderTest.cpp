/*
 * Points HOME at a temporary folder, writes different user-dirs files there and checks which
 * pictures folder comes back. The environment variable is tried last, while a user-dirs file is
 * still in place, to show that it takes precedence.
 */
#include "engine/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Screenshots go where the desktop keeps pictures; the user-dirs file is read, never run.
TEST(PicturesFolder, FollowsTheEnvironmentThenTheUserDirsFileThenTheHomeFolder)
{
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-pictures-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path home = pattern;
    const char* oldHome = std::getenv("HOME");
    // Copied because the pointer from getenv may no longer hold the old value after setenv.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    std::filesystem::create_directories(home / ".config");

    struct Case {
        const char* userDirs; // nullptr: no file
        std::filesystem::path expected;
    };
    // A leading $HOME is expanded and an absolute path is taken as it stands. Command substitution
    // and the ${HOME} form are not understood and give the default folder.
    const Case cases[] = {
        {nullptr, home / "Pictures"},
        {"# made by xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$(rm -rf ~)/x\"\n", home / "Pictures"},
        {"XDG_PICTURES_DIR=\"${HOME}/x\"\n", home / "Pictures"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file; removing one that does not exist is no error.
        std::filesystem::remove(home / ".config" / "user-dirs.dirs");
        if (c.userDirs) std::ofstream(home / ".config" / "user-dirs.dirs") << c.userDirs;
        EXPECT_EQ(Engine::FileSystem::PicturesFolder(), c.expected) << (c.userDirs ? c.userDirs : "no file");
    }
    setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
    EXPECT_EQ(Engine::FileSystem::PicturesFolder(), std::filesystem::path("/srv/pictures"));
    unsetenv("XDG_PICTURES_DIR");

    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    std::filesystem::remove_all(home);
}

} // namespace
