/*
 * Gives each playing sound an object of its own, with an AudioSource and a SoundController. A
 * sound asked for by name is looked up in its database asset, one of its clips is drawn at random,
 * and the overload for clips builds the object. From then on the controller watches the source in
 * LateFrame and, once it has ended, destroys the object and calls onStop.
 */
#include "Platform/Navigation/SoundManager.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/SceneObject.h"

#include <set>

namespace platform {
namespace {

// Apart from the application's source, so that sound never shifts the draws of play.
AppStatic<RandomSource> clipPicker;

// A sound that code asks for by a name that no database has is told once, not at every play.
AppStatic<std::set<std::string, std::less<>>> toldMissing;

// A sound without clips counts as missing, which also keeps Play from dividing by zero when it
// draws one. The result points into the database, so the caller must hold on to that while using
// it.
const SoundDatabase::Sound* FindSound(const SoundDatabase* database, std::string_view soundName) {
    const SoundDatabase::Sound* sound = database ? database->sounds.Find(soundName) : nullptr;
    return sound && !sound->clips.empty() ? sound : nullptr;
}

} // namespace

void SoundData::Describe(Fields& fields) {
    // Writing a clip is enough to choose it. This comes before "source" is read, so that an
    // authored source has the last word.
    if (fields.Has("clip")) source = SoundSource::Clip;
    fields("source", source);
    fields("databaseName", databaseName);
    fields("soundName", soundName);
    fields("clip", clip);
    fields("output", output);
    // An empty sound name means that no sound was chosen, and passes unchecked.
    if (fields.IsReadingAuthored() && source == SoundSource::Database && !soundName.empty()) {
        const auto database = Resources::Load<SoundDatabase>("audio/" + databaseName);
        if (!database) {
            fields.FailAt("databaseName", fmt::format("expected the name of a sound database, a file audio/NAME.json, "
                                                      "found \"{}\", which none has",
                                                      databaseName));
        }
        if (!FindSound(database.get(), soundName)) {
            fields.FailAt("soundName", fmt::format("expected a sound of audio/{}.json, found \"{}\", which it has not",
                                                   databaseName, soundName));
        }
    }
}

void SoundDatabase::Sound::Describe(Fields& fields) {
    fields.Required("clips", clips);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
}

void SoundDatabase::Describe(Fields& fields) {
    fields("output", output);
    fields("sounds", sounds);
}

AudioSource& SoundController::Source() const {
    return *Object().Get<AudioSource>();
}

void SoundController::Stop() {
    // Taken out first, because DestroyNow ends this controller and its fields with it. After that
    // call only the local may be touched.
    const Handler<> stopped = std::exchange(onStop, {});
    Object().DestroyNow();
    stopped();
}

void SoundController::LateFrame() {
    // A paused source is not playing either, but it must live to be resumed.
    if (!Source().IsPlaying() && !Source().IsPaused()) Stop();
}

namespace SoundManager {

Ref<SoundController> Play(std::string_view databaseName, std::string_view soundName) {
    if (soundName.empty()) return {};
    const auto database = Resources::Load<SoundDatabase>("audio/" + std::string(databaseName));
    const SoundDatabase::Sound* sound = FindSound(database.get(), soundName);
    if (!sound) {
        // The insertion succeeds only for the first miss of a pair such as "ui/click", so later
        // ones stay silent.
        if (toldMissing->insert(fmt::format("{}/{}", databaseName, soundName)).second) {
            Log::Error("There is no sound \"{}\" in the sound database audio/{}.json, so it is not played", soundName,
                       databaseName);
        }
        return {};
    }
    // With 3 clips the remainder is 0, 1 or 2. The local `database` keeps the sound alive during
    // the call.
    return Play(sound->clips[clipPicker->Bits() % sound->clips.size()], database->output, *sound);
}

Ref<SoundController> Play(const std::shared_ptr<AudioClip>& clip, const AudioMixerGroup& output,
                          const SoundSettings& settings) {
    if (!clip) return {};
    const auto object = SceneObject::Create("Sound " + clip->ResourceName());
    object->KeepAcrossScenes();
    const auto source = object->Add<AudioSource>();
    // Everything is set before Play, so that the sound does not start with other settings.
    source->SetClip(clip);
    source->SetOutput(output);
    source->SetVolume(settings.volume);
    source->SetPitch(settings.pitch);
    source->SetLoop(settings.loop);
    source->Play();
    return object->Add<SoundController>();
}

Ref<SoundController> Play(const SoundData& sound, const SoundSettings& clipSettings) {
    if (sound.source == SoundSource::Database) return Play(sound.databaseName, sound.soundName);
    if (sound.source == SoundSource::Clip) return Play(sound.clip, sound.output, clipSettings);
    // External ends here: the sound is not played by this code.
    return {};
}

} // namespace SoundManager
} // namespace platform
