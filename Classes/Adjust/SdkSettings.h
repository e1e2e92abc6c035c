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

// The app's package id in the store.
#ifndef PELLMOOR_APP_PACKAGE_ID
#define PELLMOOR_APP_PACKAGE_ID "com.zelocorp.pellmoor"
#endif

// The game server's production API base; the CDN lies below it at "/cdn".
#ifndef PELLMOOR_GAME_API_BASE_URL
#define PELLMOOR_GAME_API_BASE_URL "https://127.0.0.1"
#endif

// The attribution SDK's application token.
#ifndef PELLMOOR_ATTRIBUTION_APP_TOKEN
#define PELLMOOR_ATTRIBUTION_APP_TOKEN ""
#endif

// The attribution SDK's event tokens, comma-separated, in this order: the login, the purchase, the 48 game
// events (types 0 to 47), the levels 2 to 30. A build that supplies no full list gets development tokens.
#ifndef PELLMOOR_ATTRIBUTION_EVENT_TOKENS
#define PELLMOOR_ATTRIBUTION_EVENT_TOKENS ""
#endif

// The help-desk story service: its base address, the project id (a UUID) and the API key (24 lowercase
// hexadecimal digits). A build that supplies no address fetches no stories; a desktop host may name its own
// server and stand-in credentials (Adjust/HelpDeskSettings.h).
#ifndef PELLMOOR_HELPDESK_BASE_URL
#define PELLMOOR_HELPDESK_BASE_URL ""
#endif

#ifndef PELLMOOR_HELPDESK_PROJECT_ID
#define PELLMOOR_HELPDESK_PROJECT_ID ""
#endif

#ifndef PELLMOOR_HELPDESK_API_KEY
#define PELLMOOR_HELPDESK_API_KEY ""
#endif
