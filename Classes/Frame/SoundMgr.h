#pragma once
// Background music and sound effects on the engine's audio engine: the player's two switches, the track
// that should be playing (so that it can be restarted after a pause), distance fall-off of effects from a
// point of the map, and preloading. Main thread only.
#include <string>
#include <vector>

#include "Util/LazySingleton.h"
#include "engine/base/Geometry.h"

class SoundMgr : public LazySingleton<SoundMgr> {
    friend class LazySingleton<SoundMgr>;

public:
    static constexpr const char* kMainMusic = "bgm_town.mp3";
    static constexpr float kMusicVolume = 0.6f;
    static constexpr float kLowMusicVolume = 0.15f;
    static constexpr float kFullGainRadius = 150.f;
    static constexpr float kSilenceRadius = 350.f;

    // Voice language ("ja" or "en") and the voice packs downloaded.
    static std::string g_voice;
    static bool g_voiceJPdownloaded;
    static bool g_voiceENdownloaded;

    // --- switches --------------------------------------------------------------------------------------
    bool bgm() const { return _musicOn; }
    // Nothing when both values are as stored; otherwise stores them and resumes (on) or pauses (off).
    void setBgm(bool on, bool source);
    bool eff() const { return _effectsOn; }
    // Effects keep playing while off, silently.
    void eff(bool on);

    // --- music ----------------------------------------------------------------------------------------
    void pauseBgm();
    void resumeBgm();
    void playLastBgm();
    void playMainBGM(bool force);
    void playOtherBgm(const char* file);
    // name + ".mp3", when the file exists.
    void playStoryBgm(const char* name);
    void stopStoryBgm();
    void stopAllBGM();
    void stopOtherBgm();
    bool existRecordBGM(const std::string& file) const;
    void setBgmVolumeLow();
    void setBgmVolumeNormal();
    void setBgmVolume(float volume);

    // --- effects ----------------------------------------------------------------------------------------
    unsigned int playEff(const char* file, bool loop);
    void playEffForBind(const char* file);
    // Gain falls off with the distance from the centre of the design resolution ("ui_" files excepted).
    unsigned int playEff(const char* file, const engine::Vec2& position);
    void stopEff(unsigned int id);
    void stopAllEff();
    // Always false: the audio engine is not asked.
    bool isEffPlaying(unsigned int id) const;
    // Always 0.
    float getEffectDuration(const char* file) const;

    // --- preloading -------------------------------------------------------------------------------------
    // The packaged "sound" and "ccbi" folders.
    void preloading();
    // The downloaded "ddr/sound" folder of the writable folder.
    void preloadingDdr();
    // Preloads the bare file name when its extension is ".mp3" or ".ogg" (any case).
    void preloadEffect(const std::string& path);

    // The gain of a positional effect at distance d from the centre.
    static float gainAtDistance(float distance);

private:
    SoundMgr() = default;
    void preloadFolder(const std::string& folder);
    void recordOnly(const std::string& file);

    const std::string _mainMusic = kMainMusic;
    bool _musicOn = true;
    bool _effectsOn = true;
    bool _switchSource = true;
    bool _paused = false;
    std::vector<std::string> _recordedMusic;  // at most one entry in practice; the last one is restarted
};
