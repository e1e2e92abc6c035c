#pragma once
// Settings of the outside SDKs. The build supplies them as compile definitions; a build that supplies
// none gets the development values below (no key or address of a live service is kept in the program).

#ifndef PELLMOOR_ANALYTICS_APP_ID
#define PELLMOOR_ANALYTICS_APP_ID ""
#endif

#ifndef PELLMOOR_ANALYTICS_SERVER_URL
#define PELLMOOR_ANALYTICS_SERVER_URL ""
#endif

#ifndef PELLMOOR_PENNANT_APP_ID
#define PELLMOOR_PENNANT_APP_ID "QAMDRK"
#endif
