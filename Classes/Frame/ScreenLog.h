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

#include "engine/core/Layer.h"

class screenLogMessage;

class ScreenLog : public engine::Layer {
public:
    enum Level { LEVEL_ERROR = 2, LEVEL_WARNING = 4, LEVEL_UNUSED = 8, LEVEL_INFO = 16, LEVEL_TRACE = 32 };
    static constexpr int kMaxRows = 30;
    static constexpr int kUpdatePriority = 10000;
    static constexpr std::size_t kMaxTextLength = 8190;

    // Created on first call; the first call belongs on the main thread (it registers the update).
    static ScreenLog* instance();
    // Goes with the engine when the test kit resets it; the next instance() starts afresh.
    static void destroyInstance();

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
