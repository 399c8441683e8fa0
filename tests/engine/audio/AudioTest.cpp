/*
 * Plays tiny files through SDL's dummy driver, or through a driver name that does not exist, and
 * checks what is reported as playing and what reaches the journal. The fixture writes the files
 * first; each test then opens the audio with the driver it needs, and the destructor closes it
 * again.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/storage/Files.h"
#include "tests/support/JournalSpy.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AudioTest : public testing::Test {
protected:
    // The s suffix keeps the zero bytes of the header, where a plain literal would end at the
    // first. The 256 samples of two bytes fill the 512 bytes that follow and last about 6 ms.
    AudioTest() {
        // 256 samples of 16-bit mono at 44100 Hz, under a name that promises another format.
        content.write(
            "blip.mp3",
            "RIFF\x24\2\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\0\2\0\0"s +
                std::string(512, '\1'));
        content.write("broken.wav", "not a sound at all");
        files::setContentRoot(content.path());
    }
    ~AudioTest() override { audio::close(); }

    static void openWith(const char* driver) {
        // SDL reads the variable when its audio starts, so it has to be set before the opening.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio::open();
    }

    TempFolder content;
};

}  // namespace

TEST_F(AudioTest, AnIdStopsItsOwnEffectOnly) {
    openWith("dummy");
    const auto finished = audio::playEffect("blip.mp3");
    while (audio::isEffectPlaying(finished)) std::this_thread::sleep_for(1ms);
    // Looping keeps these two alive until they are stopped, so the checks below do not race
    // against the end of the sound.
    const auto first = audio::playEffect("blip.mp3", true);
    const auto second = audio::playEffect("blip.mp3", true);
    audio::playMusic("blip.mp3", true);

    // Neither the id of an effect that has ended nor 0 may stop another effect, even one that has
    // taken over the old one's place.
    for (const audio::EffectId id : {finished, 0u, second}) audio::stopEffect(id);
    EXPECT_TRUE(audio::isEffectPlaying(first));
    EXPECT_FALSE(audio::isEffectPlaying(second));

    audio::stopAllEffects();
    EXPECT_FALSE(audio::isEffectPlaying(first));
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(AudioTest, TheOldestEffectGivesWayInACrowd) {
    openWith("dummy");
    std::vector<audio::EffectId> ids;
    for (int i = 0; i < 100; ++i) ids.push_back(audio::playEffect("blip.mp3", true));
    // The exact limit is left open: these three checks hold for any from 10 to 98 effects at once.
    EXPECT_FALSE(audio::isEffectPlaying(ids[1]));
    EXPECT_TRUE(audio::isEffectPlaying(ids[90]));
    EXPECT_TRUE(audio::isEffectPlaying(ids[99]));
}

TEST_F(AudioTest, ABadFileIsLoggedOnce) {
    openWith("dummy");
    JournalSpy spy;
    for (const char* file : {"broken.wav", "gone.wav", "broken.wav", "gone.wav"}) {
        // An effect that cannot be played still gets an id other than 0.
        EXPECT_NE(audio::playEffect(file), 0u);
    }
    EXPECT_THAT(spy.names(journal::Kind::Log), ElementsAre(HasSubstr("broken.wav"), HasSubstr("gone.wav")));
    audio::playMusic("broken.wav", true);
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(AudioTest, WithoutADeviceTheJournalStillHearsEverything) {
    openWith("no-such-driver");
    JournalSpy spy;
    audio::preloadEffect("gone.wav");
    const auto id = audio::playEffect("blip.mp3");
    // The caller gets a usable id even with no device, so game code needs no special case for
    // silence.
    EXPECT_NE(id, 0u);
    audio::stopEffect(id);
    audio::playMusic("blip.mp3", true);
    EXPECT_THAT(spy.names(journal::Kind::Missing), ElementsAre("gone.wav"));
    EXPECT_THAT(spy.names(journal::Kind::Sound), ElementsAre("blip.mp3"));
    EXPECT_THAT(spy.names(journal::Kind::Music), ElementsAre("blip.mp3"));
}
