/*
 * Measures the joint horizontal extent of the listed children and moves them all by one shift, so
 * their spacing stays the same and the middle lands on x = 0. Extents come from each child's local
 * x, so they compare properly only between children that share a parent space. Update does this
 * once; later changes need a call to Center or RefreshAncestors.
 */
#include "framework/ui/CenterChildren.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Quillon::UI::Core {

namespace {

// Where a text's run starts (left) and ends (right) relative to its x, by its alignment.
float TextLeftFactor(Engine::UI::HorizontalAlignment a)
{
    // A centred text 100 wide at x = 20 runs from 20 - 50 = -30 to 20 + 50 = 70.
    return a == Engine::UI::HorizontalAlignment::LEFT ? 0.0f : a == Engine::UI::HorizontalAlignment::CENTER ? -0.5f : -1.0f;
}

float TextRightFactor(Engine::UI::HorizontalAlignment a)
{
    return a == Engine::UI::HorizontalAlignment::LEFT ? 1.0f : a == Engine::UI::HorizontalAlignment::CENTER ? 0.5f : 0.0f;
}

} // namespace

float CenterChildren::LeftExtreme(const Engine::UI::Graphic& child)
{
    const Engine::Transform& t = child.GetTransform();
    if (const auto* text = dynamic_cast<const Engine::UI::Text*>(&child))
        return t.LocalPosition().x + text->PreferredWidth() * TextLeftFactor(HorizontalOf(text->alignment));
    // Half the scaled width on each side, which takes the rectangle to be centred on its position.
    return t.LocalPosition().x - 0.5f * child.GetRectTransform().Width() * t.LocalScale().x;
}

float CenterChildren::RightExtreme(const Engine::UI::Graphic& child)
{
    const Engine::Transform& t = child.GetTransform();
    if (const auto* text = dynamic_cast<const Engine::UI::Text*>(&child))
        return t.LocalPosition().x + text->PreferredWidth() * TextRightFactor(HorizontalOf(text->alignment));
    return t.LocalPosition().x + 0.5f * child.GetRectTransform().Width() * t.LocalScale().x;
}

void CenterChildren::Center()
{
    if (children.empty()) Engine::Fail("CenterChildren has no children: ", GetSceneObject().Name());
    float left = 0.0f, right = 0.0f;
    bool first = true;
    for (const auto& ref : children) {
        const Engine::UI::Graphic* child = ref.Get();
        if (!child) continue;
        const float l = LeftExtreme(*child), r = RightExtreme(*child);
        // The first child sets both bounds; starting from 0 would wrongly count the origin as part
        // of a row that spans 10 to 30.
        left = first ? l : std::min(left, l);
        right = first ? r : std::max(right, r);
        first = false;
    }
    if (first) return;
    // Half the width minus the right edge: for -10 to 30 this is 20 - 30 = -10, which gives -20 to
    // 20.
    const float shift = (right - left) / 2.0f - right;
    for (const auto& ref : children) {
        Engine::UI::Graphic* child = ref.Get();
        if (!child) continue;
        glm::vec3 p = child->GetTransform().LocalPosition();
        p.x += shift;
        child->GetTransform().SetLocalPosition(p);
    }
}

void CenterChildren::Update(float)
{
    if (centered) return;
    Center();
    centered = true;
}

void CenterChildren::RefreshAncestors(Engine::SceneObject& object)
{
    for (Engine::SceneObject* o = &object; o; o = o->Parent())
        for (CenterChildren* c : o->GetComponents<CenterChildren>())
            if (c->IsActiveAndEnabled()) c->Center();
}

} // namespace Quillon::UI::Core
