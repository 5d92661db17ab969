// One frame of a scene the size of a busy level: 500 objects, each with one component that updates every frame.
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Bobs its object up and down, as an idle creature or a pulsing button would.
class Bob : public Engine::Component {
public:
    explicit Bob(float phase) : time_(phase) {}

protected:
    void Update(float deltaTime) override
    {
        time_ += deltaTime;
        if (time_ >= 1.0f) time_ -= 1.0f;
        Engine::Transform& t = GetTransform();
        glm::vec3 p = t.LocalPosition();
        p.y = time_ < 0.5f ? time_ : 1.0f - time_;
        t.SetLocalPosition(p);
    }

private:
    float time_;
};

void BM_SceneUpdate500(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Engine::Scene scene;
    Engine::SceneObject* board = scene.CreateObject("board");
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* object = scene.CreateObject("object " + std::to_string(i), board);
        object->GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(i % 25), 0.0f, static_cast<float>(i / 25)));
        object->AddComponent<Bob>(static_cast<float>(i % 10) * 0.1f);
    }
    scene.Update(1.0f / 60.0f);  // starts every component outside the measurement

    for (auto _ : state) {
        scene.Update(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = count;
}

BENCHMARK(BM_SceneUpdate500)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
