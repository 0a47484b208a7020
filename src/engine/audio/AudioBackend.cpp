/*
 * Plays clips through OpenAL, either on a sound device or into memory through the loopback
 * extension. Opening a device makes a context; voices are OpenAL sources that take their sound
 * from a cache of uploaded buffers. Voice calls go through Ready, which first makes this object's
 * context current and turns them into no-ops when there is none. A new voice is silent, so it
 * needs a Set before it can be heard.
 */
#include "engine/audio/AudioBackend.hpp"

#include "engine/core/Log.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace kv {

struct AudioBackend::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

    // A clip is uploaded once; the weak pointer tells a freed clip from a new one at its address.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    // The flag tells the doubled stereo upload of a mono clip from the plain one, so one clip may
    // hold two entries.
    std::map<std::pair<const AudioClip*, bool>, Buffer> buffers;

    bool MakeContext(const ALCint* attributes) {
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) {
            // On failure the device is closed here as well, so callers find neither handle set and
            // have nothing to undo.
            if (context) alcDestroyContext(context);
            context = nullptr;
            alcCloseDevice(device);
            device = nullptr;
            return false;
        }
        // Distance fading is computed by the sources themselves; the device only pans.
        alDistanceModel(AL_NONE);
        return true;
    }

    // Each game has its own device; make ours the one the calls go to.
    bool Ready() {
        if (!context) return false;
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
        return true;
    }

    // A mono clip heard flat is uploaded as two equal channels, so it plays at its own level on
    // both speakers rather than panned to the centre at a lower one.
    ALuint BufferOf(const AudioClipRef& clip, bool flat) {
        bool twin = flat && clip->channels() == 1;
        // A new key gives an empty slot with id 0. Map references survive the erasing of other
        // entries, so slot stays valid through the sweep below.
        Buffer& slot = buffers[{clip.get(), twin}];
        if (slot.id != 0 && !slot.clip.expired()) return slot.id;
        // Buffers of freed clips are swept when something new has to be uploaded. The slot itself
        // is spared by address, because its weak pointer may still be empty or expired here and
        // would match.
        std::erase_if(buffers, [&](auto& entry) {
            if (!entry.second.clip.expired() || &entry.second == &slot) return false;
            alDeleteBuffers(1, &entry.second.id);
            return true;
        });
        // An id left here belongs to a dead clip whose address this one has reused.
        if (slot.id != 0) alDeleteBuffers(1, &slot.id);
        slot.clip = clip;
        alGenBuffers(1, &slot.id);
        const auto& pcm = clip->data();
        std::vector<std::int16_t> doubled;
        if (twin) {
            doubled.reserve(pcm.size() * 2);
            // Samples 5, 7 become 5, 5, 7, 7.
            for (auto v : pcm) doubled.insert(doubled.end(), {v, v});
        }
        const auto& data = twin ? doubled : pcm;
        alBufferData(slot.id, clip->channels() == 2 || twin ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(data[0])), clip->frequency());
        return slot.id;
    }
};

namespace {

void Silent(const char*, int, const char*, int, const char*, ...) {}

// Without a sound device the sound libraries print a page of errors of their own; the game says
// so itself in one line. ALSA is reached through the library the sound library loads anyway.
void QuietSoundLibraries() {
    // The last argument, 0, keeps a level already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL))
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(Silent);
}

}  // namespace

AudioBackend::AudioBackend() : impl_(std::make_unique<Impl>()) {}
AudioBackend::~AudioBackend() { Close(); }

// Closes any earlier device first. An empty name asks for the default device, and a failed open
// leaves everything closed.
bool AudioBackend::OpenDevice(const std::string& name) {
    Close();
    QuietSoundLibraries();
    impl_->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    return impl_->device && impl_->MakeContext(nullptr);
}

bool AudioBackend::OpenLoopback(int sampleRate) {
    Close();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    impl_->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !impl_->renderSamples) return false;
    impl_->device = openLoopback(nullptr);
    if (!impl_->device) return false;
    // Names and values in pairs, ended by 0. Stereo float matches the buffer that Render fills,
    // and HRTF is turned off so the mix holds plain panning.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    impl_->loopback = impl_->MakeContext(attributes);
    return impl_->loopback;
}

// Does nothing when no device is open, so it can be called repeatedly. The buffers are deleted
// while the context is current, the context is made non-current before it is destroyed, and the
// device it belongs to goes last.
void AudioBackend::Close() {
    if (!impl_->device) return;
    if (impl_->Ready())
        for (auto& [clip, buffer] : impl_->buffers) alDeleteBuffers(1, &buffer.id);
    impl_->buffers.clear();
    if (alcGetCurrentContext() == impl_->context) alcMakeContextCurrent(nullptr);
    if (impl_->context) alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
    impl_->context = nullptr;
    impl_->device = nullptr;
    impl_->loopback = false;
}

bool AudioBackend::open() const { return impl_->context != nullptr; }
bool AudioBackend::loopback() const { return impl_->loopback; }

AudioBackend::Voice AudioBackend::NewVoice() {
    if (!impl_->Ready()) return 0;
    ALuint id = 0;
    alGenSources(1, &id);
    // A failure, such as running out of sources, gives 0, which the other voice calls ignore.
    if (alGetError() != AL_NO_ERROR) return 0;
    // A relative source is placed from the listener, so the device's listener never has to be
    // moved.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(id, AL_GAIN, 0.0f);  // silent until its source sets its level this frame
    return id;
}

void AudioBackend::FreeVoice(Voice v) {
    if (v == 0 || !impl_->Ready()) return;
    alSourceStop(v);
    alSourcei(v, AL_BUFFER, 0);
    alDeleteSources(1, &v);
}

void AudioBackend::Start(Voice v, const AudioClipRef& clip, bool loop, float offsetSeconds, bool flat) {
    if (v == 0 || !impl_->Ready() || !clip || clip->samples() == 0) return;
    // OpenAL refuses to change the buffer of a playing or paused source, so the voice is stopped
    // first. The offset is set before playing, so the sound begins there and not at zero.
    alSourceStop(v);
    alSourcei(v, AL_BUFFER, static_cast<ALint>(impl_->BufferOf(clip, flat)));
    alSourcei(v, AL_DIRECT_CHANNELS_SOFT, flat ? AL_TRUE : AL_FALSE);
    alSourcei(v, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(v, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(v);
}

void AudioBackend::Pause(Voice v) {
    if (v != 0 && impl_->Ready()) alSourcePause(v);
}
void AudioBackend::Resume(Voice v) {
    if (v != 0 && impl_->Ready()) alSourcePlay(v);
}
void AudioBackend::Halt(Voice v) {
    if (v != 0 && impl_->Ready()) alSourceStop(v);
}

void AudioBackend::Set(Voice v, float gain, float pitch, const Vector3& position) {
    if (v == 0 || !impl_->Ready()) return;
    alSourcef(v, AL_GAIN, gain);
    alSourcef(v, AL_PITCH, pitch);
    alSource3f(v, AL_POSITION, position.x, position.y, position.z);
}

void AudioBackend::SetLoop(Voice v, bool loop) {
    if (v != 0 && impl_->Ready()) alSourcei(v, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioBackend::Seek(Voice v, float seconds) {
    if (v != 0 && impl_->Ready()) alSourcef(v, AL_SEC_OFFSET, seconds);
}

void AudioBackend::Render(std::span<float> interleavedStereo) {
    if (!impl_->loopback || !impl_->Ready()) {
        std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0f);
        return;
    }
    // The count is in frames of two floats, so 960 floats ask for 480 frames.
    impl_->renderSamples(impl_->device, interleavedStereo.data(), static_cast<ALCsizei>(interleavedStereo.size() / 2));
}

}  // namespace kv
