#pragma once
#include "framework/ui/Transformations.h"

namespace Quillon::UI::Core {

// The two animations of one menu change: the menu being left and the menu being entered.
class MenuTransition {
public:
    MenuTransition(Transformations origin, Transformations destination)
        : origin(std::move(origin)), destination(std::move(destination))
    {
    }

    void PrepareDestination() { destination.SetStartValues(); }
    void Update(float time)
    {
        if (!origin.IsDone()) origin.Update(time);
        if (!destination.IsDone()) destination.Update(time);
    }
    bool IsDone() const { return origin.IsDone() && destination.IsDone(); }
    void RevertBothToDefaults()
    {
        origin.RevertToDefaults();
        destination.RevertToDefaults();
    }

    Transformations origin;
    Transformations destination;
};

} // namespace Quillon::UI::Core
