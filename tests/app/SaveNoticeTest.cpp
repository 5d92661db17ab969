#include "../game/levels/play/LevelHarness.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "app/screens/notice/SaveNotice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/Progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include <sys/mount.h>

using namespace PlayTests;

namespace {

bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 400; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// A small memory file system mounted over the data folder for one test, where the machine allows it (root, or a
// container that permits mounts), so that a read-only folder and a full disk can be made for real.
class MountedFolder {
public:
    explicit MountedFolder(const std::filesystem::path& folder) : folder_(folder)
    {
        std::filesystem::create_directories(folder_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~MountedFolder()
    {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    bool SetReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", flags, "size=64k,mode=0700") == 0;
    }
    // Fills every free block; removing the filler frees them again.
    void Fill()
    {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && filler.write(block.data(), std::streamsize(block.size())); ++i) filler.flush();
    }
    void Unfill() { std::filesystem::remove(folder_ / "filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

int CountLines(const std::vector<std::string>& lines, const std::string& part)
{
    int count = 0;
    for (const auto& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

// Two changes make the writer try twice: from the next frame the notice shows, and swipes still reach the board
// underneath it.
void SavesFailAndPlayGoesOn(LevelHarness& h, Engine::SceneObject* panel)
{
    auto* progress = h.level->services.progress;
    progress->AddCoins(1);
    progress->AddCoins(1);
    ASSERT_TRUE(WaitFor([&] { return progress->IsSavingFailing(); }));
    h.Frames(1);
    EXPECT_TRUE(panel->ActiveSelf());
    h.Swipe(1, 1, Direction::EAST);
    h.UntilControl();
    EXPECT_NE(h.CharacterAt(2, 1), nullptr);
}

// Once the folder takes files again, the next change is saved and the notice goes.
void SavingResumes(LevelHarness& h, Engine::SceneObject* panel)
{
    auto* progress = h.level->services.progress;
    progress->AddCoins(1);
    ASSERT_TRUE(WaitFor([&] { return !progress->IsSavingFailing(); }));
    h.Frames(1);
    EXPECT_FALSE(panel->ActiveSelf());
}

} // namespace

// A file where the data folder should be: every save fails. The player is told once, on screen and in the log,
// play goes on underneath the notice, and saving resumes as soon as the folder can be made.
TEST(SaveNotice, ShowsWhileSavesFailWithoutBlockingPlayAndGoesWhenSavingWorksAgain)
{
    LevelHarness h;
    h.world.WriteLevel(LevelId(1, 1), LevelJson({". . G", ".S . ."}, "1,1,E 2,1,E 3,1,N"));
    const auto data = Engine::FileSystem::DataFolder();
    std::filesystem::remove_all(data);
    std::ofstream(data) << "not a folder";
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, const std::string& text) { lines.push_back(text); });

    h.Start();
    auto* progress = h.level->services.progress;
    auto* panel = h.scene.FindByName("SaveNoticePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetComponent<Engine::UI::Image>()->raycastTarget);

    // The folder is checked when the game starts, and every save fails after that.
    ASSERT_NO_FATAL_FAILURE(SavesFailAndPlayGoesOn(h, panel));

    std::filesystem::remove(data);
    ASSERT_NO_FATAL_FAILURE(SavingResumes(h, panel));
    EXPECT_TRUE(std::filesystem::exists(data / "p-1.dat"));
    progress->Quit();
    Engine::Log::SetSink(nullptr);
    EXPECT_EQ(CountLines(lines, "Progress - save failed, progress is not being kept"), 1);
    EXPECT_EQ(CountLines(lines, "Progress - saving works again"), 1);
}

// A read-only data folder and a full disk: the same notice once, play goes on, and saving resumes once the folder
// takes files again.
TEST(SaveNotice, AReadOnlyFolderAndAFullDiskShowTheNoticeUntilSavingWorksAgain)
{
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "full disk");
        LevelHarness h;
        h.world.WriteLevel(LevelId(1, 1), LevelJson({". . G", ".S . ."}, "1,1,E 2,1,E 3,1,N"));
        MountedFolder mounted(Engine::FileSystem::DataFolder());
        if (!mounted.Mounted()) GTEST_SKIP() << "this machine does not allow mounting a small file system";
        if (readOnly) ASSERT_TRUE(mounted.SetReadOnly(true));
        else mounted.Fill();
        std::vector<std::string> lines;
        std::mutex linesMutex;
        Engine::Log::SetSink([&](Engine::Log::Level, const std::string& text) {
            std::lock_guard lock(linesMutex);
            lines.push_back(text);
        });

        h.Start();
        auto* panel = h.scene.FindByName("SaveNoticePanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_NO_FATAL_FAILURE(SavesFailAndPlayGoesOn(h, panel));

        if (readOnly) ASSERT_TRUE(mounted.SetReadOnly(false));
        else mounted.Unfill();
        ASSERT_NO_FATAL_FAILURE(SavingResumes(h, panel));
        h.level->services.progress->Quit();
        EXPECT_TRUE(std::filesystem::exists(Engine::FileSystem::DataFolder() / "p-1.dat"));
        Engine::Log::SetSink(nullptr);
        EXPECT_EQ(CountLines(lines, "Progress - save failed, progress is not being kept"), 1);
        EXPECT_EQ(CountLines(lines, "Progress - saving works again"), 1);
    }
}

// Progress files that could not be read are set aside at start, and the player is told on screen where they
// went, not just shown a fresh game; the notice goes after a while and play goes on underneath it.
TEST(SaveNotice, SaysWhereUnreadableProgressWasKeptAside)
{
    LevelHarness h;
    h.world.WriteLevel(LevelId(1, 1), LevelJson({". . G", ".S . ."}, "1,1,E 2,1,E 3,1,N"));
    const auto data = Engine::FileSystem::DataFolder();
    std::filesystem::create_directories(data);
    std::ofstream(data / "p-1.dat") << "not a progress file, but perhaps the only copy of one";

    h.Start();
    auto* panel = h.scene.FindByName("SaveNoticePanel");
    ASSERT_NE(panel, nullptr);
    auto* notice = h.scene.FindByName("SaveNotice")->GetComponent<App::Screens::SaveNotice>();
    h.Frames(2);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(notice->Showing(), "progress_kept_aside");
    const std::string shown = h.scene.FindByName("KeptAsideLabel")->GetComponent<Engine::UI::Text>()->GetText();
    EXPECT_NE(shown.find(data.string()), std::string::npos) << shown;
    EXPECT_NE(shown.find("p-1.dat.unreadable-"), std::string::npos) << shown;
    EXPECT_FALSE(std::filesystem::exists(data / "p-1.dat"));

    h.Frames(60 * 25);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(notice->Showing(), "");
    h.level->services.progress->Quit();
}
