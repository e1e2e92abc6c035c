#include "Notice/NoticePopup.h"
