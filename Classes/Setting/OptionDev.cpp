#include "Setting/OptionDev.h"

#ifdef PELLMOOR_DEVELOPER_SCREENS
OptionDev* OptionDev::createByCCB() { return nullptr; }
#endif
