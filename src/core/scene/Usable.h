// Lets the player take a tool, or stops her. Unlike being disabled, this outlasts the unblocking of the whole
// scene that follows each tool's return.
#pragma once

#include "framework/touch/HXBase.h"

namespace kovra {

inline void setUsable(HXBase* tool, bool usable) {
    tool->setClickAble(usable);
    tool->setMoveAble(usable);
}

} // namespace kovra
