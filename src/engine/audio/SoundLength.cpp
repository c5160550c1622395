/*
 * Tells the formats apart by the first bytes: SDL loads what starts with RIFF and its sample bytes
 * are counted, while anything else is walked as MP3 from frame header to frame header, adding up
 * the frames' times.
 */
#include "engine/audio/SoundLength.h"

#include <SDL.h>
#include <array>

namespace kovra {
namespace {

std::optional<double> wavLength(std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &samples, &size)) return std::nullopt;
    SDL_FreeWAV(samples);
    // 176400 bytes of 16-bit stereo at 44100 Hz are 44100 samples per channel, so 1 second.
    return size * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

unsigned byteAt(std::string_view bytes, size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

size_t tagSize(std::string_view bytes) {
    constexpr size_t headerSize = 10;
    if (bytes.size() < headerSize || !bytes.starts_with("ID3")) return 0;
    size_t size = 0;
    // Each size byte carries seven bits: 0, 0, 2, 1 make 257, so the tag takes 267 with its
    // header.
    for (size_t i = headerSize - 4; i < headerSize; ++i) size = size << 7 | (byteAt(bytes, i) & 0x7F);
    return headerSize + size;
}

struct Mp3Frame {
    size_t size;
    double seconds;
};

std::optional<Mp3Frame> mp3FrameAt(std::string_view bytes) {
    using Kilobits = std::array<unsigned, 16>;
    // A zero in these tables, written or left by the short initializer, marks a value that is
    // refused below.
    constexpr Kilobits fullKilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr Kilobits lowKilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<unsigned, 4> fullRates{44100, 48000, 32000};
    constexpr std::array<unsigned, 4> rateDivisorOfVersion{4, 0, 2, 1};
    constexpr unsigned syncAndLayerMask = 0xE6, layerThree = 0xE2;

    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF) return std::nullopt;
    const unsigned kind = byteAt(bytes, 1), format = byteAt(bytes, 2);
    const unsigned divisor = rateDivisorOfVersion[kind >> 3 & 3];
    const unsigned kilobits = (divisor == 1 ? fullKilobits : lowKilobits)[format >> 4];
    const unsigned fullRate = fullRates[format >> 2 & 3];
    if ((kind & syncAndLayerMask) != layerThree || !divisor || !kilobits || !fullRate) return std::nullopt;

    const unsigned rate = fullRate / divisor, samples = divisor == 1 ? 1152 : 576, padding = format >> 1 & 1;
    // FF FB 90 means 128 kilobits at 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, and 1152
    // samples last about 0.026 seconds.
    return Mp3Frame{samples / 8 * kilobits * 1000 / rate + padding, static_cast<double>(samples) / rate};
}

std::optional<double> mp3Length(std::string_view bytes) {
    // Clamped, so that a search without a match, which gives npos, just empties the view.
    const auto skip = [&bytes](size_t count) { bytes.remove_prefix(std::min(count, bytes.size())); };
    skip(tagSize(bytes));
    skip(bytes.find('\xFF'));
    double seconds = 0;
    // Each frame brings its own bit rate, so a varying one is counted too; the walk ends at the
    // first bytes that are no frame.
    while (const auto frame = mp3FrameAt(bytes)) {
        seconds += frame->seconds;
        skip(frame->size);
    }
    if (seconds == 0) return std::nullopt;
    return seconds;
}

} // namespace

std::optional<double> soundLength(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavLength(bytes) : mp3Length(bytes);
}

} // namespace kovra
