#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/assets/CompositeFormat.h"
#include "framework/assets/LocalizedTextAsset.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Quillon::Assets {

// A localised template filled with values the game supplies ("Level {0}-{1}"). Until the first Populate the
// element keeps the text it was designed with; afterwards a change of language rewrites it with the same values.
class LocalizedTemplateText : public Engine::Component {
public:
    LocalizedTextAssetRef localizedTemplate;

    void Populate(std::vector<TextArgument> args);
    void Populate(std::initializer_list<TextArgument> args) { Populate(std::vector<TextArgument>(args)); }

    const std::optional<std::vector<TextArgument>>& Args() const { return args_; }
    const Language* CurrentLanguage() const { return currentLanguage_; }

protected:
    void SetText(const Language& language);
    void Awake() override;
    void Update(float deltaTime) override;

private:
    Engine::Ref<Engine::UI::Text> text_;
    std::optional<std::vector<TextArgument>> args_;
    const Language* currentLanguage_ = nullptr;
};

} // namespace Quillon::Assets
