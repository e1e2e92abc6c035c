/*
 * Plays background music and sound effects through the audio engine and remembers which music
 * belongs to the current situation. The record holds at most one file name, because recordOnly()
 * replaces its whole content. It survives pauseBgm(), so that resumeBgm() can start the same track
 * again, while the stop functions clear it, after which resuming falls back to the main music.
 * Requests for other or story music are ignored while music is off or when that file is already
 * recorded.
 */
#include "Frame/SoundMgr.h"

#include <algorithm>

#include "Frame/FileMgr.h"
#include "Util/make_string.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"

std::string SoundMgr::g_voice = "en";
bool SoundMgr::g_voiceJPdownloaded = false;
bool SoundMgr::g_voiceENdownloaded = false;

namespace {

engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }

}  // namespace

// --- switches ------------------------------------------------------------------------------------------

void SoundMgr::setBgm(bool on, bool source) {
    if (on == _musicOn && source == _switchSource) return;
    // The switch must be stored before resumeBgm() is called, since that returns at once while
    // music is off.
    _musicOn = on;
    _switchSource = source;
    if (on) {
        resumeBgm();
    } else {
        pauseBgm();
    }
}

void SoundMgr::eff(bool on) {
    _effectsOn = on;
    // Effects are silenced by volume alone: playEff() still starts them and returns their ids
    // while the switch is off.
    audio()->setEffectsVolume(on ? 1.f : 0.f);
}

// --- music ---------------------------------------------------------------------------------------------

void SoundMgr::recordOnly(const std::string& file) { _recordedMusic.assign(1, file); }

void SoundMgr::pauseBgm() {
    if (_paused) return;
    // The track is stopped, not held at its position; resuming goes through playBackgroundMusic()
    // again. The paused flag keeps playMainBGM(false) from taking the silence for a track that
    // needs restarting.
    audio()->stopBackgroundMusic(false);
    _paused = true;
}

void SoundMgr::resumeBgm() {
    if (!_musicOn) return;
    _paused = false;
    if (_recordedMusic.empty()) {
        // With nothing recorded and music on, playMainBGM() takes its second branch and starts the
        // track without force.
        playMainBGM(false);
    } else {
        playLastBgm();
    }
}

void SoundMgr::playLastBgm() {
    if (!_musicOn || _recordedMusic.empty()) return;
    const std::string& last = _recordedMusic.back();
    // An empty recorded name stands for silence, so whatever is playing is stopped.
    if (last.empty()) {
        audio()->stopBackgroundMusic(false);
        return;
    }
    audio()->playBackgroundMusic(last, true);
}

void SoundMgr::playMainBGM(bool force) {
    bool needsStart = false;
    // If the main music is already recorded, it is started only when the engine has fallen silent
    // without a pause, so repeated calls do not restart a running track.
    if (existRecordBGM(_mainMusic)) {
        needsStart = !_paused && !audio()->isBackgroundMusicPlaying();
    } else if (_musicOn) {
        needsStart = true;
    } else {
        // Switching music on later plays it.
        recordOnly(_mainMusic);
    }
    // With force the track starts whatever the branches above decided.
    if (!force && !needsStart) return;
    audio()->setBackgroundMusicVolume(kMusicVolume);
    audio()->playBackgroundMusic(_mainMusic, true);
    _paused = false;
    recordOnly(_mainMusic);
}

void SoundMgr::playOtherBgm(const char* file) {
    if (!_musicOn || !file || existRecordBGM(file)) return;
    recordOnly(file);
    audio()->playBackgroundMusic(file, true);
}

void SoundMgr::playStoryBgm(const char* name) {
    if (!_musicOn || !name) return;
    const std::string file = std::string(name) + ".mp3";
    // The check comes before any change, so a missing file leaves both the playing music and the
    // record as they were. The name "intro" is looked up as "intro.mp3".
    if (existRecordBGM(file) || !engine::FileUtils::getInstance()->isFileExist(file)) return;
    recordOnly(file);
    audio()->setBackgroundMusicVolume(kMusicVolume);
    audio()->playBackgroundMusic(file, true);
    _paused = false;
}

void SoundMgr::stopStoryBgm() {
    if (!_musicOn) return;
    audio()->stopBackgroundMusic(false);
    // With the record empty, the same story track can be requested again and the next resumeBgm()
    // plays the main music.
    _recordedMusic.clear();
    _paused = false;
}

void SoundMgr::stopAllBGM() {
    if (_recordedMusic.empty()) return;
    audio()->stopBackgroundMusic(false);
    _recordedMusic.clear();
}

void SoundMgr::stopOtherBgm() { stopAllBGM(); }

bool SoundMgr::existRecordBGM(const std::string& file) const {
    return std::find(_recordedMusic.begin(), _recordedMusic.end(), file) != _recordedMusic.end();
}

// The low volume lasts until the normal one is set again, which playMainBGM() and playStoryBgm()
// also do when they start a track.
void SoundMgr::setBgmVolumeLow() { setBgmVolume(kLowMusicVolume); }

void SoundMgr::setBgmVolumeNormal() { setBgmVolume(kMusicVolume); }

void SoundMgr::setBgmVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }

// --- effects -------------------------------------------------------------------------------------------

unsigned int SoundMgr::playEff(const char* file, bool loop) {
    if (!file) return 0;
    return audio()->playEffect(file, loop, 1.f, 0.f, 1.f);
}

void SoundMgr::playEffForBind(const char* file) { playEff(file, false); }

unsigned int SoundMgr::playEff(const char* file, const engine::Vec2& position) {
    if (!file) return 0;
    // A file with "ui_" anywhere in its path plays at full gain, wherever its position is.
    if (std::string(file).find("ui_") != std::string::npos) return playEff(file, false);
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(design.width / 2.f, design.height / 2.f);
    // The gain depends on the distance from the middle of the window, so effects fade towards and
    // beyond the edges.
    return audio()->playEffect(file, false, 1.f, 0.f, gainAtDistance(position.distance(centre)));
}

float SoundMgr::gainAtDistance(float distance) {
    if (distance <= kFullGainRadius) return 1.f;
    if (distance > kSilenceRadius) return 0.f;
    // The gain falls in a straight line: 1 at the inner radius, 0.5 halfway and 0 at the outer
    // one, so there is no jump at either limit.
    return 1.f - (distance - kFullGainRadius) / (kSilenceRadius - kFullGainRadius);
}

void SoundMgr::stopEff(unsigned int id) { audio()->stopEffect(id); }

void SoundMgr::stopAllEff() { audio()->stopAllEffects(); }

bool SoundMgr::isEffPlaying(unsigned int) const { return false; }

float SoundMgr::getEffectDuration(const char*) const { return 0.f; }

// --- preloading ----------------------------------------------------------------------------------------

void SoundMgr::preloading() {
    preloadFolder("sound");
    preloadFolder("ccbi");
}

// The folder is appended without a separator, so writablePath() has to end in one.
void SoundMgr::preloadingDdr() { preloadFolder(FileMgr::writablePath() + "ddr/sound"); }

void SoundMgr::preloadFolder(const std::string& folder) {
    for (const std::string& path : engine::FileUtils::getInstance()->listFiles(folder)) preloadEffect(path);
}

void SoundMgr::preloadEffect(const std::string& path) {
    // The engine finds the bare name again through its search paths.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return;
    // Only the extension is lowered for the comparison: "sound/Hit.OGG" matches ".ogg" but is
    // preloaded as "Hit.OGG", which matters where file names are case-sensitive. Files of other
    // types are skipped.
    const std::string extension = make_string::tolower(name.substr(dot));
    if (extension == ".mp3" || extension == ".ogg") audio()->preloadEffect(name);
}
