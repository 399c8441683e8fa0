#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Journal.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
// 46 ms. The music plays on while the game is minimised, and then most of its cost is waking up to fill this.
constexpr int kBufferFrames = 2048;
constexpr int kVoices = 24;
constexpr int kForever = -1;

/// Sounds by file name. One that cannot be had is remembered too, as null, and so tried only once.
template <class Sound, Sound* (*decode)(SDL_RWops*, int), void (*release)(Sound*)>
class Shelf {
public:
    Sound* get(std::string_view file, bool hasDevice) {
        auto found = sounds_.find(file);
        if (found == sounds_.end()) found = sounds_.emplace(file, load(file, hasDevice)).first;
        return found->second.get();
    }

    void clear() { sounds_.clear(); }

private:
    using Handle = std::unique_ptr<Sound, void (*)(Sound*)>;

    static Handle load(std::string_view file, bool hasDevice) {
        Handle sound(nullptr, release);
        const auto path = files::require(file);
        if (!path || !hasDevice) return sound;
        sound.reset(decode(SDL_RWFromFile(path->c_str(), "rb"), SDL_TRUE));
        if (!sound) logLine("Malformed sound %s: %s", std::string(file).c_str(), Mix_GetError());
        return sound;
    }

    std::map<std::string, Handle, std::less<>> sounds_;
};

struct Mixer {
    bool hasDevice = false;
    Shelf<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> effects;
    Shelf<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> music;
    std::array<EffectId, kVoices> lastOnVoice{};
    EffectId lastId = 0;
    /// Without a device, music that loops counts as playing until it is stopped.
    bool musicLoops = false;
};

Mixer& mixer() {
    return immortal<Mixer>();
}

int freeOrOldestVoice() {
    for (int voice = 0; voice < kVoices; ++voice) {
        if (!Mix_Playing(voice)) return voice;
    }
    const auto& ids = mixer().lastOnVoice;
    return static_cast<int>(std::ranges::min_element(ids) - ids.begin());
}

std::optional<int> voicePlaying(EffectId id) {
    if (!mixer().hasDevice || id == 0) return std::nullopt;
    for (int voice = 0; voice < kVoices; ++voice) {
        if (mixer().lastOnVoice[voice] == id && Mix_Playing(voice)) return voice;
    }
    return std::nullopt;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA fills the terminal with complaints of its own. It is looked up,
/// not linked, because it is SDL's choice of driver and need not be there.
void hushAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

}  // namespace

void open() {
    close();
    hushAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        logLine("No sound: %s", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoices);
    mixer().hasDevice = true;
}

void close() {
    stopAllEffects();
    stopMusic();
    mixer().effects.clear();
    mixer().music.clear();
    if (!std::exchange(mixer().hasDevice, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preloadEffect(std::string_view file) {
    mixer().effects.get(file, mixer().hasDevice);
}

EffectId playEffect(std::string_view file, bool loop) {
    journal::record(journal::Kind::Sound, file);
    const EffectId id = ++mixer().lastId;
    if (Mix_Chunk* effect = mixer().effects.get(file, mixer().hasDevice)) {
        const int voice = freeOrOldestVoice();
        Mix_PlayChannel(voice, effect, loop ? kForever : 0);
        mixer().lastOnVoice[voice] = id;
    }
    return id;
}

void stopEffect(EffectId id) {
    if (const auto voice = voicePlaying(id)) Mix_HaltChannel(*voice);
}

void stopAllEffects() {
    if (mixer().hasDevice) Mix_HaltChannel(-1);
}

bool isEffectPlaying(EffectId id) {
    return voicePlaying(id).has_value();
}

void preloadMusic(std::string_view file) {
    mixer().music.get(file, mixer().hasDevice);
}

void playMusic(std::string_view file, bool loop) {
    journal::record(journal::Kind::Music, file);
    stopMusic();
    if (Mix_Music* music = mixer().music.get(file, mixer().hasDevice)) {
        Mix_PlayMusic(music, loop ? kForever : 1);
    }
    mixer().musicLoops = loop;
}

void stopMusic() {
    if (mixer().hasDevice) Mix_HaltMusic();
    mixer().musicLoops = false;
}

bool isMusicPlaying() {
    return mixer().hasDevice ? Mix_PlayingMusic() != 0 : mixer().musicLoops;
}

}  // namespace engine::audio
