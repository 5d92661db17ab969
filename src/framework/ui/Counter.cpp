/*
 * Polls the item's remaining charges on every update and passes them to SetValue, which filters
 * out repeats.
 */
#include "framework/ui/Counter.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/items/RegeneratingItem.h"

#include <string>

namespace Quillon::UI::Core {

void Counter::Awake()
{
    if (!item) Engine::Fail("Counter has no item: ", GetSceneObject().Name());
    text = GetComponent<Engine::UI::Text>();
    if (!text) Engine::Fail("Counter needs a text: ", GetSceneObject().Name());
    SetValue(item->Remaining());
}

void Counter::Update(float) { SetValue(item->Remaining()); }

void Counter::SetValue(int newValue)
{
    // previousValue starts at -1, which no accepted value can equal, so the first count is written
    // even when it is 0.
    if (newValue < 0 || newValue == previousValue) return;
    value = newValue;
    if (auto* t = text.Get()) t->SetText(std::to_string(value));
    previousValue = value;
}

} // namespace Quillon::UI::Core
