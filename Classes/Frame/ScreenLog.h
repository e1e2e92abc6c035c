#pragma once
// The game's process-wide log and its on-screen overlay. log() and trace() may be called from any thread:
// they format and queue under the lock, and only while the overlay is attached to a scene. The per-frame
// update (main thread) turns queued messages into rows of text at the bottom left, pushing older rows up,
// keeps at most 30 rows and drops rows older than the time-out. The log writes nowhere else.
#include <cstdarg>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>

#include "Util/LazySingleton.h"
#include "engine/core/Layer.h"

class screenLogMessage;

class ScreenLog : public engine::Layer, public LazySingleton<ScreenLog> {
    friend class LazySingleton<ScreenLog>;

public:
    enum Level { LEVEL_ERROR = 2, LEVEL_WARNING = 4, LEVEL_UNUSED = 8, LEVEL_INFO = 16, LEVEL_TRACE = 32 };
    static constexpr int kMaxRows = 30;
    static constexpr int kUpdatePriority = 10000;
    static constexpr std::size_t kMaxTextLength = 8190;

    // The queued message, or null when nothing was queued (null format, masked level, overlay detached).
    screenLogMessage* log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Level 32, whatever the mask.
    screenLogMessage* trace(const char* format, ...) __attribute__((format(printf, 2, 3)));

    void setFontFile(std::string fontFile);
    const std::string& getFontFile() const { return _fontFile; }
    void setLevelMask(int mask);
    void setTimeoutSeconds(int seconds);

    // Detaches from the current parent (keeping actions and schedules) and adds to the scene, if one is given.
    void attachToScene(engine::Node* scene);
    // Moves the labels of the first count messages up by height points.
    void moveLabelsUp(int count, float height);

    void update(float dt) override;
    // The parent changes under the lock, so that other threads can ask whether the overlay is attached.
    void setParent(engine::Node* parent) override;
    ~ScreenLog() override;

private:
    ScreenLog();
    // On the main thread: it registers the update. Other threads use the one made there.
    static ScreenLog* createInstance();
    static void deleteInstance(ScreenLog* ending);
    screenLogMessage* queue(int level, const char* format, va_list args);
    void dropUnshownMessages();
    void createNewLabels();
    void dropOldestRows();
    void dropExpiredRows();

    std::string _fontFile;
    int32_t _levelMask = 255;
    int64_t _timeoutSeconds = 60;
    std::list<screenLogMessage*> _messages;  // oldest first, owned
    bool _attached = false;                  // the overlay has a parent; guarded by _lock
    std::recursive_mutex _lock;              // guards the list, the formatting buffer and every label operation
};
