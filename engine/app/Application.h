#pragma once
// The application base: the engine calls its life-cycle slots; the game's delegate overrides them.
// Device language, DPI and opened URLs are settable and recorded so the host and tests control them.
#include <string>
#include <vector>

namespace engine {

enum class LanguageType {
    ENGLISH,
    CHINESE,
    TRADITIONAL_CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN,
    THAI,
    INDONESIAN,
};

enum class Platform { OS_LINUX, OS_ANDROID };

class Application {
public:
    // The one instance: the last one constructed and not yet destroyed.
    static Application* getInstance();

    // Slot order matters to the game: its delegate overrides some and adds its own after them.
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationWillTerminate() {}
    virtual void setAnimationInterval(float interval);
    virtual void initGLContextAttrs() {}
    virtual LanguageType getCurrentLanguage();
    virtual const char* getCurrentLanguageCode();
    virtual Platform getTargetPlatform();
    virtual std::string getVersion();
    // Recorded; answers true.
    virtual bool openURL(const std::string& url);
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

    // Device state the host and tests set.
    static void setDeviceLanguage(LanguageType language, const std::string& code);
    static void setVersion(const std::string& version);
    const std::vector<std::string>& getOpenedURLs() const { return _openedURLs; }

protected:
    Application();

private:
    std::vector<std::string> _openedURLs;
};

// Screen density of the device (dots per inch); 320 unless set.
class Device {
public:
    static int getDPI();
    static void setDPI(int dpi);
    // Back to the defaults: English ("en"), version "1.0.0", 320 DPI.
    static void resetState();
};

}  // namespace engine
