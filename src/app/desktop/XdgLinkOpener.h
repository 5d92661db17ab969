#pragma once
#include "engine/services/LinkOpener.h"

#include <string>
#include <vector>

namespace Engine::Sdl {
class DesktopApp;
}

namespace App::Desktop {

// Opens addresses with the desktop's opener program (xdg-open), started directly with the address as its one
// argument: no shell sees the address. The program's exit is collected later, without waiting for it.
class XdgLinkOpener : public Engine::Services::LinkOpener {
public:
    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~XdgLinkOpener() override;

protected:
    bool Launch(const std::string& address) override;

private:
    void Reap();

    std::string program_;
    std::vector<int> children_;
};

// The window losing the focus after a link opened is the game being left; regaining it, the player's return,
// which the open links hear about (and pay a reward for, once per opening).
void ReturnFromLinksOnFocus(Engine::Sdl::DesktopApp& app);

} // namespace App::Desktop
