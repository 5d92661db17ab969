#pragma once
#include "engine/Ref.h"
#include "engine/audio/Audio.h"

#include <memory>

namespace Quillon::Audio {

class Fx;

// Plays a click sound through the game's Fx (on the object tagged "Fx") whenever the button on its own object
// is clicked.
class ButtonAudio : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> audioClip;

    void Trigger();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Fx> fx_;
    int listener_ = 0;
};

} // namespace Quillon::Audio
