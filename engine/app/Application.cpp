/*
 * Keeps the current application instance and one shared set of device values: language, version
 * and dpi. The values start from fixed defaults, change only through the setters, and outlive any
 * Application object.
 */
#include "engine/app/Application.h"

#include "engine/core/Director.h"

namespace engine {
namespace {

// The application constructed last; not owned.
Application* g_instance = nullptr;

struct DeviceState {
    LanguageType language = LanguageType::ENGLISH;
    std::string languageCode = "en";
    std::string version = "1.0.0";
    int dpi = 320;
};

DeviceState& device() {
    static DeviceState state;
    return state;
}

}  // namespace

Application::Application() { g_instance = this; }

Application::~Application() {
    // An older instance being destroyed must not clear a newer one's registration.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

void Application::setAnimationInterval(float interval) { Director::getInstance()->setAnimationInterval(interval); }

LanguageType Application::getCurrentLanguage() { return device().language; }

// Points into the stored string, so it is good only until the language is set or the state reset.
const char* Application::getCurrentLanguageCode() { return device().languageCode.c_str(); }

Platform Application::getTargetPlatform() { return Platform::OS_ANDROID; }

std::string Application::getVersion() { return device().version; }

bool Application::openURL(const std::string& url) {
    // Only records the address and reports success; nothing is opened here.
    _openedURLs.push_back(url);
    return true;
}

void Application::applicationScreenSizeChanged(int, int) {}

void Application::setDeviceLanguage(LanguageType language, const std::string& code) {
    device().language = language;
    device().languageCode = code;
}

void Application::setVersion(const std::string& version) { device().version = version; }

int Device::getDPI() { return device().dpi; }

void Device::setDPI(int dpi) { device().dpi = dpi; }

void Device::resetState() { device() = DeviceState(); }

}  // namespace engine
