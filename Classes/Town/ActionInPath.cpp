/*
 * Forwards the step's action name to the layer that queued it.
 */
#include "Town/ActionInPath.h"

#include "Town/ActionLayer.h"

void ActionInPath::doAction() {
    if (m_actionLayer) m_actionLayer->doAction(m_actionName);
}
