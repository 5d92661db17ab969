/*
 * Mixes the playing streams into one stereo block, each under its own gain curve, and supplies the
 * key and pace of each round. Starting or stopping only rewrites the fades of the layers; Render
 * moves them on frame by frame, and a layer that has faded to zero leaves its stream in a list to
 * be collected. One mutex guards the layers, the volume and that list, and Render holds it while
 * it mixes, so the other calls may wait for a block.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
constexpr double HALF_PI = 1.57079632679489661923;
}

RoundVariation VariationOfRound(int round)
{
    static constexpr RoundVariation ROUNDS[] = {{0, 1.0}, {2, 0.97}, {-3, 1.025}, {1, 0.985}};
    constexpr int COUNT = int(sizeof(ROUNDS) / sizeof(ROUNDS[0]));
    // The second modulo brings negative rounds into range: -1 gives -1 + 4 = 3, while 5 gives 1.
    return ROUNDS[((round % COUNT) + COUNT) % COUNT];
}

double Crossfader::Layer::Gain() const
{
    // Also covers a zero length, which would divide by zero below. Halfway through a full change
    // the rising and falling gains are both 0.707, whose squares add up to 1.
    if (at >= length) return to;
    const double p = double(at) / double(length);
    // Rising on a sine and falling on a cosine keeps the summed power level through the change.
    if (to > from) return from + (to - from) * std::sin(p * HALF_PI);
    return to + (from - to) * std::cos(p * HALF_PI);
}

void Crossfader::FadeTo(Layer& layer, double to, std::size_t length)
{
    // Gain must be read before the other fields change: a layer caught in mid-fade goes on from
    // the level it has, without a jump.
    layer.from = layer.Gain();
    layer.to = to;
    layer.length = length;
    layer.at = 0;
}

void Crossfader::Start(std::shared_ptr<MusicStream> stream, float fadeSeconds)
{
    const std::size_t length = std::size_t(std::max(0.0f, fadeSeconds) * float(sampleRate_));
    std::lock_guard<std::mutex> lock(mutex_);
    for (Layer& layer : layers_) FadeTo(layer, 0.0, length);
    Layer fresh;
    fresh.stream = std::move(stream);
    fresh.from = 0.0;
    fresh.to = 1.0;
    fresh.length = length;
    layers_.push_back(std::move(fresh));
}

void Crossfader::Stop(float fadeSeconds)
{
    const std::size_t length = std::size_t(std::max(0.0f, fadeSeconds) * float(sampleRate_));
    std::lock_guard<std::mutex> lock(mutex_);
    for (Layer& layer : layers_) FadeTo(layer, 0.0, length);
}

void Crossfader::SetVolume(float volume)
{
    std::lock_guard<std::mutex> lock(mutex_);
    targetVolume_ = std::clamp(double(volume), 0.0, 1.0);
}

float Crossfader::Volume() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return float(targetVolume_);
}

std::size_t Crossfader::Playing() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return layers_.size();
}

std::vector<std::shared_ptr<MusicStream>> Crossfader::TakeRetired()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(retired_, {});
}

void Crossfader::Render(float* stereo, std::size_t frames)
{
    std::fill(stereo, stereo + frames * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    if (scratch_.size() < frames * 2) scratch_.resize(frames * 2);
    // About 20 ms from one volume to another.
    const double step = 1.0 / (0.02 * double(sampleRate_));
    for (Layer& layer : layers_) {
        layer.stream->Render(scratch_.data(), frames);
        // Each layer walks the same volume ramp on a copy; advancing volume_ here would start the
        // second layer where the first one ended.
        double volume = volume_;
        for (std::size_t f = 0; f < frames; ++f) {
            if (volume < targetVolume_) volume = std::min(targetVolume_, volume + step);
            if (volume > targetVolume_) volume = std::max(targetVolume_, volume - step);
            const float g = float(layer.Gain() * volume);
            stereo[2 * f] += scratch_[2 * f] * g;
            stereo[2 * f + 1] += scratch_[2 * f + 1] * g;
            if (layer.at < layer.length) ++layer.at;
        }
    }
    // The volume glides once per block, whatever the number of layers.
    for (std::size_t f = 0; f < frames; ++f) {
        if (volume_ < targetVolume_) volume_ = std::min(targetVolume_, volume_ + step);
        if (volume_ > targetVolume_) volume_ = std::max(targetVolume_, volume_ - step);
    }
    for (auto it = layers_.begin(); it != layers_.end();) {
        // A layer that has finished rising is also at its length, so the target is tested too. The
        // stream is moved out rather than dropped with the layer.
        if (it->at >= it->length && it->to <= 0.0) {
            retired_.push_back(std::move(it->stream));
            it = layers_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
