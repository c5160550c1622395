// The things that stand about in a scene and hop when they are tapped.
#pragma once

namespace kovra {

class Action;

// Two jumps on the spot, during which the prop takes no taps.
Action* propHop();

} // namespace kovra
