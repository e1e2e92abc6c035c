#pragma once
// The simple audio engine: one music channel and any number of effect voices. Nothing is heard; the
// engine keeps what is playing so tests can read it. Effects end after a per-file duration (1 s unless
// a test sets one), measured on the engine's time source; looping sounds never end.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SimpleAudioEngine {
public:
    enum class State { STOPPED, PLAYING, PAUSED };

    struct Effect {
        unsigned int id = 0;
        std::string file;
        bool loop = false;
        float pitch = 1.f;
        float pan = 0.f;
        float gain = 1.f;
        bool found = false;  // whether the file was found through the search paths
        State state = State::STOPPED;
    };

    static SimpleAudioEngine* getInstance();
    // Stops everything and resets the instance.
    static void end();

    // --- music ---------------------------------------------------------------------------------------
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // The track stays loaded: resume plays it again.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume) { _musicVolume = volume; }

    // --- effects ------------------------------------------------------------------------------------
    // Ids start at 1 and grow with each play.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                            float gain = 1.f);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume) { _effectsVolume = volume; }
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    // --- what tests read and script -----------------------------------------------------------------
    const std::string& getMusicFile() const { return _music.effect.file; }
    bool isMusicLooping() const { return _music.effect.loop; }
    bool isMusicFileFound() const { return _music.effect.found; }
    State getMusicState();
    // How long a once-played track lasts; negative (the default) never ends.
    void setMusicDuration(double seconds) { _musicDuration = seconds; }
    void setEffectDuration(const std::string& file, double seconds) { _effectDurations[file] = seconds; }
    // The effect as it stands now (state brought up to date); null for an unknown id.
    const Effect* getEffect(unsigned int id);
    const std::set<std::string>& getPreloadedEffects() const { return _preloadedEffects; }
    const std::set<std::string>& getPreloadedMusic() const { return _preloadedMusic; }
    // Every call, in order, as "name(arguments)".
    const std::vector<std::string>& getCallLog() const { return _callLog; }
    void clearCallLog() { _callLog.clear(); }

private:
    struct Voice {
        Effect effect;
        double playedSeconds = 0.0;  // time played before the current run
        double runStartedAt = 0.0;   // time source seconds when it last started or resumed
    };

    SimpleAudioEngine() = default;
    static double now();
    void record(const std::string& call);
    bool hasEnded(const Voice& voice, double duration) const;
    void refresh(Voice& voice);
    void pauseVoice(Voice& voice);
    void resumeVoice(Voice& voice);
    double effectDuration(const std::string& file) const;

    float _musicVolume = 1.f;
    double _musicDuration = -1.0;
    Voice _music;
    unsigned int _nextEffectId = 1;
    float _effectsVolume = 1.f;
    std::map<unsigned int, Voice> _effects;
    std::map<std::string, double> _effectDurations;
    std::set<std::string> _preloadedEffects;
    std::set<std::string> _preloadedMusic;
    std::vector<std::string> _callLog;
};

}  // namespace engine
