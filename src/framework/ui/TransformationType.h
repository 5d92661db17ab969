/*
 * Selects which local transform property an animation writes.
 */
#pragma once

namespace Quillon::UI::Core {

enum class TransformationType { POSITION = 0, ROTATION = 1, SCALE = 2 };

} // namespace Quillon::UI::Core
