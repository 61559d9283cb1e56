/*
 * Tints and blends rows of 32-bit premultiplied pixels with alpha in the top byte. Combine walks
 * both rows, loads pixels into vectors, applies the operation it is given and writes the result
 * back. Tinting and the normal blend share Scale, which multiplies bytes in 16-bit halves, while
 * the additive blend works on bytes directly.
 */
#include "platform/graphics/pixel_rows.h"

#include <cstring>

namespace platform {
namespace {

// Four pixels at a time, in the compiler's portable vector types.
using Four = uint32_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));
using Halves = uint16_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));

constexpr uint32_t kEvenBytes = 0x00FF00FF;
constexpr uint64_t kTwoAlphas = 0xFF000000FF000000;

// Each 16-bit half of `channels` times that of `factors`, over 255, rounded.
Four Times(Four channels, Four factors) {
    // The largest product, 255 * 255 + 128 = 65153, still fits 16 bits. 128 * 128 gives 16512,
    // then (16512 + 64) >> 8 = 64.
    const Halves product = reinterpret_cast<Halves>(channels) * reinterpret_cast<Halves>(factors) + 128;
    return reinterpret_cast<Four>((product + (product >> 8)) >> 8);
}

Four Scale(Four pixels, Four redBlue, Four alphaGreen) {
    return Times(pixels & kEvenBytes, redBlue) | Times(pixels >> 8 & kEvenBytes, alphaGreen) << 8;
}

Four Over(Four below, Four above) {
    const auto pairs = reinterpret_cast<Pairs>(above);
    // The shortcuts need all four pixels to be opaque, or all to be clear.
    if ((pairs[0] & pairs[1] & kTwoAlphas) == kTwoAlphas) return above;
    if ((pairs[0] | pairs[1]) == 0) return below;
    // 255 minus alpha, copied to both halves: alpha 0x80 gives 0x007F007F. Premultiplied colours
    // do not exceed their alpha, so the sum below cannot carry into the next byte.
    const Four rest = ~above >> 24;
    const Four factors = rest | rest << 16;
    return above + Scale(below, factors, factors);
}

Four Add(Four below, Four above) {
    const Bytes sum = reinterpret_cast<Bytes>(below) + reinterpret_cast<Bytes>(above);
    // A byte that wrapped is smaller than what was added, and the comparison then yields 0xFF: 200
    // + 100 wraps to 44, and becomes 255.
    return reinterpret_cast<Four>(sum | reinterpret_cast<Bytes>(sum < reinterpret_cast<Bytes>(above)));
}

template <class Operation>
void Combine(Pixel* target, const Pixel* source, int count, Operation operation) {
    // memcpy allows rows of any alignment. For a single pixel the other lanes stay zero and are
    // not written back.
    auto combine = [&](int at, size_t bytes) {
        Four below{}, above{};
        std::memcpy(&below, target + at, bytes);
        std::memcpy(&above, source + at, bytes);
        const Four result = operation(below, above);
        std::memcpy(target + at, &result, bytes);
    };
    int at = 0;
    for (; at + 4 <= count; at += 4) combine(at, sizeof(Four));
    for (; at < count; ++at) combine(at, sizeof(Pixel));
}

}  // namespace

void TintRow(Pixel* target, const Pixel* source, int count, Color tint) {
    const Four factors = Four{} + Premultiply(tint);
    const Four redBlue = factors & kEvenBytes;
    const Four alphaGreen = factors >> 8 & kEvenBytes;
    Combine(target, source, count, [&](Four, Four pixels) { return Scale(pixels, redBlue, alphaGreen); });
}

void BlendRow(Pixel* target, const Pixel* source, int count, Blend blend) {
    if (blend == Blend::Additive) {
        Combine(target, source, count, [](Four below, Four above) { return Add(below, above); });
    } else {
        Combine(target, source, count, [](Four below, Four above) { return Over(below, above); });
    }
}

}  // namespace platform
