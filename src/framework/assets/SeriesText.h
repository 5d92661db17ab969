#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/assets/LocalizedTextAsset.h"
#include "framework/data/series/Series.h"
#include "framework/data/series/SeriesType.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Quillon::Assets {

// Steps through alternative texts (the compliments of the level-completed screen): the first at creation, the
// next at every Next(). A change of language rewrites the same alternative in the new language.
class SeriesText : public Engine::Component {
public:
    std::vector<LocalizedTextAssetRef> texts;
    Data::Core::SeriesType seriesType = Data::Core::SeriesType::SEQUENTIAL;

    void Next();
    const LocalizedTextAsset* CurrentText() const { return currentText_.get(); }
    const Language* CurrentLanguage() const { return currentLanguage_; }

protected:
    void SetTextForLanguage(const Language& language);
    void Awake() override;
    void Update(float deltaTime) override;

private:
    Engine::Ref<Engine::UI::Text> text_;
    std::unique_ptr<Data::Core::Series> series_;
    LocalizedTextAssetRef currentText_;
    const Language* currentLanguage_ = nullptr;
};

} // namespace Quillon::Assets
