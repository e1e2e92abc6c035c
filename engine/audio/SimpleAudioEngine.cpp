/*
 * Keeps a record of what would be sounding, without producing sound. Playback and preload requests
 * are written to the call log first and then change a Voice. Nothing ticks: a voice stores when
 * its current run began and how long its earlier runs lasted, and the clock is compared with those
 * figures on demand. A stored PLAYING state can therefore be out of date until refresh runs, which
 * the state getters and pauseVoice do first. Music is one fixed voice; effects sit in a map by id
 * and stay there after they stop.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <memory>

#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr double kDefaultEffectSeconds = 1.0;
// In seconds. Absorbs rounding in the sum of runs, so a voice that has played exactly its duration
// counts as ended.
constexpr double kEpsilon = 1e-6;

// Built on first use and shared by getInstance and end, so both act on the same owner.
std::unique_ptr<SimpleAudioEngine>& slot() {
    static std::unique_ptr<SimpleAudioEngine> instance;
    return instance;
}

bool foundOnSearchPaths(const std::string& file) { return FileUtils::getInstance()->isFileExist(file); }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new SimpleAudioEngine());
    return instance.get();
}

// Destroys the instance with its log, volumes, durations and effects. Pointers obtained earlier
// dangle; the next getInstance builds a fresh engine whose ids start at 1 again.
void SimpleAudioEngine::end() { slot().reset(); }

double SimpleAudioEngine::now() { return TimeSource::getInstance()->getMonotonicMillis() / 1000.0; }

void SimpleAudioEngine::record(const std::string& call) { _callLog.push_back(call); }

// Adds the earlier runs to the current one. With 0.4 s played before a pause, a resume at 10.0 and
// the clock at 10.6, the total reaches a duration of 1.0 and the voice has ended. A paused voice
// cannot end, because its time stands still.
bool SimpleAudioEngine::hasEnded(const Voice& voice, double duration) const {
    if (voice.effect.loop || duration < 0.0 || voice.effect.state != State::PLAYING) return false;
    return voice.playedSeconds + (now() - voice.runStartedAt) + kEpsilon >= duration;
}

void SimpleAudioEngine::refresh(Voice& voice) {
    // The address tells music from effects, so callers must pass the stored voice itself; a copy
    // of _music would be given an effect's duration.
    const double duration = &voice == &_music ? _musicDuration : effectDuration(voice.effect.file);
    if (hasEnded(voice, duration)) voice.effect.state = State::STOPPED;
}

void SimpleAudioEngine::pauseVoice(Voice& voice) {
    // An effect whose time has run out must become STOPPED here. Marked PAUSED instead, it could
    // be revived by a later resume.
    refresh(voice);
    if (voice.effect.state != State::PLAYING) return;
    // Banks the run that ends now. resumeVoice starts a new run from the current time, so the time
    // spent paused is not counted.
    voice.playedSeconds += now() - voice.runStartedAt;
    voice.effect.state = State::PAUSED;
}

void SimpleAudioEngine::resumeVoice(Voice& voice) {
    if (voice.effect.state != State::PAUSED) return;
    voice.runStartedAt = now();
    voice.effect.state = State::PLAYING;
}

double SimpleAudioEngine::effectDuration(const std::string& file) const {
    const auto it = _effectDurations.find(file);
    return it == _effectDurations.end() ? kDefaultEffectSeconds : it->second;
}

// --- music -------------------------------------------------------------------------------------------

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic(" + file + ")");
    _preloadedMusic.insert(file);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic(" + file + (loop ? ", loop)" : ")"));
    // A fresh voice drops the previous track's played time, which would otherwise make the new one
    // end early.
    _music = Voice();
    _music.effect.file = file;
    _music.effect.loop = loop;
    // A file that is not found still plays as far as the state goes; only this flag tells the
    // difference.
    _music.effect.found = foundOnSearchPaths(file);
    _music.effect.state = State::PLAYING;
    _music.runStartedAt = now();
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    record(releaseData ? "stopBackgroundMusic(release)" : "stopBackgroundMusic()");
    _music.effect.state = State::STOPPED;
    _music.playedSeconds = 0.0;
    if (releaseData) _music.effect.file.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic()");
    pauseVoice(_music);
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic()");
    resumeVoice(_music);
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() { return getMusicState() == State::PLAYING; }

SimpleAudioEngine::State SimpleAudioEngine::getMusicState() {
    refresh(_music);
    return _music.effect.state;
}

// --- effects -----------------------------------------------------------------------------------------

unsigned int SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Taken before the log entry, which includes the id.
    const unsigned int id = _nextEffectId++;
    record("playEffect(" + file + (loop ? ", loop" : "") + ") -> " + std::to_string(id));
    Voice voice;
    voice.effect = Effect{id, file, loop, pitch, pan, gain, foundOnSearchPaths(file), State::PLAYING};
    voice.runStartedAt = now();
    _effects[id] = voice;
    return id;
}

void SimpleAudioEngine::stopEffect(unsigned int id) {
    record("stopEffect(" + std::to_string(id) + ")");
    const auto it = _effects.find(id);
    // An unknown id is still logged but changes nothing.
    if (it != _effects.end()) it->second.effect.state = State::STOPPED;
}

void SimpleAudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect(" + std::to_string(id) + ")");
    const auto it = _effects.find(id);
    if (it != _effects.end()) pauseVoice(it->second);
}

void SimpleAudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect(" + std::to_string(id) + ")");
    const auto it = _effects.find(id);
    if (it != _effects.end()) resumeVoice(it->second);
}

void SimpleAudioEngine::stopAllEffects() {
    record("stopAllEffects()");
    for (auto& entry : _effects) entry.second.effect.state = State::STOPPED;
}

void SimpleAudioEngine::pauseAllEffects() {
    record("pauseAllEffects()");
    for (auto& entry : _effects) pauseVoice(entry.second);
}

void SimpleAudioEngine::resumeAllEffects() {
    record("resumeAllEffects()");
    // Also resumes voices that were paused one by one through pauseEffect; stopped ones stay
    // stopped.
    for (auto& entry : _effects) resumeVoice(entry.second);
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect(" + file + ")");
    _preloadedEffects.insert(file);
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect(" + file + ")");
    _preloadedEffects.erase(file);
}

// The pointer leads into the map, whose nodes do not move when effects are added, so it lasts
// until end(). Its state does not follow the clock by itself: call again for a current one.
const SimpleAudioEngine::Effect* SimpleAudioEngine::getEffect(unsigned int id) {
    const auto it = _effects.find(id);
    if (it == _effects.end()) return nullptr;
    refresh(it->second);
    return &it->second.effect;
}

}  // namespace engine
