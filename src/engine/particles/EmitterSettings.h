#pragma once
#include "engine/JsonFwd.h"

#include <string>

namespace Engine {

class ParticleSystem;
class TrailEmitter;

// Emitter settings as tuning data: a JSON object whose members are the emitters' field names. Members left out
// keep the emitter's current value; vectors are arrays of three numbers, colours of four (red, green, blue,
// alpha), ranges {"min": a, "max": b} or a single number, shapes "POINT", "SPHERE" or "BOX", simulation spaces
// "WORLD" or "LOCAL", bursts [{"time": t, "count": n}, ...]. A member of the wrong type or an unknown member is a
// DataError naming `source` and the member.
//
//   {"emissionRate": 4, "startLifetime": {"min": 2, "max": 3}, "startColorA": [1, 1, 0.6, 0.8],
//    "gravity": [0, -0.2, 0], "shape": "BOX", "boxSize": [6, 0.5, 6]}
void ApplyParticleSettings(ParticleSystem& system, const Json& settings, const std::string& source);
void ApplyTrailSettings(TrailEmitter& trail, const Json& settings, const std::string& source);

} // namespace Engine
