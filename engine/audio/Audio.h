#pragma once

#include <cstdint>
#include <string_view>

/// One piece of music and many effects at a time, by content file name. Engine thread only.
///
/// A file's format is told from its content, not its name. One that is missing or malformed is reported
/// once and stays silent. Without `open`, or without a sound device, every call works but nothing is heard.
namespace engine::audio {

/// Names one playing of an effect. `playEffect` never returns 0, so that 0 can stand for "none".
using EffectId = std::uint32_t;

void open();
void close();

/// Decodes an effect ahead of its first use.
void preloadEffect(std::string_view file);
/// When all voices are taken, the oldest effect gives way.
EffectId playEffect(std::string_view file, bool loop = false);
/// Does nothing for 0 or for an effect that has ended.
void stopEffect(EffectId id);
/// Spares the music.
void stopAllEffects();
bool isEffectPlaying(EffectId id);

void preloadMusic(std::string_view file);
/// Starts from the beginning, in place of any other music.
void playMusic(std::string_view file, bool loop);
void stopMusic();
bool isMusicPlaying();

}  // namespace engine::audio
