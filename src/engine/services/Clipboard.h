#pragma once
#include <optional>
#include <string>

namespace Engine::Services {

// The system's clipboard, for level codes the player shares and pastes. The desktop back end puts text on the
// window system's clipboard; without one (headless runs, tests) the text stays in the game's own memory, so a
// code shared can still be pasted back.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // False when the text could not be put there.
    virtual bool SetText(const std::string& text) = 0;
    // The clipboard's text; empty when it holds none (or none that is text).
    virtual std::optional<std::string> GetText() const = 0;

    // The clipboard in use; the memory one unless another was installed.
    static Clipboard& Current();
    // Installs a clipboard (null: back to the memory one). The caller keeps it alive while it is installed.
    static void Install(Clipboard* clipboard);
};

// Holds the text itself.
class MemoryClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override
    {
        text_ = text;
        return true;
    }
    std::optional<std::string> GetText() const override { return text_; }

private:
    std::optional<std::string> text_;
};

} // namespace Engine::Services
