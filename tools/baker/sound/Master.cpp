/*
 * Measures how loud a sound is, scales it, trims it or folds it into a loop, and packs it as WAV
 * or MP3. The editing steps change the caller's channels in place, and the encoders only read
 * them. Trimming and encoding take the length from the first channel, so there must be at least
 * one channel and all must be equally long.
 */
#include "baker/sound/Master.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace kovra::baker::sound {
namespace {

// Leaves room for the encoder's overshoot, and for the music and other effects that play meanwhile.
constexpr double kPeakDecibels = -5;
constexpr double kTailDecibels = -46; // below the peak
constexpr double kFadeOutSeconds = 0.04, kCutOffSeconds = 0.3;
// The encoder smears a sharp attack backwards; without room for that the file would begin with a click.
constexpr double kLeadSeconds = 0.012;
constexpr int kKilobitsPerChannel = 64;

double peakOf(const Channels& sound) {
    float peak = 0;
    for (const Samples& channel : sound) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Writes the low byte first. A negative sample arrives wrapped into size_t, and its low bytes are
// still its two's complement: -2 in two bytes gives FE FF.
void appendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder(int channels) {
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex mutex;
    // Held until the return, so it covers lame_init_params too. The encoding itself runs outside
    // the lock.
    const std::lock_guard lock(mutex);
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_brate(encoder.get(), kKilobitsPerChannel * channels);
    lame_set_quality(encoder.get(), 5);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the mp3 encoder does not start");
    return encoder;
}

} // namespace

double loudness(const Samples& samples) {
    constexpr double kButterworth = 0.707, kTrebleLift = 0.58;
    const size_t window = samplesIn(0.2);
    Filter rumble(80, kButterworth), treble(1500, kButterworth);
    // Running sums with a leading 0, so the energy of any window is one subtraction.
    std::vector<double> energy{0};
    double loudest = 0;
    for (const float sample : samples) {
        const double heard = rumble.run(sample).high;
        const Filter::Bands bands = treble.run(heard);
        const double weighted = heard + kTrebleLift * (bands.high + bands.band / 2);
        energy.push_back(energy.back() + weighted * weighted);
        // Until a full window has passed, the index stays 0 and the sum starts at the first
        // sample. With a window of 5, 3 samples give index 0, and 8 samples give index 3, which
        // leaves the last five.
        loudest = std::max(loudest, energy.back() - energy[std::max(energy.size() - 1, window) - window]);
    }
    // Divides by the whole window even when the sound is shorter, so a brief blip measures quieter
    // than a steady tone of the same level.
    return std::sqrt(loudest / window);
}

void setLoudness(Channels& sound, double decibels) {
    double loudest = 0;
    for (const Samples& channel : sound) loudest = std::max(loudest, loudness(channel));
    // One gain for all channels keeps the stereo balance. The smaller limit wins, so a sharp click
    // with little energy stops at the peak limit and stays below the requested loudness.
    const double gain =
        std::min(fromDecibels(decibels) / loudest, fromDecibels(kPeakDecibels) / peakOf(sound));
    for (Samples& channel : sound) {
        for (float& sample : channel) sample *= gain;
    }
}

void trim(Channels& sound, double longest) {
    for (Samples& channel : sound) channel.insert(channel.begin(), samplesIn(kLeadSeconds), 0);
    const double floor = peakOf(sound) * fromDecibels(kTailDecibels);
    size_t length = sound[0].size();
    while (length > 0 && std::abs(sound[0][length - 1]) <= floor) --length;
    // The fade lies after the last audible sample, so it does not dull what is heard.
    length += samplesIn(kFadeOutSeconds);
    const bool cutOff = secondsOf(length) > longest;
    if (cutOff) length = samplesIn(longest);
    // A cut sound is still audible at its end and needs a longer fade, but at most a third of its
    // length: a limit of 0.6 seconds gives 0.2 instead of 0.3.
    const double fadeOut = cutOff ? std::min(kCutOffSeconds, longest / 3) : kFadeOutSeconds;
    for (Samples& channel : sound) {
        channel.resize(length);
        for (size_t i = 0; i < length; ++i) {
            channel[i] *= std::min(1.0, secondsOf(length - 1 - i) / fadeOut);
        }
    }
}

void wrapAround(Channels& sound, double seconds) {
    for (Samples& channel : sound) {
        Samples loop(samplesIn(seconds));
        // With a loop of 10 seconds and 12.5 seconds of sound, the last 2.5 seconds land on the
        // first 2.5. A shorter sound is padded with silence.
        for (size_t i = 0; i < channel.size(); ++i) loop[i % loop.size()] += channel[i];
        channel = std::move(loop);
    }
}

std::string encodeWav(const Channels& sound) {
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head make 36.
    constexpr int kSampleBytes = 2, kFormatBytes = 16, kPcm = 1, kHeaderBytes = 36;
    const size_t frameBytes = sound.size() * kSampleBytes, dataBytes = sound[0].size() * frameBytes;
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, kFormatBytes, 4);
    appendLittleEndian(bytes, kPcm, 2);
    appendLittleEndian(bytes, sound.size(), 2);
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    appendLittleEndian(bytes, frameBytes, 2);
    appendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (size_t i = 0; i < sound[0].size(); ++i) {
        for (const Samples& channel : sound)
            appendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), kSampleBytes);
    }
    return bytes;
}

std::string encodeMp3(const Channels& sound) {
    const Encoder encoder = openEncoder(sound.size());
    const int frames = sound[0].size();
    // The encoder's own estimate of its worst case, once for the sound and once for the flush.
    std::vector<unsigned char> bytes(frames * 5 / 4 + 2 * 7200);
    // With one channel, front and back are the same samples, so one call serves mono and stereo.
    const int body = lame_encode_buffer_ieee_float(encoder.get(), sound.front().data(), sound.back().data(),
                                                   frames, bytes.data(), bytes.size());
    // A failed body is passed on as the tail, so one check covers both and no negative offset
    // reaches the flush.
    const int tail =
        body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, bytes.size() - body);
    if (tail < 0) throw std::runtime_error("the mp3 encoder failed");
    // Overwrites the placeholder frame at the start of the stream, so the length stays the same.
    // It must follow the flush, when the totals are known.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace kovra::baker::sound
