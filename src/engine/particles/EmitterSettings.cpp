/*
 * Turns a JSON object of emitter settings into field values on a particle system or a trail. Each
 * of the two public functions builds a table from member name to setter, and Apply walks the JSON
 * and runs the setter found for each member. The setter has a Reader check and convert the value
 * before it assigns the field, so a refused value never reaches the emitter. Members are assigned
 * one at a time during the walk, so those handled before an error keep their new values. A new
 * setting needs an entry in the matching table, or its name is refused as unknown.
 */
#include "engine/particles/EmitterSettings.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"

#include <cmath>
#include <functional>
#include <map>

namespace Engine {
namespace {

// Upper limit that Rate accepts for both emission rates; its error message is built from this
// constant, so the two stay in step.
constexpr float MAX_EMISSION_RATE = 100000.0f;

// Checks and converts single JSON values. Each method takes the member's name just to put it in
// the error, and either returns a value of the right type or throws through Bad.
struct Reader {
    // Held by reference, so the string must outlive the Reader; here both last for one call of the
    // public function.
    const std::string& source;

    // Being noreturn, it lets the checks below fall straight through to their conversion without
    // an else or a dummy return value.
    [[noreturn]] void Bad(const std::string& member, const std::string& expected) const
    {
        throw DataError(source + ": \"" + member + "\" must be " + expected);
    }
    float Number(const Json& v, const std::string& member) const
    {
        // The type test must come first: asking a string or an object for a double would raise the
        // JSON library's own exception instead of a DataError naming the member.
        if (!v.is_number() || !std::isfinite(v.get<double>())) Bad(member, "a number");
        return v.get<float>();
    }
    // A rate of particles a second (or a unit of distance) that a frame can afford.
    float Rate(const Json& v, const std::string& member) const
    {
        const float rate = Number(v, member);
        // Both ends are allowed: 0 switches this kind of emission off, and 100000 itself still
        // passes.
        if (rate < 0.0f || rate > MAX_EMISSION_RATE)
            Bad(member, "a number from 0 to " + std::to_string(int(MAX_EMISSION_RATE)));
        return rate;
    }
    int Integer(const Json& v, const std::string& member) const
    {
        // Tests how the number is stored, not its value: 3 passes, while 3.0 is held as a
        // floating-point number and is refused.
        if (!v.is_number_integer()) Bad(member, "a whole number");
        return v.get<int>();
    }
    bool Boolean(const Json& v, const std::string& member) const
    {
        if (!v.is_boolean()) Bad(member, "true or false");
        return v.get<bool>();
    }
    // The length must match N exactly, so a colour given as three numbers is refused rather than
    // filled up with a default alpha.
    template <int N> glm::vec<N, float> Vector(const Json& v, const std::string& member) const
    {
        if (!v.is_array() || v.size() != N) Bad(member, "an array of " + std::to_string(N) + " numbers");
        glm::vec<N, float> out;
        // Going through Number gives each element the same checks, and a bad one is reported under
        // the name of the whole member.
        for (int i = 0; i < N; ++i) out[i] = Number(v[static_cast<std::size_t>(i)], member);
        return out;
    }
    ParticleRange Range(const Json& v, const std::string& member) const
    {
        // A single number becomes a range with equal ends: 3 gives {3, 3}, for which Pick returns
        // 3 without drawing a random number.
        if (v.is_number()) return {v.get<float>(), v.get<float>()};
        // Both ends must be there before they are read below, because indexing a const JSON object
        // with a missing key is not allowed.
        if (!v.is_object() || !v.contains("min") || !v.contains("max")) Bad(member, "a number or {\"min\": a, \"max\": b}");
        // The ends are kept in the order given, even when min is the larger; Pick sorts them when
        // it draws.
        return {Number(v["min"], member), Number(v["max"], member)};
    }
};

using Setter = std::function<void(const Json&, const std::string&)>;

// Drives the walk from the JSON side, not from the table: members that are absent run no setter,
// and an empty object changes nothing.
void Apply(const Json& settings, const std::string& source, const std::map<std::string, Setter>& setters)
{
    // Checked before the loop because items() also accepts arrays, whose indexes would then be
    // reported as unknown settings.
    if (!settings.is_object()) throw DataError(source + ": emitter settings must be an object");
    for (const auto& [member, value] : settings.items()) {
        auto it = setters.find(member);
        // A misspelt name stops the load here instead of being silently ignored.
        if (it == setters.end()) throw DataError(source + ": unknown emitter setting \"" + member + "\"");
        it->second(value, member);
    }
}

} // namespace

void ApplyParticleSettings(ParticleSystem& s, const Json& settings, const std::string& source)
{
    Reader r{source};
    // The setters capture the system and the Reader by reference, so the table is rebuilt for each
    // call and must not be kept beyond it.
    const std::map<std::string, Setter> setters = {
        {"duration", [&](const Json& v, const std::string& m) { s.duration = r.Number(v, m); }},
        {"looping", [&](const Json& v, const std::string& m) { s.looping = r.Boolean(v, m); }},
        {"playOnAwake", [&](const Json& v, const std::string& m) { s.playOnAwake = r.Boolean(v, m); }},
        {"maxParticles", [&](const Json& v, const std::string& m) { s.maxParticles = r.Integer(v, m); }},
        {"startLifetime", [&](const Json& v, const std::string& m) { s.startLifetime = r.Range(v, m); }},
        {"startSpeed", [&](const Json& v, const std::string& m) { s.startSpeed = r.Range(v, m); }},
        {"startSize", [&](const Json& v, const std::string& m) { s.startSize = r.Range(v, m); }},
        {"startRotation", [&](const Json& v, const std::string& m) { s.startRotation = r.Range(v, m); }},
        {"angularVelocity", [&](const Json& v, const std::string& m) { s.angularVelocity = r.Range(v, m); }},
        {"startColorA", [&](const Json& v, const std::string& m) { s.startColorA = r.Vector<4>(v, m); }},
        {"startColorB", [&](const Json& v, const std::string& m) { s.startColorB = r.Vector<4>(v, m); }},
        {"endColorMultiplier", [&](const Json& v, const std::string& m) { s.endColorMultiplier = r.Vector<4>(v, m); }},
        {"endSizeMultiplier", [&](const Json& v, const std::string& m) { s.endSizeMultiplier = r.Number(v, m); }},
        {"gravity", [&](const Json& v, const std::string& m) { s.gravity = r.Vector<3>(v, m); }},
        {"drag", [&](const Json& v, const std::string& m) { s.drag = r.Number(v, m); }},
        {"shape",
         [&](const Json& v, const std::string& m) {
             // Names are compared exactly, capitals included: "BOX" is accepted and "box" ends in
             // the error below.
             std::string name = v.is_string() ? v.get<std::string>() : "";
             if (name == "POINT") s.shape = ParticleShape::POINT;
             else if (name == "SPHERE") s.shape = ParticleShape::SPHERE;
             else if (name == "BOX") s.shape = ParticleShape::BOX;
             else r.Bad(m, "\"POINT\", \"SPHERE\" or \"BOX\"");
         }},
        {"radius", [&](const Json& v, const std::string& m) { s.radius = r.Number(v, m); }},
        {"boxSize", [&](const Json& v, const std::string& m) { s.boxSize = r.Vector<3>(v, m); }},
        {"direction", [&](const Json& v, const std::string& m) { s.direction = r.Vector<3>(v, m); }},
        {"spreadAngle", [&](const Json& v, const std::string& m) { s.spreadAngle = r.Number(v, m); }},
        {"simulationSpace",
         [&](const Json& v, const std::string& m) {
             std::string name = v.is_string() ? v.get<std::string>() : "";
             if (name == "WORLD") s.simulationSpace = ParticleSimulationSpace::WORLD;
             else if (name == "LOCAL") s.simulationSpace = ParticleSimulationSpace::LOCAL;
             else r.Bad(m, "\"WORLD\" or \"LOCAL\"");
         }},
        {"look",
         [&](const Json& v, const std::string& m) {
             std::string name = v.is_string() ? v.get<std::string>() : "";
             if (name == "SPOT") s.look = ParticleLook::SPOT;
             else if (name == "CONFETTI") s.look = ParticleLook::CONFETTI;
             else r.Bad(m, "\"SPOT\" or \"CONFETTI\"");
         }},
        {"emissionRate", [&](const Json& v, const std::string& m) { s.emissionRate = r.Rate(v, m); }},
        {"emissionRateOverDistance",
         [&](const Json& v, const std::string& m) { s.emissionRateOverDistance = r.Rate(v, m); }},
        {"bursts",
         [&](const Json& v, const std::string& m) {
             if (!v.is_array()) r.Bad(m, "an array of {\"time\": t, \"count\": n}");
             // Collected in a local list first, so that a bad entry further on throws while the
             // system still has its old bursts.
             std::vector<ParticleBurst> bursts;
             for (const auto& b : v) {
                 if (!b.is_object() || !b.contains("time") || !b.contains("count"))
                     r.Bad(m, "an array of {\"time\": t, \"count\": n}");
                 // Both values are reported under the name of the whole list, since m is the only
                 // member name the setter has.
                 bursts.push_back({r.Number(b["time"], m), r.Integer(b["count"], m)});
             }
             // Replaces the whole list rather than adding to it; an empty array therefore removes
             // all bursts.
             s.bursts = std::move(bursts);
         }},
        {"destroyWhenDone", [&](const Json& v, const std::string& m) { s.destroyWhenDone = r.Boolean(v, m); }},
    };
    Apply(settings, source, setters);
}

// Works as ApplyParticleSettings does, with its own table, so a name that belongs to particle
// systems alone is an unknown setting here.
void ApplyTrailSettings(TrailEmitter& t, const Json& settings, const std::string& source)
{
    Reader r{source};
    const std::map<std::string, Setter> setters = {
        {"time", [&](const Json& v, const std::string& m) { t.time = r.Number(v, m); }},
        {"minVertexDistance", [&](const Json& v, const std::string& m) { t.minVertexDistance = r.Number(v, m); }},
        {"startWidth", [&](const Json& v, const std::string& m) { t.startWidth = r.Number(v, m); }},
        {"endWidth", [&](const Json& v, const std::string& m) { t.endWidth = r.Number(v, m); }},
        {"startColor", [&](const Json& v, const std::string& m) { t.startColor = r.Vector<4>(v, m); }},
        {"endColor", [&](const Json& v, const std::string& m) { t.endColor = r.Vector<4>(v, m); }},
        {"emitting", [&](const Json& v, const std::string& m) { t.emitting = r.Boolean(v, m); }},
    };
    Apply(settings, source, setters);
}

} // namespace Engine
