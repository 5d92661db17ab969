/*
 * Checks link opening from the address rules up to the running game. An accepted address goes to a
 * shell script posing as xdg-open, and the text file that script writes shows what was launched. A
 * reward callback waits until a pause followed by a resume marks the player's return; the tests
 * produce that pair by direct calls or by SDL focus events. The opener is installed globally, so
 * the fixture sets it before a test and withdraws it afterwards.
 */
#include "app/desktop/DesktopGame.h"
#include "app/desktop/XdgLinkOpener.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/input/Device.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneLoader.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "game/persistence/Progress.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/rate/RateMenu.h"
#include "engine/Scene.h"
#include "engine/services/LinkOpener.h"
#include "framework/externals/External.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// A stand-in for xdg-open that writes each argument it gets on a line of its own to a file.
class Links : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the string must be mutable and
        // folder may be taken from it only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-links-XXXXXX").string();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, with an
        // empty folder and a null opener.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        program = folder / "fake-xdg-open";
        {
            // The inner block closes the stream before the script is ever run; Linux refuses to
            // execute a file that is still open for writing.
            std::ofstream script(program);
            // The quoted "$@" keeps each argument whole, so an address split in two would show as
            // two lines. Appending lets one test gather several openings.
            script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << (folder / "opened.txt").string()
                   << "'; done\n";
        }
        // A file created by ofstream has no execute permission, and the script must be started as
        // a program.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        opener = std::make_unique<App::Desktop::XdgLinkOpener>(program.string());
        // Install gets a bare pointer; the fixture keeps ownership.
        Engine::Services::LinkOpener::Install(opener.get());
    }
    void TearDown() override
    {
        // Withdrawn before the opener is destroyed, so the global pointer never refers to a dead
        // object.
        Engine::Services::LinkOpener::Install(nullptr);
        opener.reset();
        std::error_code ignored;
        // The error_code overload does not throw, so a failed clean-up cannot fail the test.
        std::filesystem::remove_all(folder, ignored);
    }
    // What the stand-in was given, once it has had time to run.
    std::string Opened(std::size_t lines) const
    {
        std::string text;
        // Up to 200 tries 10 ms apart, about two seconds, because the script finishes at its own
        // pace.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(folder / "opened.txt");
            std::stringstream all;
            all << in.rdbuf();
            text = all.str();
            // Counting line ends rather than text keeps a half-written address from passing as
            // complete.
            if (std::size_t(std::count(text.begin(), text.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // After a timeout the caller gets whatever arrived, and its comparison reports the
        // difference.
        return text;
    }

    std::filesystem::path folder, program;
    std::unique_ptr<App::Desktop::XdgLinkOpener> opener;
};

TEST_F(Links, TheExactAddressIsHandedOnAsOneArgumentAndTheReturnRewardsOnce)
{
    Engine::Scene scene;
    auto* external = scene.CreateObject("External")->AddComponent<Quillon::Externals::External>();
    external->Configure(Engine::Json{{"storeUrl", "https://example.org/meadowstep/rate me"}}, "test");
    // A space is not one of ours: the configured address was percent-encoded by nobody, so it is refused.
    int rewards = 0;
    // Had this call launched anything, the text compared below would begin with the refused
    // address.
    external->Rate([&] { ++rewards; });
    external->storeUrl = "https://example.org/meadowstep/rate";
    external->Rate([&] { ++rewards; });
    EXPECT_EQ(Opened(1), "https://example.org/meadowstep/rate\n");

    // Leaving for the store and coming back pays once; a second round trip pays nothing.
    external->OnApplicationPause(true);
    // The pause alone pays nothing; payment waits for the resume.
    EXPECT_EQ(rewards, 0);
    external->OnApplicationPause(false);
    EXPECT_EQ(rewards, 1);
    external->OnApplicationPause(true);
    external->OnApplicationPause(false);
    EXPECT_EQ(rewards, 1);
    // Cleared while rewards, which the callbacks hold by reference, is still alive.
    scene.Clear();
}

TEST_F(Links, UnsafeAddressesAreRefusedAndNothingIsStarted)
{
    // Mixes other schemes, a relative file address, shell characters, a line break and an empty
    // string.
    for (const char* address : {"javascript:alert(1)", "https://example.org/;rm -rf ~", "https://example.org/$(id)",
                                "https://example.org/`id`", "ftp://example.org/", "file:relative", "mailto:a@b.c",
                                "https://example.org/a|b", "https://example.org/\nx", ""}) {
        EXPECT_FALSE(Engine::Services::IsOpenableAddress(address)) << address;
        // The opener is asked as well as the predicate, since it has to refuse even when a caller
        // has not checked first.
        EXPECT_FALSE(Engine::Services::LinkOpener::Current().Open(address)) << address;
    }
    // A wrongly started script would need a moment to write, so its absence is judged only after a
    // wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(folder / "opened.txt"));
    // The scheme is accepted in capitals, and "?", "=" and "&" pass because ordinary queries need
    // them.
    for (const char* address : {"https://example.org/a?id=x", "HTTP://example.org/", "file:///usr/share/doc/x.html",
                                "https://example.org/a?id=x&lang=de"})
        EXPECT_TRUE(Engine::Services::IsOpenableAddress(address)) << address;
}

TEST(ReturnDetection, AResumeWithoutAnOpeningInvokesNothingAndAReopeningReplacesTheCallback)
{
    Quillon::Externals::ReturnDetection detection;
    int first = 0, second = 0;
    // A resume while nothing has been opened must leave the state untouched.
    detection.OnApplicationPause(false);
    detection.Opened([&] { ++first; });
    // Replaces the waiting callback instead of queueing behind it, so one return runs only the
    // second.
    detection.Opened([&] { ++second; });
    detection.OnApplicationPause(true);
    detection.OnApplicationPause(false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(detection.GetState(), Quillon::Externals::ReturnDetection::State::IDLE);
}

// A file address in the settings reaches only the shipped pages: not a launcher or any other file of the machine,
// whether by "..", an absolute address or a link inside the pages folder that leads out of it.
TEST(ResourceAddress, FileAddressesOutsideTheShippedPagesAreRefused)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("meadowstep-pages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "pages");
    std::filesystem::create_directories(root / "config");
    std::ofstream(root / "pages" / "about.html") << "about";
    // The launcher really exists, so its refusal below cannot be put down to a missing file.
    std::ofstream(root / "config" / "launcher.desktop") << "[Desktop Entry]";
    // By its text, pages/out/launcher.desktop stays under pages; only following the link shows
    // that it ends in config.
    std::filesystem::create_symlink(root / "config", root / "pages" / "out");
    // The resource root is global, so it is saved here and put back at the end.
    const auto previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);
    // Shows that the temporary root works, so the refusals that follow are not caused by a broken
    // setup.
    EXPECT_NE(Quillon::Externals::ResolveResourceAddress("file:pages/about.html"), "");
    for (const char* address : {"file:../../..", "file:pages/../config/launcher.desktop", "file:pages/out/launcher.desktop",
                                "file:///etc/passwd", "file://host/x", "file:pages", "file:pages/"}) {
        EXPECT_EQ(Quillon::Externals::ResolveResourceAddress(address), "") << address;
        Engine::Scene scene;
        auto* external = scene.CreateObject("External")->AddComponent<Quillon::Externals::External>();
        try {
            external->Configure(Engine::Json{{"websiteUrl", address}}, "config/app.json");
            ADD_FAILURE() << address << " was taken";
        } catch (const Engine::DataError& e) {
            // The message has to name both the settings file and the key, so that the faulty entry
            // can be found.
            EXPECT_NE(std::string(e.what()).find("config/app.json: \"websiteUrl\""), std::string::npos) << e.what();
        }
        scene.Clear();
    }
    Engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

TEST(ResourceAddress, AShippedPageBecomesAnEncodedFileAddress)
{
    const std::string address = Quillon::Externals::ResolveResourceAddress("file:pages/about page.html");
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(address.rfind("file:///", 0), 0u) << address;
    EXPECT_NE(address.find("/pages/about%20page.html"), std::string::npos) << address;
    EXPECT_EQ(Quillon::Externals::ResolveResourceAddress("https://example.org/"), "https://example.org/");
}


// The main menu's rating and social entries on the real game: the shipped page is handed on as a file address,
// and the player's return (the window getting the focus back) pays each reward once.
TEST_F(Links, TheMainMenusRewardedEntriesPayOnceWhenThePlayerComesBack)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    // Progress and preferences go to the fixture's folder, which TearDown deletes.
    Engine::FileSystem::SetDataFolder(folder);
    Engine::Preferences::ResetShared(folder / "preferences.json");
    // Audio and queue are declared outside the inner block so that they outlive the game using
    // them.
    Engine::NullAudioOutput audio;
    Engine::AudioOutput::Install(&audio);
    Engine::InputQueue queue;
    {
        auto game = App::BuildDesktopGame(App::Options{}, &queue);
        auto frame = [&] { game->scene.Update(1.0f / 60.0f); };
        auto settle = [&] {
            // At most 600 frames, ten simulated seconds, so a stuck transition cannot hang the
            // test.
            for (int i = 0; i < 600 && game->world->screens.menus->IsTransitioning(); ++i) frame();
        };
        // A failed ASSERT leaves only this lambda; the test itself carries on.
        auto tap = [&](const std::string& name) {
            auto* button = Quillon::UI::Core::NamedButtons::Find(game->scene, game->world->screens.menus, name);
            ASSERT_NE(button, nullptr) << name;
            ASSERT_TRUE(Quillon::UI::Core::NamedButtons::IsClickable(*button)) << name;
            const auto rect = Engine::UI::RectTransform::Of(button->GetSceneObject()).ScreenRect();
            // Press and release land on the same point, the button's centre, and the next frame
            // handles both.
            queue.PointerDown((rect.min + rect.max) * 0.5f);
            queue.PointerUp((rect.min + rect.max) * 0.5f);
            frame();
        };
        auto clickable = [&](const std::string& name) {
            auto* button = Quillon::UI::Core::NamedButtons::Find(game->scene, game->world->screens.menus, name);
            return button && Quillon::UI::Core::NamedButtons::IsClickable(*button);
        };
        // The window's focus, as the desktop loop reports it.
        auto leaveAndComeBack = [&] {
            Quillon::Externals::External::Instance->OnApplicationPause(true);
            frame();
            Quillon::Externals::External::Instance->OnApplicationPause(false);
            frame();
        };
        frame();
        tap("PlayButton");
        settle();
        tap("MainMenuButton");
        settle();
        auto& progress = *game->world->services.progress;
        // Later checks add to this starting balance, so coins already held do not matter.
        const int coins = progress.GetCoins();
        const int reward = game->world->screens.mainMenu->rewardAmount;
        const int ratingReward = game->world->screens.mainMenu->ratingReward;
        EXPECT_EQ(ratingReward, game->world->results.rate->rewardAmount) << "rating pays the same wherever it is offered";

        tap("RateButton");
        const std::string about = Quillon::Externals::ResolveResourceAddress("file:pages/about.html");
        EXPECT_EQ(Opened(1), about + "\n");
        EXPECT_FALSE(progress.HasRatedGame()) << "paid before the player came back";
        leaveAndComeBack();
        EXPECT_TRUE(progress.HasRatedGame());
        EXPECT_EQ(progress.GetCoins(), coins + ratingReward);
        EXPECT_FALSE(clickable("RateButton"));
        // A second round trip with no new opening must leave the balance alone.
        leaveAndComeBack();
        EXPECT_EQ(progress.GetCoins(), coins + ratingReward);

        tap("SocialMediaButton");
        // The file still holds the line from the rating, so the same page is expected twice.
        EXPECT_EQ(Opened(2), about + "\n" + about + "\n");
        leaveAndComeBack();
        leaveAndComeBack();
        EXPECT_TRUE(progress.HasVisitedSocialMediaPage());
        EXPECT_EQ(progress.GetCoins(), coins + ratingReward + reward);
        EXPECT_FALSE(clickable("SocialMediaButton"));
        game->scene.Clear();
    }
    Engine::SceneLoader::UnregisterAll();
    // The output is a local variable, so the global pointer to it is cleared before it goes out of
    // scope.
    Engine::AudioOutput::Install(nullptr);
}


// The window's focus as SDL reports it: lost when the browser comes up, regained when the player comes back.
TEST_F(Links, TheWindowRegainingTheFocusIsTheReturnThatPays)
{
    Engine::Sdl::DesktopApp app;
    Engine::Sdl::DesktopOptions options;
    options.audio = false;
    options.window.vsync = false;
    options.window.allowOffscreen = true;
    std::string error;
    // Where no window can be opened, the test is skipped rather than failed.
    if (!app.Open(options, &error)) GTEST_SKIP() << error;
    App::Desktop::ReturnFromLinksOnFocus(app);
    // Queues a made-up window event; it takes effect only at the next PollEvents.
    auto focus = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    Engine::Scene scene;
    auto* external = scene.CreateObject("External")->AddComponent<Quillon::Externals::External>();
    external->storeUrl = "https://example.org/meadowstep/rate";
    int rewards = 0;
    // Focus changes before any link was opened pay nothing.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    app.PollEvents();
    external->Rate([&] { ++rewards; });
    EXPECT_EQ(Opened(1), "https://example.org/meadowstep/rate\n");
    // Polled apart from the regained focus, so the unpaid state in between can be checked.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    app.PollEvents();
    EXPECT_EQ(rewards, 0);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    app.PollEvents();
    EXPECT_EQ(rewards, 1);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    app.PollEvents();
    EXPECT_EQ(rewards, 1);
    scene.Clear();
    app.Close();
    Engine::Device::Reset();
}

} // namespace
