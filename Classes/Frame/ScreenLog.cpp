/*
 * Queues formatted messages under a lock and shows them as rows of labels in a layer on the
 * current scene. log() and trace() both end in queue(), which appends to the list; update() later
 * creates the labels, shifts the older rows and deletes what is surplus or expired. The list and
 * the attached flag are shared between threads, so each access takes the recursive lock, which
 * lets a method holding it call another that locks again.
 */
#include "Frame/ScreenLog.h"

#include <cstdio>
#include <utility>

#include "Frame/ScopeLock.h"
#include "Frame/screenLogMessage.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeSource.h"
#include "engine/label/Label.h"

namespace {

// Shared by every message; used only under the log's lock.
char g_formatBuffer[8192];

// Messages are stamped and expired by this same clock, in whole seconds.
time_t nowSeconds() { return static_cast<time_t>(engine::TimeSource::getInstance()->getWallSeconds()); }

}  // namespace

ScreenLog* ScreenLog::createInstance() {
    auto* log = new ScreenLog();
    log->init();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(log, kUpdatePriority, false);
    return log;
}

void ScreenLog::deleteInstance(ScreenLog* ending) {
    ending->removeFromParentAndCleanup(false);
    ending->release();
}

ScreenLog::ScreenLog() = default;

ScreenLog::~ScreenLog() {
    // Unscheduling comes first, so that the scheduler keeps no pointer to a destroyed object.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler()) {
        scheduler->unscheduleUpdate(this);
    }
    ScopeLock lock(_lock);
    for (screenLogMessage* message : _messages) delete message;
    _messages.clear();
}

screenLogMessage* ScreenLog::log(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    screenLogMessage* message = nullptr;
    {
        ScopeLock lock(_lock);
        // One shared bit is enough: a mask of 6 passes errors (2) and warnings (4) but not
        // information (16).
        if ((level & _levelMask) != 0) message = queue(level, format, args);
    }
    va_end(args);
    return message;
}

screenLogMessage* ScreenLog::trace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    screenLogMessage* message = nullptr;
    {
        ScopeLock lock(_lock);
        message = queue(LEVEL_TRACE, format, args);
    }
    va_end(args);
    return message;
}

// The caller holds the lock.
screenLogMessage* ScreenLog::queue(int level, const char* format, va_list args) {
    if (!format) return nullptr;
    // The size counts the terminator: 8191 bytes fit the 8192-byte buffer, and longer text is cut
    // to 8190 characters.
    vsnprintf(g_formatBuffer, kMaxTextLength + 1, format, args);
    if (!_attached) return nullptr;
    auto* message = new screenLogMessage(this, level, g_formatBuffer, nowSeconds());
    // The list owns the message from here on and update() may delete it, so callers must not hold
    // on to the returned pointer.
    _messages.push_back(message);
    return message;
}

void ScreenLog::setFontFile(std::string fontFile) {
    ScopeLock lock(_lock);
    _fontFile = std::move(fontFile);
}

void ScreenLog::setLevelMask(int mask) {
    ScopeLock lock(_lock);
    _levelMask = mask;
}

void ScreenLog::setTimeoutSeconds(int seconds) {
    ScopeLock lock(_lock);
    _timeoutSeconds = seconds;
}

void ScreenLog::attachToScene(engine::Node* scene) {
    ScopeLock lock(_lock);
    removeFromParentAndCleanup(false);
    if (scene) scene->addChild(this, ZLayer::kScreenLog);
}

void ScreenLog::setParent(engine::Node* parent) {
    ScopeLock lock(_lock);
    engine::Layer::setParent(parent);
    _attached = parent != nullptr;
}

void ScreenLog::moveLabelsUp(int count, float height) {
    ScopeLock lock(_lock);
    int index = 0;
    for (auto it = _messages.begin(); it != _messages.end() && index < count; ++it, ++index) {
        if (engine::Label* label = (*it)->getLabel()) label->setPositionY(label->getPositionY() + height);
    }
}

void ScreenLog::update(float) {
    ScopeLock lock(_lock);
    // A scene that goes away clears its children's parent without telling them; what was queued for it
    // since is lost, as anything logged while detached.
    _attached = getParent() != nullptr;
    // This has to run before createNewLabels(), which would otherwise go through messages queued
    // for a scene that is gone. Rows that already have a label stay until they are surplus or
    // expire.
    if (!_attached) dropUnshownMessages();
    createNewLabels();
    dropOldestRows();
    dropExpiredRows();
}

// New rows appear at the bottom and push the older ones up, in logging order.
void ScreenLog::createNewLabels() {
    int index = 0;
    for (screenLogMessage* message : _messages) {
        // index is the number of older messages. With three rows shown and a new one 20 points
        // high, index is 3 and those three move up by 20, leaving the new row in place.
        if (message->checkLabel()) moveLabelsUp(index, message->getLabel()->getContentSize().height);
        ++index;
    }
}

void ScreenLog::dropUnshownMessages() {
    for (auto it = _messages.begin(); it != _messages.end();) {
        if ((*it)->getLabel()) {
            ++it;
        } else {
            delete *it;
            it = _messages.erase(it);
        }
    }
}

void ScreenLog::dropOldestRows() {
    // The oldest are at the front: with 33 messages the first three go.
    while (_messages.size() > static_cast<std::size_t>(kMaxRows)) {
        delete _messages.front();
        _messages.pop_front();
    }
}

void ScreenLog::dropExpiredRows() {
    const time_t now = nowSeconds();
    for (auto it = _messages.begin(); it != _messages.end();) {
        // The comparison is strict: with a time-out of 60, a row aged 60 seconds stays and one
        // aged 61 goes.
        if (static_cast<int64_t>(now - (*it)->getTime()) > _timeoutSeconds) {
            delete *it;
            it = _messages.erase(it);
        } else {
            ++it;
        }
    }
}
