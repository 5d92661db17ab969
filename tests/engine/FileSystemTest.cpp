#include "engine/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

// Sets or unsets an environment variable for one test and puts it back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

// Without a usable HOME the data goes to the account's home folder as the system knows it, never to a folder
// relative to wherever the game was started.
TEST(FileSystemTest, TheDataFolderIsUnderTheAccountsHomeWhenHomeIsUnsetEmptyOrRelative)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const std::filesystem::path expected = std::filesystem::path(account->pw_dir) / ".local" / "share" / "meadowstep";
    Engine::FileSystem::SetDataFolder({});
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? home : "(unset)");
        ScopedVariable xdg("XDG_DATA_HOME", nullptr);
        ScopedVariable variable("HOME", home);
        EXPECT_EQ(Engine::FileSystem::DataFolder(), expected);
        ScopedVariable relativeXdg("XDG_DATA_HOME", "data");
        EXPECT_EQ(Engine::FileSystem::DataFolder(), expected) << "a relative XDG_DATA_HOME is not used";
    }
    ScopedVariable xdg("XDG_DATA_HOME", "/somewhere/data");
    EXPECT_EQ(Engine::FileSystem::DataFolder(), std::filesystem::path("/somewhere/data/meadowstep"));
}
