/*
 * Tests the object tree and the component lifecycle by recording calls. Recorder components append
 * their name and the callback to a shared journal, which the tests compare with the expected order
 * after driving Scene::Update by hand. Other tests hold Ref handles, which turn empty once their
 * target is gone, to tell marking for destruction from removal. The rest check activation, lookup,
 * templates and moving objects to another parent.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared by the recorders of a test, so that calls on different components land in one sequence.
// SetUp clears it, since it outlives the single test.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    // Lets a test run code in the middle of a frame. It may stay empty, as Update checks it before
    // the call, and the journal entry is made first.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { journal.push_back(name_ + ".Awake"); }
    void OnEnable() override { journal.push_back(name_ + ".OnEnable"); }
    void Start() override { journal.push_back(name_ + ".Start"); }
    void Update(float) override
    {
        journal.push_back(name_ + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { journal.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(name_ + ".OnDestroy"); }

private:
    std::string name_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Scene scene;
};

TEST_F(SceneTest, LifecycleRunsAwakeEnableStartUpdateInOrder)
{
    auto* a = scene.CreateObject("a");
    a->AddComponent<Recorder>("A");
    auto* b = scene.CreateObject("b");
    b->AddComponent<Recorder>("B");
    scene.Update(0.016f);
    scene.Update(0.016f);
    scene.Destroy(a, DestroyMode::IMMEDIATE);
    // Both Starts come before the first Update, and the second frame adds updates alone, so Start
    // runs once. B is still alive at this point, hence no closing entries for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start",
                                                 "B.Start", "A.Update", "B.Update", "A.Update", "B.Update",
                                                 "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(SceneTest, TemplateWakesComponentsOnlyOnceTheTreeIsBuilt)
{
    int seenValue = -1;
    // Awake writes through a pointer that is null until the builder sets it. If AddComponent woke
    // the component at once, Awake would dereference null; as waking waits for the builder to
    // return, seenValue becomes 7.
    struct Configured : Component {
        int value = 0;
        int* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    Template prefab{"Thing", [&](SceneObject& root) {
                        auto* c = root.AddComponent<Configured>();
                        c->seen = &seenValue;
                        c->value = 7;
                        root.CreateChild("child");
                    }};
    auto* parent = scene.CreateObject("parent");
    auto* made = scene.Instantiate(prefab, parent);
    EXPECT_EQ(made->Name(), "Thing");
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_NE(made->FindChild("child"), nullptr);
    EXPECT_EQ(seenValue, 7);
}

TEST_F(SceneTest, SafeRemovalWaitsForTheFrameEndButImmediateDoesNot)
{
    auto* a = scene.CreateObject("a");
    auto* child = a->CreateChild("child");
    Ref<SceneObject> refA(a), refChild(child);
    // SAFE marks the object and keeps it in memory until the frame ends, so calling
    // a->IsDestroyed() is still valid here but not after the update.
    scene.Destroy(a, DestroyMode::SAFE);
    EXPECT_TRUE(refA);
    EXPECT_TRUE(a->IsDestroyed());
    // A step of zero is enough: removal depends on the end of the frame, not on time passing. The
    // child goes with its parent.
    scene.Update(0.0f);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refChild);

    auto* b = scene.CreateObject("b");
    Ref<SceneObject> refB(b);
    scene.Destroy(b, DestroyMode::IMMEDIATE);
    EXPECT_FALSE(refB);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(SceneTest, UpdatingWhileTheTreeChangesIsSafe)
{
    auto* a = scene.CreateObject("a");
    auto* b = scene.CreateObject("b");
    auto* c = scene.CreateObject("c");
    a->AddComponent<Recorder>("A")->onUpdate = [&](Recorder&) {
        // Remove a later object at once and add a new one while the frame runs.
        if (Ref<SceneObject>(b)) {
        }
    };
    auto* rb = b->AddComponent<Recorder>("B");
    c->AddComponent<Recorder>("C");
    Ref<SceneObject> refB(b);
    // The callback captures refB by reference. It destroys b while the scene is walking its
    // objects, and the check keeps it from passing a removed object to Destroy.
    a->GetComponent<Recorder>()->onUpdate = [&](Recorder&) {
        if (refB) scene.Destroy(refB.Get(), DestroyMode::IMMEDIATE);
        scene.CreateObject("d")->AddComponent<Recorder>("D");
    };
    (void)rb;
    // In this frame b disappears before its turn, and D is added too late to be started.
    scene.Update(0.016f);
    journal.clear();
    // Left in place, the callback would add another "d" in the second frame and spoil the expected
    // journal.
    a->GetComponent<Recorder>()->onUpdate = nullptr;
    scene.Update(0.016f);
    // D.Start leads because pending Starts run before the updates of a frame. B is absent, and C
    // after it was not skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"D.Start", "A.Update", "C.Update", "D.Update"}));
}

TEST_F(SceneTest, InactiveObjectsDoNotUpdateAndWakeOnActivation)
{
    auto* parent = scene.CreateObject("p");
    // The parent is switched off before the component is added, so the component joins an inactive
    // branch and even Awake is held back.
    parent->SetActive(false);
    auto* child = parent->CreateChild("c");
    child->AddComponent<Recorder>("C");
    scene.Update(0.016f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The search skips inactive objects unless its argument is true.
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Recorder>(true), nullptr);
    parent->SetActive(true);
    scene.Update(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.Start", "C.Update"}));
}

TEST_F(SceneTest, LookupByTagAndAncestors)
{
    auto* root = scene.CreateObject("root");
    root->AddComponent<Recorder>("R");
    auto* leaf = root->CreateChild("mid")->CreateChild("leaf");
    leaf->SetTag("Marker");
    EXPECT_EQ(scene.FindWithTag("Marker"), leaf);
    // The search climbs past "mid", which has no Recorder, up to the root.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), root->GetComponent<Recorder>());
    // The path is relative to the object asked and leaves out its own name.
    EXPECT_EQ(root->Find("mid/leaf"), leaf);
}

TEST_F(SceneTest, ComponentRefsEmptyAfterComponentRemoval)
{
    auto* a = scene.CreateObject("a");
    Ref<Recorder> ref(a->AddComponent<Recorder>("A"));
    // Without a mode, destroying a component waits for the frame end too: the handle is still set
    // until Update. The object itself stays.
    scene.Destroy(ref.Get());
    EXPECT_TRUE(ref);
    scene.Update(0.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
}

} // namespace

namespace {

TEST(SceneActivationTest, ReparentingFollowsTheNewParentsActivation)
{
    Scene scene;
    auto* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    auto* shown = scene.CreateObject("shown");
    auto* leaf = shown->CreateChild("mid")->CreateChild("leaf");
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // This moves "mid" with the leaf below it, so the leaf must take on the state of an ancestor
    // two levels up.
    leaf->Parent()->SetParent(hidden);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // The leaf's own switch is kept apart from its ancestors' state: turning "hidden" off and on
    // brings back "mid" but not the leaf.
    leaf->SetActive(false);
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->Parent()->ActiveInHierarchy());
}

} // namespace
