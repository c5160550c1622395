/*
 * Builds a sequence that disables the node, jumps it twice and enables it last, so it must run to
 * its end.
 */
#include "core/scene/Props.h"

#include "engine/actions/Actions.h"
#include "framework/touch/HXActions.h"

namespace kovra {

Action* propHop() {
    return sequence(HXActionSetEnabled::create(false), jumpBy(0.5f, {}, 60, 2),
                    HXActionSetEnabled::create(true));
}

} // namespace kovra
