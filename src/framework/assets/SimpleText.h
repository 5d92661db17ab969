#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/assets/Language.h"

namespace Engine::UI {
class Text;
}

namespace Quillon::Assets {

// Fills the text element on its own object for the language in force, and rewrites it on the first frame after
// the language changes. Each rewrite re-centres the CenterChildren groups on the object and above it, as the
// new text may be wider or narrower.
class SimpleText : public Engine::Component {
public:
    // The language last written; null before the first write.
    const Language* CurrentLanguage() const { return currentLanguage_; }

protected:
    // Writes the element's text for the language.
    virtual void SetSpecificText(Engine::UI::Text& text, const Language& language) = 0;

    void SetText(const Language& language);
    void Awake() override;
    void Update(float deltaTime) override;

private:
    Engine::Ref<Engine::UI::Text> text_;
    const Language* currentLanguage_ = nullptr;
};

// Looks up the text element on the component's object; a missing one is a configuration fault.
Engine::UI::Text& RequireTextElement(Engine::Component& component);

} // namespace Quillon::Assets
